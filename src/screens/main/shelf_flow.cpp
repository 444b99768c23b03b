/*
 * Chooses between a shelf of products and the camera's view, and opens and closes the shelf.
 * RunEnterSection sets the mode first, since DisplayShelf picks the line of products from it.
 * Whatever cannot happen at once is left to Update: showing the canvas once its backdrop has had
 * time to decode, and playing the intro once the camera is permitted. HideCanvasShelfNow clears
 * all of that waiting state.
 */
#include "screens/main/shelf_flow.h"

#include "backend/deep_link.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas_group.h"
#include "screens/main/mode_selector.h"
#include "screens/main/ui_controller.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/shared_windows.h"

namespace brinko {
namespace {

// Holds until SelectBookFromDeepLink stores a success, so a link that failed to open its book is
// tried again the next time the workbooks open.
bool IsLinkedBookDue() {
  const ProcessDeepLinkMngr& link = ProcessDeepLinkMngr::Instance();
  return link.openFromDeeplink && link.entryDeeplink == ENTRY_DEEPLINK::OPEN_BOOK &&
         !link.completedOpenBookHandler;
}

}  // namespace

void ShelfFlow::DisplayShelf() {
  BrinkoReminderPlayTracking::ResetCounterReminderPlay();
  BrinkoInfo& info = BrinkoInfo::Instance();
  const APPTYPE type = AppModes::Instance().appType;
  // Used up whatever the product, so that one challenge affects one call. firstTimeOpenApp is used
  // up only for TQ: if both are set, this call shows the shelf, and the next return from a
  // challenge goes to the camera.
  const bool fromChallenge = std::exchange(info.fromChallenge, false);
  if (type == APPTYPE::MORVI) {
    DisplayShelfProductsMorvi();
  } else if (type != APPTYPE::TQ) {
    GoToCamera();
    ui->ShowAdviceMsg();
  } else if (std::exchange(info.firstTimeOpenApp, false) || !fromChallenge) {
    DisplayShelfProductsTQ();
  } else {
    GoToCamera();
  }
}

void ShelfFlow::GoToCamera() {
  MainSceneLink::Instance().trackablesNeeded.Emit();
  ui->ShowVisualReminderFirstTime();
}

void ShelfFlow::TouchOpenShelf() {
  const APPTYPE type = AppModes::Instance().appType;
  if (type == APPTYPE::TQ) DisplayShelfProductsTQ();
  if (type == APPTYPE::MORVI) DisplayShelfProductsMorvi();
}

void ShelfFlow::DisplayProducts(Line line) {
  if (!gridShelf) {
    GoToCamera();
    return;
  }
  gridShelf->inShelfProducts = true;
  // A second request while a grid shows must not build it again or restart its intro.
  if (displayedShelf) return;
  Open();
  ShowGrid(*gridShelf->products, true);
  pendingIntro = line;
  gridShelf->BuildGrid(line);
  ui->StopCameraMainTracking();
  if (line == Line::Workbooks && IsLinkedBookDue()) {
    After(0.5f, [this] { SelectBookFromDeepLink(); });
  }
}

void ShelfFlow::DisplayShelfPetsSelection() {
  if (!gridShelf) return;
  BrinkoReminderPlayTracking::StopReminderByObservingUI();
  Open();
  // The products are hidden before the pets are shown, because ShowGrid leaves displayedShelf at
  // the value of its last call. In the reverse order it would end as false with the pets in sight.
  ShowGrid(*gridShelf->products, false);
  ShowShelfPetsSelection(true);
  gridShelf->BuildGridPetsSelection();
}

void ShelfFlow::Open() {
  // Decoded on another thread while this frame builds the grid and the next goes by, so that the
  // first frame that draws the shelf does not wait for it.
  const Asset<Texture>& backdrop = gridShelf->backdrop;
  if (!backdrop || backdrop->Ready(true)) {
    canvasGroupShelf->SetShown(true);
    return;
  }
  backdrop->DecodeAhead(true);
  // Update takes this to 1 and then to 0, which shows the canvas; 0 also stands for nothing
  // waiting.
  framesToOpen = 2;
}

void ShelfFlow::ShowShelfPetsSelection(bool shown) {
  ShowGrid(*gridShelf->pets, shown);
}

// A hidden grid stays active, and only its canvas group changes.
void ShelfFlow::ShowGrid(Object& grid, bool shown) {
  grid.SetActive(true);
  grid.Get<CanvasGroup>()->SetShown(shown);
  displayedShelf = shown;
}

void ShelfFlow::ShowButtonShelfPetSelection(bool shown) {
  buttoShelfPetSelection->SetActive(shown);
}

void ShelfFlow::Update() {
  if (framesToOpen > 0 && --framesToOpen == 0) canvasGroupShelf->SetShown(true);
  if (pendingIntro && DataController::Instance().haveCameraPermission) {
    // Emptied as it is taken, so the intro plays once and not in each frame that follows.
    PlayIntro(*std::exchange(pendingIntro, std::nullopt));
  }
}

void ShelfFlow::PlayIntro(Line line) {
  if (!Language::Is(LANGUAGE::ES) || (line == Line::Workbooks && IsLinkedBookDue())) return;
  audioTitle->clip = gridShelf->IntroClip(line);
  audioTitle->Play();
}

void ShelfFlow::SelectBookFromDeepLink() {
  ProcessDeepLinkMngr& link = ProcessDeepLinkMngr::Instance();
  link.completedOpenBookHandler =
      gridShelf->OpenLinkedBook(AsciiUpper(link.openbookHandler.book), link.openbookHandler.marker);
}

void ShelfFlow::ItemSelected(float timeTitle) {
  audioTitle->Stop();
  After(timeTitle, [this] {
    HideShelf();
    ui->ShowAdviceMsg();
  });
}

// Tracking starts again while the shelf still covers the view, which it uncovers half a second
// later.
void ShelfFlow::HideShelf() {
  ui->RestartCameraTracking();
  MainSceneLink::Instance().trackablesNeeded.Emit();
  After(0.5f, [this] { HideCanvasShelfNow(); });
}

void ShelfFlow::HideCanvasShelfNow() {
  UIViewsController::HideWindowsLoading();
  canvasGroupShelf->SetShown(false);
  // Drops an opening that is still counting down; otherwise Update would show the canvas again
  // just after it was hidden.
  framesToOpen = 0;
  displayedShelf = false;
  pendingIntro.reset();
  ui->ShowUIInterface();
  ui->ShowVisualReminderFirstTime();
}

// An unknown hubType is stored as well, but leaves the mode as it was, and DisplayShelf goes by
// that.
void ShelfFlow::RunEnterSection(std::string hubType) {
  Settings::SetString(SettingKeys::HUB_ENTER, hubType);
  if (hubType == "BOOKS_TQ") ui->modes->EnableModeBook(false);
  if (hubType == "CUBES") ui->modes->EnableModeCube();
  if (hubType == "ART") ui->modes->EnableModeMorvi();
  ui->ReviewDevicePermissions();
  DisplayShelf();
  ui->modes->EnableSwichtMode();
}

}  // namespace brinko
