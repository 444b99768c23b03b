/*
 * Runs a listening game in which the child uncovers a word's sounds one square at a time and then
 * says how many there were. Deal picks the word, resets the board and freezes the 3D thing; Ask
 * opens play; OnTouchSquare moves nextSyllable along until the row of numbers appears, and
 * OnTouchNumber judges the answer and wins the word. Both touch handlers depend on current, which
 * points into the shuffled words, and on canPlay, which Deal closes and Ask opens.
 */
#include "games/phonemes/synthesis_cards/synthesis_cards.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::synthesis_cards {
namespace {

using Game = Challenge_LIN_VIS_Phonemic_Synthesis_Cards_1;

constexpr CardCode kCard{"ACFNP"};
constexpr std::string_view kInstruction = "LIN_VIS_Phonemic_Synthesis_Cards_1_instruction";
// Each level lists four words, so one of them stays unused in a game.
constexpr int kOptionsPerLevel = 3;
constexpr Color kSquareFillColor = theme::kMagenta;
constexpr float kGlowSeconds = 1;

// The sounds are names of clips, so an entry such as "g_1" need not be a single letter. A word may
// have at most four, because its count indexes both the squares and the numbers.
const std::vector<WordSounds> kLevels[] = {
    {{"frog", {"r", "a", "n", "a"}},
     {"cat", {"g_1", "a", "t", "o"}},
     {"table", {"m", "e", "s", "a"}},
     {"dice", {"d", "a", "d", "o"}}},
    {{"bread", {"p", "a", "n"}},
     {"bed", {"c", "a", "m", "a"}},
     {"bear", {"o", "s", "o"}},
     {"monkey", {"m", "o", "n", "o"}}},
    {{"salt", {"s", "a", "l"}},
     {"wave", {"o", "l", "a"}},
     {"magnet", {"i", "m", "a", "n"}},
     {"car", {"a", "u", "t", "o"}}},
};

Object& AddSquare(Object& row, int index, Game& game) {
  Object& square = *theme::AddPanel(row, fmt::format("Square{}", index),
                                    {.x = (index + 0.5f) / Game::kSquares, .w = 38, .h = 38},
                                    {.color = kWhite, .radius = 8})
                        .object;
  Object& glow = *theme::AddBorder(square, theme::kYellow, 8, 4).object;
  // Deal and PlayGlow look the border up by this name.
  glow.name = "glow";
  glow.SetActive(false);
  square.Add<theme::PressEffect>();
  square.Add<Button>().onClick.Bind(game, &Game::OnTouchSquare, index);
  return square;
}

Object& AddNumber(Object& row, int index, Game& game) {
  Object& button = *theme::AddPanel(row, fmt::format("Number{}", index + 1),
                                    {.x = (index + 0.5f) / Game::kNumbers, .w = 38, .h = 38},
                                    {.color = theme::kSky, .radius = theme::kRound})
                        .object;
  theme::AddLabel(button, "Text", Text(std::to_string(index + 1)), {.w = -4, .h = -4},
                  {.size = 20, .font = Typeface::PrintBold});
  Object& check =
      *theme::AddIcon(button, "check", {.x = 1, .y = 1, .w = 16, .h = 16, .dx = -3, .dy = -3},
                      theme::kGreen)
           .object;
  // Deal and OnTouchNumber find the mark by this name. It is not hidden here; Deal does that
  // before the row is shown.
  check.name = "checkmark";
  button.Add<theme::PressEffect>();
  // Passes the index from 0, so the button that reads 3 sends 2.
  button.Add<Button>().onClick.Bind(game, &Game::OnTouchNumber, index);
  return button;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& stage = *theme::AddPanel(board.area, "ObjectPanel", {.y = 0.76f, .w = 130, .h = 112},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = 16})
                       .object;
  stage.Add<Button>().onClick.Bind(game, &Game::SayName);
  game.objectView = theme::AddView3D(stage, "Object", {.w = -8, .h = -8});
  Object& squares = theme::AddBox(board.area, "Squares", {.y = 0.45f, .w = 176, .h = 44});
  // Pushed in order, so a square's place in the vector equals the index its button sends.
  for (int i = 0; i < Game::kSquares; ++i)
    game.squares.push_back(AddSquare(squares, i, game));
  Object& numbers = theme::AddBox(board.area, "Numbers", {.y = 0.18f, .w = 176, .h = 44});
  for (int i = 0; i < Game::kNumbers; ++i)
    game.numbers.push_back(AddNumber(numbers, i, game));
  game.numbersRow = numbers;
}

}  // namespace

// The span looks into the static table, so it stays valid; the level is not checked and must be 0,
// 1 or 2.
std::span<const WordSounds> WordsOfLevel(int level) {
  return kLevels[level];
}

// One round per word, with 1 to 4 as options. "bread" has the sounds p, a, n, so its right answer
// is "3".
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (int level = 0; level < 3; ++level) {
    for (const WordSounds& word : kLevels[level]) {
      kit::WordRound& round = rounds.emplace_back(
          kit::WordRound{.label = fmt::format("level {} {}", level + 1, word.id),
                         .right = {std::to_string(word.sounds.size())},
                         .clips = {std::string(word.id), std::string(kInstruction)}});
      for (int n = 1; n <= Game::kNumbers; ++n)
        round.options.push_back(std::to_string(n));
    }
  }
  return rounds;
}

