/*
 * Plays clips of known length and value through an AudioSource and checks them in two ways.
 * FramesPlayed steps the world and counts frames until the source falls silent, which tests timing
 * without a device. Heard connects a Mixer, steps a frame and pulls that frame's samples, which
 * tests what reaches the output. The expected counts rest on 60 frames to the second. The
 * microphone is driven by the same world steps.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numbers>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/microphone.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speech.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

// A constant value makes levels easy to predict: at 8,000 samples a second, half a second is 4,000
// equal samples.
Asset<AudioClip> Steady(float seconds, float value = 0.25f) {
  return MakeAsset<AudioClip>(
      "steady", Samples{std::vector(static_cast<size_t>(seconds * 8000), value), 8000});
}

class AudioSourceTest : public testing::Test {
 protected:
  /// Counts frames until the source is silent.
  int FramesPlayed() {
    // The limit of 1,000 frames ends the count for a source that would never fall silent, such as
    // a looping one.
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames)
      world.Step();
    return frames;
  }

  /// What a device hears at the end of the next frame.
  float Heard() {
    Audio::Connect(mixer);
    world.Step();
    // Holds exactly one frame of sound at the mixer's rate.
    std::vector<float> buffer(Mixer::kRate / Time::kFramesPerSecond);
    mixer->Pull(buffer);
    return buffer.back();
  }

  // Members are initialised in the order declared, so the world has to stand before the source
  // whose object is created in it.
  World world;
  AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheGameClock) {
  source.Play();
  // With no clip set, Play does nothing.
  EXPECT_FALSE(source.IsPlaying());

  source.clip = Steady(0.5f);
  source.Play();
  EXPECT_EQ(FramesPlayed(), 30);
  source.PlayDelayed(0.25f);
  // The wait counts as playing: 15 frames of delay and 30 of sound.
  EXPECT_EQ(FramesPlayed(), 45);
  source.SetPosition(0.4f);
  source.Play();
  // Starting at 0.4 s leaves 0.1 s of the clip, or 6 frames.
  EXPECT_EQ(FramesPlayed(), 6);

  // A stopped time scale does not hold up sound, while a pitch of 2 halves the 30 frames to 15.
  Time::SetScale(0);
  source.pitch = 2;
  source.Play();
  EXPECT_EQ(FramesPlayed(), 15);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndOutliveAChangeOfClip) {
  source.clip = Steady(5);
  source.loop = true;
  source.Play();
  source.PlayOneShot(Steady(1));
  source.PlayOneShot(Steady(0.1f));
  source.clip = nullptr;
  // Clearing the clip ends the loop but not the one-shots; the longer of them lasts 1 s, or 60
  // frames.
  EXPECT_EQ(FramesPlayed(), 60);

  source.PlayOneShot(Steady(1));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopsAndPauses) {
  source.clip = Steady(1);
  source.loop = true;
  source.Play();
  world.StepSeconds(2.25f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  world.StepSeconds(0.5f);
  source.Play();

  Audio::SetPaused(true);
  world.StepSeconds(0.5f);
  // After 2.25 s of a looped 1 s clip the position is 0.25. Neither the source's own pause nor the
  // pause of all audio moves it on, and Play resumes instead of starting over.
  EXPECT_NEAR(source.Position(), 0.25f, 1e-3f);
  Audio::SetPaused(false);
  source.loop = false;
  // No longer looping, it plays the remaining 0.75 s.
  EXPECT_EQ(FramesPlayed(), 45);
}

TEST_F(AudioSourceTest, FollowsItsObjectsLife) {
  source.clip = Steady(1);
  source.Play();
  world.StepSeconds(0.5f);
  // A copy starts from the beginning, though its original is half way through.
  EXPECT_EQ(source.object->Copy().Get<AudioSource>()->Position(), 0);

  source.object->SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.object->SetActive(true);
  // Becoming active starts the clip by itself and from its beginning: 60 frames, not the 30 that
  // were left.
  EXPECT_EQ(FramesPlayed(), 60);
}

TEST_F(AudioSourceTest, TheDeviceHearsEveryVolumeAndThenSilence) {
  source.clip = Steady(1, 0.4f);
  source.Play();
  EXPECT_NEAR(Heard(), 0.4f, 1e-4f);
  source.PlayOneShot(Steady(1, 0.4f), 0.5f);
  EXPECT_NEAR(Heard(), 0.6f, 1e-4f);

  source.volume = 0.5f;
  source.group = "Voice";
  Audio::SetGroupVolume("Voice", 0.5f);
  Audio::SetVolume(0.5f);
  // The volumes multiply and reach sounds already playing: (0.4 + 0.4 * 0.5) * 0.5 * 0.5 * 0.5 =
  // 0.075.
  EXPECT_NEAR(Heard(), 0.075f, 1e-4f);

  source.object->Destroy();
  // From here on the source must not be used, since its object is destroyed.
  world.Step();
  EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioSourceTest, APackedLineIsHeardOnceTheSpeechThreadHasMadeIt) {
  Audio::Connect(mixer);
  source.clip = AudioClip::FromBytes(
      "line", Measured({.voice = "es-419", .text = "hola, hola, hola"}).Encode());
  source.Play();
  // Waits in real time, for about 5 s at most, without stepping the world, so the game clock does
  // not run through the line meanwhile.
  for (int waited = 0; !source.clip->Ready() && waited < 500; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  float loudest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    std::vector<float> buffer(Mixer::kRate / Time::kFramesPerSecond);
    mixer->Pull(buffer);
    for (const float value : buffer)
      loudest = std::max(loudest, std::abs(value));
  }
  EXPECT_GT(loudest, 0.05f);
}

TEST_F(AudioSourceTest, ALateDeviceStillPlaysTheEndOfAClip) {
  Audio::Connect(mixer);
  source.PlayOneShot(Steady(0.1f));
  // Twice the clip's length passes on the game clock before the device first pulls.
  world.StepSeconds(0.2f);
  EXPECT_NEAR(Heard(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, TheSpectrumPeaksAtTheTone) {
  Samples tone{std::vector<float>(22050), 22050};
  for (size_t i = 0; i < tone.values.size(); ++i) {
    // Twenty whole cycles in 1,024 samples put the tone in band 20, at its amplitude of 0.5.
    tone.values[i] = static_cast<float>(
        0.5 * std::sin(2 * std::numbers::pi * 20 * static_cast<double>(i) / 1024));
  }
  source.PlayOneShot(MakeAsset<AudioClip>("tone", tone));
  const std::vector<float> bands = source.GetSpectrum(1024);
  EXPECT_NEAR(bands.at(20), 0.5f, 0.02f);
  EXPECT_LT(bands.at(30), 0.01f);
}

TEST_F(AudioSourceTest, TheMicrophoneRecordsUntilItIsEndedOrFull) {
  EXPECT_FALSE(Microphone::IsPresent());
  EXPECT_FALSE(Microphone::Start(2));

  Microphone::Feed(*Steady(5)->GetSamples());
  const Asset<AudioClip> clip = Microphone::Start(2);
  world.StepSeconds(1);
  Microphone::End();
  EXPECT_EQ(clip->Length(), 2);
  // One second was recorded at 22,050 samples a second, so index 22,049 is the last one filled.
  // The clip keeps the full length asked for, with silence after that.
  EXPECT_EQ(clip->GetSamples()->values.at(22049), 0.25f);
  EXPECT_EQ(clip->GetSamples()->values.at(22050), 0);

  const Asset<AudioClip> full = Microphone::Start(1);
  world.StepSeconds(1);
  EXPECT_FALSE(Microphone::IsRecording());
  EXPECT_EQ(full->GetSamples()->values.back(), 0.25f);
}

}  // namespace
}  // namespace brinko
