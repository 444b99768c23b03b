/*
 * Checks words from the sky, the fireside and the world of characters: what a tap starts, which
 * sound goes with it and what plays without a tap. A test brings up a page or a cube face first,
 * because the helper that places a further word works on the generation already in view. It then
 * finds the word's component, taps its object and steps a few frames before reading animators,
 * audio sources and particle systems. Where moves take turns, the tests wait for rest between taps
 * so that a state belongs to the latest tap.
 */
#include <gtest/gtest.h>

#include <set>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "book_page.h"
#include "experiences/catalogue/flame.h"
#include "experiences/catalogue/ghost.h"
#include "experiences/catalogue/ludo.h"
#include "experiences/catalogue/puffs.h"
#include "experiences/catalogue/quixote.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace brinko {
namespace {

// Adds to the page fixture the ways in which these tests get a word: through a cube's face, or
// placed on the target that is already in view.
class SkyAndPeople : public BookPage {
 protected:
  /// Shows one of our cubes' faces and waits for its word.
  void ShowFace(const char* face) {
    drive::ShowTargets(app, {face});
    // Both conditions count, since the tests go on to use the character and what hangs on it. The
    // face's name serves as the label of the wait.
    app.Until([] { return Gen().wordFinish && Gen().character; }, face, 10);
  }
  /// Puts a word on the target in view, as an activity does, and waits for its character.
  template <class T>
  T& Place(const char* slug, const char* env = "") {
    // Needs a target in view, as the word is added to what StartAfresh makes of the current
    // generation's object.
    BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*Gen().object),
                                          {.slug = slug, .slugEnv = env, .addLetter = true});
    app.Until([] { return !!FindComponent<T>(); }, slug, 10);
    // The search knows only the type, so with several T in the scene it could not tell which one
    // belongs to the new word.
    return *FindComponent<T>();
  }
  /// The puffs under the object, each a copy of its template.
  static std::vector<Object*> PuffsOf(const Puffs& puffs) {
    // The pointers are good only while the puffs live, so the test asks again after each wait.
    // With no puff left the list is empty.
    std::vector<Object*> found;
    for (Object* child : puffs.object->Children()) {
      if (child->name == puffs.templateName + "(Clone)") found.push_back(child);
    }
    return found;
  }
};

TEST_F(SkyAndPeople, EachTapBlowsAPuffThatLastsFourSecondsFromTheCloudsMiddleOrTheChimneysTop) {
  Show(TQMODE::JQV1, "marker_jqv1_cloud_one");
  app.Until([] { return !!FindComponent<Puffs>(); }, "the cloud", 10);
  Puffs& cloud = *FindComponent<Puffs>();
  EXPECT_EQ(Gen().environment->Child(0).name, "Environment");
  app.Tap(cloud.object);
  app.Wait(1);
  app.Tap(cloud.object);
  app.Step(2);
  // Quick taps overlap their puffs, each playing, at the cloud's middle, with a poof.
  ASSERT_EQ(PuffsOf(cloud).size(), 2u);
  for (Object* puff : PuffsOf(cloud)) {
    EXPECT_EQ(puff->LocalPosition(), Vec3(0));
    EXPECT_TRUE(puff->IsActive());
    EXPECT_TRUE(puff->GetInChildren<ParticleSystem>()->IsPlaying());
  }
  ASSERT_TRUE(cloud.sounds.at(0)->IsPlaying());
  EXPECT_TRUE(cloud.sounds[0]->clip->Name().starts_with("cloud_poof_"));
  // The first puff is now about 4.2 seconds old and gone, while the second, tapped a second later,
  // is about 3.2 and still there. One more second takes that one past four as well.
  app.Wait(3.2f);
  EXPECT_EQ(PuffsOf(cloud).size(), 1u);
  app.Wait(1);
  EXPECT_TRUE(PuffsOf(cloud).empty());

  Show(TQMODE::JQV1, "marker_wyj12_letter_ch");
  // The object may be there before its component, so both are awaited, and the first half keeps
  // the second from reading through a null.
  app.Until(
      [] { return FindObject("chimney(Clone)") && FindObject("chimney(Clone)")->Get<Puffs>(); },
      "the chimney", 10);
  Puffs& chimney = *FindObject("chimney(Clone)")->Get<Puffs>();
  // The crackle of its fire loops on the chimney itself.
  const Ref<AudioSource> crackle = Gen().letterScript->aEnv;
  ASSERT_TRUE(crackle && crackle->clip);
  EXPECT_EQ(crackle->clip->Name(), "chimney_environment");
  EXPECT_TRUE(crackle->IsPlaying() && crackle->loop);
  EXPECT_EQ(crackle->object, chimney.object);
  app.Tap(chimney.object);
  app.Step(2);
  ASSERT_EQ(PuffsOf(chimney).size(), 1u);
  // Unlike the cloud's puffs at zero, this one starts where the template sits, more than half a
  // unit above the chimney's own origin.
  EXPECT_EQ(PuffsOf(chimney)[0]->LocalPosition(), chimney.cloud->LocalPosition());
  EXPECT_GT(PuffsOf(chimney)[0]->LocalPosition().y, 0.5f);
}

