/*
 * Holds names and English texts up to rules about wording: a name must fit its id and language,
 * and an English text must keep to American spelling. NameFault answers with an empty result for a
 * right name, and BritishSpellingIn answers with the plain lower-case word that it found.
 */
#include "tools/pack/check/name_rules.h"

#include <gmock/gmock.h>

namespace brinko::pack {
namespace {

TEST(NameRules, EveryNameSaysWhatItsIdSays) {
  struct Case {
    const char* id;
    const char* language;
    const char* name;
    bool right;
  };
  // An id may ask for more than its bare noun: star_tiny takes "estrellita" or "little star", but
  // neither "estrela" nor "starlet". The spelling rule goes by language, so "color" passes in
  // Spanish while "colour" fails in English.
  for (const auto& [id, language, name, right] : {Case{"apple_s", "es", "manzanas", true},
                                                  {"apple_s", "pt", "maçã", false},
                                                  {"sheep_s", "en", "sheep", true},
                                                  {"wet_s_f", "en", "wet", true},
                                                  {"bean_s", "pt", "grãos de feijão", true},
                                                  {"star_tiny", "es", "estrellita", true},
                                                  {"star_tiny", "pt", "estrela", false},
                                                  {"star_tiny", "en", "little star", true},
                                                  {"star_tiny", "en", "starlet", false},
                                                  {"colour", "en", "colour", false},
                                                  {"colour", "es", "color", true},
                                                  {"mom", "en", "mum", false},
                                                  {"mummy", "en", "mummy", true}}) {
    EXPECT_EQ(NameFault(id, language, name).empty(), right) << id << " " << name;
  }
}

TEST(NameRules, FindsABritishSpellingInAnyCaseAndWithAnEnding) {
  EXPECT_EQ(BritishSpellingIn("Pick the Colours"), "colour");
  EXPECT_EQ(BritishSpellingIn("my favourite toy"), "favourite");
  EXPECT_EQ(BritishSpellingIn("the color of the sea"), "");
  // A listed word inside a longer one does not count, so "grey" must not be found here.
  EXPECT_EQ(BritishSpellingIn("a greyhound"), "");
}

}  // namespace
}  // namespace brinko::pack
