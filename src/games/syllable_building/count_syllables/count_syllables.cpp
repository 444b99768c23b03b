/*
 * Asks how many syllables a spoken word has and lets the child answer with number cards.
 * BuildScene makes the board and binds its touches to the game; Prepare loads the variant's levels
 * and words, Deal draws a word and its cards, and Ask speaks the question and opens the board.
 * OnTouchNumber then leads to OptionGood, which wins the round, or to OptionBad, which opens the
 * same word again. Deal's draw sets the current word, from which the later steps read the answer.
 * Rounds lists the same questions as plain data, without a scene.
 */
#include "games/syllable_building/count_syllables/count_syllables.h"

#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "core/app_modes.h"
#include "core/texts.h"
#include "games/syllable_building/word_levels.h"
#include "games/syllable_building/word_stage.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::count_syllables {
namespace {

using Game = Challenge_LIN_MAT_Count_Syllables;

constexpr std::string_view kInstruction = "companion_syllables_question";
/// The number cards' row, within the narrowest board.
constexpr float kCardSide = 52;
constexpr float kSpacing = 8;
constexpr float kNumbersWidth = 164;

// A level row reads: wins, wrong cards, lowest and highest wrong number, words. Draw throws once a
// level's words are used up, so a level needs at least as many words as wins: the first row has 4
// for 3.
const Variant kVariants[] = {
    {"LIN_MAT_Count_Syllables_1",
     "UAC_RSDIM1",
     {{3, 1, 1, 5, {"island", "clock", "trumpet", "dolphin"}},
      {3, 2, 1, 5, {"chocolate", "flower", "rocket", "volcano"}}},
     "ZUQ1_CS1"},
    {"LIN_MAT_Count_Syllables_2",
     "UAC_RSDIM2",
     {{2, 1, 1, 5, {"sun", "nest", "camel", "shoe"}},
      {3, 2, 1, 5, {"train", "dinosaur", "bear", "planet", "star"}},
      {3, 3, 1, 5, {"calculator", "microphone", "hippopotamus", "xylophone_cl"}}},
     "ZUQ1_CS2"},
    {"LIN_MAT_Count_Syllables_3",
     "UAC_RSDIM3",
     {{2, 1, 1, 5, {"cow", "octopus", "spider", "raccoon"}},
      {3, 2, 2, 7, {"chicken", "crocodile", "crab", "butterfly"}},
      {3, 3, 4, 8, {"shark", "dinosaur", "bat", "hippopotamus"}}},
     "ZUQ2_CS3"},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  const syllable_building::CountingBoard stage = syllable_building::AddCountingBoard(board);
  game.syllables = stage.syllables;
  game.objectView = stage.view;
  stage.tapObject.onClick.Bind(game, &Game::OnTouchExperience);
  game.row = stage.row;
  game.row->onTouch.Bind(game, &Game::AnimateSylAll);

  Object& row = *theme::AddRow(board.area, "Numbers", {.y = 0.17f, .h = 56}, kSpacing).object;
  const theme::Pill card =
      theme::AddPill(row, "Number", "1", {.w = 52, .h = 52}, {.size = 28, .radius = 14});
  card.object.Add<theme::PressEffect>();
  Count_Syllables_Number& number = card.object.Add<Count_Syllables_Number>();
  card.object.Add<Button>().onClick.Bind(number, &Count_Syllables_Number::OnClick);
  number.checkmark = theme::AddBadge(card.object, "check", theme::kGreen).object;
  PlaceAt(*number.checkmark, theme::kCornerMark);
  number.onTouch.Bind(game, &Game::OnTouchNumber);
  game.numbers = kit::AddDealer(card.object);
}

// Both ends of the range count. The range 1 to 5 with answer 3 gives 1, 2, 4, 5; the range 4 to 8
// with answer 3 gives all five, since the answer may lie outside it.
std::vector<int> Pool(const Level& level, int answer) {
  std::vector<int> pool;
  for (int n = level.lowest; n <= level.highest; ++n) {
    if (n != answer) pool.push_back(n);
  }
  return pool;
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

std::vector<kit::WordRound> Rounds(const Variant& variant) {
  syllable_building::WordLevels words;
  for (const Level& level : variant.levels)
    words.push_back(level.words);
  return syllable_building::RoundPerWord(
      words, [&](int level, const SylWord& word, kit::WordRound& round) {
        const Level& row = variant.levels[level - 1];
        const int answer = word.GetSyllablesCount();
        round.options.push_back(std::to_string(answer));
        round.right.push_back(std::to_string(answer));
        // The whole pool is listed, though a board shows just some of it. The test below counts
        // the answer too: four wrong numbers make 5 options, more than 3 wrong cards, so the right
        // answer stays.
        for (const int wrong : Pool(row, answer))
          round.options.push_back(std::to_string(wrong));
        // A board that cannot be dealt all its wrong numbers has no right answer either.
        if (Count(round.options) <= row.wrongCards) round.right.clear();
        round.clips = {word.id, std::string(kInstruction)};
      });
}

void Count_Syllables_Number::Set(int n, Color col, bool correct) {
  number = n;
  isCorrect = correct;
  object->name = fmt::format("Number_{}", n);
  kit::SetText(*object, std::to_string(n));
  kit::SetColor(*object, col);
  checkmark->SetActive(false);
}

// `wins` and `ids` are filled in one pass, so a level has the same place in both. `variant` points
// into the static table and stays valid for the whole game.
void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  std::vector<int> wins;
  std::vector<std::vector<std::string_view>> ids;
  for (const Level& level : variant->levels) {
    wins.push_back(level.wins);
    ids.push_back(level.words);
  }
  levels = Levels(wins);
  words.Reset(ids);
}

void Game::ClearGame() {
  WordGame::ClearGame();
  row->Hide();
  row->Clear();
}

void Game::Deal() {
  // The draw comes first: Answer() reads the current word, which this call sets.
  const SylWord& word = words.Draw(LevelNumber());
  row->SetWord(word);
  obj3d = syllable_building::ShowWordObject(*objectView, word.id, vfs);

  const Level& level = variant->levels[currentLevel];
  std::vector<int> pool = Pool(level, Answer());
  Random::Shuffle(pool);
  std::vector<int> shown{Answer()};
  // The pool must hold at least `wrongCards` numbers, or the copy would run past its end. The
  // ranges in the table span five or more numbers, so at least four are left without the answer,
  // and no level takes more than three.
  shown.insert(shown.end(), pool.begin(), pool.begin() + level.wrongCards);
  // The answer went in first; without this second shuffle it would be the first card of every row.
  Random::Shuffle(shown);
  // Cards share the row's width after the gaps, up to their full side. Three cards get (164 - 16)
  // / 3, about 49.3; two would get 78 and are held to 52.
  const float side =
      std::min(kCardSide, (kNumbersWidth - kSpacing * (Count(shown) - 1)) / Count(shown));
  for (const int n : shown) {
    Object& card = numbers->Deal("Number");
    card.Get<Count_Syllables_Number>()->Set(n, syllables->GetSecuencialColor(), n == Answer());
    card.Rect().SetSize(theme::Units(Vec2(side)));
  }
  numbers->Freeze();
}

Task Game::Ask() {
  ShowBoard();
  objectView->FrameThing(0.8f);
  const float question = Banner().ShowMessageWithAudio(
      Texts::GetTextActivities(kInstruction) + "...?", Sound(kInstruction), false);
  co_await Seconds(question + 0.1f);
  // With the help on, the tiles are in view before the word is heard; without it, OptionBad is
  // what brings them out. Unlock comes last, as the touch handlers do nothing until the game is
  // asking.
  if (visualHelpAtBeginning) row->Show();
  co_await Seconds(Say({Sound(CurrentWord().id)}));
  Unlock();
}

void Game::OnTouchNumber(Count_Syllables_Number& card) {
  if (!IsAsking()) return;
  if (card.isCorrect) {
    card.checkmark->SetActive(true);
    OptionGood(card.number);
  } else {
    theme::MarkWrong(*card.object);
    OptionBad(card.number);
  }
}

void Game::OptionGood(int numberOption) {
  Record(CurrentWord().idNormalized, true, kit::CardNamed(variant->card));
  Lock();
  const float said = PlayRight({Clips::GetAudioClipTeacherNumber(std::to_string(numberOption))});
  row->SayAll({}, said);
  const float animation =
      WordObjects::AnimateExperience(obj3d, CurrentWord().GetRandomAnimationId());
  // The wait is the longer of animation and speech, a second for each syllable, and 2.5 more: a 2
  // s animation, 1.5 s of speech and 3 syllables give 7.5.
  Win(std::max(animation, said) + Answer() + 2.5f);
}

void Game::OptionBad(int numberOption) {
  Record(CurrentWord().idNormalized, false, kit::CardNamed(variant->card));
  Lock();
  const float said = Say({kit::Effect("Touch/card_wrong"),
                          Clips::GetAudioClipTeacherNumber(std::to_string(numberOption))},
                         0);
  row->Show();
  // The wins start over, so the words must too. With 4 words and 3 wins, a mistake on the third
  // word would leave just that word and one other. The current word stays marked, because it is
  // the one asked next.
  if (AppModes::IsNormalMode()) {
    LevelBar().ResetLevelBar();
    words.PutBackOthers();
  }
  // The same word is asked again once its syllables have been heard.
  row->SayAll([this] { Unlock(); }, said);
}

// The touched syllable is ignored: whichever tile is touched, the whole word is said.
void Game::AnimateSylAll(const Text&) {
  if (IsAsking()) row->SayAll();
}

void Game::OnTouchExperience() {
  if (IsAsking()) PlaySound(CurrentWord().id);
}

// The index is a template argument so that each variant gets a function without parameters, the
// form in which the rounds are registered below.
template <int index>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(kVariants[index]);
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // The set counts a word once even if several levels share it. The second
                          // variant has 4 + 5 + 4 different words, so its card is made for 13.
                          std::set<std::string_view> questions;
                          for (const Level& level : variant.levels)
                            questions.insert(level.words.begin(), level.words.end());
                          entry.cards = syllable_building::CardOf(variant.card, Count(questions));
                          entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)}};
                        });
  kit::WordRounds::Register(std::string(kVariants[0].slug), RoundsOf<0>);
  kit::WordRounds::Register(std::string(kVariants[1].slug), RoundsOf<1>);
  kit::WordRounds::Register(std::string(kVariants[2].slug), RoundsOf<2>);
}

// Stands below the table because a file's global objects are built from top to bottom, and
// Register reads `kVariants`.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::count_syllables
