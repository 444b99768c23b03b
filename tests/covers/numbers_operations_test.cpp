/*
 * Checks the sums a child makes by showing cube faces to the camera, first through the text
 * helpers alone and then in the real app with its tracker. Open shows a sign face and taps its
 * model to bring up the canvas, and ShowNumber then gives it one operand at a time. The second
 * operand completes an operation, so a number after it begins the next. The equals sign counts out
 * animals in a grid instead, where taps number the boxes. The counters trackingTimes and
 * countChildren are static, so they belong to no single canvas or grid.
 */
#include "covers/maths/numbers_operations.h"

#include <gtest/gtest.h>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "core/setting_keys.h"
#include "covers/maths/equal_objects.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "theme/view_3d.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

using Overlay = NumbersOperationsInCanvas;

TEST(ResultCards, ShowTheIntegerDigitTheSeparatorAndTwoDecimalsCutNotRounded) {
  struct Case {
    float value;
    const char* text;
    const char* shown;
  };
  // The row for two thirds tells cutting from rounding: 0.6666667 is shown as 0.66, where rounding
  // would give 0.67. The card text also drops what the full text keeps.
  const Case cases[] = {
      {81, "81", "81"},
      {-4, "-4", "-4"},
      {3.5f, "3.5", "3.5"},
      {1.0f / 3, "0.3333333", "0.33"},
      {2.0f / 3, "0.6666667", "0.66"},
      {0.125f, "0.125", "0.12"},
      {0, "0", "0"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    EXPECT_EQ(Overlay::ResultText(each.value), each.text);
    EXPECT_EQ(Overlay::ShownCharacters(each.value), each.shown);
  }
  // Float division by zero gives not-a-number for 0/0 and infinity for 4/0; neither has digits to
  // show, so both become "x".
  EXPECT_EQ(Overlay::ResultText(0.0f / 0.0f), "x");
  EXPECT_EQ(Overlay::ResultText(4.0f / 0.0f), "x");
}

TEST(ResultCards, OnlyTheLastCharacterOfANumberTargetCounts) {
  EXPECT_EQ(Overlay::DigitOf("cube_07_number_5"), 5);
  // A face numbered 12 reads as 2, and a name that ends in a letter, or an empty one, gives no
  // digit at all.
  EXPECT_EQ(Overlay::DigitOf("marker_number_12"), 2);
  EXPECT_EQ(Overlay::DigitOf("marker_activity_kin_tracing_numbers"), std::nullopt);
  EXPECT_EQ(Overlay::DigitOf(""), std::nullopt);
}

std::string NumberFace(int n) {
  // Digits 0 to 4 are on cube 06 and 5 to 9 on cube 07, so 4 gives "cube_06_number_4" and 5 gives
  // "cube_07_number_5".
  return fmt::format("cube_0{}_number_{}", n < 5 ? 6 : 7, n);
}

std::string SignFace(char sign) {
  constexpr std::string_view kSigns = "+-*/=";
  // Faces count from one in the order of kSigns: '/' stands at index 3 and gives
  // "cube_08_special_4".
  return fmt::format("cube_08_special_{}", kSigns.find(sign) + 1);
}

std::string SignModel(char sign) {
  switch (sign) {
    case '+':
      return "symbol_plus(Clone)";
    case '-':
      return "symbol_minus(Clone)";
    case '*':
      return "symbol_multiply(Clone)";
    case '/':
      return "symbol_divide(Clone)";
    default:
      return "symbol_equal(Clone)";
  }
}

/// The real app, camera and tracker: a sign face is shown and tapped, then number faces.
class CubeMaths : public testing::Test {
 protected:
  explicit CubeMaths(std::string language = "ES", ScreenShape screen = kTabletScreen)
      : app({.driver = {.screen = screen}, .language = std::move(language)}) {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    // The main scene alone is not enough: the tests show targets, and the tracker recognises them
    // through its databases.
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  }
  // Runs after the body of each test on this fixture, so an error or a missing item reported on
  // the way fails a test whose own checks passed.
  ~CubeMaths() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  // Leaves the canvas open and waiting for its first operand. The reference holds only while that
  // canvas lives, which a division by zero ends.
  Overlay& Open(char sign) {
    drive::ShowTargets(app, {SignFace(sign)});
    app.Wait(1);
    app.Tap(SignModel(sign));
    app.Until([] { return bool(FindComponent<Overlay>()); }, "the maths canvas", 3);
    app.Wait(0.5f);
    return *FindComponent<Overlay>();
  }
  /// The number face alone in view, after a moment with nothing.
  void ShowNumber(int n) {
    // The empty view makes the next face arrive as a new find instead of following straight on
    // from the one before.
    drive::ShowTargets(app, {});
    app.Wait(0.6f);
    drive::ShowTargets(app, {NumberFace(n)});
    const std::string face = NumberFace(n);
    app.Until([&] { return BrinkoDataTrackable::Instance().trackableFound == face; },
              "the number found", 5);
    app.Step(2);
  }
  /// The clips that the canvas says over that many seconds, each once as it starts.
  std::vector<std::string> Listen(const Overlay& overlay, float seconds) {
    std::vector<std::string> heard;
    const Ref<AudioSource> voice = overlay.object->Get<AudioSource>();
    Asset<AudioClip> last;
    float last_position = 0;
    for (float waited = 0; waited < seconds; waited += 1 / 60.0f) {
      app.Step();
      // Silence leaves the last clip and position as they were, so a pause between two clips does
      // not count as a start.
      if (!voice || !voice->IsPlaying() || !voice->clip) continue;
      // A repeated clip shows only by its position falling back: in 0.66 the second "6" is the
      // same clip as the first. A clip already playing at the call is listed too, since nothing
      // has been heard yet.
      const bool started = voice->clip.Get() != last.Get() || voice->Position() < last_position;
      if (started) heard.push_back(voice->clip->Name());
      last = voice->clip;
      last_position = voice->Position();
    }
    return heard;
  }
  static std::vector<std::string> ResultCards() {
    std::vector<std::string> names;
    // Without a row in the scene the list is empty, which differs from a row still waiting for its
    // result: that one holds "CardAux" alone.
    const Ref<Object> row = FindObject("CardsResult");
    for (int i = 0; row && i < row->ChildCount(); ++i)
      names.push_back(row->Child(i).name);
    return names;
  }

  drive::AppDriver app;
};

// One line of the table below: the faces to show, the app's language, and the cards and clips
// expected for them.
struct Operation {
  char sign;
  int a;
  int b;
  const char* language;
  std::vector<std::string> cards;
  /// What is said from the second operand on.
  std::vector<std::string> said;
};

class EachOperation : public CubeMaths, public testing::WithParamInterface<Operation> {
 protected:
  EachOperation() : CubeMaths(GetParam().language) {}
};

TEST_P(EachOperation, ShowsAndSaysTheResultOfTheTwoFacesShown) {
  const Operation& op = GetParam();
  Overlay& overlay = Open(op.sign);
  EXPECT_EQ(ResultCards(), std::vector<std::string>{"CardAux"});
  ShowNumber(op.a);
  EXPECT_EQ(overlay.cardOne->name, std::to_string(op.a));
  // Gives the first number time to be taken and said, so that its voice does not run into what
  // Listen hears after the second.
  app.Wait(2);
  ShowNumber(op.b);
  EXPECT_EQ(Listen(overlay, 7), op.said);
  EXPECT_EQ(ResultCards(), op.cards);
  EXPECT_TRUE(overlay.canvasRaycaster->takesTouches);
}

// The language decides both the separator's card and its word, hence 2/3 twice. A fraction is said
// digit by digit, while 81 takes two cards but one clip. The minus of 3 - 7 has its own card and
// is said as "Less".
const Operation kOperations[] = {
    {'/', 2, 3, "EN", {"0", ".", "6", "6"}, {"equals_to", "0", "Dot", "6", "6"}},
    {'/', 2, 3, "ES", {"0", ",", "6", "6"}, {"equals_to", "0", "Comma", "6", "6"}},
    {'-', 3, 7, "EN", {"-", "4"}, {"equals_to", "Less", "4"}},
    {'*', 4, 2, "ES", {"8"}, {"equals_to", "8"}},
    {'+', 3, 5, "EN", {"8"}, {"equals_to", "8"}},
    {'*', 9, 9, "ES", {"8", "1"}, {"equals_to", "81"}},
};

std::string OperationName(const testing::TestParamInfo<Operation>& info) {
  constexpr std::string_view kNames[] = {"Times", "Plus", "Minus", "Divide"};
  constexpr std::string_view kSigns = "*+-/";
  // Test names may hold only letters, digits and underscores, so the sign is spelt out, as in
  // "2Divide3_EN". The language at the end keeps the two quotients of 2 and 3 apart, as names must
  // be unique. kNames has to follow the order of kSigns.
  return fmt::format("{}{}{}_{}", info.param.a, kNames[kSigns.find(info.param.sign)], info.param.b,
                     info.param.language);
}

INSTANTIATE_TEST_SUITE_P(CubeMaths, EachOperation, testing::ValuesIn(kOperations), OperationName);

TEST_F(CubeMaths, AThirdNumberStartsANewOperationAndTheRowSaysTheResultWhenTouched) {
  Overlay& overlay = Open('*');
  ShowNumber(9);
  app.Wait(2);
  ShowNumber(8);
  app.Wait(6);
  ASSERT_EQ(ResultCards(), (std::vector<std::string>{"7", "2"}));
  app.Tap(FindObject("CardsResult"));
  // The touched row says the whole number in one clip, not "7" and then "2".
  EXPECT_EQ(Listen(overlay, 2), std::vector<std::string>{"72"});

  ShowNumber(3);
  // The 3 counts as a first operand: the count is back at one, and the row has lost the 72 and
  // holds only its placeholder.
  EXPECT_EQ(Overlay::trackingTimes, 1);
  EXPECT_EQ(overlay.cardOne->name, "3");
  EXPECT_EQ(ResultCards(), std::vector<std::string>{"CardAux"});
}

TEST_F(CubeMaths, ANumberShownWhileTheResultIsComingStartsAfreshAndTheOldResultNeverShows) {
  Overlay& overlay = Open('+');
  ShowNumber(9);
  app.Wait(2);
  ShowNumber(8);
  // Arrives little more than half a second after the 8, before the cards for 17 are due. The six
  // seconds that follow are long enough for a leftover result to show itself.
  ShowNumber(3);
  app.Wait(6);
  EXPECT_EQ(Overlay::trackingTimes, 1);
  EXPECT_EQ(overlay.cardOne->name, "3");
  EXPECT_EQ(ResultCards(), std::vector<std::string>{"CardAux"});
  EXPECT_TRUE(overlay.canvasRaycaster->takesTouches);
}

class CubeMathsOnPhone : public CubeMaths {
 protected:
  CubeMathsOnPhone() : CubeMaths("EN", kPhoneScreen) {}
};

TEST_F(CubeMathsOnPhone, ALongQuotientShrinksItsCardsToFitAndTheNextOperationRestoresThem) {
  Overlay& overlay = Open('/');
  // Taken before any operand, as the full card size to which the next operation must return.
  const float side = overlay.sC;
  ShowNumber(1);
  app.Wait(2);
  ShowNumber(3);
  app.Wait(7);
  ASSERT_EQ(ResultCards(), (std::vector<std::string>{"0", ".", "3", "3"}));
  // Four cards have to cost at least a tenth of the size; the 0.01 only allows for float error.
  EXPECT_LT(overlay.sC, side * 0.9f + 0.01f);
  // All of them on the screen.
  const Ref<Object> row = FindObject("CardsResult");
  const Rect screen = Ui::ScreenRect(*overlay.object);
  for (int i = 0; i < row->ChildCount(); ++i) {
    const Rect card = Ui::ScreenRect(row->Child(i));
    EXPECT_GE(card.min.x, screen.min.x) << i;
    EXPECT_LE(card.min.x + card.size.x, screen.min.x + screen.size.x) << i;
  }

  ShowNumber(2);
  // The size comes back with the first number of the new operation, before there is any new result
  // to lay out.
  EXPECT_FLOAT_EQ(overlay.sC, side);
}

TEST_F(CubeMaths, DividingByZeroSaysSorryAndCloses) {
  // The returned canvas is not kept, since this test ends with it gone.
  Open('/');
  ShowNumber(4);
  app.Wait(2);
  ShowNumber(0);
  app.Wait(8);
  EXPECT_FALSE(FindComponent<Overlay>());
  // Removing the canvas is not enough: the shared handler's flag must be cleared and the main
  // canvas enabled again.
  EXPECT_FALSE(BrinkoTrackableEventHandler::Shared().canvasOperationsActived);
  EXPECT_TRUE(FindObject("CanvasUI")->Get<Canvas>()->IsEnabled());
}

TEST_F(CubeMaths, AFaceThatIsNoNumberOnlyPrompts) {
  Overlay& overlay = Open('+');
  drive::ShowTargets(app, {"cube_01_letter_a"});
  app.Wait(1.5f);
  // The name ends in "a", which is no digit, so no operand is counted and the canvas stays open
  // for a real one.
  EXPECT_EQ(Overlay::trackingTimes, 0);
  EXPECT_FALSE(FindComponent<EqualObjects>());
  EXPECT_TRUE(overlay.object->IsActive());
}

TEST_F(CubeMaths, TheEqualsSignCountsOutEachNumberAsAGridOfOneKind) {
  Overlay& overlay = Open('=');
  ShowNumber(5);
  EqualObjects& grid = *overlay.equalObjects;
  app.Until(
      [&] {
        return std::ranges::all_of(
            grid.boxes, [](const Ref<Object>& box) { return box && box->ChildCount() == 1; });
      },
      "five animals", 5);
  app.Wait(0.5f);
  // A single box in front, then two rows of two.
  ASSERT_EQ(grid.matrix->ChildCount(), 3);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(grid.matrix->Child(row).ChildCount(), row == 0 ? 1 : 2);

  // Taps count in the order of tapping; a box tapped again says its own count.
  const auto tap = [&](int box) {
    // Each tap is heard after the one before has ended.
    app.Until(
        [&] {
          return std::ranges::none_of(
              grid.boxes.at(box)->GetAll<AudioSource>(),
              [](const Ref<AudioSource>& each) { return each->IsPlaying(); });
        },
        "the box silent", 5);
    app.Tap(grid.boxes.at(box));
    app.Step(2);
    return grid.boxes.at(box)->Get<EqualCount>()->count;
  };
  // What the box says as it is tapped.
  const auto said = [&](int box) {
    for (const Ref<AudioSource>& source : grid.boxes.at(box)->GetAll<AudioSource>()) {
      // Only a source that is playing counts, so the clip of an earlier tap that has ended is not
      // reported.
      if (source->IsPlaying() && source->clip) return source->clip->Name();
    }
    return std::string();
  };
  // Box 3 is tapped first and gets 1, box 0 gets 2, and box 3 tapped again keeps its 1. The shared
  // count therefore ends at 2 after three taps.
  EXPECT_EQ(tap(3), 1);
  EXPECT_EQ(said(3), "1");
  EXPECT_EQ(tap(0), 2);
  EXPECT_EQ(said(0), "2");
  EXPECT_EQ(tap(3), 1);
  EXPECT_EQ(said(3), "1");
  EXPECT_EQ(EqualObjects::countChildren, 2);

  // Two numbers in quick succession: only the second one's animals come.
  ShowNumber(9);
  // Noted before the 2 is shown, because the next grid overwrites lastObject.
  const std::string kindOfNine = grid.lastObject;
  ShowNumber(2);
  app.Wait(3);
  int animals = 0;
  for (const Ref<Object>& box : grid.boxes)
    animals += box ? box->ChildCount() : 0;
  // Animals of the nine that still arrived would raise this sum above two. A box that is gone adds
  // nothing.
  EXPECT_EQ(animals, 2);
  EXPECT_EQ(grid.boxes.size(), 2u);
  // Two grids running never show one kind.
  EXPECT_NE(grid.lastObject, kindOfNine);
}

TEST_F(CubeMaths, EveryKindComesAndFillsItsBoxWithoutWhatItLeavesOut) {
  Overlay& overlay = Open('=');
  EqualObjects& grid = *overlay.equalObjects;
  std::set<std::string> seen;
  // Scans until every kind has been seen, but 38 times at most, so a kind that never comes fails
  // the last check instead of looping for ever.
  for (int number = 2; number < 40 && seen.size() < EqualObjects::kKinds.size(); ++number) {
    // Alternating 2 and 3 keeps each face different from the one before, so a name left from the
    // last scan cannot end ShowNumber's wait early.
    ShowNumber(number % 2 == 0 ? 2 : 3);
    app.Until(
        [&] {
          // The test for an empty list is needed because all_of is true of no boxes.
          return !grid.boxes.empty() && std::ranges::all_of(grid.boxes, [](const Ref<Object>& box) {
            return box && box->ChildCount() == 1;
          });
        },
        "the animals", 5);
    app.Wait(1.5f);
    SCOPED_TRACE(grid.lastObject);
    seen.insert(grid.lastObject);
    // The lizard comes without its twig and the block that stands for its cube. Measured square
    // to the grid, each fills the most of its box that it should.
    grid.matrix->SetLocalEuler(Vec3(0));
    for (const Ref<Object>& box : grid.boxes) {
      box->SetLocalEuler(Vec3(0));
      const std::optional<Bounds> drawn = theme::DrawnBounds(box->Child(0));
      ASSERT_TRUE(drawn);
      // Dividing by the box's scale gives shares of the box, so 1 fills it. Only the longest side
      // must pass 0.7, as a long, thin animal leaves the others small.
      const Vec3 size = drawn->Size() / box->WorldScale();
      EXPECT_GT(std::max({size.x, size.y, size.z}), 0.7f);
    }
  }
  EXPECT_EQ(seen.size(), EqualObjects::kKinds.size());
}

/// The counting grid as a child sees it, on each screen.
class CountingOnScreen : public CubeMaths, public testing::WithParamInterface<ScreenShape> {
 protected:
  CountingOnScreen() : CubeMaths("EN", GetParam()) {}
};

TEST_P(CountingOnScreen, ATouchInTheMiddleOfEachAnimalAsDrawnCountsThatAnimalOfEveryKind) {
  Overlay& overlay = Open('=');
  EqualObjects& grid = *overlay.equalObjects;
  std::set<std::string> counted;
  for (int scan = 0; scan < 40 && counted.size() < EqualObjects::kKinds.size(); ++scan) {
    // Five and seven both stand in three rows, the back ones partly behind the front ones.
    const int number = scan % 2 == 0 ? 5 : 7;
    ShowNumber(number);
    app.Until(
        [&] {
          // The size must match as well, or the full grid of the scan before, with seven boxes
          // instead of five, would end the wait at once.
          return std::ssize(grid.boxes) == number &&
                 std::ranges::all_of(grid.boxes, [](const Ref<Object>& box) {
                   return box && box->ChildCount() == 1;
                 });
        },
        "the animals", 6);
    app.Wait(1);
    // A kind that has come before is not tapped again; the scan only moves on to the next number.
    if (!counted.insert(grid.lastObject).second) continue;
    SCOPED_TRACE(grid.lastObject);
    // From the front row to the back, each touched where its animal is drawn.
    for (int k = 0; k < number; ++k) {
      // Aims at the animal as drawn and not at its box, since a child touches what is seen.
      const std::optional<Rect> drawn = drive::SeenRect(grid.boxes.at(k)->Child(0));
      ASSERT_TRUE(drawn) << "box " << k;
      app.TapAt(drawn->Center());
      app.Wait(0.4f);
      // Tapping in box order makes the count k + 1, so the third animal must say 3. A touch that
      // fell on a neighbour would leave this box with another count.
      EXPECT_EQ(grid.boxes.at(k)->Get<EqualCount>()->count, k + 1) << "box " << k;
    }
    EXPECT_EQ(EqualObjects::countChildren, number);
  }
  EXPECT_EQ(counted.size(), EqualObjects::kKinds.size());
}

// The names go by index, so the phone has to stay first in the list of values.
INSTANTIATE_TEST_SUITE_P(Screens, CountingOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace brinko
