/*
 * Checks how letters, syllables, words and numbers are turned into recordings, icons and patterns.
 * The lookups are static and take the language, the country and the app mode from shared state, so
 * the order of the Set calls inside a test decides what the next lookup gives. Clips are told
 * apart by the name of their recording. Syllables are sought in a VFS opened on the Spanish
 * folder, and patterns in a small bundle that replaces the resources for one test.
 */
#include <set>
#include <tuple>

#include "content/clips.h"
#include "content/vfs.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/glyphs.h"
#include "core/intelligence_facts.h"
#include "core/language.h"
#include "tests/core/core_fixture.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

class Lookups : public CoreFixture {
 protected:
  // The pattern test puts its own bundle in use. Undoing that here, and not at the end of the
  // test, means that the bundle does not outlive the test even if an assertion ends it early.
  ~Lookups() override { Resources::Use(nullptr); }
};

TEST_F(Lookups, EveryLetterCanBeSaidAndEveryIntelligenceShownInEveryLanguage) {
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    Language::SetLanguage(language);
    for (const Text& letter : Glyphs::GetAllLetters()) {
      // Asked six times, so that a choice that varied from call to call would have several chances
      // to come up empty.
      for (int draw = 0; draw < 6; ++draw)
        EXPECT_TRUE(Clips::GetLetterClip(letter));
    }
    // Cubes are numbered from 1 to 8, both included.
    for (int cube = 1; cube <= 8; ++cube)
      EXPECT_FALSE(IntelligenceFacts::GetNameCubeIntelligenceByNumber(cube).IsEmpty());
  }
  for (const auto key : IntelligenceFacts::keysIntelligences)
    EXPECT_TRUE(WordAssets::GetIconIntelligenceBySlug(key));
  EXPECT_EQ(WordAssets::GetNumberTextureColor(99)->name, "red_number");
}

TEST_F(Lookups, ConsonantsAreSaidByTheirSoundExceptInPortuguese) {
  // Ñ takes two bytes in UTF-8, so letters have to be compared as characters. The 7 below shows
  // that not being a vowel is not enough to be a consonant.
  EXPECT_TRUE(Clips::IsAConsonant("Ñ"));
  EXPECT_FALSE(Clips::IsAConsonant("E"));
  EXPECT_FALSE(Clips::IsAConsonant("7"));
  EXPECT_EQ(Clips::ReviewConsonantString("M"), "m");
  EXPECT_EQ(Clips::ReviewConsonantString("Z"), "z");
  Language::SetLanguage(LANGUAGE::PT);
  // The answer depends on the language and not on the letter alone: in Portuguese even m gives
  // false.
  EXPECT_FALSE(Clips::IsAConsonant("m"));
}

// A letter of two sounds alone says the sound of its first words, the same in every play: the
// c of casa, the g of gato, the trilled r of rosa, the y of yoyo.
TEST_F(Lookups, ALetterAloneSaysOneSoundEveryTime) {
  // In Spanish, the recordings of the /k/ of casa, /g/ of gato, the trilled r and the y of yoyo.
  const std::pair<const char*, const char*> kAlone[] = {
      {"C", "c_2"}, {"G", "g_1"}, {"R", "r_1"}, {"Y", "y_1"}};
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN}) {
    Language::SetLanguage(language);
    for (const auto& [letter, recording] : kAlone) {
      std::set<std::string> heard;
      // A fair choice between two recordings would give the same one a hundred times with a chance
      // of about 1 in 2^99, so a random pick cannot pass unnoticed.
      for (int play = 0; play < 100; ++play) {
        const Asset<AudioClip> clip = Clips::GetLetterClip(letter);
        // Stops the test before the name of an empty asset is read.
        ASSERT_TRUE(clip) << letter;
        heard.insert(clip->Name());
      }
      EXPECT_EQ(heard.size(), 1u) << letter;
      // The recording names in the table hold for Spanish. In English the test asks just that the
      // sound does not change.
      if (language == LANGUAGE::ES) EXPECT_EQ(*heard.begin(), recording) << letter;
    }
  }
}

