#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "ar/target_scene.h"
#include "challenges/kit/words/character_look.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/airplane.h"
#include "experiences/catalogue/catalogue.h"
#include "experiences/catalogue/unicorn.h"
#include "experiences/catalogue/volcano.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/catalogue/yeti.h"
#include "experiences/sight_words/sight_word_bubble.h"
#include "experiences/sight_words/sight_word_controller.h"
#include "experiences/wiring.h"
#include "experiences/word_in_view.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "platform/ui/graphic.h"
#include "platform/ui/queries.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

constexpr char kTurtleFace[] = "cube_04_letter_t";

/// The scene of the target shown last.
BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

class WordScene : public testing::Test {
 protected:
  WordScene() {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    drive::ShowTargets(app, {kTurtleFace});
    UntilSpelt();
  }
  ~WordScene() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  static std::string Spelt() {
    std::string letters;
    for (const Object* letter : Gen().word->Children())
      letters += letter->name;
    return letters;
  }
  void UntilSpelt() {
    app.Until([] { return Gen().wordFinish; }, "the whole word", 10);
  }

  drive::AppDriver app;
};

TEST_F(WordScene, ATapAnimatesTheCharacterAndTheWordFollowsTheLanguage) {
  EXPECT_EQ(Spelt(), "tortuga");
  EXPECT_TRUE(Gen().text->Find("T"));
  const WordBehaviour& turtle = *Gen().character->GetInChildren<WordBehaviour>();
  app.Tap(turtle.object);
  app.Wait(0.5f);
  EXPECT_FALSE(turtle.anim->IsInState("turtle_idle"));

  Language::SetInfo(LANGUAGE::EN);
  MainSceneLink::Instance().wordOutdated.Emit();
  app.Until([] { return !Gen().wordFinish; }, "the new word");
  UntilSpelt();
  EXPECT_EQ(Spelt(), "turtle");
}

TEST_F(WordScene, SpellingPausesWithTheTargetAndEndsDespiteAHyphenAndATrailingBlank) {
  Gen().CreateWord3D("arco-iris ", nullptr);
  app.Until([] { return Spelt().size() == 2; }, "two letters");
  BrinkoTrackableEventHandler& handler = *Gen().object->Get<BrinkoTrackableEventHandler>();
  handler.OnTrackingLost();
  app.Wait(1);
  EXPECT_EQ(Spelt(), "ar");
  handler.OnTrackingFound();
  UntilSpelt();
  ASSERT_EQ(Spelt(), "arco-iris");
  EXPECT_GT(Gen().word->Child(5).LocalPosition().x, Gen().word->Child(3).LocalPosition().x + 1);
}

TEST_F(WordScene, ACloseTargetsWordAndInitialStayOnTheScreenOverItsCharacter) {
  // Seen from lower over the table, the cube's scene rises up the screen, and the word must shrink
  // to stay on it.
  drive::LookAtTargetsFrom(app, 55);
  app.Wait(1.5f);
  const Camera& camera = *Camera::Main();
  int letters = 0;
  for (const Ref<Renderer>& drawn : Gen().text->GetAllInChildren<Renderer>()) {
    ++letters;
    const Bounds bounds = drawn->WorldBounds();
    for (const Vec3& corner : {bounds.min, bounds.max}) {
      const Vec3 seen = camera.WorldToViewport(corner);
      EXPECT_GE(seen.x, 0) << drawn->object->name;
      EXPECT_LE(seen.x, 1) << drawn->object->name;
      EXPECT_LE(seen.y, WordInView::kTop + 0.02f) << drawn->object->name;
    }
    EXPECT_FALSE(drawn->GetMaterial()->depthTest) << drawn->object->name;
  }
  EXPECT_EQ(letters, 8);
  EXPECT_LT(Gen().text->Get<WordInView>()->Fit(), 1);
}

TEST_F(WordScene, ThroughTheCameraTheSceneWaitsWhileTheCubeIsAwayAndGoesOnWhenItIsBack) {
  Language::SetInfo(LANGUAGE::EN);
  MainSceneLink::Instance().wordOutdated.Emit();
  app.Until([] { return Spelt().size() == 2; }, "two letters");
  const Ref<Animator> turtle = Gen().character->GetInChildren<WordBehaviour>()->anim;
  drive::ShowTargets(app, {});
  app.Wait(1);
  EXPECT_EQ(Spelt(), "tu");
  EXPECT_EQ(turtle->speed, 0);
  drive::ShowTargets(app, {kTurtleFace});
  UntilSpelt();
  EXPECT_EQ(Spelt(), "turtle");
  EXPECT_GT(turtle->speed, 0);
}

TEST_F(WordScene, WorkbookFacesBringTheAnimalsOfTheirBooks) {
  struct Face {
    TQMODE book;
    const char* target;
    const char* word;
  };
  AppModes::Instance().appType = APPTYPE::TQ;
  AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
  for (const Face& face : std::vector<Face>{{TQMODE::WYJ11, "cube_03_letter_n", "otter"},
                                            {TQMODE::WYJ11, "cube_02_letter_i", "iguana"},
                                            {TQMODE::WYJ11, "cube_04_letter_p", "octopus"},
                                            {TQMODE::WYJ12, "cube_03_letter_k", "koala"},
                                            {TQMODE::WYJ12, "cube_05_letter_v", "cow"},
                                            {TQMODE::JQV1, "cube_01_letter_d", "dinosaur"},
                                            {TQMODE::WYJ12, "cube_05_letter_z", "fox"},
                                            {TQMODE::WYJ11, "cube_02_letter_g", "gorilla"},
                                            {TQMODE::WYJ11, "cube_03_letter_m", "mammoth"},
                                            {TQMODE::JQV1, "marker_jqv1_face_rabbit", "rabbit"},
                                            {TQMODE::WYJ12, "marker_wyj12_letter_dr", "dragon"}}) {
    SCOPED_TRACE(face.target);
    AppModes::Instance().tqMode = face.book;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    drive::ShowTargets(app, {});
    app.Wait(3);
    drive::ShowTargets(app, {face.target});
    app.Until([&] { return Gen().object->name == face.target && Gen().wordFinish; }, "the word",
              10);
    EXPECT_EQ(Gen().letterScript->wordId, face.word);
    EXPECT_TRUE(Gen().character->GetInChildren<WordBehaviour>());
  }
}

