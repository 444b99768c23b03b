/*
 * Draws a round progress ring with a percentage tag and the activity's badge in its middle.
 * `SetValuesByLevel` sets a start and a target, `Update` moves the amount between them, and
 * `ShowShare` sets both alike so that nothing moves. All three end in `Draw`, which alone turns
 * the amount into the fill, the text and the look of a full ring.
 */
#include "challenges/framework/radial_level_bar.h"

#include "challenges/framework/challenge.h"
#include "challenges/framework/challenge_controller.h"
#include "core/intelligence_facts.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

Object& AddActivityBadge(Object& parent, const Place& place) {
  const Color color = IntelligenceFacts::GetColorIntelligences(
      ChallengeController::Instance().challengeIntelligence);
  Object& disc = *AddPanel(parent, "Badge", place, {Lighter(color, 0.6f), kRound, false}).object;
  const std::string& icon = Challenge::ImageChallenge();
  AddPicture(disc, "Image_Challenge",
             Picture("Images/Logos Activities/" + (icon.empty() ? "default" : icon)),
             {.spanX = 0.7f, .spanY = 0.7f});
  return disc;
}

RadialLevelBar& RadialLevelBar::AddTo(Object& parent, const Place& place) {
  Object& disc = *AddPanel(parent, "RadialProgressBar", place, {.radius = kRound}).object;
  RadialLevelBar& bar = disc.Add<RadialLevelBar>();
  bar.rings = AddBorder(disc, kYellow, kRound, 2).object;
  PlaceAt(*bar.rings, {.w = 8, .h = 8, .spanX = 1, .spanY = 1});
  bar.rings->SetActive(false);
  Tween::Scale(bar.rings, Vec3(1.07f), 0.4f).Easing(Ease::InOutSine).PingPong();

  Object& ring = AddBox(disc, "Ring", {.w = -6, .h = -6});
  AddBorder(ring, kMist, kRound, 7);
  bar.imgLoadingBar = AddBorder(ring, Color::Hex(0x35C486), kRound, 7);
  bar.imgLoadingBar->fillMethod = FillMethod::Clockwise;
  AddActivityBadge(disc, {.w = -25, .h = -25});

  Object& tag =
      *AddPanel(disc, "Percentage", {.y = 0, .w = 42, .h = 17, .dy = -4}, {.radius = kRound})
           .object;
  bar.textIndicator = AddLabel(tag, "Text", "", {.w = -6}, {.font = Typeface::PrintBold});
  return bar;
}

void RadialLevelBar::SetValuesByLevel(int level) {
  const int count = Level::levelsInChallenge;
  // Whole division: 3 levels give steps of 33. The last level is therefore set to 100 outright, as
  // 3 * 33 would stop at 99.
  const int step = count > 0 ? 100 / count : 0;
  targetAmount = level >= count ? 100 : step * level;
  // Level 3 of 3 runs from 66 to 100, and level 1 from 0. The clamp keeps the start within the
  // target when the level lies past the count.
  currentAmount = std::clamp<float>(step * (level - 1), 0, targetAmount);
  Draw();
}

void RadialLevelBar::ShowShare(float percent) {
  currentAmount = targetAmount = percent;
  Draw();
}

void RadialLevelBar::Update() {
  if (currentAmount >= targetAmount) return;
  currentAmount = MoveTowards(currentAmount, targetAmount, speed * Time::Delta());
  Draw();
}

void RadialLevelBar::Draw() {
  imgLoadingBar->fillAmount = currentAmount / 100;
  // The cast cuts the fraction, so 99.9 still reads "99 %", and "100 %" comes together with the
  // yellow.
  textIndicator->text = fmt::format("{} %", static_cast<int>(currentAmount));
  if (currentAmount < 100) return;
  imgLoadingBar->color = kYellow;
  rings->SetActive(true);
}

}  // namespace brinko
