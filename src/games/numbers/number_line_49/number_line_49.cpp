/*
 * Runs a number-line exercise on stretches of numbers between 0 and 49. Prepare draws the
 * questions of all levels at once; Deal points `current` at one of them and lays out its cells and
 * a tray of number tiles. A dropped tile is not moved into the line: its number and colour are
 * copied to the cell's Display and the tile is hidden, so a cell's state lies in which of its
 * children are active and in its name. CheckCorrect locks right cells, and AfterWrong gives the
 * other tiles back. After two wrong checks, ShowQuestionAnswer writes the answers in the blanks
 * and points with a hand.
 */
#include "games/numbers/number_line_49/number_line_49.h"

#include <algorithm>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::number_line_49 {
namespace {

using Game = Challenge_MAT_VIS_Number_Sequence_49;

constexpr CardCode kCard{"SN49"};
constexpr std::string_view kInstruction = "mvns49_instruction_0";
constexpr std::string_view kVerify = "mvns49_verify";
constexpr std::string_view kCongratulations = "mvns49_congratulations";

// The six colours of the app's brand, for the tiles and the frame of the line.
constexpr std::array kBrandColors{Color{0.94f, 0.76f, 0.00f, 1}, Color{0.96f, 0.38f, 0.17f, 1},
                                  Color{0.30f, 0.57f, 1.00f, 1}, Color{1.00f, 0.49f, 0.78f, 1},
                                  Color{0.83f, 0.42f, 1.00f, 1}, Color{0.39f, 0.80f, 0.95f, 1}};

// MakeQuestions takes `blanks` numbers for each of three questions out of firstBlank to lastBlank,
// so that range must hold at least three times `blanks`: from 26 to 37, 9 of 12 numbers are used.
struct Stretch {
  int firstBlank;
  int lastBlank;
  int blanks;
  int start;
};

// Level 1 starts its line at 0, which is never blank.
constexpr Stretch kStretches[] = {{1, 12, 2, 0}, {13, 25, 2, 13}, {26, 37, 3, 26}, {38, 49, 3, 38}};

Color RandomBrandColor() {
  return kBrandColors[Random::Range(0, static_cast<int>(kBrandColors.size()))];
}

std::string Name(int number) {
  return std::to_string(number);
}

// The result of Find is used unchecked, so the object must have a child named "Text" that carries
// a label.
Label& TextOf(Object& object) {
  return *object.Find("Text")->Get<Label>();
}

// The number that a tile put on the cell.
std::string Placed(Object& cell) {
  return std::string(TextOf(*cell.Find("Display")).text.Utf8());
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();

  Image& frame = theme::AddPanel(board.area, "Frame", {.y = 0.76f, .w = 178, .h = 92},
                                 {.color = kBrandColors[2], .radius = 12});
  game.frame = frame;
  Object& line = *theme::AddGrid(*frame.object, "NumberLine", {.w = -6, .h = -8},
                                 {.cell = {22, 38}, .columns = 7, .spacing = 2.5f})
                      .object;
  // A cell holds its three faces at once: the printed number, the empty slot and the number put
  // there by a tile. Slot and Display have the same place and size, so switching one off and the
  // other on looks like filling or emptying the blank.
  Object& cell = theme::AddBox(line, "Cell");
  theme::AddPanel(cell, "Face", {}, {.color = theme::kPaper, .radius = 5, .shadow = false});
  theme::AddLabel(cell, "Label", {}, {.y = 0.6f, .h = -14},
                  {.size = 12, .font = Typeface::PrintBold});
  theme::AddPanel(cell, "Tick", {.y = 0.1f, .w = 2, .h = 7},
                  {.color = theme::kSoftInk, .radius = 1, .shadow = false});
  Image& slot = theme::AddDropZone(cell, "Slot", {.y = 0.6f, .w = -2, .h = -14});
  theme::AddLabel(*slot.object, "Text", {}, {}, {.size = 11, .color = theme::kSoftInk});
  const theme::Pill display = theme::AddPill(cell, "Display", {}, {.y = 0.6f, .w = -2, .h = -14},
                                             {.size = 12, .radius = 5});
  display.object.Add<Button>().onClick.Bind(game, &Game::TakeNumber, Ref<Object>(cell));
  game.cells = kit::AddDealer(cell);

  game.tiles = board.Pills({.y = 0.38f, .h = 80}, {.cell = {40, 32}, .columns = 3, .spacing = 10},
                           {.size = 16});
  kit::Piece& tile = kit::MakePiece(*game.tiles->model);
  tile.onDrop.Bind(game, &Game::DropNumber);

  Button& verify = theme::AddIconButton(board.area, "VerifyButton", "check",
                                        {.y = 0.1f, .w = 44, .h = 44}, theme::kGreen);
  verify.onClick.Bind(game, &Game::CheckCorrect);
  game.verifyButton = verify.object;
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Number_Sequence_49", .build = BuildScene, .cards = OneCard(kCard, 49)});
}

const Activities::Registration kRegistration(Register);

}  // namespace