TEST_F(WordScene, TheSwitchShowsAndRemovesSightWords) {
  constexpr char kBubble[] = "SightWordBubbleContainer";
  EXPECT_FALSE(FindObject(kBubble));
  app.Tap("ButtonSightWords");
  app.Wait(0.5f);
  ASSERT_TRUE(FindObject(kBubble));
  app.Tap("ButtonSightWords");
  app.Wait(0.5f);
  EXPECT_FALSE(FindObject(kBubble));
  EXPECT_EQ(Settings::GetInt(SettingKeys::SIGHT_WORD), 2);
}

TEST_F(WordScene, EachLabelOfTheAnimalsOfTheBooksNamesItsPartInEachLanguage) {
  // The spider's web and abdomen, the sheep's wool, the mammoth's fur, the bull's horns, the
  // crocodile's back and the zebra's stripes.
  app.Tap("ButtonSightWords");
  std::set<std::string> named;
  for (const auto& [book, target] :
       std::vector<std::pair<TQMODE, const char*>>{{TQMODE::WYJ11, "cube_01_letter_a"},
                                                   {TQMODE::WYJ11, "cube_03_letter_o"},
                                                   {TQMODE::WYJ11, "cube_03_letter_m"},
                                                   {TQMODE::WYJ11, "cube_04_letter_t"},
                                                   {TQMODE::JQV1, "cube_01_letter_c"},
                                                   {TQMODE::WYJ12, "marker_wyj12_ce"}}) {
    SCOPED_TRACE(target);
    AppModes& modes = AppModes::Instance();
    modes.tqMode = book;
    modes.appType = APPTYPE::TQ;
    modes.ARDisplay = ARDISPLAY::BOOKS;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    drive::ShowTargets(app, {});
    app.Wait(3);
    drive::ShowTargets(app, {target});
    app.Until([&] { return Gen().object->name == target && Gen().wordFinish; }, "the word", 10);
    app.Wait(1);
    for (const Ref<SightWordController>& label : FindComponents<SightWordController>())
      named.insert(label->wordId);
  }
  for (const char* part : {"web", "abdomen", "wool", "fur", "horns", "back", "stripes"})
    EXPECT_TRUE(named.contains(part)) << part;
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    Language::SetLanguage(language);
    for (const std::string& part : named) {
      EXPECT_FALSE(Texts::GetTextSightWord(part).Utf8().starts_with("<NF"))
          << part << " in " << static_cast<int>(language);
    }
  }
  Language::SetLanguage(LANGUAGE::ES);
}

TEST(SightWordLabels, KeepToTheScreenAndClearOfTheButtonsOnBothScreens) {
  for (const ScreenShape& screen : {kTabletScreen, kPhoneScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    drive::AppDriver app({.driver = {.screen = screen}});
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
    app.Tap("ButtonSightWords");
    drive::ShowTargets(app, {kTurtleFace});
    app.Wait(2);
    const Camera& camera = *Camera::Main();
    const Rect area = camera.PixelArea();
    int labels = 0;
    for (const Ref<SightWordBubble>& label : FindComponents<SightWordBubble>()) {
      ++labels;
      const Ref<Object> bubble = label->object;
      const Bounds bounds = bubble->Get<MeshRenderer>()->WorldBounds();
      Vec2 low(area.size);
      Vec2 high(0);
      for (const Vec3& corner : {bounds.min, bounds.max, Vec3(bounds.min.x, bounds.max.y, 0),
                                 Vec3(bounds.max.x, bounds.min.y, 0)}) {
        const Vec2 seen(camera.WorldToScreen(Vec3(Vec2(corner), bounds.Center().z)));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
      }
      const std::string word = drive::TextOf(*bubble->Find("SightWordText"));
      EXPECT_GE(low.x, area.min.x) << word << " runs off the left";
      EXPECT_LE(high.x, area.min.x + area.size.x) << word << " runs off the right";
      EXPECT_GE(low.y, area.min.y) << word;
      EXPECT_LE(high.y, area.min.y + area.size.y) << word;
      for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(0.5f)}) {
        const Ref<Object> over = Ui::Raycast(low + (high - low) * at);
        EXPECT_FALSE(over) << word << " lies under " << (over ? over->name : "");
      }
      // Nothing of the scene stands in front of it: the turtle's head hid an end of the algae's.
      Object& scene = *bubble->GetInParents<TargetScene>()->object;
      for (const char* node : {"Character", "Environment"}) {
        if (const Ref<Object> part = scene.Find(node))
          EXPECT_LT(drive::PaintedOver(*part, *bubble, {low, high - low}), 20u) << word << node;
      }
      // Nor does it lie over the face: the algae's covered an edge of the turtle's on the phone.
      if (const Ref<Object> face = scene.FindDeep("skull"))
        EXPECT_LT(drive::PaintedOver(*bubble, *face, {low, high - low}), 20u) << word << " face";
    }
    // The phone shows the scene smaller, as much of it as the tablet shows, and so leaves room
    // for the coral's and the algae's labels too, clear of the shell's, the word and the turtle.
    EXPECT_EQ(FindComponents<SightWordController>().size(), 3u);
    EXPECT_EQ(labels, 3);
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
  }
}

