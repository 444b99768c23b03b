/*
 * Checks the Spanish, English and Portuguese wording of the subtraction game without playing it.
 * An AppDriver is built first to set the language, then Story, Question and Ending are called
 * directly with a variant, an equation and an object's name. They hand back a Spoken, whose text
 * is compared here and whose clips are counted for the fixed questions. The driver has to be alive
 * while they run, since the language is passed to it and not to them.
 */
#include "games/numbers/subtraction_sets/subtraction_sets.h"

#include <gmock/gmock.h>

#include "tools/drive/play/player.h"

namespace brinko::sets {
namespace {

// Every story of every question reads whole in each language, and what is left agrees with its
// noun: one fine fruit, three fine fruits, one fine rocket, three fine rockets.
TEST(SubtractionSets, EveryStoryReadsWholeAndAgreesInGenderAndNumber) {
  using subtraction_sets::Kind;
  struct Expected {
    const char* language;
    Kind kind;
    const char* object;
    int left;
    const char* ending;
  };
  const std::vector<Expected> endings = {
      {"ES", Kind::Fruits, "apple", 1, "¡Muy bien! Queda 1 fruta buena."},
      {"ES", Kind::Fruits, "apple", 3, "¡Muy bien! Quedan 3 frutas buenas."},
      {"ES", Kind::Vehicles, "rocket", 1, "¡Muy bien! Queda 1 cohete bueno."},
      {"ES", Kind::Vehicles, "motorcycle", 4, "¡Muy bien! Quedan 4 motos buenas."},
      {"PT", Kind::Balls, "ball", 2, "Muito bem! Sobraram 2 bolas boas."},
      {"PT", Kind::Vehicles, "bus", 1, "Muito bem! Sobrou 1 ônibus bom."},
      {"EN", Kind::Vehicles, "car", 2, "Very good! I have 2 cars left."},
  };
  for (const char* language : {"ES", "EN", "PT"}) {
    const drive::AppDriver driver({.language = language});
    // The sweep covers the full product of variants, equations and objects, so a new object or
    // equation is checked without touching this test.
    for (const subtraction_sets::Variant& variant : subtraction_sets::Variants()) {
      for (const NumberEquation& equation : variant.equations) {
        for (const std::string& object : variant.objects) {
          for (const subtraction_sets::Spoken& spoken :
               {subtraction_sets::Story(variant, equation, object),
                subtraction_sets::Question(variant, equation, object),
                subtraction_sets::Ending(variant, equation, object)}) {
            EXPECT_THAT(spoken.text.Utf8(), testing::Not(testing::HasSubstr("<NF")))
                << language << " " << variant.slug << " " << equation.first << "-"
                << equation.second << " " << object;
          }
        }
      }
    }
    for (const Expected& expected : endings) {
      // The view makes this a comparison of characters; two plain const char pointers would be
      // compared by address.
      if (std::string_view(expected.language) != language) continue;
      // The result is dereferenced unchecked, so a kind listed in the table must have a variant.
      // If several share a kind, the first is taken.
      const subtraction_sets::Variant& variant = *std::ranges::find(
          subtraction_sets::Variants(), expected.kind, &subtraction_sets::Variant::kind);
      // Taking one away from left + 1 gives the remainder wanted: for left = 3 the equation is 4 -
      // 1.
      const NumberEquation equation{.first = expected.left + 1, .second = 1, .operatorType = '-'};
      EXPECT_EQ(subtraction_sets::Ending(variant, equation, expected.object).text.Utf8(),
                expected.ending);
    }
  }
}

// A question whose words never change is one clip, so that it is heard with one melody; a vehicle's
// question names the vehicle between its clips.
TEST(SubtractionSets, AFixedQuestionIsVoicedWhole) {
  using subtraction_sets::Kind;
  struct Expected {
    const char* language;
    Kind kind;
    const char* text;
  };
  const std::vector<Expected> questions = {
      {"ES", Kind::Fruits, "¿Cuántas frutas buenas quedan?"},
      {"EN", Kind::Fruits, "How many good fruit are left?"},
      {"PT", Kind::Fruits, "Quantas frutas boas sobraram?"},
      {"ES", Kind::Balls, "¿Cuántas pelotas quedan?"},
      {"EN", Kind::Balls, "How many balls are left?"},
      {"PT", Kind::Balls, "Quantas bolas sobraram?"},
  };
  // 4 - 1 leaves three, so the plural forms are expected throughout.
  const NumberEquation equation{.first = 4, .second = 1, .operatorType = '-'};
  for (const Expected& expected : questions) {
    const drive::AppDriver driver({.language = expected.language});
    const subtraction_sets::Variant& variant = *std::ranges::find(
        subtraction_sets::Variants(), expected.kind, &subtraction_sets::Variant::kind);
    const subtraction_sets::Spoken question =
        subtraction_sets::Question(variant, equation, variant.objects.front());
    EXPECT_EQ(question.text.Utf8(), expected.text) << expected.language;
    EXPECT_EQ(question.clips.size(), 1u) << expected.language << " " << expected.text;
  }
  // The loop's drivers are gone by now, so Spanish is set again for the vehicles.
  const drive::AppDriver driver({.language = "ES"});
  const subtraction_sets::Variant& vehicles = *std::ranges::find(
      subtraction_sets::Variants(), Kind::Vehicles, &subtraction_sets::Variant::kind);
  EXPECT_EQ(subtraction_sets::Question(vehicles, equation, "rocket").text.Utf8(),
            "¿Cuántos cohetes quedan?");
}

}  // namespace
}  // namespace brinko::sets