bool LineQuestion::IsMissing(int number) const {
  return std::ranges::find(missing, number) != missing.end();
}

std::vector<int> LineQuestion::GetOptions() const {
  std::vector<int> wrong;
  for (int n = start; n < end; ++n) {
    if (!IsMissing(n)) wrong.push_back(n);
  }
  // Shuffling before the cut makes the surviving distractors random, and adding the blanks after
  // it means that none of them can be cut. On the line from 13 to 25 with 15 and 20 blank, ten
  // numbers remain from 13 to 24, two are kept, and four tiles come out.
  Random::Shuffle(wrong);
  wrong.resize(std::min<size_t>(wrong.size(), wrongAmount));
  wrong.insert(wrong.end(), missing.begin(), missing.end());
  Random::Shuffle(wrong);
  return wrong;
}

std::vector<std::array<LineQuestion, 3>> MakeQuestions() {
  std::vector<std::array<LineQuestion, 3>> all;
  for (const Stretch& stretch : kStretches) {
    std::vector<int> candidates;
    for (int n = stretch.firstBlank; n <= stretch.lastBlank; ++n)
      candidates.push_back(n);
    // The reference is good only until the next emplace_back, which may move the arrays, so it
    // must not be kept past this round of the loop.
    std::array<LineQuestion, 3>& level = all.emplace_back();
    for (LineQuestion& question : level) {
      question.start = stretch.start;
      question.end = stretch.lastBlank;
      for (int i = 0; i < stretch.blanks; ++i) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        question.missing.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
      }
      question.wrongAmount = stretch.blanks;
    }
  }
  return all;
}

// A question counts as answered only once CheckCorrect finds every blank right, so until then the
// same one is returned again. The result refers into the given array and lives no longer than it
// does.
LineQuestion& ChooseQuestion(std::array<LineQuestion, 3>& questions) {
  for (auto it = questions.rbegin(); it != questions.rend(); ++it) {
    if (!it->picked) return *it;
  }
  return questions.front();
}

Ref<Object> Game::Cell(int number) const {
  return cells->Find(Name(number));
}

Object& Game::Slot(Object& cell) {
  return *cell.Find("Slot");
}

Object& Game::Display(Object& cell) {
  return *cell.Find("Display");
}

void Game::Prepare() {
  Banner().SetCompanionBanner();
  levels = {2, 2, 2, 2};
  questions = MakeQuestions();
}

