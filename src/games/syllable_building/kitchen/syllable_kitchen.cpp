/*
 * Runs a kitchen round in which a food is right when its name has as many syllables as a word
 * drawn from the level. Prepare picks the country's levels, Deal draws the word and lays the ring
 * hidden, and Ask shows it and speaks the instruction. A right choice goes through OptionGood to
 * the plate, and OnFoodInBowl follows once the camera looks at the bowl. blockInteraction spans
 * these steps: it is set from the deal to the end of the instruction, and from a right choice
 * until that food's syllables are said.
 */
#include "games/syllable_building/kitchen/syllable_kitchen.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/text/text_3d.h"
#include "platform/ui/canvas_group.h"
#include "theme/palette.h"

namespace brinko::kitchen {
namespace {

using Game = Challenge_LIN_MAT_Syllable_Kitchen_1;

constexpr CardCode kCard{"ICSPS"};
constexpr std::string_view kInstruction = "companion_search_and_select_ingredients";

/// The word that the announcement says after the count, in the kitchen's own voice.
std::string_view CountWord(int count) {
  return count == 1 ? "syllable" : "syllables";
}

void BuildScene(Scene& scene) {
  Game& game = BuildKitchen<Game>(scene);
  game.syllables = game.object->Add<SyllableController>();
  const Ref<Object> area = game.board->object;
  game.row = kit::AddTileRow(*area, {.y = 0.94f, .h = 46}, *game.syllables);
  // The sign is a child of the bowl, so it keeps its place over it; its "1" stands only until Deal
  // writes the count.
  Object& sign = game.bowl->AddChild("Sign");
  sign.SetLocalPosition({0, 1.1f, 0});
  Text3D& number = sign.Add<Text3D>("1", 6, theme::kInk);
  number.font = Typeface::PrintBold;
  game.textBowl = sign;
}

}  // namespace

// Each level has four foods in all, which is the case that Deal turns the ring for.
std::vector<KitchenLevel> SyllableKitchenLevels(bool chile) {
  return {{2, {"cheese", chile ? "avocado" : "pear", "celery"}, {"salt"}},
          {2, {"tomato", "lettuce"}, {"olive", "egg"}},
          {2, {"mushroom_s", "carrot"}, {chile ? "banana" : "orange", "apple"}}};
}

std::vector<kit::WordRound> SyllableKitchenRounds() {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    const std::vector<KitchenLevel> levels = SyllableKitchenLevels(chile);
    for (int level = 0; level < Count(levels); ++level) {
      std::vector<std::string_view> plates = levels[level].words;
      plates.insert(plates.end(), levels[level].fillWords.begin(), levels[level].fillWords.end());
      for (const std::string_view asked : levels[level].words) {
        const int count = Count(kit::WordTable::SpanishSyllables(asked));
        kit::WordRound& round = rounds.emplace_back(kit::WordRound{
            .label = fmt::format("{} level {} {}", chile ? "Chile" : "elsewhere", level + 1, asked),
            .needed = levels[level].timesToWin});
        for (const std::string_view plate : plates) {
          round.options.emplace_back(plate);
          // Right goes by the count and not by the list a food comes from, as in CheckFood: a fill
          // word with as many syllables as the asked one would be right too.
          if (Count(kit::WordTable::SpanishSyllables(plate)) == count)
            round.right.emplace_back(plate);
          round.clips.emplace_back(plate);
        }
        round.clips.emplace_back(kInstruction);
        round.clips.emplace_back(CountWord(count));
      }
    }
  }
  return rounds;
}

// LayFoods calls this for each food as it lays it, so questionWord must be set before the ring is
// laid.
bool Game::CheckFood(const SylWord& word) const {
  return word.GetSyllablesCount() == Asked();
}

void Game::Prepare() {
  table = SyllableKitchenLevels(Country::FromChile());
  std::vector<int> wins;
  for (const KitchenLevel& level : table)
    wins.push_back(level.timesToWin);
  // Built from the table in its order, since currentLevel indexes both.
  levels = Levels(wins);
}

