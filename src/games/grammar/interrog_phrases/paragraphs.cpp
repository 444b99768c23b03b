#include "games/grammar/interrog_phrases/interrog_phrases.h"

namespace brinko::interrog_phrases {

std::span<const LevelDef> LevelDefs() {
  static const LevelDef levels[] = {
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
  return levels;
}

}  // namespace brinko::interrog_phrases
