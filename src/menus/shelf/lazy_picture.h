#pragma once

#include <string>

#include "platform/scene/object.h"

namespace brinko {

class Image;
class UIImageDownload;

/// A picture of the content server in a long list: it is fetched when it scrolls into sight and let
/// go when it leaves, so that hundreds of them are never in memory at once.
class LazyPicture final : public Component {
 public:
  /// `folderUrl` ends with a slash.
  static LazyPicture& AddTo(Image& picture, const std::string& folderUrl, std::string nameFile);

  /// Further downloads after one that failed, each time it comes into sight.
  int retries = 0;

  void LateUpdate() override;

 private:
  void Load();

  Ref<UIImageDownload> download;
  std::string url;
  std::string nameFile;
  bool placed = false;
  bool inSight = false;
  int failures = 0;
};

}  // namespace brinko
