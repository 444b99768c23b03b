#include <gtest/gtest.h>

#include "games/music/stage/music_player.h"
#include "games/music/stage/music_theatre_controller.h"
#include "games/music/theatre/dj_mixer_light.h"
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
  EXPECT_NEAR(std::remainder(beam.LocalEuler().z - turned, 360.0f), 0, 0.2f);
  // The blink goes on in the very next frames.
  Advance(world, 0.2f);
  EXPECT_NEAR(std::abs(image.color.a - alpha), 0.2f, 0.05f);
}

}  // namespace
}  // namespace brinko
