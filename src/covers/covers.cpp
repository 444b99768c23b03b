#include "covers/covers.h"

#include "covers/family/cover_ywp3.h"
#include "covers/maths/numbers_operations.h"
#include "covers/pieces/seesaw.h"
#include "experiences/experience_table.h"

namespace brinko {

void RegisterCovers() {
  RegisterNumbersOperations();
  RegisterSeesaw();
  ExperienceTable::Register<Cover_YWP3>("cover_ywp3_ar");
}

}  // namespace brinko
