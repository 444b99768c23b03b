/*
 * Runs a tracing activity as two alternating phases: a grid to pick a letter from and a surface to
 * trace it on. MakeReady loads the definition and deals the grid, and Start loads the instruction
 * clips that later steps take by index. A pick goes through HandleActionTQ, then PlayPicked,
 * SetLevel and StartLetter, which hooks up the surface's callbacks. A finished letter either ends
 * the activity through Completion or comes round again through Repeat. BackToPick stops the tasks
 * that would otherwise go on behind the grid.
 */
#include "games/tracing/letter_tracing/letter_tracing_challenge_generic.h"

#include <fmt/format.h>

#include "challenges/kit/banner.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/challenges/dots_on_judge.h"
#include "drawing/challenges/ui_button_phonetic_sound.h"
#include "drawing/formats/letter_paths.h"
#include "drawing/tracing/checkmarks.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/funny_dots.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/layout.h"

namespace brinko {
namespace {

// The first two serve both as clip names and as keys of the banner's text; the third is used only
// as a clip name.
constexpr const char* kInstructions[] = {"choose_cursive_letter_to_draw", "draw_the_letter",
                                         "you_must_follow_the_pattern_letter"};

/// As the screen shows it: "nn" is ñ.
Text Shown(const std::string& letter) {
  if (letter == "nn") return Text("ñ");
  if (letter == "NN") return Text("Ñ");
  return Text(letter);
}

}  // namespace

void LetterTracingChallengeGeneric::MakeReady() {
  if (challengeSlug.empty()) challengeSlug = Controller().challengePlayed;
  definition = LetterTracingGenericDefinition::Load(Language::Code(), challengeSlug);
  // Without a definition no grid is dealt; Start makes the same test and logs the error.
  if (!definition) return;
  letters = definition->letters;
  // Its companion's portrait is made ready with the board.
  if (definition->queluCompanion) Banner().SetQueluBanner();
  GetSizesCanvas(*object);
  // Gives the square a size before a letter is picked: "a" has the factor 0.75 on a tablet and 1
  // elsewhere.
  ChangeSizeByLetter("a");
  // The grid is the first board: its pictures and the lines that say its letters are made with it,
  // laid out as it will show.
  Ui::LayOutNow();
  // Stays in scope until FillGrid has returned; declared after the call, it would not cover the
  // dealing.
  const VoicesForTheBoard voices;
  FillGrid();
}

void LetterTracingChallengeGeneric::Start() {
  if (!definition) {
    LogError("<challenge> - no definition for {}", challengeSlug);
    return;
  }

  if (containerButtonFoneticSound) containerButtonFoneticSound->SetActive(false);
  complexity = Complexity::Moderate;
  soundsVfs = VFS::InBundles({"/" + Language::Code() + "/Sounds/Instructions/"});

  ChallengeSession::PlayTimer();
  // The order matters: Prompt plays entry 1 and OnStrokeWrong entry 2. Both branches below add
  // exactly one clip, so the third place is filled in each mode.
  instructionsCompanion = {soundsVfs.Require<AudioClip>(kInstructions[0]),
                           soundsVfs.Require<AudioClip>(kInstructions[1])};
  if (AppModes::IsMXTQ() && Language::Code() == "ES") {
    LogInfo("<mx> ENTER");
    instructionsCompanion.push_back(
        soundsVfs.Require<AudioClip>("you_must_follow_the_model_letter"));
  } else {
    instructionsCompanion.push_back(soundsVfs.Require<AudioClip>(kInstructions[2]));
  }

  ShowGroup(canvasGroupButtonNext, false);
  HideCheckmarks();
  gridGeneric->ShowPicks(true);
  gridGeneric->PlayInstruction(instructionsCompanion[0]);
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstructions[0]));
  Banner().ShowMessage(LengthOf(instructionsCompanion[0]) + 2);
}

void LetterTracingChallengeGeneric::FillGrid() {
  // An empty list is logged and the grid is still dealt, with no options.
  if (letters.empty()) LogError("<challenge> - NULL");
  kit::Picks picks{.options = letters};
  // Pictures, and cards when they are listed, follow the order of the letters, so one index means
  // the same letter in each list.
  for (const std::string& letter : letters) {
    picks.pictures.push_back(LetterSprite(letter));
    if (definition->achievementCardIsPrefix) picks.cards.push_back(definition->CardOf(letter));
  }
  if (!definition->achievementCardIsPrefix) picks.cardPrefix = definition->achievementCard;
  gridGeneric->typeGrid =
      definition->type == LetterTracingType::CURSIVE  ? TYPE_GRID::TracingCursiveUpLow
      : definition->type == LetterTracingType::SCRIPT ? TYPE_GRID::TracingScriptUpLow
                                                      : TYPE_GRID::TracingLow;
  gridGeneric->DealPicks(picks, [this](const std::string& letter) { HandleActionTQ(letter); });
}

