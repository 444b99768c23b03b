/*
 * Runs a reading game in which a description stands in a box and one of two word cards has to be
 * dropped onto it. Prepare shuffles the words, and Deal lays out those of the current level and
 * chooses which one is described. Ask then opens the board, and OnDrop judges the card against the
 * zone, which Deal has named after the described word. A wrong drop flashes red and leaves the
 * board open, while a right one locks it and wins the round.
 */
#include "games/reading/read_description/read_description.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::read_description {
namespace {

using Game = Challenge_LIN_VIS_Read_Description_Word_1;

constexpr CardCode kCard{"REDW1"};
constexpr std::string_view kInstruction = "companion_drag_every_word_to_his_description";
constexpr Color kIdle = theme::kBlue;
constexpr Color kCompleted = theme::kGreen;
constexpr Color kError = theme::kRed;

// Two words stand at each level, as many as the wins that Prepare asks of it, so each can be
// described once.
constexpr Word kWords[] = {{1, "kiwi"}, {1, "waterpolo"}, {2, "wasabi"},
                           {2, "wifi"}, {3, "waffle"},    {3, "windsurf"}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& grid = *theme::AddGrid(board.area, "Cards", {.y = 0.7f, .w = 176, .h = 92},
                                 {.cell = {84, 92}, .columns = 2, .spacing = 8})
                      .object;
  game.cards = kit::AddDealer(theme::AddCaptionedCard(grid, "Card").object);
  // Press and drop are bound on the dealer's model, as Deal binds nothing when it lays out a card.
  kit::Piece& card = kit::MakePiece(*game.cards->model);
  card.judgedByLastTouched = true;
  card.onPress.Bind(game, &Game::PlaySound);
  card.onDrop.Bind(game, &Game::OnDrop);

  Image& zone = theme::AddDropZone(board.area, "Phrase", {.y = 0.3f, .w = -12, .h = 92});
  game.phrase = {.border = theme::AddBorder(*zone.object, kIdle, 10, 2),
                 .text = theme::AddLabel(*zone.object, "Text", {}, {.w = -16, .h = -10},
                                         {.size = 14, .font = Typeface::PrintBold}),
                 .zone = zone.object};
}

}  // namespace

std::span<const Word> Words() {
  return kWords;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  words.clear();
  for (const Word& word : kWords)
    words.push_back({word});
  Random::Shuffle(words);
}

// With "waterpolo" before "kiwi" in the shuffled list, the first deal of level 1 describes "kiwi"
// and the second, finding that one marked, "waterpolo". The level must still hold an undescribed
// word: otherwise `described` stays 0 and the first entry of the list is marked.
void Game::Deal() {
  int described = 0;
  for (int i = 0; i < Count(words); ++i) {
    const Entry& record = words[i];
    if (record.word.level != currentLevel + 1) continue;
    const std::string id(record.word.id);
    cards->Deal(id, [&](Object& card) {
      kit::SetPicture(card, Picture(id + "_1"));
      kit::SetText(card, Texts::GetTextNameCharacter(id));
    });
    // The description of the last word of the level that has not been described yet.
    if (!record.pickedDescription) {
      currentOption = id;
      described = i;
    }
  }
  words[described].pickedDescription = true;
  phrase.text->text = Texts::GetTextActivities("description_" + currentOption);
  phrase.zone->name = currentOption;
  phrase.zone->Get<Collider2D>()->SetEnabled(true);
  Paint(kIdle);
}

Task Game::Ask() {
  co_await Seconds(0.2f);
  cards->Freeze();
  Instruct(kInstruction);
  ShowBoard(0.5f);
  Hint(cards->Find(currentOption), phrase.zone);
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // A flash still waiting out its half second would otherwise repaint the box after the board is
  // cleared.
  flash.Stop();
}

void Game::Paint(Color color) {
  phrase.border->color = color;
  phrase.text->color = color == kIdle ? theme::kInk : color;
}

Task Game::FlashError() {
  Paint(kError);
  co_await Seconds(0.5f);
  Paint(kIdle);
}

void Game::OnDrop(kit::Piece& card, Object& zone) {
  const bool right = card.Fits(zone);
  Record(currentOption, right, kCard.Unique());
  if (!right) {
    // An earlier flash is stopped first, or it would paint the box idle partway through the new
    // one.
    flash.Stop();
    flash = Run(FlashError());
    PlayWrong();
    return;
  }
  Lock();
  // Stopped before painting, so that a flash from a wrong drop less than half a second ago can't
  // turn the green back to blue.
  flash.Stop();
  Paint(kCompleted);
  phrase.zone->Get<Collider2D>()->SetEnabled(false);
  for (const Ref<Object>& other : cards->Dealt()) {
    if (other != card.object) other->SetActive(false);
  }
  card.Retire();
  // The card that is left stands alone, in the first place of the row.
  cards->object->Get<GridLayout>()->SetEnabled(true);
  PlayRight();
  Win(3);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Read_Description_Word_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Read_Description_Word_1"}},
                        .books = {TQMODE::WYJ12}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_description
