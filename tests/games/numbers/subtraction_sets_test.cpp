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
      if (std::string_view(expected.language) != language) continue;
      const subtraction_sets::Variant& variant = *std::ranges::find(
          subtraction_sets::Variants(), expected.kind, &subtraction_sets::Variant::kind);
      const NumberEquation equation{.first = expected.left + 1, .second = 1, .operatorType = '-'};
      EXPECT_EQ(subtraction_sets::Ending(variant, equation, expected.object).text.Utf8(),
                expected.ending);
    }
  }
}

}  // namespace
}  // namespace brinko::sets
