/*
 * Finds an asset by name under several prefixes and in up to three sources. The public lookups
 * build on `Find`, which has `PathsOf` join the name to each prefix and takes the first hit.
 * `Find` itself logs nothing; warnings and missing reports are left to its callers.
 */
#include "content/vfs.h"

#include "content/ab_manager.h"
#include "content/async_asset_loader.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/object_template.h"

namespace brinko {

template <class T>
Asset<T> VFS::Find(std::string_view name) const {
  const std::vector<std::string> paths = PathsOf(name);
  Asset<T> asset;
  // The source outranks the prefix. With prefixes "/es/" and "/", a bundle's "/cat" is taken
  // before a built-in "/es/cat". Once an asset is found, the remaining passes do nothing.
  for (const std::string& path : paths) {
    if (!asset && assetLoader) asset = assetLoader->GetAsset<T>(path);
  }
  for (const std::string& path : paths) {
    if (!asset && useAB) asset = ABManager::Instance().GetAsset<T>(path);
  }
  for (const std::string& path : paths) {
    if (!asset) asset = Resources::Load<T>(path);
  }
  return asset;
}

// `Find` is defined only in this file, so a new kind of asset needs a line here, or its users will
// not link.
template Asset<AudioClip> VFS::Find(std::string_view) const;
template Asset<Material> VFS::Find(std::string_view) const;
template Asset<Model> VFS::Find(std::string_view) const;
template Asset<ObjectTemplate> VFS::Find(std::string_view) const;
template Asset<Sprite> VFS::Find(std::string_view) const;
template Asset<TextAsset> VFS::Find(std::string_view) const;
template Asset<Texture> VFS::Find(std::string_view) const;

VFS VFS::InBundles(std::vector<std::string> locations) {
  VFS vfs(std::move(locations));
  vfs.useAB = true;
  return vfs;
}

void VFS::ReportMissing(std::string_view name) const {
  LogMissing(fmt::format("{} (under {})", name, fmt::join(locations, ", ")));
}

std::vector<std::string> VFS::PathsOf(std::string_view name) const {
  std::vector<std::string> paths = locations;
  for (std::string& path : paths)
    path += name;
  return paths;
}

void VFS::WarnNotFound(std::string_view name) {
  LogWarning("Not Found! {}", name);
}

}  // namespace brinko
