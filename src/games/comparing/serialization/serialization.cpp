/*
 * Runs a three-level ordering game: on the first two levels four pictures of one object are
 * dragged onto a line by size, and on the last a number card is dragged to each picture.
 * BuildScene makes a group for each level, with lines and dealers that are looked up by
 * currentLevel. Deal picks a question, draws its direction and names the dealt objects by their
 * sizes; Ask then gives the instructions and unlocks the board. Drops reach Put, which moves the
 * piece and calls Validate. Validate compares names once the board is full, and a wrong answer
 * sends the pieces back for another try.
 */
#include "games/comparing/serialization/serialization.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::serialization {
namespace {

using Game = Challenge_MAT_VIS_Serialization_Quantity_1;

// The ids have to match what SizeCard and OrderCard return, since Record looks the cards up by
// those names.
constexpr CardSet kCards{"CAC_CPSN",
                         {{"UAC_CPSN_PEQ", 14},
                          {"UAC_CPSN_MPE", 4},
                          {"UAC_CPSN_MGR", 4},
                          {"UAC_CPSN_GRA", 14},
                          {"UAC_CPSN_MAS", 14},
                          {"UAC_CPSN_MEN", 14}}};
constexpr std::string_view kPrefix = "mvserq1";
// Also the length of the literals in SortOrder::Init and of the code table in SizeCard, which have
// to change along with it.
constexpr int kSizes = 4;
constexpr int kWrongsBeforeHint = 3;
/// The line holds the four sizes side by side, each in a place of this side.
constexpr float kLineCell = 40;
// Four places and three gaps take 4 * 40 + 3 * 3 = 169, which fits the drop zone's width of 176.
constexpr float kLineSpacing = 3;

// Built on the first call and shared from then on. The game marks questions as picked in its own
// copy, so the flags here stay false.
const std::vector<SortOrder>& Bank() {
  static const std::vector<SortOrder> bank = [] {
    std::vector<SortOrder> questions;
    const std::pair<int, std::vector<std::string>> rows[] = {
        {1, {"key", "pencil", "pin", "nail", "brush", "needle"}},
        {2, {"nest", "basket", "plate", "tray", "pencilcase", "bowl"}},
        {3, {"pencil", "key", "nut_wrench", "spoon"}},
    };
    for (const auto& [level, ids] : rows) {
      for (const std::string& id : ids)
        questions.emplace_back(level, id);
    }
    return questions;
  }();
  return bank;
}

/// A place to drop on that stands out from the wall and floor behind it: solid, with its outline
/// in the full colour and thicker than the theme's pale one.
Image& AddClearDropZone(Object& parent, std::string name, const theme::Place& place, Color color) {
  // The theme's zone is built first and then restyled. Its "Border" child is used without a check,
  // so the theme must go on making one under that name.
  Image& zone = theme::AddDropZone(parent, std::move(name), place, color);
  zone.color = kWhite;
  Image& border = *zone.object->Find("Border")->Get<Image>();
  border.color = color;
  border.borderWidth = theme::Units(2.5f);
  return zone;
}

/// The line that pictures are put on, over the row that they come from: the first level's four
/// pictures lie in one row, the second's two by two.
void AddLine(Game& game, Object& group, int columns) {
  // Put recognises a line by the names "DropZone" and "LineTop", so renaming either makes it
  // refuse the pictures.
  Image& zone = AddClearDropZone(group, "DropZone", {.y = 0.76f, .w = 176, .h = 58}, theme::kGreen);
  game.linesTop.emplace_back(
      theme::AddRow(*zone.object, "LineTop", {.w = -6, .h = -6}, kLineSpacing).object);
  // Four columns give one row of 40 and a panel height of 1 * 46 + 10 = 56; two columns give two
  // rows of 58 and 2 * 64 + 10 = 138.
  const float cell = columns == kSizes ? kLineCell : 58;
  const float rows = static_cast<float>(kSizes / columns);
  Image& bottom = theme::AddPanel(
      group, "LineBottom", {.y = 0.3f, .w = 176, .h = rows * (cell + 6) + 10}, {.color = kWhite});
  GridLayout& grid = theme::AddGrid(*bottom.object, "Options", {},
                                    {.cell = {cell, cell}, .columns = columns, .spacing = 6});
  Image& option = theme::AddPicture(*grid.object, "Option");
  option.takesTouches = true;
  kit::MakePiece(*option.object).onDrop.Bind(game, &Game::Put);
  game.options.emplace_back(kit::AddDealer(*option.object));
}

/// Four pictures with a slot each, over the number cards.
void AddNumbering(Game& game, Object& group) {
  GridLayout& grid = theme::AddGrid(group, "Duals", {.y = 0.62f, .w = 176, .h = 206},
                                    {.cell = {80, 98}, .columns = 2, .spacing = 8});
  Image& dual = theme::AddPanel(*grid.object, "Dual");
  theme::AddPicture(*dual.object, "Picture", {}, {.y = 0.66f, .w = 58, .h = 58});
  // Deal finds this slot by its collider and renames it to the size of the picture above it, so
  // the name "Slot" does not last.
  AddClearDropZone(*dual.object, "Slot", {.y = 0.2f, .w = 34, .h = 30}, theme::kPurple);
  game.duals = kit::AddDealer(*dual.object);
  theme::Pill number =
      theme::AddPill(*theme::AddGrid(group, "Numbers", {.y = 0.12f, .w = 176, .h = 40},
                                     {.cell = {34, 34}, .columns = kSizes, .spacing = 8})
                          .object,
                     "Number", {}, {}, {.color = theme::kYellow, .size = 18, .radius = 10});
  kit::MakePiece(number.object).onDrop.Bind(game, &Game::Put);
  game.numbers = kit::AddDealer(number.object);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  // The position in levelGroups is the level's index from 0, which Deal compares with
  // currentLevel.
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levelGroups.emplace_back(theme::AddBox(board.area, name));
  }
  // Each call appends to linesTop and options, so the first level's line must be added before the
  // second's for currentLevel to index both.
  AddLine(game, *game.levelGroups[0], kSizes);
  AddLine(game, *game.levelGroups[1], 2);
  AddNumbering(game, *game.levelGroups[2]);
  game.helpArrow =
      theme::AddIcon(board.area, "up", {.y = 0.56f, .w = 28, .h = 28}, theme::kGreen).object;
  game.helpArrow->SetActive(false);
  // Over the board, which is hidden while the last message is said.
  game.companionEnd =
      theme::AddBox(*board.canvas.object, "CompanionEnd", {.y = 0.42f, .w = 150, .h = 200});
  Companion_Tovi::AddView(*game.companionEnd, {});
  game.companionEnd->SetActive(false);
}

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

}  // namespace

