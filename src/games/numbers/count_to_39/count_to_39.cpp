/*
 * Runs an activity in which blocks worth 1, 5 and 10 are dragged into a zone until they add up to
 * a target number. BuildScene makes two dealers for each kind of block, a column in the drop zone
 * and a palette below it. Deal picks the target and fills the palettes, and Ask speaks it and
 * unlocks the answers. MoveBlocks then carries blocks between the two sides and keeps their sum in
 * currentAmount, which VerifyAnswer compares with the target. After two wrong answers,
 * ShowQuestionAnswer leads the hand to the next move.
 */
#include "games/numbers/count_to_39/count_to_39.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::count_to_39 {
namespace {

using Game = Challenge_MAT_VIS_Count_To_39;

constexpr const char* kPrefix = "mvct39_";
constexpr CardCode kCard{"CNH39"};
/// Blocks dealt to a full palette, and the most that one takes back.
constexpr std::array<int, kKinds> kSpawned = {5, 3, 2, 3};
// The palette of bags takes back one more than a deal brings, four against three; the other limits
// equal the deal.
constexpr std::array<int, kKinds> kKept = {5, 3, 2, 4};
// Compared with the total value in the drop zone, not with a number of blocks. Above 60,
// MoveBlocks stops before the refill, the sound and the hint; at exactly 60 it still goes on.
constexpr int kMostHinted = 60;
constexpr Color kYellowZone = Color::Hex(0xFFE08A);
constexpr std::array<Color, kKinds> kColors = {theme::kOrange, theme::kMint, theme::kSky,
                                               Color::Hex(0xD9A86C)};

/// A block of cubes, or a bag of ten.
Object& AddBlockModel(Object& parent, Kind kind) {
  if (kind == kTenBags) {
    Image& bag =
        theme::AddPanel(parent, "10", {.w = 28, .h = 40}, {.color = kColors[kind], .radius = 9});
    theme::AddPanel(*bag.object, "Knot", {.y = 1, .w = 12, .h = 6, .dy = -2},
                    {.color = theme::Darker(kColors[kind]), .radius = 3, .shadow = false});
    theme::AddLabel(*bag.object, "Text", "10", {.y = 0.42f, .h = -10},
                    {.size = 12, .font = Typeface::PrintBold});
    return *bag.object;
  }
  // Cubes stand in columns of five with a gap of 1 around and between them. A ten is 2 by 5 cubes:
  // 2 * 10 + 3 = 23 wide and 5 * 10 + 6 = 56 high, the cell size that BuildScene gives this kind.
  const int cubes = ValueOf(kind);
  const int across = cubes == 10 ? 2 : 1;
  const int down = cubes == 1 ? 1 : 5;
  constexpr float kCube = 10;
  Image& block =
      theme::AddPanel(parent, std::to_string(cubes),
                      {.w = across * kCube + (across + 1), .h = down * kCube + (down + 1)},
                      {.color = theme::Darker(kColors[kind]), .radius = 2, .shadow = false});
  Object& grid = *theme::AddGrid(*block.object, "Cubes", {},
                                 {.cell = {kCube, kCube}, .columns = across, .spacing = 1})
                      .object;
  for (int i = 0; i < cubes; ++i) {
    theme::AddPanel(grid, "Cube", {}, {.color = kColors[kind], .radius = 2, .shadow = false});
  }
  return *block.object;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  Image& number = theme::AddPanel(board.area, "Target", {.y = 0.92f, .w = 64, .h = 32},
                                  {.color = kYellowZone, .radius = 10});
  game.target = number.object;
  game.targetText =
      theme::AddLabel(*number.object, "Text", "", {}, {.size = 20, .font = Typeface::PrintBold});
  number.object->Add<Button>().onClick.Bind(game, &Game::SayTarget);
  Image& drop =
      theme::AddDropZone(board.area, "DropZone", {.y = 0.64f, .w = -8, .h = 104}, theme::kOrange);
  drop.color = kYellowZone;
  game.dropZone = drop.object;
  Image& palette =
      theme::AddDropZone(board.area, "DragZone", {.y = 0.17f, .w = -8, .h = 84}, theme::kGreen);
  game.paletteArea = palette.object;
  // These arrays follow the order of Kind. Ten blocks and bags of ten share the place at 0.74,
  // which works because EmptyBoard hides both and Deal turns on one of them.
  const std::array<float, kKinds> xs = {0.14f, 0.4f, 0.74f, 0.74f};
  const std::array<float, kKinds> widths = {38, 44, 56, 56};
  const std::array<int, kKinds> across = {3, 3, 2, 2};
  const std::array<Vec2, kKinds> cells = {Vec2{10, 10}, Vec2{12, 56}, Vec2{23, 56}, Vec2{28, 40}};
  for (int kind = 0; kind < kKinds; ++kind) {
    // The column and the palette of a kind get the same index, which MoveBlocks needs to send a
    // block to its counterpart.
    for (Object* area : {drop.object.Get(), palette.object.Get()}) {
      Object& grid =
          *theme::AddGrid(*area, std::to_string(kind), {.x = xs[kind], .w = widths[kind], .h = -8},
                          {.cell = cells[kind], .columns = across[kind], .spacing = 2})
               .object;
      kit::Piece& piece = kit::MakePiece(AddBlockModel(grid, static_cast<Kind>(kind)));
      piece.onPress.Bind(game, &Game::PlayAudioOnClick);
      piece.onDrop.Bind(game, &Game::MoveBlocks);
      (area == drop.object.Get() ? game.columns : game.palettes)[kind] =
          kit::AddDealer(*piece.object);
    }
  }
  const theme::TextButton verify =
      theme::AddButton(board.area, "Verify", Texts::GetTextActivities("mvct39_verify"),
                       {.y = 0.4f, .w = 96, .h = 30}, theme::kBlue);
  verify.button.onClick.Bind(game, &Game::VerifyAnswer);
  game.verifyButton = verify.object;
}

}  // namespace

