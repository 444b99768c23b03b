#pragma once

#include <vector>

#include "experiences/catalogue/word_row.h"

namespace brinko {

/// Registers every word's row under its slug.
void RegisterCatalogue();

std::vector<WordRow> AnimalRows();
std::vector<WordRow> WildAnimalRows();
std::vector<WordRow> JungleAnimalRows();
std::vector<WordRow> MoreAnimalRows();
std::vector<WordRow> PlantRows();
std::vector<WordRow> SkyRows();
std::vector<WordRow> PlaceRows();
std::vector<WordRow> ToyRows();
std::vector<WordRow> PeopleRows();
std::vector<WordRow> InstrumentRows();
std::vector<WordRow> SeaAnimalRows();
/// All of the above.
std::vector<WordRow> AllWordRows();

}  // namespace brinko
