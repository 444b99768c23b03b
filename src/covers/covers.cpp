/*
 * Fills the ExperienceTable, tying the slug of each cover or activity to the component that runs
 * it. The pieces with a registration function of their own come first, then the covers that a
 * class alone identifies, and last the covers where one class serves several books and is told its
 * number.
 */
#include "covers/covers.h"

#include "covers/family/cover_dxq.h"
#include "covers/family/cover_kvy1.h"
#include "covers/family/cover_kvy2.h"
#include "covers/family/cover_space.h"
#include "covers/family/cover_vkt.h"
#include "covers/family/cover_wyj.h"
#include "covers/family/cover_ywp3.h"
#include "covers/family/cover_zuq.h"
#include "covers/family/stand_vora.h"
#include "covers/maths/numbers_operations.h"
#include "covers/pieces/balloons.h"
#include "covers/pieces/cover_pets.h"
#include "covers/pieces/dxq1_paper.h"
#include "covers/pieces/kvy1_sea.h"
#include "covers/pieces/kvy2_space.h"
#include "covers/pieces/seesaw.h"
#include "covers/pieces/small_behaviours.h"
#include "covers/pieces/tap_to_hear.h"
#include "experiences/experience_table.h"

namespace brinko {

namespace {

// Registers a factory instead of a type, since Cover needs its number when it is constructed. The
// lambda holds the number by value, so it outlives this call, and it returns Letter& so that
// covers of different classes share one signature.
template <class Cover>
void RegisterNumbered(const char* slug, int number) {
  ExperienceTable::Register(
      slug, [number](Object& target) -> Letter& { return target.Add<Cover>(number); });
}

}  // namespace

void RegisterCovers() {
  RegisterNumbersOperations();
  RegisterSeesaw();
  RegisterKvy1Sea();
  RegisterKvy2Space();
  RegisterTapToHear();
  RegisterBalloons();
  RegisterCoverPets();
  RegisterDxq1Paper();
  RegisterMatSwap();
  RegisterStand();
  ExperienceTable::Register<Stand_VORA_2024_Experience>("stand_mx_2024");
  ExperienceTable::Register<Cover_DXQ1>("cover_dxq1_ar");
  ExperienceTable::Register<Cover_DXQ2>("cover_dxq2_ar");
  ExperienceTable::Register<Cover_KVY1>("cover_kvy1_ar");
  ExperienceTable::Register<Cover_KVY2>("cover_kvy2_ar");
  ExperienceTable::Register<Cover_YWP3>("cover_ywp3_ar");
  ExperienceTable::Register<Cover_JQV>("cover_jqv");
  ExperienceTable::Register<Cover_QZTMX_2024>("cover_qztmx");
  ExperienceTable::Register<Cover_VKT45_T1>("cover_vkt45_t1");
  ExperienceTable::Register<Cover_VKT56_T1>("cover_vkt56_t1");
  ExperienceTable::Register<Cover_MDUP1>("cover_mdup1_ar");
  RegisterNumbered<Cover_ZUQ>("cover_zuq1_ar", 1);
  RegisterNumbered<Cover_ZUQ>("cover_zuq2_ar", 2);
  RegisterNumbered<Cover_ZUQ>("cover_zuq3_ar", 3);
  // The number is given apart from the slug because it cannot be read from it: this slug has none,
  // though its cover is number 11.
  RegisterNumbered<Cover_WYJ>("rainbow_cover_wyj", 11);
  RegisterNumbered<Cover_WYJ>("forest_cover_wyj12", 12);
  RegisterNumbered<Cover_WYJ>("sports_cover_wyj20", 20);
  // These three slugs share one class that takes no number.
  for (const char* slug : {"final_page_zuq1_ar", "final_page_zuq2_ar", "final_page_zuq3_ar"})
    ExperienceTable::Register<Cover_Final_Page>(slug);
}

}  // namespace brinko
