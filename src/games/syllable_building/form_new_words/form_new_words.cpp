/*
 * Shows two word cards whose first syllables together make a new word, and lets the child pick
 * which of two 3D objects it names. Prepare clears the marks of used pairs and fillers, Deal draws
 * one of each, and Ask brings in the cards, the plus and the objects in turn before it opens the
 * board. Touching a card repeats its word; touching an object goes to CheckResponse, which leaves
 * the round open or runs Solved. Besides the game's own lock, `enableInteracion` tells whether
 * touches count, and the delayed task that reopens the cards tests it too.
 */
#include "games/syllable_building/form_new_words/form_new_words.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "games/syllable_building/word_stage.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::form_new_words {
namespace {

using Game = Challenge_LIN_VIS_Form_New_Words_1;

constexpr CardCode kCard{"FNPSI1"};
constexpr std::string_view kInstruction =
    "companion_help_me_discover_word_initial_syllable_objects";
constexpr std::string_view kPhrase = "with_these_syllables_word";
constexpr std::string_view kAnd = "and_word";
// Indexed by card slot: blue marks the first syllable of the first word, red that of the second.
constexpr Color kFirstDot[] = {theme::kBlue, theme::kRed};
constexpr int kMostDots = 5;

// Built at the first call, so code that runs at start-up may use it in any order. The marks in
// `picked` and `fillPicked` go by position in this list. Each level has three pairs for the two
// wins that Prepare asks.
const std::vector<Pair>& Table() {
  static const std::vector<Pair> pairs = {
      {1, "chicken", "tomato", "cat", {"cookie", "whistle", "shoe", "duck"}},
      {1, "butterfly", "umbrella", "map", {"raccoon", "maracas_cl", "peanut", "door_knob"}},
      {1, "piranha", "can", "battery", {"pineapple", "pinata", "pepper", "smoking_pipe"}},
      {2, "horse", "peanut", "bed", {"calculator", "camera", "candle", "nest"}, "hand"},
      {2, "igloo", "apple", "magnet", {"iguana", "banana", "sheep", "ant"}},
      {2, "wood_stick", "bull", "duck", {"dove", "piano", "pear"}},
      {3, "monkey", "tomato", "motorcycle", {"microscope", "triangle", "bottle", "broccoli"}},
      {3, "bottle", "telescope", "boat", {"bathroom", "tomato", "shovel", "microscope"}},
      {3, "sailboat", "pencil", "candle", {"boat", "grape", "worm", "harp"}}};
  return pairs;
}

// The step tests its Ref each time, since the group may be gone before the tween ends.
void Fade(Ref<CanvasGroup> group, float to, float seconds) {
  Tween::Value(group->object, group->alpha, to, seconds, [group](float alpha) {
    if (group) group->alpha = alpha;
  });
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  SyllableController& syllables = board.canvas.object->Add<SyllableController>();

  Object& objects = theme::AddBox(board.area, "Objects");
  game.objectsGroup = objects.Add<CanvasGroup>();
  for (int slot = 0; slot < 2; ++slot) {
    const float x = slot == 0 ? 0.27f : 0.73f;
    Image& panel = theme::AddPanel(objects, fmt::format("Object {}", slot),
                                   {.x = x, .y = 0.8f, .w = 80, .h = 80}, {.radius = 14});
    panel.takesTouches = true;
    panel.object->Add<theme::PressEffect>();
    // The slot is bound to the button, so CheckResponse learns which object was touched and looks
    // its word up by that index.
    panel.object->Add<Button>().onClick.Bind(game, &Game::CheckResponse, slot);
    game.objects[slot] = theme::AddView3D(*panel.object, "View", {.w = -6, .h = -6});
    game.buttons[slot] = panel.object;
  }

  game.answerRow = kit::AddTileRow(board.area, {.y = 0.57f, .h = 46}, syllables);
  game.burst = AddStarBurst(board.area, "Burst", {.y = 0.57f, .w = 1, .h = 1});

  Object& words = theme::AddBox(board.area, "Words");
  // Cards and dots share one group, so a single fade in Ask brings them in together.
  game.cardsGroup = words.Add<CanvasGroup>();
  for (int slot = 0; slot < 2; ++slot) {
    const float x = slot == 0 ? 0.27f : 0.73f;
    ChallengeCard& card =
        AddAnswerCard(words, fmt::format("Card {}", slot), {.x = x, .y = 0.28f, .w = 76, .h = 76});
    game.cards[slot] = card;
    Object& row = *theme::AddRow(words, fmt::format("Dots {}", slot),
                                 {.x = x, .y = 0.28f, .w = 80, .h = 12, .dy = -50}, 4)
                       .object;
    // Each row gets its full set of dots once, and Deal switches on as many as the word has
    // syllables. A word of six would still show five.
    for (int dot = 0; dot < kMostDots; ++dot) {
      theme::AddPanel(row, fmt::format("Dot {}", dot), {.w = 12, .h = 12},
                      {.color = theme::kSoftInk.WithAlpha(0.3f), .radius = theme::kRound});
    }
    game.dots[slot] = row;
  }
  Label& plus = theme::AddLabel(board.area, "Plus", "+", {.y = 0.28f, .w = 30, .h = 40},
                                {.size = 30, .font = Typeface::PrintBold});
  game.plusGroup = plus.object->Add<CanvasGroup>();
}

}  // namespace

