/*
 * Runs the sound makers on short YAML descriptions and checks the speech texts, notes and encoded
 * clips they produce. The fixture builds a small project in a temporary folder, with the real
 * sound assets and a few words of its own. Make runs one job there and returns its outputs, Clip
 * opens the first of them as audio, and TextAt looks up the spoken text of one by its name. The
 * syllable and score tests call their functions directly and need no project.
 */
#include "tools/pack/sounds/sound_makers.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/speech.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/frame/files.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/sounds/score.h"
#include "tools/pack/sounds/syllables.h"

namespace brinko::pack {
namespace {

using testing::HasSubstr;

class SoundMakersTest : public testing::Test {
 protected:
  SoundMakersTest() {
    const auto assets = folder.Path() / "assets";
    // The copy below creates only the last folder of its target, so assets has to exist first. Its
    // source is relative, so the tests must run from the folder that holds assets/sounds.
    std::filesystem::create_directories(assets);
    std::filesystem::copy("assets/sounds", assets / "sounds");
    ReplaceFile(
        assets / "words/p.yaml",
        "penguin: {es: pingüino, syllables: pin-güi-no}\ntrain: {es: Tren, syllables: Tren}");
    ReplaceFile(assets / "words/r.yaml",
                "king: {es: rey, syllables: rey}\nriver: {es: río, syllables: rí-o}");
  }

  Outputs Make(const std::string& yaml, const std::string& language = "es") {
    Makers makers;
    AddSoundMakers(makers);
    const Project project(folder.Path(), makers);
    const Source description = Source::Parse(yaml, "game.yaml");
    return Job(project, description, "clip", language).Make(description);
  }

  Asset<AudioClip> Clip(const std::string& yaml) {
    return AudioClip::FromBytes("clip", Make(yaml).at(0).bytes);
  }

  static std::string TextAt(const Outputs& outputs, const std::string& name) {
    // Suffixes are compared whole, so asking for "rey" does not find "/rrey.speech". A missing
    // output gives the word "absent", which a test can compare like any other text.
    const auto found = std::ranges::find(outputs, "/" + name + ".speech", &Output::suffix);
    return found == outputs.end() ? "absent" : SpokenLine::Parse(found->bytes).value().text;
  }

