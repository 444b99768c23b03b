/*
 * Feeds packed speech lines to the checker and counts or reads the faults that come back. A text
 * is either ordinary writing or phonemes within double square brackets, and the voice decides
 * which rules apply. Some rules need the path as well, since the folder tells a syllable or a
 * letter sound from other speech. Others compare lines with each other, so those tests pass
 * several lines in one call to CheckSpeech, while FaultsOf looks at a line by itself.
 */
#include "tools/pack/check/speech_check.h"

#include <gmock/gmock.h>

namespace brinko::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The default voice is a Spanish one, which the rules about r and capitals need. A test for
// another language has to pass its own voice.
PackedLine Line(std::string path, std::string text, std::string voice = "es-419+f3") {
  return {std::move(path), {.voice = std::move(voice), .text = std::move(text)}};
}

std::vector<std::string> FaultsOf(const PackedLine& line) {
  return CheckSpeech({line});
}

// In the phonemes RR2 is the trilled r, while r and ** are tapped. The tapped one is wrong at the
// start of a word and after n, l or s, but right between vowels, as in p'e**o.
TEST(SpeechCheck, FindsTheRThatIsTappedWhereSpanishTrillsIt) {
  struct Case {
    const char* text;
    bool tapped;
  };
  for (const auto& [text, tapped] : {Case{"[[r'eI]]", true},
                                     {"[['onra]]", true},
                                     {"[[al**eDeD'or]]", true},
                                     {"[[is**a'el]]", true},
                                     {"[[RR2'eI]]", false},
                                     {"[[p'e**o]]", false},
                                     {"[[@-**@-]]", false},
                                     // The synthesiser itself trills a written r where it should.
                                     {"El rey y la reina miran el río.", false},
                                     {"Honra a Israel alrededor.", false},
                                     {"pero", false}}) {
    EXPECT_EQ(FaultsOf(Line("AssetBundle/Sounds/ES/line.speech", text)).size(), tapped ? 1 : 0)
        << text;
  }
  // English and Portuguese have their own r.
  EXPECT_THAT(FaultsOf(Line("Sounds/EN/line.speech", "[[r'eI]]", "en-us+f3")), IsEmpty());
}

// The syllable at the start of a word and the one inside it are separate recordings in the same
// folder: rey may be tapped as long as rrey lies beside it. The last case has both files, so the
// missing form is no longer reported, but rrey itself is then held to the trill.
TEST(SpeechCheck, ASyllableOfASingleRNeedsItsTrilledFormBesideIt) {
  const PackedLine inside = Line("AssetBundle/Sounds Teacher/Syllables/ES/rey.speech", "[[r'eI]]");
  EXPECT_THAT(CheckSpeech({inside}), ElementsAre(HasSubstr("has no trilled form rrey")));
  const PackedLine start =
      Line("AssetBundle/Sounds Teacher/Syllables/ES/rrey.speech", "[[RR2'eI]]");
  EXPECT_THAT(CheckSpeech({inside, start}), IsEmpty());
  const PackedLine tapped = Line("AssetBundle/Sounds Teacher/Syllables/ES/rrey.speech", "[[r'eI]]");
  EXPECT_THAT(CheckSpeech({inside, tapped}), ElementsAre(HasSubstr("taps the r")));
}

// The folder and the file name together say which sound is due: e.speech must not say 'a, and b_1
// must not say b'e, which is the name of the letter. The h is let through with "hache".
TEST(SpeechCheck, ALetterSoundIsTheSoundAloneAndNeverTheLettersName) {
  struct Case {
    const char* path;
    const char* text;
    bool wrong;
  };
  for (const auto& [path, text, wrong] :
       {Case{"AssetBundle/Sounds Teacher/Phonetics/ES/m.speech", "[[m:m:m:]]", false},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/c_2.speech", "[[k@-]]", false},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/r_2.speech", "[[@-**@-]]", false},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/a_1.speech", "[['a]]", false},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/y_2.speech", "[['i]]", false},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/h.speech", "hache", false},
        {"AssetBundle/Sounds Companion/Alphabet Phonetics/ES/m.speech", "eme", true},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/b_1.speech", "[[b'e]]", true},
        {"AssetBundle/Sounds Teacher/Phonetics/ES/e.speech", "[['a]]", true},
        // A letter's name is what other folders say.
        {"AssetBundle/Sounds Teacher/Letters/ES/m.speech", "eme", false}}) {
    EXPECT_EQ(FaultsOf(Line(path, text)).size(), wrong ? 1 : 0) << path << " " << text;
  }
}

TEST(SpeechCheck, FindsTheWordInCapitalsThatIsSpeltOut) {
  const auto faults = CheckSpeech({Line("a/1.speech", "Atrapa las palabras con QUE o con QUI"),
                                   Line("b/1.speech", "Atrapa las palabras con QUE o con QUI")});
  // Four spelt-out words in two files come to two faults, one for QUE and one for QUI, because the
  // same text in a second file only adds to the count.
  EXPECT_THAT(faults, ElementsAre(HasSubstr("(and 1 more)"), HasSubstr("spells out QUI")));
  EXPECT_THAT(faults[0], HasSubstr("spells out QUE"));
  // A single capital letter is meant to be said by its name, and the letters of a tag are not
  // speech. Phonemes are the way to have QUE said as a syllable.
  for (const char* said : {"Atrapa las palabras con [[k'e]]", "Toca la A", "<b>Toca</b> la sílaba"})
    EXPECT_THAT(FaultsOf(Line("a/1.speech", said)), IsEmpty()) << said;
  EXPECT_THAT(FaultsOf(Line("a/1.speech", "I saw a UFO", "en-us+f3")), IsEmpty());
}

// A word is wrong when the voice would say it in other syllables than the card prints. The fault
// can lie on either side: "rueda" is parted by the voice although the card is right, while
// "cu-a-tro" is a card that parts what the voice joins. The card for "pavo real" shows that a
// space between words may stand in the syllables.
TEST(SpeechCheck, HearsTheSyllablesThatTheCardShows) {
  struct Case {
    const char* said;
    const char* syllables;
    bool wrong;
  };
  for (const auto& [said, syllables, wrong] : {
           // The voice parts these diphthongs unless it is given the glide that joins them.
           Case{"rueda", "rue-da", true},
           {"[[R2w'eDa]]", "rue-da", false},
           {"Biblia", "bi-blia", true},
           {"pingüino", "pin-güi-no", true},
           {"[[p,iNgw'ino]]", "pin-güi-no", false},
           // A hiatus is parted, a falling diphthong and the open e are one syllable each.
           {"león", "le-ón", false},
           {"aire", "ai-re", false},
           {"puente", "puen-te", false},
           {"pavo real", "pa-vo- re-al", false},
           {"cuatro", "cua-tro", false},
           {"cuatro", "cu-a-tro", true},
       }) {
    const SpokenLine line{.voice = "es-419+f3", .text = said};
    EXPECT_EQ(SyllablesHeardWrong(line, syllables).empty(), !wrong) << said << " " << syllables;
  }
}

}  // namespace
}  // namespace brinko::pack