Asset<Sprite> LetterTracingChallengeGeneric::LetterSprite(const std::string& letter) const {
  const auto [folder, name] = LetterPicture(definition->type, letter);
  return WordAssets::GetLetterImageVariantSprite(name, folder);
}

// On a tablet the letter makes no difference. Elsewhere M and U, in either case, get 0.8: on a
// screen 400 wide their square has a side of 320 and other letters' one of 400.
float LetterTracingChallengeGeneric::SizeFactor(const std::string& letter, bool tablet) {
  if (tablet) return 0.75f;
  const std::string lower = AsciiLower(letter);
  return lower == "m" || lower == "u" ? 0.8f : 1;
}

void LetterTracingChallengeGeneric::ChangeSizeByLetter(const std::string& letter) {
  if (!dynamicTracingRect) return;
  const float side =
      SizeFactor(letter, BrinkoInfo::IsTablet()) * BrinkoInfo::Instance().screenWidth;
  dynamicTracingRect->Rect().SetSizeDelta({side, side});
}

// Chooses the clip that answers the pick. Normal mode takes the teacher's clip for each letter;
// other modes take the phonetic clip for a consonant and the teacher's for the rest. Prompt makes
// the same choice later, so the two should change together.
void LetterTracingChallengeGeneric::HandleActionTQ(const std::string& letter) {
  LogInfo("<grid><challenge> - HandleActionTQ() {}", letter);
  const Text upper = Text(letter).ToUpper();
  Asset<AudioClip> clip;
  if (AppModes::IsNormalMode()) {
    clip = Clips::GetAudioClipTeacherLetter(AsciiLower(letter));
    if (containerButtonFoneticSound) containerButtonFoneticSound->SetActive(true);
  } else if (Clips::IsAConsonant(upper)) {
    clip = Clips::GetAudioClipAlphabetPhonetic(AsciiLower(letter));
  } else {
    clip = Clips::GetAudioClipTeacherLetter(AsciiLower(letter));
  }
  ChangeSizeByLetter(letter);
  // Set before Picked, because PlayPicked ignores its argument and StartLetter reads the letter
  // from here.
  currentLetter = letter;
  Picked(*gridGeneric, letter, std::move(clip));
}

void LetterTracingChallengeGeneric::PlayPicked(const std::string& /*letter*/) {
  ChallengeSession::ShowUICanvas();
  // Made anew at each pick, so the count of one letter does not carry over to the next.
  levels = Levels{OPTIONS_BY_TIME};
  LevelBar().SetLevelInfo(levels, 0, true);
  SetLevel();
}

// Reached from a pick and from Repeat alike. It leaves currentLetter alone, so a repeat traces the
// same letter.
void LetterTracingChallengeGeneric::SetLevel() {
  numLv = Controller().currentLevel;
  LogInfo("<challenge> - SetLevel() numLv {}", numLv);
  ShowGroup(canvasGroupButtonNext, false);
  HideCheckmarks();
  StartLetter();
}

void LetterTracingChallengeGeneric::StartLetter() {
  cardAC = kit::CardNamed(definition->CardOf(currentLetter));
  if (uIButtonFoneticSound) uIButtonFoneticSound->SetLetterSound(currentLetter);
  Play();
  if (funnyDots) funnyDots->Clear();

  const std::string path =
      definition->type == LetterTracingType::SCRIPT ? LetterPaths::ScriptLetterPath(currentLetter)
      : definition->type == LetterTracingType::CURSIVE
          ? LetterPaths::CursiveLetterPath(currentLetter, CursiveEditionOfApp())
          : LetterPaths::PrintLetterPath(currentLetter);
  LogInfo("<challenge> - LETTER: {}", currentLetter);
  LogInfo("<letter><path> rootFolder: {}", path);
  const std::optional<brinko::Pattern> pattern = LetterPaths::LoadPattern(path);
  // With no stroke data nothing is drawn, and the callbacks, the dots and the prompt are left as
  // they were.
  if (!pattern) return;
  const Asset<Sprite> sprite = LetterSprite(currentLetter);
  dynamic->StartDrawing(*pattern, sprite ? sprite->texture : nullptr);

  dynamic->onPathFinishCallback = [this] { OnPathFinish(); };
  dynamic->onStrokeWrongCallback = [this] { OnStrokeWrong(); };
  FollowWithDots(*dynamic, funnyDots);
  // The dots come from beyond the corners of the activity's own rectangle.
  if (funnyDots)
    funnyDots->cradius = glm::length(Vec2(object->Rect().Size()) * Vec2(object->WorldScale()));
  // The prompt of the round before is stopped first; two at once would both set the clip of the
  // same audio source.
  letterCR.Stop();
  letterCR = Run(Prompt(currentLetter));
}

