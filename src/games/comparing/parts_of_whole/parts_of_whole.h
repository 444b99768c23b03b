#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/matching/paired_terms_controller.h"
#include "platform/ui/image.h"

namespace brinko {
class Companion_Tovi;
}

namespace brinko::parts_of_whole {

/// A whole, and the numbers of parts that it is shown cut into.
struct SlicedPart {
  std::string id;
  std::vector<int> parts;
};

/// Who share a pizza: the right number of parts, and that of the other pizza.
struct SlicedPartPizza {
  std::string id;
  int correct = 0;
  int wrong = 0;
};

std::span<const SlicedPart> Wholes();
std::span<const SlicedPartPizza> Situations();
/// The things joined to their halves.
const PairedTerms::PairedTermsDataset& Halves();

/// The child joins things to their halves, touches a pizza or a cake cut into as many parts as
/// asked, and then the pizza that has a piece for each one who shares it.
class Challenge_MAT_VIS_Quantify_Compare_Quantities_2 final : public kit::TurnGame {
 public:
  std::vector<Ref<Object>> levelGroups;
  Ref<PairedTerms::PairedTermsController> pairs;
  Ref<kit::Dealer> wholes;
  Ref<kit::Dealer> pizzas;
  Ref<Image> situationCard;
  Ref<Object> companionEnd;

  SlicedPart currentSliced;
  /// How many parts the touched whole must have.
  int target = 0;
  SlicedPartPizza currentSlicedPizza;
  /// Right answers of the second and third levels: which whole and which sharing come next.
  int mainIndex = 0;
  /// Right pairs of the question on screen.
  int correctCount = 0;

  /// A whole or a pizza was touched.
  void CheckOptionButton(Ref<Object> option);
  void OnPairCorrect();
  void OnPairFailed();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);

  std::vector<SlicedPart> slicedParts;
  std::vector<SlicedPartPizza> slicesPizzas;
  std::string currentInstruction;
};

}  // namespace brinko::parts_of_whole