TEST_F(SkyAndPeople, TheFireCracklesAndSendsUpSparksAtEachTap) {
  ShowFace("cube_03_letter_k");
  Flame& flame = Place<Flame>("flame", "flame");
  app.Step(2);
  ASSERT_TRUE(flame.ps);
  EXPECT_EQ(flame.ps->object->Parent()->name, "sparks");
  EXPECT_TRUE(flame.sounds.at(0)->IsPlaying() && flame.sounds[0]->loop);
  EXPECT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->IsPlaying());
  // The sparks must be still before the tap, or finding them playing afterwards would prove
  // nothing.
  EXPECT_FALSE(flame.ps->IsPlaying());
  app.Tap(flame.object);
  app.Step();
  EXPECT_TRUE(flame.ps->IsPlaying());
}

TEST_F(SkyAndPeople, AGhostTapStartsEitherMachineAndEachStateSoundsOnceAtItsEntry) {
  Show(TQMODE::ZUQ1, "marker_zuq1_18_ghost");
  app.Until([] { return !!FindComponent<Ghost>(); }, "the ghost", 10);
  Ghost& ghost = *FindComponent<Ghost>();
  EXPECT_TRUE(BackdropShown());
  // The face and the movement run on two animators on separate objects, so a state has to be
  // looked for in both.
  ASSERT_TRUE(ghost.anim && ghost.animMove);
  EXPECT_NE(ghost.anim->object, ghost.animMove->object);
  // It floats over the savanna that the page brings, whose ground lies at its node, not inside it.
  const Vec3 over = ghost.object->Position() - Gen().environment->Position();
  // The dot product with the target's up direction gives the height along the page's normal
  // however the page lies. Up to half a unit below the node still passes.
  EXPECT_GT(glm::dot(over, Gen().object->Up()), -0.5f);
  std::set<std::string> reached;
  std::string last;
  // Stops as soon as all three states have been seen, and gives up after twelve taps.
  for (int tap = 0; tap < 12 && reached.size() < 3; ++tap) {
    app.Tap(ghost.object);
    app.Step(12);
    for (const char* state : {Ghost::kScaryFace, Ghost::kFlying, Ghost::kMove}) {
      if (!ghost.anim->IsInState(state) && !ghost.animMove->IsInState(state)) continue;
      reached.insert(state);
      // The same move twice running sounds only the first time.
      if (state != last)
        EXPECT_EQ(ghost.sounds.at(0)->clip->Name(),
                  std::string(state).substr(std::string(state).find('.') + 1))
            << state;
      last = state;
    }
    // A tap may have started either machine, so both must be back at rest before the next one.
    app.Until(
        [&] {
          return ghost.anim->IsInState("ghost_idle") &&
                 ghost.animMove->IsInState("ghost_move_idle");
        },
        "the ghost at rest", 8);
  }
  EXPECT_EQ(reached.size(), 3u);
}

