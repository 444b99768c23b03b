/*
 * Follows the teacher through the places where she appears: dinosaur markers, the classroom on the
 * numbers covers, hub pages, other covers and a dinosaur group built directly. What she says
 * depends on flags in the shared ContentChoices, which remember where she was last and whether her
 * introduction or her invitation is next. The tests therefore set those flags before they show a
 * target, and clear the view between targets so that the next scene is built afresh. Her lines are
 * recognised by the name of the clip that is playing.
 */
#include "experiences/catalogue/teacher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ar/content_choices.h"
#include "book_page.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "challenges/widgets/eyes/eye_look.h"
#include "content/async_experience_loader.h"
#include "core/country.h"
#include "core/language.h"
#include "experiences/catalogue/classroom.h"
#include "hubs/ring/hub_generation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/screen.h"
#include "shell/speak.h"

namespace brinko {
namespace {

/// The teacher of the regional edition, seen through the real tracker and tapped on the screen.
class Teacher : public BookPage {
 protected:
  /// The regional edition, with the cubes and the dinosaur markers in sight of the camera.
  void Regional() {
    app.SetRegionalEdition(true);
    // The markers come in a database of their own that turns active some time after the edition is
    // switched, and showing one earlier would find nothing.
    app.Until([] { return HasDinoTargets(); }, "the dinosaur markers", 30);
  }
  static bool HasDinoTargets() {
    return std::ranges::any_of(Tracker::Instance().ActiveDatabases(),
                               [](const auto& database) { return database->name == "Dino"; });
  }
  // Reads straight through the search result, so call it only once a teacher is in the scene.
  static QuillanOska& TheTeacher() { return *FindComponent<QuillanOska>(); }
  static std::string Said(const QuillanOska& teacher) {
    const AudioSource& voice = *teacher.speak->audioToSpeak;
    // Silence is the empty string, whether no clip was ever set or the last one has ended. The
    // tests compare with it directly.
    return voice.clip && voice.IsPlaying() ? voice.clip->Name() : "";
  }
  /// Taps her once she is quiet, and gives what she says.
  std::string TapWhenQuiet(QuillanOska& teacher) {
    // Without this wait, a line still running could be taken for the answer to the tap.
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
    // Once greeted, she keeps to the dinosaur she stands beside: every line must carry its name,
    // as in quillan_oska_pt_diplodocus_.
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
        // The animator's integer id tells which move was picked, so comparing neighbours shows
        // that no move comes twice running.
        ids.push_back(behaviour.anim->GetInteger("id"));
        if (tap > 0) EXPECT_NE(ids[tap], ids[tap - 1]);
      }
      // Back at rest, it calls a moment later.
      app.Until([&] { return behaviour.anim->IsInState("velociraptor_idle"); }, "rest", 10);
      app.Wait(2.2f);
      EXPECT_TRUE(behaviour.sounds.at(0)->clip->Name().starts_with("idle_"));
    } else {
      // Source 1 holds the looping walk and source 0 the calls, so a call does not cut the walk
      // off.
      EXPECT_EQ(behaviour.sounds.at(1)->clip->Name(), "diplodocus_walk");
      EXPECT_TRUE(behaviour.sounds.at(1)->loop);
      // Each tap calls, never with the call of the tap before.
      std::string before;
      for (int tap = 0; tap < 8; ++tap) {
        app.Tap(model);
        app.Step(2);
        const std::string call = behaviour.sounds.at(0)->clip->Name();
        EXPECT_TRUE(call.starts_with("diplodocus_sound_")) << call;
        EXPECT_NE(call, before);
        before = call;
      }
    }
    // Takes the marker away long enough for this teacher to go. Otherwise the next round's wait
    // could end on her instead of the new one.
    drive::ShowTargets(app, {});
    app.Wait(3);
  }
}

