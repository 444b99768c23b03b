/*
 * Runs a game against the clock in which words beginning with a picked letter are dragged into
 * buckets by kind. BuildScene lays out a letter panel and a play panel and binds their buttons and
 * cards to the game. A touched letter leads to PlayPicked and then NextStage, which deals a board
 * and starts the countdown. Validate judges the drops, and the last right one of a stage runs
 * StartGame, which comes back to NextStage, while a spent clock runs TimeUp and returns to the
 * letters. Stages and waits live in `turn`, the countdown in `clock`, and `playing` tells both
 * whether the stage is still open.
 */
#include "games/letters/stop_letter/stop_letter.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/sound/audio_player.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::stop_letter {
namespace {

using Game = Challenge_LIN_VIS_Association_Initial_Letter_Word_4;

constexpr char kPlay[] = "companion_play_stop_letter";
constexpr char kDrag[] = "companion_drag_stop_letter";
constexpr char kTimeUp[] = "companion_time_stop_letter";
constexpr int kCardsInARow = 4;
/// The first activity keeps the words found on its card; the second, as its rules say, keeps none.
constexpr CardCode kFirstCard{"ALIW3"};

// Compares addresses, not contents, so the argument must be the table's own entry: a copy of the
// first activity would count as keeping no answers.
bool KeepsAnswers(const StopActivity& activity) {
  return &activity == &StopActivities().front();
}

/// Every word of the activity's letters that a bucket takes.
int WordsToFind(const StopActivity& activity) {
  // Distractors are left out, since they are never recorded as found. The first activity's lists
  // hold 32, 32, 33 and 32 words, so its card is made for 129.
  int words = 0;
  for (const BachillerCategory& category : activity.categories)
    words += Count(category.data);
  return words;
}

/// Cells as wide as the grid's columns allow, up to `widest`.
void FitColumns(GridLayout& grid, int columns, float widest, float height) {
  // The gaps come off the width before it is shared out: a grid 200 wide with 4 columns and gaps
  // of 8 leaves (200 - 24) / 4 = 44 for a cell, which `widest` may then cut down. The grid's size
  // is read at the moment of the call, so a later resize needs another call.
  const float room = (grid.object->Rect().Size().x - grid.spacing.x * (columns - 1)) / columns;
  grid.constraintCount = columns;
  grid.cellSize = {std::min(room, theme::Units(widest)), theme::Units(height)};
}

constexpr std::array kCardColors{theme::kYellow, theme::kMint,  theme::kSky,
                                 theme::kRose,   theme::kLilac, theme::kOrange};

// Each grid gets one model, which its dealer repeats when the game deals. The activity is kept by
// pointer, so it has to outlive the scene.
void BuildScene(Scene& scene, const StopActivity& activity) {
  using namespace theme;
  const kit::Board board(scene, Backdrop::Classroom);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  game.activity = &activity;

  Object& letters = AddBox(board.area, "Letters");
  game.canvasGroupStageSelection = letters.Add<CanvasGroup>();
  Object& letterGrid = *AddGrid(letters, "LetterButtons", {.y = 0.5f, .w = -8, .h = 120},
                                {.cell = {40, 46}, .columns = 4, .spacing = 8})
                            .object;
  Pill letter = AddPill(letterGrid, "Letter", {}, {}, {.color = kYellow, .size = 26, .radius = 10});
  // The button passes its own object because TouchLetter reads the letter from the object's name.
  letter.object.Add<Button>().onClick.Bind(game, &Game::TouchLetter, Ref<Object>(letter.object));
  game.letterButtons = kit::AddDealer(letter.object);

  Object& play = AddBox(board.area, "Play");
  game.canvasGroupGameplay = play.Add<CanvasGroup>();
  Object& header = AddBox(play, "Header", {.y = 1, .w = -8, .h = 34, .dy = -17});
  game.textTargetLetter = AddLabel(header, "TargetLetter", "", {.x = 0.22f, .w = 80, .h = 32},
                                   {.size = 20, .font = Typeface::PrintBold});
  Image& circle = AddPanel(header, "Countdown", {.x = 0.62f, .w = 32, .h = 32},
                           {.color = kMint, .radius = 16, .shadow = false});
  circle.fillMethod = FillMethod::Clockwise;
  game.countdownCircle = circle;
  game.textCountdown =
      AddLabel(*circle.object, "Seconds", "", {}, {.size = 14, .font = Typeface::PrintBold});
  game.textCountdownBest =
      AddLabel(header, "Best", "", {.x = 0.88f, .w = 44, .h = 20}, {.size = 9, .color = kSoftInk});

  GridLayout& buckets = AddGrid(play, "Buckets", {.y = 0.66f, .w = -6, .h = 112},
                                {.cell = {58, 52}, .columns = 3, .spacing = 6});
  buckets.alignLastLine = true;
  Image& bucket = AddDropZone(*buckets.object, "Bucket", {}, kBlue);
  // MakeReady finds "Picture" and NextStage finds "Caption" by these names, so a rename here has
  // to be made there too.
  AddPicture(*bucket.object, "Picture", {}, {.y = 0.62f, .w = 30, .h = 26});
  AddLabel(*bucket.object, "Caption", "", {.y = 0.2f, .w = -4, .h = 18}, {.size = 8.5f});
  game.buckets = kit::AddDealer(*bucket.object);

  const bool postIts = activity.keepsBestTime;
  GridLayout& cards =
      AddGrid(play, "Cards", {.y = 0.22f, .w = -6, .h = 118},
              {.cell = {42, postIts ? 26.0f : 24.0f}, .columns = kCardsInARow, .spacing = 5});
  cards.alignLastLine = true;
  Pill card =
      AddPill(*cards.object, "Card", {}, {}, {.size = 9, .radius = postIts ? 2.0f : kRound});
  kit::Piece& piece = kit::MakePiece(card.object);
  piece.onPress.Bind(game, &Game::OnClickOpt);
  piece.onDrop.Bind(game, &Game::Validate);
  game.options = kit::AddDealer(card.object);
}

}  // namespace

