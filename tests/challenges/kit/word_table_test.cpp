/*
 * Checks how Spanish words are split into syllables and stressed, then how the word table finds
 * their text and recordings. The first two tests call SpanishSyllables directly on written-out
 * cases. The lookup test keeps a driver alive while it asks WordTable for words, syllables and
 * clips under three app languages. The app language is set through a static call, so it is shared
 * state, and the loop leaves it on the last one, Spanish.
 */
#include "challenges/kit/word_table/word_table.h"

#include <gmock/gmock.h>

#include "challenges/kit/word_table/spanish_syllables.h"
#include "content/clip_names.h"
#include "content/content_lookup.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "tools/drive/driver/driver.h"

namespace brinko::kit {
namespace {

using testing::ElementsAre;

TEST(SpanishSyllables, TheStressFallsOnTheAccentOrElseByTheWordsLastLetter) {
  // Stress is counted from the end, so 1 is the last syllable. A written accent decides first:
  // "dí-ga-me-lo" gives 4. Without one, a final vowel, n or s puts it on the last but one, as in
  // "can-tan", and another consonant puts it on the last, as in "re-loj". "pan" ends in n but has
  // a single syllable, so it stays at 1.
  const std::pair<const char*, int> cases[] = {
      {"sol", 1},         {"pan", 1},       {"re-loj", 1}, {"ca-mión", 1},  {"can-tan", 2},
      {"me-sa", 2},       {"lá-piz", 2},    {"ár-bol", 2}, {"pá-ja-ro", 3}, {"brú-ju-la", 3},
      {"dí-ga-me-lo", 4}, {"pa-pe-les", 2}, {"ciu-dad", 1}};
  // The syllables come from splitting at the hyphens here, so a mistake in SpanishSyllables::Split
  // cannot upset this test.
  for (const auto& [division, stress] : cases)
    EXPECT_EQ(SpanishSyllables::StressFromEnd(Text(division).Split("-")), stress) << division;
}

TEST(SpanishSyllables, DiphthongsStayWholeAndHiatusesPart) {
  // An unaccented i or u joins the vowel beside it ("rue-da"), while two strong vowels part
  // ("le-ón") and so does an accented í or ú ("ba-úl"). The pairs rr, ll and ch stay whole, and a
  // consonant with l or r after it opens a syllable together ("can-gre-jo"). In "pavo real" the
  // space stays at the head of the syllable " re". "Tierra" shows that the result is in lower
  // case.
  const std::pair<const char*, const char*> cases[] = {{"rueda", "rue-da"},
                                                       {"ciruela", "ci-rue-la"},
                                                       {"pingüino", "pin-güi-no"},
                                                       {"león", "le-ón"},
                                                       {"baúl", "ba-úl"},
                                                       {"caída", "ca-í-da"},
                                                       {"impermeable", "im-per-me-a-ble"},
                                                       {"ciudad", "ciu-dad"},
                                                       {"buey", "buey"},
                                                       {"libro", "li-bro"},
                                                       {"perro", "pe-rro"},
                                                       {"calle", "ca-lle"},
                                                       {"coche", "co-che"},
                                                       {"queso", "que-so"},
                                                       {"guitarra", "gui-ta-rra"},
                                                       {"instante", "ins-tan-te"},
                                                       {"cangrejo", "can-gre-jo"},
                                                       {"rey", "rey"},
                                                       {"yoyo", "yo-yo"},
                                                       {"ayer", "a-yer"},
                                                       {"Tierra", "tie-rra"},
                                                       {"búho", "bú-ho"},
                                                       {"hipopótamo", "hi-po-pó-ta-mo"},
                                                       {"pavo real", "pa-vo- re-al"},
                                                       {"brújula", "brú-ju-la"},
                                                       {"alfiler", "al-fi-ler"},
                                                       {"ombligo", "om-bli-go"},
                                                       {"abdomen", "ab-do-men"},
                                                       {"atleta", "a-tle-ta"}};
  for (const auto& [word, syllables] : cases) {
    // Joining the pieces again compares the whole division at once and shows it in full on
    // failure.
    EXPECT_EQ(Text::Join(SpanishSyllables::Split(word), "-"), Text(syllables)) << word;
    // The same division is passed in capitals, so the check has to disregard case.
    EXPECT_TRUE(SpanishSyllables::FollowsTheRules(word, Text(syllables).ToUpper())) << word;
  }
  // FollowsTheRules is wider than Split: where usage varies it accepts a second division, here
  // "at-le" beside the "a-tle" that Split returns.
  EXPECT_TRUE(SpanishSyllables::FollowsTheRules("atleta", "at-le-ta"));
  EXPECT_TRUE(SpanishSyllables::FollowsTheRules("impermeable", "im-per-mea-ble"));
  // The accented é must part from the a, but the unaccented "eo" may stay in one syllable.
  // "aé-re-o" below fails for the first reason.
  EXPECT_TRUE(SpanishSyllables::FollowsTheRules("aéreo", "a-é-reo"));
  // The space between two words may be left out of the division, though Split keeps it.
  EXPECT_TRUE(SpanishSyllables::FollowsTheRules("pavo real", "pa-vo-re-al"));
  // A split diphthong, a parted hiatus kept whole, a cluster parted, a letter lost.
  for (const auto& [word, wrong] : {std::pair{"rueda", "ru-e-da"},
                                    {"león", "león"},
                                    {"libro", "lib-ro"},
                                    {"perro", "per-ro"},
                                    {"aéreo", "aé-re-o"},
                                    {"impermeable", "im-perm-ea-ble"},
                                    {"casa", "ca--sa"},
                                    {"casa", "ca-sa-s"}}) {
    // "ca--sa" still spells casa when its pieces are joined, so comparing letters alone would let
    // its empty syllable through.
    EXPECT_FALSE(SpanishSyllables::FollowsTheRules(word, wrong)) << wrong;
  }
}

class WordTableLookup : public testing::Test {
 protected:
  drive::Driver driver;
};

TEST_F(WordTableLookup, WordsAreSpanishAndFindTheirClipsInEveryLanguage) {
  // The English and Portuguese passes matter most: a lookup that followed the app language would
  // fail there.
  for (const LANGUAGE language : {LANGUAGE::EN, LANGUAGE::PT, LANGUAGE::ES}) {
    Language::SetLanguage(language);
    EXPECT_EQ(WordTable::SpanishText("kite"), Text("volantín"));
    EXPECT_THAT(WordTable::SpanishSyllables("kite"), ElementsAre("vo", "lan", "tín"));
    // An r that opens a word sounds like rr, so "ro" asks for the clip "rro".
    EXPECT_THAT(WordTable::SyllableClipNames("rose"), ElementsAre("rro", "sa"));
    // Clip names write ü as "uu", which turns "güi" into "guui".
    EXPECT_THAT(WordTable::SyllableClipNames("penguin"), ElementsAre("pin", "guui", "no"));
    EXPECT_THAT(WordTable::SyllableClipNames("earth"), ElementsAre("tie", "rra"));
    const SylWord kite = WordTable::SpanishSylWord(1, "kite", false);
    EXPECT_EQ(kite.word, Text("volantín"));
    EXPECT_EQ(kite.GetLastSyllable(), Text("tín"));
    // The names are taken as they come, and each must lead to a clip, so a well-formed name
    // without a recording fails here.
    for (const Text& name : WordTable::SyllableClipNames("pineapple"))
      EXPECT_TRUE(WordTable::SyllableClip(name, "a")) << name.Utf8();
    EXPECT_TRUE(WordTable::SyllableClip("RO", ""));
    // Each sound is looked up with the default voice and with Companion, so it must be found both
    // ways.
    for (const char* sound : {"c", "c_1", "c_2", "c_3", "r_3", "ñ", "m_3"}) {
      EXPECT_TRUE(WordTable::LetterSoundClip(sound)) << sound;
      EXPECT_TRUE(WordTable::LetterSoundClip(sound, WordTable::Voice::Companion)) << sound;
    }
  }
  // The recording of the c alone, which older games ask for by that name, is the c of casa.
  const auto length = [](const char* name) {
    // The clip is loaded by its path, past LetterSoundClip, and reduced to its length, which
    // stands for the recording's identity.
    return LoadContent<AudioClip>(fmt::format("{}{}", WordTable::kTeacherLetterSounds, name))
        ->Length();
  };
  // Equal lengths mean the same recording here. The unequal pair on the next line shows that
  // length does tell recordings apart.
  EXPECT_EQ(length("c"), length("c_2"));
  EXPECT_NE(length("c"), length("c_1"));
  EXPECT_EQ(length("r_3"), length("r_2"));
}

}  // namespace
}  // namespace brinko::kit