  TempFolder folder;
};

TEST(Syllables, SoundAsTheyAreSpelt) {
  // The pairs set spellings against each other: c before e and before a, the silent u of gui and
  // the sounded one of güi, y as a consonant in ya and as a vowel alone. The stress mark stands
  // right before the main vowel, after a glide as in ción.
  const std::pair<const char*, const char*> cases[] = {
      {"ce", "s'e"},  {"ca", "k'a"},     {"que", "k'e"}, {"gui", "g'i"},    {"güi", "gw'i"},
      {"gi", "x'i"},  {"ción", "sj'on"}, {"hue", "w'e"}, {"rey", "r'eI"},   {"muy", "m'uI"},
      {"ya", "J^'a"}, {"rra", "RR2'a"},  {"ñu", "n^'u"}, {"chau", "tS'aU"}, {"y", "'i"}};
  for (const auto& [syllable, phonemes] : cases) {
    EXPECT_EQ(SpanishSyllablePhonemes(syllable), fmt::format("[[{}]]", phonemes));
  }
}

TEST(Score, ReadsPitchesRestsAndChords) {
  // At 0.5 seconds a beat, C4 sounds from 0 to 0.5, the rest fills the time up to 1, and the chord
  // of two beats lasts 1 second. The bar line takes no time.
  EXPECT_EQ(ParseScore("piano", "C4 r | F#4+Bb4:2", "", 0.5f).notes,
            (std::vector<Note>{{60, 0, 0.5f}, {66, 1, 1}, {70, 1, 1}}));
  // The 3 stands for the third of whichever chord is playing: E4 (64) over C4, then C4 (60) over
  // A3 minor. The pattern is played again for each chord.
  EXPECT_EQ(ParseScore("piano", "3", "C4 | A3m", 1).notes,
            (std::vector<Note>{{64, 0, 1}, {60, 1, 1}}));
}

TEST_F(SoundMakersTest, LettersAndSyllablesAreWhereGamesAskForThem) {
  const Outputs syllables = Make("{syllables: all}");
  // Output names are plain lower-case letters: Tren becomes tren, ü is written uu and ñ is written
  // nn.
  EXPECT_EQ(TextAt(syllables, "tren"), "[[tr'en]]");
  EXPECT_EQ(TextAt(syllables, "guui"), "[[gw'i]]");
  EXPECT_EQ(TextAt(syllables, "nna"), "[[n^'a]]");
  // Each syllable of a single r also has its trilled form, for the start of a word.
  EXPECT_EQ(TextAt(syllables, "rey"), "[[r'eI]]");
  EXPECT_EQ(TextAt(syllables, "rrey"), "[[RR2'eI]]");
  EXPECT_EQ(TextAt(syllables, "rri"), "[[RR2'i]]");
  EXPECT_EQ(TextAt(syllables, "rrtren"), "absent");
  EXPECT_EQ(TextAt(Make("{alphabet: names}"), "nn"), "eñe");
  EXPECT_EQ(TextAt(Make("{alphabet: sounds}"), "c_2"), "[[k@-]]");
}

TEST_F(SoundMakersTest, LettersAndSyllablesKnowTheirLengthBeforeTheyAreMade) {
  for (const char* yaml : {"{syllables: [pin-güi-no, tren]}", "{alphabet: sounds}"}) {
    for (const Output& output : Make(yaml)) {
      const Asset<AudioClip> clip = AudioClip::FromBytes("clip", output.bytes);
      // Asked before GetSamples, so that the count cannot come from samples already decoded for
      // this test.
      const int told = clip->SampleCount();
      EXPECT_GT(told, 0) << output.suffix;
      EXPECT_EQ(clip->GetSamples()->values.size(), told) << output.suffix;
    }
  }
}

TEST_F(SoundMakersTest, EveryLetterCanBeHeardInEveryLanguage) {
  for (const std::string_view language : kLanguages) {
    for (const Output& output : Make("{alphabet: sounds}", std::string(language))) {
      // A copy, since trimming changes the samples. Without the trim, silence around a letter
      // would count towards its length and hide a sound that is too short.
      Samples samples = *AudioClip::FromBytes(output.suffix, output.bytes)->GetSamples();
      TrimSilence(samples);
      EXPECT_GT(samples.Seconds(), 0.06f) << language << output.suffix;
      EXPECT_LT(samples.Seconds(), 1.0f) << language << output.suffix;
    }
  }
}

TEST_F(SoundMakersTest, SoundsOfEveryOriginAreLevelledAlikeAndRepeatable) {
  for (const char* yaml : {"{sound: cow}", "{sound: right}", "{sound: splash, speed: 1.2}"}) {
    EXPECT_NEAR(Loudness(*Clip(yaml)->GetSamples()), kStandardLoudness, 0.015f) << yaml;
    // Two separate runs must agree byte for byte, so nothing that varies between runs may enter
    // the file.
    EXPECT_EQ(Make(yaml)[0].bytes, Make(yaml)[0].bytes) << yaml;
  }
}

TEST_F(SoundMakersTest, ALoopEndsOnItsLastBeatAndRingsIntoItsStart) {
  const auto clip = Clip("{sound: {instrument: harp, tempo: 120, notes: r C4, loop: true}}");
  // Two beats at 120 a minute are exactly 1 second, however long the harp string rings on.
  EXPECT_EQ(clip->Length(), 1);
  const auto& values = clip->GetSamples()->values;
  // The piece opens with a rest, so sound in its first samples can only be the end of C4 carried
  // over the loop point.
  EXPECT_GT(Loudness({{values.begin(), values.begin() + 3200}, clip->Frequency()}), 0.005f);
}

TEST_F(SoundMakersTest, ADecodedPieceHoldsNoMoreThanItsSamples) {
  // Music is the longest sound that a scene holds decoded: grown as it was read, it held nearly
  // twice its samples.
  const auto clip = Clip(
      "{sound: {instrument: harp, tempo: 120, notes: C4 D4 E4 F4 G4 A4 B4 C5 E5, loop: true}}");
  const auto& values = clip->GetSamples()->values;
  EXPECT_EQ(values.size(), static_cast<size_t>(std::lround(clip->Length() * clip->Frequency())));
  EXPECT_EQ(values.capacity(), values.size());
}

TEST_F(SoundMakersTest, ADamagedOggIsAnErrorAndAbsent) {
  const std::string whole = Make("{sound: pop}")[0].bytes;
  // The first round cuts the file to nothing, so empty input is covered too.
  for (size_t at = 0; at < whole.size(); at += 97) {
    std::string flipped = whole;
    flipped[at] ^= 0x10;
    // Made anew in each round, so the count below is one message for the cut file and one for the
    // flipped one.
    const ExpectedErrors errors;
    EXPECT_FALSE(AudioClip::FromBytes("cut", whole.substr(0, at)));
    EXPECT_FALSE(AudioClip::FromBytes("flipped", flipped));
    EXPECT_EQ(errors.messages.size(), 2);
  }
}

TEST_F(SoundMakersTest, MistakesNameTheirLine) {
  for (const char* yaml : {"{sound: gruffle}", "{sound: {instrument: piano, notes: H4}}",
                           "{sound: {tone: 440}}", "{sound: pop, speed: 0}", "{syllables: [m4]}"}) {
    EXPECT_THAT([&] { Make(std::string("\n") + yaml); },
                testing::ThrowsMessage<SourceError>(HasSubstr("game.yaml:2")))
        << yaml;
  }
}

}  // namespace
}  // namespace brinko::pack
