/*
 * Checks small visual effects in a bare World, without the app, camera or tracker. Each test
 * builds its few objects by hand, steps the world's time, and compares scale, position, emission
 * or activity with what the effect should have reached by then.
 */
#include <gtest/gtest.h>

#include "experiences/effects/particles.h"
#include "experiences/effects/props.h"
#include "experiences/effects/sun_corona.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/samples.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() { RegisterParticleTemplates(); }
  World world;
};

TEST_F(Effects, APushSwellsASpongeAtOnceAndItCreepsBack) {
  Object& sponge = Object::Create("sponge");
  sponge.SetLocalScale(2);
  SpongeAnim& spring = sponge.Add<SpongeAnim>();
  world.StepSeconds(0.2f);
  EXPECT_NEAR(sponge.LocalScale().x, 2, 1e-4f);
  spring.Disturb(0, 0.4f);
  // Up to the first physics step.
  while (sponge.LocalScale().x == 2)
    world.Step();
  // The push is a share of the sponge's own resting scale: of the 0.4 given, 0.38 is left after
  // one physics step, so 2 becomes 2 * 1.38 = 2.76.
  EXPECT_NEAR(sponge.LocalScale().x, 2 * 1.38f, 0.01f);
  world.StepSeconds(3);
  EXPECT_NEAR(sponge.LocalScale().x, 2, 0.02f);
}

TEST_F(Effects, AFlareSwingsOutAndBackEveryTwoCrossings) {
  Object& sun = Object::Create("sun");
  Object& flare = sun.AddChild("flare");
  flare.Add<SunCoronaOscillate>();
  SunCoronaReplicator& corona = sun.AddChild("corona").Add<SunCoronaReplicator>();
  corona.objectToBeCloned = flare;
  world.StepSeconds(0.6f);
  EXPECT_NEAR(flare.LocalPosition().x, 0.5f, 0.02f);
  world.StepSeconds(0.6f);
  // Lower than at 0.6 seconds, so the flare is by now on its way back.
  EXPECT_NEAR(flare.LocalPosition().x, 0.4f, 0.02f);
  // The flare itself, the corona and its twenty copies.
  EXPECT_EQ(sun.ChildCount(), 22);
}

TEST_F(Effects, NotesRiseWhileAnySourcePlaysAndStopWithTheLast) {
  Object& drum = Object::Create("drum");
  std::vector<Ref<AudioSource>> sources;
  for (int each = 0; each < 2; ++each) {
    AudioSource& source = drum.AddChild("voice").Add<AudioSource>();
    // 8000 samples at 8000 a second last one second, so the wait of 1.2 seconds below outlasts the
    // clip.
    source.clip = MakeAsset<AudioClip>("beat", Samples{std::vector(8000, 0.1f), 8000});
    sources.push_back(source);
  }
  const MusicNotes& notes = MusicNotes::AddMusicNotes(drum, sources, Vec3(0), Vec3(0));
  const ParticleSystem& particles = *notes.object->Get<ParticleSystem>();
  world.Step();
  EXPECT_FALSE(particles.IsEmitting());
  // Only the second source plays, which shows that one is enough and that it need not be the
  // first.
  sources[1]->Play();
  world.Step();
  EXPECT_TRUE(particles.IsEmitting());
  world.StepSeconds(1.2f);
  EXPECT_FALSE(particles.IsEmitting());
}

TEST_F(Effects, TapsSwapThePlainEarthAndItsLayers) {
  Object& plain = Object::Create("earth");
  Object& layers = Object::Create("layers");
  layers.SetActive(false);
  // Each side refers to the other, since a press hides the pressed object and shows its partner.
  // The layers start hidden so that exactly one of the two is seen.
  plain.Add<ShowEarthLayer>().earthLayers = layers;
  layers.Add<HideEarthLayer>().earthNormal = plain;
  plain.Get<ShowEarthLayer>()->OnPress();
  EXPECT_FALSE(plain.IsActive());
  EXPECT_TRUE(layers.IsActive());
  layers.Get<HideEarthLayer>()->OnPress();
  EXPECT_TRUE(plain.IsActive());
  EXPECT_FALSE(layers.IsActive());
}

}  // namespace
}  // namespace brinko