TEST_F(WordScene, EveryAnimalHasTheStatesAndSoundsOfItsRow) {
  for (const WordRow& row : AllWordRows()) {
    SCOPED_TRACE(row.slug);
    // Some are shown only inside an activity, alone.
    const bool onlyInChallenge = Wiring::Of(row.slug)->inChallenge == Wiring::InChallenge::Only;
    BrinkoARController::Shared().arInChallenge = onlyInChallenge;
    const std::string& ambience = row.setting.ambience;
    // The water cube brings its own loop of water.
    const bool hasEnvironment = !ambience.empty() || row.setting.waterCube;
    const bool hasAmbience = hasEnvironment || !row.characterAmbience.empty();
    // An ambience named like an environment is that environment's; any other, the word's own.
    const std::string env =
        ambience.ends_with("_environment") ? ambience.substr(0, ambience.find('_')) : row.slug;
    BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*Gen().object),
                                          {.slug = row.slug,
                                           .slugEnv = env,
                                           .addLetter = !onlyInChallenge,
                                           .addEnv = hasEnvironment});
    if (onlyInChallenge) {
      app.Until([] { return Gen().character && Gen().character->GetInChildren<WordBehaviour>(); },
                "the character of " + row.slug, 10);
    } else {
      app.Until([] { return Gen().wordFinish; }, "the whole word of " + row.slug, 10);
      EXPECT_EQ(Gen().letterScript->aEnv && Gen().letterScript->aEnv->IsPlaying(), hasAmbience);
    }
    // A behaviour of its own, such as the volcano's, has a test of its own.
    if (!Gen().character->GetInChildren<WordBehaviour>()) continue;
    WordBehaviour& animal = *Gen().character->GetInChildren<WordBehaviour>();
    for (const StateRule& state : row.behaviour.states) {
      ASSERT_TRUE(animal.anim->HasState(state.name)) << state.name;
      animal.anim->Play(state.name);
      app.Step(2);
    }
    const TapRule& tap = row.behaviour.tap;
    app.Wait(4);
    // A longer move, such as the yeti's three jumps, is let end.
    if (!tap.idle.empty()) {
      app.Until([&] { return animal.anim->IsInState(tap.idle) && !animal.anim->IsInTransition(); },
                "the idle state of " + row.slug, 6);
    }
    const std::string resting = animal.anim->CurrentState().FullName();
    animal.Touch();
    app.Wait(0.3f);
    EXPECT_EQ(animal.anim->IsInState(resting),
              !tap.animations && !tap.goAlone && tap.raises.empty());
    if (!row.behaviour.tap.cues.empty()) EXPECT_TRUE(animal.sounds.at(0)->IsPlaying());
  }
  BrinkoARController::Shared().arInChallenge = false;
}

TEST_F(WordScene, TheYetiOnItsFaceWavesOrJumpsAndLandsThreeTimesInSnow) {
  drive::ShowTargets(app, {"cube_05_letter_y"});
  app.Until([] { return FindComponent<Yeti>() && Gen().wordFinish; }, "the yeti", 10);
  Yeti& yeti = *FindComponent<Yeti>();
  ASSERT_TRUE(yeti.ps1 && yeti.ps2);
  EXPECT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->IsPlaying());
  // Taps in its idle draw the wave and the jumps in turn, never one twice running.
  bool jumped = false;
  for (int tap = 0; tap < 2 && !jumped; ++tap) {
    app.Until([&] { return yeti.anim->IsInState("yeti_idle") && !yeti.anim->IsInTransition(); },
              "the yeti at rest", 8);
    app.Tap(yeti.object);
    app.Step(3);
    jumped = yeti.anim->IsInState("yeti_jump");
  }
  ASSERT_TRUE(jumped);
  int landings = 0;
  bool wasPlaying = false;
  while (yeti.anim->IsInState("yeti_jump")) {
    app.Step();
    const bool playing = yeti.ps1->IsEmitting() || yeti.ps1->Particles().size() > 0;
    if (playing && !wasPlaying) ++landings;
    wasPlaying = playing;
  }
  EXPECT_EQ(landings, 3);
}

TEST_F(WordScene, TheUnicornOnItsCloudsFliesWhenTappedAtRestAndTrailsARainbow) {
  drive::ShowTargets(app, {"cube_05_letter_u"});
  app.Until([] { return FindComponent<Unicorn>() && Gen().wordFinish; }, "the unicorn", 10);
  Unicorn& unicorn = *FindComponent<Unicorn>();
  EXPECT_EQ(unicorn.object->name, "Spine_joint2");
  EXPECT_TRUE(Gen().environment);
  app.Until([&] { return unicorn.anim->IsInState("unicorn_idle"); }, "the unicorn at rest", 4);
  EXPECT_FALSE(unicorn.rainbow->IsEmitting());
  app.Tap(unicorn.object);
  app.Step(3);
  ASSERT_TRUE(unicorn.anim->IsInState("unicorn_fly"));
  app.Wait(0.5f);
  EXPECT_TRUE(unicorn.rainbow->IsEmitting());
  // A tap in flight does not start it again.
  app.Tap(unicorn.object);
  app.Until([&] { return unicorn.anim->IsInState("unicorn_idle"); }, "the landing", 6);
  app.Step(2);
  EXPECT_FALSE(unicorn.rainbow->IsEmitting());
}

TEST_F(WordScene, TheDolphinInItsSeaLeapsWhenTappedAtRestAndCallsWhenBackInTheWater) {
  drive::ShowTargets(app, {"cube_01_letter_d"});
  app.Until([] { return Gen().wordFinish && Gen().character; }, "the dolphin", 10);
  WordBehaviour& dolphin = *Gen().character->GetInChildren<WordBehaviour>();
  EXPECT_EQ(dolphin.object->name, "body");
  app.Until([&] { return dolphin.anim->IsInState("dolphin_idle"); }, "the dolphin at rest", 4);
  app.Tap(dolphin.object);
  app.Step(3);
  const bool front = dolphin.anim->IsInState("dolphin_jump_front");
  EXPECT_TRUE(front || dolphin.anim->IsInState("dolphin_jump_side"));
  // A tap in the air changes nothing.
  app.Tap(dolphin.object);
  app.Step(3);
  EXPECT_TRUE(dolphin.anim->IsInState(front ? "dolphin_jump_front" : "dolphin_jump_side"));
  app.Until([&] { return dolphin.anim->IsInState("dolphin_idle"); }, "the dolphin back", 5);
  app.Wait(2.2f);
  EXPECT_TRUE(dolphin.sounds.at(0)->IsPlaying());
}

