#include "covers/pieces/kvy1_sea.h"

#include <gtest/gtest.h>

#include "content/clips.h"
#include "covers/pieces/small_behaviours.h"
#include "experiences/effects/water_cube.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "tests/covers/cover_fixture.h"
#include "tools/drive/driver/sight.h"

namespace brinko {
namespace {

/// The real app in the KVY1 book, with the cover in front of the camera.
class Kvy1Cover : public CoverScene<Cover_KVY1_Water> {
 protected:
  Kvy1Cover() : CoverScene("KVY1", "cover_book_kvy1_marker") { app.Wait(1); }

  /// A touch where the child sees the object, through the water in front of it.
  void TouchSeen(std::string_view name) {
    const Ref<Object> target = FindObject(std::string(name));
    ASSERT_TRUE(target) << name;
    const std::optional<Rect> seen = drive::SeenRect(*target);
    ASSERT_TRUE(seen) << name;
    app.TapAt(seen->Center());
    app.Step(3);
  }
  static int Splashes() {
    int count = 0;
    for (const Ref<ParticleSystem>& drops : FindComponents<ParticleSystem>()) {
      const Object* at = drops->object.Get();
      for (; at; at = at->Parent().Get())
        if (at->name == "water_splash(Clone)") break;
      count += at != nullptr;
    }
    return count;
  }
  static std::vector<std::string> Burst(const Cover_KVY1_Chest& chest) {
    std::vector<std::string> names;
    for (const Ref<Object>& each : chest.objectsCreated)
      names.push_back(each ? each->name : "gone");
    return names;
  }

