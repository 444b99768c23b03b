/*
 * Deals picture cards and numbered boxes for a few words and has the child drag each card to its
 * place in alphabetical order. A card and its box are dealt under the same word id, which ties the
 * pair together, and `sorted` holds the ids in box order. OnDrop counts the right drops in
 * `currentCount` up to the size of `sorted` and then wins. A wrong drop locks the board, clears
 * the progress and leaves it to MixCards to bring the cards back and unlock.
 */
#include "games/reading/sort_alpha/sort_alpha.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::sort_alpha {
namespace {

using Game = Challenge_LIN_VIS_Sort_Alpha;

// Each level needs at least as many words as kWordsByLevel draws for one board: there are 10, 11
// and 11 here for 2, 4 and 6.
constexpr SortWord kWords[] = {
    {1, "hummingbird"}, {1, "penguin"},  {1, "chicken"},   {1, "cardinal"}, {1, "flamingo"},
    {1, "toucan"},      {1, "ostrich"},  {1, "parakeets"}, {1, "duck"},     {1, "hawk"},
    {2, "alpaca"},      {2, "anaconda"}, {2, "iguana"},    {2, "jaguar"},   {2, "llama"},
    {2, "cougar"},      {2, "fox"},      {2, "armadillo"}, {2, "marmoset"}, {2, "bear"},
    {2, "rabbit"},      {3, "cocoa"},    {3, "corn"},      {3, "chili"},    {3, "cactus"},
    {3, "sunflower"},   {3, "rose"},     {3, "orchid"},    {3, "dahlia"},   {3, "daisy"},
    {3, "tulips"},      {3, "lavender"}};

constexpr int kWordsByLevel[] = {2, 4, 6};
/// The largest that the names under the pictures are written, in design units.
constexpr float kNameSize = 11;
constexpr std::string_view kInstructions[] = {
    "companion_sort_bird_names", "companion_sort_animal_names", "companion_sort_flower_names"};

/// The cells of the cards and of the boxes, and the columns of both, by level: fewer words are
/// drawn larger, and three to a row still stand clear of the phone's sides.
struct Layout {
  Vec2 card;
  Vec2 box;
  int columns;
};
// Two words make one row of two, four make two rows of two, and six make two rows of three.
constexpr Layout kLayouts[] = {
    {{76, 88}, {78, 56}, 2}, {{66, 66}, {78, 50}, 2}, {{50, 66}, {50, 48}, 3}};

// Replaces the cell size and column count given when the grid was built, which serve as
// placeholders until the first deal.
void SetCells(kit::Dealer& dealer, Vec2 cell, int columns) {
  GridLayout& grid = *dealer.object->Get<GridLayout>();
  grid.cellSize = theme::Units(cell);
  grid.constraintCount = columns;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  Object& cards = *theme::AddGrid(board.area, "Cards", {.y = 0.71f, .w = -4, .spanY = 0.54f},
                                  {.cell = {54, 66}, .columns = 3, .spacing = 6})
                       .object;
  const theme::Card card = theme::AddCaptionedCard(cards, "Card");
  // The handlers are bound on the one card built here, before the dealer takes it as the model for
  // the round's cards.
  kit::Piece& piece = kit::MakePiece(card.object);
  piece.onPress.Bind(game, &Game::PlaySound);
  piece.onDrop.Bind(game, &Game::OnDrop);
  game.cards = kit::AddDealer(card.object);

  Object& boxes = *theme::AddGrid(board.area, "Boxes", {.y = 0.19f, .w = -4, .spanY = 0.38f},
                                  {.cell = {54, 48}, .columns = 3, .spacing = 6})
                       .object;
  Image& box = theme::AddDropZone(boxes, "Box");
  Image& number =
      theme::AddPanel(*box.object, "Number", {.x = 0, .y = 1, .w = 20, .h = 20, .dx = 9, .dy = -9},
                      {.color = theme::kBlue, .radius = theme::kRound, .shadow = false});
  theme::AddLabel(*number.object, "Text", "", {.spanX = 0.8f, .spanY = 0.8f},
                  {.size = 12, .color = kWhite, .font = Typeface::PrintBold});
  theme::AddPicture(*box.object, "Slot", {}, {.y = 0.45f, .spanX = 0.62f, .spanY = 0.78f});
  game.boxes = kit::AddDealer(*box.object);
}

Object& SlotOf(Object& box) {
  return *box.Find("Slot");
}

}  // namespace

std::span<const SortWord> Words() {
  return kWords;
}

