/*
 * Checks companions, the ring of activity buttons and the book covers, partly through the running
 * app and partly on objects built by hand. The fixture brings the app to its main scene, and tests
 * that start from a marker put it in front of the camera and give the content time to appear. From
 * there they tap what was laid out and compare the shared challenge state with the choice made.
 * Other tests skip the camera and call the hub, cover or jaw code directly, to reach cases that a
 * marker would not give.
 */
#include <gtest/gtest.h>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/challenge_controller.h"
#include "content/clips.h"
#include "content/sounds_handler.h"
#include "core/app_modes.h"
#include "hubs/companions/book_character_hub.h"
#include "hubs/companions/companion_cube.h"
#include "hubs/companions/companion_in_cube.h"
#include "hubs/companions/speak_joint.h"
#include "hubs/ring/hub_generation.h"
#include "hubs/ring/hub_lists.h"
#include "platform/animation/animator.h"
#include "platform/audio/samples.h"
#include "platform/scene/find.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

class Hubs : public testing::Test {
 protected:
  Hubs() { AwaitTargets(); }

  // Also used after leaving an activity, because the main scene has to be back before a target can
  // be shown again.
  void AwaitTargets() {
    app.UntilScene("Main");
    app.Wait(2);
  }
  void Show(const std::string& target) {
    drive::ShowTargets(app, {target});
    app.Wait(4);
  }
  // Changes shared app state, so a test that needs a cube target shows it before calling this.
  static void UseWorkbooks() {
    AppModes::Instance().appType = APPTYPE::TQ;
    AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
  }
  /// Clears the target in view for other content.
  static TargetScene& Afresh() {
    // Dereferences the current trackable, so some target must have been shown first.
    return BrinkoDataTrackable::StartAfresh(
        *BrinkoDataTrackable::Instance().currentTrackableBehaviour);
  }
  void AwaitVoice(const Speak& speak) {
    app.Until([&] { return speak.IsSpeaking(); }, "a line", 5);
  }

  drive::AppDriver app;
};

TEST_F(Hubs, ACompanionDressesUpAndItsButtonOpensAnActivityAndComesBack) {
  Show("cube_01_companion");
  const Ref<Companion_In_Cube> companion = FindComponent<Companion_In_Cube>();
  EXPECT_TRUE(companion->object->FindDeep("Linguistic_head")->IsActive());
  app.Wait(3);
  app.Tap(companion->object);
  AwaitVoice(*companion->speakCompanion);

  const Ref<HubGeneration> hub = FindComponent<HubGeneration>();
  // Buttons are spread evenly about the front, so the middle index faces the camera: index 1 of
  // three. The same index is used for activitiesEnabled, which must therefore run parallel to
  // hubButtons.
  const size_t front = hub->hubButtons.size() / 2;
  // Copied out, because the hub is gone by the time the slug is compared.
  const std::string slug = hub->activitiesEnabled[front].slugActivity;
  app.Tap("HubButton_" + slug);
  app.Wait(0.5f);
  EXPECT_TRUE(FindObject("WhiteCircleIntro/Circle"));
  // The reference turns false once the hub is destroyed, which marks the change to the activity.
  app.Until([&] { return !hub; }, "the activity");
  EXPECT_EQ(ChallengeController::Instance().currentAccessInfo.slugActivity, slug);
  EXPECT_EQ(ChallengeController::Instance().companionIntelligence, "Linguistic");
  // Activities with a tutorial stop at a play button before their first scene; the others go
  // straight on.
  if (Activities::Find(slug)->haveTutorial) app.Tap("ButtonPlay");
  app.UntilScene(Activities::Find(slug)->FirstScene());
  app.Tap("ButtonExitChallenge");
  AwaitTargets();
  Show("cube_01_companion");
  EXPECT_TRUE(FindComponent<HubGeneration>());
}

TEST_F(Hubs, AnActivityButtonBesideAWordOpensItsActivity) {
  Show("cube_04_letter_t");
  const std::string slug = HubLists::Choose("", INTELLIGENCE::LIN).activities.front().slugActivity;
  BrinkoDataTrackable::AddButtonChallenge(*BrinkoTrackableEventHandler::Shared().generation,
                                          {1.1f, 0, 0}, slug);
  app.Wait(0.5f);
  EXPECT_TRUE(FindObject("Hint"));
  app.Tap("HubButton_" + slug);
  if (Activities::Find(slug)->haveTutorial) app.Tap("ButtonPlay");
  app.UntilScene(Activities::Find(slug)->FirstScene());
  EXPECT_EQ(ChallengeController::Instance().currentAccessInfo.slugActivity, slug);
}

