/*
 * Checks the tables behind the grammar games against the texts, pictures and sounds they point to,
 * so that a row which would give a board two right answers or none fails here. Free functions hold
 * the shared checks, and two parameterised fixtures, one by country and one by language, call
 * them. Texts are looked up through Must and Name, which report a gap and let the check go on. The
 * tests on pictures, sounds and models first open an activity through the country fixture.
 */
#include <gmock/gmock.h>

#include <set>

#include "challenges/kit/phrases.h"
#include "core/country.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/grammar/articles/associate_articles.h"
#include "games/grammar/body/body_parts.h"
#include "games/grammar/body/face_parts.h"
#include "games/grammar/cognates/cognates.h"
#include "games/grammar/conjunctions/conjunctions.h"
#include "games/grammar/diminutives/diminutives.h"
#include "games/grammar/dobble/dobble.h"
#include "games/grammar/plurals/plurals.h"
#include "games/grammar/subject_predicate/subject_predicate.h"
#include "games/grammar/synonyms/synonyms.h"
#include "games/grammar/verbs/verb_tenses.h"
#include "games/grammar/verbs/verb_time.h"
#include "platform/audio/audio_clip.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

using testing::Contains;
using testing::Not;

/// The text of a key, which must be there.
Text Must(TextTable table, std::string_view key) {
  // A missing and an empty text fail alike. The failure is not fatal: an empty Text goes back, so
  // the caller runs on and can report further bad keys in the same run.
  const std::optional<Text> text = Texts::Find(table, key);
  if (!text || text->IsEmpty()) ADD_FAILURE() << "no text for " << key;
  return text.value_or(Text());
}

Text Name(std::string_view id) {
  return Must(TextTable::NamesCharacters, id);
}

/// Whether all of them read differently.
bool Distinct(const std::vector<Text>& texts) {
  // The set keeps lower-case forms, so "Casa" and "casa" fall together: three texts with that pair
  // leave two entries, and 2 == 3 is false. An empty list counts as distinct.
  std::set<Text> seen;
  for (const Text& text : texts)
    seen.insert(text.ToLower());
  return seen.size() == texts.size();
}

template <class Row>
int RowsOfLevel(std::span<const Row> rows, int level) {
  return std::ranges::count(rows, level, &Row::level);
}

/// The tense a verb form of the child's language has, for the forms the games use: the regular
/// ones by their ending, and English's two irregular pasts by name.
std::string TenseOf(const Text& verb) {
  if (Language::Is(LANGUAGE::EN)) {
    if (verb.StartsWith("will ")) return "future";
    // The two irregular forms are matched whole. Another irregular past added to the table would
    // pass for present until it is named here.
    if (verb.EndsWith("ed") || verb == "found" || verb == "bought") return "past";
    return "present";
  }
  const bool portuguese = Language::Is(LANGUAGE::PT);
  // Future has to be tried before past, since its endings contain past ones: "cantarei" ends in
  // "rei" and also in "ei", "cantaré" in "ré" and also in "é". Tried the other way round, both
  // would come out as past.
  for (const char* ending : portuguese ? std::initializer_list<const char*>{"rei", "rá", "rão"}
                                       : std::initializer_list<const char*>{"ré", "rá", "rán"})
    if (verb.EndsWith(ending)) return "future";
  for (const char* ending : portuguese
                                ? std::initializer_list<const char*>{"ou", "ei", "aram", "eram"}
                                : std::initializer_list<const char*>{"ó", "é", "aron", "ieron"})
    if (verb.EndsWith(ending)) return "past";
  // A form that matches no ending counts as present, without a complaint.
  return "present";
}

