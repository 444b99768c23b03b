/*
 * Builds a window with a title, a cover, a link button and a sound, and fills it for one workbook
 * at a time. The caller shows the window, then sets the cover, the link and the title separately.
 * The link is kept in urlMoreInfo until the button is touched.
 */
#include "menus/shelf/more_info_panel.h"

#include "behaviours/i18n_text.h"
#include "core/hosts.h"
#include "core/language.h"
#include "menus/shelf/shelf_items.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

// The second part is appended to the book's web path; an empty one leads to the page without a
// section.
constexpr std::pair<std::string_view, std::string_view> kBookPages[] = {
    {"KVY1", "#logic-1"}, {"KVY2", "#logic-2"}, {"DXQ1", "#letters-1"}, {"DXQ2", "#letters-2"},
    {"ZUQ1", ""},         {"ZUQ2", ""},         {"ZUQ3", ""},           {"YWP3", "#tambolo"},
};

std::string WebSite() {
  // The language code is appended to this directly, so an address given in the settings must end
  // with a slash, as the default does.
  return Settings::GetString("WEB_SITE_URL", Hosts::Server() + "/");
}

}  // namespace

MoreInfoPanel& MoreInfoPanel::AddTo(Object& parent, float width) {
  const Window window = AddWindow(parent, "MoreInfo");
  window.panel.Rect().SetSize({width, width * 1.3f});
  MoreInfoPanel& info = window.object.Add<MoreInfoPanel>();
  info.canvasGroupMoreInfo = window.group;
  info.audioMoreInfo = window.object.Add<AudioSource>();
  info.textTitleMoreInfo =
      AddLabel(window.panel, "Title", "", {.y = 0.84f, .w = -24, .spanY = 0.22f}, {.size = 10});
  info.cover = UIImageDownload::AddTo(
      AddPicture(window.panel, "Cover", {}, {.y = 0.48f, .w = -20, .spanY = 0.46f}));
  const TextButton link =
      AddButton(window.panel, "ButtonMoreInfo", "", {.y = 0.13f, .w = -24, .h = 24}, kBlue);
  link.label.object->Add<I18nText>("ui_access_more_info");
  link.button.onClick.Bind(info, &MoreInfoPanel::TouchMoreInfoButton);
  AddCloseButton(window.panel).onClick.Bind(info, &MoreInfoPanel::ShowWindowsMoreInfo, false);
  return info;
}

void MoreInfoPanel::ShowWindowsMoreInfo(bool shown) {
  canvasGroupMoreInfo->SetShown(shown);
  if (!shown) audioMoreInfo->Stop();
}

void MoreInfoPanel::ShowBook(const std::string& nameBook) {
  const std::string file = CoverFileName(nameBook);
  // Otherwise the former workbook's cover could stay in view while the new one is on its way. The
  // object is activated again because ShowCoverYUVO may have hidden it.
  cover->CleanImage();
  cover->object->SetActive(true);
  cover->LoadImgByUrl({.url = Hosts::URL_COVERS_TQ_IMGS() + file, .nameFile = file});
}

void MoreInfoPanel::ShowCoverYUVO() {
  cover->object->SetActive(false);
  urlMoreInfo = WebSite();
}

void MoreInfoPanel::SetURLButtonMoreInfo(const std::string& nameBook) {
  // "KVY1" adds "/zazovuzads/#logic-1" after the language code; a book absent from the table keeps
  // the address of the language alone.
  urlMoreInfo = WebSite() + Language::LowerCode();
  for (const auto& [book, page] : kBookPages) {
    if (book == nameBook) urlMoreInfo += fmt::format("/zazovuzads/{}", page);
  }
}

void MoreInfoPanel::TouchMoreInfoButton() const {
  Device::Current().OpenUrl(urlMoreInfo);
}

}  // namespace brinko
