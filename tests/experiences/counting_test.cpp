/*
 * Runs the app through a simulated camera and checks the counting grid that a number cube brings,
 * reading the results from the grid's own fields. The fixture first brings the app to its Main
 * scene with the tracker's databases loaded, since targets are shown to that tracker. A test then
 * usually goes through Show, which waits for the grid, and UntilFilled, which waits for its
 * objects, before it taps boxes. The layout test does without the camera and builds its grids
 * directly. At the end of each test the fixture also demands that the app has logged no errors and
 * missed nothing.
 */
#include <gtest/gtest.h>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "content/clips.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "experiences/catalogue/symbols.h"
#include "experiences/counting/number.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

constexpr char kFive[] = "cube_07_number_5";

/// Takes a face's grid away in the frame in which it appears, before any object can come, however
/// long the tracker goes on looking.
class LoseTheFirstGrid final : public Component {
 public:
  // The search comes first in the condition, so the flag is set only once a grid exists. Until
  // then each frame just looks again.
  void Update() override {
    const Ref<Number> number = FindComponent<Number>();
    if (!number || std::exchange(done, true)) return;
    number->object->Get<BrinkoTrackableEventHandler>()->OnTrackingLost();
  }

 private:
  // Once set, it keeps this component from taking the grid away again after the test has reported
  // the target found.
  bool done = false;
};

class Counting : public testing::Test {
 protected:
  Counting() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  }
  // The app is a member and still alive here, so an error logged during a test fails it even when
  // its own expectations held.
  ~Counting() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  // The grid returned may still be empty, because its objects come over time. Call UntilFilled
  // before tapping a box or reading what is in it.
  Number& Show(const std::string& face) {
    drive::ShowTargets(app, {face});
    app.Until([] { return bool(FindComponent<Number>()); }, "the counting grid", 10);
    return *FindComponent<Number>();
  }
  // A box counts as filled once it has a child. Before that it is an empty place in the grid.
  static bool Filled(const Number& number) {
    return std::ranges::all_of(number.boxes,
                               [](const Ref<Object>& box) { return box->ChildCount() > 0; });
  }
  // The half second after the last object leaves room for what follows it, such as the plural name
  // that the first tapping test reads right away.
  void UntilFilled(const Number& number) {
    app.Until([&] { return Filled(number); }, "every object", 5);
    app.Wait(0.5f);
  }
  static NumberBox& Box(const Number& number, int index) {
    return *number.boxes.at(index)->Get<NumberBox>();
  }
  // Goes by the circle that a counted box holds, so it gives how many boxes are counted in the
  // current pass.
  static int Circles(const Number& number) {
    return static_cast<int>(std::ranges::count_if(
        number.boxesInMatrix, [](const Ref<NumberBox>& box) { return bool(box->circle); }));
  }

  drive::AppDriver app;
};

TEST_F(Counting, FacesLayOutTheirRowsFromTheShortOneAndLiftSmallNumbers) {
  struct Case {
    int face;
    std::vector<int> rows;
  };
  // The remainder makes the short row and comes first: 14 in rows of four gives 2, 4, 4, 4, while
  // 9 in rows of three leaves no short row. Face 0 still has one row with one box.
  for (const Case& each : std::vector<Case>{{0, {1}},
                                            {5, {1, 2, 2}},
                                            {9, {3, 3, 3}},
                                            {13, {1, 4, 4, 4}},
                                            {14, {2, 4, 4, 4}},
                                            {20, {4, 4, 4, 4, 4}}}) {
    SCOPED_TRACE(each.face);
    Object& target = Object::Create("cube_07_number_x");
    // Made on a bare object with no tracking, so GetBoxes can be called at once and its rows read
    // in the same frame.
    Number& number = target.Add<Number>(each.face);
    Object& grid = number.GetBoxes(each.face);
    std::vector<int> rows;
    for (const Object* row : grid.Children()) {
      if (row->name.starts_with("Row ")) rows.push_back(row->ChildCount());
    }
    EXPECT_EQ(rows, each.rows);
    EXPECT_EQ(std::ssize(number.boxes), number.numObjects);
    // The offset is present for faces 1 to 9 alone, so of these cases 5 and 9 have it and 0, 13,
    // 14 and 20 do not.
    EXPECT_EQ(number.tPY.has_value(), each.face >= 1 && each.face <= 9);
    // The short row lies furthest back; the others are centred.
    const Object& first = grid.Child(1);
    // The slack of 0.01 lets equal depths pass, as when one row is both the first and the last.
    EXPECT_LT(first.LocalPosition().z, grid.Child(grid.ChildCount() - 1).LocalPosition().z + 0.01f);
    target.Destroy();
  }
}

