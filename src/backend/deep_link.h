#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/world.h"

namespace brinko {

enum class ENTRY_DEEPLINK { None, OPEN_BOOK };

/// What a link that came with a workbook says.
struct DeeplinkOpenbookHandler {
  std::string email;
  std::string name;
  /// A product code in lower case.
  std::string book;
  /// The name of a page's target.
  std::string marker;
  std::string child;
  std::string firstName;
  /// Each of the other words of `name`, followed by a blank.
  std::string lasttName;
};

/// Reads the link that the app was opened with, when first used and whenever the app comes back
/// to the foreground. It opens nothing itself: screens look here when they start.
class ProcessDeepLinkMngr final : public Service {
 public:
  ProcessDeepLinkMngr();
  static ProcessDeepLinkMngr& Instance() { return World::Get<ProcessDeepLinkMngr>(); }

  /// Of the last link.
  std::map<std::string, std::string> args;
  ENTRY_DEEPLINK entryDeeplink = ENTRY_DEEPLINK::None;

  /// A link to a workbook has been read in this run.
  bool openFromDeeplink = false;
  DeeplinkOpenbookHandler openbookHandler;
  /// Set by the screen that has opened the link's book.
  bool completedOpenBookHandler = false;

  void ProcessDeepLink(std::string_view url);

 private:
  void ReadLaunchLink();
  void HandleOpenBook();
};

}  // namespace brinko
