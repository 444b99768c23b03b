#pragma once

#include "content/asset_bundle_bank.h"
#include "platform/scene/object_template.h"

namespace brinko {

/// What the loaders of 3D objects share. After an error, their results are the last load's.
class ObjectLoader : public Component {
 public:
  Asset<ObjectTemplate> prefab;
  AssetBundleBank bank;

  bool Error() const { return error; }
  /// Stays true after an error.
  bool IsLoading() const { return isLoading; }

 protected:
  /// False on an error.
  Async<bool> LoadBank(std::string slug, std::vector<std::string> dependencies);

  bool error = false;

 private:
  bool isLoading = false;
};

}  // namespace brinko