// Both kinds of ten are worth 10, and so would kKinds be, so a caller has to sort that value out
// first, as MoveBlocks does.
int ValueOf(Kind kind) {
  return kind == kOnes ? 1 : kind == kFives ? 5 : 10;
}

// Gives ones, fives and tens in that order, with at most one five: 38 becomes 3, 1 and 3, and 14
// becomes 4, 0 and 1.
std::array<int, 3> QuestionData::Answer() const {
  return {targetNumber % 5, (targetNumber % 10) / 5, targetNumber / 10};
}

// The levels hold 13, 13 and 11 numbers, 37 in all, the count that Register passes along with the
// card.
std::vector<QuestionData> Questions() {
  std::vector<QuestionData> questions;
  // 27 and 39 are asked on no level.
  for (int n = 1; n <= 13; ++n)
    questions.push_back({1, n});
  for (int n = 14; n <= 26; ++n)
    questions.push_back({2, n});
  for (int n = 28; n <= 38; ++n)
    questions.push_back({3, n});
  return questions;
}

int Game::BlocksIn(Kind kind, bool inColumn) const {
  return Count((inColumn ? columns : palettes)[kind]->Dealt());
}

void Game::Prepare() {
  levels = {2, 2, 2};
  questions = kit::Deck<QuestionData>(Questions());
  firstDelay = 1;
  EmptyBoard();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  EmptyBoard();
}

// Serves both before the first question and between questions. The palette area has to come back
// because OnCorrect hides it, and currentAmount returns to 0 along with the hidden verify button.
void Game::EmptyBoard() {
  HideHint();
  paletteArea->SetActive(true);
  Tint(kYellowZone, theme::kBlue);
  verifyButton->SetActive(false);
  for (const Kind tens : {kTenBlocks, kTenBags}) {
    palettes[tens]->object->SetActive(false);
    columns[tens]->object->SetActive(false);
  }
  currentAmount = 0;
}

