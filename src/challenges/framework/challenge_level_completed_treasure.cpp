/*
 * Shows a rocking chest with the time bonus, bursts it open on the first tap, and on the next
 * destroys the view and emits `closed`. Both taps reach the same handler, and a flag tells them
 * apart. Each stage schedules its own delayed hand hint, and each tap first clears the tasks and
 * the hint of the stage before it.
 */
#include "challenges/framework/challenge_level_completed_treasure.h"

#include "challenges/framework/celebration.h"
#include "challenges/framework/confetti.h"
#include "content/clips.h"
#include "core/coins_controller.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "shell/hand_hint.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

ChallengeLevelCompletedTreasure& ChallengeLevelCompletedTreasure::AddTo(Object& canvas) {
  Object& view = AddBox(canvas, "Treasure");
  auto& treasure = view.Add<ChallengeLevelCompletedTreasure>();
  Celebration::AddRays(view, {.y = 0.45f, .w = 280, .h = 280});
  Celebration::PopIn(Celebration::AddRibbon(view, "Title", Texts::GetTextUI("ui_time_bonus"),
                                            {.y = 0.83f, .w = 160, .h = 30}));

  Image& chest = AddPicture(view, "Chest", Picture("Images/Challenges/chest_closed"),
                            {.y = 0.45f, .w = 140, .h = 140});
  chest.takesTouches = true;
  treasure.chest = chest.object;
  treasure.chest->Add<Button>().onClick.Bind(treasure, &ChallengeLevelCompletedTreasure::OpenChest);
  Celebration::PopIn(*treasure.chest);
  // The swing starts at one extreme and plays back and forth, so the chest rocks between -3 and 3
  // degrees, 0.3 seconds each way.
  treasure.chest->SetLocalEuler({0, 0, -3});
  Tween::RotateLocal(treasure.chest, {0, 0, 3}, 0.3f).Easing(Ease::InOutSine).PingPong();
  treasure.After(2, [&treasure] { treasure.ShowHint(); });
  return treasure;
}

void ChallengeLevelCompletedTreasure::ShowHint() {
  hint = UIViewsController::ShowHandHint(chest, chest, 2, 25, true, HHMode::CLICK);
}

void ChallengeLevelCompletedTreasure::OpenChest() {
  StopAllTasks();
  // `hint` is empty until `ShowHint` has run, as when the tap comes within the first two seconds.
  if (hint) UIViewsController::HideHandHint(hint);
  // The exchange returns the old value while setting the flag: false on the first tap, which goes
  // on to open the chest, and true on the next, which closes the view.
  if (std::exchange(openChest, true)) {
    object->Destroy();
    closed.Emit();
    return;
  }

  AudioSource& sound = object->Add<AudioSource>();
  sound.PlayOneShot(Clips::GetAudioClip("Challenges/Chest_Open", ClipKind::EN));
  // The opening sound plays at once as a one-shot, which leaves `clip` free for the coins half a
  // second later, just as the bonus tag pops in.
  sound.clip = Clips::GetAudioClip("Challenges/Coins", ClipKind::EN);
  sound.PlayDelayed(0.5f);

  // The rocking has no end of its own, so it has to be cancelled before the angle is reset, or it
  // would go on turning the open chest.
  Tween::Cancel(chest);
  chest->SetLocalEuler(Vec3(0));
  // Squashed to 1.2 wide and 0.7 high, from which the elastic tween springs back to full size.
  chest->SetLocalScale({1.2f, 0.7f, 1});
  Tween::Scale(chest, Vec3(1), 0.8f).Easing(Ease::OutElastic);
  chest->Get<Image>()->sprite = Picture("Images/Challenges/chest_open");
  Confetti& coins = Confetti::Throw(*object, "Coins", 24, Picture("Images/Challenges/coin"));
  coins.raining = false;
  // As the first sibling, the coins are drawn behind the chest and the title.
  coins.object->SetAsFirstSibling();

  const Text bonus = fmt::format("+{}", CoinsController::Instance().coinsBonusTime);
  const Pill tag = AddPill(*object, "Bonus", bonus, {.y = 0.7f, .w = 64, .h = 34}, {.size = 24});
  Celebration::PopIn(tag.object, 0.5f);
  After(3, [this] { ShowHint(); });
}

}  // namespace brinko
