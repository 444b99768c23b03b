/*
 * Looks assets up by path and applies one rule to absence: `Checked` logs a required asset that
 * was not found and hands the result on either way.
 */
#pragma once

#include <string>

#include "content/ab_manager.h"
#include "content/need.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"

namespace brinko {

template <class T>
Asset<T> Checked(Asset<T> asset, std::string_view name, Need need) {
  if (!asset && need == Need::Required) LogMissing(name);
  return asset;
}

template <class T>
Asset<T> LoadBuiltIn(const std::string& path, Need need = Need::Required) {
  return Checked(Resources::Load<T>(path), path, need);
}

/// From the activity's bundles, or else from the built-in copy under "AssetBundle/".
template <class T>
Asset<T> LoadContent(const std::string& path, Need need = Need::Required) {
  // `need` goes only to the second lookup, so absence is judged once both places have been tried.
  if (Asset<T> asset = ABManager::Instance().GetAsset<T>(path)) return asset;
  return LoadBuiltIn<T>("AssetBundle/" + path, need);
}

}  // namespace brinko
