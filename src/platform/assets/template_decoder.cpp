/*
 * Makes object templates from two kinds of entry: a Model goes to the decoder that was set, and a
 * Template holds the name of a registered builder. The new template captures that builder and so
 * keeps it alive.
 */
#include "platform/assets/template_decoder.h"

#include "platform/base/log.h"
#include "platform/scene/object_template.h"

namespace brinko {
namespace {

TemplateDecoder modelDecoder = nullptr;

}  // namespace

void SetModelTemplateDecoder(TemplateDecoder decoder) {
  modelDecoder = decoder;
}

Asset<ObjectTemplate> AssetDecoder<ObjectTemplate>::Decode(const AssetEntry& entry) {
  // With no decoder set, a Model falls through to the next test and is absent.
  if (entry.Kind() == AssetKind::Model && modelDecoder) return modelDecoder(entry);
  if (entry.Kind() != AssetKind::Template) return nullptr;

  const std::string builderName = entry.Read();
  const Asset<ObjectTemplate> builder = Templates::Find(builderName);
  if (!builder) {
    LogMissing(builderName);
    return nullptr;
  }
  // Copies are named after the asset, since one builder may serve several.
  return MakeAsset<ObjectTemplate>(entry.Name(),
                                   [builder](Object& root) { builder->BuildInto(root); });
}

}  // namespace brinko
