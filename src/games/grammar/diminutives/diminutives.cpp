/*
 * Runs a matching game with an object's word and its diminutive, shown as two grey pictures and
 * two labels. Both ids come from the word at currentIndex, and cards and options carry them as
 * names, so drops and hints can be matched by name. Only the diminutive dropped on its own picture
 * ends the turn, which colours the card and moves on to the next word.
 */
#include "games/grammar/diminutives/diminutives.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "core/modes.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"

namespace brinko::diminutives {
namespace {

constexpr CardCode kCard{"IDW1"};

using Game = Challenge_LIN_VIS_Identify_Diminutive_Words_1;

// Each id also needs a picture and a text for its "_tiny" form: "candle" brings in "candle_tiny",
// whose picture is "candle_tiny_1".
constexpr std::array kObjects{"candle",  "ball_pelota", "star",   "cradle", "rose",
                              "balloon", "airplane",    "tomato", "flower"};

void SetPaint(Object& card, PaintMode mode) {
  card.Find("Picture")->Get<Image>()->mode = mode;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  game.cards = board.Cards({.y = 0.66f, .h = 84}, {.cell = {80, 80}, .columns = 2, .spacing = 8});
  game.cards->model->Add<BoxCollider2D>();
  SetPaint(*game.cards->model, PaintMode::Grey);
  game.options =
      board.Pills({.y = 0.27f, .h = 32}, {.cell = {78, 30}, .columns = 2, .spacing = 10});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  option.onPress.Bind(game, &Game::PlaySound);
  option.onDrop.Bind(game, &Game::OnDrop);
}

}  // namespace

std::span<const char* const> Objects() {
  return kObjects;
}

void Game::Prepare() {
  // The levels ask for 2 + 3 + 4 = 9 right answers, one for each object, so currentIndex stays
  // within words while turns are dealt.
  levels = {2, 3, 4};
  words.assign(kObjects.begin(), kObjects.end());
  Random::Shuffle(words);
}

void Game::Deal() {
  std::array pair{words[currentIndex], Diminutive()};
  Random::Shuffle(pair);
  for (const std::string& id : pair) {
    kit::SetPicture(cards->Deal(id), Picture(id + "_1"));
  }
  // Shuffled again so that an option's place tells nothing about the place of its card.
  Random::Shuffle(pair);
  for (const std::string& id : pair) {
    kit::SetText(options->Deal(id), kit::WordText(id));
  }
}

Task Game::Ask() {
  Instruct("companion_drag_word_to_object");
  co_await Seconds(0.1f);
  options->Freeze();
  ShowBoard();
  Unlock();
  Hint(options->Find(Diminutive()), cards->Find(Diminutive()));
}

void Game::OnDrop(kit::Piece& option, Object& card) {
  // "candle" on the "candle" card fits too, but is not what was asked, hence the second test. Both
  // must be read before currentIndex moves, because Diminutive() depends on it.
  const bool correct = option.Fits(card) && card.name == Diminutive();
  Record(option.object->name, correct, kCard.Unique());
  if (!correct) {
    PlayWrong();
    return;
  }
  Lock();
  SetPaint(card, PaintMode::Normal);
  option.object->SetActive(false);
  ++currentIndex;
  PlayRight();
  Win(3);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Identify_Diminutive_Words_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kObjects))});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::diminutives
