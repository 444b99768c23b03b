/*
 * Checks a game in which a row of elements is continued by choosing the right option. Continues
 * restates the rule of repetition, and the first test applies it to the questions of all three
 * levels, along with the colours and audio ids derived from element names. The other tests play
 * the game, to check which card an answer is recorded on and how the row and options fit a phone
 * screen.
 */
#include "games/comparing/create_patterns/create_patterns.h"

#include <gmock/gmock.h>

#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/recorded.h"
#include "tools/drive/play/roads.h"

namespace brinko::create_patterns {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_MAT_VIS_Create_Patterns_Elements_2;
constexpr char kSlug[] = "MAT_VIS_Create_Patterns_Elements_2";

/// Whether the row, followed by `option`, repeats its first `unit` elements.
bool Continues(const QuestionData& q, const std::vector<std::string>& option, size_t unit) {
  std::vector<std::string> row = q.pattern;
  row.insert(row.end(), option.begin(), option.end());
  // Each element is compared with its place in the first unit. With unit 2 and a row of a b a b,
  // the option a b passes, while b a fails at index 4, where b meets a.
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] != row[i % unit]) return false;
  }
  return true;
}

TEST(CreatePatterns, OnlyTheRightOptionContinuesEachRowAndEachElementHasItsLookAndVoice) {
  // The unit that repeats: the three animals, two shapes, three shapes.
  const size_t units[] = {3, 2, 3};
  for (int level = 0; level < 3; ++level) {
    ASSERT_EQ(Questions(level).size(), 6u);
    for (const QuestionData& q : Questions(level)) {
      SCOPED_TRACE(q.QuestionId());
      EXPECT_TRUE(Continues(q, q.correct, units[level]));
      for (const std::vector<std::string>& wrong : q.wrong) {
        EXPECT_FALSE(Continues(q, wrong, units[level]));
        // The names must differ as well as the elements, or a wrong option would go by the same
        // name as the right one.
        EXPECT_NE(QuestionData::NameOf(wrong), q.GetCorrectString());
      }
      for (const std::string& id : q.pattern) {
        // This works both ways: on level 0 every element must be white, and later none may be. An
        // unknown colour also comes out white, so an element without a known colour fails on the
        // later levels.
        EXPECT_EQ(GetColorFromObj(id) == kWhite, level == 0) << id;
      }
    }
  }
  EXPECT_TRUE(GetIsSmall("triangle_red_small"));
  EXPECT_FALSE(GetIsSmall("square_red"));
  EXPECT_EQ(GetColorFromObj("square_unknown"), kWhite);
  // A hyphen parts the elements and an underscore their attributes. The ids keep that order, and
  // an element with no size adds none.
  EXPECT_THAT(GetObjsAudio("rectangle_green_small-square_red"),
              ElementsAre("mvcpe2_rectangle", "mvcpe2_green", "mvcpe2_small", "mvcpe2_square",
                          "mvcpe2_red"));
}

TEST(CreatePatterns, AWrongOptionIsRecordedUnderThePatternAndTheSameRowIsAskedAgain) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_60_secuence", kSlug);
  drive::Play play(driver, kSlug, true);
  drive::PlayUntil(play, [&] { return play.Find<Game>().IsAsking(); }, "the first row");
  // Copied before the answer, so the expected id does not depend on what the game asks next.
  const QuestionData asked = play.Find<Game>().current;
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_ICDP_CSP", asked.QuestionId(), 2, 1}));
}

TEST(CreatePatterns, TheLaterLevelsRecordAWrongAndARightOptionOnTheirOwnCard) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  for (const int level : {1, 2}) {
    drive::PlayUntil(
        play, [&] { return game.CurrentLevel() == level && game.IsAsking(); }, "the level");
    // The id is kept as it was when the level began, while the play goes on and game.current may
    // change.
    const std::string asked = game.current.QuestionId();
    drive::PlayUntil(
        play, [&] { return drive::RecordedWrongAndRight("UAC_ICDP_ASP", asked); },
        "a wrong and a right option on the card of the later levels");
  }
}

TEST(CreatePatterns, OnThePhoneTheWholeRowFillsItsStripAndTheOptionsStayOnTheScreen) {
  drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking(); }, "the first row");
  // Once the right option is in, the pattern and its copies stand in the row, the mark gone.
  float whole = 0;
  for (int i = 0; i < game.row->ChildCount(); ++i) {
    // Only the widths of the elements are added, so gaps between them do not count: in a strip
    // 1000 wide they must cover at least 900 themselves.
    if (game.row->Child(i).name != "question") whole += game.row->Child(i).Rect().Size().x;
  }
  EXPECT_GE(whole, 0.9f * game.dropZone->Rect().Size().x);
  for (const Ref<Object>& option : game.options->Dealt()) {
    const std::optional<Rect> rect = drive::SeenRect(*option);
    // An option that is not seen has no rectangle, so the test stops here before its edges are
    // read.
    ASSERT_TRUE(rect) << option->name;
    EXPECT_GE(rect->min.x, 0) << option->name;
    EXPECT_LE(rect->Max().x, kPhoneScreen.pixels.x) << option->name;
  }
}

}  // namespace
}  // namespace brinko::create_patterns
