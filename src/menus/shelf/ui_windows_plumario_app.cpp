/*
 * Opens two windows about a workbook's handwriting app that differ only in their button. ShowCover
 * fills in the common parts, shows the window and gives back its panel, to which each public
 * function adds its own button.
 */
#include "menus/shelf/ui_windows_plumario_app.h"

#include "core/hosts.h"
#include "core/texts.h"
#include "menus/shelf/lazy_picture.h"
#include "menus/shelf/status_app_plumario.h"
#include "platform/base/strings.h"
#include "theme/theme.h"

namespace brinko {

namespace {

/// Gives the window's panel.
Object& ShowCover(const theme::Window& window, const std::string& book) {
  using namespace theme;
  using Texts::GetTextUI;
  AddLabel(window.panel, "Title", GetTextUI("ui_plumario_title"), {.y = 0.89f, .w = -30, .h = 30},
           kTitle);
  // The book's code is lowered for the file name, so "YWP3" asks for tq_cover_ywp3.jpg.
  LazyPicture::AddTo(AddPicture(window.panel, "Cover", {}, {.y = 0.62f, .w = 80, .h = 80}),
                     Hosts::URL_COVERS_TQ_IMGS(), fmt::format("tq_cover_{}.jpg", AsciiLower(book)));
  AddLabel(window.panel, "Text", GetTextUI("ui_plumario_text"), {.y = 0.31f, .w = -20, .h = 44},
           {.size = 10});
  AddCloseButton(window.panel).onClick.Bind(window.object, &Object::Destroy);
  window.group.SetShown(true);
  return window.panel;
}

constexpr theme::Place kPanel{.w = 144, .h = 216};
// The parts are placed by shares of the panel's height: title 0.89, cover 0.62, text 0.31, and the
// button below them.
constexpr theme::Place kButton{.y = 0.11f, .w = 100, .h = 26};

}  // namespace

void ShowWindowsPlumarioApp(Object& parent, const std::string& book) {
  const theme::Window window = theme::AddWindow(parent, "WindowPlumario", kPanel);
  // Nothing here closes the window on a tap of this button; the close button from ShowCover does
  // that.
  theme::AddButton(ShowCover(window, book), "ButtonDownload",
                   Texts::GetTextUI("ui_plumario_download"), kButton)
      .button.onClick.Connect(window.object, StatusAppPlumario::GoToStore);
}

void ShowWindowsPlumarioAppAdvice(Object& parent, const std::string& book) {
  const theme::Window window = theme::AddWindow(parent, "WindowPlumarioAdvice", kPanel);
  theme::AddButton(ShowCover(window, book), "ButtonOK", "OK", kButton)
      .button.onClick.Bind(window.object, &Object::Destroy);
}

}  // namespace brinko