void ExpectEachWordHasOneSynonymAmongDifferentOptions() {
  const std::span<const synonyms::SynonymWord> words = synonyms::Words();
  for (const synonyms::SynonymWord& word : words) {
    SCOPED_TRACE(word.word);
    // Counting, rather than just looking for it, also fails a row that lists the right option
    // twice.
    EXPECT_EQ(std::ranges::count(word.synonyms, word.correct), 1);
    // The asked word joins its options here, so an option that reads like the word itself fails
    // too.
    std::vector<Text> shown{Name(word.word)};
    for (const std::string& option : word.synonyms)
      shown.push_back(Name(option));
    EXPECT_TRUE(Distinct(shown));
  }
  for (const int level : {1, 2, 3})
    EXPECT_GE(RowsOfLevel(words, level), 2) << level;
}

void ExpectOnlyTheRightVerbHasTheTenseAsked() {
  const std::span<const verbs::PhraseTenses> phrases = verbs::TensePhrases();
  for (const verbs::PhraseTenses& phrase : phrases) {
    SCOPED_TRACE(phrase.words.front());
    // Rows above level 3 skip the option checks: their one word is the id of a text, and Name is
    // called only to see that this text exists.
    if (phrase.level > 3) {
      EXPECT_THAT(phrase.words, testing::SizeIs(1));
      Name(phrase.words.front());
      continue;
    }
    EXPECT_THAT(phrase.options, Contains(phrase.correctAnswer));
    for (const std::string& option : phrase.options) {
      // Both sides must agree: the right option has the asked tense and no other option does. In
      // English with "past" asked, a wrong option ending in "ed" gives true == false and fails.
      EXPECT_EQ(TenseOf(Name(option)) == phrase.ttime, option == phrase.correctAnswer) << option;
    }
  }
  // The set folds repeated tenses into one, so this asks that levels 4 and 5 each cover the three
  // tenses, with no other value among them.
  for (const int phase : {4, 5}) {
    std::set<std::string> tenses;
    for (const verbs::PhraseTenses& phrase : phrases)
      if (phrase.level == phase) tenses.insert(phrase.ttime);
    EXPECT_EQ(tenses, (std::set<std::string>{"future", "past", "present"}));
  }
}

void ExpectEachVerbTimeBoardHasOneAnswer() {
  for (const verbs::VerbItem& item : verbs::TimeItems()) {
    SCOPED_TRACE(item.id);
    if (item.level == 1) {
      // The verb that the phrase leaves out is the right one, and no other reads like it.
      const Text phrase = Must(TextTable::Activities, "ivt_ai_" + item.id);
      const Text answer = Name("to_" + item.correct);
      // Putting the answer into its own gap must give back the phrase without its marks. If the
      // marked verb is not the answer, the two texts differ.
      EXPECT_EQ(kit::WithMarkedGap(phrase).Replace(kit::Gap(answer), answer),
                kit::WithoutMarks(phrase));
      EXPECT_THAT(item.distractors, Not(Contains(item.correct)));
      // The answer goes in with the distractors, because two different ids could still read alike.
      std::vector<Text> shown{answer};
      for (const std::string& verb : item.distractors)
        shown.push_back(Name("to_" + verb));
      EXPECT_TRUE(Distinct(shown));
    } else if (item.level == 2) {
      // The pieces of a phrase go back together one way only.
      const std::vector<Text> segments = Must(TextTable::Activities, "ivt_p_" + item.id).Split("/");
      // Two equal pieces could change places unnoticed, which is why the three must differ.
      EXPECT_EQ(segments.size(), 3u);
      EXPECT_TRUE(Distinct(segments));
    } else {
      // On the remaining levels the answer is a tense and not a verb, and the phrase only has to
      // exist.
      EXPECT_THAT((std::vector<std::string>{"past", "present", "future"}), Contains(item.correct));
      Must(TextTable::Activities, "p_" + item.id);
    }
  }
}

