#pragma once

#include <span>

#include "platform/assets/bundle.h"

namespace brinko {

class Sprite;

/// The entries whose paths have that ending, bundle after bundle.
std::vector<AssetEntry> FindEnding(std::span<const Asset<Bundle>> bundles, std::string_view ending);

/// The first of the entries that is a T. A sprite is the caller's own, to rename or re-pivot.
template <class T>
Asset<T> LoadFirstMatch(const std::vector<AssetEntry>& entries) {
  Asset<T> asset = LoadFirst<T>(entries);
  if constexpr (std::same_as<T, Sprite>) {
    if (asset) return MakeAsset<T>(*asset);
  }
  return asset;
}

}  // namespace brinko