TEST_F(Hubs, ButtonsOnOfferShareAnArcCentredOnTheFront) {
  const ActivityInfo shown = HubLists::GetInfoBlockedHub().activities.front();
  ActivityInfo hidden = shown;
  hidden.hideAccess = true;
  ActivityInfo foreign = shown;
  foreign.languages = {LANGUAGE::PT};

  int hints = 0;
  // Each pair is a button count and the angle of the first button; the last must mirror it. Three
  // buttons run from 45 to -45, an arc of 90 degrees, while twelve run from 165 to -165, which
  // leaves 30 between neighbours and also across the gap at the back.
  for (const auto& [count, first] : {std::pair{1, 0}, {3, 45}, {11, 160}, {12, 165}}) {
    HubGeneration& hub = HubGeneration::AddTo(Object::Create("Owner"), INTELLIGENCE::LIN, "");
    hub.waitOtherSet = true;
    hub.hubBase = hub.object;
    std::vector<ActivityInfo> activities(count, shown);
    // The two unwanted entries go in front, so if either got a button, both the count and the
    // first angle would be wrong.
    activities.insert(activities.begin(), {hidden, foreign});
    hub.FillHubButtons(activities);
    ASSERT_EQ(Count(hub.hubButtons), count);
    // Taking the remainder by 360 makes equal directions compare equal: a last button at 315
    // counts as -45, since 315 + 45 leaves 0.
    EXPECT_NEAR(std::remainder(hub.hubButtons.front()->LocalEuler().y - first, 360), 0, 0.1);
    EXPECT_NEAR(std::remainder(hub.hubButtons.back()->LocalEuler().y + first, 360), 0, 0.1);
    if (hub.object->Find("Hint")) ++hints;
  }
  EXPECT_EQ(hints, 3);
}

TEST_F(Hubs, WorkbookListsAreChosenWithoutGrowingTheCatalogue) {
  UseWorkbooks();
  // Taken before the lookups, so an entry that any of them added to the shared list would show in
  // the last check.
  const size_t size = AccessInfo::Instance().hubsTQ.size();
  const auto first = [](const char* type) {
    return HubLists::Choose(type, INTELLIGENCE::MAT).activities.front();
  };
  EXPECT_EQ(first("nothing").imgActivity, "ui_logo");
  EXPECT_EQ(first("LIN_VIS_Identify_Article_1").slugActivity, "LIN_VIS_Identify_Article_1");
  EXPECT_TRUE(first(BrinkoDataTrackable::HND).isAnNumberExp);
  EXPECT_EQ(AccessInfo::Instance().hubsTQ.size(), size);
}

TEST_F(Hubs, TheSeventhCubeAlternatesAMirrorAndACouple) {
  Show("cube_07_companion");
  EXPECT_TRUE(FindComponent<Companion_In_Cube>()->mirror);
  // An empty list takes the cube out of view, so that the next Show counts as a new sighting and
  // brings the other variant.
  drive::ShowTargets(app, {});
  app.Wait(3);
  Show("cube_07_companion");
  EXPECT_EQ(FindComponents<Companion_In_Cube>().size(), 2u);
  EXPECT_EQ(ChallengeController::Instance().companionIntelligence, "Interpersonal");

  // A companion created directly also has to update the shared companion name, replacing the one
  // left by the couple.
  Companion_In_Cube::Create("Girl");
  app.Step(2);
  EXPECT_EQ(ChallengeController::Instance().companionIntelligence, "Girl");
}

TEST_F(Hubs, EveryOutlineCanBeBuilt) {
  Show("cube_01_companion");
  const Ref<Companion_Cube> face = FindComponent<Companion_Cube>();
  for (int index = 0; index < 8; ++index) {
    // The field is set before the outline is built, and the name looked up below is derived from
    // the same field.
    face->intelligenceInCube = static_cast<INTELLIGENCE>(index);
    face->CreateOutline();
    app.Wait(2);
    const Object& piece =
        FindObject(fmt::format("HubOutline{}(Clone)", NameOf(face->intelligenceInCube)))->Child(0);
    EXPECT_EQ(piece.ChildCount(), 1);
    EXPECT_LT(piece.LocalPosition().x, -1);
  }
}

