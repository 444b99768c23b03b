/*
 * Runs a question about the last sound of a word. Prepare shuffles the targets and distractors,
 * and Deal takes two targets per turn, one to show and one as the right card, plus a distractor.
 * Ask then reveals the split word, the second instruction and the cards in turn before it unlocks
 * them. A right touch moves `optionId` on to the next pair.
 */
#include "games/letters/final_consonant/final_consonant.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::final_consonant {
namespace {

using Game = Challenge_LIN_VIS_Final_Consonant_Sound_1;

constexpr CardCode kCard{"LISFCR"};
constexpr char kInstruction0[] = "LIN_VIS_Final_Consonant_Sound_1_instruction_0";
constexpr char kInstruction1[] = "LIN_VIS_Final_Consonant_Sound_1_instruction_1";
constexpr int kRightAnswers = 5;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  game.objectView = theme::AddView3D(board.area, "Object", {.y = 0.84f, .w = 130, .h = 88});
  Object& word = theme::AddBox(board.area, "Word", {.y = 0.6f, .w = -20, .h = 44});
  word.Add<Image>(kClear);
  word.Add<Button>().onClick.Bind(game, &Game::OnWordClick);
  game.syllabeView = AddWordSyllabeView(word, {.h = 44});
  game.text2 = theme::AddPill(board.area, "Text2", {}, {.y = 0.47f, .w = -16, .h = 28},
                              {.color = kWhite, .size = 11})
                   .label;
  // `text2` is only the label inside the pill. The button goes on its parent, the same object that
  // Deal hides and Ask shows.
  game.text2->object->Parent()->Add<Button>().onClick.Bind(game, &Game::OnInstruction2Click);
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.2f, .w = -20, .h = 100}, *game.object);
}

// Turns "screwdriver_cl" into "screwdriver" and leaves "pin" as it is. The suffixes are tried once
// each, in this order.
std::string WithoutVariant(std::string id) {
  for (const std::string_view suffix : {"_cl", "_pelota"}) {
    if (id.ends_with(suffix)) id.resize(id.size() - suffix.size());
  }
  return id;
}

}  // namespace

// Each list has an even number of targets, so a pass through the queue in pairs uses them all. The
// shown word must end in the letter that is asked for, since Deal cuts it there.
std::vector<Target> Targets(bool chile) {
  if (chile) {
    return {{"screwdriver_cl", "Atornillador"},
            {"caramel_cookie", "Alfajor"},
            {"pin", "Alfiler"},
            {"runner", "Corredor"},
            {"actor", "Actor"},
            {"burning_pain", "Ardor"}};
  }
  return {{"screwdriver", "Desarmador"}, {"grater", "Rallador"}, {"pin", "Alfiler"},
          {"runner", "Corredor"},        {"fork", "Tenedor"},    {"flower", "Flor"}};
}

std::vector<std::string> Distractors() {
  return {"bee", "boat", "bottle", "banana", "bear", "ant"};
}

void Game::Prepare() {
  levels = {kRightAnswers};
  optionsQueue = Targets(Country::FromChile());
  incorrectObjects = Distractors();
  Random::Shuffle(optionsQueue);
  Random::Shuffle(incorrectObjects);
  // The first instruction is the same in every turn, so its lines are set once and Ask only shows
  // them.
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction0));
}

void Game::Deal() {
  // Six targets last for three turns: `optionId` 2 still reaches place 5, but 3 would need place
  // 7, so both lists are shuffled and the count starts again. Five right answers need this once.
  if (optionId * 2 + 1 >= Count(optionsQueue)) {
    Random::Shuffle(optionsQueue);
    Random::Shuffle(incorrectObjects);
    optionId = 0;
  }
  shown = At(optionsQueue, optionId * 2);
  right = At(optionsQueue, optionId * 2 + 1);
  wrong = At(incorrectObjects, optionId % Count(incorrectObjects));
  currentOptionId = WithoutVariant(right.first);

  WordObjects::CreateExperience(
      shown.first, {.vfs = &vfs,
                    .container = objectView->Stage(),
                    .normalizeId = false,
                    .placement = ExperienceDataObj{.scale = Vec3(1), .rotation = {0, 165, 0}}});
  objectView->FrameThing(0.8f);
  const Text word = Text(shown.second).ToUpper();
  // The last letter goes in as a piece of its own: "Alfiler" becomes "ALFILE" and "R". The word
  // must not be empty.
  syllabeView->SetWord({word.Substring(0, word.Length() - 1), word.Last()}, {Sound(shown.first)});
  syllabeView->object->SetActive(false);
  text2->object->Parent()->SetActive(false);
  text2->text = Texts::GetTextActivities(kInstruction1);
  cards->Deal({right.first, wrong}, vfs,
              [this](const std::string& id) { return id == right.first; });
}

Task Game::Ask() {
  ShowBoard(0.3f);
  // The cards stay hidden until both instructions have been spoken, and locked until their names
  // have been said too.
  cards->object->SetActive(false);
  Banner().ShowMessage();
  co_await Seconds(Say({Sound(kInstruction0)}) + 0.2f);
  syllabeView->object->SetActive(true);
  co_await PlaySyllables();
  text2->object->Parent()->SetActive(true);
  co_await Seconds(Say({Sound(kInstruction1)}) + 0.2f);
  cards->object->SetActive(true);
  // The right card is named first, wherever it lies.
  co_await Seconds(Say({Sound(right.first), Sound(wrong)}, 0.4f) + 0.2f);
  Unlock();
}

Task Game::PlaySyllables() {
  // Raised for the whole sequence, so that OnWordClick cannot start a second one over it.
  playingSyllables = true;
  co_await syllabeView->PlayLastLetterSequence();
  playingSyllables = false;
}

void Game::OnWordClick() {
  if (playingSyllables || !IsAsking()) return;
  // The handle is kept so that ClearGame can stop a replay that is still going when the turn is
  // cleared.
  replay = Run(PlaySyllables());
}

void Game::OnInstruction2Click() {
  if (IsAsking()) Say({Sound(kInstruction1)});
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  replay.Stop();
  // A replay stopped halfway never reaches the line in PlaySyllables that lowers the flag. Left
  // raised, it would make OnWordClick ignore the word.
  playingSyllables = false;
  objectView->Stage().DestroyChildren();
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  // Locked first, so a second touch during the praise cannot record another answer or skip a pair.
  Lock();
  Record(currentOptionId, true, kCard.Unique());
  ++optionId;
  const float seconds = PlayRight({Sound(card.i18id)});
  Win(seconds + 2);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  // Recorded under the word that was to be found, not the one touched.
  Record(currentOptionId, false, kCard.Unique());
  // `optionId` is left alone, so wrong touches do not use up a pair of targets.
  PlayWrong({Sound(card.i18id)});
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Final_Consonant_Sound_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_FCS1"}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::final_consonant
