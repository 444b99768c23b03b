#pragma once

#include <string>

#include "backend/endpoint.h"
#include "games/art/morvi_process_window.h"

namespace brinko::art {

class Challenge_VIS_KIN_Master_Pieces_Morvi_1;

/// The window of a brand folder: it mails the folder's printable templates, opens them to print,
/// or lets the child paint them here.
class UIMorviWindowsProcessMasterPieces final : public MorviProcessWindow {
 public:
  Ref<Challenge_VIS_KIN_Master_Pieces_Morvi_1> mainScript;

  void OpenCategory();
  void AddProgress() override;

  /// The printable file of a folder's templates, or empty for a folder that has none.
  static std::string FileOf(std::string_view folderId);

 protected:
  Async<RestResult> RequestTemplate() override;
  Asset<AudioClip> SentClip() const override;
  std::string PrintableFile() const override;
};

}  // namespace brinko::art
