/*
 * Reads texts into a SpellingCheck and looks at the problems it has gathered. A word passes if the
 * dictionary of its language or the project's own list knows it, and a list can also forbid a
 * word. Problems belong to the checker and not to a call of Read, so the order of reads and checks
 * within a test matters.
 */
#include "tools/pack/check/spelling_check.h"

#include <gmock/gmock.h>

namespace brinko::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SpellingCheck, FindsEachWordThatNeitherTheDictionaryNorTheListKnows) {
  // Words under [all] count in every language, those under a language only there. Any run of
  // spaces or a line end parts them, and # starts a remark.
  SpellingCheck check(
      ReadKnownWords("# ours\n[all]\nTovi Quelu\n[es]\nvolantín  palta\n[en]\nmahtay"));
  const std::pair<const char*, const char*> known[] = {
      {"es", "¡Hola! Toca el volantín de Tovi."},
      {"es", "<b>Toca</b> la palta, [[k'e]] y la B"},
      {"es", "Devuélveselo a Quelu"},
      {"en", "That's Tovi's mahtay, isn't it?"},
      // What the game fills in is no word of the text.
      {"es", "¿Cuántos lados tiene el $shape$?"},
  };
  for (const auto& [language, text] : known)
    check.Read(language, "known", text);
  // This must come before the faulty texts, because the same checker goes on collecting below.
  EXPECT_THAT(check.Problems(), IsEmpty());

  check.Read("es", "es/1", "devuelveselo fetuccini");
  check.Read("en", "en/1", "They travelled far");
  // A word listed for another language is not known in this one.
  check.Read("pt", "pt/1", "volantín e o e-mail");
  // One problem for a word, however many texts hold it, with the first of them.
  check.Read("es", "es/2", "fetuccini");
  // The problems are sorted by language and then by word, not by reading order: es/1 was read
  // first but follows en/1. The hyphen parts "e-mail", so only "mail" is reported.
  EXPECT_THAT(
      check.Problems(),
      ElementsAre(HasSubstr("en/1 \"They travelled far\": \"travelled\" is not a word in en"),
                  HasSubstr("es/1 \"devuelveselo fetuccini\": \"devuelveselo\""),
                  HasSubstr("es/1 \"devuelveselo fetuccini\": \"fetuccini\""),
                  HasSubstr("\"mail\" is not a word in pt"),
                  HasSubstr("\"volantín\" is not a word in pt")));
}

TEST(SpellingCheck, RefusesTheWordsThatChildrenAreNotGiven) {
  SpellingCheck check(ReadKnownWords("[not pt]\nveado\n[not es]\nasna"));
  check.Read("pt", "pt/1", "O Veado e a burra");
  check.Read("es", "es/1", "El veado y la burra");
  // The ban holds for one language and ignores case: "Veado" is refused in Portuguese by the entry
  // "veado", while in Spanish the same word is merely unknown.
  EXPECT_THAT(check.Problems(),
              ElementsAre(HasSubstr("\"veado\" is not a word in es"),
                          HasSubstr("pt/1 \"O Veado e a burra\": \"Veado\" is a word that children "
                                    "are not given in pt")));
}

TEST(SpellingCheck, SaysWhereADictionaryIsMissing) {
  // A missing dictionary is a problem in itself, one for each language, and shows without any text
  // having been read.
  EXPECT_THAT(SpellingCheck({}, "/nowhere").Problems(),
              ElementsAre(HasSubstr("/nowhere/es_CL"), HasSubstr("/nowhere/en_US"),
                          HasSubstr("/nowhere/pt_BR")));
}

}  // namespace
}  // namespace brinko::pack
