#pragma once

#include "challenges/cards/card_rows.h"
#include "games/art/painting/painting_frame.h"

namespace brinko::art {

/// Painting over famous artworks and the scenes of a story, or on a blank page; in free mode, over
/// a few free pictures instead.
class Challenge_VIS_KIN_1_Master_Pieces final : public PaintingFrame {
 public:
  enum class cards { UAC_PMCP = 0, UAC_FRP1 = 1 };
  static constexpr std::string_view LABEL_PAINTED = "masterpiece_painted";

  /// The free painting activity.
  bool FreeMode = false;

  /// The card of the record: that of the 5-6 workbook while it is current.
  static UniqueCard CardOfRecord();

 protected:
  void Prepare() override;
  const std::vector<FolderRow>& Folders() const override;
  std::vector<std::string> InstructionIds() const override;
  std::string_view GameKey() const override { return "VIS_KIN_1_Master_Pieces"; }
  void OnFirstTemplate() override;
};

/// The first selectors, by mode.
const std::vector<TemplateInfo>& MasterPiecesSelector();
const std::vector<TemplateInfo>& FreePaintingSelector();

}  // namespace brinko::art
