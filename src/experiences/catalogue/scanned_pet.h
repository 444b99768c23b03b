#pragma once

#include "experiences/letter.h"

namespace brinko {

/// A realistic pet chosen on the pets shelf, standing on the pets book's cover once it is scanned.
class MorviPetExperience final : public Letter {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

}  // namespace brinko
