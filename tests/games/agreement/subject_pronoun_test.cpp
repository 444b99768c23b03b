/*
 * Checks the sentences that a pronoun makes in place of its subject, the judging of typed
 * pronouns, and a whole play with mistakes. The first two tests call the word table directly; the
 * last enters the activity and plays until the controller reports the end.
 */
#include "games/agreement/subject_pronoun/subject_pronoun.h"

#include <gmock/gmock.h>

#include "challenges/kit/game.h"
#include "challenges/kit/session.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::subject_pronoun {
namespace {

using Game = Challenge_LIN_VIS_Replace_Subject_Personal_Pronoun;

TEST(SubjectPronoun, ThePronounInPlaceOfEachSubjectMakesANativeSentence) {
  const drive::AppDriver driver;
  const std::vector<std::string> expected = {
      "Ella vuela en su escoba.",   "Él vuela muy alto.",           "Ellos juegan juntos.",
      "Yo ando en patineta.",       "Nosotras saltamos la cuerda.", "Tú practicas karate.",
      "Ella teje una bufanda.",     "Él apaga el fuego.",           "Ella lee un libro.",
      "Él mueve la cola.",          "Ellos cantan en el árbol.",    "Nosotros vamos a la playa.",
      "Ellas bailan en la fiesta.", "Ellos juegan fútbol.",         "Nosotros comemos helado.",
      "Él duerme en el sofá.",      "Ella cocina una sopa.",        "Tú dibujas muy bien."};
  std::vector<std::string> made;
  for (const PPWord& word : Words()) {
    // Nothing is put between the two, so the segment after the gap brings its own space. The
    // pronoun takes its capital here, as it now starts the sentence.
    made.push_back((word.GetCorrect().Capitalized() + word.GetPhraseSegment(1)).Utf8());
    // Words without options are left out of this check.
    if (!word.options.empty()) EXPECT_EQ(std::ranges::count(word.options, word.correct), 1);
    // The gap has a mark for each character of the subject, and the rest stands as it is.
    EXPECT_EQ(word.GetPhraseIncomplete().Length(), word.GetPhrase().Length()) << word.GetSlug();
  }
  EXPECT_THAT(made, testing::ElementsAreArray(expected));
}

TEST(SubjectPronoun, ATypedPronounIsRightInLowerCaseOrWithTheCapitalThatStartsTheSentence) {
  const drive::AppDriver driver;
  const auto she = std::ranges::find(Words(), std::string("ella"), &PPWord::correct);
  // "el" is the id of the pronoun; its text is "él", so typing the id itself is wrong.
  const auto he = std::ranges::find(Words(), std::string("el"), &PPWord::correct);
  // Both must be found before the cases below dereference them.
  ASSERT_NE(she, Words().end());
  ASSERT_NE(he, Words().end());
  const struct {
    const PPWord& word;
    std::string typed;
    bool right;
  } cases[] = {{*she, "ella", true},   {*she, "Ella", true}, {*she, "ELLA", false},
               {*she, "ellas", false}, {*she, "el", false},  {*he, "él", true},
               {*he, "Él", true},      {*he, "el", false},   {*he, "El", false}};
  for (const auto& each : cases) {
    // "ELLA" fails, as a capital is let through only on the first letter.
    EXPECT_EQ(each.word.IsTyped(Text(each.typed)), each.right) << each.typed;
  }
}

TEST(SubjectPronoun, APlayWithMistakesRecordsNothingAndReachesTheResults) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Replace_Subject_Personal_Pronoun", true};
  drive::EnterActivity(driver, play.slug);
  drive::PlayUntil(play, [] { return kit::BaseGame::Controller().finishChallenge; }, "the results");
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

}  // namespace
}  // namespace brinko::subject_pronoun