// For the first stage with A this gives "LIN_VIS_Association_Initial_Letter_Word_3_0_A". Times
// already saved are found under this exact form, and changing it would lose them.
std::string Game::BestTimeKey() const {
  return fmt::format("{}_{}_{}", activity->slug, currentLevel, currentLetter);
}

void Game::MakeReady() {
  complexity = Complexity::Moderate;
  sounds = AddAudioSources(*object, 2);
  vfs = kit::PictureLookup();
  soundsVfs = kit::SoundLookup();
  GetSizesCanvas(*canvas->object);
  Banner().SetBannerBlueColours();
  activity->keepsBestTime ? Banner().SetQueluBanner() : Banner().SetPumbiBanner();
  FitColumns(*letterButtons->object->Get<GridLayout>(), 4, 40, 46);
  // One button comes from each character of the activity's string, in its order: "AEMLRTPC" gives
  // eight, in two rows of four.
  kit::Picks letters;
  for (const Text& letter : activity->bachillerLetters.Characters())
    letters.options.push_back(letter.Utf8());
  DealPicks(letters, [this](const std::string& letter) { OnClickButtonStageSelection(letter); });
  textCountdown->text = std::to_string(countdownStart);
  // The sprite is set on the model, before NextStage deals any bucket from it.
  for (const Ref<Object>& bucket : {buckets->model}) {
    bucket->Find("Picture")->Get<Image>()->sprite = vfs.Require<Sprite>("bucket");
  }
  ShowLetters();
}

void Game::Start() {
  BeginPlay();
  Banner().ShowMessageByID(kPlay, soundsVfs, false);
}

// Puts the whole game back to its start: level, right drops, letter and board. The kinds are
// copied from the activity because DrawStage shuffles their word lists in place, and the activity
// itself is const.
void Game::ShowLetters() {
  ClearGame();
  currentLevel = 0;
  count = 0;
  currentLetter.clear();
  // Which kinds come, and in which order, is drawn afresh each time the letters show.
  bachiller = activity->categories;
  Random::Shuffle(bachiller);
  HandleCG(*canvasGroupStageSelection);
  LevelBar().HideLevelBar();
}

// Both panels are switched off first and the chosen one is switched on last, so `shown` must come
// after the loop that also hides it.
void Game::HandleCG(CanvasGroup& shown) {
  for (const Ref<CanvasGroup>& group : {canvasGroupStageSelection, canvasGroupGameplay}) {
    group->alpha = 0;
    group->interactable = group->blocksTouches = false;
    group->object->SetActive(false);
  }
  shown.object->SetActive(true);
  shown.alpha = 1;
  shown.interactable = shown.blocksTouches = true;
}

// The button is named by the letter as given and shows it in capitals. The callback is stored
// because the touch comes later, through TouchLetter.
void Game::DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) {
  letterButtons->Clear();
  for (const std::string& letter : picks.options)
    kit::SetText(letterButtons->Deal(letter), Text(letter).ToUpper());
  onLetter = std::move(onPick);
}

void Game::ShowPicks(bool shown) {
  if (shown) return ShowLetters();
  HandleCG(*canvasGroupGameplay);
  // HandleCG has just opened the panel to touches, and they stay shut until NextStage has dealt
  // the cards and given its instruction.
  canvasGroupGameplay->interactable = canvasGroupGameplay->blocksTouches = false;
}

float Game::SayPick(const std::string& /*letter*/, Asset<AudioClip> clip) {
  Say({clip});
  return LengthOf(clip);
}

void Game::TouchLetter(const Ref<Object>& button) {
  if (onLetter) onLetter(button->name);
}

