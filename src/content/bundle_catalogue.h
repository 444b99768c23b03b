#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace brinko {

class JsonFields;

/// The folder of this platform's bundles, in the catalogue's path and on the content server.
inline constexpr std::string_view kBundlePlatform = "Linux";

/// One bundle of the catalogue.
struct AbItem {
  /// The bundle's key, such as "sounds/teacher/letters/es".
  std::string assetBundle;
  std::string versionHashStr;
  uint32_t crc = 0;
  int64_t size = 0;
  std::string fileName;

  std::string Url() const;
  void Fields(JsonFields& field);
};

/// The built-in list of the bundles that exist.
class BundleCatalogue final {
 public:
  /// Empty, with a missing-asset report, when the resource is absent or damaged.
  static BundleCatalogue Load();

  /// A key as it is fetched: "*" is the app's language, and all is in lower case.
  static std::string ResolveKey(std::string_view key);

  /// Null unless the catalogue has exactly that key.
  const AbItem* Find(std::string_view key) const;
  const auto& Items() const { return items; }

 private:
  std::map<std::string, AbItem, std::less<>> items;
};

}  // namespace brinko
