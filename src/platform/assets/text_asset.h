/*
 * Holds the whole content of a Text entry under its file name; other kinds decode to absent.
 */
#pragma once

#include <string>

#include "platform/assets/asset_entry.h"

namespace brinko {

struct TextAsset {
  std::string name;
  std::string text;

  static Asset<TextAsset> Decode(const AssetEntry& entry) {
    if (entry.Kind() != AssetKind::Text) return nullptr;
    return MakeAsset<TextAsset>(entry.Name(), entry.Read());
  }
};

}  // namespace brinko
