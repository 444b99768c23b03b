/*
 * Plays rounds in which a word is shown with its picture and the child picks its synonym out of
 * two words. Prepare builds a deck from the pairs that suit the country, Deal draws one of the
 * current level into current, and Ask and OnTouch read that pair until the next Deal. The options
 * carry their keys as object names, and the answer is judged by those and not by the text shown.
 */
#include "games/reading/synonyms/synonyms.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/country.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::synonyms {
namespace {

using Game = Challenge_LIN_VIS_Recognize_Synonym_1;

constexpr CardCode kCard{"RSYM1"};
constexpr std::string_view kInstruction = "companion_find_synonym";

// The levels have four, three and four pairs, and each plays two of them. Without the pair left
// out in Chile, level 1 still has three to draw from.
constexpr SynonymPair kPairs[] = {
    {1, "fear_2", "fear_3", "brave", "fear"},       {1, "happy", "cheerful", "sad", ""},
    {1, "car_2", "car_3", "airplane", "car", true}, {1, "lens", "lens_2", "microscope", ""},
    {2, "fast", "fast_2", "slow", "runner"},        {2, "house", "home", "castle", ""},
    {2, "food", "food_2", "grater", "to_fry"},      {3, "thin", "thin_2", "fat", "skinny"},
    {3, "giant", "giant_2", "small", ""},           {3, "cold_frio", "cold_2", "hot", "igloo"},
    {3, "trash", "waste", "fly", "toxic"},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.word = theme::AddPill(board.area, "Word", {}, {.y = 0.9f, .w = 150, .h = 44},
                             {.color = kWhite, .size = 24})
                  .object;
  game.picture = theme::AddCard(board.area, "Picture", {.y = 0.53f, .w = 120, .h = 120}).object;
  // Narrower than the board, so that on the phone both stand well clear of its sides.
  Object& row = *theme::AddGrid(board.area, "Options", {.y = 0.18f, .w = -8, .h = 50},
                                {.cell = {72, 44}, .columns = 2, .spacing = 8})
                     .object;
  Object& option =
      theme::AddPill(row, "Option", {}, {}, {.color = theme::kYellow, .size = 18}).object;
  // The option hands itself over, because OnTouch needs its name to tell which word was touched.
  option.Add<Button>().onClick.Bind(game, &Game::OnTouch, Ref<Object>(option));
  game.options = kit::AddDealer(option);
}

}  // namespace

// An empty picture falls back on the id: "happy" gives "happy_1", while "fear_2", whose picture is
// "fear", gives "fear_1".
std::string SynonymPair::PictureName() const {
  return fmt::format("{}_1", picture.empty() ? id : picture);
}

std::span<const SynonymPair> Pairs() {
  return kPairs;
}

// A pair is dropped only if the child is in Chile and the pair is marked: with chile true ten of
// the eleven remain, in the table's order.
std::vector<SynonymPair> PairsFor(bool chile) {
  std::vector<SynonymPair> pairs;
  for (const SynonymPair& pair : kPairs) {
    if (!(chile && pair.outsideChile)) pairs.push_back(pair);
  }
  return pairs;
}

// Goes through the whole table, whatever the country, so the pair left out in Chile is listed too.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const SynonymPair& pair : kPairs) {
    rounds.push_back({.label = fmt::format("level {} {}", pair.level, pair.id),
                      .options = {std::string(pair.synonym), std::string(pair.other)},
                      .right = {std::string(pair.synonym)},
                      .pictures = {pair.PictureName()},
                      .clips = {std::string(pair.id), std::string(pair.synonym),
                                std::string(pair.other), std::string(kInstruction)}});
  }
  return rounds;
}

void Game::Prepare() {
  // Two rounds at each of the three levels, so a level must keep at least two pairs for both
  // rounds to differ.
  levels = {2, 2, 2};
  const std::vector<SynonymPair> played = PairsFor(Country::FromChile());
  pairs = kit::Deck<SynonymPair>(played);
}

void Game::Deal() {
  current = pairs.Take(LevelNumber());
  kit::SetText(*word, Name(current.id).Capitalized());
  kit::SetPicture(*picture, Picture(current.PictureName()));
  std::vector<std::string_view> ids{current.synonym, current.other};
  // Unshuffled, the synonym would be dealt first in every round.
  Random::Shuffle(ids);
  for (const std::string_view id : ids)
    kit::SetText(options->Deal(std::string(id)), Name(id).Capitalized());
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  options->Freeze();
  ShowBoard();
  co_await Seconds(Instruct(kInstruction));
  // The word follows the instruction, and the board opens at once, without waiting for this clip
  // to end.
  PlaySound(std::string(current.id));
  Unlock();
}

void Game::OnTouch(Ref<Object> option) {
  const std::string id = option->name;
  const bool right = id == current.synonym;
  // Filed under the word asked, not the one touched, and on every touch: a wrong try and then a
  // right one are two answers to the same word.
  Record(current.id, right, kCard.Unique());
  if (!right) {
    // The board is not locked here, so the child can go on to the other word.
    PlayWrong({Sound(id)});
    return;
  }
  // One right answer a round: the board takes no other until the next one.
  Lock();
  Banner().HideMessageNow();
  for (const Ref<Object>& other : options->Dealt()) {
    // Leaves the right word alone under the picture while its clip plays.
    if (other->name != id) other->Destroy();
  }
  Win(PlayRight({Sound(id)}) + 1);
}

namespace {

void Register() {
  // The eleven given with the card is also the number of entries in kPairs.
  Activities::Register({.slug = "LIN_VIS_Recognize_Synonym_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 11),
                        .hubs = {{CatalogueList::hubsJQV1, "LIN_VIS_Recognize_Synonym_1"}},
                        .books = {TQMODE::JQV1}});
  kit::WordRounds::Register("LIN_VIS_Recognize_Synonym_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::synonyms