std::span<const Pair> Pairs() {
  return Table();
}

// One pair has a second word for outside Chile: "horse" goes with "peanut" in Chile and with
// "hand" elsewhere. The others use the same word in both.
std::string_view SecondWord(const Pair& pair, bool chile) {
  return chile || pair.word2Latam.empty() ? pair.word2 : pair.word2Latam;
}

// Joins the first syllables, as "ca" of "caballo" and "ma" of "mano" make "cama". Both words must
// have at least one syllable, as front() needs a list that is not empty.
Text Formed(std::string_view word1, std::string_view word2) {
  return kit::WordTable::SpanishSyllables(word1).front() +
         kit::WordTable::SpanishSyllables(word2).front();
}

// One round for each country, pair and filler: the nine pairs have 35 fillers in all, which makes
// 70 rounds.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (const Pair& pair : Table()) {
      const Text formed = Formed(pair.word1, SecondWord(pair, chile)).StripAccents();
      for (const std::string_view filler : pair.fillWords) {
        kit::WordRound& round = rounds.emplace_back(kit::WordRound{
            .label = fmt::format("{} level {} {} with {}", chile ? "Chile" : "elsewhere",
                                 pair.level, pair.answer, filler)});
        for (const std::string_view id : {pair.answer, filler}) {
          round.options.emplace_back(id);
          // The right option is found by its spelling, not taken from the pair's answer, so a pair
          // whose syllables do not make its answer would have none. Accents are dropped on both
          // sides, because a syllable may carry one in its own word and not in the new one.
          if (Game::Name(id).StripAccents() == formed) round.right.emplace_back(id);
          round.clips.emplace_back(id);
        }
        for (const std::string_view id : {pair.word1, SecondWord(pair, chile)}) {
          round.pictures.push_back(fmt::format("{}_1", id));
          round.clips.emplace_back(id);
        }
        round.clips.emplace_back(kInstruction);
        round.clips.emplace_back(kPhrase);
        round.clips.emplace_back(kAnd);
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  picked.assign(Table().size(), false);
  fillPicked.clear();
  for (const Pair& pair : Table())
    fillPicked.emplace_back(pair.fillWords.size(), false);
}

void Game::ClearGame() {
  enableInteracion = false;
  // A wait left from the last round would otherwise make the cards touchable in the middle of the
  // next one.
  enablingCards.Stop();
  for (const Ref<CanvasGroup>& group : {cardsGroup, plusGroup, objectsGroup})
    group->alpha = 0;
  // CheckResponse hides the losing object, so both must be brought back here.
  for (const Ref<Object>& button : buttons)
    button->SetActive(true);
  answerRow->Hide();
  answerRow->Clear();
  TurnGame::ClearGame();
}

