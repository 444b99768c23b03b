/*
 * Runs a game of matching "el" or "la" to a Spanish noun whose 3D model is on show. BuildScene
 * wires the widgets and handlers once; for a turn, Deal picks a word of the current level and
 * fills the board, and Ask presents it and unlocks input. A drop reaches Evaluate, which records
 * it and then either leaves the turn open or locks and wins it. The word in play is shared by
 * these steps through `current`.
 */
#include "games/grammar/articles/associate_articles.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::articles {
namespace {

using Game = Challenge_LIN_VIS_Associate_Articles_1;

constexpr CardCode kCard{"LCEO1"};

// Levels count from 1 here but currentLevel counts from 0, hence the + 1 in Deal.
const ArticleWord kWords[] = {
    {1, "bed", "la"},     {1, "guitar", "la"},  {1, "house", "la"},     {1, "dog", "el"},
    {2, "sun", "el"},     {2, "rocket", "el"},  {2, "lettuce", "la"},   {2, "turtle", "la"},
    {3, "volcano", "el"}, {3, "raccoon", "el"}, {3, "telescope", "el"}, {3, "earth", "la"},
    {3, "giraffe", "la"},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  game.container3D = theme::AddView3D(board.area, "Model", {.y = 0.73f, .w = 160, .h = 130});
  game.uiArticleTopText = board.DropText({.y = 0.37f, .w = 42, .h = 38, .dx = -56}, 18);
  game.uiWordTopText =
      theme::AddPill(board.area, "Word", {}, {.y = 0.37f, .w = 106, .h = 38, .dx = 24},
                     {.color = kWhite, .size = 18, .radius = 10})
          .label;
  game.options = board.Pills({.y = 0.14f, .h = 38}, {.cell = {42, 36}, .columns = 2, .spacing = 14},
                             {.size = 18, .radius = 10});
  kit::Piece& option = kit::MakePiece(*game.options->model);
  // The handlers are bound on the dealer's model, so Deal has nothing to bind on the options it
  // makes.
  option.onPress.Bind(game, &Game::PlayOptionSound);
  option.onDrop.Bind(game, &Game::Evaluate);
}

}  // namespace

std::span<const ArticleWord> ArticleWords() {
  return kWords;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  words = kit::Deck<ArticleWord>(kWords);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // Before the first Deal there is no model to destroy. Later, this keeps the old word's model
  // from sharing the stage with the next one.
  if (experience) experience->Destroy();
}

void Game::Deal() {
  current = words.Take(currentLevel + 1);
  uiArticleTopText->text = "";
  uiWordTopText->text = Texts::GetTextNameCharacter(current.id);
  for (const char* article : {"el", "la"}) {
    // The string given to Deal becomes the name of the option's object, which Evaluate compares
    // with the correct article.
    kit::SetText(options->Deal(article), article);
  }
  // The model for "earth" goes by the name "planet", while its text and sound still use "earth".
  experience = WordObjects::CreateExperience(current.id == "earth" ? "planet" : current.id,
                                             {.vfs = &vfs, .container = container3D->Stage()});
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  container3D->FrameThing();
  options->Freeze();
  ShowBoard();
  Unlock();
  // Instruct gives the seconds to wait, so the word is spoken after the instruction has had its
  // time.
  co_await Seconds(Instruct("companion_drag_article_word"));
  PlaySound(current.id);
}

void Game::PlayOptionSound(const std::string& article) {
  PlaySound(article == "el" ? "the" : "the_la");
}

void Game::Evaluate(kit::Piece& option, Object&) {
  // This has to be a copy: the option is destroyed below, and the article is still needed for the
  // sounds after that.
  const std::string article = option.object->name;
  Record(article, article == current.correct, kCard.Unique());
  if (article != current.correct) {
    // Returning without Lock leaves the same word open for another try.
    PlayWrong({Sound(article)});
    return;
  }
  Lock();
  WordObjects::AnimateExperience(experience);
  uiArticleTopText->text = article;
  option.object->Destroy();
  Win(PlayRight({Sound(article), Sound(current.id)}) + 1);
}

void RegisterAssociateArticles() {
  Activities::Register({.slug = "LIN_VIS_Associate_Articles_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 2)});
}

// As a namespace-scope object this is constructed during static initialisation, so including the
// header is not what registers the activity.
const Activities::Registration kRegistration(RegisterAssociateArticles);

}  // namespace brinko::articles
