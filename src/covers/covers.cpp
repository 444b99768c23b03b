#include "covers/covers.h"

#include "covers/family/cover_kvy1.h"
#include "covers/family/cover_kvy2.h"
#include "covers/family/cover_ywp3.h"
#include "covers/maths/numbers_operations.h"
#include "covers/pieces/kvy1_sea.h"
#include "covers/pieces/kvy2_space.h"
#include "covers/pieces/seesaw.h"
#include "experiences/experience_table.h"

namespace brinko {

void RegisterCovers() {
  RegisterNumbersOperations();
  RegisterSeesaw();
  RegisterKvy1Sea();
  ExperienceTable::Register<Cover_KVY1>("cover_kvy1_ar");
  RegisterKvy2Space();
  ExperienceTable::Register<Cover_KVY2>("cover_kvy2_ar");
  ExperienceTable::Register<Cover_YWP3>("cover_ywp3_ar");
}

}  // namespace brinko