void Game::ClearGame() {
  KitchenGame::ClearGame();
  row->Clear();
  row->Hide();
}

void Game::ShowCount() {
  row->SetText(fmt::format("{} Sílabas", Asked()));
  row->Show();
}

void Game::Deal() {
  lastWord = false;
  blockInteraction = true;
  const KitchenLevel& level = table[currentLevel];
  std::vector<SylWord> candidates;
  for (const std::string_view id : level.words)
    candidates.push_back(kit::WordTable::SpanishSylWord(LevelNumber(), std::string(id)));
  Random::Shuffle(candidates);
  // Only the level's own words can be asked; the fill words join the options after the draw.
  questionWord = candidates.front();
  std::vector<SylWord> options = candidates;
  for (const std::string_view id : level.fillWords)
    options.push_back(kit::WordTable::SpanishSylWord(LevelNumber(), std::string(id)));
  Random::Shuffle(options);
  // Unturned, four foods would stand on the axes, one of them straight between the child and the
  // bowl. A turn of 45 degrees puts them on the diagonals, with the bowl in a gap.
  LayFoods(options, Count(options) == 4 ? 45 : 0);
  textBowl->Get<Text3D>()->text = std::to_string(Asked());
}

Task Game::Ask() {
  ShowBoard();
  ShowFoods();
  const Text line =
      Text(fmt::format(fmt::runtime(Texts::GetTextActivities(kInstruction).Utf8()), Asked())) + ".";
  const std::vector<kit::Clip> clips{Sound(kInstruction),
                                     Clips::GetAudioClipTeacherNumber(std::to_string(Asked())),
                                     Sound(CountWord(Asked()))};
  Banner().HideMessageNow();
  // Taps stay blocked for the whole message and one second more; only then does the count take its
  // place at the top.
  co_await Seconds(Banner().ShowMessageWithAudio(line, clips, true) + 1);
  ShowCount();
  blockInteraction = false;
  Unlock();
}

void Game::OptionGood(KitchenFoodDrag& food) {
  Record(food.word.idNormalized, true, kCard.Unique());
  // foodReady holds a single food, so no other may be chosen until this one is in the bowl and its
  // syllables are said.
  blockInteraction = true;
  CountWin();
  SendToPlate(food);
  Say({kit::Effect("Touch/card_success"), Sound(food.word.id),
       Congratulations::GetAudioClipRandomCongratulation()},
      0);
}

// Only this food is blocked, for the second that AnimateError takes; the others can still be
// tapped.
void Game::OptionBad(KitchenFoodDrag& food) {
  AnimateExperienceError(*food.object, {1, 0, 0}, false);
  Record(food.word.idNormalized, false, kCard.Unique());
  Say({kit::Effect("Touch/card_wrong"), Sound(food.word.id)}, 0);
}

void Game::OnFoodInBowl() {
  Say({kit::Effect("Touch/card_success")});
  DropIntoBowl(*foodReady->obj, 2);
  row->SetWord(foodReady->word);
  row->Show();
  row->SayAll([this] { EnableInteraction(); }, 2, 2);
  // The win was counted in OptionGood, but the level's end is judged here, so that the last food
  // also goes into the bowl.
  if (!levels[currentLevel].CheckIfWin()) return;
  lastWord = true;
  // The figure grows with the syllables the row has to say: 7 for a word of three.
  StartGame(Asked() + 4);
}

void Game::EnableInteraction() {
  // After the last food, taps stay blocked until the next deal has been asked.
  if (lastWord) return;
  blockInteraction = false;
  ShowCount();
}

void RegisterSyllableKitchen() {
  Activities::Register({.slug = "LIN_MAT_Syllable_Kitchen_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 13),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ2_SOK1"}}});
  kit::WordRounds::Register("LIN_MAT_Syllable_Kitchen_1", SyllableKitchenRounds);
}

namespace {
const Activities::Registration kRegistration(RegisterSyllableKitchen);
}  // namespace

}  // namespace brinko::kitchen