TEST_F(WordScene, TheNestHoldsThreeHensThatEachMoveTheirOwnWayWhenTappedAtRest) {
  drive::ShowTargets(app, {"cube_03_letter_n"});
  app.Until([] { return Gen().wordFinish && Gen().character; }, "the nest", 10);
  const Ref<Object> nest = FindObject("nest_nest_body(Clone)");
  ASSERT_TRUE(nest && nest->Get<AudioSource>());
  EXPECT_TRUE(nest->Get<AudioSource>()->IsPlaying());
  const char* const states[] = {"nest_chicken_one", "nest_chicken_two", "nest_chicken_three"};
  for (int hen = 0; hen < 3; ++hen) {
    SCOPED_TRACE(hen);
    const Ref<Object> chicken = FindObject(fmt::format("nest_chicken_0{}(Clone)", hen + 1));
    ASSERT_TRUE(chicken);
    WordBehaviour& behaviour = *chicken->Get<WordBehaviour>();
    app.Until([&] { return behaviour.anim->IsInState("nest_idle"); }, "the hen at rest", 4);
    app.Tap(chicken);
    app.Step(3);
    EXPECT_TRUE(behaviour.anim->IsInState(states[hen]));
    EXPECT_TRUE(behaviour.sounds.at(0)->IsPlaying());
  }
}

TEST_F(WordScene, TheVolcanoErruptsThenLetsAStreamOfLavaFlowTurnToRockAndFade) {
  drive::ShowTargets(app, {"cube_05_letter_v"});
  app.Until([] { return FindComponent<Volcano>() && Gen().wordFinish; }, "the volcano", 10);
  Volcano& volcano = *FindComponent<Volcano>();
  ASSERT_EQ(volcano.lava_mat.size(), 3u);
  app.Tap(volcano.object);
  app.Step(2);
  EXPECT_TRUE(volcano.explosion_ps->IsEmitting());
  EXPECT_TRUE(volcano.do_lava);
  // The next tap lets a stream flow while the eruption goes on.
  app.Tap(volcano.object);
  app.Step(2);
  EXPECT_FALSE(volcano.do_lava);
  EXPECT_EQ(volcano.alf, 1);
  const Asset<Material> stream = volcano.lava_mat[volcano.lava_id];
  app.Wait(10.5f);
  EXPECT_GT(stream->GetFloat("_Cut"), 1);
  EXPECT_TRUE(volcano.steam_ps->IsEmitting());
  app.Wait(4);
  EXPECT_NEAR(stream->GetColor("_A").r, volcano.rock_a.r, 1e-3f);
  // The eruption is long over, so the next tap erupts again; the one after waits for the stream
  // to have faded, and then lets the next one flow.
  app.Tap(volcano.object);
  app.Step(2);
  EXPECT_TRUE(volcano.do_lava);
  app.Tap(volcano.object);
  app.Step(2);
  EXPECT_TRUE(volcano.do_lava);
  app.Wait(5.5f);
  EXPECT_EQ(volcano.alf, 0);
  const int previous = volcano.lava_id;
  app.Tap(volcano.object);
  app.Step(2);
  EXPECT_FALSE(volcano.do_lava);
  EXPECT_EQ(volcano.lava_id, (previous + 1) % 3);
}

// A stream that has reached its end is rock a second later, and then fades out over five.
TEST_F(WordScene, TheLavaTurnsToRockASecondAfterItsStreamEndsAndThenFadesOverFive) {
  drive::ShowTargets(app, {"cube_05_letter_v"});
  app.Until([] { return FindComponent<Volcano>() && Gen().wordFinish; }, "the volcano", 10);
  Volcano& volcano = *FindComponent<Volcano>();
  app.Tap(volcano.object);
  app.Step(2);
  app.Tap(volcano.object);
  app.Step(2);
  ASSERT_EQ(volcano.alf, 1);
  app.Until([&] { return volcano.cut >= volcano.lava_cut_end; }, "the stream's end", 20);
  app.Wait(0.9f);
  EXPECT_EQ(volcano.alf, 1) << "the stream still turns to rock";
  app.Wait(0.25f);
  EXPECT_LT(volcano.alf, 1) << "a second after its end the stream is rock, and fades";
  app.Wait(4.7f);
  EXPECT_GT(volcano.alf, 0);
  app.Wait(0.3f);
  EXPECT_EQ(volcano.alf, 0) << "six seconds after its end the stream is gone";
}

TEST_F(WordScene, TheAirplaneTakesOffWhenTappedOnTheGroundAndRollsWhenTappedInTheAir) {
  drive::ShowTargets(app, {"cube_01_letter_a"});
  app.Until([] { return FindComponent<Airplane>() && Gen().wordFinish; }, "the airplane", 10);
  Airplane& airplane = *FindComponent<Airplane>();
  app.Tap(airplane.object);
  app.Step(3);
  ASSERT_TRUE(airplane.anim->IsInState(Airplane::kFlight));
  app.Step(2);
  EXPECT_FALSE(airplane.anim->GetBool("flight"));
  app.Wait(1.5f);
  const float before = airplane.plane->LocalEuler().z;
  app.Tap(airplane.object);
  app.Wait(0.6f);
  EXPECT_TRUE(airplane.firstAirplaneTurn);
  EXPECT_NE(airplane.plane->LocalEuler().z, before);
  app.Until([&] { return airplane.anim->IsInState(Airplane::kIdle); }, "the landing", 8);
  EXPECT_FALSE(airplane.firstAirplaneTurn);
}