void Game::Deal() {
  // framedLevel starts at -1, so the first deal colours the frame; later deals in the same level
  // keep that colour.
  if (framedLevel != currentLevel) {
    framedLevel = currentLevel;
    frame->color = RandomBrandColor();
  }
  // Points into `questions`, so that vector must not be rebuilt or resized while a turn is using
  // it.
  current = &ChooseQuestion(questions[currentLevel]);
  tries = 2;
  // Sized first because the cells come in line order but are stored in the order of `missing`:
  // with 9 and 4 missing, cell 4 is dealt first and goes to blanks[1].
  blanks.assign(current->missing.size(), {});
  for (int n = current->start; n <= current->end; ++n) {
    Object& cell = cells->Deal(Name(n));
    const auto blank = std::ranges::find(current->missing, n);
    const bool isBlank = blank != current->missing.end();
    cell.Find("Label")->Get<Label>()->text = isBlank ? Text() : Text(Name(n));
    Object& slot = Slot(cell);
    slot.SetActive(isBlank);
    slot.name = "Slot";
    TextOf(slot).text = {};
    Display(cell).SetActive(false);
    if (isBlank) blanks[blank - current->missing.begin()] = cell;
  }
  for (const int n : current->GetOptions()) {
    Object& tile = tiles->Deal(Name(n));
    kit::SetText(tile, Name(n));
    kit::SetColor(tile, RandomBrandColor());
  }
  verifyButton->SetActive(false);
  tiles->object->SetActive(true);
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  cells->Freeze();
  tiles->Freeze();
  homes.clear();
  // Taken before Unlock, while the tiles are still where they were dealt; ReturnTile relies on
  // these positions after a drag.
  for (const Ref<Object>& tile : tiles->Dealt())
    homes.push_back({tile, tile->LocalPosition()});
  ShowBoard();
  co_await Seconds(Instruct(kInstruction));
  Hint(tiles->object, cells->object);
  Unlock();
}

Task Game::OnLevelWon() {
  if (currentLevel < levels.Count()) co_return;
  co_await Seconds(Instruct(kCongratulations, true) + 1);
  Log(LogLevel::Info, "<challenge> - GAME COMPLETE!!");
}

void Game::DropNumber(kit::Piece& tile, Object& slot) {
  if (slot.name != "Slot") return;
  PlaceTile(*tile.object, *slot.Parent());
  EndHint();
  // Cells locked by an earlier check count as filled, so after a partly right answer only the
  // remaining blanks must be filled to bring the button back.
  const bool full = std::ranges::all_of(blanks, [](const Ref<Object>& cell) {
    return Display(*cell).IsActiveSelf() || IsLocked(*cell);
  });
  verifyButton->SetActive(full);
  // A prompt still waiting from an earlier drop is dropped, so it cannot speak after the line has
  // changed.
  prompt.Stop();
  if (full) {
    prompt = Run(VerifyPrompt());
  } else {
    Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
  }
  ShowQuestionAnswer();
}

// The tile is only hidden, and its name is what ReturnTile later uses to find it again.
void Game::PlaceTile(Object& tile, Object& cell) {
  Object& display = Display(cell);
  kit::SetText(display, tile.name);
  display.Get<Image>()->color = tile.Get<Image>()->color;
  TextOf(display).color = TextOf(tile).color;
  display.SetActive(true);
  Slot(cell).SetActive(false);
  tile.SetActive(false);
}

Task Game::VerifyPrompt() {
  co_await Seconds(0.8f);
  Instruct(kVerify);
}

// A tap on a placed number takes it back to the tray, unless the cell is locked; then the number
// is just spoken.
void Game::TakeNumber(Ref<Object> cell) {
  if (!IsAsking()) return;
  if (IsLocked(*cell)) {
    PlayNumber(std::stoi(Placed(*cell)));
    return;
  }
  ReturnTile(*cell);
  sounds[1]->PlayOneShot(kit::Effect("Effects/water_drop"));
  prompt.Stop();
  // A blank is open again, so there is nothing complete to check.
  verifyButton->SetActive(false);
  if (revealHand) UIViewsController::HideHandHint(revealHand);
  ShowQuestionAnswer();
}

