#include "experiences/catalogue/catalogue.h"

#include "experiences/catalogue/symbols.h"
#include "experiences/catalogue/word_experience.h"
#include "experiences/catalogue/xylophone.h"
#include "experiences/experience_table.h"

namespace brinko {

void RegisterCatalogue() {
  for (const WordRow& row : AnimalRows()) {
    ExperienceTable::Register(
        row.slug, [row](Object& target) -> Letter& { return target.Add<WordExperience>(row); });
  }
  RegisterSymbols();
  ExperienceTable::Register<XylophoneExperience>("xylophone_ar");
}

}  // namespace brinko