// Content placed on the television at once, as a game does on the target found last, with assets
// that are already loaded, finds the outgoing programme's intro and waits for it.
TEST_F(WordScene, ContentPlacedOnTheTelevisionAtOnceOutlivesTheIntroOfTheProgrammeItReplaces) {
  constexpr char kTelevision[] = "brinko_tzr_marker_06";
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = TQMODE::WYJ12;
  MainSceneLink::Instance().trackablesNeeded.Emit();
  drive::ShowTargets(app, {});
  app.Wait(3);
  drive::ShowTargets(app, {kTelevision}, true);
  app.Until([&] { return Gen().object->name == kTelevision && Gen().wordFinish; }, "a programme",
            15);
  const std::string drawn = BrinkoDataTrackable::Instance().slugObjectTracking;
  BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*Gen().object),
                                        {.slug = drawn});
  app.Until([] { return Gen().wordFinish && Gen().character; }, drawn, 10);
  EXPECT_EQ(BrinkoDataTrackable::Instance().slugObjectTracking, drawn);
}

/// What a target's word covers of its animal's eyes when the target is held close, on each screen.
class WordBesideItsAnimal : public testing::TestWithParam<ScreenShape> {
 protected:
  /// The box in the viewport of what is drawn under a node.
  struct Seen {
    float left = 1, right = 0, bottom = 1, top = 0;

    Seen() = default;
    explicit Seen(Object& root) {
      for (const Ref<Renderer>& drawn : root.GetAllInChildren<Renderer>()) {
        if (drawn->IsEnabled()) Include(drawn->WorldBounds());
      }
    }
    explicit Seen(const Renderer& drawn) { Include(drawn.WorldBounds()); }
    /// Where each point of what is drawn under a node is seen, by its meshes' vertices: the boxes
    /// round a rounded figure, or round its parts, reach far past what is seen of it.
    static std::vector<std::pair<std::string, Vec3>> Points(Object& root) {
      std::vector<std::pair<std::string, Vec3>> points;
      const Camera& camera = *Camera::Main();
      for (const Ref<Renderer>& drawn : root.GetAllInChildren<Renderer>()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(drawn.Get());
        if (!drawn->IsEnabled() || !mesh || !mesh->mesh) continue;
        const Mat4 toWorld = drawn->object->WorldMatrix();
        for (const Vec3& vertex : mesh->mesh->Data().vertices) {
          points.emplace_back(drawn->object->name,
                              camera.WorldToViewport(Vec3(toWorld * Vec4(vertex, 1))));
        }
      }
      return points;
    }
    /// A rectangle of the screen, in pixels.
    explicit Seen(const Rect& pixels) {
      const Camera& camera = *Camera::Main();
      const Vec3 low = camera.ScreenToViewport(Vec3(pixels.min, 0));
      const Vec3 high = camera.ScreenToViewport(Vec3(pixels.Max(), 0));
      left = low.x, right = high.x, bottom = low.y, top = high.y;
    }
    void Include(const Bounds& bounds) {
      for (const Vec3& corner : {bounds.min, bounds.max})
        Include(Camera::Main()->WorldToViewport(corner));
    }
    void Include(const Vec3& seen) {
      left = std::min(left, seen.x);
      right = std::max(right, seen.x);
      bottom = std::min(bottom, seen.y);
      top = std::max(top, seen.y);
    }
    bool Overlaps(const Seen& other) const {
      return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
  };

  /// What lies over the camera's picture: the name, the coins, the sound, the lock, "Aa", the play
  /// button and the corner buttons.
  static std::vector<std::pair<std::string, Seen>> Controls() {
    std::vector<std::pair<std::string, Seen>> controls;
    for (const Ref<Object>& group : MainSceneLink::Instance().view->controls) {
      for (const Ref<Graphic>& graphic : group->GetAllInChildren<Graphic>()) {
        if (Ui::IsDrawn(*graphic->object))
          controls.emplace_back(graphic->object->name, Seen(*Ui::VisibleRect(*graphic->object)));
      }
    }
    return controls;
  }
  /// Each letter of the scene's word on the screen, below its top, and clear of the controls and
  /// of those eyes; the word keeps at least that share of its size.
  static void ExpectWordInView(const std::vector<Seen>& eyes, float smallest = 0.5f) {
    const std::vector<std::pair<std::string, Seen>> controls = Controls();
    int letters = 0;
    for (const Ref<Renderer>& drawn : Gen().text->GetAllInChildren<Renderer>()) {
      ++letters;
      const Seen letter(*drawn);
      EXPECT_GE(letter.left, 0) << drawn->object->name;
      EXPECT_LE(letter.right, 1) << drawn->object->name;
      EXPECT_LE(letter.top, WordInView::kTop + 0.02f) << drawn->object->name;
      for (const Seen& eye : eyes)
        EXPECT_FALSE(letter.Overlaps(eye)) << drawn->object->name;
      for (const auto& [name, control] : controls)
        EXPECT_FALSE(letter.Overlaps(control)) << drawn->object->name << " under " << name;
    }
    EXPECT_GT(letters, 3);
    EXPECT_GE(Gen().text->Get<WordInView>()->Fit(), smallest);
  }
  /// Where the eyes of the scene's character are seen; none for a figure without them.
  static std::vector<Seen> Eyes(bool hasEyes) {
    std::vector<Seen> eyes;
    for (const char* eye : {"eye_left", "eye_right"}) {
      if (!hasEyes) break;
      const Ref<Object> found = Gen().character->FindDeep(eye);
      EXPECT_TRUE(found) << eye;
      if (found) eyes.emplace_back(*found);
    }
    return eyes;
  }

