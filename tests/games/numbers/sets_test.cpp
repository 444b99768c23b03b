#include <gmock/gmock.h>

#include <map>

#include "challenges/cards/open_cards.h"
#include "challenges/framework/ui_companion_message.h"
#include "content/vfs.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/numbers/sets_hub/sets_hub.h"
#include "games/numbers/subtraction_sets/subtraction_sets.h"
#include "games/numbers/sum_sets/sum_sets.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::sets {
namespace {

using subtraction_sets::Challenge_MAT_VIS_1_Subtraction_Sets;
using sum_sets::Challenge_MAT_VIS_1_Sum_Sets;

/// Plays an activity with its player, and calls `look` once on each board that it deals, as soon
/// as the board asks, until `boards` have been seen.
/// `between` runs on every look at the screen, between the boards too.
template <class Game>
void PlayLooking(drive::AppDriver& driver, const std::string& slug, int boards,
                 const std::function<void(const Game&)>& look,
                 const std::function<void(const Game&)>& between = {}) {
  drive::EnterActivity(driver, slug);
  drive::Play play(driver, slug, false);
  const drive::Move& move = drive::Player::For(slug);
  const Game& game = play.Find<Game>();
  // By reference, which tells a card from a later one made where it was.
  std::vector<Ref<Object>> cardsSeen;
  const std::string scene = Scenes::Current();
  int seen = 0;
  for (int frames = 0; seen < boards && frames < 60 * 600; frames += 10) {
    driver.Step(10);
    if (Scenes::Current() != scene) break;
    if (between) between(game);
    if (!game.IsAsking()) continue;
    // A board deals cards that have not been seen before.
    bool fresh = false;
    for (const Ref<Object>& card : game.cards->Dealt()) {
      if (std::ranges::find(cardsSeen, card) != cardsSeen.end()) continue;
      cardsSeen.push_back(card);
      fresh = true;
    }
    if (fresh) {
      if constexpr (std::same_as<Game, Challenge_MAT_VIS_1_Sum_Sets>) {
        if (game.currentPhase == 1) ++seen, look(game);
      } else {
        ++seen;
        look(game);
      }
      if (seen == boards) break;
    }
    move(play);
  }
  EXPECT_EQ(seen, boards) << slug;
}

int ObjectsOn(const SetGroup& group) {
  int live = 0;
  for (const Object* child : group.view->Stage().Children()) {
    live += !child->IsDoomed();
  }
  return live;
}

TEST(SetsGames, EveryTableHasRoomForItsWinsAndOffersItsAnswers) {
  std::vector<sum_sets::Variant> sums(sum_sets::Variants().begin(), sum_sets::Variants().end());
  sums.push_back(sum_sets::HundredEdition());
  for (const sum_sets::Variant& variant : sums) {
    for (int level = 1; level <= 4; ++level) {
      // Two wins a level, and a question that is asked is never asked again.
      EXPECT_GT(std::ranges::count(variant.equations, level, &NumberEquation::level), 2)
          << variant.slug << " " << level;
    }
    for (const NumberEquation& equation : variant.equations) {
      const std::vector<int> addends = {equation.first, equation.second};
      const std::vector<int> sets = OptionsPool(variant.countFrom, variant.countTo, addends, 5);
      const std::vector<int> total =
          OptionsPool(variant.countFrom, variant.countTo, {equation.GetResponse()}, 5);
      EXPECT_EQ(Count(sets), 5);
      EXPECT_EQ(std::ranges::count(sets, equation.first),
                equation.first == equation.second ? 2 : 1);
      EXPECT_EQ(std::ranges::count(total, equation.GetResponse()), 1);
      EXPECT_EQ(Count(total), 5);
    }
  }
  for (const subtraction_sets::Variant& variant : subtraction_sets::Variants()) {
    const std::vector<int> wins = {3, 3, 4};
    for (int level = 1; level <= 3; ++level) {
      EXPECT_GT(std::ranges::count(variant.equations, level, &NumberEquation::level),
                wins[level - 1]);
    }
    for (const NumberEquation& equation : variant.equations) {
      EXPECT_GE(equation.GetResponse(), 0);
      const std::vector<int> pool = subtraction_sets::OptionsPool(variant, equation.GetResponse());
      EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), 5u) << equation.first;
      EXPECT_EQ(std::ranges::count(pool, equation.GetResponse()), 1);
    }
  }
}

