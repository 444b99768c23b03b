#pragma once

#include <string_view>
#include <vector>

#include "challenges/kit/word_pieces/two_pictures.h"

namespace brinko::coloring_consonantal {

/// A sea animal and its Spanish name, with its colour when it is the one to paint.
struct Animal {
  std::string_view id;
  std::string_view name;
  int color = -1;
};

/// The animals whose names begin with P, and the others.
const std::vector<Animal>& GoodWords();
const std::vector<Animal>& BadWords();

/// Two sea animals a turn: the child taps the banner's colour, then an animal, whose name is said
/// with its first letter lit; the one that begins with P is painted.
class Challenge_LIN_VIS_Coloring_Consonantal_1 final : public kit::TwoPictureGame {
 public:
  Challenge_LIN_VIS_Coloring_Consonantal_1();

  /// In play order.
  std::vector<Animal> steps;
  std::vector<Animal> bads;

  /// Its first letter and the rest, in capitals, as the word view shows them.
  static std::vector<Text> PartsOf(const Animal& animal);

 private:
  void PrepareWords() override;
  int Turns() const override { return Count(steps); }
  void SetStep(int id) override;
  Task Present(int slot) override;
  Word WordOf(const Animal& animal) const;
};

}  // namespace brinko::coloring_consonantal
