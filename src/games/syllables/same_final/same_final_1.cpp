/*
 * Runs a rhyming game in which a companion says a word and the child looks for a card with the
 * same last syllable. Deal takes a pair for the level, adds fillers to its answer and lets
 * EndAlike mark the right cards. Ask then plays instruction, word and card names in turn, each
 * waiting for the one before, and unlocks the board last. A right touch wins the turn, while a
 * wrong one leaves the board open.
 */
#include "games/syllables/same_final/same_final_1.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/texts.h"
#include "games/syllables/word_pool.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::same_final_1 {
namespace {

constexpr CardCode kCard{"RPTMS1"};

using Game = Challenge_LIN_VIS_Same_Final_Syllable_1;
using syllable_games::Local;

constexpr char kInstruction[] = "companion_tovi_select_object_ends_same_syllable_word";
// Totals that include the answer, so the levels draw 1, 3 and 5 fillers.
constexpr int kCardsPerLevel[] = {2, 4, 6};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Space);
  Game& game = board.Add<Game>();
  Object& header = theme::AddBox(board.area, "Tovi", {.y = 0.79f, .w = 170, .h = 104});
  header.Add<Image>(kClear);
  // The whole header is the button, so touching the picture repeats the word just as touching Tovi
  // does.
  header.Add<Button>().onClick.Bind(game, &Game::OnTouchTovi);
  game.tovi = Companion_Tovi::AddView(header, {.x = 0.24f, .w = 84, .h = 108});
  game.picture = theme::AddCard(header, "Word", {.x = 0.72f, .w = 80, .h = 80}).object;
  theme::AddBorder(*game.picture, theme::kYellow, 10, 3);
  game.cards =
      kit::AddAnswerCards(board.area, {.y = 0.285f, .w = -12, .spanY = 0.55f}, *game.object);
}

}  // namespace

// In the last pair both Local calls must choose the same position, since EndAlike joins peanut
// with ufo and pencil with nose.
std::vector<SayAndResponse> Pairs() {
  return {{1, "dice", "nest"},
          {1, "cube", "balloon"},
          {1, "table", "house"},
          {2, "ball_cl", "basket"},
          {2, "karate", "elephant"},
          {2, "needle", "bee"},
          {3, Local("cake", "flute"), "trumpet"},
          {3, "melon", "trouser"},
          {3, "star", "chair"},
          {3, Local("peanut", "pencil"), Local("ufo", "nose")}};
}

// The lists stand for levels 1, 2 and 3 in that order. A filler that ends like the word said would
// be marked right as well, so check new words against the pairs of their level.
std::vector<SylWord> Distractors() {
  return syllable_games::WordsByLevel(
      {{"rocket", "flower", "trumpet", "clock", "chocolate", "camel", "volcano", "planet"},
       {"bamboo", "bear", "bed", "book", "bottle", "broccoli", "bull", "butterfly", "camel",
        "calculator", Local("banana", "microphone")},
       {"key",     "lion",    "lizard",   "magic",   "magnet",    "map",    "monkey",
        "organ",   "padlock", "palace",   "panda",   "penguin",   "pig",    "pineapple",
        "piranha", "quixote", "rabbit",   "raccoon", "rainbow",   "robot",  "nnandu",
        "jaguar",  "guitar",  "broccoli", "bull",    "butterfly", "volcano"}});
}

bool EndAlike(const SylWord& said, const SylWord& card) {
  // These two pairs sound alike at the end, but are not written so.
  return said.GetLastSyllable() == card.GetLastSyllable() ||
         (said.id == "peanut" && card.id == "ufo") || (said.id == "pencil" && card.id == "nose");
}

// Two turns in each of three levels; each level has at least three pairs to draw from. Pairs and
// fillers are built once for the play, with the local words already chosen.
void Game::Prepare() {
  levels = {2, 2, 2};
  firstDelay = 1;
  words = kit::Deck<SayAndResponse>(Pairs());
  fillWords = Distractors();
}

void Game::Deal() {
  currentSayAndResponse = words.Take(currentLevel + 1);
  const SylWord& said = currentSayAndResponse.wordSay;
  kit::SetPicture(*picture, Picture(said.id + "_1"));
  // One place is left for the answer, which is added after the draw: in level index 1, three
  // fillers and the answer make four cards.
  syllable_games::Ids options =
      syllable_games::DrawFillers(fillWords, currentLevel + 1, kCardsPerLevel[currentLevel] - 1);
  options.push_back(currentSayAndResponse.wordResponse.id);
  // Rightness comes from the sound of the ending, not from being the pair's answer.
  cards->Deal(options, vfs,
              [&](const std::string& id) { return EndAlike(said, {said.level, id}); });
}

Task Game::Ask() {
  const SylWord& said = currentSayAndResponse.wordSay;
  Banner().SetLinesByLeght(
      fmt::format("{} {}.", Texts::GetTextActivities(kInstruction), said.word));
  Banner().ShowMessage();
  ShowBoard(0.5f);
  // Slightly longer than the time given to ShowBoard, so Tovi starts to move once the board is
  // there.
  co_await Seconds(0.6f);
  tovi->AnimateIdle();
  co_await Seconds(Say({Sound(kInstruction)}) + 0.2f);
  // Fetched once, so the wait below matches the clip that Tovi speaks.
  const kit::Clip word = GetToviClip();
  tovi->AnimateTalk(word);
  co_await Seconds(LengthOf(word) + 0.5f);
  co_await cards->NameEach(soundsVfs, sounds[0]);
  Unlock();
}

// Prefers a recording in Tovi's own voice and falls back to the word's ordinary sound where there
// is none.
kit::Clip Game::GetToviClip() const {
  const std::string& id = currentSayAndResponse.wordSay.id;
  const kit::Clip own = soundsVfs.Get<AudioClip>("tovi_" + id);
  return own ? own : Sound(id);
}

// Speech can come from the game's first source or from Tovi's own, so both must be silent before
// the word is repeated.
void Game::OnTouchTovi() {
  if (!sounds[0]->IsPlaying() && !tovi->audioTovi->IsPlaying()) tovi->AnimateTalk(GetToviClip());
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Lock();
  // Recorded under the pair's answer, even if another card with the same ending was touched.
  Record(currentSayAndResponse.wordResponse.idNormalized, true, kCard.Unique());
  tovi->AnimateCorrectOption();
  // The turn ends one second after the praise and the word have been heard.
  Win(PlayRight({Sound(card.i18id)}) + 1);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  // In this game a wrong touch costs nothing.
  Record(card.i18id, false, kNoCard);
  tovi->AnimateIncorrectOption();
  Say({kit::Effect("Touch/card_wrong"), Sound(card.i18id)});
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Same_Final_Syllable_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_SFS1"}},
                        .books = {TQMODE::ZUQ3}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::same_final_1
