#pragma once

#include <string_view>
#include <vector>

#include "challenges/kit/word_pieces/two_pictures.h"

namespace brinko::coloring_final_vowel {

/// A word as its stem and its final vowel, and the vowel that it ends in, without its accent.
struct WI {
  std::string_view id;
  /// The word book's entry whose picture and spoken name it is.
  std::string_view picture;
  std::string_view name0;
  std::string_view name1;
  std::string_view group;
  int color = 0;
};

/// The words of the child's country.
std::vector<WI> WordsOf(bool chile);
/// The word that is paired with `right` in a turn: the first of `bads`, from `from` on, whose final
/// vowel is another.
const WI& WrongFor(const WI& right, const std::vector<WI>& bads, int from);

/// Two pictures a turn: the child taps the banner's colour, hears both words with their final
/// vowels lit, and paints the one that ends in the vowel asked for.
class Challenge_LIN_VIS_Coloring_Final_Syllable_1 final : public kit::TwoPictureGame {
 public:
  static constexpr int TOTAL_STEPS = 5;

  Challenge_LIN_VIS_Coloring_Final_Syllable_1();

  /// In play order.
  std::vector<WI> steps;
  std::vector<WI> bads;

 private:
  void PrepareWords() override;
  int Turns() const override { return TOTAL_STEPS; }
  void SetStep(int id) override;
  Task Present(int slot) override;
  Word WordOf(const WI& word) const;
};

}  // namespace brinko::coloring_final_vowel