TEST_F(SkyAndPeople, TheLudoDieRollsForEachTokenInTurnAndThenForAll) {
  ShowFace("cube_03_letter_k");
  Ludo& ludo = Place<Ludo>("ludo", "xylophone");
  // Four colours, then all together, then red again, which shows the cycle of five closing.
  const char* const rolls[] = {"ludo_roll_red",  "ludo_roll_green", "ludo_roll_yellow",
                               "ludo_roll_blue", "ludo_roll_all",   "ludo_roll_red"};
  for (const char* roll : rolls) {
    SCOPED_TRACE(roll);
    app.Until([&] { return ludo.anim->IsInState("ludo_idle"); }, "the die at rest", 4);
    app.Tap(ludo.object);
    app.Step(12);
    EXPECT_TRUE(ludo.anim->IsInState(roll));
    EXPECT_TRUE(ludo.sounds.at(0)->IsPlaying());
  }
  // A tap while the die still rattles rolls on without starting the rattle again.
  app.Until([&] { return ludo.anim->IsInState("ludo_idle"); }, "the die at rest", 4);
  app.Tap(ludo.object);
  app.Step(6);
  // A restarted clip would fall back towards zero, so a later position beyond this one shows the
  // same rattle running on.
  const float heard = ludo.sounds[0]->Position();
  ASSERT_GT(heard, 0);
  app.Tap(ludo.object);
  app.Step();
  EXPECT_GT(ludo.sounds[0]->Position(), heard);
  // Six taps in the loop and two here make eight, and 8 - 5 = 3 in a cycle of five. The tap during
  // the rattle therefore advanced the turn although it started no new sound.
  EXPECT_EQ(ludo.stepMove, 3);
}

TEST_F(SkyAndPeople, QuixoteRearsAndSpeaksInTurnAndTakesNoTapWhileEitherLasts) {
  ShowFace("cube_04_letter_q");
  app.Until([] { return !!FindComponent<Quixote>(); }, "Quixote", 10);
  Quixote& quixote = *FindComponent<Quixote>();
  EXPECT_TRUE(Gen().letterScript->aEnv && Gen().letterScript->aEnv->IsPlaying());
  // The second round shows that after speaking the turn comes back to the horse.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    app.Until([&] { return quixote.anim->IsInState(Quixote::kIdle) && !quixote.hup; }, "idle", 6);
    app.Tap(quixote.object);
    // The flag is up as soon as the tap returns and falls once the horse-up state is reached,
    // which is the span in which taps are lost.
    EXPECT_TRUE(quixote.hup);
    // Before the horse has risen, a tap is lost.
    app.Tap(quixote.object);
    // Two moves alternate between 1 and 0, so a second tap that counted would have brought this
    // back to 0.
    EXPECT_EQ(quixote.animNum, 1);
    app.Step(15);
    ASSERT_TRUE(quixote.anim->IsInState(Quixote::kHorseUp));
    EXPECT_FALSE(quixote.hup);
    EXPECT_TRUE(quixote.sounds.at(0)->clip->Name().starts_with("horse_up_"));

    app.Until([&] { return quixote.anim->IsInState(Quixote::kIdle); }, "back at rest", 6);
    app.Tap(quixote.object);
    app.Step(15);
    ASSERT_TRUE(quixote.anim->IsInState(Quixote::kSpeakUp));
    ASSERT_TRUE(quixote.speaking && quixote.speakCompanion->IsSpeaking());
    EXPECT_TRUE(
        quixote.speakCompanion->CurrentVoice().Clip()->Name().starts_with("quixote_voice_es_"));
    // His mouth follows the voice, within its first second.
    float widest = 0;
    // Keeps the largest weight of sixty frames, because a single sample could fall on a moment
    // when the mouth is shut.
    for (int frame = 0; frame < 60; ++frame, app.Step())
      widest = std::max(widest, quixote.speakCompanion->rendererCompanion->blendShapeWeight);
    EXPECT_GT(widest, 30);
    app.Tap(quixote.object);
    // The accepted speaking tap left 0. Had this third one counted, it would read 1.
    EXPECT_EQ(quixote.animNum, 0);
    // The knight keeps talking until his line ends, then rests.
    app.Until([&] { return !quixote.speakCompanion->IsSpeaking(); }, "the end of the line", 8);
    app.Wait(1);
    EXPECT_FALSE(quixote.speaking);
    EXPECT_FALSE(quixote.anim->IsInState(Quixote::kSpeakUp));
  }
}

