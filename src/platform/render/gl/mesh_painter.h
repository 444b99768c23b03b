#pragma once

#include <span>

#include "platform/render/gl/lighting.h"
#include "platform/render/gl/view.h"
#include "platform/render/render_queue.h"

namespace brinko::gl {

/// Draws the items in order into the bound view; each run of neighbours that differ only in place,
/// colour and blend weight is one call.
void PaintMeshes(const View& view, const Lighting& lighting,
                 std::span<const RenderQueue::MeshItem* const> items);

/// Binds the material's texture to unit 0 as its meshes are drawn with it, if it has one.
void BindTexture(const Material& material);

}  // namespace brinko::gl