TEST_F(Counting, EachTappedBoxSaysTheNextCountAndAFullPassStartsAfresh) {
  Number& number = Show(kFive);
  UntilFilled(number);
  EXPECT_EQ(number.numObjects, 5);
  const std::string kind = number.boxes[0]->Child(0).name;
  for (const Ref<Object>& box : number.boxes)
    EXPECT_EQ(box->Child(0).name, kind);
  // Once all have come, their name is said, in the plural.
  const Ref<AudioSource> name = number.matrix->Get<AudioSource>();
  ASSERT_TRUE(name && name->clip);
  EXPECT_TRUE(name->clip->Name().ends_with("_s")) << name->clip->Name();

  // Tapped from the last box to the first, so that a count taken from the box's place would show:
  // box 4 must say 5 - 4 = 1 and box 0 must say 5.
  for (int index = 4; index >= 0; --index) {
    app.Tap(number.boxes[index]);
    const NumberBox& box = Box(number, index);
    EXPECT_TRUE(box.audioNumber->IsPlaying());
    app.Wait(0.6f);
    EXPECT_EQ(box.audioNumber->clip, Clips::GetAudioClipTeacherNumber(std::to_string(5 - index)));
  }
  EXPECT_EQ(Circles(number), 5);
  EXPECT_TRUE(number.completedCountObjects);

  // Tapping a counted box again says its count again, and counts nothing.
  app.Tap(number.boxes[1]);
  // The pass of five was complete, so this tap clears the five circles and counts box 1 as the
  // first of a new pass.
  app.Wait(0.6f);
  EXPECT_EQ(Circles(number), 1);
  app.Tap(number.boxes[1]);
  app.Wait(0.6f);
  // The counter holds the next number to give. After one counted box it is 2, and the repeated tap
  // has not moved it on to 3.
  EXPECT_EQ(number.counterTouch, 2);
  EXPECT_EQ(Box(number, 1).audioNumber->clip, Clips::GetAudioClipTeacherNumber("1"));
}

TEST_F(Counting, TapsDuringAPulseLeaveTheBoxItsSize) {
  Number& number = Show(kFive);
  UntilFilled(number);
  NumberBox& box = Box(number, 2);
  // Read before the first tap. A pulse that took a half-risen size for the resting one would end
  // above this value.
  const float rest = number.boxes[2]->LocalScale().x;
  // Quick taps, each while the pulse of the one before is still rising.
  const Vec2 point = *drive::TouchPoint(*number.boxes[2]);
  // Each tap takes two frames, one pressed and one released, so all three fall within six frames.
  // The point was found beforehand and does not follow the box as it swells.
  for (int tap = 0; tap < 3; ++tap) {
    app.Press(point);
    app.Step();
    app.Release();
    app.Step();
  }
  app.Wait(1);
  EXPECT_FALSE(box.pulse.clicked);
  EXPECT_NEAR(number.boxes[2]->LocalScale().x, rest, 1e-4f);
}

TEST_F(Counting, AfterALanguageChangeACountedBoxSaysItsCountInTheNewLanguage) {
  Number& number = Show(kFive);
  UntilFilled(number);
  // Box 3 becomes 1 and box 0 becomes 2, so the order of the taps, not of the boxes, is what must
  // survive the change of language.
  app.Tap(number.boxes[3]);
  app.Tap(number.boxes[0]);
  app.Wait(0.6f);
  Language::SetInfo(LANGUAGE::EN);
  MainSceneLink::Instance().wordOutdated.Emit();
  app.Wait(0.5f);
  // Looked up after the change, so it is the English clip. Box 0 must hold it without being tapped
  // again.
  const Asset<AudioClip> two = Clips::GetAudioClipTeacherNumber("2");
  EXPECT_EQ(Box(number, 0).audioNumber->clip, two);
  app.Tap(number.boxes[4]);
  app.Wait(0.6f);
  // The third box tapped says 3, which shows that the count went on across the change instead of
  // starting over.
  EXPECT_EQ(Box(number, 4).audioNumber->clip, Clips::GetAudioClipTeacherNumber("3"));
  // Without this, two lookups that both found nothing would compare equal and the checks above
  // would pass.
  EXPECT_NE(two, nullptr);
}

