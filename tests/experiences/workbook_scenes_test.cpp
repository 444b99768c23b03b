#include <gtest/gtest.h>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/content_choices.h"
#include "challenges/widgets/eyes/eye_look.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/bee_flower_honey.h"
#include "experiences/catalogue/eating.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/effects/particles.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/pronouns_scene.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "shell/main_scene_link.h"
#include "shell/speak.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

/// Opens the workbook and holds its page before the camera.
void ShowPage(drive::AppDriver& app, TQMODE book, const char* target) {
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  app.UntilScene("Main");
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = book;
  MainSceneLink::Instance().trackablesNeeded.Emit();
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  drive::ShowTargets(app, {target});
}

/// The food page of the second reading workbook, in sight.
class EatingPage : public testing::Test {
 protected:
  EatingPage() {
    ShowPage(app, TQMODE::WYJ20, "marker_wyj20_food");
    app.Until([] { return FindComponent<CompanionEating>() != nullptr; }, "the companion", 10);
    app.Step(2);
  }
  ~EatingPage() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  static CompanionEating& Companion() { return *FindComponent<CompanionEating>(); }
  static AudioSource& Source(int index) { return *Companion().sounds[index]; }

  /// The fruit that each visit of an eating state puts in a hand, in the order they came.
  std::vector<std::string> FruitOver(float seconds) {
    std::vector<std::string> fruit;
    Ref<Object> pear, apple;
    for (float time = 0; time < seconds; time += 0.1f) {
      app.Wait(0.1f);
      if (Companion().pearArm && Companion().pearArm != pear) fruit.push_back("pear");
      if (Companion().appleArm && Companion().appleArm != apple) fruit.push_back("apple");
      pear = Companion().pearArm;
      apple = Companion().appleArm;
    }
    return fruit;
  }

  drive::AppDriver app;
};

TEST_F(EatingPage, ItChewsAllTheTimeAndTheTeacherAsksOnceWhatItIsDoing) {
  ASSERT_TRUE(Source(0).clip);
  EXPECT_TRUE(Source(0).clip->Name().starts_with("companion_eating_")) << Source(0).clip->Name();
  EXPECT_TRUE(Source(0).loop);
  EXPECT_TRUE(Source(0).IsPlaying());
  // The question waits a moment and a half.
  EXPECT_EQ(Source(2).Position(), 0);
  app.Wait(1.2f);
  EXPECT_EQ(Source(2).Position(), 0);

  app.Wait(0.5f);
  ASSERT_TRUE(Source(2).clip);
  EXPECT_EQ(Source(2).clip->Name(), CompanionEating::kTeacherLine);
  EXPECT_GT(Source(2).Position(), 0);
  app.Wait(8);
  EXPECT_FALSE(Source(2).IsPlaying());
  EXPECT_TRUE(Source(0).IsPlaying());
}

TEST_F(EatingPage, TapsCrunchOnTheirOwnSourceOverTheChewing) {
  app.Tap(Companion().object);
  app.Step(2);
  ASSERT_TRUE(Source(1).clip);
  EXPECT_TRUE(Source(1).clip->Name().starts_with("companion_crush_")) << Source(1).clip->Name();
  EXPECT_TRUE(Source(1).IsPlaying());
  const float crunched = Source(1).Position();
  app.Wait(0.2f);
  app.Tap(Companion().object);
  app.Step(2);
  EXPECT_LT(Source(1).Position(), crunched + 0.2f);
  EXPECT_TRUE(Source(1).IsPlaying());
  EXPECT_TRUE(Source(0).IsPlaying());
}

TEST_F(EatingPage, EachEatingTurnPutsOneFruitInItsHandForASecond) {
  // Idle, left, right, idle, left: a pear, an apple and a pear again.
  const std::vector<std::string> fruit = FruitOver(11.5f);
  ASSERT_GE(fruit.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(fruit.begin(), fruit.begin() + 3),
            (std::vector<std::string>{"pear", "apple", "pear"}));

  // Each is held in its own hand and gone a second later.
  app.Until([] { return Companion().appleArm != nullptr; }, "an apple", 12);
  EXPECT_EQ(Companion().appleArm->Parent(), Companion().rightArm);
  const Ref<Object> apple = Companion().appleArm;
  app.Wait(1.2f);
  EXPECT_FALSE(apple);
}

TEST_F(EatingPage, ItFollowsTheCameraWithItsEyes) {
  const std::vector<Ref<EyeLook>> eyes = Companion().object->GetAllInChildren<EyeLook>();
  ASSERT_EQ(eyes.size(), 2u);
  for (const Ref<EyeLook>& eye : eyes)
    EXPECT_EQ(eye->target, FindObject("ARCamera"));
}