TEST(SetsGames, ASetOfUpToTwentyLiesOnTwoRingsAndALargerOneInRowsOfTen) {
  EXPECT_EQ(SetPlace(0, 5, 0), Vec3(0));
  EXPECT_NEAR(glm::length(SetPlace(1, 5, 0)), 0.55f, 1e-5f);
  EXPECT_NEAR(glm::length(SetPlace(2, 5, 0)), 0.35f, 1e-5f);
  std::set<std::pair<int, int>> places;
  for (int i = 0; i < 100; ++i) {
    const Vec3 at = SetPlace(i, 100, 0);
    places.insert(
        {static_cast<int>(std::round(at.x * 100)), static_cast<int>(std::round(at.y * 100))});
  }
  EXPECT_EQ(places.size(), 100u);
}

// Over a whole game of each activity: each set holds the objects of its number, and the total
// as many as the sum; what was taken away is marked, and the rest is what is left.
TEST(SetsGames, EverySetHoldsTheObjectsOfTheNumbersAsked) {
  for (const sum_sets::Variant& variant : sum_sets::Variants()) {
    drive::AppDriver driver;
    PlayLooking<Challenge_MAT_VIS_1_Sum_Sets>(
        driver, variant.slug, 8,
        [](const Challenge_MAT_VIS_1_Sum_Sets& game) {
          const std::vector<int> numbers = {game.current.first, game.current.second};
          for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(game.groups[i]->value, numbers[i]);
            EXPECT_EQ(Count(game.groups[i]->objects), numbers[i]);
            EXPECT_EQ(ObjectsOn(*game.groups[i]), numbers[i]);
            EXPECT_EQ(game.groups[i]->zone->name, std::to_string(numbers[i]));
          }
          EXPECT_EQ(game.sumBox->name, std::to_string(game.current.GetResponse()));
        },
        [](const Challenge_MAT_VIS_1_Sum_Sets& game) {
          if (game.finalSet->objects.empty()) return;
          EXPECT_EQ(Count(game.finalSet->objects), game.current.GetResponse());
          EXPECT_EQ(ObjectsOn(*game.finalSet), game.current.GetResponse());
        });
  }
  for (const subtraction_sets::Variant& variant : subtraction_sets::Variants()) {
    drive::AppDriver driver;
    PlayLooking<Challenge_MAT_VIS_1_Subtraction_Sets>(
        driver, variant.slug, 10, [](const Challenge_MAT_VIS_1_Subtraction_Sets& game) {
          const SetGroup& group = *game.groups[0];
          EXPECT_EQ(group.value, game.current.GetResponse());
          EXPECT_EQ(Count(group.objects), game.current.first);
          EXPECT_EQ(ObjectsOn(group), game.current.first);
          EXPECT_EQ(std::ranges::count_if(group.objects,
                                          [](const Ref<Object>& o) { return o->name == "rotten"; }),
                    game.current.second);
        });
  }
}

