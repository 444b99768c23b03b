/*
 * Plays a two-level kitchen game in which the child picks, from a ring of foods, those whose
 * Spanish names hold a diphthong. Deal lays the shuffled foods and Ask speaks the two sentences
 * before it lets the child play. A right choice goes from OnChosen through OptionGood to the
 * plate, and OnFoodInBowl and ShowCorrect then finish it and either open the ring again or start
 * the next game. The flag blockInteraction stays set through each of these stretches, so that one
 * food at a time is under way.
 */
#include "games/syllable_building/kitchen/diphthong_kitchen.h"

#include <map>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_table/word_table.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::kitchen {
namespace {

using Game = Challenge_LIN_KIN_Kitchen_Words_Diphthongs_1;

constexpr CardCode kCard{"KWD1"};
constexpr float kFirstRingTurn = 23;

// The leading number is the wins needed, and it equals the count of right words, 5 and 4. As a
// chosen food cannot be chosen again, a number above that count could never be reached.
const DiphthongLevel kLevels[] = {
    {5,
     {"celery", "olive_s", "oil", "pepper_seasoning", "walnut_s"},
     {"avocado", "salt", "lettuce"},
     "companion_prepare_salad",
     "companion_identify_diphthongs_salad"},
    {4,
     {"raspberry", "plum_s", "vanilla", "honey"},
     {"grape", "apple", "cream", "chocolate"},
     "companion_prepare_dessert",
     "companion_identify_diphthongs_dessert"},
};

// Foods that need a size of their own. PlacingOf shrinks these and the defaults alike by 0.8, so
// 0.6 here ends as 0.48.
const std::map<std::string_view, FoodPlacing> kPlacings{
    {"avocado", {.scale = 0.6f}},          {"apple", {.scale = 0.6f}},
    {"olive_s", {.scale = 0.6f}},          {"salt", {.scale = 0.6f}},
    {"pepper_seasoning", {.scale = 0.6f}},
};

void BuildScene(Scene& scene) {
  Game& game = BuildKitchen<Game>(scene);
  // The first salad's ring is turned by its own angle: the view starts on one of its plates.
  game.camera->object->SetEuler({8, kFirstRingTurn, 0});
  const theme::Pill top =
      theme::AddPill(*game.board->object, "TopText", {}, {.y = 0.94f, .w = 150, .h = 40},
                     {.color = theme::kPaper, .size = 24});
  game.topTextRect = top.object;
  game.topText = top.label;
  top.object.SetActive(false);
}

}  // namespace

std::span<const DiphthongLevel> DiphthongLevels() {
  return kLevels;
}

std::vector<kit::WordRound> DiphthongRounds() {
  std::vector<kit::WordRound> rounds;
  for (int level = 0; level < Count(kLevels); ++level) {
    const DiphthongLevel& row = kLevels[level];
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {}", level + 1), .needed = row.timesToWin});
    std::vector<std::string_view> plates = row.words;
    plates.insert(plates.end(), row.fillWords.begin(), row.fillWords.end());
    for (const std::string_view plate : plates) {
      round.options.emplace_back(plate);
      // Right words are found by their syllables and not taken from the level's list, so a word
      // put in the wrong list shows up in the round.
      if (kit::WordTable::SpanishSylWord(level + 1, std::string(plate), false).GetDiptong())
        round.right.emplace_back(plate);
      round.clips.emplace_back(plate);
    }
    round.clips.emplace_back(row.firstSentence);
    round.clips.emplace_back(row.secondSentence);
  }
  return rounds;
}

// Searches the right words of both levels, whichever is being played, so a right word of one level
// must not serve as a filler on the other.
bool Game::CheckFood(const SylWord& word) const {
  for (const DiphthongLevel& level : kLevels) {
    if (std::ranges::find(level.words, word.id) != level.words.end()) return true;
  }
  return false;
}

FoodPlacing Game::PlacingOf(std::string_view id) const {
  const auto found = kPlacings.find(id);
  FoodPlacing placing = found == kPlacings.end() ? FoodPlacing{} : found->second;
  placing.scale *= 0.8f;
  return placing;
}

void Game::Prepare() {
  levels = {kLevels[0].timesToWin, kLevels[1].timesToWin};
  PlayMusic("Insert-Quarter", 0.3f);
}

void Game::ClearGame() {
  // The base class clears first; the foods that reached the bowl are kept in foodsHistory and are
  // destroyed here.
  KitchenGame::ClearGame();
  for (const FoodReady& food : foodsHistory) {
    if (food.obj) food.obj->Destroy();
  }
  foodsHistory.clear();
  ShowTopText(false, {});
}

