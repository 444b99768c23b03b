#pragma once

#include <array>
#include <string>

#include "games/pets/dog_row/dog_row.h"

namespace brinko::pets {

using Challenge_MAT_VIS_Dog = RowDog;

/// Three dogs, a small, a medium and a big one: the child touches the one of the size that is
/// named. Then rows of four and of five dogs, which the child drags into order from the smallest.
class Challenge_MAT_VIS_Classify_By_Attributes_Size final : public DogRowGame {
 public:
  static constexpr std::array kDogsPerLevel{3, 4, 5};

  /// "small", "medium" or "big": the size asked last, whose card the answers count on.
  std::string dogSize;

  /// Whether a dog of that size is the one asked for.
  static bool IsSizeAsked(int size, std::string_view asked);
  /// The card of a size asked: "UAC_CPTA_PEQ", "_MED" or "_GRA".
  static std::string CardOf(std::string_view asked);

  void CheckDogPress(int size);
  void CheckDogsSorting();
  void OnDogPressed(RowDog& dog) override;
  void OnDogReleased(RowDog& dog) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void OnCorrectOption();
  void OnWrongOption();
  void RegisterAC(bool correct);

  std::vector<DogSize> dogs;
  std::array<std::string, 3> dogsSizes{"small", "medium", "big"};
  int dogSizeIdx = 0;
  /// 1 once the drag has been shown.
  int hand = 0;
  Ref<Object> handHint;
};

}  // namespace brinko::pets
