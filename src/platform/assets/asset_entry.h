#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/asset_path.h"
#include "platform/base/asset.h"

namespace brinko {

class Archive;
class AssetEntry;

/// How an entry becomes a T. A type usually just declares
/// `static Asset<T> Decode(const AssetEntry&)`, which returns absent for a kind that it cannot be
/// made from. A type of a lower layer specialises this instead (see template_decoder.h).
template <class T>
struct AssetDecoder {
  static Asset<T> Decode(const AssetEntry& entry) { return T::Decode(entry); }
};

class ObjectTemplate;
template <>
struct AssetDecoder<ObjectTemplate> {
  static Asset<ObjectTemplate> Decode(const AssetEntry& entry);
};

/// A light handle on one asset of a bundle. It stays usable after the bundle is gone, and a decoded
/// asset may keep the entry that it was given, to read it later. Only Load is tied to one thread.
class AssetEntry final {
 public:
  /// As packed, with its extension: "AssetBundle/Objects/cow.glb".
  const std::string& Path() const;
  /// The folded path without extension: "assetbundle/objects/cow".
  const std::string& Key() const;
  /// The file name without extension, in its own case: "cow".
  std::string Name() const;
  AssetKind Kind() const;

  /// Throws when the bytes are damaged.
  std::string Read() const;

  /// Decodes on first use and gives the same asset from then on. Absent when it is not a T.
  template <class T>
  Asset<T> Load() const {
    if (auto known = Recall(typeid(T))) return std::static_pointer_cast<T>(known);
    Asset<T> asset = AssetDecoder<T>::Decode(Borrowed());
    Remember(typeid(T), asset.Shared());
    return asset;
  }

  /// The entries of the same bundle at a path without extension.
  std::vector<AssetEntry> Siblings(std::string_view path) const;

  /// What a bundle's entries have decoded, by entry and type.
  using Decoded = std::map<std::pair<int, std::type_index>, std::shared_ptr<void>>;

 private:
  friend class Bundle;

  AssetEntry() = default;
  /// A copy that does not keep the decoded assets alive, so that one of them may hold it.
  AssetEntry Borrowed() const;
  std::shared_ptr<void> Recall(std::type_index type) const;
  void Remember(std::type_index type, std::shared_ptr<void> asset) const;

  std::shared_ptr<const Archive> archive;
  int index = 0;
  std::weak_ptr<Decoded> decoded;
  std::shared_ptr<Decoded> ownedDecoded;
};

/// The first of the entries that is a T, or absent.
template <class T>
Asset<T> LoadFirst(const std::vector<AssetEntry>& entries) {
  for (const AssetEntry& entry : entries) {
    if (Asset<T> asset = entry.Load<T>()) return asset;
  }
  return nullptr;
}

}  // namespace brinko