TEST_F(Teacher, TwoFingersScaleTheDinosaurGroupAndTurnItTheWayTheyTurn) {
  Regional();
  drive::ShowTargets(app, {"marker_dino_velociraptor"});
  app.Until([] { return FindObject("velociraptor(Clone)") != nullptr; }, "the velociraptor", 10);
  app.Step(2);
  Object& group = *FindObject("Group");
  const Camera& camera = *Camera::Main();
  // The way the group faces, as the child sees it on the screen.
  const auto heading = [&] {
    // Projects the group's position and a point one unit ahead of it, and measures the angle
    // between them on the screen. A difference of (1, 1) gives 45 degrees.
    const Vec3 from = camera.WorldToScreen(group.Position());
    const Vec3 to = camera.WorldToScreen(group.Position() + group.Forward());
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
  };
  const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
  const float scale = group.LocalScale().x;
  const float facing = heading();
  app.Pinch(middle, 200, 1.5f, 0);
  // The size may miss by two hundredths of the starting scale, and with no twist the heading may
  // drift by one degree at most.
  EXPECT_NEAR(group.LocalScale().x, scale * 1.5f, scale * 0.02f);
  EXPECT_NEAR(heading(), facing, 1);
  app.Pinch(middle, 200, 1, 40);
  // A pure twist leaves the size that the first pinch made.
  EXPECT_NEAR(group.LocalScale().x, scale * 1.5f, scale * 0.02f);
  // Anticlockwise fingers turn it anticlockwise, and only about the upright axis.
  const float turned = std::remainder(heading() - facing, 360.0f);
  // The remainder folds the difference into -180 to 180, so going from 170 to -150 counts as 40
  // and not -320. Perspective distorts the angle on the screen, so the check asks for a clear turn
  // in the right direction and not for the full 40.
  EXPECT_GT(turned, 15) << turned;
  // The rotated up vector keeps a y of 1 only if the group has not tilted at all.
  EXPECT_NEAR((group.LocalRotation() * kUp).y, 1, 1e-4f);
  // Pinched closed it shrinks again.
  app.Pinch(middle, 300, 0.5f, 0);
  // The pinches multiply: 1.5 times 0.5 leaves 0.75 of the starting scale.
  EXPECT_NEAR(group.LocalScale().x, scale * 0.75f, scale * 0.02f);
}

/// The teacher's classroom as the numbers book's cover brings it in the regional edition.
class Classroom : public Teacher {
 protected:
  void SetUp() override {
    // The edition comes first, because the cover brings the classroom only there, and the flags
    // must be set before the cover is shown.
    Regional();
    ContentChoices::Instance().readyScene1 = false;
    ContentChoices::Instance().teacherReadyHelloIam = false;
    // As after a dinosaur marker.
    ContentChoices::Instance().teacherFromDino = true;
    ShowCover(TQMODE::KVY1, "cover_book_kvy1_marker");
  }
  /// Shows the cover as the book's, and waits for what it brings to be built.
  void ShowCover(TQMODE book, const char* target) {
    ShowInBook(book, target);
    // Waits for the scene and not for the teacher, since on every other showing the cover brings
    // no teacher.
    app.Until(SceneBuilt, target, 10);
    app.Step(2);
  }
  static Object& Pupil(const char* name) {
    const Ref<Object> pupil = FindObject("Group")->Find(name);
    EXPECT_TRUE(pupil && pupil->Get<CompanionSchoolQuillan>()) << name;
    return *pupil;
  }
};

TEST_F(Classroom, TheNumbersCoversTakeTurnsWithTheClassroomAndTheTeacherTakesTurnsInHerGreeting) {
  EXPECT_EQ(BrinkoDataTrackable::Instance().slugObjectTracking, "quillan_oska_scene_1");
  Object& group = *FindObject("Group");
  int chairs = 0;
  // The chairs share one name, so a search by name could not tell three from one. Each match adds
  // 1.
  for (int child = 0; child < group.ChildCount(); ++child)
    chairs += group.Child(child).name == "chair(Clone)";
  EXPECT_EQ(chairs, 3);
  EXPECT_TRUE(group.Find("quillan_oska_blackboard(Clone)"));
  for (const char* pupil : {"c1", "c2", "c3"})
    Pupil(pupil);
  EXPECT_EQ(Said(TheTeacher()), "quillan_oska_hello_i_am_1");
  EXPECT_FALSE(ContentChoices::Instance().teacherFromHub);
  EXPECT_FALSE(TheTeacher().object->GetInChildren<HubGeneration>());

  // Each cover: the cover after the classroom, then the classroom again, where she invites.
  struct Cover {
    TQMODE book;
    const char* target;
    const char* slug;
  };
  // With the classroom shown in the set-up, the five showings run classroom, cover, classroom,
  // cover, classroom. Both books share the one turn, so the second book starts with its cover
  // again.
  for (const Cover& cover : {Cover{TQMODE::KVY1, "cover_book_kvy1_marker", "cover_kvy1_ar"},
                             Cover{TQMODE::KVY2, "cover_book_kvy2_marker", "cover_kvy2_ar"}}) {
    SCOPED_TRACE(cover.target);
    for (const char* slug : {cover.slug, "quillan_oska_scene_1"}) {
      // The same target comes twice running, so it has to leave the view before it can be found
      // anew.
      drive::ShowTargets(app, {});
      app.Wait(3);
      ShowCover(cover.book, cover.target);
      EXPECT_EQ(BrinkoDataTrackable::Instance().slugObjectTracking, slug);
      // The two sides must agree: a teacher in the classroom, none on the plain cover.
      EXPECT_EQ(FindComponent<QuillanOska>() != nullptr, std::string_view(slug) != cover.slug);
    }
    app.Step(2);
    // Only her own appearances move the greeting on: she introduced herself in the set-up, invites
    // at the first book and introduces herself again at the second.
    EXPECT_EQ(Said(TheTeacher()),
              cover.book == TQMODE::KVY1 ? "quillan_oska_go_learn_1" : "quillan_oska_hello_i_am_1");
  }
}