TEST_F(EatingPage, WithoutItsFruitItEatsWithEmptyHands) {
  Companion().SetPrefabsFood({}, {});
  EXPECT_EQ(FruitOver(11.5f), std::vector<std::string>());
  EXPECT_TRUE(Companion().anim->IsInState("Companion State.eating_left") ||
              Companion().anim->IsInState("Companion State.eating_right") ||
              Companion().anim->IsInState("Companion State.companion_idle"));
}

/// The bee page of the values workbook, in sight.
class BeePage : public testing::Test {
 protected:
  BeePage() {
    ShowPage(app, TQMODE::JQV1, "marker_jqv1_bee");
    app.Until([] { return FindObject("honey(Clone)") != nullptr; }, "the group", 10);
    app.Wait(1);
  }
  ~BeePage() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  static Object& Named(const char* name) { return *FindObject(name); }
  static Animator& Anim(const char* name) { return *Named(name).GetInChildren<Animator>(); }

  drive::AppDriver app;
};

TEST_F(BeePage, TheBeeCarriesTheHoneyBesideTheFlowerWithNoWordAndNoSurroundings) {
  const BrinkoGeneration& gen =
      BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
  EXPECT_FALSE(gen.text);
  EXPECT_FALSE(gen.environment);
  ASSERT_TRUE(gen.character);
  EXPECT_EQ(gen.character->Child(0).name, "Group");

  Object& bee = Named("bee(Clone)");
  bool underBee = false;
  for (Ref<Object> up = Named("honey(Clone)").Parent(); up; up = up->Parent())
    underBee = underBee || up == Ref<Object>(bee);
  EXPECT_TRUE(underBee);
  EXPECT_TRUE(Named("flower(Clone)").Get<WordBehaviour>());
  // The bee hums on its second source from the start.
  const WordBehaviour& buzz = *bee.Get<WordBehaviour>();
  ASSERT_GE(buzz.sounds.size(), 2u);
  ASSERT_TRUE(buzz.sounds[1]->clip);
  EXPECT_EQ(buzz.sounds[1]->clip->Name(), "bee_idle_fly");
  EXPECT_TRUE(buzz.sounds[1]->loop && buzz.sounds[1]->IsPlaying());
}

TEST_F(BeePage, TheBeeAndTheFlowerAnswerTheirOwnTapsAndThePotFliesWithTheBee) {
  const Vec3 pot = Named("honey(Clone)").Position();
  app.Tap(Named("bee(Clone)"));
  app.Wait(0.6f);
  EXPECT_FALSE(Anim("bee(Clone)").IsInState("Bee State.bee_idle"));
  EXPECT_TRUE(Anim("flower(Clone)").IsInState("Flower State.flower_idle"));
  EXPECT_GT(glm::distance(Named("honey(Clone)").Position(), pot), 0.01f);

  app.Wait(3);
  app.Tap(Named("flower(Clone)"));
  app.Wait(0.4f);
  EXPECT_FALSE(Anim("flower(Clone)").IsInState("Flower State.flower_idle"));
  EXPECT_TRUE(Anim("bee(Clone)").IsInState("Bee State.bee_idle"));
}

/// The pronouns page, as it comes after a hub page has been seen.
class PronounsPage : public testing::Test {
 protected:
  PronounsPage() {
    ContentChoices::Instance().bookCharacterFromHub = true;
    ShowPage(app, TQMODE::WYJ20, "marker_wyj20_associate_image_personal_pronoun");
    app.Until([] { return FindComponents<BookCharacterHub>().size() == 3; }, "the three", 10);
    app.Wait(1);
  }
  ~PronounsPage() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  drive::AppDriver app;
};

TEST_F(PronounsPage, TheThreeTakeTheirPoseWithNoRingAndGrumSaysAPronoun) {
  EXPECT_TRUE(FindComponents<HubGeneration>().empty());
  for (const char* name :
       {"tq_wyj11_dobo(Clone)", "tq_wyj12_lirra(Clone)", "tq_wyj20_grum(Clone)"}) {
    SCOPED_TRACE(name);
    Object& companion = *FindObject(name);
    ASSERT_TRUE(companion.Get<BookCharacterHub>());
    EXPECT_EQ(companion.GetInChildren<Animator>()->GetInteger("id"), 6);
    const Ref<Speak> speak = companion.Get<Speak>();
    ASSERT_TRUE(speak);
    const bool grum = std::string_view(name).starts_with("tq_wyj20_grum");
    EXPECT_EQ(speak->CurrentVoice().Clip() != nullptr, grum);
    if (grum) EXPECT_TRUE(speak->CurrentVoice().Clip()->Name().starts_with("grum_pronouns_"));
  }
}

