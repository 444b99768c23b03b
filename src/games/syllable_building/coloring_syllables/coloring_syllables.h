#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_pieces/two_pictures.h"
#include "core/modes.h"

namespace brinko::coloring_syllables {

/// A garment as the game shows it: its syllables, in capitals, and its colour when it is the one
/// to paint.
struct Garment {
  std::string_view id;
  /// The word book's entry whose picture it is.
  std::string_view picture;
  std::vector<std::string_view> syllables;
  int color = -1;
};

/// The garments of two syllables and the others, in the child's country.
struct Garments {
  std::vector<Garment> right;
  std::vector<Garment> wrong;
};
Garments GarmentsOf(bool chile);

/// The colour's word in the banner, in lower case.
Text ColorWord(int color, const Text& colorName, bool chile, LANGUAGE language);

/// Two garments a turn: the child taps the banner's colour, hears both words syllable by
/// syllable, taps the one of two syllables and paints it.
class Challenge_LIN_VIS_Coloring_Syllables_1 final : public kit::TwoPictureGame {
 public:
  Challenge_LIN_VIS_Coloring_Syllables_1();

  /// In play order.
  std::vector<Garment> steps;
  std::vector<Garment> bads;

 private:
  void PrepareWords() override;
  int Turns() const override { return Count(steps); }
  void SetStep(int id) override;
  Word WordOf(const Garment& garment) const;
};

}  // namespace brinko::coloring_syllables