TEST_F(Classroom, APupilTappedAtRestTurnsToWaveAndGreetsInTheChildsLanguageButNotTwice) {
  Object& pupil = Pupil("c2");
  CompanionSchoolQuillan& greeter = *pupil.Get<CompanionSchoolQuillan>();
  ASSERT_TRUE(greeter.eyes);
  EXPECT_EQ(greeter.eyes->eyeLeft->target, FindObject("ARCamera"));
  // Fetches the source at every call, so the clip read is the one set at that moment.
  const auto voice = [&]() -> const AudioSource& { return *greeter.sounds.front(); };
  Asset<AudioClip> spanish;
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN}) {
    Language::SetInfo(language);
    app.Until([&] { return greeter.anim->IsInState(CompanionSchoolQuillan::kIdle); }, "rest", 10);
    app.Tap(pupil);
    app.Until([&] { return greeter.anim->IsInState(CompanionSchoolQuillan::kHello); }, "hello", 1);
    app.Step();
    EXPECT_EQ(greeter.anim->GetInteger("id"), 0);
    app.Wait(0.5f);
    ASSERT_TRUE(voice().clip && voice().IsPlaying());
    EXPECT_EQ(voice().clip->Name(), "quillan_oska_companion_hello");
    // Both languages use the same clip name, so the asset itself is kept to tell them apart
    // afterwards.
    if (language == LANGUAGE::ES) spanish = voice().clip;
  }
  EXPECT_NE(voice().clip, spanish);
  // Tapped again while it greets, it starts nothing.
  const Asset<AudioClip> english = voice().clip;
  app.Tap(pupil);
  app.Wait(0.8f);
  // A greeting waiting to start would show in this flag or in a changed id, even if the voice had
  // not switched yet.
  EXPECT_FALSE(greeter.companionInHi);
  EXPECT_EQ(greeter.anim->GetInteger("id"), 0);
  EXPECT_EQ(voice().clip, english);
  // The teacher answers her own taps beside them.
  const std::string line = TapWhenQuiet(TheTeacher());
  // She introduced herself in the set-up, so a tap may now bring the invitation or one of her
  // sentences.
  EXPECT_TRUE(line == "quillan_oska_go_learn_1" || line.starts_with("quillan_oska_sentence_"))
      << line;
  // The loop left English set, and the language is not part of the fixture, so it is put back by
  // hand.
  Language::SetInfo(LANGUAGE::ES);
}

TEST_F(Teacher, OutsideTheRegionalEditionTheDinosaurMarkersShowNothing) {
  AppModes::Instance().isLaMirandelMode = true;
  Country::Set("CL");
  // Asks for the trackables again, which has to follow the two settings above so that the choice
  // is made with them.
  MainSceneLink::Instance().trackablesNeeded.Emit();
  app.Wait(3);
  EXPECT_FALSE(HasDinoTargets());
}

TEST_F(Teacher, BesideAHubSheSpeaksEveryOtherTimeInTurnHerIntroductionAndHerInvitation) {
  std::vector<std::string> said;
  for (int time = 0; time < 5; ++time) {
    // The hub's details are given anew before each placing, so all five appearances count as
    // standing beside a hub.
    BrinkoDataTrackable::Instance().AddInfoHubMirandel(INTELLIGENCE::LIN, "LIN_VIS_Stories_VKT_1");
    PlaceOnPage("quillan_oska", {"obj/prefabs/quillan_oska"});
    said.push_back(Said(TheTeacher()));
  }
  // She speaks at the first, third and fifth appearance. The silent ones do not use up a turn, so
  // the two lines alternate among the spoken ones.
  EXPECT_EQ(said,
            std::vector<std::string>({"quillan_oska_hello_i_am_1", "", "quillan_oska_go_learn_1",
                                      "", "quillan_oska_hello_i_am_1"}));
  EXPECT_TRUE(TheTeacher().object->GetInChildren<HubGeneration>());
}