TEST_F(Hubs, EachBookCharacterGreetsLaysItsHubAndAnswersATap) {
  // Gives the trackable that Afresh clears; the switch to workbooks comes after it.
  Show("cube_01_companion");
  UseWorkbooks();
  BrinkoDataTrackable::Instance().trackableFound = "page";
  for (const BookCharacter& character : BookCharacters()) {
    SCOPED_TRACE(character.name);
    // Set before the character is loaded, so that the hub it lays has this single activity and
    // hence one button.
    BrinkoDataTrackable::AddInfoHubWYJ(INTELLIGENCE::LIN, "LIN_VIS_Identify_Article_1");
    BrinkoDataTrackable::AddExpFromBundle(Afresh(),
                                          {.slug = std::string(character.slug), .withCube = false});
    app.Step(2);
    app.Until([] { return bool(FindComponent<HubGeneration>()); }, "the hub", 20);
    Object& model = *FindComponent<BookCharacterHub>()->object;
    AwaitVoice(*model.Get<Speak>());
    EXPECT_EQ(FindComponent<HubGeneration>()->hubButtons.size(), 1u);
    app.Wait(5);
    app.Tap(model);
    app.Wait(0.5f);
    // Leaving the idle state soon after the tap is the sign of an answer, whichever animation was
    // picked.
    EXPECT_FALSE(model.Child(0).Get<Animator>()->IsInState(
        fmt::format("{}.{}_idle", character.layer, character.name)));
  }
}

TEST_F(Hubs, OnACoverEachTapSaysTheCoversNextPhraseAndWavesAtTheSecond) {
  struct Case {
    Companion_In_Cube::Cover cover;
    const char* owner;
    // The clip indices expected from successive taps. Each owner holds four clips, but a cover may
    // use fewer: JQV returns to 0 after 2, VKT45T1 after 1, and Mdup1 after 3.
    std::vector<int> phrases;
    // The phrase index that goes with the wave, not a number of waves.
    int waves;
  };
  using enum Companion_In_Cube::Cover;
  for (const Case& each : std::vector<Case>{{JQV, "cover_jqv(Clone)", {0, 1, 2, 0, 1, 2}, 1},
                                            {VKT45T1, "cover_vkt45_t1(Clone)", {0, 1, 0, 1}, 1},
                                            {Mdup1, "cover_mdup1_ar(Clone)", {0, 1, 2, 3, 0}, 0}}) {
    SCOPED_TRACE(each.owner);
    // The companion is never handed this object, yet must play its clips, so the owner has to
    // exist under this name before the companion starts.
    Object& owner = Object::Create(each.owner);
    SoundsHandler& sounds = owner.Add<SoundsHandler>();
    for (int phrase = 0; phrase < 4; ++phrase)
      sounds.sounds.push_back(MakeAsset<AudioClip>(fmt::format("phrase_{}", phrase), Samples{}));
    Companion_In_Cube& companion = Companion_In_Cube::Create("Linguistic");
    companion.showTransformation = false;
    companion.cover = each.cover;
    app.Step(2);
    for (const int phrase : each.phrases) {
      companion.OnPress();
      EXPECT_EQ(companion.speakCompanion->audioToSpeak->clip, sounds.sounds[phrase]);
      // Compares two conditions, so a missing wave fails as much as one at the wrong phrase. For
      // JQV, id is 2 at the second and fifth taps only.
      EXPECT_EQ(companion.anim->GetInteger("id") == 2, phrase == each.waves) << phrase;
      app.Wait(1);
    }
    // Both go before the next case, so that its companion cannot meet the previous cover.
    owner.Destroy();
    companion.object->Destroy();
    app.Step();
  }
}

TEST_F(Hubs, AJawFollowsWhateverItsSourcePlays) {
  Object& head = Object::Create("Head");
  SpeakJoint& jaw = head.Add<SpeakJoint>();
  // The head serves as its own joint, so the jaw's turn can be read straight from its local angle.
  jaw.joint = head;
  jaw.audioToSpeak = head.Add<AudioSource>();
  jaw.audioToSpeak->clip = Clips::GetAudioClip("Companion/companion_hello", ClipKind::ALL);
  jaw.audioToSpeak->Play();
  EXPECT_TRUE(app.WaitFor([&] { return head.LocalEuler().z > 2; }, 2));
  // Without sound the joint has to return to rest rather than stay at its last angle.
  jaw.audioToSpeak->Stop();
  app.Wait(1);
  EXPECT_NEAR(head.LocalEuler().z, 0, 0.01);
}

}  // namespace
}  // namespace brinko