void Game::Tint(Color blocks, Color button) {
  dropZone->Get<Image>()->color = blocks;
  target->Get<Image>()->color = blocks;
  verifyButton->Get<Image>()->color = button;
}

// Adds one deal to the palettes in view: five ones, three fives and two ten blocks make 40, or 50
// with three bags, both above the highest target, 38. A hidden palette is skipped, so Deal turns
// on its kind of ten before calling this.
void Game::SpawnMoreBlocks() {
  for (int kind = 0; kind < kKinds; ++kind) {
    if (!palettes[kind]->object->IsActive()) continue;
    for (int i = 0; i < kSpawned[kind]; ++i) {
      // The name is the block's value in digits: PlayAudioOnClick voices such a name, and Move
      // deals the new block under it.
      palettes[kind]->Deal(kind == kOnes ? "1" : kind == kFives ? "5" : "10");
    }
    palettes[kind]->Freeze();
  }
}

void Game::Deal() {
  current = questions.Take(currentLevel + 1);
  palettes[Tens()]->object->SetActive(true);
  columns[Tens()]->object->SetActive(true);
  SpawnMoreBlocks();
  targetText->text = std::to_string(current.targetNumber);
  target->name = std::to_string(current.targetNumber);
  tries = 2;
  currentAmount = 0;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  ShowBoard(1);
  // The first two levels share instruction 0; the third has its own, numbered 2.
  co_await Seconds(Instruct(fmt::format("{}instruction_{}", kPrefix, currentLevel == 2 ? 2 : 0)));
  co_await Seconds(Say({Clips::GetAudioClipTeacherNumber(std::to_string(current.targetNumber))}));
  if (std::exchange(firstHint, false)) ShowHint(paletteArea, dropZone);
  Unlock();
}

Task Game::OnLevelWon() {
  if (Controller().finishChallenge) {
    co_await Seconds(Instruct(std::string(kPrefix) + "congratulations", true) + 1);
  }
}

void Game::ShowHint(Ref<Object> from, Ref<Object> to) {
  HideHint();
  if (from) hand = UIViewsController::ShowHandHint(from, to, 2, 25, true, HHMode::DRAG);
}

void Game::HideHint() {
  if (hand) UIViewsController::HideHandHint(hand);
  hand = {};
}

void Game::PlayAudioOnClick(const std::string& name) {
  Say({Clips::GetAudioClipTeacherNumber(name)}, 0);
}

void Game::SayTarget() {
  PlayAudioOnClick(target->name);
}

// Finds the kind and the side from the grid that holds the block. If it is in none of them, the
// result is kKinds and inColumn is left untouched, so the result must be tested first.
Kind Game::KindOf(const kit::Piece& block, bool& inColumn) const {
  for (int kind = 0; kind < kKinds; ++kind) {
    if (block.object->Parent() == columns[kind]->object.Get()) {
      inColumn = true;
      return static_cast<Kind>(kind);
    }
    if (block.object->Parent() == palettes[kind]->object.Get()) {
      inColumn = false;
      return static_cast<Kind>(kind);
    }
  }
  return kKinds;
}

// The name and the source dealer are read first, since both are reached through the block that is
// then destroyed. The block must not be used after this call.
void Game::Move(kit::Piece& block, kit::Dealer& into) {
  const std::string name = block.object->name;
  kit::Dealer& from = *block.object->Parent()->Get<kit::Dealer>();
  block.object->SetActive(false);
  block.object->Destroy();
  into.Deal(name);
  into.Freeze();
  from.Freeze();
}