void Game::Deal() {
  // Pairs already drawn stay marked until Prepare, so none comes twice in a game. The level must
  // have one left for the pick.
  std::vector<int> open;
  for (int i = 0; i < Count(picked); ++i) {
    if (!picked[i] && Table()[i].level == LevelNumber()) open.push_back(i);
  }
  const int drawn = Random::Pick(open);
  picked[drawn] = true;
  currentPair = Table()[drawn];

  std::vector<int> order(currentPair.fillWords.size());
  for (int i = 0; i < Count(order); ++i)
    order[i] = i;
  Random::Shuffle(order);
  // The first unmarked filler in shuffled order is taken: with the order 2, 0, 3, 1 and no marks,
  // it is filler 2.
  for (const int i : order) {
    if (fillPicked[drawn][i]) continue;
    fillPicked[drawn][i] = true;
    fillWord = currentPair.fillWords[i];
    break;
  }

  objectWords = {std::string(currentPair.answer), fillWord};
  // Shuffled before the models are made, so that a slot number means the same object in
  // `objectWords`, `models`, `objects` and `buttons`. CheckResponse and Solved rely on this.
  Random::Shuffle(objectWords);
  for (int slot = 0; slot < 2; ++slot)
    models[slot] = syllable_building::ShowWordObject(*objects[slot], objectWords[slot], vfs);

  // The tiles are filled now but stay hidden until Solved, as they spell the answer.
  answerRow->SetWord(
      kit::WordTable::SpanishSylWord(LevelNumber(), std::string(currentPair.answer)));
  wordsInGame = {std::string(currentPair.word1),
                 std::string(SecondWord(currentPair, Country::FromChile()))};
  for (int slot = 0; slot < 2; ++slot) {
    cards[slot]->Set(*object, wordsInGame[slot], WordPicture(wordsInGame[slot]), false, true);
    cards[slot]->interaction = false;
    // A word of three syllables shows dots 0 to 2. Dot 0 has the card's colour, for the syllable
    // that goes into the new word; the colours are set anew because the dots are used again each
    // round.
    const int count = Count(kit::WordTable::SpanishSyllables(wordsInGame[slot]));
    for (int dot = 0; dot < kMostDots; ++dot) {
      Object& shown = dots[slot]->Child(dot);
      shown.SetActive(dot < count);
      shown.Get<Image>()->color = dot == 0 ? kFirstDot[slot] : theme::kSoftInk.WithAlpha(0.3f);
    }
  }
}

Task Game::Ask() {
  ShowBoard();
  for (const Ref<theme::View3D>& view : objects)
    view->FrameThing(0.8f);
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
  Banner().ShowMessage(0);
  co_await Seconds(Say({Sound(kInstruction)}) + 0.2f);
  for (int slot = 0; slot < 2; ++slot) {
    const float said = Say({Sound(wordsInGame[slot])});
    cards[slot]->Pin();
    // The one fade serves both cards and lasts as long as the first word is spoken.
    if (slot == 0) Fade(cardsGroup, 1, said);
    co_await Seconds(said + 0.2f);
    if (slot == 0) co_await Seconds(Say({Sound(kAnd)}));
  }
  // This phrase is not waited for: the plus fades in as it starts, the objects a second later, and
  // touches open two seconds after its start.
  Say({Sound(kPhrase)});
  Fade(plusGroup, 1, 0.5f);
  co_await Seconds(1);
  Fade(objectsGroup, 1, 1);
  co_await Seconds(1);
  for (const Ref<ChallengeCard>& card : cards)
    card->interaction = true;
  enableInteracion = true;
  Unlock();
}

void Game::OnTouchCard(ChallengeCard& card) {
  // Neither card takes a touch while a word is said: each is heard to its end.
  for (const Ref<ChallengeCard>& each : cards)
    each->interaction = false;
  const float said = Say({Sound(card.i18id)});
  enablingCards.Stop();
  // A clip without length counts as one second. The earlier wait is stopped first, so that it
  // cannot reopen the cards while the new word is being said.
  enablingCards = Run(EnableCards(said > 0 ? said : 1));
}

Task Game::EnableCards(float after) {
  co_await Seconds(after);
  // The round may have been solved during the wait; the cards then stay closed.
  if (!enableInteracion) co_return;
  for (const Ref<ChallengeCard>& card : cards)
    card->interaction = true;
}

void Game::CheckResponse(int slot) {
  if (!enableInteracion || !IsAsking()) return;
  const std::string& word = objectWords[slot];
  // A wrong object is recorded and said, but nothing is locked here and the pair stays, so the
  // child can try again.
  if (word != currentPair.answer) {
    Record(WordObjects::NormalizeId(word), false, kCard.Unique());
    PlayWrongWord(word);
    return;
  }
  Record(WordObjects::NormalizeId(word), true, kCard.Unique());
  enableInteracion = false;
  Lock();
  // With two slots, `1 - slot` is the other one: the right object stays alone on the board.
  buttons[1 - slot]->SetActive(false);
  Run(Solved());
}

Task Game::Solved() {
  burst->Play();
  Say({kit::Effect("Touch/card_success")});
  const int right = objectWords[0] == currentPair.answer ? 0 : 1;
  WordObjects::AnimateExperience(models[right], 0);
  answerRow->Show();
  co_await Seconds(1);
  // Both lambdas hold this flag by reference. It lives in the coroutine's frame, which lasts
  // through the wait, so the row can set it when its last syllable is done.
  bool said = false;
  answerRow->SayAll([&said] { said = true; });
  co_await Until([&said] { return said; });
  Win(PlayRight({}) + 1);
}

// Rounds takes no arguments and goes through both countries itself, so one registration covers
// them.
void Register() {
  Activities::Register({.slug = "LIN_VIS_Form_New_Words_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_FNW1"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Form_New_Words_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::form_new_words