TEST_F(Lookups, ASyllableIsFoundAsItSounds) {
  const VFS vfs({"AssetBundle/Sounds Teacher/Syllables/ES/"});
  // What is written does not settle the sound: the row also says whether the syllable begins its
  // word, and which word it is from. So re is re inside a word but rre at its start, and ja is ya
  // in pajama but ja in box.
  struct Case {
    const char* written;
    bool first;
    const char* word;
    const char* recording;
  };
  for (const Case& each : {Case{"RE", true, "", "rre"},
                           {"re", false, "", "re"},
                           {"rey", true, "", "rrey"},
                           {"rí", true, "", "rri"},
                           {"rue", true, "", "rrue"},
                           {"güi", false, "", "guui"},
                           {"ja", false, "pajama", "ya"},
                           {"ja", false, "box", "ja"},
                           {"zza", false, "", "za"},
                           {"?a", false, "", "nna"},
                           {"fú", false, "", "fu"}}) {
    const Asset<AudioClip> clip =
        Clips::GetAudioClipTeacherSyllable(vfs, each.written, each.first, each.word);
    // Accents are taken off the name of the clip too, so a recording may carry them or not: fú is
    // met by fu or fú.
    EXPECT_EQ(Text(clip->Name()).StripAccents(), each.recording) << each.written;
  }
  // After n, l and s the r is trilled too; a syllable of a word's own space starts a word.
  const std::tuple<const char*, const char*, const char*> within[] = {
      {"ra", "hon", "rra"}, {"re", "al", "rre"},  {"ra", "is", "rra"},
      {"ra", "pe", "ra"},   {"rro", "pe", "rro"}, {" re", "pavo", "rre"}};
  // The second value is the text before the syllable: ra after hon ends up as rra, after pe it
  // stays ra. An rro that is already double is not doubled again.
  for (const auto& [written, before, recording] : within) {
    const Asset<AudioClip> clip = Clips::GetAudioClipTeacherSyllableAfter(vfs, written, before);
    EXPECT_EQ(clip->Name(), recording) << before << written;
  }
  // In a phrase the syllable after a space begins a word.
  EXPECT_TRUE(Clips::TrillsItsR("ra", " "));
  EXPECT_FALSE(Clips::TrillsItsR("rra", ""));
  EXPECT_FALSE(Clips::TrillsItsR("ma", ""));
  // Has to exist before the lookups that fail, to gather their messages. Both lookups miss but one
  // message is expected, since Need::Optional makes a miss acceptable.
  const ExpectedErrors missing;
  EXPECT_FALSE(Clips::GetAudioClipTeacherSyllable(vfs, "xqz", false, "", Need::Optional));
  EXPECT_FALSE(Clips::GetAudioClipTeacherSyllable(vfs, "xqz"));
  EXPECT_EQ(missing.messages.size(), 1);
}

TEST_F(Lookups, ALetterInAWordIsSaidByTheSoundItHasThere) {
  // The index counts characters from 0. Cecilia at 2 is the c before i, so c_1, while casa at 0
  // gives c_2. An r is the strong one at the start, when double or after n or s, as in honra at 3,
  // and r_2 in pera and flor.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"casa", 0, "c_2"}, {"cine", 0, "c_1"}, {"Cecilia", 2, "c_1"}, {"clavo", 0, "c_2"},
      {"gato", 0, "g_1"}, {"gema", 0, "g_2"}, {"rosa", 0, "r"},      {"pera", 2, "r_2"},
      {"perro", 2, "r"},  {"honra", 3, "r"},  {"Israel", 2, "r"},    {"flor", 3, "r_2"},
      {"mesa", 0, "m"},   {"rey", 2, "y_2"},  {"yoyo", 0, "y_1"},    {"órgano", 0, "o"},
      {"ñandú", 0, "ñ"}};
  for (const auto& [word, index, recording] : cases)
    EXPECT_EQ(Clips::LetterSoundAt(word, index), recording) << word << index;
  // Every recording that is asked for is there, a lone c the hard one.
  for (const char* letter : {"c", "c_1", "c_2", "g_1", "g_2", "r", "r_2", "y_1", "y_2"})
    EXPECT_TRUE(Clips::GetAudioClipAlphabetPhonetic(letter)) << letter;
  EXPECT_EQ(Clips::GetAudioClipAlphabetPhonetic("c")->Name(), "c_2");
  EXPECT_EQ(Clips::GetAudioClipAlphabetPhonetic("C")->Name(), "c_2");
  Language::SetLanguage(LANGUAGE::EN);
  // English has no such variants here: the same c that is c_1 in Spanish is plain c.
  EXPECT_EQ(Clips::LetterSoundAt("cine", 0), "c");
}

TEST_F(Lookups, APatternIsTheMostSpecificVariant) {
  Resources::Use(Bundle::Of({{"p/a.txt", "plain"},
                             {"p/a_es.txt", "language"},
                             {"p/a_mx.txt", "country"},
                             {"p/a_tq_mx.txt", "workbook"}}));
  // Looks the pattern up afresh at each call, so that every expectation sees the state set just
  // before it.
  const auto pattern = [] { return WordAssets::GetLetterPatternVariant("p/a")->text; };
  EXPECT_EQ(pattern(), "language");
  Language::SetLanguage(LANGUAGE::EN);
  // The bundle has no English variant, so the lookup falls back to the file without a suffix.
  EXPECT_EQ(pattern(), "plain");
  Country::Set("MX");
  EXPECT_EQ(pattern(), "country");
  AppModes::SetByTouchActivities(ARDISPLAY::BOOKS);
  // The country set above still holds, and the file with both marks, a_tq_mx, wins over a_mx.
  EXPECT_EQ(pattern(), "workbook");
}

}  // namespace
}  // namespace brinko
