#include <gtest/gtest.h>

#include "games/music/stage/music_player.h"
#include "games/music/stage/music_theatre_controller.h"
#include "games/music/theatre/dj_mixer_light.h"
#include "games/music/xylophone/char_touch_sound.h"
#include "platform/audio/samples.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace brinko {
namespace {

Asset<AudioClip> Tone(float seconds) {
  return MakeAsset<AudioClip>(
      "tone", Samples{std::vector<float>(static_cast<size_t>(seconds * 22050), 0.1f)});
}

void Advance(World& world, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * Time::kFramesPerSecond); ++frame)
    world.Step();
}

class Stage : public testing::Test {
 protected:
  World world;
  Object& holder = Object::Create("Stage");
};

// A piece fades after its seconds, and the next plays at the volume of the start, not at the
// faded one.
TEST_F(Stage, APieceFadesAfterItsSecondsAndTheNextStartsAtTheFirstVolume) {
  AudioSource& source = holder.Add<AudioSource>();
  source.playOnWake = false;
  source.volume = 0.8f;
  MusicPlayer& player = holder.Add<MusicPlayer>();
  player.audioSource = source;
  world.Step();
  player.PlayClipForSeconds(Tone(10), 2, 0);
  Advance(world, 1.9f);
  EXPECT_FLOAT_EQ(source.volume, 0.8f);
  Advance(world, 1.2f);
  EXPECT_LE(source.volume, 0);
  EXPECT_TRUE(source.IsPlaying());
  player.PlayClipForSeconds(Tone(10), 5, 0);
  EXPECT_FLOAT_EQ(source.volume, 0.8f);
  player.EndPlay(0);
  Advance(world, 0.9f);
  EXPECT_LE(source.volume, 0);
}

// The curtain takes three seconds whatever the distance, and lands exactly; a lift to where it
// is already ends at once.
TEST_F(Stage, TheCurtainLandsExactlyInThreeSeconds) {
  Object& curtain = holder.AddChild("Curtain");
  curtain.SetPosition({1, 2, 3});
  MusicTheatreController& theatre = holder.Add<MusicTheatreController>();
  theatre.mainCurtain = curtain;
  theatre.liftUpMainCurtainPosition = 6;
  theatre.liftDownMainCurtainPosition = 2;
  theatre.LiftUpMainCurtain();
  Advance(world, 1.5f);
  EXPECT_NEAR(curtain.Position().y, 4, 0.1f);
  Advance(world, 1.6f);
  EXPECT_EQ(curtain.Position(), Vec3(1, 6, 3));
  theatre.LiftUpMainCurtain();
  world.Step();
  EXPECT_EQ(curtain.Position(), Vec3(1, 6, 3));
}

// A light turned off and on again goes on where it was, without a new wait.
TEST_F(Stage, ALightTurnedOnAgainGoesOnWhereItWas) {
  Canvas& canvas = Canvas::CreateOverlay("Canvas");
  Object& beam = canvas.object->AddChild("Beam");
  Image& image = beam.Add<Image>(kWhite.WithAlpha(0.95f));
  DJMixerLight& light = beam.Add<DJMixerLight>();
  light.image = image;
  light.TurnOnLight(1);
  Advance(world, 1.5f);
  const float alpha = image.color.a;
  const float turned = beam.LocalEuler().z;
  light.TurnOffLight();
  EXPECT_FALSE(beam.IsActiveSelf());
  light.TurnOnLight(1);
  world.Step();
  world.Step();
  EXPECT_NEAR(std::remainder(beam.LocalEuler().z - turned, 360.0f), 0, 0.3f);
  // The blink goes on at once, by no more than its first frames' worth.
  const float changed = std::abs(image.color.a - alpha);
  EXPECT_GT(changed, Time::kFrame / 2);
  EXPECT_LT(changed, Time::kFrame * 4);
}

}  // namespace
}  // namespace brinko

namespace brinko {
namespace {

class Word : public testing::Test {
 protected:
  Word() {
    holder.SetLocalScale(2);
    bounce.cb.Bind(counter, &Counter::Count);
    world.Step();
  }

  struct Counter final : public Component {
    int touches = 0;
    void Count() { ++touches; }
  };

  World world;
  Object& holder = Object::Create("Word");
  CharTouchSound& bounce = holder.Add<CharTouchSound>();
  Counter& counter = holder.Add<Counter>();
};

// A word is invisible through its wait, then grows past its size and settles at it.
TEST_F(Word, AWordGrowsPastItsSizeAndSettles) {
  EXPECT_EQ(holder.LocalScale(), Vec3(0));
  bounce.wt = 0.1f;
  bounce.Step(0.02f);
  EXPECT_EQ(bounce.s, 0);
  float largest = 0;
  for (int step = 0; step < 300; ++step) {
    bounce.Step(0.02f);
    largest = std::max(largest, bounce.s);
  }
  EXPECT_GT(largest, 1);
  EXPECT_NEAR(bounce.s, 1, 1e-3f);
  EXPECT_NEAR(holder.LocalScale().x, 2, 2e-3f);
}

// A touch kicks only a word that is not already swelling fast, and always tells the owner; a
// word told to go shrinks away and is destroyed.
TEST_F(Word, ATouchKicksOnlyASlowWordAndAWordToldToGoIsDestroyed) {
  bounce.OnPress();
  EXPECT_EQ(bounce.v, 4);
  bounce.OnPress();
  EXPECT_EQ(bounce.v, 4);
  EXPECT_EQ(counter.touches, 2);
  bounce.to_destroy = true;
  for (int step = 0; step < 600 && !holder.IsDoomed(); ++step)
    bounce.Step(0.02f);
  EXPECT_TRUE(holder.IsDoomed());
  bounce.OnPress();
  EXPECT_EQ(counter.touches, 3);
}

}  // namespace
}  // namespace brinko