void ExpectEverySubjectFitsOnlyItsOwnPredicate() {
  for (const int level : {1, 2}) {
    std::vector<Text> subjects;
    std::vector<Text> rest;
    for (const subject_predicate::SubjectPredicateWord& phrase : subject_predicate::Phrases()) {
      if (phrase.level != level) continue;
      std::vector<Text> segments = phrase.GetPhraseSegments();
      // The joining level adds a predicate that fits no subject.
      ASSERT_EQ(segments.size(), level == 1 ? 2u : 3u) << phrase.id;
      // This check and the one before it are fatal, because the position indexes the segments
      // below. They leave this function at once, which is possible only while it returns void.
      ASSERT_THAT(phrase.subjectPosition, testing::AnyOf(0, 1));
      subjects.push_back(segments[phrase.subjectPosition]);
      // The subject is copied out before it is erased. What stays is the predicate, plus the spare
      // one on level 2, so a phrase of that level adds one subject and two entries to rest.
      segments.erase(segments.begin() + phrase.subjectPosition);
      rest.insert(rest.end(), segments.begin(), segments.end());
    }
    EXPECT_GE(subjects.size(), 3u);
    // Texts are compared within a level only, so the same subject may come back on the other
    // level.
    EXPECT_TRUE(Distinct(subjects)) << level;
    EXPECT_TRUE(Distinct(rest)) << level;
  }
}

/// A sentence shows its conjunction as its gap, and reads whole with the right option's text.
void ExpectEveryConjunctionFillsItsGap() {
  for (const conjunctions::WordConjunction& item : conjunctions::Sentences()) {
    SCOPED_TRACE(item.picture);
    // The prefix must match the keys of the table letter for letter, this spelling included.
    const Text answer = Must(TextTable::Activities, "conjuntion_" + item.correct);
    EXPECT_THAT(item.options, Contains(item.correct));
    EXPECT_EQ(kit::WithMarkedGap(item.MarkedPhrase()).Replace(kit::Gap(answer), answer),
              kit::WithoutMarks(item.MarkedPhrase()));
    std::vector<Text> shown;
    for (const std::string_view option : item.options)
      shown.push_back(Must(TextTable::Activities, fmt::format("conjuntion_{}", option)));
    EXPECT_TRUE(Distinct(shown));
  }
}

// Runs each test once for CL and once for MX. The driver member is built before the constructor's
// body sets the country, so a test's body finds both in place.
class GrammarTables : public testing::TestWithParam<const char*> {
 protected:
  GrammarTables() { Country::Set(GetParam()); }

  /// Opens the activity, and waits until its model has come.
  template <class Game>
  const Game& Open(std::string slug) {
    // The slug is used here before the next line moves it away. There, emplace ends an earlier
    // Play if there is one, so a second Open starts with a new one.
    driver.Open(slug);
    const Game& game = play.emplace(driver, std::move(slug), false).Find<Game>();
    driver.Wait(1);
    return game;
  }

  drive::AppDriver driver;
  // Declared after the driver it is built with, so it is destroyed first. It stays empty until
  // Open is called.
  std::optional<drive::Play> play;
};

INSTANTIATE_TEST_SUITE_P(Countries, GrammarTables, testing::Values("CL", "MX"));

