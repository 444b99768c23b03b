#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"

namespace brinko {

/// The assets that are built into the app. Paths have no extension, and case does not matter.
class Resources final {
 public:
  /// Absent, with no message, when there is no T at the path.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    return LoadFirst<T>(Find(path));
  }

  /// Every T in and below a folder, in the order of their paths.
  template <class T>
  static std::vector<Asset<T>> LoadAll(std::string_view folder) {
    std::vector<Asset<T>> assets;
    for (const AssetEntry& entry : FindUnder(folder)) {
      if (Asset<T> asset = entry.Load<T>()) assets.push_back(asset);
    }
    return assets;
  }

  static std::vector<AssetEntry> Find(std::string_view path);
  static std::vector<AssetEntry> FindUnder(std::string_view folder);

  /// The packed content, beside the program's folder. It holds "resources.zip", the content
  /// server's tree in "server", and in "files" what other libraries must open by path.
  static std::filesystem::path ContentFolder();

  /// Uses another bundle in place of the packed one, as tests do; absent goes back to it.
  /// Either way, the assets decoded so far are let go.
  static void Use(Asset<Bundle> bundle);
};

/// A template that is registered under the path counts as built in.
template <>
Asset<ObjectTemplate> Resources::Load<ObjectTemplate>(std::string_view path);

}  // namespace brinko