  static void ExpectWordClearOf(const std::vector<const char*>& parts, bool labelled);
  /// Shows the target alone, in the mode of that book, or of the cubes for none.
  void ShowInItsMode(TQMODE book, const char* target) {
    AppModes& modes = AppModes::Instance();
    modes.tqMode = book;
    modes.appType = book == TQMODE::None ? APPTYPE::BRINKO : APPTYPE::TQ;
    modes.ARDisplay = book == TQMODE::None ? ARDISPLAY::CUBES : ARDISPLAY::BOOKS;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    drive::ShowTargets(app, {});
    app.Wait(3);
    drive::ShowTargets(app, {target});
  }
  /// The character, and what it holds, or a part of the scene round it, within the screen's sides
  /// and clear of every button and bar that lies over the picture.
  static void ExpectFigureClearOfTheControls(Object& figure = *Gen().character) {
    const std::vector<std::pair<std::string, Seen>> controls = Controls();
    const std::vector<std::pair<std::string, Vec3>> points = Seen::Points(figure);
    EXPECT_FALSE(points.empty());
    for (const auto& [drawn, point] : points) {
      EXPECT_TRUE(point.x >= 0 && point.x <= 1) << drawn << " at the side, at " << point.x;
      for (const auto& [name, control] : controls) {
        const bool inside = point.x > control.left && point.x < control.right &&
                            point.y > control.bottom && point.y < control.top;
        EXPECT_FALSE(inside) << drawn << " under " << name;
      }
    }
  }

