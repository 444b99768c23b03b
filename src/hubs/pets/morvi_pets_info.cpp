/*
 * Holds a constant table of pets with their star ratings and gives callers a view of it without
 * copying.
 */
#include "hubs/pets/morvi_pets_info.h"

namespace brinko {
namespace {

// The four numbers are friendliness, trainability, energy and care, so dog_akita has 4 for care.
// No row gives infoAudios, which keeps its defaults of 1, 1 and 2.
const MorviPetInfo kPets[] = {
    {"dog_akita", {3, 3, 3, 4}},        {"dog_bull_terrier", {4, 3, 4, 2}},
    {"dog_collie", {5, 5, 4, 4}},       {"dog_corgi", {5, 4, 4, 3}},
    {"dog_dalmatian", {4, 4, 5, 2}},    {"dog_doberman", {3, 5, 5, 2}},
    {"dog_g_retriever", {5, 5, 4, 4}},  {"dog_husky", {5, 3, 5, 4}},
    {"dog_jr_terrier", {4, 3, 5, 2}},   {"dog_labrador", {5, 5, 4, 2}},
    {"dog_pitbull", {4, 4, 4, 2}},      {"dog_pug", {5, 3, 2, 3}},
    {"dog_shepherd", {4, 5, 5, 3}},     {"dog_toy_terrier", {4, 4, 3, 2}},
    {"cat_black", {4, 2, 3, 2}},        {"cat_calico", {3, 2, 3, 2}},
    {"cat_gray", {4, 3, 2, 2}},         {"cat_tabby", {5, 3, 4, 2}},
    {"cat_tabby_orange", {5, 2, 4, 2}}, {"cat_tuxedo", {4, 3, 4, 2}},
    {"cat_white", {3, 2, 2, 4}},
};

}  // namespace

std::span<const MorviPetInfo> MorviPets() {
  return kPets;
}

}  // namespace brinko
