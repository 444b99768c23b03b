#pragma once

#include "platform/assets/asset_entry.h"

namespace brinko {

using TemplateDecoder = Asset<ObjectTemplate> (*)(const AssetEntry& model);

/// Lets entries of the kind Model load as object templates. Without a decoder they are absent.
void SetModelTemplateDecoder(TemplateDecoder decoder);

}  // namespace brinko