  drive::AppDriver app{{.driver = {.screen = GetParam()}}};
};

TEST_P(WordBesideItsAnimal, LeavesItsEyesClearAndStaysOnTheScreen) {
  struct Face {
    TQMODE book;
    const char* target;
    bool hasEyes = true;
    /// The account's country, where the book shows other words there.
    const char* country = "";
    /// The share of its size that the word keeps at least: less for a long word, which is
    /// narrowed to the phone's width, and more for one that had shrunk below its neighbours'.
    float smallest = 0.5f;
    /// What rises from the scene round the figure, and must keep clear of the screen's controls
    /// too.
    std::vector<const char*> scenery = {};
  };
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  // The turtle of the cubes, seven animals, the karate kid and the piano that workbooks stand on a
  // cube of their own, which their page lifts towards the camera, the ludo board and the rhino,
  // the whale, the sheep, the bull, the mammoth, the koala, the lion, the island and the
  // xylophone, which a page lifts too and which are wide or tall for a phone, the dog of a page,
  // the plus sign, whose word reaches the buttons at the top right, and Don Quixote, the rain
  // cloud, the runner and the ghost, which tower over their word or float beside it, and the ghost,
  // the ant, the fox, the lion and the rhinos on the savanna of a page. None reaches a side of the
  // screen, or a button or bar, nor does the meadow's tree behind the sheep, the bull and the
  // koala, nor the savanna's acacia.
  for (const Face& face :
       std::vector<Face>{{TQMODE::None, kTurtleFace},
                         {TQMODE::WYJ11, "cube_03_letter_n"},
                         {TQMODE::WYJ11, "cube_04_letter_p"},
                         {TQMODE::WYJ11, "cube_02_letter_g"},
                         {TQMODE::WYJ11, "cube_02_letter_j"},
                         {TQMODE::DXQ3S, "cube_05_letter_y"},
                         {TQMODE::DXQ1, "cube_03_letter_m", true, "CO"},
                         {TQMODE::DXQ1, "cube_04_letter_p", false, "CO"},
                         {TQMODE::DXQ1, "cube_03_letter_l", false, "CO"},
                         {TQMODE::DXQ2, "cube_04_letter_r", true, "CO", 0.34f, {"acacia"}},
                         {TQMODE::WYJ12, "cube_05_letter_v"},
                         {TQMODE::DXQ3S, "cube_03_letter_k"},
                         {TQMODE::WYJ11, "cube_01_letter_b", true, "", 0.6f},
                         {TQMODE::WYJ11, "cube_03_letter_o", true, "", 0.5f, {"tree"}},
                         {TQMODE::WYJ11, "cube_04_letter_t", true, "", 0.5f, {"tree"}},
                         {TQMODE::WYJ11, "cube_03_letter_m"},
                         {TQMODE::WYJ12, "cube_03_letter_k", true, "", 0.5f, {"tree"}},
                         {TQMODE::JQV1, "cube_03_letter_l", true, "", 0.5f, {"acacia"}},
                         {TQMODE::JQV1, "cube_04_letter_r", true, "", 0.34f, {"acacia"}},
                         {TQMODE::WYJ11, "cube_02_letter_f", true, "", 0.5f, {"acacia"}},
                         {TQMODE::WYJ11, "cube_02_letter_h", true, "", 0.5f, {"acacia"}},
                         {TQMODE::WYJ12, "cube_05_letter_z", true, "", 0.5f, {"acacia"}},
                         {TQMODE::DXQ1, "cube_02_letter_i", false},
                         {TQMODE::DXQ3S, "cube_05_letter_x", false, "", 0.45f},
                         {TQMODE::DXQ3S, "cube_04_letter_r", false},
                         {TQMODE::ZUQ3, "marker_dog"},
                         {TQMODE::None, "cube_08_special_1", false},
                         {TQMODE::None, "cube_04_letter_q"},
                         {TQMODE::WYJ12, "marker_wyj12_letter_ll"},
                         {TQMODE::WYJ12, "marker_wyj12_letter_tl"},
                         {TQMODE::ZUQ1, "marker_zuq1_18_ghost"}}) {
    SCOPED_TRACE(face.target);
    Country::Set(face.country);
    ShowInItsMode(face.book, face.target);
    app.Until([&] { return Gen().object->name == face.target && Gen().wordFinish; }, "the word",
              10);
    app.Wait(1);
    const std::vector<std::pair<std::string, Seen>> controls = Controls();
    for (const char* shown : {"ButtonSightWords", "ButtonParents", "ButtonActivities"}) {
      EXPECT_TRUE(std::ranges::any_of(controls, [&](const auto& seen) {
        return seen.first == shown;
      })) << shown;
    }
    ExpectWordInView(Eyes(face.hasEyes), face.smallest);
    ExpectFigureClearOfTheControls();
    for (const char* name : face.scenery) {
      SCOPED_TRACE(name);
      const Ref<Object> part = Gen().environment->FindDeep(name);
      ASSERT_TRUE(part);
      ExpectFigureClearOfTheControls(*part);
    }
  }
}

TEST_P(WordBesideItsAnimal, EachProgrammeOfTheStandingTelevisionKeepsItsWordInViewAndItsSize) {
  struct Programme {
    const char* slug;
    bool addLetter = false;
    /// The plane's box, turned towards the camera, is far larger than the plane.
    bool measured = true;
  };
  constexpr char kTelevision[] = "brinko_tzr_marker_06";
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  app.UntilScene("Main");
  AppModes& modes = AppModes::Instance();
  modes.appType = APPTYPE::TQ;
  modes.ARDisplay = ARDISPLAY::BOOKS;
  modes.tqMode = TQMODE::WYJ12;
  MainSceneLink::Instance().trackablesNeeded.Emit();
  app.Wait(3);
  drive::ShowTargets(app, {kTelevision}, true);
  app.Until([&] { return Gen().object->name == kTelevision && Gen().wordFinish; }, "a programme",
            15);
  ASSERT_TRUE(BrinkoTrackableEventHandler::Shared().rotate90);
  Object& television = *Gen().object;
  // Each of the television's programmes in turn, as its draw would bring it.
  for (const Programme& programme : std::vector<Programme>{{"dolphin"},
                                                           {"airplane", false, false},
                                                           {"elephant"},
                                                           {"unicorn", true},
                                                           {"yeti", true}}) {
    SCOPED_TRACE(programme.slug);
    BrinkoDataTrackable::AddExpFromBundle(
        BrinkoDataTrackable::StartAfresh(television),
        {.slug = programme.slug, .addLetter = programme.addLetter});
    app.Until([] { return Gen().wordFinish && Gen().character; }, programme.slug, 10);
    app.Wait(1);
    // The unicorn's long word is narrowed to the phone's width.
    ExpectWordInView(Eyes(programme.measured), 0.45f);
    // The scene comes out of the print towards the child: its figure must not fill the screen,
    // nor sink under the play button at its foot.
    if (programme.measured) EXPECT_LE(Seen(*Gen().character).Area(), 0.25f);
    ExpectFigureClearOfTheControls();
  }
}

TEST_P(WordBesideItsAnimal, LeavesClearWhatRisesOverItsFigureAndTheLabelsOfItsScene) {
  struct Scene {
    TQMODE book;
    const char* target;
    /// What the letters must not cover, of the character or, where it has none, the scene.
    std::vector<const char*> parts;
    /// Shown in place of what the target brings, as an activity places it.
    std::string slug;
    bool sightWords = false;
    /// Tapped, and seen again and again while what the tap starts is under way.
    bool tapped = false;
    /// What the placed content is made of, where it is not the word's own.
    std::vector<std::string> bundles = {};
  };
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  // The sun's rays, the rocket's tip, the spider's back, the top row of a face of nine, the rain
  // cloud and the ghost over their word on pages (the ghost also under its initial), the crayons'
  // tips, the windsurfer on the cube that a page lifts, the whale's tail, the labels of the house
  // once sight words are on, and the maracas of the music room under the notes that their shake
  // sends up.
  for (const Scene& scene :
       std::vector<Scene>{{TQMODE::None, "cube_04_letter_s", {"rays"}},
                          {TQMODE::WYJ11, "cube_01_letter_c", {"ship"}},
                          {TQMODE::WYJ11, "cube_01_letter_a", {"trunk"}},
                          {TQMODE::None, "cube_07_number_7", {"Row 3"}},
                          {TQMODE::None, "cube_07_number_9", {"Row 3"}},
                          {TQMODE::WYJ12, "marker_wyj12_letter_ll", {"cloud"}},
                          {TQMODE::ZUQ1, "marker_zuq1_18_ghost", {"sheet"}},
                          {TQMODE::WYJ11, "cube_02_letter_f", {"sheet"}},
                          {TQMODE::DXQ1, "marker_colors", {"red", "yellow", "green", "pink"}},
                          {TQMODE::DXQ3S, "cube_05_letter_w", {"sail", "torso"}},
                          {TQMODE::WYJ11, "cube_01_letter_b", {"tail"}},
                          {TQMODE::None, "cube_01_letter_c", {}, "house", true},
                          {TQMODE::WYJ11, "cube_03_letter_o", {}, "", true},
                          {TQMODE::JQV1, "cube_03_letter_l", {}, "", true},
                          {TQMODE::WYJ20,
                           "marker_wyj20_story_sheep",
                           {"maraca_left", "maraca_right"},
                           "maracas",
                           false,
                           true,
                           {"maracas", "env/xylophone_environment"}}}) {
    SCOPED_TRACE(scene.target);
    ShowInItsMode(scene.book, scene.target);
    // A page that is not a word's brings a character of its own.
    app.Until(
        [&] {
          return Gen().object->name == scene.target &&
                 (Gen().wordFinish || (!scene.slug.empty() && Gen().character));
        },
        "the word", 10);
    if (!scene.slug.empty()) {
      app.PlaceOnTarget(scene.slug, scene.bundles);
      app.Until([] { return Gen().wordFinish && Gen().character; }, scene.slug, 10);
    }
    if (scene.sightWords) app.Tap("ButtonSightWords");
    app.Wait(2);
    if (scene.tapped) {
      app.Tap(Gen().character);
      app.Wait(0.6f);
    }
    for (int look = 0; look < (scene.tapped ? 5 : 1); ++look) {
      if (look > 0) app.Wait(0.4f);
      SCOPED_TRACE(look);
      ExpectWordClearOf(scene.parts, scene.sightWords);
    }
    if (scene.sightWords) app.Tap("ButtonSightWords");
  }
}

TEST_P(WordBesideItsAnimal,
       OnTheLetterPagesOfTheReadingBooksTheSceneKeepsToTheScreenAndTheSyllableOffItsFigure) {
  struct Page {
    TQMODE book;
    const char* target;
    /// None on a page of a letter.
    const char* syllable;
    /// The props of its environment that must stay within the screen's sides, as its figure does.
    std::vector<const char*> props = {};
    /// Less for a long word, which is narrowed to the phone's width.
    float smallest = 0.5f;
  };
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  // The trumpet with the music room's stand beside it, the witch, whose syllable stands in front of
  // her, in both books, the pig, the penguin and the tiger, which a page lifts towards the camera,
  // the other words of the music room, whose block is wide for a phone, and the two letters of the
  // meadow among them.
  for (const Page& page :
       std::vector<Page>{{TQMODE::WYJ20, "marker_wyj20_letter_tr", "tr", {"stand"}},
                         {TQMODE::WYJ12, "marker_wyj12_letter_tr", "tr", {"stand"}},
                         {TQMODE::WYJ20, "marker_wyj20_letter_br", "br"},
                         {TQMODE::WYJ12, "marker_wyj12_letter_br", "br"},
                         {TQMODE::WYJ12, "marker_wyj12_letter_ch", "ch"},
                         {TQMODE::WYJ20, "marker_wyj20_letter_ce", "ce"},
                         {TQMODE::WYJ20, "marker_wyj20_letter_guui", "güi"},
                         {TQMODE::WYJ20, "marker_wyj20_letter_gr", "gr"},
                         {TQMODE::WYJ12, "marker_wyj12_letter_bl", "bl", {"stand"}},
                         {TQMODE::WYJ12, "marker_wyj12_letter_cl", "cl", {"stand"}},
                         {TQMODE::WYJ12, "marker_wyj12_letter_fl", "fl", {"stand"}},
                         {TQMODE::WYJ12, "marker_wyj12_letter_gr", "gr", {"stand"}, 0.39f},
                         {TQMODE::WYJ12, "marker_wyj12_letter_pl", "pl", {"stand"}},
                         {TQMODE::WYJ20, "marker_wyj20_letter_cr", "cr", {"stand"}},
                         {TQMODE::WYJ20, "marker_wyj20_letter_que", "que", {"stand"}},
                         {TQMODE::WYJ12, "marker_wyj12_letter_nn", nullptr},
                         {TQMODE::WYJ12, "marker_wyj12_letter_dr", nullptr}}) {
    SCOPED_TRACE(page.target);
    ShowInItsMode(page.book, page.target);
    app.Until([&] { return Gen().object->name == page.target && Gen().wordFinish; }, "the word",
              10);
    app.Wait(4);
    ExpectWordInView({}, page.smallest);
    ExpectFigureClearOfTheControls();
    for (const char* name : page.props) {
      const Ref<Object> prop = Gen().environment->FindDeep(name);
      ASSERT_TRUE(prop) << name;
      for (const auto& [drawn, point] : Seen::Points(*prop))
        EXPECT_TRUE(point.x >= 0 && point.x <= 1) << drawn << " at the side, at " << point.x;
    }
    if (!page.syllable) continue;
    // The syllable leaves the lower half of the figure clear, a skirt as much as a face.
    Seen figure;
    for (const auto& [drawn, point] : Seen::Points(*Gen().character))
      figure.Include(point);
    const Ref<Object> syllable = Gen().text->FindDeep(std::string("syllables_") + page.syllable);
    ASSERT_TRUE(syllable);
    const Seen letters(*syllable);
    const float middle = (figure.bottom + figure.top) / 2;
    for (const auto& [drawn, point] : Seen::Points(*Gen().character)) {
      const bool under = point.y < middle && point.x > letters.left && point.x < letters.right &&
                         point.y > letters.bottom && point.y < letters.top;
      EXPECT_FALSE(under) << drawn << " under the syllable";
    }
  }
}

/// Each letter of the scene's word in view, and clear of those parts of its character (or
/// environment) and of the sight-word labels, which show only when asked.
void WordBesideItsAnimal::ExpectWordClearOf(const std::vector<const char*>& parts, bool labelled) {
  std::vector<Seen> kept;
  for (const char* name : parts) {
    const Ref<Object> holder = Gen().character ? Gen().character : Gen().environment;
    const Ref<Object> part = holder ? holder->FindDeep(name) : Ref<Object>();
    ASSERT_TRUE(part) << name;
    kept.emplace_back(*part);
  }
  int labels = 0;
  for (const Ref<SightWordController>& label : FindComponents<SightWordController>()) {
    if (const std::optional<Rect> bubble =
            label->Shown() ? label->BubbleOnScreen() : std::nullopt) {
      ++labels;
      kept.emplace_back(*bubble);
    }
  }
  EXPECT_EQ(labels > 0, labelled);
  ExpectWordInView({});
  for (const Ref<Renderer>& drawn : Gen().word->GetAllInChildren<Renderer>()) {
    const Seen letter(*drawn);
    for (const Seen& part : kept)
      EXPECT_FALSE(letter.Overlaps(part)) << drawn->object->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WordBesideItsAnimal, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

TEST(CharacterLookTest, TurnsUprightToATargetStraightBehind) {
  World world;
  Object::Create("ARCamera").SetLocalPosition({0, 3, -5});
  Object& character = Object::Create("Character");
  CharacterLook::AddTo(character);
  world.StepSeconds(0.4f);
  EXPECT_NEAR(character.Forward().z, 1, 0.01f);
  world.StepSeconds(1);
  EXPECT_NEAR(character.Forward().z, -1, 0.01f);
  EXPECT_NEAR(character.Up().y, 1, 0.01f);
}

}  // namespace
}  // namespace brinko
