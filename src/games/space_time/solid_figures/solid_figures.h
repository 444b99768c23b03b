#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "challenges/widgets/matching/paired_terms_controller.h"

namespace brinko::kit {
class Dealer;
}

namespace brinko::space_time {

/// A thing shown, the option that has its solid shape (or, in the second level, the shape of its
/// faces), two that have not, and the code of its card.
struct SimilImage {
  int level = 1;
  std::string id;
  std::string correct;
  std::vector<std::string> options;
  bool picked = false;
  std::string ac;

  /// The right option and the two others, shuffled.
  std::vector<std::string> GetOptions() const;
};

std::span<const SimilImage> SolidQuestions();
/// Shapes and solids joined to things of their shape, for the last level.
const PairedTerms::PairedTermsDataset& SolidPairs();
/// The card of an answer: the question's code in the first two levels, and in the last the one
/// that the pair's shape names; empty for none.
std::string SolidCard(int level, const SimilImage& question, std::string_view id);

/// The child finds solid figures in everyday things: the thing of the same solid shape, the plane
/// figure of a solid's faces, and pairs of shapes and things.
class Challenge_MAT_VIS_Identify_Figures_3D final : public kit::TurnGame {
 public:
  std::vector<Ref<Object>> levels3;
  Ref<Object> uiImageTarget;
  Ref<kit::Dealer> options;
  Ref<PairedTerms::PairedTermsController> m_pairedTerms;

  SimilImage current;
  int correctCount = 0;

  /// An option was touched.
  void Validate(Ref<Object> option);
  void OnPairCorrect();
  void OnPairFailed();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  void RegisterAC(const std::string& id, bool correct);
  /// "sticker_" + name + "_1", or name + "_1".
  Asset<Sprite> StickerOf(const std::string& name) const;

  std::vector<SimilImage> similImageData;
};

}  // namespace brinko::space_time
