#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/picture_quiz.h"

namespace brinko::identify_volumes {

/// A picture of an everyday thing, and the solid that it looks like.
struct VolumePicture {
  std::string_view picture;
  std::string_view solid;
};

/// The child sees a thing (a bowl, a house, a donut) and taps the solid that it is like: seven
/// questions, on three, four and six buttons.
class Challenge_VIS_KIN_Identify_Volumes_1 final : public kit::PictureQuiz {
 public:
  static constexpr int questionsByLevel[] = {2, 2, 3};

 private:
  void Prepare() override;
  Asset<Sprite> IconOf(const std::string& shape) const override;
};

std::span<const VolumePicture> Pictures();
/// The distinct solids, in the order in which the pictures name them.
std::vector<std::string> Shapes();
/// The solids on the buttons of a question of that level: the right one and others drawn at random.
std::vector<std::string> ButtonsFor(int level, std::string_view solid);

}  // namespace brinko::identify_volumes