  Ref<Cover_KVY1_Water>& water = shown;
};

const std::vector<std::string> kNumbers = {"number_1(Clone)", "number_2(Clone)", "number_3(Clone)",
                                           "number_4(Clone)", "number_5(Clone)", "number_6(Clone)",
                                           "number_7(Clone)", "number_8(Clone)", "number_9(Clone)"};

TEST_F(Kvy1Cover, TheChestOpensThroughTheWaterBurstsOutItsNumbersAndClosesOnTheNextTouch) {
  Cover_KVY1_Chest& chest = *water->chest;
  TouchSeen("chest_bottom");
  EXPECT_TRUE(chest.open);
  EXPECT_GT(Splashes(), 0) << "the water in front splashes too";
  app.Wait(2.2f);
  // A touch that reaches the chest while it opens is ignored, and the burst goes on from where
  // it was. Its colliders are off then, so it is handed over as the water's scan would.
  ASSERT_FALSE(chest.objectsCreated.empty());
  chest.TouchChest();
  EXPECT_TRUE(chest.open);
  app.Wait(4);
  EXPECT_EQ(Burst(chest), kNumbers);
  // The numbers float back over the chest, into their region.
  app.Wait(6);
  const Bounds region = chest.objectLimiter->WorldBounds();
  for (const Ref<Object>& number : chest.objectsCreated) {
    const auto& part = *number->Get<Cover_KVY1_Chest_Object>();
    EXPECT_TRUE(part.limitReached) << number->name;
    EXPECT_LT(glm::distance(region.Center(), number->Position()), glm::length(region.Size()))
        << number->name;
  }
  TouchSeen("chest_bottom");
  EXPECT_FALSE(chest.open);
  EXPECT_EQ(chest.anim->GetInteger("status"), 2);
  app.Wait(1.6f);
  // Opened again: the floating numbers shrink away while a new burst comes.
  const std::vector<Ref<Object>> old = chest.objectsCreated;
  std::vector<float> sizes;
  for (const Ref<Object>& number : old)
    sizes.push_back(number->LocalScale().x);
  TouchSeen("chest_bottom");
  EXPECT_TRUE(chest.open);
  app.Wait(1);
  for (size_t i = 0; i < old.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(old[i]);
    EXPECT_TRUE(old[i]->Get<Cover_KVY1_Chest_Object>()->runEliminate);
    EXPECT_LT(old[i]->LocalScale().x, sizes[i]) << "it shrinks away";
  }
  app.Wait(5);
  EXPECT_EQ(Burst(chest), kNumbers);
}

TEST_F(Kvy1Cover, AFloatingNumberTouchedSaysItsNameAndLeavesTheChestOpen) {
  // The numbers had no voice: a touch that met one in front of the chest did nothing at all.
  Cover_KVY1_Chest& chest = *water->chest;
  TouchSeen("chest_bottom");
  app.Wait(12);
  ASSERT_EQ(Burst(chest), kNumbers);
  for (const int n : {2, 7}) {
    SCOPED_TRACE(n);
    TouchSeen(kNumbers[n - 1]);
    std::vector<std::string> speaking;
    for (const Ref<Object>& number : chest.objectsCreated) {
      const Ref<AudioSource> voice = number->Get<AudioSource>();
      ASSERT_TRUE(voice && voice->clip) << number->name;
      if (voice->IsPlaying()) speaking.push_back(number->name);
    }
    // The one nearest along the touch, which is the one touched unless another floats in front.
    ASSERT_EQ(speaking.size(), 1u);
    const Ref<Object> said = FindObject(speaking.front());
    EXPECT_EQ(said->Get<AudioSource>()->clip.Get(),
              Clips::GetAudioClipTeacherNumber(speaking.front().substr(7, 1)).Get());
    EXPECT_TRUE(chest.open) << "a number in front takes the touch";
    said->Get<AudioSource>()->Stop();
  }
}

TEST_F(Kvy1Cover, TheLidLiftsUpTheScreenWhenTheChestOpensAndComesBackWhenItCloses) {
  // The chest stood with its back to the camera: its lid came down in front of it as it opened.
  const Ref<Object> lid = FindObject("chest_top");
  // Seen rectangles count up from the foot of the screen.
  const auto height = [&] { return drive::SeenRect(*lid)->Center().y; };
  const float shut = height();
  const float size = drive::SeenRect(*lid)->size.y;
  TouchSeen("chest_bottom");
  app.Wait(1.5f);
  EXPECT_GT(height(), shut + size / 4);
  app.Wait(5);
  water->chest->TouchChest();
  app.Wait(1.5f);
  EXPECT_NEAR(height(), shut, 2) << "it comes down again";
}

TEST_F(Kvy1Cover, TheBurstNumbersGrowToAThirdOfTheChest) {
  // The marker's scale above the chest made them start at a seventh of their size, so that they
  // grew for twelve seconds.
  Cover_KVY1_Chest& chest = *water->chest;
  const float width = drive::SeenRect(*FindObject("chest_bottom"))->size.x;
  // The same burst each run: how many draws came before it depends on how quickly the scene
  // loaded.
  Random::Seed(3);
  TouchSeen("chest_bottom");
  app.Wait(6);
  ASSERT_EQ(Burst(chest), kNumbers);
  for (int look = 0; look < 8; ++look) {
    int grown = 0;
    for (const Ref<Object>& number : chest.objectsCreated) {
      SCOPED_TRACE(number->name + " at look " + std::to_string(look));
      const std::optional<Rect> seen = drive::SeenRect(*number);
      ASSERT_TRUE(seen);
      // One that turns or stands behind the chest is seen smaller.
      grown += seen->size.y > width / 4;
      EXPECT_LT(seen->size.y, width * 0.6f);
    }
    EXPECT_GE(grown, 7) << "at look " << look;
    app.Wait(0.5f);
  }
}

/// The box on the screen round what an object's own meshes draw, turned and placed as they are.
Rect DrawnBox(Object& object) {
  const Ref<Camera> camera = Camera::Main();
  Vec2 low(kEndlessRay);
  Vec2 high(-kEndlessRay);
  for (Object* part : {&object, object.ChildCount() ? &object.Child(0) : &object}) {
    const Ref<MeshRenderer> drawn = part->Get<MeshRenderer>();
    if (!drawn || !drawn->mesh) continue;
    const Bounds box = drawn->mesh->GetBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
      const Vec2 at(camera->WorldToScreen(part->ToWorld(box.min + box.Size() * share)));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
  }
  return {low, high - low};
}

/// How far two boxes overlap: the lesser of their shared width and height.
float Overlap(const Rect& a, const Rect& b) {
  const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
  return std::max(0.0f, std::min(shared.x, shared.y));
}

/// The real app in the KVY1 book on either screen.
class Kvy1Burst : public CoverScene<Cover_KVY1_Water>,
                  public testing::WithParamInterface<ScreenShape> {
 protected:
  Kvy1Burst() : CoverScene("KVY1", "cover_book_kvy1_marker", {.screen = GetParam()}) {}
};

TEST_P(Kvy1Burst, TheNumbersComeToRestApartInTheTankAndClearOfTheChest) {
  // They pushed apart by a nearness of their own, and their region reached past the tank's side
  // and held the chest: they came to rest over one another and the chest, one at the tank's
  // edge.
  Cover_KVY1_Chest& chest = *shown->chest;
  Object& tank = *shown->object;
  const Bounds inside = tank.Get<MeshRenderer>()->mesh->GetBounds();
  const Vec2 screen = GetParam().pixels;
  Random::Seed(3);
  app.TapAt(drive::SeenRect(*FindObject("chest_bottom"))->Center());
  // A burst lasts some nine seconds, and the region's pull lets them sway for a while after.
  app.Wait(24);
  ASSERT_EQ(chest.objectsCreated.size(), kNumbers.size());
  for (int look = 0; look < 8; ++look, app.Wait(0.5f)) {
    SCOPED_TRACE(testing::Message() << "look " << look);
    // The open lid is the chest's highest part on the screen.
    const Rect box = DrawnBox(*FindObject("chest_bottom"));
    const Rect lid = DrawnBox(*FindObject("chest_top"));
    const Vec2 low = glm::min(box.min, lid.min);
    const Rect chestSeen{low, glm::max(box.Max(), lid.Max()) - low};
    std::vector<Rect> seen;
    for (const Ref<Object>& number : chest.objectsCreated) {
      SCOPED_TRACE(number->name);
      const Rect at = DrawnBox(*number);
      EXPECT_LE(Overlap(at, chestSeen), 4);
      for (const Rect& other : seen)
        EXPECT_LE(Overlap(at, other), 4);
      seen.push_back(at);
      EXPECT_GT(at.min.x, 0);
      EXPECT_LT(at.Max().x, screen.x);
      // Every corner in the water.
      const Bounds drawn = number->Get<MeshRenderer>()->mesh->GetBounds();
      float out = 0;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 in = tank.ToLocal(number->ToWorld(drawn.min + drawn.Size() * share));
        const Vec3 past = glm::max(inside.min - in, in - inside.max);
        out = std::max({out, past.x, past.y, past.z});
      }
      EXPECT_LE(out, 0) << "out of the water";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Kvy1Burst, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

TEST_F(Kvy1Cover, WhatIsNearestAlongTheTouchDecidesWhateverTheOrderOfTheHits) {
  TouchSeen("chest_bottom");
  app.Wait(6.5f);
  Cover_KVY1_Chest& chest = *water->chest;
  ASSERT_TRUE(chest.open);
  const int before = Splashes();
  const Ref<Object> box = water->object;
  const Ref<Object> lid = FindObject("chest_top");
  // The chest's hit first and the water's after it, as an unsorted query may give them.
  water->ProcessTouch({{.object = lid, .distance = 5}, {.object = box, .distance = 2}});
  EXPECT_FALSE(chest.open);
  EXPECT_GT(Splashes(), before);
}

TEST_F(Kvy1Cover, ATouchOnTheWaterSplashesWithOneOfTheCoversTwoSplashSounds) {
  // The water has no sources of its own: its splashes take the cover's, after the ambient loop.
  const std::vector<Ref<AudioSource>> cover = water->object->Parent()->GetAll<AudioSource>();
  ASSERT_EQ(cover.size(), 3u);
  ASSERT_TRUE(cover[0]->IsPlaying()) << "the sea's loop";
  const Ref<Object> box = water->object;
  for (int touch = 0; touch < 6; ++touch) {
    SCOPED_TRACE(touch);
    const int before = Splashes();
    app.TapAt(drive::SeenRect(*box)->Center() + Vec2(0, drive::SeenRect(*box)->size.y * 0.4f));
    app.Step(3);
    ASSERT_GT(Splashes(), before);
    EXPECT_TRUE(cover[1]->IsPlaying() || cover[2]->IsPlaying());
    cover[1]->Stop();
    cover[2]->Stop();
    app.Wait(1.5f);
  }
}

TEST_F(Kvy1Cover, AnotherObjectCalledWaterOffTheBlockMakesNoRipples) {
  app.TapAt({2, 2});
  app.Step(3);
  // With the world's origin on the water's surface, where a ripple about it would show.
  Object& block = *water->object;
  block.SetPosition(block.Position() - block.ToWorld(Vec3(0, 0, 1.2f)));
  ASSERT_FALSE(block.Get<BoxCollider>()->Raycast(
      Camera::Main()->ScreenRay(Input::PointerPosition()), 100000));
  const int before = Splashes();
  const std::vector<float> heights = water->surface->u;
  Object& puddle = Object::Create("water_puddle");
  water->ProcessTouch({{.object = puddle, .distance = 1}});
  EXPECT_EQ(Splashes(), before);
  EXPECT_EQ(water->surface->u, heights) << "no ripple anywhere, the world's origin neither";
  EXPECT_FALSE(water->runningSplash);
}

TEST_F(Kvy1Cover, TheCrabRaisesItsClawsOnlyFromRestAndClicksOncePerRaise) {
  Cover_KVY1_Crab& crab = *water->crab;
  TouchSeen("crab");
  app.Wait(0.3f);
  EXPECT_EQ(crab.anim->CurrentState(0).FullName(), Cover_KVY1_Crab::kHandUp);
  EXPECT_FALSE(crab.InIdle) << "its click has played";
  // A touch during the raise asks for nothing more.
  TouchSeen("crab");
  EXPECT_FALSE(crab.InIdle);
  app.Wait(2);
  EXPECT_EQ(crab.anim->CurrentState(0).FullName(), Cover_KVY1_Crab::kIdle);
}

TEST_F(Kvy1Cover, TheTurtleSwimsWhenTouchedThroughTheWater) {
  const Ref<Animator> turtle = FindObject("COG_joint")->GetInParents<Animator>();
  ASSERT_TRUE(turtle);
  ASSERT_EQ(turtle->CurrentState(0).name, "turtle_idle");
  TouchSeen("COG_joint");
  app.Wait(0.5f);
  EXPECT_NE(turtle->CurrentState(0).name, "turtle_idle");
}

TEST_F(Kvy1Cover, ACoralPuffsAndTheFishesBubbleOnAndOff) {
  const Ref<Object> coral = FindObject("coral_2");
  const float size = coral->LocalScale().x;
  TouchSeen("coral_2");
  app.Wait(0.3f);
  EXPECT_GT(coral->LocalScale().x, size * 1.05f) << "it puffs up";
  app.Wait(4);
  EXPECT_NEAR(coral->LocalScale().x, size, size * 0.02f) << "and comes back to its size";
  const Ref<PlaySoundInObject> fishes = FindObject("fishes")->Get<PlaySoundInObject>();
  for (const bool playing : {true, false, true}) {
    TouchSeen("fishes");
    EXPECT_EQ(fishes->audioObject->IsPlaying(), playing);
  }
}

}  // namespace
}  // namespace brinko
