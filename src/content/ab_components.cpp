/*
 * On `Start`, each component looks up its `path` in the activity's bundles and hands the asset to
 * its object's audio source or image, or instantiates it.
 */
#include "content/ab_components.h"

#include "content/vfs.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/ui/image.h"

namespace brinko {

void ABAudio::Start() {
  object->Get<AudioSource>()->clip = VFS::InBundles({""}).Require<AudioClip>(path);
}

void ABSprite::Start() {
  object->Get<Image>()->sprite = VFS::InBundles({""}).Require<Sprite>(path);
}

void ABInstancer::Start() {
  if (const auto found = VFS::InBundles({""}).Require<ObjectTemplate>(path)) found->Instantiate();
}

}  // namespace brinko