TEST_F(Counting, ObjectsThatCouldNotComeWhileTheTargetWasAwayComeWhenItReturns) {
  // Lost before the first object came, and found again before a number's second is out.
  Object::Create("Loser").Add<LoseTheFirstGrid>();
  Number& number = Show(kFive);
  BrinkoTrackableEventHandler& handler = *number.object->Get<BrinkoTrackableEventHandler>();
  app.Wait(0.5f);
  EXPECT_TRUE(std::ranges::none_of(number.boxes,
                                   [](const Ref<Object>& box) { return box->ChildCount() > 0; }));
  handler.OnTrackingFound();
  app.Wait(0.5f);
  // Being found again does not fill the grid at once: half a second later some boxes are still
  // empty.
  EXPECT_FALSE(Filled(number));
  UntilFilled(number);

  // Through the camera: the grid pauses while the cube is away, and stays whole when it is back.
  drive::ShowTargets(app, {});
  app.Wait(0.3f);
  drive::ShowTargets(app, {kFive});
  app.Wait(1);
  // The same component as before means that the grid was kept through the loss and not built anew.
  EXPECT_EQ(FindComponent<Number>(), Ref<Number>(number));
  EXPECT_TRUE(Filled(number));
}

TEST_F(Counting, ObjectsComeAlsoWhenAnotherCubeIsFoundBeforeThem) {
  drive::ShowTargets(app, {kFive, "cube_04_letter_t"});
  app.Until([] { return bool(FindComponent<Number>()); }, "the counting grid", 10);
  Number& number = *FindComponent<Number>();
  // The turtle's face is the one found last, before the first object comes.
  FindObject("cube_04_letter_t")->Get<BrinkoTrackableEventHandler>()->OnTrackingFound();
  // Confirms that the number is no longer the target found last, so the filling that follows
  // cannot depend on it being so.
  EXPECT_EQ(BrinkoDataTrackable::Instance().trackableFound, "cube_04_letter_t");
  UntilFilled(number);
}

TEST_F(Counting, AHubNumberButtonOpensTheGridWhoseBackButtonReturnsToTheHub) {
  AppModes::Instance().appType = APPTYPE::TQ;
  AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
  AppModes::Instance().tqMode = TQMODE::KVY2;
  drive::ShowTargets(app, {"cube_06_number_3"});
  app.Wait(4);
  // The hub comes first in this mode, so the grid appears only after its button is tapped and not
  // on sight of the cube.
  app.Tap(app.UntilReady("HubButton_", 10));
  app.Until([] { return bool(FindComponent<Number>()); }, "the counting grid", 10);
  Number& number = *FindComponent<Number>();
  UntilFilled(number);
  EXPECT_EQ(number.numObjects, 3);
  app.Tap("HubButtonBack");
  app.Wait(4);
  EXPECT_FALSE(FindComponent<Number>());
  EXPECT_TRUE(FindObject("HubButton_"));
}

TEST_F(Counting, TwoSignsTappedWithinASecondOpenOneMathsActivity) {
  int opened = 0;
  // Puts a counter in place of the canvas's template, so that each opening is counted and no real
  // activity starts.
  Templates::Register(Symbol::kOperationsCanvas, [&opened](Object&) { ++opened; });
  const auto showSign = [&](const char* face, char code) {
    drive::ShowTargets(app, {face});
    const auto sign = [code] {
      // Searched afresh on each call and matched by code, because the signs of both faces may
      // exist at once. An empty reference means that the sign has not come yet.
      for (const Ref<Symbol>& each : FindComponents<Symbol>()) {
        if (each->code == code) return each;
      }
      return Ref<Symbol>();
    };
    app.Until([&] { return sign() && sign()->showed; }, "the sign", 10);
    return sign();
  };
  const Ref<Symbol> plus = showSign("cube_08_special_1", '+');
  app.Tap(plus->object);
  EXPECT_TRUE(plus->done);
  // The cube is turned to its next sign, which is tapped before the first second is out.
  const Ref<Symbol> minus = showSign("cube_08_special_2", '-');
  app.Tap(minus->object);
  // The first sign opens its activity after a delay, so nothing is open yet when the second is
  // tapped.
  EXPECT_EQ(opened, 0);
  app.Wait(1.5f);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(BrinkoTrackableEventHandler::Shared().canvasOperationsActived);
  EXPECT_EQ(BrinkoTrackableEventHandler::Shared().operationSymbol, '+');
  // An accepted tap marks its sign done at once, as the plus showed. The minus stays unmarked
  // because its tap came while the first was still pending.
  EXPECT_FALSE(minus->done);
}

}  // namespace
}  // namespace brinko
