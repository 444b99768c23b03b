/*
 * Turns the query of the launch link into `args`, and for a link to a workbook also into
 * `openbookHandler`. The constructor reads the link once and again at each resume, so the fields
 * describe the latest link that was not empty.
 */
#include "backend/deep_link.h"

#include "core/childrens_controller.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/net/url.h"

namespace brinko {

ProcessDeepLinkMngr::ProcessDeepLinkMngr() {
  ReadLaunchLink();
  World::Current().paused.Connect([this](bool paused) {
    if (!paused) ReadLaunchLink();
  });
}

void ProcessDeepLinkMngr::ProcessDeepLink(std::string_view url) {
  const std::vector<std::string> pieces = Split(url, '?');
  args = Url::ParseQuery(pieces.size() > 1 ? pieces[1] : "");
  const bool opensBook = args.contains("entry") && args.at("entry") == "openbook";
  entryDeeplink = opensBook ? ENTRY_DEEPLINK::OPEN_BOOK : ENTRY_DEEPLINK::None;
  if (opensBook) HandleOpenBook();
}

void ProcessDeepLinkMngr::ReadLaunchLink() {
  const std::string& link = Device::Current().launchLink;
  if (!link.empty()) ProcessDeepLink(link);
}

void ProcessDeepLinkMngr::HandleOpenBook() {
  const auto value = [this](const char* name) { return args.contains(name) ? args.at(name) : ""; };
  // Assigning the whole struct also empties `lasttName`, which is built by appending below;
  // otherwise a second reading would repeat the words.
  openbookHandler = {.email = value("email"),
                     .name = ReplaceAll(value("name"), "_", " "),
                     .book = value("book"),
                     .marker = value("marker"),
                     .child = ReplaceAll(value("child"), "_", " ")};
  const std::vector<std::string> words = Split(openbookHandler.name, ' ');
  openbookHandler.firstName = words.front();
  // For the name "a_b_c", `name` is "a b c", `firstName` is "a" and `lasttName` is "b c ", with
  // the final blank.
  for (const std::string& word : std::span(words).subspan(1))
    openbookHandler.lasttName += word + " ";

  // The link is read again at every return to the app, but chooses the child only once.
  if (!openFromDeeplink) ChildrensController::Instance().linkedChildName = openbookHandler.child;
  openFromDeeplink = true;
}

}  // namespace brinko
