#pragma once

#include <string>
#include <utility>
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
std::vector<WordRow> SpaceObjectRows();
std::vector<WordRow> FruitRows();
std::vector<WordRow> ToyRows();
std::vector<WordRow> PeopleRows();
std::vector<WordRow> InstrumentRows();
std::vector<WordRow> MagicRows();
std::vector<WordRow> SeaAnimalRows();
std::vector<WordRow> FoodRows();
std::vector<WordRow> HomeRows();
std::vector<WordRow> VehicleRows();
std::vector<WordRow> SmallAnimalRows();
/// Brings the row down by the height at which the scene stands over a printed target, so that the
/// character stands on the paper.
void DownToThePaper(WordRow& row);
/// All of the above.
std::vector<WordRow> AllWordRows();
/// The behaviours that scenes put on objects of their own, by the name that they reach them by.
std::vector<std::pair<std::string, BehaviourRules>> PlacedBehaviours();

}  // namespace brinko
