/*
 * Plays the registered activities through the app driver, once to a successful finish and once
 * under forty monkey steps. The lists of ways are built while GoogleTest sets up its parameters,
 * before a test body runs, so each builder registers the families itself. A last test checks the
 * registry alone, without a driver.
 */
#include <gtest/gtest.h>

#include "challenges/framework/activities.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

struct Way {
  std::string slug;
  std::string language;
  /// On the phone, with mistakes; otherwise on the tablet, without.
  bool rough = false;

  AppOptions Options() const {
    return {.driver = {.screen = rough ? kPhoneScreen : kTabletScreen, .seed = rough ? 2u : 1u},
            .language = language};
  }
};

/// Both ways in an activity's first language, and one way in each of the others.
std::vector<Way> WaysToPlay() {
  RegisterFamilies();
  std::vector<Way> ways;
  for (const Activity* activity : Activities::All()) {
    ways.push_back({activity->slug, NameOf(activity->languages.front())});
    for (int index = 0; index < Count(activity->languages); ++index) {
      // Even indexes are rough: with three languages, the first gets tablet and phone, the second
      // tablet, the third phone.
      ways.push_back({activity->slug, NameOf(activity->languages[index]), index % 2 == 0});
    }
  }
  return ways;
}

std::vector<Way> WaysToMonkey() {
  RegisterFamilies();
  // "Main" is added by hand because the loop yields only activities; rough stays false, so the
  // monkey keeps to the tablet and seed 1.
  std::vector<Way> ways{{"Main", "ES"}};
  for (const Activity* activity : Activities::All()) {
    ways.push_back({activity->slug, NameOf(activity->languages.front())});
  }
  return ways;
}

std::string NameOfWay(const testing::TestParamInfo<Way>& info) {
  // GoogleTest needs unique names of letters, digits and underscores, so slugs must hold nothing
  // else.
  return fmt::format("{}_{}_{}", info.param.slug, info.param.language,
                     info.param.rough ? "phone" : "tablet");
}

using Finishes = testing::TestWithParam<Way>;
using SurvivesAMonkey = testing::TestWithParam<Way>;

TEST_P(Finishes, ByTouchesAlone) {
  AppDriver driver(GetParam().Options());
  const RunReport report = PlayActivity(driver, GetParam().slug, GetParam().rough);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
}

TEST_P(SurvivesAMonkey, AndReturns) {
  AppDriver driver(GetParam().Options());
  const RunReport report = Monkey(driver, GetParam().slug, 40);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
}

// The driver holds every other activity that reaches its results to store its play.
TEST(EveryActivity, ThatRecordsNoAnswersRegistersNoCards) {
  RegisterFamilies();
  for (const Activity* activity : Activities::All()) {
    // EXPECT lets the loop go on, so one run names every offending slug.
    if (activity->recordsNoAnswers) EXPECT_TRUE(activity->cards.IsEmpty()) << activity->slug;
  }
}

INSTANTIATE_TEST_SUITE_P(Activity, Finishes, testing::ValuesIn(WaysToPlay()), NameOfWay);
INSTANTIATE_TEST_SUITE_P(Activity, SurvivesAMonkey, testing::ValuesIn(WaysToMonkey()), NameOfWay);

}  // namespace
}  // namespace brinko::drive
