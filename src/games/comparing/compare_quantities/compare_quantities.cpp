/*
 * Runs a game of comparing sets of stickers: two levels ask for a touch on one of two cards, the
 * third for sharing a shelf out between two boxes. Prepare copies and shuffles the bank, Deal
 * takes a question not yet picked for the current level into current, and Ask speaks it before
 * unlocking the board. Touches arrive in CheckAnswer and drops in DropObject. Both lead to
 * OnCorrect, which wins the turn, or to OnWrong, which starts RestartQuestion to put the same
 * question again. Whether current.SharesOut() holds decides between the card path and the shelf
 * path in nearly every step.
 */
#include "games/comparing/compare_quantities/compare_quantities.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::compare_quantities {
namespace {

using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_1;

constexpr CardSet kCards{
    "CAC_ENCC", {{"UAC_ENCC_MAS", 7}, {"UAC_ENCC_MEN", 7}, {"UAC_ENCC_IGU"}, {"UAC_ENCC_NIN"}}};

// The board's opacity after a wrong card or a completed sharing. RestartQuestion sets it back to
// 1.
constexpr float kFadedAlpha = 0.8f;
/// How far a sticker may lean on the cards of each level, and on the shelves.
constexpr float kTilts[] = {5, 10, 10};

// The right quantity is kept in correct as well as in alternatives, because Deal shuffles the
// alternatives. With 8 and 5 balls the cards are named ball_8 and ball_5, and ball_8 wins wherever
// it lands.
QuantityQuestion Compare(int level, std::string question, std::string objType, int correct,
                         int other, std::string card) {
  return {.level = level,
          .question = std::move(question),
          .objType = std::move(objType),
          .alternatives = {correct, other},
          .card = std::move(card),
          .correct = correct};
}

// The start quantity fills the example shelf and is not dealt as a card of its own: with 3, 4, 2
// the shelf shows three balls and the child chooses between cards of four and two.
QuantityQuestion AgainstExample(int level, std::string question, std::string objType, int start,
                                int correct, int other, std::string card) {
  QuantityQuestion q =
      Compare(level, std::move(question), std::move(objType), correct, other, std::move(card));
  q.startQuantity = start;
  return q;
}

// A list of answers that is not empty is what makes SharesOut() true. Each sharing has to add up
// to the shelf's quantity, since DropObject judges once everything is shared, and the list has to
// grow by red count for GetCorrectAnswer to search it.
QuantityQuestion Organize(int level, std::string question, std::string objType, int shelf,
                          std::vector<Sharing> answers, std::string card) {
  return {.level = level,
          .question = std::move(question),
          .objType = std::move(objType),
          .startQuantity = shelf,
          .alternatives = {shelf},
          .card = std::move(card),
          .correctAnswers = std::move(answers)};
}

// Built on the first call and kept for the whole run, so the span that Questions() returns stays
// valid. The game marks picked questions in its own copy, not here.
const std::vector<QuantityQuestion>& Bank() {
  static const std::vector<QuantityQuestion> bank{
      Compare(1, "greater", "ball", 8, 5, "UAC_ENCC_MAS"),
      Compare(1, "less", "teddy", 3, 7, "UAC_ENCC_MEN"),
      Compare(1, "greater", "airplane", 4, 1, "UAC_ENCC_MAS"),
      Compare(1, "less", "car", 2, 6, "UAC_ENCC_MEN"),
      Compare(1, "greater", "rocket", 9, 4, "UAC_ENCC_MAS"),
      Compare(1, "less", "airplane", 7, 10, "UAC_ENCC_MEN"),
      AgainstExample(2, "greater_example", "ball", 3, 4, 2, "UAC_ENCC_MAS"),
      AgainstExample(2, "less_example", "ball", 4, 2, 6, "UAC_ENCC_MEN"),
      AgainstExample(2, "greater_example", "ball", 2, 7, 1, "UAC_ENCC_MAS"),
      AgainstExample(2, "greater_example", "rocket", 2, 4, 2, "UAC_ENCC_MAS"),
      AgainstExample(2, "less_example", "rocket", 4, 2, 5, "UAC_ENCC_MEN"),
      AgainstExample(2, "less_example", "rocket", 5, 4, 9, "UAC_ENCC_MEN"),
      Organize(3, "equal_red_blue", "ball", 10, {{5, 5}}, "UAC_ENCC_IGU"),
      Organize(3, "less_red", "ball", 8, {{0, 8}, {1, 7}, {2, 6}, {3, 5}}, "UAC_ENCC_MEN"),
      Organize(3, "greater_blue", "ball", 10, {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}},
               "UAC_ENCC_MAS"),
      Organize(3, "none_blue", "rocket", 5, {{5, 0}}, "UAC_ENCC_NIN"),
      Organize(3, "less_blue", "ball", 6, {{4, 2}, {5, 1}, {6, 0}}, "UAC_ENCC_MEN"),
      Organize(3, "greater_red", "ball", 7, {{4, 3}, {5, 2}, {6, 1}, {7, 0}}, "UAC_ENCC_MAS"),
  };
  return bank;
}

