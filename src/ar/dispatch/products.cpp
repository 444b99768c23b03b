/*
 * Lists the art, energy and dinosaur targets, each with the rules that choose its content.
 * JoinFamilies puts these entries into the one table that Launch searches by target name, and
 * Launch then takes the first rule that holds. A bare content makes a rule that always holds, so
 * it has to stand last in its entry.
 */
#include "ar/dispatch/table.h"

namespace brinko::dispatch {

// The art products, the energy sources and the dinosaurs.
Entries ProductEntries() {
  // Order within an entry is preference. For marker_morvi_mkor1, Clay() is placed when
  // ModelingClay() holds and the MKOR1 hub otherwise; the other way round, the hub would win every
  // time. The two dinosaurs have one conditional rule and nothing after it, so they bring nothing
  // when Regional() does not hold. Names must match those in TargetTables letter for letter,
  // because Launch returns silently when it finds no entry.
  return {
      {"marker_energy_sources", {Energy()}},
      {"marker_morvi_mkor1", {{ModelingClay(), Clay()}, Hub(VIS, "MKOR1")}},
      {"marker_morvi_mkor2", {{ModelingClay(), Clay()}, Hub(VIS, "MKOR2")}},
      {"marker_morvi_mkor3", {{ModelingClay(), Clay()}, Hub(VIS, "MKOR3")}},
      {"marker_morvi_mzul1", {Hub(VIS, "MZUL1")}},
      {"marker_morvi_mzul2", {Hub(VIS, "MZUL2")}},
      {"marker_morvi_mzul3", {Hub(VIS, "MZUL3")}},
      {"marker_morvi_mveb1", {Hub(VIS, "MVEB1")}},
      {"marker_morvi_mjit1", {Hub(VIS, "MJIT1")}},
      {"marker_morvi_mhez1", {Hub(VIS, "MHEZ1")}},
      {"marker_morvi_3d_coloring", {Nothing()}},
      {"marker_morvi_cover_mdup1",
       {{PlacingPet(), ChosenPet()},
        Scene("cover_mdup1_ar", {"cover_mdup1_ar", "obj/realistic/dog_dalmatian"})}},
      {"marker_morvi_mdup1_dog", {Hub(VIS, "StickersDog")}},
      {"marker_morvi_mdup1_cat", {Hub(VIS, "StickersCat")}},
      {"marker_morvi_mdup1_dogheart", {Hub(VIS, "HomeCareDog")}},
      {"marker_morvi_mdup1_petsclean", {Hub(VIS, "HomeShower")}},
      {"marker_morvi_mdup1_cookies", {Hub(VIS, "FeedPetDog")}},
      {"marker_morvi_mdup1_petshealth", {Hub(VIS, "PetTakeCareDog")}},
      {"marker_morvi_mdup1_petssize", {Hub(VIS, "OrderSize")}},
      {"marker_morvi_mdup1_dogball", {Hub(VIS, "RunnerDog")}},
      {"marker_morvi_mdup1_catheart", {Hub(VIS, "HomeCareCat")}},
      {"marker_morvi_mdup1_food", {Hub(VIS, "FeedPetCat")}},
      {"marker_morvi_mdup1_cleanhealh", {Hub(VIS, "PetTakeCareCat")}},
      {"marker_morvi_mdup1_catball", {Hub(VIS, "RunnerCat")}},
      {"marker_morvi_mdup1_heart", {Hub(VIS, "HomeAdopt")}},
      {"marker_morvi_mnep1_art", {Hub(VIS, "Bastidor")}},
      {"marker_morvi_myuk1_catcolor", {Hub(VIS, "SetColores")}},
      {"marker_morvi_mqir1_dogfun", {Hub(VIS, "FunnyFaces")}},
      {"marker_morvi_mxol1_dogcat", {Hub(VIS, "Stickers")}},
      {"marker_morvi_mgub1_puzzle", {Hub(VIS, "Puzzel")}},
      {"marker_dino_velociraptor",
       {{Regional(),
         Scene("quillan_oska_dino_velociraptor",
               {"quillan_oska_dino_velociraptor", "velociraptor", "quillan_oska_small"})}}},
      {"marker_dino_diplodocus",
       {{Regional(), Scene("quillan_oska_dino_diplodocus",
                           {"quillan_oska_dino_diplodocus", "diplodocus", "quillan_oska_small"})}}},
  };
}

}  // namespace brinko::dispatch
