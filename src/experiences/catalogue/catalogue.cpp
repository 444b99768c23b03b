#include "experiences/catalogue/catalogue.h"

#include "experiences/catalogue/symbols.h"
#include "experiences/catalogue/word_experience.h"
#include "experiences/experience_table.h"

namespace brinko {

void RegisterCatalogue() {
  for (auto rows : {AnimalRows(), WildAnimalRows()}) {
    for (const WordRow& row : rows) {
      ExperienceTable::Register(
          row.slug, [row](Object& target) -> Letter& { return target.Add<WordExperience>(row); });
    }
  }
  RegisterSymbols();
}

}  // namespace brinko