void Game::OnClickButtonStageSelection(const std::string& letter) {
  // A touch that comes while a game is already running is ignored, so it cannot change the letter
  // under a dealt board.
  if (IsPlaying()) return;
  currentLetter = Text(letter).ToUpper().Utf8();
  textTargetLetter->text = fmt::format("<size=10>Letra</size> {}", currentLetter);
  Banner().HideMessageNow();
  // The right drops that win each level. OnDropCorrect ends its stages by the same 2, 4 and 6, so
  // the two have to change together.
  levels = Levels{2, 4, 6};
  Controller().finishChallenge = false;
  LevelBar().SetLevelInfo(levels, 0, false);
  ChallengeSession::ShowUICanvas();
  // The play panel comes at once, and its first stage half a second later; Back goes to the
  // letters at once.
  Picked(*this, letter, Clips::GetAudioClipTeacherLetter(Text(letter).ToLower().Utf8()),
         Step::LeavesAtOnce(0.5f));
}

void Game::PlayPicked(const std::string& /*letter*/) {
  // A stage still waiting from an earlier pick would otherwise go on beside the new one.
  turn.Stop();
  turn = Run(NextStage());
}

// Empties the board and stops the clock, but leaves `count` alone: ShowLetters and OnDropCorrect
// set that to zero.
void Game::ClearGame() {
  playing = false;
  clock.Stop();
  textCountdown->text = std::to_string(countdownStart);
  countdownCircle->fillAmount = 1;
  buckets->Clear();
  options->Clear();
  categoryOf.clear();
}

Task Game::StartGame(float startDelay) {
  HandleCG(*canvasGroupGameplay);
  canvasGroupGameplay->interactable = canvasGroupGameplay->blocksTouches = false;
  co_await Seconds(startDelay);
  co_await NextStage();
}

// Serves both the first stage and the ones after it. The board is cleared first; if the current
// level is won, its animation plays and the level goes up before the next board is dealt. After
// the third level it returns without dealing.
Task Game::NextStage() {
  ClearGame();
  if (levels[currentLevel].CheckIfWin()) {
    Banner().HideMessageNow();
    const bool last = ++currentLevel >= levels.Count();
    if (last) LogInfo("{} - GAME COMPLETE!!", Slug());
    Controller().finishChallenge = last;
    ChallengeSession::HideUICanvas();
    co_await LevelCompletedAnimation(canvas, currentLevel);
    if (last) co_return;
  }

  // Levels 0, 1 and 2 show 2, 3 and 4 buckets. Four are set in two columns, as two rows of two,
  // and fewer stay in one row of three columns.
  const int bucketCount = currentLevel + 2;
  FitColumns(*buckets->object->Get<GridLayout>(), bucketCount == 4 ? 2 : 3, 58, 52);
  FitColumns(*options->object->Get<GridLayout>(), kCardsInARow, 42,
             activity->keepsBestTime ? 26 : 24);
  for (int index = 0; index < bucketCount; ++index) {
    // The bucket is named by its kind's id, which Validate compares with the card's entry in
    // `categoryOf`.
    Object& bucket = buckets->Deal(bachiller[index].id);
    bucket.Find("Caption")->Get<Label>()->text = bachiller[index].niceName;
  }
  categoryOf = DrawStage(std::span(bachiller).first(bucketCount), Text(currentLetter));
  std::vector<std::string> words;
  for (const auto& [word, category] : categoryOf)
    words.push_back(word);
  // The map hands its words over in sorted order, so without this shuffle the cards would lie
  // alphabetically.
  Random::Shuffle(words);
  for (const std::string& word : words) {
    Object& card = options->Deal(word);
    kit::SetText(card, Text(word));
    kit::SetColor(card, Random::Pick(kCardColors));
  }
  buckets->Freeze();
  options->Freeze();
  if (activity->keepsBestTime) {
    for (const Ref<Object>& card : options->Dealt())
      card->SetLocalEuler({0, 0, Random::Range(-8.0f, 8.0f)});
    bestTime = Settings::GetInt(BestTimeKey());
    // Zero stands for no saved time. Starting from 60 lets a first finish with at least one second
    // off the clock count as a best.
    if (bestTime == 0) bestTime = countdownStart;
    textCountdownBest->text = fmt::format("{}: {}", Texts::GetTextUI("ui_best"), bestTime);
  }
  textCountdownBest->object->SetActive(activity->keepsBestTime);

  ChallengeSession::ShowUICanvas();
  // The cards and the clock wait until the instruction has been spoken, so listening to it costs
  // no playing time.
  co_await Seconds(Banner().ShowMessageByID(kDrag, soundsVfs, true));
  playing = true;
  canvasGroupGameplay->interactable = canvasGroupGameplay->blocksTouches = true;
  clock = Run(CRCountdown());
}

