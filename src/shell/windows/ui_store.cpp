/*
 * Builds the store screen together with a hidden pop-up that says the store is not available.
 * Touching a toy shows the pop-up, and otherwise the timer set in Start does. The pop-up's button
 * and the back button both destroy the whole screen.
 */
#include "shell/windows/ui_store.h"

#include "core/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "shell/companion_lines.h"
#include "shell/sort_orders.h"
#include "shell/widgets/ui_coins_indicator.h"
#include "shell/windows/window_frame.h"
#include "theme/art.h"
#include "theme/layouts.h"

namespace brinko {

using namespace theme;

void UIStore::Build(Object& root) {
  root.Add<Canvas>().sortingOrder = SortOrder::kLevelOverlay;
  UIStore& store = root.Add<UIStore>();
  AddBackdrop(root, Backdrop::Town);
  AddIconButton(root, "ButtonClose", "back",
                {.x = 0, .y = 1, .w = 28, .h = 28, .dx = 20, .dy = -20})
      .onClick.Bind(store, &UIStore::CloseStore);
  AddLabel(root, "Title", Texts::GetTextUI("ui_store_title"), {.y = 0.8f, .w = -30, .h = 28},
           {.size = 20, .font = Typeface::PrintBold});

  UICoinsIndicator::AddTo(root, {.x = 1, .y = 1, .w = 66, .h = 26, .dx = -40, .dy = -20});

  Object& shelf =
      *AddGrid(root, "Shelf", {.w = 150, .h = 150}, {.cell = {66, 66}, .columns = 2, .spacing = 10})
           .object;
  for (const std::string toy : {"teddy", "kite", "balloon", "gift"}) {
    const Card card = AddCard(shelf, toy, {}, Picture("UI/Windows/" + toy));
    card.object.Add<Button>().onClick.Bind(store, &UIStore::ShowNotAvailableWindowNow);
  }

  // This frame is a child of the store's root and not a shared window, so it goes away with the
  // store and is never listed among the open windows. The constructor leaves it hidden.
  WindowFrame frame(root, "PopUpWindowNotAvailable", "lock", kPurple);
  frame.AddText("ui_store_not_available", 3, {.size = 11});
  frame.AddButton("ButtonOk", "ui_window_ok", [&store] { store.CloseStore(); });
  store.PopUpWindowNotAvailable = frame.Root();
}

void UIStore::Start() {
  After(10, [this] { ShowNotAvailableWindowNow(); });
}

void UIStore::ShowNotAvailableWindowNow() {
  // Drops the timer from Start. Without this, a toy touched early would be followed by the timer
  // showing the pop-up and playing its message a second time.
  StopAllTasks();
  PopUpWindowNotAvailable->Get<CanvasGroup>()->SetShown(true);
  UIViewsController::PlayAudio("Companion/Windows Message/ui_store_not_available");
}

}  // namespace brinko
