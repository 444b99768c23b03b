/*
 * Builds and runs a crossword that is typed on screen keys against a clock. Prepare turns the
 * nouns into entries and fits the grid between the clue and the keyboard, then Ask gives the
 * instruction and unlocks play. Touching a word starts the countdown through OnClickCrossWord, and
 * the engine answers with OnDropCorrect or OnDropWrong. Update also calls OnDropWrong when time
 * runs out. The handlers share currentSelection, the engine's index of the chosen word, so a
 * choice has to come before a right answer.
 */
#include "games/reading/write_nouns_4/write_nouns_4.h"

#include <algorithm>
#include <cmath>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/keyboard/screen_keyboard.h"
#include "core/texts.h"
#include "games/reading/crossword/crossword_engine.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::write_nouns_4 {
namespace {

using Game = Challenge_LIN_VIS_Write_Nouns_4;

constexpr std::string_view kSlug = "LIN_VIS_Write_Nouns_4";
constexpr std::string_view kInstruction = "companion_instruction_complete_crossword";
constexpr std::string_view kWriteAgain = "companion_write_again";
// The label built in BuildScene and the header's first value of countdown repeat this number, so
// change the three together.
constexpr float kSecondsToWrite = 30;
constexpr int kMissesBeforeHelp = 2;
/// The side of a cell, in design units: eight cells across fit the phone.
constexpr float kCell = 17;
/// Around the grid, in design units.
constexpr float kMargin = 6;

// Every crossing word is short enough to fit wherever it crosses: none has more than four letters
// before a letter that a base word has, nor more than three after it.
constexpr Noun kNouns[] = {{"mouse", true}, {"pineapple", true},
                           {"truck", true}, {"bear"},
                           {"boy"},         {"bread"},
                           {"button"},      {"cat"},
                           {"cow"},         {"duck"},
                           {"frog"},        {"hair_bow"},
                           {"hand"},        {"house"},
                           {"lion"},        {"moon"},
                           {"nail"},        {"pencil"},
                           {"seal"},        {"soap"},
                           {"sun"},         {"table"},
                           {"train"},       {"wolf"}};

// The id travels with the answer, so that a placed entry can still lead to its clue's sound, its
// help picture and its spoken word.
crossword::CrossWord EntryOf(const Noun& noun) {
  return {.word = kit::WordGame::Name(noun.id).ToLower(),
          .description = Texts::GetTextActivities(ClueKey(noun.id)),
          .id = std::string(noun.id)};
}

// Nesting matters here: RestoreCountdown shows and hides the clock as the parent of uiCountdown,
// and Prepare measures the clue panel as the parent of clue. Putting another object between them
// would change what those methods act on.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Image& cluePanel = theme::AddPanel(board.area, "Clue", {.y = 1, .w = -8, .h = 40, .dy = -22});
  game.clue = theme::AddLabel(*cluePanel.object, "Text", Text(), {.w = -44, .h = -6, .dx = -16},
                              {.size = 12, .font = Typeface::PrintBold});
  Image& clock =
      theme::AddPanel(*cluePanel.object, "Countdown", {.x = 1, .w = 30, .h = 30, .dx = -19},
                      {.color = theme::kYellow, .radius = theme::kRound});
  game.uiCountdown = theme::AddLabel(*clock.object, "Text", Text("30"), {},
                                     {.size = 12, .font = Typeface::PrintBold});
  clock.object->SetActive(false);

  // The engine and the keyboard share this one field. It is scaled to nothing instead of being
  // deactivated, so it stays active while out of sight.
  InputField& field = theme::AddField(board.area, "Input", Text(), {.w = 1, .h = 1});
  field.object->SetLocalScale(0);
  game.engine = crossword::AddCrossWord(board.area, "CrossWord", field);
  theme::PlaceAt(*game.engine->object, {.y = 0.6f, .w = 1, .h = 1});
  game.engine->onClickCrossWord.Bind(game, &Game::OnClickCrossWord);
  game.engine->onDropCorrect.Bind(game, &Game::OnDropCorrect);
  game.engine->onDropWrong.Bind(game, &Game::OnDropWrong);
  game.keyboard = AddScreenKeyboard(board.area, {.y = 0, .w = -4, .h = 84, .dy = 44});
  game.keyboard->target = field;

  Image& help = theme::AddPanel(board.area, "Help", {.y = 0.6f, .w = 150, .h = 150});
  game.helpPicture = theme::AddPicture(*help.object, "Picture", {}, {.y = 0.6f, .w = 100, .h = 90});
  Button& again = theme::AddButton(*help.object, "WriteAgain",
                                   Texts::GetTextActivities("crossword_write_button"),
                                   {.y = 0.14f, .w = 100, .h = 28})
                      .button;
  again.onClick.Bind(game, &Game::WriteAgain);
  game.help = help.object;
  game.help->SetActive(false);
}

}  // namespace

std::span<const Noun> Nouns() {
  return kNouns;
}

// The id is appended unchanged, so "hair_bow" gives "crossword_clue_hair_bow". The text lookup in
// EntryOf and the sound in OnClickCrossWord both rely on this form.
std::string ClueKey(std::string_view id) {
  return fmt::format("crossword_clue_{}", id);
}

