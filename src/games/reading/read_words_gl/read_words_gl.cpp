/*
 * Lets the child drag one of two word pills onto the picture it names. Each row drawn from the
 * deck goes through DealWords, which sets the picture, the name of the drop zone and the pills; a
 * drop then reaches Validate. A right drop shows the word in the response pill and wins the board,
 * while a wrong one runs DealAfresh, which lays out another row of the same level without a win.
 */
#include "games/reading/read_words_gl/read_words_gl.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::read_words_gl {
namespace {

using Game = Challenge_LIN_VIS_Read_Words_GL_1;

constexpr CardCode kCard{"RWGL1"};
// Every answer is recorded under this one id, whichever picture was shown.
constexpr std::string_view kQuestion = "UNIQUE_OPT";
constexpr std::string_view kInstruction = "companion_drag_word_to_image";

constexpr WordGL kWords[] = {
    {1, "balloon", {"balloon", "ruler"}},    {1, "igloo", {"igloo", "glove_s"}},
    {1, "glaciar", {"church", "glaciar"}},   {2, "ruler", {"igloo", "ruler"}},
    {2, "church", {"flu", "church"}},        {2, "jungle", {"farm", "jungle"}},
    {3, "gladiator", {"gladiator", "tear"}}, {3, "gladiolus", {"gladiolus", "lagoon"}},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Image& drop = theme::AddDropZone(board.area, "Drop", {.y = 0.7f, .w = 120, .h = 120});
  game.drop = drop.object;
  game.card = theme::AddCard(*drop.object, "Card", {.w = -12, .h = -12}).object;
  game.burst = AddStarBurst(*drop.object);
  game.response = theme::AddPill(board.area, "Response", {}, {.y = 0.36f, .w = 120, .h = 34},
                                 {.color = kWhite, .size = 18})
                      .object;
  game.response->SetActive(false);
  game.pills = board.Pills({.y = 0.15f, .h = 44}, {.cell = {80, 40}, .columns = 2, .spacing = 12},
                           {.color = theme::kSky, .size = 15});
  // The piece and its handlers go on the dealer's model, since DealWords sets only the text of the
  // pills it deals.
  kit::Piece& pill = kit::MakePiece(*game.pills->model);
  pill.judgedByLastTouched = true;
  pill.onPress.Bind(game, &Game::PlaySound);
  pill.onDrop.Bind(game, &Game::Validate);
}

}  // namespace

std::span<const WordGL> Words() {
  return kWords;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const WordGL& row : kWords) {
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", row.level, row.correct),
                       .pictures = {fmt::format("{}_1", row.correct)},
                       .clips = {std::string(kInstruction)}});
    for (std::string_view id : row.words) {
      round.options.emplace_back(id);
      // The right option is found by comparing ids, so a row must have its correct id among its
      // two words or the round would have no right answer. The church row offers flu and church,
      // and only church matches.
      if (id == row.correct) round.right.emplace_back(id);
      round.clips.emplace_back(id);
    }
  }
  return rounds;
}

void Game::Prepare() {
  // The goals equal the rows that kWords has at each level: three, three and two.
  levels = {3, 3, 2};
  words = kit::Deck<WordGL>(kWords, kit::WhenSpent::KeepLast);
}

void Game::Deal() {
  DealWords(words.Take(LevelNumber()));
}

void Game::DealWords(const WordGL& row) {
  current = row;
  kit::SetPicture(*card, WordPicture(current.correct));
  // The zone is renamed on each deal to the answer's id, and each pill is dealt under its own
  // word's id. These ids are what ties a pill to the picture.
  drop->name = current.correct;
  for (std::string_view id : current.words) {
    pills->Deal(std::string(id), [&](Object& pill) { kit::SetText(pill, Name(id).Capitalized()); });
  }
}

Task Game::Ask() {
  Instruct(kInstruction);
  co_await Seconds(0.2f);
  // The pills are frozen after a short pause and before Unlock, here and in DealAfresh. The
  // instruction is not waited for, so a pill can be dragged while it is still being said.
  pills->Freeze();
  ShowBoard(0.2f);
  Unlock();
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  response->SetActive(false);
}

Task Game::DealAfresh() {
  // The old pills go first, or the new pair would be dealt beside them.
  pills->Clear();
  DealWords(words.Swap(LevelNumber()));
  co_await Seconds(0.2f);
  pills->Freeze();
  Unlock();
}

void Game::Validate(kit::Piece& pill, Object& zone) {
  const bool right = pill.Fits(zone);
  Record(kQuestion, right, kCard.Unique());
  // Nothing more is taken until the next board is up.
  Lock();
  if (!right) {
    PlayWrong();
    Run(DealAfresh());
    return;
  }
  // The word is read from the pill's name, so this has to come before the pill is destroyed.
  kit::SetText(*response, Name(pill.object->name));
  response->SetActive(true);
  pill.object->Destroy();
  burst->Play();
  PlayRight();
  Win(3);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Read_Words_GL_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 1),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Read_Words_GL_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Read_Words_GL_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_words_gl
