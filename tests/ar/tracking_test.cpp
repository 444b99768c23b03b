/*
 * Runs the app from the picture before its camera to the content on a target. Show stages targets
 * for the camera and the tracker finds them; RecordedContent notes what is built, while ContentOf
 * and IsVisible tell content that is hidden from content that is gone. Databases come first: a
 * target can be found once its database has been downloaded and then loaded by Rebuild. Much of
 * what is checked depends on time, such as how long lost content is kept, so the waits are chosen
 * around those limits.
 */
#include <gtest/gtest.h>

#include "ar/ar_view.h"
#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/cube_connection.h"
#include "ar/live_set.h"
#include "ar/relationship.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "core/tracker_databases.h"
#include "platform/scene/find.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/main_scene_link.h"
#include "shell/message_bar.h"
#include "tests/ar/recorded_content.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"
#include "tools/drive/tracking/staging.h"

namespace brinko {
namespace {

using enum TQMODE;
using Names = std::vector<std::string>;

constexpr char kSun[] = "cube_04_letter_s";
constexpr char kThree[] = "cube_06_number_3";

class Tracking : public testing::Test {
 protected:
  Tracking() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    // It would name the books, whose titles are the shelf's business.
    MainSceneLink::Instance().view->reminderTracking->visualReminder = nullptr;
    // A target shown before the cubes' databases are active could not be found.
    app.Until([] { return !ActiveDatabases().empty(); }, "the cubes' databases");
  }

  static Names ActiveDatabases() {
    Names ids;
    for (const Tracker::Database& each : Tracker::Instance().ActiveDatabases())
      ids.push_back(each->name);
    return ids;
  }

  void Download(const Names& ids) {
    // The callback writes to this local, so the wait below must last until it has run. Whether the
    // check succeeded is ignored.
    bool done = false;
    TrackerDatabases::VDataCheck(ids, [&](bool) { done = true; });
    app.Until([&] { return done; }, "the databases");
  }

  void Rebuild() {
    BrinkoARController::Shared().needSetTrackables = true;
    app.Step(2);
  }

  // The order matters: the mode decides which set Rebuild loads, and the files have to be there by
  // then.
  void SwitchTo(TQMODE book) {
    UseBook(book);
    Download(LiveSet::OfBook(book).databases);
    Rebuild();
  }

  /// Through the camera and the tracker.
  void Show(const Names& targets) { drive::ShowTargets(app, targets); }

  // Null when nothing is placed on the target. The name must be one the tracker knows, as the
  // result of the search is used at once.
  static Ref<Object> ContentOf(std::string_view target) {
    return Tracker::Instance().FindTarget(target)->object->Find("Character");
  }
  static bool IsVisible(std::string_view target) {
    // Content that has lost its target stays for a while with its renderer off, so both are asked.
    return ContentOf(target) && ContentOf(target)->Get<Renderer>()->IsEnabled();
  }

