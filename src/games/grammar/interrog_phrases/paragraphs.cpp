#include "core/language.h"
#include "games/grammar/interrog_phrases/interrog_phrases.h"

namespace brinko::interrog_phrases {

// Each language writes its own paragraphs. An answer keeps its clip's id in all of them, since
// answers are recorded under it.
std::span<const LevelDef> LevelDefsIn(LANGUAGE language) {
  static const LevelDef spanish[] = {
      {"companion_mark_who",
       {{"El gato toma leche.", "cat", {{"El gato", kWho, "el_gato"}}},
        {"¡Qué bien canta la abuela!", "grandma", {{"la abuela", kWho, "la_abuela"}}}}},
      {"companion_mark_who_and_where",
       {{"El pato nada en el lago.",
         "duck",
         {{"El pato", kWho, "el_pato"}, {"en el lago", kWhere, "en_el_lago"}}},
        {"En el castillo vive la reina.",
         "queen",
         {{"la reina", kWho, "la_reina"}, {"En el castillo", kWhere, "en_el_castillo"}}}}},
      {"companion_mark_who_where_and_when",
       {{"Por la mañana, el gallo canta en la granja.",
         "rooster",
         {{"el gallo", kWho, "el_gallo"},
          {"en la granja", kWhere, "en_la_granja"},
          {"Por la mañana", kWhen, "por_la_manana"}}},
        {"El oso duerme en su cueva durante el invierno.",
         "bear",
         {{"El oso", kWho, "el_oso"},
          {"en su cueva", kWhere, "en_su_cueva"},
          {"durante el invierno", kWhen, "durante_el_invierno"}}}}},
  };
  static const LevelDef english[] = {
      {"companion_mark_who",
       {{"The cat drinks milk.", "cat", {{"The cat", kWho, "el_gato"}}},
        {"Grandma sings so well!", "grandma", {{"Grandma", kWho, "la_abuela"}}}}},
      {"companion_mark_who_and_where",
       {{"The duck swims in the lake.",
         "duck",
         {{"The duck", kWho, "el_pato"}, {"in the lake", kWhere, "en_el_lago"}}},
        {"In the castle lives a queen.",
         "queen",
         {{"a queen", kWho, "la_reina"}, {"In the castle", kWhere, "en_el_castillo"}}}}},
      {"companion_mark_who_where_and_when",
       {{"In the morning, the rooster crows on the farm.",
         "rooster",
         {{"the rooster", kWho, "el_gallo"},
          {"on the farm", kWhere, "en_la_granja"},
          {"In the morning", kWhen, "por_la_manana"}}},
        {"The bear sleeps in its cave during the winter.",
         "bear",
         {{"The bear", kWho, "el_oso"},
          {"in its cave", kWhere, "en_su_cueva"},
          {"during the winter", kWhen, "durante_el_invierno"}}}}},
  };
  static const LevelDef portuguese[] = {
      {"companion_mark_who",
       {{"O gato toma leite.", "cat", {{"O gato", kWho, "el_gato"}}},
        {"Como a vovó canta bem!", "grandma", {{"a vovó", kWho, "la_abuela"}}}}},
      {"companion_mark_who_and_where",
       {{"O pato nada no lago.",
         "duck",
         {{"O pato", kWho, "el_pato"}, {"no lago", kWhere, "en_el_lago"}}},
        {"No castelo mora a rainha.",
         "queen",
         {{"a rainha", kWho, "la_reina"}, {"No castelo", kWhere, "en_el_castillo"}}}}},
      {"companion_mark_who_where_and_when",
       {{"De manhã, o galo canta na fazenda.",
         "rooster",
         {{"o galo", kWho, "el_gallo"},
          {"na fazenda", kWhere, "en_la_granja"},
          {"De manhã", kWhen, "por_la_manana"}}},
        {"O urso dorme na sua caverna durante o inverno.",
         "bear",
         {{"O urso", kWho, "el_oso"},
          {"na sua caverna", kWhere, "en_su_cueva"},
          {"durante o inverno", kWhen, "durante_el_invierno"}}}}},
  };
  switch (language) {
    case LANGUAGE::EN:
      return english;
    case LANGUAGE::PT:
      return portuguese;
    default:
      return spanish;
  }
}

std::span<const LevelDef> LevelDefs() {
  return LevelDefsIn(Language::Current());
}

}  // namespace brinko::interrog_phrases
