#pragma once

#include <span>
#include <string>

namespace brinko {

struct MorviPetInfo {
  /// In stars.
  struct Parameters {
    int friendliness, trainability, energy, care;
  };
  /// How many spoken facts of each kind its sound list holds.
  struct Audios {
    int numHeight = 1;
    int numWeight = 1;
    int numHealth = 2;
  };

  /// Begins with "dog_" or "cat_".
  std::string slugPet;
  Parameters parameters;
  Audios infoAudios;
};

/// The dogs, then the cats.
std::span<const MorviPetInfo> MorviPets();

}  // namespace brinko