// The entries go in before Initialize, which is handed no words itself. The grid is then fitted to
// the room measured from the finished scene.
void Game::Prepare() {
  Banner().SetPumbiBanner();
  firstDelay = 0.5f;
  for (const Noun& noun : kNouns) {
    (noun.base ? engine->baseWords : engine->words).push_back(EntryOf(noun));
  }
  engine->Initialize(kCell * 4);
  // Between the clue and the keys, with a margin all round.
  const RectTransform& board = engine->object->Parent()->Rect();
  // World length of one unit of the board's own width. A board 200 wide whose corners are 10 apart
  // gives 0.05, so a margin of 6 such units becomes 0.3.
  const float toWorld = (board.WorldCorners()[2].x - board.WorldCorners()[0].x) / board.Width();
  const float margin = theme::Units(kMargin) * toWorld;
  const float left = board.WorldCorners()[0].x + margin;
  const float right = board.WorldCorners()[2].x - margin;
  // Corner 0 is the lower left and corner 2 the upper right, so the room runs from the top edge of
  // the keyboard to the bottom edge of the clue panel.
  const float top = clue->object->Parent()->Rect().WorldCorners()[0].y - margin;
  const float bottom = keyboard->object->Rect().WorldCorners()[2].y + margin;
  engine->FitInto({left, bottom}, {right, top});
  // The help stands over the grid, between the clue and the keys, smaller where it must be.
  const float tall = help->Rect().WorldCorners()[1].y - help->Rect().WorldCorners()[0].y;
  // The cap at 1 lets the help shrink but not grow: a room of 80 for a panel of 100 scales it by
  // 0.8, while a room of 120 leaves it as it is.
  help->SetLocalScale(help->LocalScale() * std::min(1.0f, (top - bottom) / tall));
  const Vec3 at = help->Position();
  help->SetPosition({at.x, (top + bottom) / 2, at.z});
  // A single level with as many questions as there are words in the grid, the same count that
  // OnDropCorrect compares with.
  levels = {engine->GetUsedWordsAmount()};
}

Task Game::Ask() {
  ShowBoard(1);
  // Until a word is chosen, the panel says what to do.
  clue->text = Texts::GetTextActivities(kInstruction);
  // Instruct returns how long the instruction lasts, and the board is unlocked after that time.
  co_await Seconds(Instruct(kInstruction));
  Unlock();
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  RestoreCountdown(false);
  ShowVisualHelp(false);
}

// Both starts and stops the clock. Either way the time goes back to the full 30 seconds, so a
// later start does not inherit what was left.
void Game::RestoreCountdown(bool start) {
  countdown = kSecondsToWrite;
  countdownStarted = start;
  uiCountdown->object->Parent()->SetActive(start);
  uiCountdown->text = Text(fmt::format("{}", static_cast<int>(kSecondsToWrite)));
}

void Game::ShowVisualHelp(bool show) {
  // With no word chosen the index is -1 and there is no entry to look up, so the picture stays as
  // it was. Hiding needs no lookup either.
  if (show && currentSelection >= 0) {
    helpPicture->sprite = WordPicture(engine->EntryOf(currentSelection).id);
  }
  help->SetActive(show);
}

void Game::Update() {
  kit::WordGame::Update();
  if (!countdownStarted) return;
  if (countdown > 0) {
    countdown -= Time::Delta();
    // Rounded to the nearest second: 29.6 left still reads 30, and 0.4 reads 0 shortly before the
    // time is up.
    uiCountdown->text = Text(fmt::format("{}", static_cast<int>(std::nearbyint(countdown))));
    return;
  }
  uiCountdown->text = Text("0");
  // The empty word stands for a timeout. OnDropWrong stops the countdown, so the next Update
  // returns early and one timeout counts as one miss.
  OnDropWrong("");
}

// Choosing a word restarts the clock at its full time, even if another word was being timed. The
// count of misses is kept, so misses on different words add up towards the help.
void Game::OnClickCrossWord(int placed) {
  RestoreCountdown(true);
  currentSelection = placed;
  clue->text = engine->EntryOf(placed).description;
  Say({Sound(ClueKey(engine->EntryOf(placed).id))});
}

void Game::OnDropWrong(const std::string& word) {
  ++errorCount;
  RestoreCountdown(false);
  // A timeout has no typed word, so the expected answer is recorded as missed. A word typed
  // wrongly is recorded as it was typed.
  Record(
      word.empty() && currentSelection >= 0 ? engine->EntryOf(currentSelection).word.Utf8() : word,
      false, kNoCard);
  PlayWrong();
  if (errorCount == kMissesBeforeHelp) {
    // Counting starts afresh once the help appears, so two further misses bring it up again.
    errorCount = 0;
    ShowVisualHelp(true);
  }
}

void Game::OnDropCorrect() {
  RestoreCountdown(false);
  errorCount = 0;
  ShowVisualHelp(false);
  const crossword::CrossWord& entry = engine->EntryOf(currentSelection);
  Record(entry.word.Utf8(), true, kNoCard);
  clue->text = Texts::GetTextActivities(kInstruction);
  // The length of the spoken word is kept for Win, which receives it when this was the last one.
  const float said = PlayRightWord(entry.id);
  // The level is won once every word is solved, counted here as each one is.
  if (++solvedCount < engine->GetUsedWordsAmount()) {
    CountWin();
    return;
  }
  Lock();
  Win(said);
}

// Closes the help without starting the clock, which runs again when a word of the grid is touched.
void Game::WriteAgain() {
  Instruct(kWriteAgain, true);
  ShowVisualHelp(false);
}

void Register() {
  Activities::Register({.slug = std::string(kSlug),
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::write_nouns_4