// The index follows the level's wins, so this stays true until the first word is won, even if that
// word is dealt again.
bool Game::FirstWordOfGame() const {
  return currentLevel == 0 && optionIndex == 0;
}

void Game::Prepare() {
  levels = brinko::Levels(std::vector<int>(3, kOptionsPerLevel));
}

void Game::Deal() {
  // Shuffles only when the level changes. wordsLevel starts at -1, so the first deal always fills
  // the list.
  if (wordsLevel != currentLevel) {
    wordsLevel = currentLevel;
    words.assign(kLevels[currentLevel].begin(), kLevels[currentLevel].end());
    Random::Shuffle(words);
  }
  // Wins serve as the index, so a new deal without a win brings back the same word, and each win
  // moves on to the next.
  optionIndex = levels[currentLevel].wins;
  // Points into words, which is refilled only a few lines above, so the pointer is renewed before
  // anyone can use a stale one.
  current = &At(words, optionIndex);
  nextSyllable = 0;
  for (int i = 0; i < kNumbers; ++i)
    numbers[i]->Find("checkmark")->SetActive(false);
  for (const Ref<Object>& square : squares) {
    square->Get<Image>()->color = kWhite;
    square->Find("glow")->SetActive(false);
  }
  numbersRow->SetActive(false);
  objectView->ClearStage();
  currentObject = WordObjects::CreateExperience(
      current->id, {.vfs = &vfs,
                    .container = objectView->Stage(),
                    .placement = ExperienceDataObj{.scale = Vec3(1), .rotation = {0, 160, 0}}});
  objectView->FrameThing(0.85f);
  // Has to follow the creation of the thing, as it works on the animators found inside it.
  SetStill(true);
  canPlay = false;
}

// Unlocks before the instruction plays, so the child may start touching while it is still being
// spoken.
Task Game::Ask() {
  ShowBoard(0.3f);
  Unlock();
  canPlay = true;
  if (FirstWordOfGame()) ShowFirstHint(squares[0]);
  // The instruction is heard at the first word of each level; later words begin with the name
  // alone.
  if (optionIndex == 0) co_await Seconds(Instruct(kInstruction) + 0.24f);
  SayName();
}

// Speed 0 holds every animator at its present pose, and speed 1 lets it run on.
void Game::SetStill(bool still) {
  if (!currentObject) return;
  for (const Ref<Animator>& animator : currentObject->GetAllInChildren<Animator>(Search::All))
    animator->speed = still ? 0 : 1;
}

// The panel's button is bound when the scene is built, before any word is dealt, hence the check
// on current.
void Game::SayName() {
  if (current) PlaySound(std::string(current->id));
}

void Game::ShowFirstHint(Ref<Object> on) {
  Hint(on, on, HHMode::CLICK);
}

Task Game::PlayGlow(int index) {
  const Ref<Object> glow = squares[index]->Find("glow");
  glow->SetActive(true);
  co_await Seconds(kGlowSeconds);
  // The square may have been destroyed during the wait, so the reference is tested again.
  if (glow) glow->SetActive(false);
}

// Squares fill strictly from left to right. With three sounds and one square filled, touching the
// third square only makes the second glow, touching the second fills it, and touching the first
// repeats its sound. The fourth is past the word's end and gives the wrong sound once the others
// are filled. None of this is recorded as a mistake.
void Game::OnTouchSquare(int index) {
  if (!canPlay || !IsAsking()) return;
  const int n = Count(current->sounds);
  // Once all squares are filled the hint may be pointing at a number, so touches on squares leave
  // it alone.
  if (nextSyllable < n) HideHint();
  if (index > nextSyllable) {
    if (nextSyllable < n) {
      Run(PlayGlow(nextSyllable));
    } else {
      Say({kit::Effect("Touch/card_wrong")});
    }
    return;
  }
  if (index >= n) {
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  if (index == nextSyllable) {
    squares[index]->Get<Image>()->color = kSquareFillColor;
    nextSyllable = index + 1;
    // The numbers appear only now, so the child cannot answer before every sound has been
    // uncovered.
    if (nextSyllable == n) {
      numbersRow->SetActive(true);
      if (FirstWordOfGame()) ShowFirstHint(numbers[n - 1]);
    }
  }
  // Reached for a newly filled square and for one filled earlier; the test against n above keeps
  // the index inside sounds.
  Say({kit::WordTable::LetterSoundClip(Text(current->sounds[index]))});
}

void Game::OnTouchNumber(int index) {
  if (!canPlay || !IsAsking()) return;
  HideHint();
  const bool right = index + 1 == Count(current->sounds);
  // Every try is recorded, right or wrong, and a wrong one leaves the numbers open for another.
  Record(current->id, right, kCard.Unique());
  if (!right) {
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  // Closed before the sounds and the animation start, so a second touch cannot win the word twice.
  canPlay = false;
  Lock();
  numbers[index]->Find("checkmark")->SetActive(true);
  // The animators must run again first, or the animation would stay frozen at speed 0.
  SetStill(false);
  const float animation = WordObjects::AnimateExperience(currentObject, 0, true);
  const float praise =
      Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  // Sound and animation run together, so the longer one counts: 2.5 and 3 seconds give 4 with the
  // added second.
  Win(std::max(animation, praise) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Phonemic_Synthesis_Cards_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_PHS2"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Phonemic_Synthesis_Cards_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::synthesis_cards