/// A card of the first two levels: its number, hidden until it is touched, the mark that the
/// touch shows, and the stickers in its grid.
Object& AddCardModel(Object& row, Game& game, Vec2 size, Vec2 cell) {
  Image& card = theme::AddPanel(row, "Card", {.w = size.x, .h = size.y});
  Label& number = theme::AddLabel(*card.object, "Number", "", {.y = 1, .w = 34, .h = 22, .dy = -13},
                                  {.size = 16, .font = Typeface::PrintBold});
  number.object->SetActive(false);
  Image& mark = theme::AddBorder(*card.object, theme::kYellow, 10, 3);
  mark.object->name = "Mark";
  mark.object->SetActive(false);
  theme::AddGrid(*card.object, "Items", {.y = 0.44f, .w = -6, .h = size.y - 30},
                 {.cell = cell, .columns = 3, .spacing = 2});
  card.object->Add<Button>().onClick.Bind(game, &Game::CheckAnswer, Ref<Object>(card.object));
  return *card.object;
}

/// A wooden shelf, with a grid of stickers on it.
Object& AddShelf(Object& parent, std::string name, const theme::Place& place, Vec2 cell,
                 int columns) {
  Object& shelf = theme::AddBox(parent, std::move(name), place);
  theme::AddPicture(shelf, "Board", {}, {.y = 0.5f});
  theme::AddGrid(shelf, "Items", {.y = 0.55f, .w = -10, .h = -14},
                 {.cell = cell, .columns = columns, .spacing = 3});
  return shelf;
}

/// A box to share into: its count on top, and a grid that holds what is dropped in it.
Object& AddBoxOf(Object& parent, std::string name, float x, Color color) {
  Image& box =
      theme::AddDropZone(parent, std::move(name), {.x = x, .y = 0.3f, .w = 78, .h = 138}, color);
  theme::AddPanel(*box.object, "CountBox", {.y = 1, .w = 36, .h = 24, .dy = -16},
                  {.color = color, .radius = 8, .shadow = false});
  theme::AddLabel(*box.object->Find("CountBox"), "Count", "", {},
                  {.size = 15, .color = kWhite, .font = Typeface::PrintBold});
  theme::AddGrid(*box.object, "Container", {.y = 0.42f, .w = -8, .h = -36},
                 {.cell = {22, 22}, .columns = 3, .spacing = 2});
  return *box.object;
}

// Builds the models once; the turns then deal from them. The order of insertion matters:
// levelGroups and choices are both indexed by currentLevel. The choices hold entries for the first
// two levels alone, so code on the sharing path must not call Row().
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  for (const char* name : {"Level1", "Level2", "Level3"}) {
    game.levelGroups.emplace_back(theme::AddBox(board.area, name));
  }
  // Two sets side by side.
  RowLayout& row1 =
      theme::AddRow(*game.levelGroups[0], "ChoicesLvl1", {.y = 0.5f, .w = -8, .h = 170}, 6);
  game.choices.emplace_back(kit::AddDealer(AddCardModel(*row1.object, game, {84, 150}, {25, 25})));
  // An example on a shelf above two sets.
  game.exampleShelf =
      AddShelf(*game.levelGroups[1], "ExampleShelf", {.y = 0.8f, .w = 160, .h = 50}, {28, 28}, 5);
  RowLayout& row2 =
      theme::AddRow(*game.levelGroups[1], "ChoicesLvl2", {.y = 0.34f, .w = -8, .h = 150}, 6);
  game.choices.emplace_back(kit::AddDealer(AddCardModel(*row2.object, game, {84, 130}, {25, 25})));
  // A shelf to share out between two boxes.
  game.mainShelf =
      AddShelf(*game.levelGroups[2], "MainShelf", {.y = 0.8f, .w = 170, .h = 84}, {28, 28}, 5);
  Image& item = theme::AddPicture(*game.mainShelf->Find("Items"), "Item");
  item.takesTouches = true;
  kit::Piece& piece = kit::MakePiece(*item.object);
  piece.onDrop.Bind(game, &Game::DropObject);
  game.shelfItems = kit::AddDealer(*item.object);
  game.red = AddBoxOf(*game.levelGroups[2], "Red", 0.27f, theme::kRed);
  game.blue = AddBoxOf(*game.levelGroups[2], "Blue", 0.73f, theme::kBlue);
  game.redContainer = game.red->Find("Container");
  game.blueContainer = game.blue->Find("Container");
  game.redCount = game.red->Find("CountBox/Count")->Get<Label>();
  game.blueCount = game.blue->Find("CountBox/Count")->Get<Label>();
  // A bare point that is moved to wherever the hand should go, so that a hint can also aim between
  // objects.
  game.hintTransform = theme::AddBox(board.area, "HintTransform", {.w = 2, .h = 2});
}

}  // namespace

