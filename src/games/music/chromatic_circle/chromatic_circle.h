#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"

namespace brinko {

/// One colour of the chromatic circle.
struct DroppingColor {
  int index = 0;
  Color color;
  std::string colorId;
  std::string acchievementId;
};

namespace BulkAssigner::BulkTasks {
/// Puts one sprite on every image, in order.
void Spr2Img(const Asset<Sprite>& sprite, std::span<const Ref<Image>> images);
}  // namespace BulkAssigner::BulkTasks

/// One slot of the circle, named by the colour it holds.
class ColorDropSpace final : public Component {
 public:
  Ref<Image> image;
  Color color;
};

namespace chromatic_circle {

/// A chromatic circle of eight colours: some vanish from their slots, and the child drags each
/// back from a row of colours that holds a few others too.
class Challenge_VIS_KIN_Chromatic_Circle_1 final : public kit::TurnGame {
 public:
  enum class cards { UAC_CHCIRC };

  static constexpr int lostColorsByLevel[] = {1, 2, 3, 4};
  static constexpr int buttonsByLevel[] = {3, 4, 6, 6};
  static constexpr int timesToRepeatLevels = 3;

  int level = 0;
  int currentLevelRepeats = 0;
  int currentLostColors = 0;
  std::vector<DroppingColor> optionsToPlay;
  std::vector<Ref<ColorDropSpace>> colorsDropSpace;
  std::vector<Ref<Image>> emptySlots;
  Ref<Object> paintBoard;
  Ref<Image> chromaticCircle;
  Ref<kit::Dealer> buttons;
  Ref<Object> nextButton;
  Ref<Object> checkmark;
  /// The colour of each button dealt, by its object.
  std::vector<std::pair<Ref<Object>, DroppingColor>> dealt;

  bool IsWaitingForNext() const;
  void PressNext();
  void OnDrop(kit::Piece& piece, Object& slot);
  void SayColor(const std::string& name);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void CorrectAnswer(const std::string& slot);
  void WrongAnswer(const std::string& slot);
  Task AnimateCorrectAnswer();
  Task Vanish(Ref<ColorDropSpace> slot);
  Task Appear(Ref<ColorDropSpace> slot);
  Task FadeCircle(float to);
  float ShowCompanionBanner(std::string_view id);
  const DroppingColor* ColorOf(const Object& button) const;

  bool introduced = false;
  bool waitingForNext = false;
};

std::span<const DroppingColor> Colors();
/// The buttons of a round: the lost colours and others still in the circle, shuffled.
std::vector<DroppingColor> ButtonsFor(int level, const std::vector<DroppingColor>& lost);
/// The colours that vanish in a round of that level.
std::vector<DroppingColor> PrepareOptionsToPlay(int level);

}  // namespace chromatic_circle
}  // namespace brinko