TEST_F(SkyAndPeople, TheHeartBeatsOnItsOwnAmbientSoundAndJumpsForJoyInTheValuesBook) {
  // The cloud's page only supplies the book and a generation. The heart then takes the word's
  // place on it.
  Show(TQMODE::JQV1, "marker_jqv1_cloud_one");
  WordBehaviour& heart = Place<WordBehaviour>("heart");
  app.Step(15);
  const Ref<AudioSource> beat = Gen().letterScript->aEnv;
  ASSERT_TRUE(beat && beat->clip);
  EXPECT_EQ(beat->clip->Name(), "heartbeat");
  EXPECT_TRUE(beat->IsPlaying() && beat->loop);
  EXPECT_EQ(beat->group, "Experience/Environment");
  EXPECT_EQ(beat->object, heart.object);
  // This state is expected before the tap, so in this book it is how the heart rests, and what is
  // checked after the tap is the sound.
  EXPECT_TRUE(heart.anim->IsInState("heart_love"));
  app.Tap(heart.object);
  app.Step();
  EXPECT_EQ(heart.sounds.at(0)->clip->Name(), "sound_heart_ecg");
}

TEST_F(SkyAndPeople, TheAlienComesOnlyInsideAnActivityAndHumsWhileItWaits) {
  ShowFace("cube_03_letter_k");
  BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(*Gen().object),
                                        {.slug = "alien", .addLetter = true});
  // Nothing can be awaited when nothing is to come, so a fixed time passes before the search.
  // Place would wait for an alien here.
  app.Wait(3);
  EXPECT_FALSE(FindObject("alien(Clone)"));
  BrinkoARController::Shared().arInChallenge = true;
  WordBehaviour& alien = Place<WordBehaviour>("alien");
  // The controller is shared, so the flag is held up only while the alien is being placed.
  BrinkoARController::Shared().arInChallenge = false;
  app.Step(2);
  ASSERT_TRUE(alien.sounds.size() > 1 && alien.sounds[1]->IsPlaying());
  EXPECT_EQ(alien.sounds[1]->volume, 0.5f);
  // Its two moves take turns.
  std::string last;
  for (int tap = 0; tap < 4; ++tap) {
    app.Until([&] { return alien.anim->IsInState("alien_idle"); }, "the alien at rest", 5);
    app.Tap(alien.object);
    app.Step(12);
    // The full state name is compared, so a tap that did nothing would leave alien_idle twice
    // running and fail from the second round on.
    const std::string now = alien.anim->CurrentState().FullName();
    EXPECT_NE(now, last);
    last = now;
  }
}

/// Each floats in space, which replaces the camera's picture while its target is in view.
struct InSpace {
  TQMODE book;
  const char* target;
  const char* character;
};

TEST_F(SkyAndPeople, ThePlanetsFloatInSpaceWhileTheirTargetIsSeen) {
  for (const InSpace& planet : {InSpace{TQMODE::DXQ3S, "cube_02_letter_j", "jupiter(Clone)"},
                                InSpace{TQMODE::ZUQ2, "marker_zuq2_49_uranus", "uranus(Clone)"}}) {
    SCOPED_TRACE(planet.target);
    Show(planet.book, planet.target);
    EXPECT_TRUE(FindObject(planet.character));
    EXPECT_TRUE(FindObject("globe"));
    EXPECT_TRUE(BackdropShown());
    drive::ShowTargets(app, {});
    // The backdrop must be gone before the next planet comes, or the old one could satisfy that
    // planet's check.
    app.Wait(2);
    EXPECT_FALSE(BackdropShown());
  }
}

}  // namespace
}  // namespace brinko
