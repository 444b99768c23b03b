/*
 * Checks how AudioClip turns wave files and encoded speech lines into samples, and how it reports
 * what it cannot read. Speech goes from a SpokenLine through Encode into bytes, and from there
 * into a clip whose samples are synthesised. The later tests cover lines made ahead of need, by
 * SynthesizeAhead or under a VoicesForTheBoard, where the order of calls and the GameThread totals
 * matter.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets/archive.h"
#include "platform/assets/bundle.h"
#include "platform/audio/speech.h"
#include "platform/base/game_thread.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using namespace std::string_literals;

/// Two frames of 16-bit stereo at 8,000 Hz: (0.5, 0) and (-0.5, -0.5).
const std::string kWave =
    "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"
    "data\x08\0\0\0\0\x40\0\0\0\xc0\0\xc0"s;

// Sends the line through its encoded form and a bundle, so parsing and loading are tested along
// with the voice.
Asset<AudioClip> Spoken(std::string voice, std::string text) {
  const SpokenLine line{.voice = std::move(voice), .text = std::move(text)};
  return Bundle::Of({{"Sounds/Line.speech", line.Encode()}})->Load<AudioClip>("sounds/line");
}

TEST(AudioClip, LoadsAWaveAsOneChannel) {
  const auto clip = Bundle::Of({{"Sounds/Tap.wav", kWave}})->Load<AudioClip>("sounds/tap");
  EXPECT_EQ(clip->Name(), "Tap");
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000);
  // The channels are averaged: (0.5 + 0) / 2 = 0.25 and (-0.5 - 0.5) / 2 = -0.5.
  EXPECT_EQ(clip->GetSamples()->values, (std::vector{0.25f, -0.5f}));
}

TEST(AudioClip, DamagedInputIsAnErrorAndAbsent) {
  std::vector<std::string> damaged = {"OggS and no more",
                                      "speech es-419 fast\nhola",
                                      "speech ../../voice 135 50 50\nhola",
                                      "speech es-419 135 50 50 22050\nhola",
                                      "speech es-419 135 50 50 22050 0\nhola",
                                      "speech es-419 135 50 50 22050 9 9\nhola",
                                      "speech es-419 135 50 50 5 22050\nhola"};
  // Takes every proper prefix of the wave, from no bytes at all to one byte short, so a cut in any
  // field or in the samples must be noticed.
  for (size_t size = 0; size < kWave.size(); ++size)
    damaged.push_back(kWave.substr(0, size));
  // Byte 22 is the low byte of the channel count in the wave's header; this makes it zero
  // channels, which leaves nothing to average.
  damaged.push_back(std::string(kWave).replace(22, 1, 1, '\0'));
  for (const std::string& bytes : damaged) {
    // Made anew for each input, so the count below is for that input alone: one error, neither
    // none nor several.
    const ExpectedErrors errors;
    EXPECT_FALSE(AudioClip::FromBytes("broken", bytes));
    EXPECT_EQ(errors.messages.size(), 1);
  }
}

TEST(AudioClip, SpeaksEachLanguageAtOneLevelAndWithASteadyLength) {
  for (const char* voice : {"es-419+f3", "en-us+m3", "pt-br+f2"}) {
    const auto clip = Spoken(voice, "1, 2, 3, 4, banana");
    EXPECT_GT(clip->Length(), 1.5f);
    EXPECT_NEAR(Loudness(*clip->GetSamples()), kStandardLoudness, 0.02f);
    // Markup is not spoken and does not split the word: with its tags taken out the text is
    // "banana" again, so the length must match exactly.
    EXPECT_EQ(Spoken(voice, "1, 2, 3, 4, <color=\"#ff7272\">ba</color>nana")->Length(),
              clip->Length());
  }
}

TEST(AudioClip, AnUnknownVoiceIsAnErrorAndSilent) {
  const ExpectedErrors errors;
  // The clip itself exists, unlike one from damaged bytes; it merely has no length.
  EXPECT_EQ(Spoken("nobody", "hola")->Length(), 0);
  EXPECT_EQ(errors.messages.size(), 1);
}

TEST(AudioClip, AClipThatIsMissingLastsNoTime) {
  EXPECT_EQ(LengthOf(Asset<AudioClip>()), 0);
}

TEST(AudioClip, APackedLineKnowsItsLengthAndIsMadeToIt) {
  const SpokenLine measured = Measured({.voice = "es-419+f3", .text = "1, 2, 3, banana"});
  // More samples than one second holds, so the comparisons below are not made on an empty or
  // trivial line.
  ASSERT_GT(measured.sampleCount, measured.rate);
  EXPECT_EQ(SpokenLine::Parse(measured.Encode()), measured);
  const auto clip = AudioClip::FromBytes("line", measured.Encode());
  // The length follows from the two packed numbers and is asked for here before the samples are.
  EXPECT_FLOAT_EQ(clip->Length(),
                  static_cast<float>(measured.sampleCount) / static_cast<float>(measured.rate));
  EXPECT_EQ(clip->GetSamples()->values.size(), measured.sampleCount);
  EXPECT_TRUE(clip->Ready());
  EXPECT_NEAR(Loudness(*clip->GetSamples()), kStandardLoudness, 0.02f);

  // Packed by another build of the synthesiser, it keeps the length that the pack gave it.
  SpokenLine longer = measured;
  // A tenth of a second more than the voice yields; the samples must be brought to the packed
  // count.
  longer.sampleCount += measured.rate / 10;
  EXPECT_EQ(AudioClip::FromBytes("line", longer.Encode())->GetSamples()->values.size(),
            longer.sampleCount);
}

TEST(AudioClip, LinesMadeAheadAreEachTheirOwnInWhateverOrderTheyAreTaken) {
  const std::vector<SpokenLine> lines = {{.voice = "es-419", .text = "uno"},
                                         {.voice = "en-us", .text = "two, three and four"},
                                         {.voice = "pt-br", .text = "cinco"},
                                         {.voice = "es-419", .text = "seis, siete, ocho, nueve"}};
  std::vector<std::shared_ptr<SpeechAhead>> ahead;
  for (const SpokenLine& line : lines)
    ahead.push_back(SynthesizeAhead(line));
  // One dropped before it is made holds up none of the others.
  SynthesizeAhead({.voice = "es-419", .text = "nunca"}).reset();
  // Takes the last line first. The index is compared before it is lowered, so it runs 3, 2, 1, 0
  // and the loop ends without using a wrapped value.
  for (size_t index = lines.size(); index-- > 0;) {
    const std::optional<Samples> taken = ahead[index]->Take();
    ASSERT_TRUE(taken) << lines[index].text;
    // The texts differ in length, so a result handed to the wrong line would show in its sample
    // count.
    EXPECT_EQ(taken->values.size(), Synthesize(lines[index])->values.size()) << lines[index].text;
  }
  EXPECT_FALSE(SynthesizeAhead({.voice = "nobody", .text = "hola"})->Take());
}

// A board dealt hidden begins the lines it will say; they are made a few a frame while it waits,
// whether or not the speech thread has got to them, and none counts as begun late.
TEST(VoicesForTheBoard, LinesBegunAsABoardIsDealtAreMadeAFewAFrameBeforeItShows) {
  std::vector<ArchiveFile> files;
  // Seven lines are packed but six are dealt; "pe" is kept for the load after the board.
  for (const std::string_view text : {"ma", "me", "mi", "mo", "mu", "pa", "pe"}) {
    const SpokenLine line = Measured({.voice = "es-419", .text = std::string(text)});
    files.push_back({fmt::format("Sounds/{}.speech", text), line.Encode()});
  }
  const Asset<Bundle> bundle = Bundle::Of(files);
  const GameThread::Costs before = GameThread::Total();
  std::vector<Asset<AudioClip>> dealt;
  {
    // Lives for this block only: clips loaded inside it belong to the board, and the later load of
    // "pe" does not.
    const VoicesForTheBoard dealing;
    for (const std::string_view text : {"ma", "me", "mi", "mo", "mu", "pa"})
      dealt.push_back(bundle->Load<AudioClip>(fmt::format("sounds/{}", text)));
  }
  EXPECT_EQ(GameThread::Total().voices, before.voices);
  // Six lines take two calls: the first returns false, the second true with every dealt clip
  // ready.
  EXPECT_FALSE(VoicesForTheBoard::MakeAFew());
  EXPECT_TRUE(VoicesForTheBoard::MakeAFew());
  EXPECT_TRUE(std::ranges::all_of(dealt, [](const auto& clip) { return clip->Ready(); }));
  EXPECT_EQ(GameThread::Total().decodes, before.decodes);
  // One begun as the board plays joins the mix late.
  bundle->Load<AudioClip>("sounds/pe");
  // Loaded outside the block, this line does raise the count that the dealt ones left unchanged.
  EXPECT_EQ(GameThread::Total().voices, before.voices + 1);
  VoicesForTheBoard::LetGo();
}

}  // namespace
}  // namespace brinko