void Game::ReturnTile(Object& cell) {
  Object& display = Display(cell);
  const std::string number = Placed(cell);
  for (const Ref<Object>& tile : tiles->Dealt()) {
    // Blanks and distractors never share a number, so the name picks out one tile; being inactive
    // confirms that it is the placed one.
    if (tile->name == number && !tile->IsActiveSelf()) {
      // A placed tile was hidden where it was let go; it comes back to its own place.
      Tween::Cancel(tile);
      for (const auto& [placed, home] : homes) {
        if (placed == tile) tile->SetLocalPosition(home);
      }
      tile->SetActive(true);
      break;
    }
  }
  Slot(cell).SetActive(true);
  display.SetActive(false);
}

void Game::CheckCorrect() {
  if (!IsAsking()) return;
  if (revealHand) UIViewsController::HideHandHint(revealHand);
  // All the blanks are looked at before anything is coloured or recorded, so an incomplete line
  // leaves no trace.
  for (const Ref<Object>& cell : blanks) {
    if (!Display(*cell).IsActiveSelf()) return;
  }
  prompt.Stop();
  verifyButton->SetActive(false);
  bool allRight = true;
  for (size_t i = 0; i < blanks.size(); ++i) {
    Object& cell = *blanks[i];
    Object& display = Display(cell);
    // Taken from `missing` and not from the cell's name, which no longer holds the number once the
    // cell is locked.
    const std::string expected = Name(current->missing[i]);
    const bool right = Placed(cell) == expected;
    display.Get<Image>()->color = right ? theme::kGreen : theme::kRed;
    TextOf(display).color = kWhite;
    // The new name is the lock that IsLocked tests. It also means that Cell no longer finds this
    // cell by its number.
    if (right) cell.name = "correct";
    allRight = allRight && right;
    Record(expected, right, kCard.Unique());
  }
  Lock();
  if (allRight) {
    current->picked = true;
    tiles->object->SetActive(false);
    Win(PlayRight() + 1.5f);
    return;
  }
  // From 2, the first wrong check leaves 1 and the second leaves 0, which is when
  // ShowQuestionAnswer starts to act.
  --tries;
  Run(AfterWrong(PlayWrong()));
}

// The tiles go back before the answer is shown, because ShowQuestionAnswer can only point at a
// tile that is active in the tray. Input is unlocked last.
Task Game::AfterWrong(float seconds) {
  co_await Seconds(seconds);
  for (const Ref<Object>& cell : blanks) {
    if (!IsLocked(*cell)) ReturnTile(*cell);
  }
  ShowQuestionAnswer();
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
  Unlock();
}

void Game::ShowQuestionAnswer() {
  if (tries > 0) return;
  Ref<Object> from;
  Ref<Object> to;
  // The hand follows the last open blank whose tile is in the tray, as the loop goes on after
  // finding one. With 27, 30 and 35 all open, in that order, the three numbers are written in and
  // the hand goes from tile 35 to its cell.
  for (size_t i = 0; i < blanks.size(); ++i) {
    Object& cell = *blanks[i];
    if (IsLocked(cell)) continue;
    const std::string expected = Name(current->missing[i]);
    TextOf(Slot(cell)).text = expected;
    // An unlocked blank that is already filled ends the search: the hand starts and ends on that
    // cell, where a tap takes the number back.
    if (Display(cell).IsActiveSelf()) {
      from = to = cell;
      break;
    }
    const Ref<Object> tile = tiles->Find(expected);
    if (tile && tile->IsActiveSelf()) {
      from = tile;
      to = cell;
    }
  }
  // The old hand goes first, so that no more than one is shown; when no start was found, none
  // replaces it.
  if (revealHand) UIViewsController::HideHandHint(revealHand);
  if (from) revealHand = UIViewsController::ShowHandHint(from, to, 2, 25, true, HHMode::DRAG);
}

void Game::PlayNumber(int number) {
  PlaySound("companion_number_" + Name(number));
}

}  // namespace brinko::number_line_49
