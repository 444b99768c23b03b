#include "games/art/master_pieces_morvi/ui_morvi_windows_process_master_pieces.h"

#include "backend/rest_morvi.h"
#include "challenges/framework/ui_companion_message.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "games/art/master_pieces_morvi/master_pieces_morvi.h"
#include "games/art/painting/template_draw_option.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "shell/companion_lines.h"

namespace brinko::art {
namespace {

struct Printable {
  std::string_view folder;
  std::string_view file;
};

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
  return {};
}

void UIMorviWindowsProcessMasterPieces::DisplayWindows() {
  if (w == 0) SetSizeWindows();
  Banner().HideMessageNow();
  canvasGroup->SetShown(true);
  if (companion3D) companion3D->SetCompanionIntelligence("Visual", false);
  GetEmail();
  textEmailUser->text = email;
}

void UIMorviWindowsProcessMasterPieces::SetSizeWindows() {
  const float screen = BrinkoInfo::Instance().screenWidth;
  w = screen * (BrinkoInfo::IsTablet() ? 0.6f : 0.8f);
  h = 1.4f * w;
  rectWindows->Rect().SetSize(Vec2(w, h));
}

void UIMorviWindowsProcessMasterPieces::GetEmail() {
  if (DataController::IsAParent()) email = DataController::Instance().parent.email;
}

void UIMorviWindowsProcessMasterPieces::HideWindowsProcess() {
  canvasGroup->SetShown(false);
  view1->SetActive(true);
  view2->SetActive(false);
  if (companion3D && companion3D->speakCompanion) companion3D->speakCompanion->StopVoiceSeq();
  Banner().ShowMessage();
}

void UIMorviWindowsProcessMasterPieces::TouchButtonSendEmail() {
  if (!BrinkoInfo::CheckInternetFast()) {
    UIViewsController::PlayNeedInternet();
    return;
  }
  textEmailUser->text = email;
  Run(SendEmail());
}

Task UIMorviWindowsProcessMasterPieces::SendEmail() {
  sending = true;
  REST_Morvi& rest = REST_Morvi::Instance();
  rest.UseLoader(false);
  const RestResult result = co_await rest.POST_SendTemplate2d_UWR(SelectedFolder(*mainScript));
  sending = false;
  if (result.Ok()) {
    LogInfo("<challenge><api> - GOOD");
    view1->SetActive(false);
    view2->SetActive(true);
    if (companion3D) {
      companion3D->SetCelebration();
      if (companion3D->speakCompanion && mainScript->instructionsCompanion.size() > 2)
        companion3D->speakCompanion->PlayVoiceSeq(VoiceSeq(mainScript->instructionsCompanion[2]));
    }
    AddProgress();
  } else if (result.outcome != Outcome::SessionExpired) {
    LogError("<challenge><api> - ERROR - General");
    UIViewsController::PlayError();
  }
}

void UIMorviWindowsProcessMasterPieces::TouchButtonOpenLink() {
  const std::string file = FileOf(SelectedFolder(*mainScript));
  HideWindowsProcess();
  // A folder without a printable has nothing to open: not the bare folder of all of them.
  if (file.empty()) return;
  if (!BrinkoInfo::CheckInternetFast()) {
    UIViewsController::PlayNeedInternet();
    return;
  }
  Device::Current().OpenUrl(Hosts::Content() + "Assets/PDF/MORVI/" + file);
  AddProgress();
}

void UIMorviWindowsProcessMasterPieces::OpenCategory() {
  HideWindowsProcess();
  mainScript->OpenCategory();
}

void UIMorviWindowsProcessMasterPieces::AddProgress() {
  mainScript->RecordFolder();
}

}  // namespace brinko::art
