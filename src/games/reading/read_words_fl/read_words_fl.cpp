/*
 * Shows a picture beside three written words, one of which names it. Prepare shuffles a copy of
 * the level table, Deal takes the next question and spreads its words over the cards, and Ask
 * opens the cards once the instruction has been said. A right touch is recorded, locks the board
 * and runs Celebrate, which ends in Win; a wrong one is recorded and answered with the wrong
 * sound. Rounds lists the boards of the same table.
 */
#include "games/reading/read_words_fl/read_words_fl.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/templates/parts/interactive_element.h"
#include "platform/base/random.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::read_words_fl {
namespace {

using Game = Challenge_LIN_VIS_Read_Words_Fl_1;

constexpr CardCode kCard{"RWFL1"};
constexpr std::string_view kInstruction = "LIN_VIS_Read_Words_Fl_1_Instruction";

// Each word with fl beside words that look and sound like it, so that only reading it tells it.
const LevelDef kLevels[] = {
    {.questionSet = {{{"flor", "flan", "loro"}, "flower", "flower_1"},
                     {{"flan", "flor", "pan"}, "flan", "flan_1"},
                     {{"flecha", "fecha", "flauta"}, "arrow", "arrow_1"},
                     {{"flauta", "fruta", "flecha"}, "flute", "flute_1"}},
     .questionsCount = 3},
    {.questionSet = {{{"flamenco", "flecha", "fideo"}, "flamingo", "flamingo_1"},
                     {{"florero", "frutero", "flamenco"}, "vase", "vase_1"},
                     {{"coliflor", "caracol", "florero"}, "cauliflower", "cauliflower_1"}},
     .questionsCount = 3},
    {.questionSet = {{{"picaflor", "coliflor", "pícaro"}, "hummingbird", "hummingbird_1"},
                     {{"wafle", "rifle", "flan"}, "waffle", "waffle_1"},
                     {{"flores", "flor", "fresas"}, "flower_s", "flower_s_1"}},
     .questionsCount = 3},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  const theme::Card card = theme::AddCard(board.area, "Image", {.y = 0.74f, .w = 112, .h = 112});
  game.image = card.object;
  game.spring = card.object.Add<InteractiveElement>();
  game.spring->stiffness = 0.5f;
  game.words = theme::AddGrid(board.area, "Words", {.y = 0.27f, .w = 140, .h = 132},
                              {.cell = {136, 38}, .columns = 1, .spacing = 8});
  Object& column = *game.words->object;
  for (int i = 0; i < Game::kCards; ++i) {
    const theme::Pill pill =
        theme::AddPill(column, fmt::format("Word{}", i), {}, {}, {.color = kWhite, .size = 18});
    game.cards[i] = MakeAnswerCard(pill.object, nullptr);
  }
}

}  // namespace

std::span<const LevelDef> LevelDefs() {
  return kLevels;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const LevelDef& level : kLevels) {
    for (const Question& question : level.questionSet) {
      // The options are spelled words, while label, picture and clip are ids: the round labelled
      // flower_s offers flores, flor and fresas, with flores, the first, as the right one.
      rounds.push_back({.label = std::string(question.audioId),
                        .options = {question.words.begin(), question.words.end()},
                        .right = {std::string(question.words[0])},
                        .pictures = {std::string(question.spriteId)},
                        .clips = {std::string(question.audioId), std::string(kInstruction)}});
    }
  }
  return rounds;
}

void Game::Prepare() {
  // The shuffle needs a copy, as kLevels is constant. Level one holds four questions and asks
  // three, so the shuffle also decides which one is left out.
  levelDefs.assign(std::begin(kLevels), std::end(kLevels));
  std::vector<int> goals;
  for (LevelDef& level : levelDefs) {
    Random::Shuffle(level.questionSet);
    goals.push_back(level.questionsCount);
  }
  levels = brinko::Levels(goals);
}

void Game::Deal() {
  // The index starts over on a new level and otherwise moves on with each deal. It goes straight
  // into the set, so questionsCount must not be larger than the level's questionSet.
  if (currentLevel != dealtLevel) {
    dealtLevel = currentLevel;
    questionIndex = 0;
  }
  current = levelDefs[currentLevel].questionSet[questionIndex++];
  // The cards are shuffled, not the words, so index 0 remains the right answer wherever its card
  // stands. For the flan question, shuffled[0] shows Flan and is set as right with "1"; the cards
  // with Flor and Pan get "0".
  std::array<Ref<ChallengeCard>, kCards> shuffled = cards;
  Random::Shuffle(shuffled);
  for (int i = 0; i < kCards; ++i) {
    ChallengeCard& card = *shuffled[i];
    const bool shown = i < static_cast<int>(current.words.size());
    card.object->SetActive(shown);
    if (!shown) continue;
    kit::SetText(*card.object, Text(current.words[i]).Capitalized());
    card.Set(object, i == 0 ? "1" : "0", Asset<Sprite>(), i == 0);
    // Every card carries the question's id, not that of its own word.
    card.i18id = current.audioId;
    card.Reset();
  }
  kit::SetPicture(*image, Picture(current.spriteId));
}

Task Game::Ask() {
  ShowBoard();
  // The words stay where they are: a touched card comes last among its siblings.
  co_await Seconds(0.1f);
  // The pause before this gives the grid time to place the cards before it is switched off.
  words->SetEnabled(false);
  co_await Seconds(Instruct(kInstruction) + 0.2f);
  Unlock();
}

void Game::OnTouchCorrectCard(ChallengeCard& /*card*/) {
  Record(current.audioId, true, kCard.Unique());
  // Locked before the celebration starts, so that a second touch cannot win the same board twice.
  Lock();
  Run(Celebrate());
}

Task Game::Celebrate() {
  Say({kit::Effect("Touch/card_success")});
  co_await Seconds(0.5f);
  spring->OnTouch();
  Say({Sound(current.audioId)});
  co_await Seconds(1);
  // Win waits for the praise and one second more: a clip of 2 seconds gives Win(3).
  Win(Say({Congratulations::GetAudioClipRandomCongratulation()}) + 1);
}

void Game::OnTouchIncorrectCard(ChallengeCard& /*card*/) {
  Record(current.audioId, false, kCard.Unique());
  PlayWrong();
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Read_Words_Fl_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Read_Words_Fl_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Read_Words_Fl_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_words_fl
