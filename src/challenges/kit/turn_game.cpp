/*
 * Runs a game as a chain of turns: each waits, takes the old board down, celebrates a level that
 * is won, deals the next board out of sight and hands over to the game's `Ask`. `MakeReady` has to
 * come before `Start`, as it fills the lookups, sources and levels that a turn uses. It also deals
 * the first board and raises `dealtAhead`, so the first turn goes almost straight to asking. `Win`
 * counts the answer and starts the next turn, in place of the one under way.
 */
#include "challenges/kit/turn_game.h"

#include "challenges/framework/challenge_session.h"
#include "challenges/framework/congratulations.h"
#include "challenges/framework/framework.h"
#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/record.h"
#include "challenges/widgets/sound/audio_player.h"
#include "content/clips.h"
#include "core/coins_controller.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/ahead.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/tweens.h"
#include "shell/hand_hint.h"

namespace brinko::kit {
namespace {

constexpr int kSequenceSource = 0;
constexpr int kWordSource = 1;
constexpr float kHandTilt = 25;

/// Whether both are copies of the same levels.
bool SameLevels(const Levels& a, const Levels& b) {
  // Compares where the levels are stored, not what they hold, so equal levels built separately
  // count as different. The test for an empty list comes first because `a[0]` needs an element.
  return a.Count() > 0 && a.Count() == b.Count() && &a[0] == &b[0];
}

}  // namespace

VFS PictureLookup() {
  return VFS::InBundles({"/", fmt::format("/{}/", Language::Code())});
}

VFS SoundLookup() {
  const std::string language = fmt::format("/{}/", Language::Code());
  return VFS::InBundles(
      {language, language + "Sounds/", language + "Sounds/Instructions/", "/Sounds/"});
}

Clip Effect(std::string_view path) {
  return Clips::GetAudioClip(path, ClipKind::EN);
}

void TurnGame::MakeReady() {
  SetUp();
  // Lives to the end of the method, so it spans both the deal and the sending.
  const VoicesForTheBoard voices;
  Deal();
  // A game that starts after its scene's first frames, as the later part of an activity, sends
  // its first board as any later one.
  SendTheDealtBoard();
  dealtAhead = true;
}

void TurnGame::Start() {
  StartGame(firstDelay);
}

void TurnGame::SetUp() {
  complexity = Complexity::Moderate;
  vfs = PictureLookup();
  soundsVfs = SoundLookup();
  sounds = AddAudioSources(*object, 2);
  GetSizesCanvas(*canvas->object);
  UICompanionMessage::Instance().SetBannerBlueColours();
  board->SetShown(false);
  Prepare();
  // Comes after `Prepare`, which sets the levels that the bar is built from.
  SetUpBar();
}

void TurnGame::SetUpBar() {
  if (barLevels.Count() == 0) {
    BeginPlay(levels);
    return;
  }
  BeginPlay();
  // A bar already showing these levels goes on if it stands where this game begins. After a first
  // game of two levels, for example, `barFirstLevel` is 2 and the bar's current level must be 2 as
  // well; otherwise it is set up afresh.
  if (SameLevels(LevelBar().infoLevels, barLevels) && Controller().currentLevel == barFirstLevel) {
    LevelBar().ShowLevelBar();
  } else {
    LevelBar().SetLevelInfo(barLevels, barFirstLevel);
  }
}

void TurnGame::StartGame(float delay) {
  // Without this the old turn could wake from a wait and deal or ask over the new one.
  turn.Stop();
  turn = Run(Turn(delay));
}

Task TurnGame::Turn(float delay) {
  co_await Seconds(delay);
  // Reads the flag and lowers it in one step, so only the first turn skips the clearing and
  // dealing.
  if (!std::exchange(dealtAhead, false)) {
    ClearGame();
    if (levels[currentLevel].CheckIfWin()) {
      UICompanionMessage::Instance().HideMessageNow();
      // Moves on before the hooks run. Of three levels, winning the one at index 2 makes this 3
      // and `wasLast` true; no level has that index, so the turn ends below without dealing.
      const bool wasLast = ++currentLevel >= levels.Count();
      co_await OnLevelWon();
      Controller().finishChallenge = wasLast;
      co_await CelebrateLevel(wasLast);
      if (wasLast) co_return;
    }
    // The board shows once what it holds is on the GPU and what it says is made, over as many
    // frames as that takes.
    co_await DealHidden([this] { Deal(); });
  } else if (Ahead::Sending()) {
    // Dealt after the scene's first frames: it shows once sent, as a later board.
    co_await Until(BoardIsReady);
  }
  ChallengeSession::ShowUICanvas();
  co_await Ask();
}

void TurnGame::ClearGame() {
  // A fade still running on the board could otherwise work against hiding it.
  Tween::Cancel(board->object);
  board->SetShown(false);
  if (hand) UIViewsController::HideHandHint(hand);
  for (const Ref<Dealer>& dealer : board->object->GetAllInChildren<Dealer>(Search::All)) {
    dealer->Clear();
  }
}

Task TurnGame::OnLevelWon() {
  co_return;
}

Task TurnGame::CelebrateLevel(bool) {
  // `currentLevel` has already moved on, so this is the won level's number from 1: with
  // `barFirstLevel` 2, this game's first win gives 2 + 1 = 3.
  co_await LevelCompletedAnimation(canvas, barFirstLevel + currentLevel);
}

void TurnGame::Win(float delay) {
  UICompanionMessage::Instance().HideMessageNow();
  EndHint();
  // Has to precede the next turn, which decides by these counts whether the level is won.
  CountWin();
  StartGame(delay);
}

void TurnGame::CountWin() {
  LevelBar().IncreaseLevelBar();
  // When the bar shows `levels` itself, its own count is enough, and a second would count the win
  // twice. The last test guards the index, which is one past the end once the last level is won.
  if (barLevels.Count() > 0 && !SameLevels(barLevels, levels) && currentLevel < levels.Count()) {
    levels[currentLevel].AddWinInLevel();
  }
}

// Things that are dragged take no notice of `interactable`, so touches are switched off too.
void TurnGame::Lock() {
  board->interactable = board->blocksTouches = false;
}

void TurnGame::Unlock() {
  board->interactable = board->blocksTouches = true;
}

void TurnGame::ShowBoard(float fadeSeconds) {
  if (fadeSeconds > 0) {
    Ui::FadeGroup(board, 1, fadeSeconds);
  } else {
    board->alpha = 1;
  }
}

float TurnGame::Instruct(std::string_view id, bool hideWhenDone) {
  return UICompanionMessage::Instance().ShowMessageByID(id, soundsVfs, hideWhenDone);
}

void TurnGame::Record(std::string_view question, bool correct, UniqueCard card) {
  kit::Record(question, correct, card);
}

bool TurnGame::IsAsking() const {
  return board->interactable;
}

void TurnGame::PlaySound(const std::string& id) {
  const Clip clip = Sound(id);
  // Leaves before the stop, so a missing clip does not cut off the sound that is playing.
  if (!clip) return;
  // A source apart from the one `Say` uses, so a word does not take the place of a sequence there.
  sounds[kWordSource]->Stop();
  sounds[kWordSource]->PlayOneShot(clip);
}

float TurnGame::Say(const std::vector<Clip>& clips, float gap) {
  AudioPlayer& player = object->GetOrAdd<AudioPlayer>();
  player.StopAllSounds();
  return player.PlaySequence(sounds[kSequenceSource], clips, gap);
}

float TurnGame::PlayRight(std::vector<Clip> clips) {
  clips.insert(clips.begin(), Effect("Touch/card_success"));
  clips.push_back(Congratulations::GetAudioClipRandomCongratulation());
  return Say(clips);
}

float TurnGame::PlayWrong(std::vector<Clip> clips) {
  clips.insert(clips.begin(), Effect("Touch/card_wrong"));
  clips.push_back(Congratulations::GetAudioClipTryAgain());
  return Say(clips);
}

void TurnGame::PlayMusic(std::string_view tune, float volume) {
  // The source is made on first use and kept for later tunes.
  if (!aEnv) aEnv = object->Add<AudioSource>();
  SetAudioEnvironmenByClip(*aEnv, Effect(fmt::format("Background/{}", tune)));
  aEnv->volume = volume;
}

void TurnGame::Hint(Ref<Object> from, Ref<Object> to) {
  Hint(from, to, HHMode::DRAG);
}

void TurnGame::HintEveryRound(Ref<Object> from, Ref<Object> to) {
  HintEveryRound(from, to, HHMode::DRAG);
}

void TurnGame::Hint(Ref<Object> from, Ref<Object> to, HHMode mode, float seconds) {
  if (!handHint) return;
  // Only one hand is remembered, so the old one is hidden before its reference is overwritten.
  if (hand) UIViewsController::HideHandHint(hand);
  hand = UIViewsController::ShowHandHint(from, to, seconds, kHandTilt, true, mode);
}

void TurnGame::HintEveryRound(Ref<Object> from, Ref<Object> to, HHMode mode, float seconds) {
  if (hand) UIViewsController::HideHandHint(hand);
  hand = UIViewsController::ShowHandHint(from, to, seconds, kHandTilt, true, mode);
}

void TurnGame::HideHint() {
  if (hand) UIViewsController::HideHandHint(hand);
}

void TurnGame::EndHint() {
  // Nothing raises this again, so `Hint` stays silent for the rest of the game, while
  // `HintEveryRound` does not look at it.
  handHint = false;
  if (hand) UIViewsController::HideHandHint(hand);
}

}  // namespace brinko::kit