TEST_F(Teacher, OnACoverSheIsATeacherWithNoHubAtHerFeetAfterAHubsPageNorADinosaursTalk) {
  Regional();
  struct Cover {
    TQMODE book;
    const char* before;
    const char* cover;
  };
  // Takes the condition as a parameter, so the caller decides what counts as built.
  const auto show = [&](const char* target, auto built) {
    drive::ShowTargets(app, {target});
    app.Until(built, target, 10);
    app.Step(2);
  };
  const auto teacher = [] { return FindComponent<QuillanOska>() != nullptr; };
  // Each of the two books is tried after a hub's page and after a dinosaur's marker, the two
  // places that could leave something behind for the cover.
  for (const Cover& cover :
       {Cover{TQMODE::YWP3, "marker_activity_inter_help_others", "cover_book_ywp3_marker"},
        Cover{TQMODE::YWP3, "marker_dino_velociraptor", "cover_book_ywp3_marker"},
        Cover{TQMODE::DXQ1, "marker_activity_kin_tracing_letters_up_cur_2",
              "cover_book_dxqt1_marker"},
        Cover{TQMODE::DXQ1, "marker_dino_diplodocus", "cover_book_dxqt1_marker"}}) {
    SCOPED_TRACE(fmt::format("{} after {}", cover.cover, cover.before));
    ShowInBook(cover.book, cover.before);
    app.Until(teacher, cover.before, 10);
    drive::ShowTargets(app, {});
    app.Wait(3);
    // The teacher before the cover may have turned the flag, and with it lowered the introduction
    // comes next.
    ContentChoices::Instance().teacherReadyHelloIam = false;
    show(cover.cover, teacher);
    // Searches the whole scene and not just beneath her, so a hub left over from the page before
    // would be found too.
    EXPECT_FALSE(FindComponent<HubGeneration>());
    EXPECT_EQ(Said(TheTeacher()), "quillan_oska_hello_i_am_1");
    const std::string line = TapWhenQuiet(TheTeacher());
    EXPECT_TRUE(line == "quillan_oska_go_learn_1" || line.starts_with("quillan_oska_sentence_"))
        << line;
    drive::ShowTargets(app, {});
    app.Wait(3);
  }
}

TEST_F(Teacher, InAClassroomATapBeforeAnyIntroductionNeverGivesASentence) {
  ContentChoices& choices = ContentChoices::Instance();
  // With neither origin set she talks as in a classroom, without a hub's or a dinosaur's lines.
  choices.teacherFromHub = false;
  choices.teacherFromDino = false;
  // She greeted with the invitation, so she has not introduced herself yet.
  choices.teacherReadyHelloIam = true;
  PlaceOnPage("quillan_oska", {"obj/prefabs/quillan_oska"});
  QuillanOska& teacher = TheTeacher();
  EXPECT_EQ(Said(teacher), "quillan_oska_go_learn_1");
  EXPECT_FALSE(teacher.lastPlayedIntro);
  std::string line;
  // Runs until a tap brings the introduction, however many invitations come before it. A sentence
  // in this stretch fails the check.
  while (!teacher.lastPlayedIntro) {
    line = TapWhenQuiet(teacher);
    EXPECT_TRUE(line == "quillan_oska_go_learn_1" || line == "quillan_oska_hello_i_am_1") << line;
  }
  // After the introduction the choice changes: sentences may come now, and the introduction must
  // not return.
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
  // The loader above the generation holds the bank from which the group's template is taken below.
  const Ref<AsyncExperienceLoader> loader = Gen().object->GetInParents<AsyncExperienceLoader>();
  ASSERT_TRUE(loader);
  // Raised on purpose, so that finding it lowered further down shows that building the group did
  // it.
  ContentChoices::Instance().teacherFromHub = true;
  DinosaurGroupExperience& experience =
      Gen().object->Add<DinosaurGroupExperience>(Dinosaurs::kVelociraptor);
  // Called directly, so the group comes back before it has a parent and its own position and
  // scales can be read as they were set.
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
  // Without this component the small dinosaur has no behaviour of its own to answer a tap.
  EXPECT_FALSE(dino->Get<WordBehaviour>());
  EXPECT_FALSE(ContentChoices::Instance().teacherFromHub);
  // Keeping the local values leaves the group one unit below its new parent instead of where it
  // stood in the world.
  group->SetParent(*Gen().object, Keep::Local);
  // A hub could be added only once she runs in the scene, so a few frames pass before the check.
  app.Step(3);
  EXPECT_FALSE(teacher->GetInChildren<HubGeneration>());
}

}  // namespace
}  // namespace brinko
