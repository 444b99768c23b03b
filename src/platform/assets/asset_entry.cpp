/*
 * Answers for one asset from a shared archive and a position in its member list. Load, in the
 * header, asks Recall for an earlier result, else decodes from a Borrowed copy and hands the
 * result to Remember; both work on the map that the bundle's entries share.
 */
#include "platform/assets/asset_entry.h"

#include "platform/assets/archive.h"

namespace brinko {

const std::string& AssetEntry::Path() const {
  return archive->Members()[index].path;
}

const std::string& AssetEntry::Key() const {
  return archive->Members()[index].key;
}

std::string AssetEntry::Name() const {
  return std::string(LastPathPart(WithoutExtension(Path())));
}

AssetKind AssetEntry::Kind() const {
  return KindOfPath(Path());
}

std::string AssetEntry::Read() const {
  return archive->Read(index);
}

std::vector<AssetEntry> AssetEntry::Siblings(std::string_view path) const {
  std::vector<AssetEntry> siblings;
  for (const int found : archive->Index().Find(path))
    siblings.emplace_back(*this).index = found;
  return siblings;
}

AssetEntry AssetEntry::Borrowed() const {
  AssetEntry copy = *this;
  // The weak pointer stays. A strong one, kept by an asset inside the map, would make a cycle that
  // is never freed.
  copy.ownedDecoded = nullptr;
  return copy;
}

std::shared_ptr<void> AssetEntry::Recall(std::type_index type) const {
  const auto assets = decoded.lock();
  if (!assets) return nullptr;
  const auto found = assets->find({index, type});
  return found == assets->end() ? nullptr : found->second;
}

void AssetEntry::Remember(std::type_index type, std::shared_ptr<void> asset) const {
  const auto assets = decoded.lock();
  // An absent result is not stored, so the next Load decodes again.
  if (assets && asset) (*assets)[{index, type}] = std::move(asset);
}

}  // namespace brinko