// The type ball and the quantity 8 give ball_8. The dealt cards carry this name and CheckAnswer
// compares it, so both sides must build it here.
std::string QuantityQuestion::OptionName(int quantity) const {
  return objType + "_" + std::to_string(quantity);
}

// For the answers {0,8}, {1,7}, {2,6}, {3,5}, a sharing of {2,6} finds itself and is accepted,
// while {4,4} finds no red count of 4 or more, falls back to {0,8} and is refused. A half-done
// {1,2} finds {1,7}, which gives the hint something to work towards.
Sharing QuantityQuestion::GetCorrectAnswer(Sharing actual) const {
  for (const Sharing& answer : correctAnswers) {
    if (answer.first >= actual.first) return answer;
  }
  // Needs at least one answer; the callers in the game make sure of SharesOut() first.
  return correctAnswers.front();
}

std::span<const QuantityQuestion> Questions() {
  return Bank();
}

// Drops the type's letters and keeps the rest, underscore included. The min keeps substr from
// throwing when the name is shorter than the type; nothing but the prefix is then left.
std::string GetAudioID(const std::string& answerId, const std::string& objType) {
  return "companion_number" + answerId.substr(std::min(objType.size(), answerId.size()));
}

// The second test overwrites the first, so blue wins when both boxes lack something: from {1,2}
// towards {3,5} the result is 1, and from {2,5} it is 0.
std::optional<int> GetHint(Sharing answer, Sharing current) {
  std::optional<int> box;
  if (answer.first - current.first >= 1) box = 0;
  if (answer.second - current.second >= 1) box = 1;
  return box;
}

Asset<Sprite> Game::Sticker() const {
  return Picture("sticker_" + current.objType + "_1");
}

void Game::Prepare() {
  levels = {3, 2, 3};
  firstDelay = 0;
  // A copy, so that the picked flags set by OnCorrect belong to this game. One shuffle over all
  // levels is enough, because Deal filters by level and takes the first match.
  questions.assign(Bank().begin(), Bank().end());
  Random::Shuffle(questions);
  const Asset<Sprite> shelfBack = Picture("wood_shelf_bg");
  // AddShelf leaves the board pictures without a sprite, so both shelves get theirs here.
  exampleShelf->Find("Board")->Get<Image>()->sprite = shelfBack;
  mainShelf->Find("Board")->Get<Image>()->sprite = Picture("wood_shelf");
}

Sharing Game::Shared() const {
  return {redContainer->ChildCount(), blueContainer->ChildCount()};
}

// Adds to whatever the container already holds. Each sticker leans by its own random angle,
// between minus tilt and plus tilt degrees.
void Game::FillStickers(Object& container, int amount, float tilt) {
  const Asset<Sprite> sticker = Sticker();
  for (int i = 0; i < amount; ++i) {
    Image& image = theme::AddPicture(container, "Item", sticker);
    image.object->SetEuler({0, 0, Random::Range(-tilt, tilt)});
  }
}

