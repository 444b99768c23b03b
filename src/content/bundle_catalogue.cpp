/*
 * Turns the catalogue in the app's resources into a map by bundle key, and builds the address from
 * which each item is downloaded. Keys are stored just as the resource spells them and `Find`
 * compares them exactly, so a key with "*" has to go through `ResolveKey` first.
 */
#include "content/bundle_catalogue.h"

#include "core/hosts.h"
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/json_record.h"

namespace brinko {
namespace {

struct ABInfo {
  std::vector<AbItem> items;

  void Fields(JsonFields& field) { field("items", items); }
};

}  // namespace

// No slash is put after the host, so `Hosts::Content()` has to end in one.
std::string AbItem::Url() const {
  return fmt::format("{}v2.63/{}/{}", Hosts::Content(), kBundlePlatform, fileName);
}

void AbItem::Fields(JsonFields& field) {
  field("assetBundle", assetBundle);
  field("versionHashStr", versionHashStr);
  field("crc", crc);
  field("size", size);
  field("fileName", fileName);
}

BundleCatalogue BundleCatalogue::Load() {
  const std::string path = fmt::format("AssetBundleInfo/{}/assetBundleInfo", kBundlePlatform);
  const auto resource = Resources::Load<TextAsset>(path);
  auto info = resource ? ParseRecord<ABInfo>(resource->text) : std::nullopt;
  BundleCatalogue catalogue;
  if (!info) {
    LogMissing(path);
    return catalogue;
  }
  // Of two items with the same key, the later one stays.
  for (const AbItem& item : info->items)
    catalogue.items[item.assetBundle] = item;
  return catalogue;
}

std::string BundleCatalogue::ResolveKey(std::string_view key) {
  return FoldPath(ReplaceAll(key, "*", Language::LowerCode()));
}

const AbItem* BundleCatalogue::Find(std::string_view key) const {
  const auto found = items.find(key);
  return found == items.end() ? nullptr : &found->second;
}

}  // namespace brinko