// The letter is taken by value because the task outlives the call that starts it: a reference to
// currentLetter could change during the waits.
Task LetterTracingChallengeGeneric::Prompt(std::string letter) {
  co_await NextFrame();
  const Asset<AudioClip>& clip = instructionsCompanion[1];
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstructions[1]) + Text(" ") + Shown(letter));
  if (audioSource) {
    audioSource->clip = clip;
    audioSource->Play();
  }
  Banner().ShowMessage(LengthOf(clip) + 1);
  // Lets the instruction end before the letter is said on the same source: after a clip of 2
  // seconds the letter sounds 3 seconds after the instruction began.
  co_await Seconds(LengthOf(clip) + 1);
  const Text upper = Text(letter).ToUpper();
  Asset<AudioClip> name;
  if (AppModes::IsNormalMode() || !Clips::IsAConsonant(upper)) {
    name = Clips::GetAudioClipTeacherLetter(AsciiLower(letter));
  } else {
    name = Clips::GetAudioClipAlphabetPhonetic(Clips::ReviewConsonantString(Text(letter)).Utf8());
  }
  if (audioSource) {
    audioSource->clip = name;
    audioSource->Play();
  }
}

void LetterTracingChallengeGeneric::OnPathFinish() {
  kit::Record(AsciiUpper(currentLetter), true, cardAC);
  if (funnyDots) funnyDots->Keep();
  LevelBar().IncreaseLevelBar();
  // The win is looked up at the level just traced, and only then is numLv raised. On winning level
  // 0, Completion therefore passes 1 to the animation.
  if (levels[numLv].CheckIfWin()) {
    Controller().finishChallenge = true;
    ++numLv;
    Run(Completion());
  }
  // Once the activity is won no repeat is started. Otherwise the handle is kept, so that
  // BackToPick can end the pause.
  if (!Controller().finishChallenge) repeatCR = Run(Repeat());
}

Task LetterTracingChallengeGeneric::Completion() {
  co_await Seconds(1.5f);
  co_await LevelCompletedAnimation(canvas, numLv);
}

// The checkmarks finish their own showing before the two seconds begin; SetLevel then hides them
// and starts the letter again.
Task LetterTracingChallengeGeneric::Repeat() {
  if (checkmarks) co_await checkmarks->Show();
  co_await Seconds(2);
  SetLevel();
  ChallengeSession::ShowUICanvas();
}

void LetterTracingChallengeGeneric::OnStrokeWrong() {
  // OnError is asked first, so it counts the error even with no audio source. The miss below is
  // recorded whether or not the reminder is spoken.
  if (errors.OnError() && audioSource) {
    audioSource->clip = instructionsCompanion[2];
    audioSource->Play();
  }
  kit::Record(AsciiUpper(currentLetter), false, cardAC);
}

// The cast gives null when the surface is in some other state, which makes the answer false. A
// missing surface is ruled out before its state is asked for.
bool LetterTracingChallengeGeneric::IsTracing() const {
  return IsPlaying() && dynamic &&
         dynamic_cast<const DynamicFreeTracing::DrawingState*>(dynamic->CurrentState()) != nullptr;
}

void LetterTracingChallengeGeneric::BackToPick() {
  // Stopped before the audio source is, or a waiting prompt could still play the letter's sound
  // over the grid.
  letterCR.Stop();
  // The pause before a right letter is traced again ends here too, or the letter would come back
  // behind the grid.
  repeatCR.Stop();
  dynamic->Cancel();
  if (audioSource) audioSource->Stop();
  ShowGroup(canvasGroupButtonNext, false);
  HideCheckmarks();
  // The dots stay behind the grid until the next letter clears them.
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
}

void LetterTracingChallengeGeneric::TouchNextOption() {
  ShowGroup(canvasGroupButtonNext, false);
  HideCheckmarks();
  Pick();
  // The instruction to choose is said again only on the first return made this way; later ones are
  // silent.
  if (!firstTimeInstruction) return;
  firstTimeInstruction = false;
  gridGeneric->PlayInstruction(instructionsCompanion[0]);
}

void LetterTracingChallengeGeneric::ShowGroup(const Ref<CanvasGroup>& group, bool shown) {
  if (!group) return;
  group->SetShown(shown);
}

void LetterTracingChallengeGeneric::HideCheckmarks() {
  if (checkmarks) checkmarks->Hide();
}

}  // namespace brinko
