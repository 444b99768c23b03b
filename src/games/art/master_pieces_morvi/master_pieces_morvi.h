#pragma once

#include "core/modes.h"
#include "games/art/painting/painting_frame.h"

namespace brinko::art {

class UIMorviWindowsProcessMasterPieces;

/// The art brand's painting game: a blank page and four folders of the brand's pictures. A folder
/// first opens a window that mails its printable templates to the parent, opens them to print, or
/// lets the child paint them here. It plays in Spanish, whatever the app's language, which comes
/// back when the game goes.
class Challenge_VIS_KIN_Master_Pieces_Morvi_1 final : public PaintingFrame {
 public:
  enum class cards { UAC_PMCPA = 0 };

  Ref<UIMorviWindowsProcessMasterPieces> windowsProcess;

  /// Sets Spanish as the activity opens, and remembers the language to give back.
  static void PlayInSpanish();
  void OnDestroy() override;
  void DisplayFolderWindow() override;
  /// Records the folder of `folderSelected` as done.
  void RecordFolder();

 protected:
  void Prepare() override;
  const std::vector<FolderRow>& Folders() const override;
  std::vector<std::string> InstructionIds() const override;
  std::string_view GameKey() const override { return "VIS_KIN_Master_Pieces_Morvi_1"; }
  void OnFolderOpened() override;

 private:
  /// The app's language before the game set Spanish.
  static inline LANGUAGE languageBefore = LANGUAGE::ES;
};

const std::vector<TemplateInfo>& MorviSelector();

}  // namespace brinko::art
