/*
 * Builds the shared windows and keeps track of the open ones. Open looks up a window's appearance,
 * makes its frame on a canvas and stores the root in OpenWindows, which IsShown, FindWindow and
 * Hide then consult. The Add methods must be called in the order in which the rows are to appear,
 * since NextRow hands out places from the top down and enlarges the panel each time. The frame
 * object may be dropped once it is filled; the window stays until Hide destroys it.
 */
#include "shell/windows/window_frame.h"

#include <map>

#include "core/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/sort_orders.h"
#include "shell/widgets/ui_pop_up.h"
#include "theme/art.h"

namespace brinko {
namespace {

using namespace theme;

constexpr float kWidth = 156;
constexpr float kBottomMargin = 12;

// An empty icon leaves out the badge and an empty title leaves out the title row. Each window
// passed to Open needs an entry in the table, because Open dereferences the search result
// directly.
struct Look {
  SharedWindow window;
  std::string_view name;
  std::string_view icon;
  Color color;
  std::string_view title;
};

// clang-format off
constexpr Look kLooks[]{
    {SharedWindow::BreakTime, "BreakTime", "clock", kPurple, "ui_break_title"},
    {SharedWindow::Support, "Support", "question", kBlue, "ui_support_title"},
    {SharedWindow::Invitation, "Invitation", "lock", kPurple, "ui_invitation_title"},
    {SharedWindow::TimerToPlay, "TimerToPlay", "clock", kBlue, "ui_time_limit_title"},
    {SharedWindow::Notifications, "Notifications", "mail", kMagenta, "ui_subscribe_title"},
    {SharedWindow::Role, "RoleSelector", "person", kPurple, "ui_role_window_title"},
    {SharedWindow::Language, "LanguageSelector", "globe", kBlue, "ui_language_window_title"},
    {SharedWindow::Country, "CountrySelector", "globe", kGreen, "ui_country_window_title"},
    {SharedWindow::Permission, "Permission", "camera", kBlue, "ui_permission_title"},
    {SharedWindow::Login, "Login", "lock", kBlue, "vc_twt_0"},
    {SharedWindow::Forget, "Forget", "mail", kBlue, "vc_twt_1"},
    {SharedWindow::Terms, "Terms", "book", kBlue, "ui_terms_window_title"},
    {SharedWindow::Loading, "Loading", "", kBlue, ""},
    {SharedWindow::Upgrade, "UpgradeVersion", "download", kGreen, "ui_upgrade_title"},
    {SharedWindow::Message, "Message", "info", kBlue, ""},
    {SharedWindow::AssetBundleProblem, "AssetBundleProblem", "warning", kRed, ""},
    {SharedWindow::Maintenance, "Maintenance", "gear", kPurple, "ui_maintenance_title"},
    {SharedWindow::NeedSpace, "NeedSpace", "warning", kRed, "ui_need_space_title"},
};
// clang-format on

struct OpenWindows final : Service {
  Ref<Object> canvas;
  // A closed window can remain as a key with a null root, so readers test the value and not
  // whether the key exists.
  std::map<SharedWindow, Ref<Object>> roots;
};

// The break window gets a new canvas of its own with a separate sorting order, which is why Hide
// destroys its parent too. The other windows share one canvas, made when first needed and kept
// when the scene changes.
Object& CanvasFor(SharedWindow window) {
  if (window == SharedWindow::BreakTime) {
    return *Canvas::CreateOverlay("CanvasBreakTime", SortOrder::kBreakWindow).object;
  }
  Ref<Object>& canvas = World::Get<OpenWindows>().canvas;
  if (!canvas) {
    canvas = Canvas::CreateOverlay("CanvasSharedWindows", SortOrder::kSharedWindows).object;
    canvas->KeepAcrossScenes();
  }
  return *canvas;
}

}  // namespace

WindowFrame WindowFrame::Open(SharedWindow window) {
  const Look& look = *std::ranges::find(kLooks, window, &Look::window);
  WindowFrame frame(CanvasFor(window), fmt::format("Windows{}", look.name), look.icon, look.color);
  if (!look.title.empty()) frame.AddTitle(look.title);
  frame.root->Get<CanvasGroup>()->SetShown(true);
  // The loading window closes and opens again between two requests, which must not show.
  if (window != SharedWindow::Loading) frame.panel->Add<UIPopUp>().LauchPopUp();

  auto& roots = World::Get<OpenWindows>().roots;
  roots[window] = frame.root;
  // Stacking follows the order of SharedWindow's values and not the order of opening: the map is
  // walked by key and each live root moves to the end, so the window with the highest value
  // finishes last.
  for (const auto& [kind, root] : roots) {
    if (root) root->SetAsLastSibling();
  }
  return frame;
}

WindowFrame::WindowFrame(Object& parent, std::string name, std::string_view icon, Color color) {
  const theme::Window window = AddWindow(parent, std::move(name), {.w = kWidth, .h = filled});
  root = window.object;
  panel = window.panel;
  if (!icon.empty()) AddBadge(*panel, icon, color);
}

// Returns the row's centre as an offset from the panel's top edge. The title's NextRow(19, 2)
// takes filled from 20 to 41, makes the panel 41 + 12 = 53 high and gives dy = 9.5 - 41 = -31.5,
// so the row spans 22 to 41 below the top.
Place WindowFrame::NextRow(float height, float gap) {
  filled += gap + height;
  PlaceAt(*panel, {.w = kWidth, .h = filled + kBottomMargin});
  return {.y = 1, .w = -22, .h = height, .dy = height / 2 - filled};
}

Label& WindowFrame::AddTitle(std::string_view key) {
  Label& title = AddLabel(*panel, "Title", Texts::GetTextUI(key), NextRow(19, 2),
                          {.size = 13, .font = Typeface::PrintBold});
  title.wrap = false;
  return title;
}

Label& WindowFrame::AddText(std::string_view key, int lines, const LabelStyle& style) {
  // Three lines at size 11 reserve 3 * 11 * 1.3 = 42.9 units. The row does not grow with the text,
  // so lines must suit the longest translation.
  const float height = static_cast<float>(lines) * style.size * 1.3f;
  return AddLabel(*panel, "Text", Texts::GetTextUI(key), NextRow(height, 4), style);
}

void WindowFrame::AddPicture(std::string_view path, float height) {
  // The theme qualifier is needed because this method's own name hides the free function.
  theme::AddPicture(*panel, "Picture", Picture(path), NextRow(height));
}

InputField& WindowFrame::AddField(std::string name, std::string_view placeholderKey,
                                  ContentType type) {
  InputField& field =
      theme::AddField(*panel, std::move(name), Texts::GetTextUI(placeholderKey), NextRow(25));
  field.contentType = type;
  return field;
}

TextButton WindowFrame::AddButton(std::string name, std::string_view key, Action action,
                                  Color color) {
  Place place = NextRow(26, 9);
  // Replaces the width that NextRow gives to the other rows.
  place.w = 116;
  const TextButton made =
      theme::AddButton(*panel, std::move(name), Texts::GetTextUI(key), place, color);
  made.button.onClick.Connect(std::move(action));
  return made;
}

TextButton WindowFrame::AddLink(std::string name, std::string_view key, Action action) {
  const TextButton made =
      theme::AddLink(*panel, std::move(name), Texts::GetTextUI(key), NextRow(24, 3));
  made.button.onClick.Connect(std::move(action));
  return made;
}

void WindowFrame::AddClose(const Action& action) {
  AddCloseButton(*panel).onClick.Connect(action);
  // Placed behind the panel as the first sibling, so that only touches beside the panel reach it.
  // The clear image gives the button an area to touch without drawing anything.
  Object& around = AddBox(*root, "Around");
  around.SetAsFirstSibling();
  around.Add<Image>(kClear);
  around.Add<Button>().onClick.Connect(action);
}

Ref<Object> FindWindow(SharedWindow window) {
  // The lookup adds a null entry for a window that was never opened, which reads as closed.
  return World::Get<OpenWindows>().roots[window];
}

WindowFrame::Action Closing(SharedWindow window) {
  return [window] { UIViewsController::Hide(window); };
}

bool UIViewsController::IsShown(SharedWindow window) {
  return static_cast<bool>(FindWindow(window));
}

void UIViewsController::Hide(SharedWindow window) {
  // The entry is emptied before the objects are destroyed, so IsShown is false at once and a
  // second Hide returns early.
  const Ref<Object> root = std::exchange(World::Get<OpenWindows>().roots[window], nullptr);
  if (!root) return;
  root->Get<CanvasGroup>()->SetShown(false);
  (window == SharedWindow::BreakTime ? root->Parent() : root)->Destroy();
}

}  // namespace brinko
