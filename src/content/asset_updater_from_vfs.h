#pragma once

#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/component.h"

namespace brinko {

class Animator;
class Image;
class Material;
class Renderer;

/// An asset's name and who receives it: the first of these that is set.
struct FileTypeVfs {
  std::string assetName;
  Ref<Image> image;
  /// Takes the controller of the model of that name.
  Ref<Animator> animator;
  Ref<Renderer> renderer;
  /// Is replaced by the material found.
  Asset<Material> material;
  /// Also gives `material` the texture of the same name.
  bool materialTexture = false;
};

/// Fills parts of a scene from the activity's bundles before the first frame, in the app's language
/// where an asset has one.
class AssetUpdaterFromVFS final : public Component {
 public:
  std::vector<FileTypeVfs> files;
  void Start() override;
};

}  // namespace brinko