// Counts in whole seconds and draws the circle as the share left: 45 seconds give 45 / 60 = 0.75.
// `playing` is tested again after each wait, because the stage may have been won during that
// second.
Task Game::CRCountdown() {
  countdownTime = countdownStart;
  while (countdownTime >= 0 && playing) {
    co_await Seconds(1);
    --countdownTime;
    textCountdown->text = std::to_string(std::max(countdownTime, 0));
    countdownCircle->fillAmount = static_cast<float>(countdownTime) / countdownStart;
    if (countdownTime == 0 && playing) {
      turn.Stop();
      // TimeUp runs in `turn` and not inside this task, because it goes on to ShowLetters, whose
      // ClearGame stops `clock`.
      turn = Run(TimeUp());
      co_return;
    }
  }
}

Task Game::TimeUp() {
  playing = false;
  canvasGroupGameplay->interactable = canvasGroupGameplay->blocksTouches = false;
  ChallengeSession::ShowUICanvas();
  co_await Seconds(Banner().ShowMessageByID(kTimeUp, soundsVfs, false) + 1);
  // The game begins again from the letters; nothing of the stage is kept.
  Pick();
  ShowLetters();
  Banner().ShowMessageByID(kPlay, soundsVfs, false);
}

void Game::BackToPick() {
  // Without this, a stage still in one of its waits would carry on behind the letters.
  turn.Stop();
  Banner().HideMessageNow();
}

void Game::OnClickOpt(const std::string& word) {
  // Clips are looked up without accents, so "león" asks for "leon". A word with no clip is silent
  // when pressed.
  const Asset<AudioClip> clip = soundsVfs.Get<AudioClip>(RemoveDiacritics(Text(word)).Utf8());
  if (clip) Say({clip});
}

// The card's name is its word. A distractor's entry matches no bucket's id, so it is wrong
// wherever it lands, just as "loro" is in any bucket but ANIMAL. A right card is kept on the
// bucket briefly and then destroyed.
void Game::Validate(kit::Piece& card, Object& bucket) {
  const std::string word = card.object->name;
  const auto found = categoryOf.find(word);
  if (found == categoryOf.end() || found->second != bucket.name) return OnDropWrong(word);
  card.KeepOn(bucket);
  card.object->DestroyAfter(0.3f);
  OnDropCorrect(word);
}

void Game::OnDropCorrect(const std::string& word) {
  if (!playing) return;
  RecordAnswer(word, true);
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  Banner().HideMessageNow();
  LevelBar().IncreaseLevelBar();
  // The old count is compared, so the stage ends on right drop 2, 4 or 6: at level 0 the second
  // drop finds count 1, which equals 2 * 0 + 1.
  if (count++ != 2 * currentLevel + 1) return;
  if (activity->keepsBestTime) {
    // With 42 seconds left the stage took 60 - 42 = 18. Equalling the best time writes nothing.
    const int took = countdownStart - countdownTime;
    if (took < bestTime) {
      Settings::SetInt(BestTimeKey(), took);
      textCountdownBest->text = fmt::format("{}: {}", Texts::GetTextUI("ui_best"), took);
    }
  }
  // Closing the stage before the three-second pause keeps the countdown from starting TimeUp
  // during it.
  playing = false;
  canvasGroupGameplay->interactable = canvasGroupGameplay->blocksTouches = false;
  count = 0;
  turn.Stop();
  turn = Run(StartGame(3));
}

void Game::OnDropWrong(const std::string& word) {
  RecordAnswer(word, false);
  Say({kit::Effect("Touch/card_wrong"), Congratulations::GetAudioClipTryAgain()});
}

void Game::RecordAnswer(const std::string& word, bool correct) const {
  // Right and wrong drops both pass through here, and go on the card for the first activity alone.
  if (KeepsAnswers(*activity)) kit::Record(word, correct, kFirstCard.Unique());
}

void Game::Say(std::vector<Asset<AudioClip>> clips) {
  AudioPlayer& player = object->GetOrAdd<AudioPlayer>();
  // A new sound cuts off the one before, so quick touches do not pile up voices.
  player.StopAllSounds();
  player.PlaySequence(sounds[0], clips, 0.1f);
}

void Register() {
  kit::RegisterVariants(StopActivities(), &StopActivity::slug, {.languages = {LANGUAGE::ES}},
                        [](const StopActivity& activity, Activity& entry) {
                          // The activity is captured by reference, since BuildScene keeps its
                          // address and KeepsAnswers later compares it.
                          entry.build = [&activity](Scene& scene) { BuildScene(scene, activity); };
                          if (KeepsAnswers(activity)) {
                            entry.cards = OneCard(kFirstCard, WordsToFind(activity));
                          } else {
                            entry.recordsNoAnswers = true;
                          }
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::stop_letter
