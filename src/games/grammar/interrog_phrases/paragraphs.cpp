/*
 * Holds the paragraphs in three languages and turns them into the level definitions the game
 * reads. The rows keep the translations of a text side by side; LevelDefsOf picks one language
 * from them and copies the pictures, kinds and clip ids unchanged. LevelDefsIn does this once for
 * the three languages and hands out views of the stored result.
 */
#include <array>
#include <vector>

#include "core/language.h"
#include "games/grammar/interrog_phrases/interrog_phrases.h"

namespace brinko::interrog_phrases {
namespace {

/// A text as each language writes it: Spanish, English, Portuguese.
struct Written {
  const char* es;
  const char* en;
  const char* pt;

  // Any language other than English and Portuguese gets the Spanish text.
  const char* In(LANGUAGE language) const {
    return language == LANGUAGE::EN ? en : language == LANGUAGE::PT ? pt : es;
  }
};

struct WordRow {
  // Each translation has to appear in the paragraph's text of the same language, since the game
  // locates an answer by its text: `a queen` is found in `In the castle lives a queen.`
  Written text;
  Kind kind;
  const char* audioId;
};

struct ParagraphRow {
  Written text;
  const char* picture;
  std::vector<WordRow> words;
};

struct LevelRow {
  const char* instruction;
  std::vector<ParagraphRow> paragraphs;
};

// Each language writes its own paragraphs over the same answers. An answer keeps its clip's id in
// all of them, since answers are recorded under it.
const LevelRow kLevels[] = {
    {"companion_mark_who",
     {{{"El gato toma leche.", "The cat drinks milk.", "O gato toma leite."},
       "cat",
       {{{"El gato", "The cat", "O gato"}, kWho, "el_gato"}}},
      {{"¡Qué bien canta la abuela!", "Grandma sings so well!", "Como a vovó canta bem!"},
       "grandma",
       {{{"la abuela", "Grandma", "a vovó"}, kWho, "la_abuela"}}}}},
    {"companion_mark_who_and_where",
     {{{"El pato nada en el lago.", "The duck swims in the lake.", "O pato nada no lago."},
       "duck",
       {{{"El pato", "The duck", "O pato"}, kWho, "el_pato"},
        {{"en el lago", "in the lake", "no lago"}, kWhere, "en_el_lago"}}},
      {{"En el castillo vive la reina.", "In the castle lives a queen.",
        "No castelo mora a rainha."},
       "queen",
       {{{"la reina", "a queen", "a rainha"}, kWho, "la_reina"},
        {{"En el castillo", "In the castle", "No castelo"}, kWhere, "en_el_castillo"}}}}},
    {"companion_mark_who_where_and_when",
     {{{"Por la mañana, el gallo canta en la granja.",
        "In the morning, the rooster crows on the farm.", "De manhã, o galo canta na fazenda."},
       "rooster",
       {{{"el gallo", "the rooster", "o galo"}, kWho, "el_gallo"},
        {{"en la granja", "on the farm", "na fazenda"}, kWhere, "en_la_granja"},
        {{"Por la mañana", "In the morning", "De manhã"}, kWhen, "por_la_manana"}}},
      {{"El oso duerme en su cueva durante el invierno.",
        "The bear sleeps in its cave during the winter.",
        "O urso dorme na sua caverna durante o inverno."},
       "bear",
       {{{"El oso", "The bear", "O urso"}, kWho, "el_oso"},
        {{"en su cueva", "in its cave", "na sua caverna"}, kWhere, "en_su_cueva"},
        {{"durante el invierno", "during the winter", "durante o inverno"},
         kWhen,
         "durante_el_invierno"}}}}},
};

std::vector<LevelDef> LevelDefsOf(LANGUAGE language) {
  std::vector<LevelDef> levels;
  for (const LevelRow& level : kLevels) {
    // `def` and `made` refer to elements of growing vectors. They stay valid because the inner
    // loops append one level further down, not to the vector that holds the element.
    LevelDef& def = levels.emplace_back(LevelDef{level.instruction, {}});
    for (const ParagraphRow& paragraph : level.paragraphs) {
      Paragraph& made = def.paragraphs.emplace_back(
          Paragraph{paragraph.text.In(language), paragraph.picture, {}});
      for (const WordRow& word : paragraph.words)
        made.words.push_back({word.text.In(language), word.kind, word.audioId});
    }
  }
  return levels;
}

}  // namespace

std::span<const LevelDef> LevelDefsIn(LANGUAGE language) {
  // Built on the first call and kept until the program ends, so the spans, and pointers to words
  // in them, stay valid. The order Spanish, English, Portuguese must match the indexes 0, 1 and 2
  // chosen below.
  static const std::array<std::vector<LevelDef>, 3> byLanguage = {
      LevelDefsOf(LANGUAGE::ES), LevelDefsOf(LANGUAGE::EN), LevelDefsOf(LANGUAGE::PT)};
  return byLanguage[language == LANGUAGE::EN ? 1 : language == LANGUAGE::PT ? 2 : 0];
}

std::span<const LevelDef> LevelDefs() {
  return LevelDefsIn(Language::Current());
}

}  // namespace brinko::interrog_phrases
