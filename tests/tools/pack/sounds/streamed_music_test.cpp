/*
 * Checks that a long clip, kept encoded and decoded while it plays, gives exactly the samples of
 * the same sound decoded at once. Tune makes an encoded test sound, and Heard plays a clip through
 * a source and a mixer and collects the output. The tests compare the two ways sample by sample,
 * then look at which clips stay encoded and at how a reader recovers after damage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "tools/pack/sounds/ogg_encoder.h"

namespace brinko::pack {
namespace {

/// A tune of falling and rising notes over a little noise, which a codec cannot carry exactly.
std::string Tune(float seconds, int rate) {
  Samples samples{.rate = rate};
  samples.values.resize(static_cast<size_t>(seconds * static_cast<float>(rate)));
  uint32_t noise = 1;
  for (size_t i = 0; i < samples.values.size(); ++i) {
    const double time = static_cast<double>(i) / rate;
    // The exponent runs from -1 to 1 every two thirds of a second, so the pitch slides from 110 to
    // 440 and drops back.
    const double pitch = 220 * std::pow(2, std::fmod(time * 3, 2.0) - 1);
    // Unsigned arithmetic wraps by definition, and the start value is fixed, so every call with
    // the same arguments makes the same noise.
    noise = noise * 1664525 + 1013904223;
    samples.values[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * pitch * time)) +
                        static_cast<float>(noise >> 8) / 0x1p24f * 0.05f;
  }
  return EncodeOgg(samples);
}

/// What a device hears while `clip` loops on a source, a frame at a time.
std::vector<float> Heard(Asset<AudioClip> clip, float pitch, float from, int frames) {
  // Each call has its own world and mixer, so nothing left from one playing can colour the next.
  World world;
  auto mixer = std::make_shared<Mixer>();
  Audio::Connect(mixer);
  AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = true;
  source.pitch = pitch;
  source.SetPosition(from);
  source.Play();
  std::vector<float> heard;
  for (int frame = 0; frame < frames; ++frame) {
    world.Step();
    // One frame's share of the device's samples, pulled after each step so that world and sound
    // advance together.
    std::vector<float> buffer(Mixer::kRate / Time::kFramesPerSecond);
    mixer->Pull(buffer);
    heard.insert(heard.end(), buffer.begin(), buffer.end());
  }
  return heard;
}

TEST(StreamedMusic, ALongTuneSoundsAsItsWholeDecodeThroughEveryLoop) {
  constexpr int kRate = 11025;
  const std::string bytes = Tune(16, kRate);
  const Samples whole = DecodeSoundFile(bytes).value();

  const auto streamed = AudioClip::FromBytes("tune", bytes);
  ASSERT_TRUE(streamed->Encoded());
  SoundReader reader(streamed->Encoded());
  // Exact equality, not nearness: both sides decode the same bytes, so a difference means a lost
  // or shifted sample.
  for (size_t i = 0; i < whole.values.size(); ++i)
    ASSERT_EQ(reader.At(i), whole.values[i]) << i;

  // From the start, from within, slower and faster: each crosses the loop point at least once.
  const struct {
    float pitch;
    float from;
    // In the last play, the 12.7 seconds left at speed 1.5 reach the loop point after about 8.5
    // seconds. Fewer frames than that would leave the loop untested.
    int frames;
  } plays[] = {{1, 0, 1100}, {1, 15.5f, 120}, {0.75f, 14.9f, 200}, {1.5f, 3.3f, 900}};
  for (const auto& play : plays) {
    const std::vector<float> expected =
        Heard(MakeAsset<AudioClip>("tune", whole), play.pitch, play.from, play.frames);
    const std::vector<float> heard = Heard(streamed, play.pitch, play.from, play.frames);
    ASSERT_EQ(heard.size(), expected.size());
    // Two silent runs would also be equal, so the sound has to be audible.
    ASSERT_GT(std::ranges::max(heard), 0.3f);
    for (size_t i = 0; i < heard.size(); ++i)
      ASSERT_EQ(heard[i], expected[i])
          << "pitch " << play.pitch << " from " << play.from << " at " << i;
  }
  EXPECT_TRUE(streamed->Encoded()) << "it was decoded whole";
}

TEST(StreamedMusic, AShortSoundIsDecodedWholeAndALongOneOnlyWhenAskedFor) {
  EXPECT_FALSE(AudioClip::FromBytes("tap", Tune(2, 8000))->Encoded());
  const auto tune = AudioClip::FromBytes("tune", Tune(16, 8000));
  ASSERT_TRUE(tune->Encoded());
  // Asking for the samples decodes the clip for good: afterwards it holds no encoded sound.
  EXPECT_EQ(tune->GetSamples()->values.size(), 16 * 8000);
  EXPECT_FALSE(tune->Encoded());
}

TEST(StreamedMusic, AfterADamagedPageTheLoopSoundsAgain) {
  constexpr int kRate = 8000;
  std::string bytes = Tune(16, kRate);
  // Decoded before the damage, to have the true samples and their count.
  const Samples whole = DecodeSoundFile(bytes).value();
  // A page's checksum no longer matches, so the decoder skips it.
  bytes[bytes.size() / 2] ^= 0x55;
  SoundReader reader(std::make_shared<const EncodedSound>(
      EncodedSound{bytes, {.sampleCount = static_cast<int>(whole.values.size()), .rate = kRate}}));
  // The values are not compared here. The pass only takes the reader over the damaged page to the
  // end, so that At(0) next has to go back to the start.
  for (size_t i = 0; i < whole.values.size(); ++i)
    reader.At(i);
  EXPECT_EQ(reader.At(0), whole.values[0]);
  EXPECT_EQ(reader.At(kRate), whole.values[kRate]);
  // One past the last sample reads as silence.
  EXPECT_EQ(reader.At(whole.values.size()), 0);
}

}  // namespace
}  // namespace brinko::pack