void SortOrder::Init() {
  // Draws from 0 to 50 put the largest first, the rest the smallest.
  order = Random::Range(0, 100) < 51 ? std::vector{4, 3, 2, 1} : std::vector{1, 2, 3, 4};
  idx = 0;
  // Kept apart from the order because GetOrderArrayShuffled mixes that up, after which its first
  // entry no longer tells the direction.
  direction = order[0] == 1 ? "asc" : "desc";
}

const std::vector<int>& SortOrder::GetOrderArrayShuffled() {
  // This changes the member itself, so GetCurrentTarget, which reads order[idx], may give another
  // size afterwards.
  Random::Shuffle(order);
  return order;
}

Asset<Sprite> SortOrder::GetSprite(const VFS& vfs, int size) const {
  // Size 2 of "key" is looked up as "key_size_2".
  return vfs.Require<Sprite>(fmt::format("{}_size_{}", id, size));
}

std::span<const SortOrder> Questions() {
  return Bank();
}

std::string SizeCard(int size) {
  constexpr std::string_view kCodes[] = {"PEQ", "MPE", "MGR", "GRA"};
  // Sizes count from 1 and the table from 0, so size 3 gives "UAC_CPSN_MGR". Record leaves the
  // size card out when this returns nothing.
  if (size < 1 || size > kSizes) return "";
  return fmt::format("UAC_CPSN_{}", kCodes[size - 1]);
}

std::string OrderCard(const std::string& direction) {
  // Any text other than "asc" counts as descending.
  return direction == "asc" ? "UAC_CPSN_MAS" : "UAC_CPSN_MEN";
}

// Goes through the dealt pictures and takes the object that holds each one's collider, the same
// one that Deal named by size.
std::vector<Ref<Object>> Game::Slots() const {
  std::vector<Ref<Object>> slots;
  for (const Ref<Object>& dual : duals->Dealt()) {
    slots.push_back(dual->GetInChildren<Collider2D>()->object);
  }
  return slots;
}

// A slot has its border as a child too, so a number card is told by its Piece and not by counting
// children.
Ref<Object> Game::NumberIn(const Object& slot) {
  for (Object* child : slot.Children()) {
    if (child->Get<kit::Piece>()) return child;
  }
  return {};
}

