/*
 * Checks the data of the singular and plural game against Spanish, and then which card each
 * dropped form is recorded on. The data test compares the completed phrases and the width of their
 * gaps with the texts. The played test first gets through the sorting, then through phrases until
 * the wanted one is asked, and only then drags the forms itself.
 */
#include "games/agreement/singular_plural/singular_plural.h"

#include <gmock/gmock.h>

#include <map>

#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::singular_plural {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Words_Singular_Plural_1;

TEST(SingularPlural, EachPhraseReadsAsSpanishWithItsRightFormAndItsGapHasOneMarkALetter) {
  const drive::AppDriver driver;
  const std::map<std::string, std::string> completed = {
      {"gorilla", "El gorila come plátanos."},
      {"flower_s", "Las flores son de colores."},
      {"grape_s", "Las uvas están dulces."},
      {"shoes", "Mis zapatos son nuevos."},
      {"backpack", "La mochila está llena de libros."},
      {"car", "El auto es rojo."}};
  for (const PhraseGramaticalNumber& phrase : Phrases()) {
    EXPECT_EQ(phrase.GetPhraseCompleted().Utf8(), completed.at(phrase.id));
    ASSERT_EQ(phrase.options.size(), 2u);
    // The right form is stored first, under the id of the phrase, and the second has the other
    // number.
    EXPECT_EQ(phrase.options[0].id, phrase.id);
    EXPECT_NE(phrase.options[0].gramaNumber, phrase.options[1].gramaNumber);
    // One mark a letter: "zapatos" gives seven, with three spaces on either side.
    const std::string marks(kit::WordText(phrase.id).Length(), '_');
    const Text gap = Text("<color=black>   " + marks + "   </color>");
    EXPECT_TRUE(phrase.GetPhrase().Contains(gap)) << phrase.id;
  }
  // A form is plural exactly when its Spanish name is.
  for (const PhraseGramaticalNumber& phrase : Phrases()) {
    for (const Form& form : phrase.options) {
      // Plurals are told by the final "s", so a singular name that ends in one would fail.
      EXPECT_EQ(kit::WordText(form.id).EndsWith("s"), form.gramaNumber == "plural") << form.id;
    }
  }
  for (const WordGramaticalNumber& word : Words()) {
    EXPECT_EQ(kit::WordText(word.id).EndsWith("s"), word.gramaNumber == "plural") << word.id;
  }
}

class SingularPluralPlay : public testing::Test {
 protected:
  void SetUp() override { drive::EnterActivity(driver, "LIN_VIS_Words_Singular_Plural_1"); }
  const Game& TheGame() { return play.Find<Game>(); }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Words_Singular_Plural_1", false};
};

TEST_F(SingularPluralPlay, ShoesAreRecordedAsPluralAndTheOtherFormAsSingular) {
  drive::PlayUntil(
      play, [&] { return !TheGame().IsSorting() && TheGame().IsAsking(); }, "the phrases");
  // Play the phrases until "shoes" is asked.
  drive::PlayUntil(
      play, [&] { return TheGame().IsAsking() && TheGame().currentPhrase.id == "shoes"; },
      "the shoes");
  driver.Drag(TheGame().phrasePills->Find("shoe"), TheGame().phraseText->object);
  driver.Wait(0.5f);
  driver.Drag(TheGame().phrasePills->Find("shoes"), TheGame().phraseText->object);
  driver.Wait(0.5f);
  // The log may hold earlier answers too, so the two are looked up by question; a later answer to
  // the same question replaces an earlier one.
  std::map<std::string, LoggedAnswer> byQuestion;
  for (const LoggedAnswer& answer : drive::LoggedAnswers())
    byQuestion[answer.question] = answer;
  EXPECT_EQ(byQuestion["shoes"], (LoggedAnswer{"UAC_WSP1P", "shoes", 1, 1}));
  // The card follows the form that was dropped, not the phrase: "shoe" goes on the singular card
  // though the phrase asks for a plural.
  EXPECT_EQ(byQuestion["shoe"], (LoggedAnswer{"UAC_WSP1S", "shoe", 1, 0}));
}

}  // namespace
}  // namespace brinko::singular_plural