// A right total credits the addends of its own question, and the banner's touch ends with the
// game.
TEST(SumSets, ATotalCreditsOnlyItsOwnAddendsAndTheBannerForgetsTheGame) {
  drive::AppDriver driver;
  std::vector<NumberEquation> asked;
  PlayLooking<Challenge_MAT_VIS_1_Sum_Sets>(
      driver, "MAT_VIS_2_Sum_Sets", 3,
      [&](const Challenge_MAT_VIS_1_Sum_Sets& game) { asked.push_back(game.current); });
  asked.pop_back();  // The third board is only seen.
  std::map<std::string, int> successes;
  std::map<std::string, int> attempts;
  for (const NumberEquation& equation : asked) {
    const std::string first = std::to_string(equation.first);
    const std::string second = std::to_string(equation.second);
    // The first set, both sets together, and the total.
    successes[first] += 3;
    successes[second] += 2;
    attempts[first] += 3;
    attempts[second] += 2;
  }
  ACUnique* card = OpenCards::GetUniqueAchievementCard("UAC_SDC610");
  ASSERT_NE(card, nullptr);
  for (const auto& [question, expected] : successes) {
    const QuestionData* data = card->FindQuestion(question);
    ASSERT_NE(data, nullptr) << question;
    EXPECT_EQ(data->scsObtained, expected) << question;
    EXPECT_EQ(data->atsObtained, attempts[question]) << question;
  }

  const Ref<Button> bannerButton = UICompanionMessage::Instance().bannerMessage->Get<Button>();
  ASSERT_TRUE(bannerButton);
  EXPECT_TRUE(bannerButton->onClick.HasListeners());
  drive::ReturnToMain(driver);
  EXPECT_FALSE(bannerButton->onClick.HasListeners());
  EXPECT_EQ(UICompanionMessage::Instance().bannerMessage->LocalScale(), Vec3(1));
}

/// The first board of the sum of sets, ready for the child.
const Challenge_MAT_VIS_1_Sum_Sets& FirstBoard(drive::AppDriver& driver, const std::string& slug) {
  drive::EnterActivity(driver, slug);
  drive::Play play(driver, slug, false);
  const auto& game = play.Find<Challenge_MAT_VIS_1_Sum_Sets>();
  driver.WaitFor([&] { return game.IsAsking(); }, 30);
  return game;
}

// A card is judged where it is let go: passing over its set first counts for nothing, and one let
// go at once goes back to its own place.
TEST(SumSets, ACardCountsWhereItIsLetGo) {
  drive::AppDriver driver;
  const auto& game = FirstBoard(driver, "MAT_VIS_1_Sum_Sets");
  const Ref<Object> card = game.cards->Find(std::to_string(game.current.first));
  const Vec3 home = card->LocalPosition();
  driver.Press(drive::Driver::PointOn(card));
  driver.MoveTo(drive::Driver::PointOn(game.groups[0]->zone), 0.3f);
  // Below the set, where nothing takes a card.
  const Rect set = *drive::SeenRect(*game.groups[0]->zone);
  driver.MoveTo(set.Center() + Vec2(0, set.size.y), 0.3f);
  driver.Release();
  driver.Wait(0.5f);
  EXPECT_EQ(game.correctCount, 0);
  EXPECT_FALSE(game.groups[0]->answered);
  EXPECT_NEAR(glm::distance(card->LocalPosition(), home), 0, 0.01f);

  const Ref<Object> other = game.cards->Dealt().back();
  const Vec3 otherHome = other->LocalPosition();
  driver.Press(drive::Driver::PointOn(other));
  driver.Release();
  driver.Wait(0.5f);
  EXPECT_NEAR(glm::distance(other->LocalPosition(), otherHome), 0, 0.01f);
}

// When both sets hold as many, a set that has its number takes no second card: the other set
// does.
TEST(SumSets, EqualSetsEachTakeOneCard) {
  bool met = false;
  for (uint64_t seed = 1; seed <= 12 && !met; ++seed) {
    drive::AppDriver driver({.driver = {.seed = seed}});
    const auto& game = FirstBoard(driver, "MAT_VIS_2_Sum_Sets");
    if (game.current.first != game.current.second) continue;
    met = true;
    const std::string number = std::to_string(game.current.first);
    driver.Drag(game.cards->Find(number), game.groups[0]->zone);
    driver.Wait(0.5f);
    ASSERT_TRUE(game.groups[0]->answered);
    driver.Drag(game.cards->Find(number), game.groups[0]->zone);
    driver.Wait(0.5f);
    EXPECT_EQ(game.correctCount, 1);
    EXPECT_FALSE(game.groups[1]->answered);
    driver.Drag(game.cards->Find(number), game.groups[1]->zone);
    driver.Wait(0.5f);
    EXPECT_EQ(game.correctCount, 2);
    EXPECT_TRUE(game.groups[1]->answered);
  }
  EXPECT_TRUE(met);
}

