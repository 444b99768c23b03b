/*
 * Lets the parent choose a primary and a secondary language and sends the choice with the parent's
 * record. The flags component holds the selection, and its change event switches the save button.
 * Saving writes the record first, because SendParent reads it from DataController, and what
 * follows depends on the scene and on the answer.
 */
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "platform/base/strings.h"
#include "platform/ui/linear_layout.h"
#include "shell/companion_lines.h"
#include "shell/scene_flow.h"
#include "shell/widgets/ui_button.h"
#include "shell/windows/parent_update.h"
#include "shell/windows/ui_container_flags_language.h"
#include "shell/windows/window_frame.h"
#include "theme/layouts.h"

namespace brinko::UIViewsController {
namespace {

Async<bool> CallUpdateParent() {
  // Being offline and being refused both come back as false, and in each case the companion has
  // already spoken.
  if (co_await BrinkoInfo::CheckInternetConnection(true)) co_return co_await SendParent();
  PlayNeedInternet();
  co_return false;
}

Task SaveLanguages(LANGUAGE primary, LANGUAGE secondary) {
  Parent& parent = DataController::Instance().parent;
  // The old locales are kept for the comparison below and for restoring them after a failed send.
  const std::string oldPrimary = std::exchange(parent.locale, AsciiLower(NameOf(primary)));
  const std::string oldSecondary = std::exchange(parent.locale2, AsciiLower(NameOf(secondary)));
  const bool inMain = DataController::InMainARScene();
  if (inMain && parent.locale == oldPrimary && parent.locale2 == oldSecondary) {
    Hide(SharedWindow::Language);
    co_return;
  }

  const bool saved = co_await CallUpdateParent();
  Hide(SharedWindow::Language);
  if (!inMain) co_return;
  // An app that already speaks the secondary language keeps it; otherwise it switches to the
  // primary one.
  if (saved) {
    // Before the loader, which fetches the bundles of the app's language.
    if (!Language::Is(secondary)) Language::SetInfo(primary);
    SceneFlow::LoadContentDownloaderScene();
  } else {
    // Otherwise a second try would pass for no change, and never be sent.
    parent.locale = oldPrimary;
    parent.locale2 = oldSecondary;
  }
}

void AddFlagRow(WindowFrame& frame, UIContainerFlagsLanguage& flags, bool primaryRow) {
  frame.AddText(primaryRow ? "ui_language_window_primary" : "ui_language_window_secondary", 1);
  flags.AddFlags(*AddRow(frame.Panel(), "Flags", frame.NextRow(46, 4), 4).object, primaryRow);
}

}  // namespace

void ShowWindowsLangSelector() {
  if (IsShown(SharedWindow::Language)) return;
  WindowFrame frame = WindowFrame::Open(SharedWindow::Language);
  const Ref<UIContainerFlagsLanguage> flags = frame.Root().Add<UIContainerFlagsLanguage>();
  AddFlagRow(frame, *flags, true);
  AddFlagRow(frame, *flags, false);
  const auto touchSave = [flags] {
    if (!flags->ReadySelection()) return;
    // SaveLanguages hides this window and still has work to do afterwards, so it runs detached.
    RunDetached(SaveLanguages(flags->primarySelected, flags->secondarySelected));
  };
  const Ref<UIButton> save =
      frame.AddButton("ButtonSave", "ui_window_save", touchSave).object.Add<UIButton>();
  frame.AddClose(Closing(SharedWindow::Language));

  // Connected before the two preselections, so that a change they announce reaches the save
  // button.
  flags->onChanged.Connect([flags, save] { save->SetEnable(flags->ReadySelection()); });
  flags->SetPrimaryFlagLanguage();
  flags->SetSecondaryFlagLanguage();
}

}  // namespace brinko::UIViewsController