/// The games whose rows each language writes for itself, checked in each of them.
class GrammarInEachLanguage : public testing::TestWithParam<const char*> {
 protected:
  // The driver starts in the parameter's language, which TenseOf asks for when it picks its
  // endings.
  const drive::AppDriver driver{{.language = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Languages, GrammarInEachLanguage, testing::Values("ES", "EN", "PT"));

TEST_P(GrammarInEachLanguage, EachWordHasOneSynonymAmongDifferentOptions) {
  ExpectEachWordHasOneSynonymAmongDifferentOptions();
}

TEST_P(GrammarInEachLanguage, EverySubjectFitsOnlyItsOwnPredicate) {
  ExpectEverySubjectFitsOnlyItsOwnPredicate();
}

TEST_P(GrammarInEachLanguage, OnlyTheRightVerbHasTheTenseAskedAndTheLastLevelAsksEachTenseOnce) {
  ExpectOnlyTheRightVerbHasTheTenseAsked();
}

TEST_P(GrammarInEachLanguage, EachVerbTimeBoardHasOneAnswer) {
  ExpectEachVerbTimeBoardHasOneAnswer();
}

TEST_P(GrammarInEachLanguage, EveryConjunctionFillsItsGapAmongDifferentOptions) {
  ExpectEveryConjunctionFillsItsGap();
}

TEST_P(GrammarTables, EachWordHasOneSynonymAmongDifferentOptions) {
  ExpectEachWordHasOneSynonymAmongDifferentOptions();
}

TEST_P(GrammarTables, OnlyTheRightVerbHasTheTenseAskedAndTheLastLevelAsksEachTenseOnce) {
  ExpectOnlyTheRightVerbHasTheTenseAsked();
}

TEST_P(GrammarTables, EachVerbTimeBoardHasOneAnswer) {
  ExpectEachVerbTimeBoardHasOneAnswer();
}

TEST_P(GrammarTables, EverySubjectFitsOnlyItsOwnPredicate) {
  ExpectEverySubjectFitsOnlyItsOwnPredicate();
}

TEST_P(GrammarTables, TheRightArticleGoesWithTheNounsEnding) {
  for (const articles::ArticleWord& word : articles::ArticleWords()) {
    const Text noun = Name(word.id);
    // The rule knows endings only, so the table may hold no noun that breaks it: "mano", which
    // takes "la", would fail here, and so would "mapa", which takes "el".
    EXPECT_EQ(word.correct, noun.EndsWith("a") ? "la" : "el") << noun.Utf8();
  }
}

TEST_P(GrammarTables, EveryDiminutiveIsItsObjectsWordMadeSmall) {
  for (const char* object : diminutives::Objects()) {
    const Text word = Name(object);
    const Text tiny = Name(std::string(object) + "_tiny");
    EXPECT_NE(tiny, word);
    // Only two letters are compared, as the stem may change further on: "gato" and "gatito" share
    // "ga", "pez" and "pececito" share "pe".
    EXPECT_TRUE(tiny.StartsWith(word.Substring(0, 2))) << tiny.Utf8();
    EXPECT_TRUE(tiny.EndsWith("ito") || tiny.EndsWith("ita")) << tiny.Utf8();
  }
}

TEST_P(GrammarTables, EveryPluralIsItsNounsAndItsPhraseHasOneGapForIt) {
  for (const plurals::PairWord& pair : plurals::Pairs()) {
    const Text singular = Name(pair.singular);
    const Text plural = Name(pair.plural);
    EXPECT_TRUE(plural.EndsWith("s") && !singular.EndsWith("s")) << plural.Utf8();
    // Accents are stripped first, because a plural can gain one: "joven" and "jóvenes" would
    // otherwise differ at "jo" and "jó".
    EXPECT_EQ(plural.StripAccents().Substring(0, 2), singular.StripAccents().Substring(0, 2));
  }
  for (const plurals::SPPhraseCompletion& phrase : plurals::Phrases()) {
    const Text plural = phrase.GetPluralWord();
    // Lower case on both sides lets the noun open the sentence.
    EXPECT_THAT(Name(phrase.singularPhrase).ToLower().Utf8(),
                testing::HasSubstr(Name(phrase.singular).ToLower()));
    const Text blanks = phrase.GetTextToComplete();
    // One underscore stands for each letter of the plural, and the rest keeps its length. "Los
    // gatos" becomes "Los _____": five underscores, and nine characters as before.
    EXPECT_EQ(std::ranges::count(blanks.Utf8(), '_'), plural.Length()) << plural.Utf8();
    EXPECT_EQ(blanks.Length(), Name(phrase.pluralPhrase).Length());
  }
}

TEST_P(GrammarTables, EachCognateIsTheEnglishWordThatOnlyItsDistractorResembles) {
  for (const cognates::WordCognate& word : cognates::Words()) {
    const Text english = Texts::GetTextNameCharacterInEN(word.id);
    const Text distractor = Texts::GetTextNameCharacterInEN(word.distractor);
    SCOPED_TRACE(english.Utf8());
    // The word, its English form and the distractor share their first letter, so the initial alone
    // does not give the answer away.
    EXPECT_EQ(english.First().ToLower(), Name(word.id).First().ToLower());
    EXPECT_EQ(distractor.First().ToLower(), english.First().ToLower());
    EXPECT_NE(distractor.ToLower(), english.ToLower());
  }
}

TEST_P(GrammarTables, EveryDiminutiveAndItsWordHaveAPictureAndAVoice) {
  Open<diminutives::Challenge_LIN_VIS_Identify_Diminutive_Words_1>(
      "LIN_VIS_Identify_Diminutive_Words_1");
  const VFS pictures = kit::PictureLookup();
  const VFS sounds = kit::SoundLookup();
  // Copied into a std::string so that the object and its "_tiny" form can stand in one list.
  // Pictures carry the suffix "_1", sounds the bare id.
  for (const std::string object : diminutives::Objects()) {
    for (const std::string& id : {object, object + "_tiny"}) {
      EXPECT_TRUE(pictures.Require<Sprite>(id + "_1")) << id;
      EXPECT_TRUE(sounds.Require<AudioClip>(id)) << id;
    }
  }
}

TEST_P(GrammarTables, EveryCognateBoxSaysItsEnglishWord) {
  Open<cognates::Challenge_LIN_VIS_Apply_Cognates_1>("LIN_VIS_Apply_Cognates_1");
  // Only the English bundles are searched, so a recording from another bundle cannot pass for a
  // missing one.
  const VFS english = VFS::InBundles({"/EN/"});
  // An id such as "radio_2" is cut to "radio". One without "_2" stays whole, since find then gives
  // npos and substr takes everything.
  for (const cognates::WordCognate& word : cognates::Words()) {
    // A word's second name speaks as its first.
    for (const std::string& id : {word.id.substr(0, word.id.find("_2")), word.distractor})
      EXPECT_TRUE(english.Require<AudioClip>(id)) << id;
  }
}

TEST_P(GrammarTables, EveryStickerHasItsPictureItsVoiceAndAName) {
  Open<dobble::Challenge_LIN_VIS_Dobble_1>("LIN_VIS_Dobble_1");
  const VFS pictures = kit::PictureLookup();
  const VFS sounds = kit::SoundLookup();
  std::vector<Text> names;
  for (const std::string_view sticker : dobble::Stickers()) {
    EXPECT_TRUE(pictures.Require<Sprite>(fmt::format("sticker_{}_1", sticker))) << sticker;
    EXPECT_TRUE(sounds.Require<AudioClip>(sticker)) << sticker;
    names.push_back(Name(sticker));
  }
  // A round of three levels deals nine new stickers each time.
  EXPECT_GE(names.size(), 27u);
  EXPECT_TRUE(Distinct(names));
}

TEST_P(GrammarTables, EveryBodyPartIsOnTheBoyAndHasItsOwnName) {
  const Object& model =
      Open<body::Challenge_LIN_VIS_Body_Parts_1>("LIN_VIS_Body_Parts_1").boy->Body();
  std::vector<Text> names;
  for (const body::BodyPart& part : body::Parts()) {
    EXPECT_TRUE(model.FindDeep(part.id)) << part.id;
    // These names are kept among the sight words, so Must is called with that table in place of
    // Name.
    names.push_back(Must(TextTable::SightWords, part.id));
  }
  EXPECT_TRUE(Distinct(names));
}

TEST_P(GrammarTables, ATouchOnTheMiddleOfAFacePartIsTakenForThatPart) {
  const auto& game = Open<body::Challenge_LIN_VIS_Face_Parts_1>("LIN_VIS_Face_Parts_1");
  std::vector<Text> names;
  for (const body::FaceWord& word : body::FaceWords()) {
    const Object& part = game.FacePart(word.id);
    // Addresses are compared, so the middle of the part has to lead back to this very object.
    // Another part found at that place fails the check.
    EXPECT_EQ(game.FacePartAt(game.boy->PlaceOf(part)).Get(), &part) << word.id;
    names.push_back(Name(word.id));
  }
  EXPECT_TRUE(Distinct(names));
}

}  // namespace
}  // namespace brinko
