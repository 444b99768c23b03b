/*
 * Turns shelves of assets into a content folder: bundles as zip archives named by their hash, a
 * catalogue that lists them, one zip of resources, and two trees of loose files. WriteContent
 * makes the bundles first, because the catalogue needs their sizes and checksums and then goes
 * itself into both the resources and the server's files. The catalogue of the last pack tells
 * which bundles can stay, and the assets of those are not read from the cache.
 */
#include "tools/pack/frame/content_writer.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "platform/assets/archive.h"
#include "platform/storage/files.h"
#include "tools/pack/frame/files.h"

namespace brinko::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kBundleFolder = "v2.63/Linux";
const fs::path kCatalogueName = "assetBundleInfo.json";

// The key goes in too, so two bundles with the same files but different names get different
// hashes. A blob's hash has a fixed length, which keeps it apart from the path that follows it.
std::string HashOf(const std::string& key, const Shelf& shelf) {
  std::string listing = key;
  for (const auto& [path, blob] : shelf)
    listing += "\n" + blob.hash + path;
  return Hash(listing);
}

std::string Zip(const Shelf& shelf, const Cache& cache) {
  std::vector<ArchiveFile> files;
  for (const auto& [path, blob] : shelf)
    files.push_back({path, cache.Read(blob)});
  return Archive::Write(files);
}

/// Checkouts share one copy of a bundle on the disk, where the file system lets them.
Json WriteBundle(const std::string& key, const std::string& hash, const Shelf& shelf,
                 const Cache& cache, const fs::path& folder) {
  const fs::path shared = cache.BundleFile(hash);
  std::string bytes = ReadFile(shared).value_or("");
  // A shared copy that is absent or does not open as an archive is made again from the shelf.
  if (!Archive::FromBytes(bytes)) {
    bytes = Zip(shelf, cache);
    ReplaceFile(shared, bytes);
  }
  const std::string name = hash + ".zip";
  std::error_code cannotLink;
  fs::create_hard_link(shared, folder / name, cannotLink);
  // The link also fails when the name is already there; UpdateFile then writes only if the bytes
  // differ.
  if (cannotLink) UpdateFile(folder / name, bytes);
  return {{"assetBundle", key},
          {"versionHashStr", hash},
          {"crc", Crc32(bytes)},
          {"size", bytes.size()},
          {"fileName", name}};
}

/// The items of the last pack's catalogue, by hash.
std::map<std::string, Json> EarlierItems(const fs::path& folder) {
  std::map<std::string, Json> items;
  // Parsing does not throw here: an absent or broken catalogue has no "items", and so no bundle
  // counts as written before.
  const Json catalogue =
      Json::parse(ReadFile(folder / kCatalogueName).value_or(""), nullptr, false);
  if (!catalogue.contains("items")) return items;
  for (const Json& item : catalogue["items"])
    items[item["versionHashStr"]] = item;
  return items;
}

void WriteLooseFiles(const Shelf& shelf, const Cache& cache, const fs::path& folder,
                     std::set<fs::path> kept) {
  for (const auto& [path, blob] : shelf) {
    UpdateFile(folder / path, cache.Read(blob));
    kept.insert(path);
  }
  // Whatever is neither on the shelf nor in `kept` is deleted, so the caller must name there the
  // files that it wrote by other means.
  for (const fs::path& file : FilesUnder(folder)) {
    if (!kept.contains(file)) fs::remove(folder / file);
  }
}

void WriteResources(const Shelf& shelf, const Cache& cache, const fs::path& folder) {
  const std::string hash = HashOf("", shelf);
  if (ReadFile(folder / "resources.hash") == hash && fs::exists(folder / "resources.zip")) return;
  // The old hash goes before the zip changes and the new one comes after it. A pack that stops in
  // between leaves no hash, and the next one writes the zip again.
  fs::remove(folder / "resources.hash");
  ReplaceFile(folder / "resources.zip", Zip(shelf, cache));
  ReplaceFile(folder / "resources.hash", hash);
}

}  // namespace

int WriteContent(Shelves shelves, const Cache& cache, const fs::path& folder) {
  const fs::path bundleFolder = folder / "server" / kBundleFolder;
  fs::create_directories(bundleFolder);
  const auto earlier = EarlierItems(bundleFolder);

  std::vector<const Shelves::value_type*> bundles;
  for (const auto& shelf : shelves) {
    if (shelf.first.kind == Destination::Bundle) bundles.push_back(&shelf);
  }
  // The list has its full size beforehand, so each worker fills its own place without a lock, and
  // the order does not depend on who finishes first.
  std::vector<Json> items(bundles.size());
  std::atomic<int> written = 0;
  InParallel(bundles.size(), [&](size_t i) {
    const auto& [destination, shelf] = *bundles[i];
    const std::string hash = HashOf(destination.bundle, shelf);
    const auto found = earlier.find(hash);
    if (found != earlier.end() &&
        fs::exists(bundleFolder / found->second["fileName"].get<std::string>())) {
      items[i] = found->second;
    } else {
      items[i] = WriteBundle(destination.bundle, hash, shelf, cache, bundleFolder);
      ++written;
    }
  });

  const Blob catalogue = Blob::Of(Json{{"items", items}, {"source", "brinko-pack"}}.dump());
  Shelf& resources = shelves[{Destination::Resources}];
  Shelf& server = shelves[{Destination::Server}];
  resources["AssetBundleInfo/Linux" / kCatalogueName] = catalogue;
  server[kBundleFolder / kCatalogueName] = catalogue;

  std::set<fs::path> bundleFiles;
  // The bundles are not on the server's shelf; without these names WriteLooseFiles would delete
  // them.
  for (const Json& item : items)
    bundleFiles.insert(kBundleFolder / item["fileName"].get<std::string>());
  WriteResources(resources, cache, folder);
  WriteLooseFiles(server, cache, folder / "server", std::move(bundleFiles));
  WriteLooseFiles(shelves[{Destination::Files}], cache, folder / "files", {});
  return written;
}

}  // namespace brinko::pack
