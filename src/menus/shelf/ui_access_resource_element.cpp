/*
 * Lists the documents of a catalogue as cards, each with a picture, three texts and a button that
 * opens the document. BuildResourcesSection picks the catalogue, adds a card for each entry and
 * sizes the content to fit. Texts and addresses are looked up under the current language's code at
 * that moment, so a change of language needs a new build.
 */
#include "menus/shelf/ui_access_resource_element.h"

#include "backend/rest_user.h"
#include "core/hosts.h"
#include "core/language.h"
#include "core/local_files.h"
#include "menus/shelf/lazy_picture.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

constexpr float kCardHeight = 66;
constexpr float kGap = 7;

std::string InLanguage(const Json& texts) {
  return texts[Language::LowerCode()].AsString();
}

/// An address is a web page's, or a path on the content server. The catalogue comes from outside,
/// so nothing else is opened.
void TouchSeeResource(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) {
    Device::Current().OpenUrl(address);
  } else if (!address.empty() && address.find(':') == std::string::npos) {
    Device::Current().OpenUrl(Hosts::Content() + address);
  } else {
    LogFailure("<file> \"{}\" is no address of a document", address);
  }
}

void AddResourceCard(Object& content, int index, const Json& data) {
  // Card 1 starts at 3.5 + 73 = 76.5 below the top, and its centre lies 33 further down, at 109.5.
  const float top = kGap / 2 + index * (kCardHeight + kGap);
  Object& card =
      *AddPanel(content, fmt::format("Resource{}", index),
                {.y = 1, .w = -20, .h = kCardHeight, .dx = -2, .dy = -top - kCardHeight / 2})
           .object;
  Image& picture = AddPicture(card, "Picture", {}, {.x = 0, .w = 40, .h = 54, .dx = 25});
  if (const std::string& file = data["nameImg"].AsString(); !file.empty())
    LazyPicture::AddTo(picture, Hosts::URL_CARDS_EXP_IMGS(), file);

  Object& column = AddBox(card, "Texts", {.w = -54, .h = -6, .dx = 23});
  const auto addText = [&](const char* key, const Place& place, LabelStyle style) {
    style.align = TextAlign::Left;
    // Without this, markup in the catalogue's texts could be taken as formatting.
    AddLabel(column, key, InLanguage(data[key]), place, style).richText = false;
  };
  addText("title", {.y = 0.87f, .h = 14}, {.size = 10, .font = Typeface::PrintBold});
  addText("desc", {.y = 0.58f, .h = 20}, {.size = 7.5f});
  addText("info", {.y = 0.2f, .w = -28, .h = 18, .dx = -14}, {.size = 7, .color = kSoftInk});
  // The touch comes after the build has ended, so the handler keeps the address itself and not a
  // reference into the catalogue.
  AddIconButton(column, "ButtonSee", "download",
                {.x = 1, .y = 0, .w = 24, .h = 24, .dx = -12, .dy = 14}, kGreen)
      .onClick.Connect(card, [address = InLanguage(data["urls"])] { TouchSeeResource(address); });
}

}  // namespace

// Cards are just added, so the content must be empty beforehand or new cards would lie over old
// ones.
void BuildResourcesSection(Object& content) {
  Json catalogue = REST_User::Instance().dataResources;
  if (catalogue.IsNull()) catalogue = LocalFiles::LoadJsonFileResources().value_or(Json());
  const Json& resources = catalogue["resources"];
  for (int index = 0; index < resources.Count(); ++index) {
    AddResourceCard(content, index, resources[index]);
  }
  // Two cards need 7 + 2 * 73 = 153 units.
  content.Rect().SetSizeDelta({0, Units(kGap + resources.Count() * (kCardHeight + kGap))});
}

}  // namespace brinko
