/*
 * Fills the tables that turn a name into an experience or a behaviour. The rows of words are
 * gathered into one list, and each row gives both an experience and a behaviour under its slug.
 * What goes into the tables for them is a factory that is handed an object to add to, so it has to
 * hold its own data. Scenes with classes of their own are entered after the rows.
 */
#include "experiences/catalogue/catalogue.h"

#include <algorithm>
#include <iterator>

#include "experiences/catalogue/balloons.h"
#include "experiences/catalogue/balls.h"
#include "experiences/catalogue/bee_flower_honey.h"
#include "experiences/catalogue/book_scenes.h"
#include "experiences/catalogue/eating.h"
#include "experiences/catalogue/energy_sources.h"
#include "experiences/catalogue/group_scenes.h"
#include "experiences/catalogue/guitar.h"
#include "experiences/catalogue/hot_air.h"
#include "experiences/catalogue/lizard.h"
#include "experiences/catalogue/magic_crayons.h"
#include "experiences/catalogue/magic_simple.h"
#include "experiences/catalogue/nest.h"
#include "experiences/catalogue/puffs.h"
#include "experiences/catalogue/rainbow_pumbi.h"
#include "experiences/catalogue/scanned_pet.h"
#include "experiences/catalogue/sun.h"
#include "experiences/catalogue/symbols.h"
#include "experiences/catalogue/teacher.h"
#include "experiences/catalogue/windsurf.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/catalogue/word_experience.h"
#include "experiences/catalogue/word_groups.h"
#include "experiences/catalogue/xylophone.h"
#include "experiences/experience_table.h"
#include "experiences/word_behaviours.h"

namespace brinko {

std::vector<WordRow> AllWordRows() {
  std::vector<WordRow> all;
  // Each list is taken by value because the elements of a braced list are const: the copy can be
  // moved from, so the rows are copied once and not twice.
  for (std::vector<WordRow> rows :
       {AnimalRows(), WildAnimalRows(), JungleAnimalRows(), MoreAnimalRows(), PlantRows(),
        SkyRows(), PlaceRows(), ToyRows(), PeopleRows(), InstrumentRows(), MagicRows(),
        SeaAnimalRows(), FoodRows(), HomeRows(), SpaceObjectRows(), FruitRows(), SmallAnimalRows(),
        VehicleRows()})
    std::ranges::move(rows, std::back_inserter(all));
  return all;
}

void RegisterCatalogue() {
  for (const WordRow& row : AllWordRows()) {
    // The row is captured by value: the list it comes from is gone when the loop ends, while the
    // factory stays in the table.
    ExperienceTable::Register(
        row.slug, [row](Object& target) -> Letter& { return target.Add<WordExperience>(row); });
    WordBehaviours::Register(
        row.slug, [row](Object& character) -> Object& { return AddRowBehaviour(row, character); });
    // The single extra comes first, then the names of the others without their stances. A row with
    // neither gets no entry.
    std::vector<std::string> extras;
    if (!row.setting.extra.empty()) extras.push_back(row.setting.extra);
    for (const auto& [name, stance] : row.setting.moreExtras)
      extras.push_back(name);
    if (!extras.empty()) ExperienceTable::RegisterExtras(row.slug, std::move(extras));
  }
  for (auto& [name, rules] : PlacedBehaviours()) {
    // The rules are copied for the same reason as the rows. The factory returns the object that
    // the new behaviour sits on.
    WordBehaviours::Register(name, [rules](Object& placed) -> Object& {
      return *placed.Add<WordBehaviour>(rules).object;
    });
  }
  RegisterSymbols();
  RegisterLizardLooks();
  RegisterHotAir();
  ExperienceTable::Register<XylophoneExperience>("xylophone_ar");
  ExperienceTable::Register<BallExperience>("ball");
  ExperienceTable::Register<BalloonExperience>("balloon");
  ExperienceTable::Register<NestExperience>("nest");
  ExperienceTable::Register<EatingExperience>("eating_wyj20");
  ExperienceTable::Register<BeeFlowerHoneyExperience>("bee_flower_honey_jqv1");
  ExperienceTable::Register<GuitarExperience>("guitar_ar");
  ExperienceTable::Register<ColourExperience>("colour");
  ExperienceTable::Register<CrayonsExperience>("crayon_s");
  // Keyed by the table's constant, so that a change of the name there carries over to here.
  ExperienceTable::Register<MorviPetExperience>(ExperienceTable::kScannedPet);
  ExperienceTable::Register<WindsurfExperience>("windsurf");
  RegisterWindsurf();
  ExperienceTable::Register<Energy_Sources_Experience>("energy_sources");
  RegisterEnergySources();
  RegisterWordGroups();
  RegisterBookScenes();
  RegisterRainbowPumbi();
  RegisterSun();
  RegisterMagicSimple();
  RegisterTeacher();
  RegisterGroupScenes();
  ExperienceTable::Register<CloudExperience>("cloud");
  // Like a row, the cloud has two entries under one name, the experience and this behaviour.
  WordBehaviours::Register("cloud", AddCloudPuffs);
}

}  // namespace brinko