// Every story of every question reads whole in each language, and what is left agrees with its
// noun: one fine fruit, three fine fruits, one fine rocket, three fine rockets.
TEST(SubtractionSets, EveryStoryReadsWholeAndAgreesInGenderAndNumber) {
  using subtraction_sets::Kind;
  struct Expected {
    const char* language;
    Kind kind;
    const char* object;
    int left;
    const char* ending;
  };
  const std::vector<Expected> endings = {
      {"ES", Kind::Fruits, "apple", 1, "¡Muy bien! Queda 1 fruta buena."},
      {"ES", Kind::Fruits, "apple", 3, "¡Muy bien! Quedan 3 frutas buenas."},
      {"ES", Kind::Vehicles, "rocket", 1, "¡Muy bien! Queda 1 cohete bueno."},
      {"ES", Kind::Vehicles, "motorcycle", 4, "¡Muy bien! Quedan 4 motos buenas."},
      {"PT", Kind::Balls, "ball", 2, "Muito bem! Sobraram 2 bolas boas."},
      {"PT", Kind::Vehicles, "bus", 1, "Muito bem! Sobrou 1 ônibus bom."},
      {"EN", Kind::Vehicles, "car", 2, "Very good! I have 2 cars left."},
  };
  for (const char* language : {"ES", "EN", "PT"}) {
    const drive::AppDriver driver({.language = language});
    for (const subtraction_sets::Variant& variant : subtraction_sets::Variants()) {
      for (const NumberEquation& equation : variant.equations) {
        for (const std::string& object : variant.objects) {
          for (const subtraction_sets::Spoken& spoken :
               {subtraction_sets::Story(variant, equation, object),
                subtraction_sets::Question(variant, equation, object),
                subtraction_sets::Ending(variant, equation, object)}) {
            EXPECT_THAT(spoken.text.Utf8(), testing::Not(testing::HasSubstr("<NF")))
                << language << " " << variant.slug << " " << equation.first << "-"
                << equation.second << " " << object;
          }
        }
      }
    }
    for (const Expected& expected : endings) {
      if (std::string_view(expected.language) != language) continue;
      const subtraction_sets::Variant& variant = *std::ranges::find(
          subtraction_sets::Variants(), expected.kind, &subtraction_sets::Variant::kind);
      const NumberEquation equation{.first = expected.left + 1, .second = 1, .operatorType = '-'};
      EXPECT_EQ(subtraction_sets::Ending(variant, equation, expected.object).text.Utf8(),
                expected.ending);
    }
  }
}

TEST(SetsHub, AnActivityOpensOnceTheOneBeforeHasTwoStars) {
  using Stars = std::vector<int>;
  using Locks = std::vector<bool>;
  const std::vector<std::pair<Stars, Locks>> cases = {
      {{0, 0, 0}, {false, true, true}},   {{1, 0, 0}, {false, true, true}},
      {{2, 0, 0}, {false, false, true}},  {{3, 2, 0}, {false, false, false}},
      {{0, 2, 0}, {false, false, false}}, {{0, 0, 3}, {false, true, false}},
  };
  for (const auto& [stars, locks] : cases) {
    EXPECT_EQ(sets_hub::Locks(stars), locks) << testing::PrintToString(stars);
  }
}

TEST(SetsHub, ItsFirstCardOpensTheFirstGameAndALockedOneNothing) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Sets_Hub_Subtraction");
  drive::Play play(driver, "MAT_VIS_Sets_Hub_Subtraction", false);
  const auto& hub = play.Find<sets_hub::Challenge_MAT_VIS_Sets_Hub>();
  driver.Wait(1);
  ASSERT_EQ(Count(hub.gridGeneric->templates), 3);
  driver.Tap(hub.gridGeneric->templates[1]->padlock);
  driver.Wait(2);
  EXPECT_EQ(Scenes::Current(), "Challenge_MAT_VIS_Sets_Hub");
  driver.Tap(hub.gridGeneric->templates[0]->object);
  driver.UntilScene("Challenge_MAT_VIS_1_Subtraction_Sets");
}

}  // namespace
}  // namespace brinko::sets