TEST_F(PronounsPage, ItsTuneLoopsSoftlyUnderTheVoicesWithNotesRisingRoundIt) {
  const PronounsBase& base = *FindComponent<PronounsBase>();
  const AudioSource& music = *base.sounds.front();
  ASSERT_TRUE(music.clip);
  EXPECT_EQ(music.clip->Name(), "fitness_tile_music");
  EXPECT_TRUE(music.loop && music.IsPlaying());
  EXPECT_FLOAT_EQ(music.volume, 0.15f);
  EXPECT_EQ(FindComponents<MusicNotes>().size(), 3u);
}

// The camera's picture is cropped to the phone's narrower screen: the trumpet's stand, as wide as
// the tablet shows it, would run off the phone's sides. There it is made smaller about the page's
// middle, still standing on the page, while the tablet keeps it at its full size.
TEST(PageOnEachScreen, TheTrumpetsStandStaysOnTheScreenAndOnItsPage) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver app({.driver = {.screen = screen}});
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.ChooseProduct("WYJ20");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {"marker_wyj20_letter_tr"});
    const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
    ASSERT_EQ(data.trackableFound, "marker_wyj20_letter_tr");
    const Ref<Object> page = data.currentTrackableBehaviour;
    ASSERT_TRUE(page);
    app.Until([&] { return page->Find("Environment") != nullptr; }, "the trumpet's stand", 10);
    app.Wait(1);
    Object& stand = *page->Find("Environment");
    const std::optional<drive::Projected> seen = drive::ProjectedRect(stand);
    ASSERT_TRUE(seen);
    const float width = float(screen.pixels.x);
    EXPECT_GE(seen->whole.min.x, 0);
    EXPECT_LE(seen->whole.Max().x, width);
    if (screen.pixels.x == kTabletScreen.pixels.x) EXPECT_GT(seen->whole.size.x, 0.75f * width);
    // What its scene puts a unit under its holder lies on the page.
    const Vec3 foot = page->ToLocal(stand.ToWorld(Vec3(0, -1, 0)));
    EXPECT_NEAR(glm::length(foot), 0, 1e-4f);
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
  }
}

/// A page whose scene ran past an edge of one screen or the other, and the node of its scene that
/// did.
struct WholePage {
  const char* book;
  const char* target;
  const char* node;
};
constexpr WholePage kWholePages[] = {
    // The town that the bat flies over, at the size of its model it filled the screen, the bat
    // hidden inside it.
    {"JQV1", "marker_jqv1_bat", "Environment"},
    // The court on the phone, and its hoop on the tablet.
    {"DXQ2", "marker_ball", "Environment"},
    // The jungle's leaves, the web's poles and the stages' curtains on the tablet.
    {"WYJ20", "marker_wyj20_poem_frog", "Environment"},
    {"JQV1", "marker_jqv1_spider", "Environment"},
    {"WYJ12", "marker_wyj12_letter_fr", "Environment"},
    {"JQV1", "cube_03_letter_m", "Environment"},
    // The sea cover's tank of water, past both sides of both screens.
    {"KVY1", "cover_book_kvy1_marker", "Environment"},
};

// What these pages bring stands whole on both screens: it paints at none of the screen's edges.
TEST(PageOnEachScreen, ScenesThatRanPastAnEdgeStandWithinBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    drive::AppDriver app({.driver = {.screen = screen}});
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    for (const WholePage& page : kWholePages) {
      SCOPED_TRACE(fmt::format("{} on the {}", page.target,
                               screen.pixels.x < kTabletScreen.pixels.x ? "phone" : "tablet"));
      app.ChooseProduct(page.book);
      app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
      drive::ShowTargets(app, {page.target});
      const BrinkoDataTrackable& data = BrinkoDataTrackable::Instance();
      ASSERT_EQ(data.trackableFound, page.target);
      const Ref<Object> shown = data.currentTrackableBehaviour;
      ASSERT_TRUE(shown);
      app.Until([&] { return shown->Find(page.node) != nullptr; }, page.node, 10);
      app.Wait(2);
      const drive::EdgePixels painted = drive::PaintedAtTheEdges(*shown->Find(page.node));
      // A smoothed rim may touch an edge; a thing cut there paints more.
      constexpr size_t kRim = 8;
      EXPECT_LT(painted.left, kRim);
      EXPECT_LT(painted.right, kRim);
      EXPECT_LT(painted.bottom, kRim);
      EXPECT_LT(painted.top, kRim);
      drive::ShowTargets(app, {});
      app.Wait(2.1f);
    }
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
  }
}

}  // namespace
}  // namespace brinko
