/*
 * Shows a Spanish word with an ñ above a set of picture cards, of which the child touches the one
 * it names. Deal draws the word from the deck and adds random fillers, and IsRight judges the
 * cards by their Spanish names, both on the board and in Rounds. Ask points a hint at the right
 * card and opens the board after the instruction. Touches are recorded and answered with the
 * touched card's own word.
 */
#include "games/reading/read_words_nn/read_words_nn.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::read_words_nn {
namespace {

using Game = Challenge_LIN_VIS_Read_Words_1;

constexpr CardCode kCard{"REWNN1"};
constexpr std::string_view kInstruction = "companion_read_word_and_select_image";
// Cards on the board at each level, the target included, indexed by currentLevel from 0.
constexpr int kCardsByLevel[] = {4, 6, 6};

// The ids are not what is read: spider belongs here because its Spanish name, araña, has the ñ.
// Each level has more targets than the three wins that Prepare asks of it.
constexpr Target kTargets[] = {
    {1, "pineapple"},    {1, "nail"},     {1, "bathroom"}, {1, "log"},    {1, "child"},
    {1, "hair_bow"},     {2, "nnandu"},   {2, "diaper"},   {2, "spider"}, {2, "pinata"},
    {2, "bathtub"},      {2, "chestnut"}, {2, "gnocchi"},  {3, "flock"},  {3, "eyelash"},
    {3, "handkerchief"}, {3, "autumn"},   {3, "mountain"}, {3, "doll"},   {3, "cottage"},
    {3, "birthday"},     {3, "pinky"},    {3, "cobweb"}};
// No filler may have an ñ in its Spanish name, as IsRight would then accept a second card on the
// board.
constexpr std::string_view kFillers[] = {
    "actor", "bamboo",   "banana",  "bat",      "bee",    "cactus", "camel",
    "cat",   "chair",    "cow",     "dinosaur", "dove",   "eye",    "fish",
    "hat",   "magnet",   "nest",    "rabbit",   "school", "shoe",   "star",
    "tree",  "umbrella", "unicorn", "volcano",  "wing",   "worm",   "zebra"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.wordBox =
      theme::AddPill(board.area, "WordBox", {}, {.y = 0.91f, .w = 124, .h = 42, .dx = -16},
                     {.color = kWhite, .size = 24})
          .object;
  theme::AddIconButton(board.area, "ButtonWord", "speaker",
                       {.y = 0.91f, .w = 30, .h = 30, .dx = 66})
      .onClick.Bind(game, &Game::PlayWord);
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.4f, .w = -8, .spanY = 0.78f}, *game.object);
}

}  // namespace

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Target& target : kTargets) {
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", target.level, target.id)});
    round.options.emplace_back(target.id);
    // All the fillers are listed, since any of them may be drawn beside the target.
    round.options.insert(round.options.end(), std::begin(kFillers), std::end(kFillers));
    for (const std::string& id : round.options) {
      if (Game::IsRight(id)) round.right.push_back(id);
      round.pictures.push_back(id + "_1");
      round.clips.push_back(id);
    }
    round.clips.emplace_back(kInstruction);
  }
  return rounds;
}

bool Game::IsRight(std::string_view id) {
  // Lowering the name first lets a capital Ñ count too. The test needs Spanish names, which is why
  // the activity is registered with PlayInSpanish.
  return Name(id).ToLower().Contains("ñ");
}

void Game::Prepare() {
  levels = {3, 3, 3};
  targets = kit::Deck<Target>(kTargets);
}

void Game::Deal() {
  current = targets.Take(LevelNumber()).id;
  std::vector<std::string> ids{current};
  std::vector<std::string_view> fillers(std::begin(kFillers), std::end(kFillers));
  Random::Shuffle(fillers);
  // One is taken off for the target, already in the list: level one adds 4 - 1 = 3 fillers, the
  // others 6 - 1 = 5. Taking the front of a shuffled copy keeps a filler from coming twice on one
  // board.
  ids.insert(ids.end(), fillers.begin(), fillers.begin() + kCardsByLevel[currentLevel] - 1);
  cards->Deal(ids, vfs, IsRight);
  kit::SetText(*wordBox, Name(current));
}

Task Game::Ask() {
  ShowBoard();
  co_await Seconds(0.1f);
  const Ref<Object> right = cards->dealer->Find(current);
  // Start and end are the same card, as the hint shows a touch and not a drag.
  Hint(right, right, HHMode::CLICK);
  co_await Seconds(Instruct(kInstruction, true));
  Unlock();
}

void Game::PlayWord() {
  // A press while either source is playing is dropped, not kept for later.
  if (!sounds[0]->IsPlaying() && !sounds[1]->IsPlaying()) PlaySound(current);
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Record(card.i18id, true, kCard.Unique());
  Lock();
  Win(PlayRightWord(card.i18id) + 1);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  // Recorded under the touched card: touching cat when the word is that of spider records cat as
  // wrong.
  Record(card.i18id, false, kCard.Unique());
  PlayWrongWord(card.i18id);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Read_Words_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Read_Words_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Read_Words_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_words_nn