std::vector<std::string> AlphabeticalOrder(std::vector<std::string> ids) {
  // The separator sorts before every letter, so a name that begins a longer one comes first, and
  // names that are the same but for accents or case are told apart by their ids.
  const auto key = [](const std::string& id) { return Texts::GetTextNameCharacter(id) + "|" + id; };
  std::ranges::sort(ids, [&](const std::string& a, const std::string& b) {
    return Text::Alphabetical(key(a), key(b));
  });
  return ids;
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {1, 1, 1};
  words = kit::Deck<SortWord>(kWords);
}

void Game::Deal() {
  // `currentLevel` counts from 0 and indexes the tables directly; the words count from 1, hence
  // the + 1 when they are taken.
  const Layout& layout = kLayouts[currentLevel];
  SetCells(*cards, layout.card, layout.columns);
  SetCells(*boxes, layout.box, layout.columns);
  std::vector<std::string> ids;
  for (int i = 0; i < kWordsByLevel[currentLevel]; ++i)
    ids.emplace_back(words.Take(currentLevel + 1).id);
  for (const std::string& id : ids) {
    cards->Deal(id, [&](Object& card) {
      kit::SetPicture(card, Picture(id + "_1"));
      kit::SetText(card, Texts::GetTextNameCharacter(id).Capitalized());
    });
  }
  // The cards above keep the order in which the words were drawn; the boxes follow the alphabet,
  // so the first box is number 1.
  sorted = AlphabeticalOrder(ids);
  for (int i = 0; i < Count(sorted); ++i) {
    boxes->Deal(sorted[i], [&](Object& box) {
      kit::SetText(*box.Find("Number"), fmt::format("{}", i + 1));
      // The slot starts without a picture, and OnDrop fills it.
      SlotOf(box).Get<Image>()->sprite = {};
    });
  }
  currentCount = 0;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  cards->Freeze();
  boxes->Freeze();
  // One size for the names of one board, so that no long one looks smaller than the others.
  std::vector<Ref<Label>> names;
  for (const Ref<Object>& card : cards->Dealt())
    names.push_back(card->Find("Text")->Get<Label>());
  theme::OneTextSize(names, kNameSize);
  ShowBoard();
  // The hint shows the first word going to box 1, the two being found by the id they share.
  const Ref<Object> first = cards->Find(sorted.front());
  Hint(first, boxes->Find(sorted.front()));
  co_await Seconds(Instruct(kInstructions[currentLevel]));
  Unlock();
}

void Game::OnDrop(kit::Piece& card, Object& box) {
  const std::string id = card.object->name;
  Record(id, card.Fits(box), kNoCard);
  if (!card.Fits(box)) {
    PlayWrong();
    // Every box is emptied and every card comes back, mixed, once the dropped one is home.
    Lock();
    for (const Ref<Object>& each : boxes->Dealt())
      SlotOf(*each).Get<Image>()->sprite = {};
    // Goes back to zero with the emptied boxes; otherwise the cards already placed would be
    // counted again and the round won too early.
    currentCount = 0;
    // The board stays locked until this task ends, as MixCards does the unlocking.
    mixing = Run(MixCards());
    return;
  }
  EndHint();
  SlotOf(box).Get<Image>()->sprite = card.object->Find("Picture")->Get<Image>()->sprite;
  // Hidden and not removed, so that MixCards can show it again after a later mistake. Its picture
  // has already been copied to the slot.
  card.object->SetActive(false);
  // With six words, the first five right drops just play the sound and the sixth locks the board
  // and wins.
  if (++currentCount < Count(sorted)) {
    PlayRight();
    return;
  }
  Lock();
  PlayRight();
  Win(3);
}

Task Game::MixCards() {
  co_await Seconds(0.1f);
  std::vector<Ref<Object>> dealt = cards->Dealt();
  for (const Ref<Object>& card : dealt) {
    // A movement still running would go on pulling the card away from the place the grid is about
    // to give it.
    Tween::Cancel(card);
    card->SetActive(true);
  }
  // Shuffles a copy of the list. Moving each card to the end in turn then leaves the siblings in
  // exactly the shuffled order.
  Random::Shuffle(dealt);
  for (const Ref<Object>& card : dealt)
    card->SetAsLastSibling();
  // The grid places cards by sibling order, so it is switched back on for the new order and then
  // frozen again for dragging.
  cards->object->Get<LayoutGroup>()->SetEnabled(true);
  cards->Freeze();
  Unlock();
}

void Register() {
  Activities::Register(
      {.slug = "LIN_VIS_Sort_Alpha", .build = BuildScene, .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::sort_alpha
