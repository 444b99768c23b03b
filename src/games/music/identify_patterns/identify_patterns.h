#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/picture_quiz.h"

namespace brinko::identify_patterns {

enum class VisualRecognitionTypeBase { SHAPE, PATTERN };

enum class VisualRecognitionType {
  TRIANGLE,
  SQUARE,
  CIRCLE,
  STAR,
  ZIGZAG,
  WAVES,
  SPIRAL,
  ARC,
  CONCENTRIC_CIRCLES,
  INTERSECTED_CIRCLES,
  DOTTED_LINES,
  PERSPECTIVE_LINES,
  PARALLEL_LINES,
  PERPENDICULAR_LINES,
  PERSON,
  GROUP,
};

/// One thing to recognise: its pictures, of which one is shown, and the shape it looks like.
struct VisualRecognitionPicture {
  int level = 0;
  VisualRecognitionTypeBase typeBase = VisualRecognitionTypeBase::SHAPE;
  VisualRecognitionType type = VisualRecognitionType::TRIANGLE;
  /// One picture name, or several separated by ",".
  std::string_view pictureName;
};

/// "STAR": the question id of its answers, and in lower case the clip that names it.
std::string NameOf(VisualRecognitionType type);
/// The picture on its button; empty for a type that has none.
std::string GetButtonIconName(VisualRecognitionType type);

/// The child sees a real thing (the Earth, a snail, a rainbow) and taps the shape or the pattern
/// that it is like: four levels of three questions, on three, four and six buttons.
class VIS_KIN_Identify_Patterns_1 final : public kit::PictureQuiz {
 public:
  static constexpr int timesToRepeatLevels = 3;
  static constexpr int buttonsByLevel[] = {3, 4, 6, 6};

 private:
  void Prepare() override;
  Asset<Sprite> IconOf(const std::string& shape) const override;
  kit::Clip NameOf(const std::string& shape) const override;
};

std::span<const VisualRecognitionPicture> Options();
/// The types on the buttons of a question of that level: the option asked and others, all
/// different, drawn at random.
std::vector<VisualRecognitionType> ButtonsFor(int level, const VisualRecognitionPicture& option);

}  // namespace brinko::identify_patterns
