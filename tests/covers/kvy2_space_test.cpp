/*
 * Taps the planets, labels and numbers of the running KVY2 cover and checks where planets go, what
 * colour their bases take and what is said. A planet takes the first free base, right or wrong,
 * and a second touch sends it home, so the order of touches decides every later result. Most tests
 * use Send, which waits for the arrival; those that look at a flight or a fresh sound tap and step
 * a few frames instead.
 */
#include "covers/pieces/kvy2_space.h"

#include <gtest/gtest.h>

#include "challenges/widgets/motion/rotation.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "tests/covers/cover_fixture.h"

namespace brinko {
namespace {

using Planet = Cover_KVY2_Object_To_Move;

/// The real app in the KVY2 book, with the cover in front of the camera.
class Kvy2Cover : public CoverScene<Cover_KVY2_Bases> {
 protected:
  Kvy2Cover() : CoverScene("KVY2", "cover_book_kvy2_marker") {}
  // The name must belong to an object that carries a Planet, since both lookups are dereferenced
  // unchecked.
  static Planet& Find(const char* name) { return *FindObject(name)->Get<Planet>(); }
  /// A touch of the planet where it is now, then time for it to arrive.
  void Send(const char* name, float seconds = 1.5f) {
    app.Tap(name);
    app.Wait(seconds);
  }
  /// The last sound of the row.
  std::string Heard() const {
    const Ref<AudioSource> voice = bases->audioBase;
    // Reads which clip is set and not whether it still plays, so a sound that ended during the
    // wait counts too.
    return voice->clip ? voice->clip->Name() : "";
  }
  Color Look(int base) const {
    return bases->bases[base]->object->GetInChildren<Renderer>()->GetMaterial()->color;
  }

  Ref<Cover_KVY2_Bases>& bases = shown;
};

TEST_F(Kvy2Cover, PlanetsFillTheBasesInOrderAndTheRightOnesTurnGreen) {
  Send("planet_mercury");
  EXPECT_FALSE(Find("planet_mercury").inOrigin);
  EXPECT_TRUE(bases->bases[0]->ready);
  EXPECT_EQ(Look(0), bases->green->color);
  // The moon takes the next free base, number 1, which is the place of Venus, so it is wrong
  // there.
  Send("moon");
  EXPECT_EQ(Heard(), "wrong");
  EXPECT_EQ(Look(1), bases->red->color);
  // Home again, the base is free and white.
  Send("moon");
  EXPECT_TRUE(bases->bases[1]->empty);
  EXPECT_EQ(Look(1), bases->white->color);
  // Venus gets the base that the moon gave back, which leaves number 2 for the earth.
  Send("planet_venus");
  // Send's fixed wait could run past "correct", because "all_done" replaces it within 1.1 seconds
  // of the arrival.
  app.Tap("planet_earth");
  app.Until([this] { return bases->bases[2]->ready; }, "the earth on its base", 3);
  EXPECT_EQ(Heard(), "correct");
  app.Wait(1.1f);
  EXPECT_EQ(Heard(), "all_done");
}

TEST_F(Kvy2Cover, WithEveryBaseTakenAPlanetAtHomeStays) {
  Send("planet_venus");
  Send("planet_mercury");
  Send("moon");
  const Vec3 home = FindObject("planet_earth")->Position();
  app.Tap("planet_earth");
  app.Wait(1);
  EXPECT_TRUE(Find("planet_earth").stop);
  EXPECT_LT(glm::distance(FindObject("planet_earth")->Position(), home), 1.0f);
}

TEST_F(Kvy2Cover, ATouchedMoonStopsItsOwnOrbitAndTheTwoAboveItForGood) {
  const Ref<Object> moon = FindObject("moon");
  std::vector<Ref<Rotator>> orbits;
  Ref<Object> up = moon->Parent();
  // Looks at three parents at most and keeps those that turn; the count below pins that two of
  // them do.
  for (int level = 0; level < 3 && up; ++level, up = up->Parent())
    if (const Ref<Rotator> orbit = up->Get<Rotator>()) orbits.push_back(orbit);
  ASSERT_EQ(orbits.size(), 2u) << "its own pivot and the earth's orbit";
  Send("moon");
  // The second touch brings the moon home, and its orbits must stay stopped even then.
  Send("moon");
  for (const Ref<Rotator>& orbit : orbits)
    EXPECT_FALSE(orbit->IsEnabled()) << orbit->object->name;
  // The other planets' orbits turn on.
  EXPECT_TRUE(FindObject("orbit_1")->Get<Rotator>()->IsEnabled());
}

TEST_F(Kvy2Cover, ATouchInFlightIsIgnoredSoNoBaseIsLost) {
  app.Tap("planet_mercury");
  app.Step(2);
  ASSERT_TRUE(Find("planet_mercury").FlyingOut());
  // A finger quick enough to catch it on the way.
  Find("planet_mercury").OnPressClick();
  app.Wait(1.5f);
  // Had the second touch been taken as a new one, the planet could have claimed another base on
  // its way.
  EXPECT_EQ(Find("planet_mercury").pointBase, bases->bases[0]);
  EXPECT_TRUE(bases->bases[1]->empty) << "the second base is still free";
  EXPECT_TRUE(bases->bases[2]->empty);
}

TEST_F(Kvy2Cover, ALabelSaysItsFactOnceThenOnlyTheName) {
  const Ref<Cover_KVY2_Play_Name_Info> label =
      FindObject("label_earth")->Get<Cover_KVY2_Play_Name_Info>();
  std::vector<std::string> said;
  for (int i = 0; i < 5; ++i) {
    app.Tap("label_earth");
    app.Step(2);
    said.push_back(label->audioSource->clip->Name());
    app.Wait(4);
  }
  EXPECT_EQ(said, (std::vector<std::string>{"name_earth", "info_earth", "name_earth", "name_earth",
                                            "name_earth"}));
}

TEST_F(Kvy2Cover, TheSceneSaysWhatToDoAndANumberSaysItselfAsItPops) {
  const Ref<Cover_KVY2_Intro> intro = FindComponent<Cover_KVY2_Intro>();
  EXPECT_EQ(intro->audioIntro->clip->Name(), "intro");
  EXPECT_TRUE(intro->audioIntro->IsPlaying());
  const Ref<Object> two = FindObject("number_2");
  const float size = two->LocalScale().x;
  app.Tap("number_2");
  app.Step(6);
  const Ref<Cover_KVY2_Number> number = two->Get<Cover_KVY2_Number>();
  EXPECT_TRUE(number->audio->IsPlaying());
  EXPECT_EQ(number->audio->clip->Name(), "number_2");
  // Only a difference is asked for, since six frames in the size may be above or below the resting
  // one.
  EXPECT_NE(two->LocalScale().x, size) << "it pops";
}

}  // namespace
}  // namespace brinko