// A drop counts when it crosses from one side to the other. The total is changed by hand with each
// crossing, so any new way of moving blocks has to update currentAmount too.
void Game::MoveBlocks(kit::Piece& block, Object& zone) {
  bool inColumn = false;
  const Kind kind = KindOf(block, inColumn);
  if (kind == kKinds) {
    HideHint();
    ShowQuestionAnswer();
    return;
  }
  if (!inColumn && &zone == dropZone.Get()) {
    Move(block, *columns[kind]);
    currentAmount += ValueOf(kind);
    if (currentAmount >= 1) verifyButton->SetActive(true);
    if (currentAmount > kMostHinted) return;
    // The refill waits until no palette in view has a block left: running out of ones while a five
    // remains brings nothing new.
    bool empty = true;
    for (int k = 0; k < kKinds; ++k) {
      empty =
          empty && (!palettes[k]->object->IsActive() || BlocksIn(static_cast<Kind>(k), false) == 0);
    }
    if (empty) SpawnMoreBlocks();
  } else if (inColumn && &zone == paletteArea.Get()) {
    // A full palette does not take the block, which is destroyed instead. The total falls in both
    // cases, because the block has left the column.
    if (BlocksIn(kind, false) >= kKept[kind]) {
      block.object->SetActive(false);
      block.object->Destroy();
      columns[kind]->Freeze();
    } else {
      Move(block, *palettes[kind]);
    }
    currentAmount -= ValueOf(kind);
    if (currentAmount < 1) verifyButton->SetActive(false);
  } else {
    return;
  }
  sounds[1]->PlayOneShot(kit::Effect("Effects/water_drop"));
  HideHint();
  ShowQuestionAnswer();
}

// The total is judged, not its make-up: five ones pass for 5 just as one five does, although the
// hint would ask for the five.
void Game::VerifyAnswer() {
  if (!IsAsking()) return;
  HideHint();
  if (currentAmount == current.targetNumber) {
    OnCorrect();
  } else {
    OnWrong();
  }
}

void Game::OnCorrect() {
  Record(std::to_string(current.targetNumber), true, kCard.Unique());
  Lock();
  verifyButton->SetActive(false);
  Tint(theme::kGreen, theme::kBlue);
  paletteArea->SetActive(false);
  Win(PlayRight({Clips::GetAudioClipTeacherNumber(std::to_string(current.targetNumber))}) + 1);
}

void Game::OnWrong() {
  Record(std::to_string(current.targetNumber), false, kCard.Unique());
  --tries;
  Lock();
  Tint(theme::kRed, theme::kRed);
  const float seconds = PlayWrong();
  // The values go in as parameters because captures would vanish with the temporary lambda during
  // the wait. The colours come back and the hint is renewed before Unlock lets the child answer
  // again.
  Run([](Game& game, float seconds) -> Task {
    co_await Seconds(seconds);
    game.Tint(kYellowZone, theme::kBlue);
    game.ShowQuestionAnswer();
    game.Unlock();
  }(*this, seconds));
}

// Stays idle while tries are left: they start at 2, so help begins with the second wrong answer.
// MoveBlocks calls it too, so the hand moves on as blocks are placed.
void Game::ShowQuestionAnswer() {
  if (tries > 0) return;
  const std::array<int, 3> answer = current.Answer();
  const std::array<Kind, 3> kinds = {kOnes, kFives, Tens()};
  Ref<Object> from;
  Ref<Object> to;
  // The tens first, then the fives, then the ones; the verify button once all are right.
  for (int i = 0; i < 3; ++i) {
    // The loop runs from ones to tens without stopping, and a later mismatch replaces an earlier
    // one, which gives the tens their priority. For 38 with two tens, one five and no ones, the
    // ones are chosen first and then the tens take their place.
    const int have = BlocksIn(kinds[i], true);
    if (have < answer[i]) {
      from = palettes[kinds[i]]->object;
      to = dropZone;
    } else if (have > answer[i]) {
      from = columns[kinds[i]]->object;
      to = paletteArea;
    }
  }
  if (!from) from = to = verifyButton;
  ShowHint(from, to);
}

void Register() {
  Activities::Register({.slug = "MAT_VIS_Count_To_39",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(Questions()))});
}

// Takes Register when it is constructed during static initialisation; no other code here calls
// that function.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::count_to_39
