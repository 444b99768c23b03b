#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/assets/archive.h"
#include "platform/assets/asset_entry.h"

namespace brinko {

/// An ordered set of assets. Opening one decodes nothing. Paths are given without extension, and
/// are compared without regard to case or doubled slashes.
class Bundle final {
 public:
  /// Absent when the file is missing, is not a bundle or does not have the CRC given.
  static Asset<Bundle> Open(const std::filesystem::path& file, std::optional<uint32_t> crc = {});
  static Asset<Bundle> FromBytes(std::string bytes, std::optional<uint32_t> crc = {});
  /// A bundle in memory: `Bundle::Of({{"Sounds/hello.speech", "..."}})`.
  static Asset<Bundle> Of(const std::vector<ArchiveFile>& files);

  explicit Bundle(std::shared_ptr<const Archive> archive);

  const std::vector<AssetEntry>& Entries() const { return entries; }
  std::vector<AssetEntry> Find(std::string_view path) const;
  /// In the bundle's order. "cat" also finds "bigcat"; "/cat" does not.
  std::vector<AssetEntry> FindEnding(std::string_view ending) const;
  /// Everything in and below a folder, in the bundle's order.
  std::vector<AssetEntry> FindUnder(std::string_view folder) const;

  template <class T>
  Asset<T> Load(std::string_view path) const {
    return LoadFirst<T>(Find(path));
  }

  /// Lets go of the decoded assets that nothing else holds; they are decoded again when asked for.
  void LetGoOfUnused() const;
  /// The same for every bundle that is open, whose files' pages read so far are also handed back.
  /// For the game's thread, as Load is.
  static void LetGoOfUnusedInAll();

 private:
  std::vector<AssetEntry> EntriesAt(const std::vector<int>& positions) const;

  std::shared_ptr<const Archive> archive;
  std::vector<AssetEntry> entries;
};

}  // namespace brinko
