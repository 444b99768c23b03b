#include "experiences/catalogue/teacher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "ar/content_choices.h"
#include "ar/live_set.h"
#include "book_page.h"
#include "content/async_experience_loader.h"
#include "core/country.h"
#include "core/tracker_databases.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "shell/speak.h"

namespace brinko {
namespace {

/// The teacher of the regional edition, seen through the real tracker and tapped on the screen.
class Teacher : public BookPage {
 protected:
  /// The regional edition, with the cubes and the dinosaur markers in sight of the camera.
  void Regional() {
    AppModes::Instance().isLaMirandelMode = true;
    Country::Set("AR");
    bool downloaded = false;
    TrackerDatabases::VDataCheck(LiveSet::OfCubes().databases, [&](bool) { downloaded = true; });
    app.Until([&] { return downloaded; }, "the databases");
    BrinkoARController::Shared().needSetTrackables = true;
    app.Until([] { return HasDinoTargets(); }, "the dinosaur markers", 30);
  }
  static bool HasDinoTargets() {
    return std::ranges::any_of(Tracker::Instance().ActiveDatabases(),
                               [](const auto& database) { return database->name == "Dino"; });
  }
  static QuillanOska& TheTeacher() { return *FindComponent<QuillanOska>(); }
  static std::string Said(const QuillanOska& teacher) {
    const AudioSource& voice = *teacher.speak->audioToSpeak;
    return voice.clip && voice.IsPlaying() ? voice.clip->Name() : "";
  }
  /// Taps her once she is quiet, and gives what she says.
  std::string TapWhenQuiet(QuillanOska& teacher) {
    app.Until([&] { return Said(teacher).empty(); }, "a quiet teacher", 20);
    app.Tap(teacher.object);
    app.Step(2);
    return Said(teacher);
  }
};

TEST_F(Teacher, OnADinosaurMarkerSheGreetsBesideItAndThenTellsOfThatDinosaur) {
  Regional();
  for (const std::string dino : {"velociraptor", "diplodocus"}) {
    // Her taps on the last one made her ready to invite rather than greet.
    ContentChoices::Instance().teacherReadyHelloIam = false;
    drive::ShowTargets(app, {"marker_dino_" + dino});
    app.Until([] { return FindComponent<QuillanOska>() != nullptr; }, dino, 10);
    app.Step(2);
    QuillanOska& teacher = TheTeacher();
    EXPECT_TRUE(Said(teacher).starts_with("quillan_oska_pt_hello_")) << Said(teacher);
    EXPECT_TRUE(teacher.lastPlayedIntro);
    EXPECT_TRUE(FindObject("Group")->Get<PinchAndTwist>());
    for (int tap = 0; tap < 3; ++tap) {
      const std::string line = TapWhenQuiet(teacher);
      EXPECT_TRUE(line.starts_with("quillan_oska_pt_" + dino + "_")) << line;
    }
    const Ref<Object> model = FindObject(dino + "(Clone)");
    ASSERT_TRUE(model);
    WordBehaviour& behaviour = *model->Get<WordBehaviour>();
    if (dino == "velociraptor") {
      std::vector<int> ids;
      for (int tap = 0; tap < 4; ++tap) {
        app.Until([&] { return behaviour.anim->IsInState("velociraptor_idle"); }, "rest", 10);
        app.Tap(model);
        app.Step(15);
        EXPECT_FALSE(behaviour.anim->IsInState("velociraptor_idle"));
        ids.push_back(behaviour.anim->GetInteger("id"));
        if (tap > 0) EXPECT_NE(ids[tap], ids[tap - 1]);
      }
      // Back at rest, it calls a moment later.
      app.Until([&] { return behaviour.anim->IsInState("velociraptor_idle"); }, "rest", 10);
      app.Wait(2.2f);
      EXPECT_TRUE(behaviour.sounds.at(0)->clip->Name().starts_with("idle_"));
    } else {
      EXPECT_EQ(behaviour.sounds.at(1)->clip->Name(), "diplodocus_walk");
      EXPECT_TRUE(behaviour.sounds.at(1)->loop);
      app.Tap(model);
      app.Step(2);
      EXPECT_TRUE(behaviour.sounds.at(0)->clip->Name().starts_with("diplodocus_sound_"));
    }
    drive::ShowTargets(app, {});
    app.Wait(3);
  }
}

TEST_F(Teacher, OutsideTheRegionalEditionTheDinosaurMarkersShowNothing) {
  AppModes::Instance().isLaMirandelMode = true;
  Country::Set("CL");
  MainSceneLink::Instance().trackablesNeeded.Emit();
  app.Wait(3);
  EXPECT_FALSE(HasDinoTargets());
}

TEST_F(Teacher, BesideAHubSheSpeaksEveryOtherTimeInTurnHerIntroductionAndHerInvitation) {
  std::vector<std::string> said;
  for (int time = 0; time < 5; ++time) {
    BrinkoDataTrackable::Instance().AddInfoHubMirandel(INTELLIGENCE::LIN, "LIN_VIS_Stories_VKT_1");
    PlaceOnPage("quillan_oska", {"obj/prefabs/quillan_oska"});
    said.push_back(Said(TheTeacher()));
  }
  EXPECT_EQ(said,
            std::vector<std::string>({"quillan_oska_hello_i_am_1", "", "quillan_oska_go_learn_1",
                                      "", "quillan_oska_hello_i_am_1"}));
  EXPECT_TRUE(TheTeacher().object->GetInChildren<HubGeneration>());
}

TEST_F(Teacher, InAClassroomATapBeforeAnyIntroductionNeverGivesASentence) {
  ContentChoices& choices = ContentChoices::Instance();
  choices.teacherFromHub = false;
  choices.teacherFromDino = false;
  // She greeted with the invitation, so she has not introduced herself yet.
  choices.teacherReadyHelloIam = true;
  PlaceOnPage("quillan_oska", {"obj/prefabs/quillan_oska"});
  QuillanOska& teacher = TheTeacher();
  EXPECT_EQ(Said(teacher), "quillan_oska_go_learn_1");
  EXPECT_FALSE(teacher.lastPlayedIntro);
  std::string line;
  while (!teacher.lastPlayedIntro) {
    line = TapWhenQuiet(teacher);
    EXPECT_TRUE(line == "quillan_oska_go_learn_1" || line == "quillan_oska_hello_i_am_1") << line;
  }
  for (int tap = 0; tap < 6; ++tap) {
    line = TapWhenQuiet(teacher);
    EXPECT_TRUE(line == "quillan_oska_go_learn_1" || line.starts_with("quillan_oska_sentence_"))
        << line;
  }
}

TEST_F(Teacher, AWordsDinosaurGroupSetsTheDinosaurSmallBesideTheTeacherWithNoHub) {
  PlaceOnPage("quillan_oska_dino_velociraptor",
              {"obj/prefabs/quillan_oska_dino_velociraptor", "obj/prefabs/velociraptor",
               "obj/prefabs/quillan_oska"});
  const Ref<AsyncExperienceLoader> loader = Gen().object->GetInParents<AsyncExperienceLoader>();
  ASSERT_TRUE(loader);
  ContentChoices::Instance().teacherFromHub = true;
  DinosaurGroupExperience& experience =
      Gen().object->Add<DinosaurGroupExperience>(Dinosaurs::kVelociraptor);
  const Ref<Object> group = experience.GetCharacter(
      loader->bank.GetAsset<ObjectTemplate>("/Objects/quillan_oska_dino_velociraptor"));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->name, "Group");
  EXPECT_EQ(group->LocalPosition(), Vec3(0, -1, 0));
  const Ref<Object> dino = group->Find("velociraptor(Clone)");
  const Ref<Object> teacher = group->Find("quillan_oska(Clone)");
  ASSERT_TRUE(dino && teacher);
  EXPECT_FLOAT_EQ(dino->LocalScale().x, 0.3f);
  EXPECT_FLOAT_EQ(teacher->LocalScale().x, 0.4f);
  EXPECT_FALSE(dino->Get<WordBehaviour>());
  EXPECT_FALSE(ContentChoices::Instance().teacherFromHub);
  group->SetParent(*Gen().object, Keep::Local);
  app.Step(3);
  EXPECT_FALSE(teacher->GetInChildren<HubGeneration>());
}

}  // namespace
}  // namespace brinko
