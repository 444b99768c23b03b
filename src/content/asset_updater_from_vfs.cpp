/*
 * Walks the list once on `Start` and gives each entry's receiver the asset of its name, looked up
 * first in the language's folder.
 */
#include "content/asset_updater_from_vfs.h"

#include "content/vfs.h"
#include "core/language.h"
#include "platform/animation/animator.h"
#include "platform/model/model.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"

namespace brinko {

void AssetUpdaterFromVFS::Start() {
  const VFS vfs = VFS::InBundles({"/" + Language::Code() + "/", "/"});
  for (FileTypeVfs& file : files) {
    if (file.image) {
      file.image->sprite = vfs.Require<Sprite>(file.assetName);
    } else if (file.animator) {
      const Asset<Model> model = vfs.Require<Model>(file.assetName);
      // A model that is not found takes the animator's controller away.
      file.animator->SetController(model ? model->Controller() : nullptr);
    } else if (file.renderer) {
      file.renderer->SetMaterial(vfs.Require<Material>(file.assetName));
    } else if (file.material) {
      file.material = vfs.Require<Material>(file.assetName);
      // The lookup has just replaced `material`, possibly with nothing, so it is tested again.
      if (file.material && file.materialTexture)
        file.material->texture = vfs.Require<Texture>(file.assetName);
    }
  }
}

}  // namespace brinko