  drive::AppDriver app;
  // Built before the constructor's body runs, so the main scene already starts with the recording
  // builders.
  RecordedContent content;
};

TEST_F(Tracking, EachOfTwoTargetsKeepsItsOwnContent) {
  Show({kSun});
  EXPECT_EQ(content.Take(), "sun initial");
  Show({kSun, kThree});
  EXPECT_EQ(content.Take(), "number initial");
  EXPECT_FLOAT_EQ(ContentOf(kSun)->Parent()->WorldScale().x, kTargetWorldWidth);

  // The one that was found first leaves, and returns in time.
  const Ref<Object> sun = ContentOf(kSun);
  Show({kThree});
  EXPECT_FALSE(IsVisible(kSun));
  EXPECT_TRUE(BrinkoTrackableEventHandler::Shared().isTracking);
  app.Wait(1);
  Show({kSun, kThree});
  // Longer than the two seconds a lost word is kept, so a countdown that the return had not
  // stopped would remove the sun.
  app.Wait(3);
  EXPECT_TRUE(sun && IsVisible(kSun) && IsVisible(kThree));
  // Nothing was built again: the hidden content was shown once more.
  EXPECT_EQ(content.Take(), "");

  // A number lasts one second and a word two.
  Show({});
  EXPECT_FALSE(BrinkoTrackableEventHandler::Shared().isTracking);
  app.Wait(1.1f);
  EXPECT_FALSE(ContentOf(kThree));
  EXPECT_TRUE(sun);
  // Makes 2.1 s in all, just past the word's two.
  app.Wait(1);
  EXPECT_FALSE(sun);

  Show({kSun, kThree});
  content.Take();
  Show({kThree});
  app.Wait(2.1f);
  EXPECT_FALSE(ContentOf(kSun));
  Show({kSun, kThree});
  EXPECT_TRUE(IsVisible(kThree));
  EXPECT_EQ(content.Take(), "sun initial");
  // The sun has been built three times and the number twice, yet each is listed once.
  EXPECT_EQ(DataController::Instance().parent.visited_experiences, Names({kSun, kThree}));
}

// A cube held close to the camera fills the frame with one face, or overflows it.
TEST_F(Tracking, AFaceIsFoundWithRoomAroundItAloneInTheFrameAndHeldCloser) {
  const Asset<Texture> backdrop = drive::SamplePhotograph("stuff.jpg");
  for (const char* face : {"cube_03_letter_n", "cube_04_letter_t", "cube_07_companion"}) {
    SCOPED_TRACE(face);
    const Asset<Texture> picture = drive::PackedArtwork(face);
    const drive::Print amid = drive::Print::Held(picture, {320, 240}, 200, 10);
    const drive::Print close = drive::Print::Held(picture, {300, 250}, 900, 10);
    const std::pair<const char*, Asset<Texture>> frames[] = {
        {"with room", drive::Photograph(*backdrop, {&amid, 1})},
        {"alone", picture},
        {"overflowing", drive::Photograph(*backdrop, {&close, 1})}};
    for (const auto& [what, frame] : frames) {
      drive::SetCameraPicture(app, frame);
      const Ref<ImageTarget> target = Tracker::Instance().FindTarget(face);
      EXPECT_TRUE(target->IsFound()) << what;
      // No other face may be taken for the one shown.
      EXPECT_EQ(std::ranges::count_if(Tracker::Instance().Targets(), &ImageTarget::IsFound), 1);
      // Clears the view, so the next frame is found by itself and not followed from this one.
      drive::SetCameraPicture(app, nullptr);
    }
  }
}

TEST_F(Tracking, ACubeShowsOneFaceAtATime) {
  Show({kSun});
  // Both faces belong to cube_04, and the one found first holds the cube.
  Show({kSun, "cube_04_letter_p"});
  EXPECT_EQ(content.Take(), "sun initial");
  Show({"cube_04_letter_p"});
  app.Step();
  EXPECT_EQ(content.Take(), "planet initial");
}

TEST_F(Tracking, TheCrayonsLinkToTheGuitarWhileBothShow) {
  const auto showsCrayons = [&] { return content.Take().starts_with("colour"); };
  // The word for this letter varies, so it is shown until the crayons come; 2.1 s out of sight
  // drops the old word. If they do not come in 20 attempts, the assertion on the link fails.
  for (int attempt = 0; attempt < 20; ++attempt) {
    Show({"cube_01_letter_c"});
    if (showsCrayons()) break;
    Show({});
    app.Wait(2.1f);
  }
  Show({"cube_01_letter_c", "cube_02_letter_g"});
  ASSERT_TRUE(CubeLinks::ExistRelationships());
  EXPECT_EQ(CubeLinks::CurrentRelation()->node2.slugObject, "GUITAR_AR");
  const Ref<CubeConnection> link = FindComponent<CubeConnection>();
  // The link is stretched along z to span the distance between its two ends, within a fifth of a
  // target's width.
  EXPECT_NEAR(link->object->LocalScale().z, glm::distance(link->a->Position(), link->b->Position()),
              kTargetWorldWidth / 5);

  Show({"cube_01_letter_c"});
  app.Step();
  EXPECT_FALSE(link || CubeLinks::ExistRelationships());
  Show({"cube_01_letter_c", "cube_02_letter_g"});
  EXPECT_TRUE(CubeLinks::ExistRelationships());
}

TEST_F(Tracking, TheButtonsBesideAFaceSwapItsContent) {
  Show({"cube_03_letter_n", "cube_07_companion"});
  content.Take();
  app.Tap("ButtonSwitchNN");
  EXPECT_EQ(content.Take(), "nnandu initial");
  app.Tap("ButtonSwitchNN");
  EXPECT_EQ(content.Take(), "nest initial");
  app.Tap("ButtonSwitchINTER");
  EXPECT_EQ(content.Take(), "hub INTER:INTER:");
  // Gives the replaced content a frame to go before the children are counted.
  app.Step();
  EXPECT_EQ(ContentOf("cube_03_letter_n")->Parent()->ChildCount(), 1);

  app.Tap("ButtonSwitchMode");
  app.Step();
  EXPECT_FALSE(ContentOf("cube_03_letter_n") || ContentOf("cube_07_companion"));
}

// The switch puts content away while it offers the modes; if none is chosen, what is still in
// sight shows again when the bar closes, and what left meanwhile does not.
TEST_F(Tracking, TheFacesInSightShowAgainWhenTheModesCloseUnchosen) {
  Show({kSun, kThree});
  content.Take();
  app.Tap("ButtonSwitchMode");
  app.Step();
  EXPECT_FALSE(ContentOf(kSun) || ContentOf(kThree));
  Show({kSun});
  app.Wait(3);
  EXPECT_FALSE(ContentOf(kSun));
  // Some 4.5 s after the tap the bar has closed; at 3 s the content was still away.
  app.Wait(1.5f);
  EXPECT_FALSE(drive::FindSeen("ButtonSwitchMode").empty());
  EXPECT_TRUE(IsVisible(kSun));
  EXPECT_FALSE(ContentOf(kThree));
  EXPECT_EQ(content.Take(), "sun initial");
  EXPECT_EQ(MainSceneLink::Instance().trackedTarget, kSun);

  // A mode chosen in time loads its targets afresh, and the face shows once.
  app.Tap("ButtonSwitchMode");
  app.Tap("ButtonModeBRINKO");
  // Long enough for an unchosen bar to have closed, so a second showing would be on record.
  app.Wait(5);
  EXPECT_TRUE(IsVisible(kSun));
  EXPECT_EQ(content.Take(), "sun initial");
}

TEST_F(Tracking, AModeSwitchLoadsItsDatabasesInOrder) {
  EXPECT_EQ(ActiveDatabases(), Names({"Brinko", "Wendaru", "Brinko_VORA_Cube", "Brinko_TQ"}));
  SwitchTo(ZUQ2);
  EXPECT_EQ(ActiveDatabases(), Names({"CatalogMX", "Brinko_TQ", "Brinko_TQ_Others",
                                      "Brinko_TQ_ZUQ1", "Brinko_TQ_ZUQ2"}));
  Show({"marker_zuq2_24_star", "cover_book_zuq2_marker"});
  EXPECT_TRUE(IsVisible("marker_zuq2_24_star") && IsVisible("cover_book_zuq2_marker"));
  // Leaves the record empty for the check on the next book.
  content.Take();

  SwitchTo(WYJ30);
  EXPECT_EQ(ActiveDatabases(), Names({"Brinko_TQ_WYJ30M", "Brinko_TQ_Others"}));
  Show({"marker_wyj30_p17"});
  EXPECT_EQ(content.Take(), "tq_wyj30_quelu");
}

TEST_F(Tracking, ATargetOfAnotherBookGetsAdvice) {
  SwitchTo(DXQ1);
  Show({kSun});
  EXPECT_EQ(content.Take(), "");
  EXPECT_EQ(UIViewsController::DisplayedMsg(), Texts::GetTextUI("ui_this_experience"));
}

TEST_F(Tracking, TheDatabasesOfEachModeHoldAllItsTargets) {
  // Taken by value, as names are struck out of it until those that no loaded database holds
  // remain.
  const auto expectCovered = [&](LiveSet set) {
    Download(set.databases);
    Rebuild();
    std::erase(set.targets, "EMPTY");
    for (const Tracker::Database& database : Tracker::Instance().ActiveDatabases()) {
      for (const TargetModel& target : database->targets)
        std::erase(set.targets, target.name);
    }
    EXPECT_EQ(set.targets, Names()) << fmt::format("{}", fmt::join(set.databases, " "));
  };

  AppModes& modes = AppModes::Instance();
  modes.isLaMirandelMode = true;
  Country::Set("AR");
  expectCovered(LiveSet::OfCubes());
  Country::Set("CO");
  for (int book = 1; book <= static_cast<int>(DXQ2S); ++book) {
    UseBook(TQMODE(book));
    const std::string name = NameOf(modes.tqMode);
    // For WYJ11S the edition becomes "w" + "11" + "s"; books that do not fit the pattern get an
    // empty one.
    const bool script = name.starts_with("WYJ") && name.ends_with('S');
    Settings::SetString(SettingKeys::MODE_TQ_SECONDARY,
                        script ? "w" + name.substr(3, 2) + "s" : "");
    expectCovered(LiveSet::OfBook(modes.tqMode));
  }
  modes.appType = APPTYPE::MORVI;
  for (int product = 1; product <= static_cast<int>(MORVIMODE::MYUK1); ++product) {
    // Set before Rebuild runs, as the choice of databases depends on the product.
    BrinkoARController::Shared().specificModeMorvi = MORVIMODE(product);
    expectCovered(LiveSet::OfMorviProduct(MORVIMODE(product)));
  }
}

TEST_F(Tracking, ADamagedDatabaseIsSkippedAndDownloadedAgain) {
  WriteFile(TrackerDatabases::VDataGet("Wendaru")->replace_extension(".dat"), "damaged");
  // Leaves the damaged database out and keeps the others in their order.
  Rebuild();
  EXPECT_EQ(ActiveDatabases(), Names({"Brinko", "Brinko_VORA_Cube", "Brinko_TQ"}));
  app.Until([] { return TrackerDatabases::HaveDatasets({"Wendaru"}); }, "a new copy");
  // The new copy takes effect once the set is loaded again.
  Rebuild();
  EXPECT_EQ(ActiveDatabases().size(), 4);
}

}  // namespace
}  // namespace brinko
