/*
 * Plays the templates below its object one after another, and keeps the level bar, the recorded
 * answers and the level ends in step with them. `MakeReady` counts the right answers that each
 * level needs, starts the play and deals the first template. From then on the current template
 * drives the order: its `onFinish` leads through `GoNextDynamic` to the next place, and its
 * `PushBack` leads to `SendToBack`, which reorders the rest of the level.
 */
#include "challenges/templates/runner/dynamic_challenge.h"

#include "challenges/framework/answers.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "core/complexity.h"
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"

namespace brinko {

void DynamicChallenge::MakeReady() {
  complexity = Complexity::Moderate;
  VFS vfs = kit::PictureLookup();
  vfs.AddLocation(fmt::format("Sounds/{}/Templates/", Language::Code()));
  std::vector<Asset<Sprite>> held;
  for (const std::string& name : pictures)
    held.push_back(vfs.Get<Sprite>(name));
  kit::HoldPictures(*object, held);
  // The lines that the templates share, which any later step may say, are made with the first.
  for (const AssetEntry& entry :
       Resources::FindUnder(fmt::format("Sounds/{}/Templates", Language::Code()))) {
    if (entry.Kind() != AssetKind::Speech) continue;
    if (Asset<AudioClip> line = entry.Load<AudioClip>()) heldLines.push_back(std::move(line));
  }

  dynamics = object->GetAllInChildren<ChallengeDynamic>();
  for (const Ref<ChallengeDynamic>& dynamic : dynamics)
    dynamic->LinesItMaySay(heldLines);
  std::vector<int> timesToWin;
  int sum = 0;
  for (const Ref<ChallengeDynamic>& dynamic : dynamics) {
    dynamic->vfs = vfs;
    sum += dynamic->GetTotalOptions();
    levelEnd.push_back(dynamic->levelEnd);
    // The sum starts again after each level end. Totals of 3, 1 and 2, with level ends at the
    // second and third, give {4, 2}.
    if (dynamic->levelEnd) timesToWin.push_back(std::exchange(sum, 0));
    dynamic->object->SetActive(false);
  }

  Banner().SetBannerBlueColours();
  if (companionType == CompanionType::QUELU) Banner().SetQueluBanner();
  if (companionType == CompanionType::PUMBI) Banner().SetPumbiBanner();
  BeginPlay(Levels(timesToWin));
  NewDynamic();
}

void DynamicChallenge::NewDynamic() {
  addedBars = 0;
  if (currentDynamic) {
    currentDynamic->Cleanup();
    currentDynamic->object->SetActive(false);
  }
  currentDynamic = At(dynamics, dynamicIndex);
  currentDynamic->object->SetActive(true);
  currentDynamic->onFinish = [this] { Run(GoNextDynamic()); };
  currentDynamic->onRightOption = [this](const OptionData& option) {
    LevelBar().IncreaseLevelBar();
    // Counts what this turn has added to the bar, so that `SendToBack` can take off just as much.
    ++addedBars;
    Answers::SetOptionInCard(option.optionId, true, option.achievementCardId);
  };
  currentDynamic->onWrongOption = [](const OptionData& option) {
    Answers::SetOptionInCard(option.optionId, false, option.achievementCardId);
  };
  currentDynamic->Init();
}

Task DynamicChallenge::GoNextDynamic() {
  // Reads the flag of the place just played, and then steps on. With three templates, finishing
  // place 2 makes the index 3, and `wasLast` is true.
  const bool endsLevel = levelEnd[dynamicIndex++];
  const bool wasLast = dynamicIndex == Count(dynamics);
  if (endsLevel) {
    currentDynamic->object->SetActive(false);
    ChallengeSession::HideProgressBar();
    Banner().HideMessageNow();
    Controller().finishChallenge = wasLast;
    co_await LevelCompletedAnimation(object->Get<Canvas>(), ++currentLevel);
    if (!wasLast) ChallengeSession::ShowUICanvas();
  }
  if (!wasLast) NewDynamic();
}

void DynamicChallenge::SendToBack() {
  for (int step = 0; step < addedBars; ++step) {
    LevelBar().DecreaseLevelBar();
  }
  // Moves the template by swaps to the place that ends its level, while `levelEnd` stays with the
  // places. With A, B and C in one level and A playing, the order becomes B, C, A, and the
  // unchanged index now points to B. A template already at the level's end stays there and is
  // dealt again at once.
  for (int place = dynamicIndex; place + 1 < Count(dynamics) && !levelEnd[place]; ++place) {
    std::swap(dynamics[place], dynamics[place + 1]);
  }
  NewDynamic();
}

}  // namespace brinko