// The number's text is written even while it is hidden, so that showing it later takes no more
// than SetActive.
void Game::GenerateCards(Ref<kit::Dealer> row, float tilt, bool numbersShown) {
  for (const int n : current.alternatives) {
    row->Deal(current.OptionName(n), [&](Object& card) {
      Object& number = *card.Find("Number");
      number.Get<Label>()->text = std::to_string(n);
      number.SetActive(numbersShown);
      FillStickers(*card.Find("Items"), n, tilt);
    });
  }
}

// Deals startQuantity pieces without emptying the shelf first, which is why RestartQuestion clears
// the dealer before it calls this again.
void Game::GenerateShelf() {
  mainShelf->name = current.OptionName(current.startQuantity);
  const Asset<Sprite> sticker = Sticker();
  for (int i = 0; i < current.startQuantity; ++i) {
    shelfItems->Deal(current.objType, [&](Object& item) {
      item.Get<Image>()->sprite = sticker;
      item.SetEuler({0, 0, Random::Range(-kTilts[2], kTilts[2])});
    });
  }
}

void Game::Deal() {
  const auto next = std::ranges::find_if(questions, [this](const QuantityQuestion& q) {
    // Questions count their levels from 1 and currentLevel counts from 0.
    return q.level == currentLevel + 1 && !q.picked;
  });
  // With six questions to a level and three wins at most, one is always left.
  if (next != questions.end()) {
    // The index is kept because current is a copy, and picked has to be set on the entry in
    // questions.
    currentIndex = static_cast<int>(next - questions.begin());
    current = *next;
  }
  Random::Shuffle(current.alternatives);
  for (int i = 0; i < Count(levelGroups); ++i) {
    levelGroups[i]->SetActive(i == currentLevel);
  }
  if (current.SharesOut()) {
    GenerateShelf();
  } else {
    GenerateCards(Row(), kTilts[currentLevel], false);
  }
  if (currentLevel == 1) {
    exampleShelf->name = current.OptionName(current.startQuantity);
    FillStickers(*exampleShelf->Find("Items"), current.startQuantity, kTilts[1]);
  }
  // The first mistake leaves one try and the second leaves none, which is when ShowQuestionHint
  // starts to point.
  tries = 2;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  if (current.SharesOut()) {
    shelfItems->Freeze();
  } else {
    Row()->Freeze();
  }
  ShowBoard();
  co_await Seconds(Instruct(current.TextId()));
  // True at the start and again after each won level, so the hand demonstrates the gesture on a
  // level's first question and not on the others.
  if (handHint) {
    if (current.SharesOut()) {
      // Halfway between the boxes, so that the demonstration shows the drag without favouring a
      // box.
      hintTransform->SetPosition((red->Position() + blue->Position()) / 2.0f);
      hand.Show(mainShelf, hintTransform);
    } else {
      // The average of the cards' positions: the hand shows where to touch without giving the
      // answer away.
      Vec3 mean(0);
      const std::vector<Ref<Object>> cards = Row()->Dealt();
      for (const Ref<Object>& card : cards)
        mean += card->Position();
      hintTransform->SetPosition(mean / static_cast<float>(Count(cards)));
      hand.Show(hintTransform, hintTransform);
    }
    handHint = false;
  } else {
    hand.Hide();
  }
  Unlock();
}

Task Game::OnLevelWon() {
  handHint = true;
  hand.Hide();
  // Says the congratulation only once currentLevel has moved past the last index; the earlier
  // levels end here.
  if (currentLevel < levels.Count()) co_return;
  co_await Seconds(Instruct("mvqcq1_congratulations"));
  Banner().HideMessageNow();
}

void Game::ClearGame() {
  // Stopped first, or a pending RestartQuestion could deal a new shelf and unlock the board after
  // the clearing.
  restart.Stop();
  TurnGame::ClearGame();
  // These stickers were added without a dealer, and the dropped pieces have moved from the shelf
  // into the boxes, so each container is emptied directly.
  exampleShelf->Find("Items")->DestroyChildren();
  redContainer->DestroyChildren();
  blueContainer->DestroyChildren();
  redCount->text = "";
  blueCount->text = "";
}

