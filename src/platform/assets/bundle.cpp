/*
 * Opens an archive, checks its CRC if one is given, and makes one entry for each member, all
 * sharing one map of decoded assets. Lookups turn paths into positions through the archive's
 * index, or walk the entries for a folder. A process-wide list of weak pointers to those maps lets
 * unused assets be dropped in every open bundle at once.
 */
#include "platform/assets/bundle.h"

#include <mutex>

namespace brinko {
namespace {

/// The decoded assets of every bundle that is open. A bundle may be opened on any thread.
struct OpenBundles {
  std::mutex mutex;
  std::vector<std::weak_ptr<AssetEntry::Decoded>> decoded;
};

OpenBundles& Opened() {
  // Never deleted, so that it can still be used while static objects are destroyed at exit.
  static auto& open = *new OpenBundles;
  return open;
}

void LetGoOfUnusedIn(AssetEntry::Decoded& decoded) {
  // An asset may hold another, such as a sprite its picture: that one is free on the next round.
  for (bool freed = true; freed;) {
    // A count of 1 means that only the map holds the asset. If erasing a sprite brings its picture
    // down to 1, a later round takes the picture, and a round that erases nothing ends the loop.
    freed =
        std::erase_if(decoded, [](const auto& each) { return each.second.use_count() == 1; }) > 0;
  }
}

Asset<Bundle> Verified(std::shared_ptr<const Archive> archive, std::optional<uint32_t> crc) {
  // The CRC is computed only when there is one to compare with.
  if (!archive || (crc && archive->Crc() != *crc)) return nullptr;
  return MakeAsset<Bundle>(std::move(archive));
}

}  // namespace

Asset<Bundle> Bundle::Open(const std::filesystem::path& file, std::optional<uint32_t> crc) {
  return Verified(Archive::Open(file), crc);
}

Asset<Bundle> Bundle::FromBytes(std::string bytes, std::optional<uint32_t> crc) {
  return Verified(Archive::FromBytes(std::move(bytes)), crc);
}

Asset<Bundle> Bundle::Of(const std::vector<ArchiveFile>& files) {
  return FromBytes(Archive::Write(files));
}

Bundle::Bundle(std::shared_ptr<const Archive> opened) : archive(std::move(opened)) {
  AssetEntry entry;
  entry.archive = archive;
  entry.ownedDecoded = std::make_shared<AssetEntry::Decoded>();
  entry.decoded = entry.ownedDecoded;
  // Entry i has index i, which EntriesAt relies on when it takes the archive's positions as
  // positions in `entries`.
  for (; entry.index < Count(archive->Members()); ++entry.index)
    entries.push_back(entry);
  const std::scoped_lock lock(Opened().mutex);
  // Maps of closed bundles are cleared out here, so the list does not grow with every bundle ever
  // opened.
  std::erase_if(Opened().decoded, [](const auto& each) { return each.expired(); });
  Opened().decoded.push_back(entry.ownedDecoded);
}

void Bundle::LetGoOfUnused() const {
  if (!entries.empty() && entries.front().ownedDecoded)
    LetGoOfUnusedIn(*entries.front().ownedDecoded);
}

void Bundle::LetGoOfUnusedInAll() {
  std::vector<std::shared_ptr<AssetEntry::Decoded>> open;
  {
    const std::scoped_lock lock(Opened().mutex);
    for (const auto& each : Opened().decoded) {
      // The strong pointer keeps the map alive through the sweep below, which runs after the mutex
      // is released, so destructors of assets do not run under it.
      if (auto decoded = each.lock()) open.push_back(std::move(decoded));
    }
  }
  for (const auto& decoded : open)
    LetGoOfUnusedIn(*decoded);
  Archive::HandBackReadPages();
}

std::vector<AssetEntry> Bundle::Find(std::string_view path) const {
  return EntriesAt(archive->Index().Find(path));
}

std::vector<AssetEntry> Bundle::FindEnding(std::string_view ending) const {
  return EntriesAt(archive->Index().FindEnding(ending));
}

std::vector<AssetEntry> Bundle::FindUnder(std::string_view folder) const {
  // The slash added keeps "cat" from matching "cats/tom"; if the folder already ends in one,
  // folding merges the two. An empty folder matches every key.
  const std::string start = folder.empty() ? "" : FoldPath(std::string(folder) + "/");
  std::vector<AssetEntry> found;
  for (const AssetEntry& entry : entries) {
    if (entry.Key().starts_with(start)) found.push_back(entry);
  }
  return found;
}

std::vector<AssetEntry> Bundle::EntriesAt(const std::vector<int>& positions) const {
  std::vector<AssetEntry> found;
  for (const int position : positions)
    found.push_back(entries[position]);
  return found;
}

}  // namespace brinko
