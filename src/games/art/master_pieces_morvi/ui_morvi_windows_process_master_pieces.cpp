/*
 * Answers the mailing and printing steps of the folder window with what belongs to the folder
 * chosen in the game. Each answer goes through mainScript and reads folderSelected when asked, so
 * a folder must be selected before the window asks for its template or file.
 */
#include "games/art/master_pieces_morvi/ui_morvi_windows_process_master_pieces.h"

#include "backend/rest_morvi.h"
#include "games/art/master_pieces_morvi/master_pieces_morvi.h"
#include "games/art/painting/template_draw_option.h"

namespace brinko::art {
namespace {

struct Printable {
  std::string_view folder;
  std::string_view file;
};

// The folder names must equal what FolderId returns, letter for letter, since FileOf compares them
// whole.
constexpr Printable kPrintables[] = {
    {"morvi_animals", "brinko_morvi_2d_animals.pdf"},
    {"morvi_dinosaurs", "brinko_morvi_2d_dinosaurs.pdf"},
    {"morvi_farm", "brinko_morvi_2d_farm.pdf"},
    {"morvi_originpeople", "brinko_morvi_2d_originpeople.pdf"},
};

std::string SelectedFolder(const Challenge_VIS_KIN_Master_Pieces_Morvi_1& game) {
  return FolderId(game.folderSelected->folder);
}

}  // namespace

std::string UIMorviWindowsProcessMasterPieces::FileOf(std::string_view folderId) {
  for (const Printable& printable : kPrintables) {
    if (printable.folder == folderId) return std::string(printable.file);
  }
  // A folder outside the table gives an empty name, not an error.
  return {};
}

Async<RestResult> UIMorviWindowsProcessMasterPieces::RequestTemplate() {
  return REST_Morvi::Instance().POST_SendTemplate2d_UWR(SelectedFolder(*mainScript));
}

Asset<AudioClip> UIMorviWindowsProcessMasterPieces::SentClip() const {
  const std::vector<Asset<AudioClip>>& clips = mainScript->instructionsCompanion;
  // The sent line is the third instruction; a shorter list gives an empty clip.
  return clips.size() > 2 ? clips[2] : Asset<AudioClip>{};
}

std::string UIMorviWindowsProcessMasterPieces::PrintableFile() const {
  return FileOf(SelectedFolder(*mainScript));
}

void UIMorviWindowsProcessMasterPieces::OpenCategory() {
  HideWindowsProcess();
  mainScript->OpenCategory();
}

void UIMorviWindowsProcessMasterPieces::AddProgress() {
  mainScript->RecordFolder();
}

}  // namespace brinko::art
