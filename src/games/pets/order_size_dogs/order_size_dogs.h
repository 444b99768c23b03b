#pragma once

#include "games/pets/dog_row/dog_row.h"

namespace brinko::pets {

using Challenge_VIS_KIN_Dog = RowDog;

/// Rows of three, four and then five dogs of different sizes stand in no order; the child drags a
/// dog onto another to swap them, until they go from the smallest to the largest.
class Challenge_VIS_KIN_Order_Size_Dogs_1 final : public DogRowGame {
 public:
  /// Dogs in a row, by level.
  static constexpr std::array kDogsPerLevel{3, 4, 5};

  /// Judges the row after every drop.
  void CheckDogsSorting();
  void OnDogReleased(RowDog& dog) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void OnCorrectOption();
  void OnWrongOption();

  std::vector<DogSize> dogs;
  float fov = 60;
};

}  // namespace brinko::pets