// Any touched card shows its number and mark, right or wrong, and its number is spoken: ball_8
// plays companion_number_8. A right answer leaves that card alone on the board; a wrong one keeps
// both for another try.
void Game::CheckAnswer(Ref<Object> option) {
  if (!IsAsking() || current.SharesOut()) return;
  hand.Hide();
  option->Find("Number")->SetActive(true);
  option->Find("Mark")->SetActive(true);
  const std::vector<kit::Clip> number{Sound(GetAudioID(option->name, current.objType))};
  if (option->name == current.GetCorrectAnswer()) {
    Lock();
    board->alpha = 1;
    OnCorrect(current.QuestionId(), number);
    for (const Ref<Object>& card : Row()->Dealt()) {
      if (card != option) card->SetActive(false);
    }
  } else {
    Lock();
    board->alpha = kFadedAlpha;
    OnWrong(current.QuestionId(), number);
  }
}

void Game::DropObject(kit::Piece& piece, Object& box) {
  if (!IsAsking() || !current.SharesOut()) return;
  // The box is recognised by its identity, not its name. A drop on anything else returns before
  // the piece has been changed.
  const Ref<Object> container = &box == red.Get()    ? redContainer
                                : &box == blue.Get() ? blueContainer
                                                     : Ref<Object>{};
  if (!container) return;
  hand.Hide();
  piece.Retire();
  piece.object->SetParent(container, Keep::World);
  piece.object->SetEuler({0, 0, 0});
  // Counted after the change of parent, so the piece just dropped is included. With ten on the
  // shelf, {4,5} makes nine and the turn goes on; the tenth piece brings the judgement.
  const Sharing shared = Shared();
  if (shared.first + shared.second < current.startQuantity) {
    ShowQuestionHint();
    return;
  }
  Lock();
  board->alpha = kFadedAlpha;
  // The counts are written for an accepted sharing only, so a wrong one does not show its numbers.
  if (current.Accepts(shared)) {
    redCount->text = std::to_string(shared.first);
    blueCount->text = std::to_string(shared.second);
    OnCorrect(current.QuestionId(), {});
  } else {
    OnWrong(current.QuestionId(), {});
  }
}

void Game::OnCorrect(const std::string& id, std::vector<kit::Clip> clips) {
  Record(id, true, kit::CardNamed(current.card));
  questions[currentIndex].picked = true;
  Win(PlayRight(std::move(clips)) + 1);
}

// The question stays unpicked and current. The running task is kept in restart so that ClearGame
// can stop it.
void Game::OnWrong(const std::string& id, std::vector<kit::Clip> clips) {
  Record(id, false, kit::CardNamed(current.card));
  --tries;
  restart = Run(RestartQuestion(PlayWrong(std::move(clips)) + 1));
}

Task Game::RestartQuestion(float delay) {
  co_await Seconds(delay);
  // The pieces now lie in the boxes, so the shelf is dealt afresh and the sharing starts from
  // {0,0}. Cards stay where they are and just hide their numbers again.
  if (current.SharesOut()) {
    shelfItems->Clear();
    redContainer->DestroyChildren();
    blueContainer->DestroyChildren();
    redCount->text = "";
    blueCount->text = "";
    GenerateShelf();
    co_await Seconds(0.1f);
    shelfItems->Freeze();
  } else {
    for (const Ref<Object>& card : Row()->Dealt())
      card->Find("Number")->SetActive(false);
  }
  co_await Seconds(Instruct(current.TextId()));
  ShowQuestionHint();
  board->alpha = 1;
  Unlock();
}

void Game::ShowQuestionHint() {
  if (tries > 0) return;
  hand.Hide();
  if (!current.SharesOut()) {
    // The model stands in until a card with the right name is found, so there is a position to
    // point to.
    Ref<Object> right = Row()->model;
    for (const Ref<Object>& card : Row()->Dealt()) {
      card->Find("Number")->SetActive(true);
      if (card->name == current.GetCorrectAnswer()) right = card;
    }
    hintTransform->SetPosition(right->Position());
    hand.Show(hintTransform, hintTransform);
    return;
  }
  // Worked out from what the boxes hold now, so the hint follows each drop. With {0,8} as the
  // first answer, empty boxes point to blue; after one piece in red the aim becomes {1,7} and blue
  // is still the box that lacks pieces.
  const Sharing shared = Shared();
  const std::optional<int> box = GetHint(current.GetCorrectAnswer(shared), shared);
  if (!box) return;
  hintTransform->SetPosition((*box == 1 ? blue : red)->Position());
  hand.Show(mainShelf, hintTransform);
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Quantify_Compare_Quantities_1", .build = BuildScene, .cards = kCards});
}

// Constructed during static initialisation, which is how Register gets hooked in without a call
// from elsewhere in this code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::compare_quantities
