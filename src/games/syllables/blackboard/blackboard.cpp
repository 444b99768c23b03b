/*
 * Loads what a talking blackboard needs, then shows and says the word of whichever button is
 * pressed. Load fetches the bundles, hands each button its word and picture, and leaves soundsVfs
 * ready for PlayWordSound, so no word can be said before it has finished. activityMode steers both
 * what Write draws and which recordings are played, while wordInProgress keeps the buttons at rest
 * until the last syllable is over.
 */
#include "games/syllables/blackboard/blackboard.h"

#include "challenges/widgets/sound/sound_effects.h"
#include "content/async_asset_loader.h"
#include "content/clips.h"
#include "core/brinko_info.h"
#include "core/language.h"
#include "platform/text/text_3d.h"
#include "shell/companion_lines.h"

namespace brinko::blackboard {
namespace {

using Board = LIN_VIS_Blackboard_Sound_1;

constexpr float kPause = 0.5f;

}  // namespace

Text VowelsOf(const Text& word) {
  Text shown;
  // An ll is one letter.
  for (const Text& letter : word.Replace("ll", "l").Characters()) {
    if (letter.IsVowel() && letter != "ü") {
      shown += letter.ToUpper();
    } else {
      // The space keeps neighbouring blanks apart, so that they can be counted: "tren" gives "_
      // _E_". A ü gets a blank too.
      shown += shown.EndsWith("_") ? " _" : "_";
    }
  }
  return shown;
}

Task Board::Load() {
  stand->SetActive(false);
  AsyncAssetLoader& loader = object->GetOrAdd<AsyncAssetLoader>();
  // Assigned afresh, not appended to, because RetryStart runs Load again on the same loader and
  // the list would otherwise grow with each try.
  loader.assetBundlesToLoad = {"sounds/teacher/syllables/es", "ar/blackboard/*"};
  for (const Ref<Blackboard_Button>& button : buttons) {
    loader.assetBundlesToLoad.push_back("obj/names/*/" + button->WordId());
    loader.assetBundlesToLoad.push_back("obj/cards/" + button->WordId());
  }
  loadingChanged.Emit(Loading::Begun);
  co_await loader.LoadAssets();
  loadingChanged.Emit(loader.Error() ? Loading::Failed : Loading::Done);
  if (loader.Error()) {
    if (!BrinkoInfo::CheckInternetFast(false, true)) UIViewsController::PlayNeedInternet();
    co_return;
  }
  co_await Seconds(kPause);

  const std::string language = fmt::format("/{}/", Language::Code());
  soundsVfs = VFS({language + "Sounds/", language});
  soundsVfs.assetLoader = loader;
  Say(soundsVfs.Require<AudioClip>("companion_touch_buttons_hear_name_objects_animals"));
  VFS pictures({"/Objects Cards/"});
  pictures.assetLoader = loader;
  for (const Ref<Blackboard_Button>& button : buttons) {
    button->Init(SylWord(0, button->WordId()), pictures.Require<Sprite>(button->WordId()));
  }
  // Shown last, once each button has its picture. After a failed load it stays hidden until a
  // retry succeeds.
  stand->SetActive(true);
}

void Board::FillCircles(int count) {
  circles->SetActive(true);
  for (Object* circle : circles->Children()) {
    // Sibling indices start at 0: a count of 2 hides the holes of discs 0 and 1 and shows the
    // rest, and 0 empties the whole row.
    circle->Find("Hole")->SetActive(circle->SiblingIndex() >= count);
  }
}

void Board::Write(const SylWord& word) {
  if (activityMode == AMODE::Circles) return FillCircles(0);
  bbText->text = activityMode == AMODE::OnlyVocals ? VowelsOf(word.word) : word.word;
  // Longer words get smaller letters: 4 letters give a scale of 0.175, 10 give 0.07. The word must
  // not be empty, as its length is the divisor.
  const float scale = 0.7f / word.word.Length();
  bbText->object->SetLocalScale({scale, scale, 1});
}

// The word is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
Task Board::PlayWordSound(SylWord word) {
  wordInProgress = true;
  Write(word);
  if (activityMode != AMODE::OnlySyllables) {
    const Asset<AudioClip> teacher = Clips::GetAudioClipTeacherExperience(word.id, Need::Optional);
    // Say returns at once with the clip's length, so the wait is what keeps sounds from
    // overlapping: a clip of 1.2 seconds holds the task for 1.7.
    co_await Seconds(Say(teacher ? teacher : soundsVfs.Require<AudioClip>(word.id)) + kPause);
  }
  const int syllables = activityMode == AMODE::Word ? 0 : word.GetSyllablesCount();
  Text before;
  for (int index = 0; index < syllables; ++index) {
    if (activityMode == AMODE::Circles) FillCircles(index + 1);
    // Only Spanish has all its syllables recorded.
    const Text& syllable = word.syllables[index];
    co_await Seconds(Say(Clips::GetAudioClipTeacherSyllableAfter(soundsVfs, syllable, before,
                                                                 word.id, Need::Optional)) +
                     kPause);
    // What came earlier in the word picks the next recording: for "to", "ma", "te" the lookups get
    // "", "to" and "toma".
    before += syllable;
  }
  wordInProgress = false;
}

float Board::Say(const Asset<AudioClip>& clip) {
  PlayOn(SourceOf(*object), clip);
  return LengthOf(clip);
}

}  // namespace brinko::blackboard
