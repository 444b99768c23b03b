/*
 * Builds and runs a drag game about a sentence with its conjunction left out. Each turn draws a
 * sentence of the current level, shows it with a gap beside its picture, and deals five options
 * named by their ids. Input opens once the instruction has been spoken, and a drop is judged by
 * the option's name alone. A right drop ends the turn; wrong ones add up in wrongCount until the
 * game starts over.
 */
#include "games/grammar/conjunctions/conjunctions.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::conjunctions {
namespace {

using Game = Challenge_LIN_VIS_Identify_Conjunctions;

constexpr int kTriesPerSentence = 3;
// An id names the dealt option, completes its text key and names its sound: "porque" gives
// "conjuntion_porque".
constexpr std::array<std::string_view, 5> kSimple{"tal_como", "y", "sino", "para", "o"};
constexpr std::array<std::string_view, 5> kLinking{"y", "porque", "sino", "por_lo_tanto",
                                                   "antes_que"};

// Each correct id must be among the row's options, or the sentence cannot be completed. Every
// level has four sentences for the two that Prepare asks of it.
const WordConjunction kSentences[] = {
    {1, "lemon", "tal_como", kSimple},
    {1, "basket", "o", kSimple},
    {1, "painter", "y", kSimple},
    {1, "gardener", "y", kSimple},
    {2, "skate", "y", kSimple},
    {2, "rain", "porque", kLinking},
    {2, "book", "porque", kLinking},
    {2, "first", "antes_que", kLinking},
    {3, "clothes", "por_lo_tanto", kLinking},
    {3, "hat", "sino", kLinking},
    {3, "study", "por_lo_tanto", kLinking},
    {3, "robot", "sino", kLinking},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.uiTextMain = board.DropText({.y = 0.85f, .w = -16, .h = 62}, 13);
  game.card = theme::AddCard(board.area, "Card", {.y = 0.38f, .w = 80, .h = 80, .dx = -42}).object;
  game.card->Add<BoxCollider2D>();
  game.options = board.Pills({.y = 0.38f, .w = 76, .h = 150, .dx = 45},
                             {.cell = {74, 25}, .columns = 1, .spacing = 5}, {.size = 12});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  option.onPress.Bind(game, &Game::PlaySound);
  option.onDrop.Bind(game, &Game::OnUp);
}

}  // namespace

std::span<const WordConjunction> Sentences() {
  return kSentences;
}

Text WordConjunction::MarkedPhrase() const {
  return Texts::GetTextActivities("conj_" + picture);
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {2, 2, 2};
  words = kit::Deck(Sentences());
}

void Game::Deal() {
  // Rows count levels from 1 and currentLevel counts from 0, so the first level takes rows marked
  // 1.
  current = words.Take(currentLevel + 1);
  uiTextMain->text = kit::WithMarkedGap(current.MarkedPhrase());
  kit::SetPicture(*card, Picture(current.picture));
  // This reorders the copy in current; the table keeps its order.
  Random::Shuffle(current.options);
  for (const std::string_view id : current.options) {
    kit::SetText(options->Deal(std::string(id)),
                 Texts::GetTextActivities(fmt::format("conjuntion_{}", id)));
  }
}

Task Game::Ask() {
  ShowBoard();
  co_await Seconds(Instruct("companion_look_image_drag_conjuntion"));
  options->Freeze();
  Unlock();
}

void Game::OnUp(kit::Piece& option, Object&) {
  if (option.object->name != current.correct) {
    OnDropWrong(option.object->name);
    return;
  }
  // Locked before the sounds and the wait, so that no second drop lands on a sentence already
  // solved.
  Lock();
  option.object->Destroy();
  uiTextMain->text = kit::WithoutMarks(current.MarkedPhrase());
  wrongCount = 0;
  Win(PlayRight({Sound("p_" + current.picture)}) + 1);
}

void Game::OnDropWrong(const std::string& id) {
  // The first and second wrong drops (1 < 3, 2 < 3) only play a sound and leave the board open.
  // The third falls through and starts over.
  if (++wrongCount < kTriesPerSentence) {
    PlayWrong({Sound(id)});
    return;
  }
  // Prepare does not clear this count, so it must be zero before the game starts again.
  wrongCount = 0;
  Lock();
  Say({kit::Effect("Touch/card_wrong")});
  StartGame(Instruct(fmt::format("error_msg_{}", currentLevel)) + 1);
}

void Register() {
  Activities::Register(
      {.slug = "LIN_VIS_Identify_Conjunctions", .build = BuildScene, .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::conjunctions