void Game::Deal() {
  lastWord = false;
  // Stays set until Ask has spoken both sentences.
  blockInteraction = true;
  const DiphthongLevel& level = kLevels[currentLevel];
  std::vector<SylWord> options;
  for (const std::string_view id : level.words)
    options.push_back(kit::WordTable::SpanishSylWord(LevelNumber(), std::string(id)));
  for (const std::string_view id : level.fillWords)
    options.push_back(kit::WordTable::SpanishSylWord(LevelNumber(), std::string(id)));
  Random::Shuffle(options);
  // The first level's turn must match the camera's angle set in BuildScene, so both use
  // kFirstRingTurn.
  LayFoods(options, currentLevel == 0 ? kFirstRingTurn : 0);
}

Task Game::Ask() {
  ShowBoard();
  ShowFoods();
  const DiphthongLevel& level = kLevels[currentLevel];
  Banner().HideMessageNow();
  co_await Seconds(Instruct(level.firstSentence));
  co_await Seconds(Instruct(level.secondSentence));
  Banner().HideMessageNow();
  blockInteraction = false;
  Unlock();
}

void Game::OnFirstTap(KitchenFoodDrag& food) {
  KitchenGame::OnFirstTap(food);
  ShowTopText(true, food.word.id);
}

void Game::OnChosen(KitchenFoodDrag& food) {
  // A right food keeps its name on top, since HighlightDiptongOnTop is about to colour it; a wrong
  // one loses it.
  if (!food.rightOption) ShowTopText(false, {});
  food.interactable = false;
  // The chosen food keeps on spinning, into the bowl.
  if (food.rightOption) return OptionGood(food);
  Run(food.AnimateError());
  OptionBad(food);
}

void Game::ShowTopText(bool show, const std::string& id) {
  // Hidden first in every case, so a false flag or an empty id simply leaves it hidden.
  topTextRect->SetActive(false);
  if (!show || id.empty()) return;
  topText->text = Name(id);
  topTextRect->SetActive(true);
}

// Changes the text alone and relies on OnFirstTap having shown the pill. In "miel" the "ie" is
// coloured; a word without a diphthong keeps its plain name.
void Game::HighlightDiptongOnTop(const SylWord& word) {
  const std::optional<Text> diphthong = word.GetDiptong();
  if (!diphthong) return;
  topText->text = SylWord::Highlight(word.word.ToLower(), *diphthong, "#ff7272");
}

void Game::OptionGood(KitchenFoodDrag& food) {
  Record(food.word.idNormalized, true, kCard.Unique());
  // Holds off other choices until ShowCorrect, because foodReady has room for a single food.
  blockInteraction = true;
  // Counted before the food travels, so that ShowCorrect already sees this win when it tests the
  // level.
  CountWin();
  SendToPlate(food);
  HighlightDiptongOnTop(food.word);
  Say({kit::Effect("Touch/card_success"), Sound(food.word.id)});
}

// Leaves blockInteraction alone, so the child can try another food straight away.
void Game::OptionBad(KitchenFoodDrag& food) {
  AnimateExperienceError(*food.object, {1, 0, 0}, false);
  Record(food.word.idNormalized, false, kCard.Unique());
  PlayWrong();
}

void Game::OnFoodInBowl() {
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  // Both animations read foodReady, so they must start before ShowCorrect empties it.
  Tween::Scale(foodReady->obj, Vec3(0), 3);
  DropIntoBowl(*foodReady->obj, 2);
  ShowCorrect();
}

void Game::ShowCorrect() {
  // The object is still shrinking and falling, so it is only noted here and destroyed later, in
  // ClearGame.
  foodsHistory.push_back(*foodReady);
  foodReady.reset();
  if (levels[currentLevel].CheckIfWin()) {
    // On the last win blockInteraction is left set, and the next Ask clears it.
    lastWord = true;
    StartGame(4);
  } else if (!lastWord) {
    blockInteraction = false;
  }
  ShowTopText(false, {});
}

void RegisterDiphthongKitchen() {
  Activities::Register({.slug = "LIN_KIN_Kitchen_Words_Diphthongs_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 17),
                        .hubs = {{CatalogueList::hubsWYJ20, "LIN_KIN_Kitchen_Words_Diphthongs_1"}},
                        .books = {TQMODE::WYJ20}});
  kit::WordRounds::Register("LIN_KIN_Kitchen_Words_Diphthongs_1", DiphthongRounds);
}

namespace {
const Activities::Registration kRegistration(RegisterDiphthongKitchen);
}  // namespace

}  // namespace brinko::kitchen