std::vector<Ref<Object>> Game::InGame() const {
  return currentLevel < 2 ? options[currentLevel]->Dealt() : numbers->Dealt();
}

void Game::Prepare() {
  levels = {2, 2, 2};
  // A fresh copy has no question picked yet. Shuffling it once is enough to make the first match
  // in Deal a random one.
  sortOrderData = Bank();
  Random::Shuffle(sortOrderData);
}

void Game::Deal() {
  for (int i = 0; i < Count(levelGroups); ++i) {
    levelGroups[i]->SetActive(i == currentLevel);
  }
  // Questions count their levels from 1 and currentLevel counts from 0. If no unpicked one is
  // left, the previous question stays and only its direction is drawn again.
  const auto next = std::ranges::find_if(sortOrderData, [this](const SortOrder& q) {
    return q.level == currentLevel + 1 && !q.picked;
  });
  if (next != sortOrderData.end()) {
    next->picked = true;
    currentSortOrder = *next;
  }
  currentSortOrder.Init();
  if (currentLevel < 2) {
    // A copy is shuffled so that the question's own order still starts with the size asked for
    // first, which Record reads through GetCurrentTarget.
    std::vector<int> shown = currentSortOrder.order;
    Random::Shuffle(shown);
    for (const int n : shown) {
      // The size becomes the picture's name, which Validate and ShowMinMax read back as the
      // answer.
      options[currentLevel]->Deal(std::to_string(n), [&](Object& option) {
        option.Get<Image>()->sprite = currentSortOrder.GetSprite(vfs, n);
      });
    }
  } else {
    for (const int n : currentSortOrder.GetOrderArrayShuffled()) {
      duals->Deal("Dual", [&](Object& dual) {
        dual.Find("Picture")->Get<Image>()->sprite = currentSortOrder.GetSprite(vfs, n);
        // The slot takes its picture's size as name, so a number card fits where the two names are
        // equal.
        dual.GetInChildren<Collider2D>(Search::All)->object->name = std::to_string(n);
      });
    }
    for (int i = 1; i <= kSizes; ++i) {
      kit::SetText(numbers->Deal(std::to_string(i)), std::to_string(i));
    }
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  if (currentLevel < 2) {
    options[currentLevel]->Freeze();
  } else {
    duals->Freeze();
    numbers->Freeze();
  }
  ShowBoard(1);
  // Reads the flag and clears it in one step, so the hand and the general instruction come once,
  // until OnLevelWon sets the flag again.
  if (std::exchange(initialInstruction, false)) {
    const Ref<Object> from =
        currentLevel < 2 ? options[currentLevel]->object->Parent() : numbers->object;
    const Ref<Object> to = currentLevel < 2 ? linesTop[currentLevel] : duals->object;
    hand.Show(from, to);
    // The second level shows the hand but has no general instruction of its own.
    if (currentLevel != 1)
      co_await Seconds(Instruct(Id(fmt::format("instruction_{}", currentLevel))));
  }
  // An ascending "key" question on the first level asks for "mvserq1_instruction_asc_key_0".
  co_await Seconds(
      Instruct(Id(fmt::format("instruction_{}_{}_{}", currentSortOrder.GetOrderString(),
                              currentSortOrder.id, currentLevel))));
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  EndPulse();
  hand.Hide();
  // Pictures on a line have left their dealer's grid, so the lines are emptied here.
  for (const Ref<Object>& line : linesTop)
    line->DestroyChildren();
}

Task Game::OnLevelWon() {
  initialInstruction = true;
  // The closing message waits until currentLevel has moved past the last level; before that, only
  // the instruction flag is set again.
  if (currentLevel < levels.Count()) co_return;
  companionEnd->SetActive(true);
  co_await Seconds(Instruct(Id("instruction_end")));
  Banner().HideMessageNow();
}

void Game::EndPulse() {
  helpArrow->SetActive(false);
  // Only the hint's own pulse stops; whatever else moves on the board goes on.
  pulse.SetPaused(true);
  tMinMax = {};
}

void Game::Put(kit::Piece& piece, Object& target) {
  if (!IsAsking()) return;
  if (currentLevel < 2) {
    // The zone must hold the current level's own line; anything else leaves the piece as it is.
    if (target.name != "DropZone" || target.Find("LineTop") != linesTop[currentLevel]) return;
  } else {
    const std::vector<Ref<Object>> slots = Slots();
    // The target must be one of the dealt slots and still be empty, so a second card cannot join
    // the first.
    if (std::ranges::find(slots, Ref<Object>(&target)) == slots.end() || NumberIn(target)) return;
  }
  hand.Hide();
  // Any accepted drop ends the hint, whether or not it is the picture that pulses.
  if (tMinMax) EndPulse();
  piece.Retire();
  if (currentLevel < 2) {
    piece.object->SetParent(linesTop[currentLevel], Keep::World);
    // A picture takes a place of the line, so that all four fit in it; the grid that it comes
    // back to gives it its cell again.
    theme::PlaceAt(*piece.object, {.w = kLineCell, .h = kLineCell});
  } else {
    piece.object->SetParent(&target, Keep::World);
    piece.object->SetLocalPosition(Vec3(0));
  }
  Validate();
}

void Game::Validate() {
  const std::string& id = currentSortOrder.id;
  if (currentLevel < 2) {
    const Object& line = *linesTop[currentLevel];
    // A line is judged only with all four pictures on it, so an early mistake shows after the
    // fourth drop.
    if (line.ChildCount() < kSizes) return;
    // Walks the line's children beside the expected sizes. Descending expects 4, 3, 2, 1, so a
    // line of 4, 2, 3, 1 fails at its second picture.
    const int step = currentSortOrder.GetOrderString() == "asc" ? 1 : -1;
    int expected = step > 0 ? 1 : kSizes;
    for (const Object* option : line.Children()) {
      if (option->name != std::to_string(expected)) return OnDropWrong(id);
      expected += step;
    }
    return OnDropCorrect(id);
  }
  const std::vector<Ref<Object>> slots = Slots();
  // The numbers are judged once every slot holds one.
  if (std::ranges::any_of(slots, [](const Ref<Object>& slot) { return !NumberIn(*slot); })) {
    return;
  }
  for (const Ref<Object>& slot : slots) {
    if (NumberIn(*slot)->name != slot->name) return OnDropWrong(id);
  }
  OnDropCorrect(id);
}

// One answer counts for two cards. An ascending line starts at size 1 and so records
// "UAC_CPSN_PEQ" and "UAC_CPSN_MAS".
void Game::Record(const std::string& id, bool correct) {
  const std::string size = SizeCard(currentSortOrder.GetCurrentTarget());
  if (!size.empty()) TurnGame::Record(id, correct, kit::CardNamed(size));
  TurnGame::Record(id, correct, kit::CardNamed(OrderCard(currentSortOrder.GetOrderString())));
}

void Game::OnDropCorrect(const std::string& id) {
  helpArrow->SetActive(false);
  Record(id, true);
  Lock();
  Win(PlayRight() + 1);
}

void Game::OnDropWrong(const std::string& id) {
  Record(id, false);
  PlayWrong();
  // The level is tested first, so mistakes with the numbers do not count. A correct answer does
  // not reset the count, so three mistakes spread over several questions also bring the hint.
  if (currentLevel < 2 && ++wrongCount >= kWrongsBeforeHint) {
    wrongCount = 0;
    ShowMinMax();
  }
  ReturnOptions();
}

// Picks the picture that should come first, the smallest or the largest by direction. For a
// descending 2, 4, 1, 3 the choice goes from 2 to 4 and stays there.
void Game::ShowMinMax() {
  const bool ascending = currentSortOrder.GetOrderString() == "asc";
  Ref<Object> chosen;
  for (const Ref<Object>& option : InGame()) {
    const int n = std::stoi(option->name);
    if (!chosen || (ascending ? n < std::stoi(chosen->name) : n > std::stoi(chosen->name))) {
      chosen = option;
    }
  }
  if (!chosen) return;
  helpArrow->SetActive(true);
  tMinMax = chosen;
  // Enough to stand out, not so much that it covers the picture beside it.
  pulse = Tween::Scale(chosen, Vec3(1.2f, 1.2f, 1), 0.5f).PingPong();
}

void Game::ReturnOptions() {
  const Ref<kit::Dealer> dealer = currentLevel < 2 ? options[currentLevel] : numbers;
  // The dealer still lists pieces that were moved under a line or a slot, which is how they are
  // found and brought back.
  for (const Ref<Object>& option : dealer->Dealt()) {
    option->SetParent(dealer->object, Keep::World);
    option->Get<kit::Piece>()->Revive();
  }
  // The layout must be on again before Freeze, so that the grid can give the returned pieces their
  // cells.
  dealer->object->Get<LayoutGroup>()->SetEnabled(true);
  dealer->Freeze();
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Serialization_Quantity_1", .build = BuildScene, .cards = kCards});
}

// Being a namespace-scope object, it is set up with the program's other statics; kCards is
// constexpr and so is ready by then.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::serialization
