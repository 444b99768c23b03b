#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/render_queue.h"

namespace brinko::gl {

/// All that decides the picture that a camera paints, as bytes: its place, settings, target and
/// effects, the lights and the environment, and every mesh and list in its queue, with what their
/// materials, meshes and textures hold. Two equal keys paint the same pixels, so a target that
/// still holds the picture of a key need not be painted again. A `lasting` key holds nothing of
/// this run's own, and so names the same picture in another run of the same build and content.
std::string ViewKey(const Camera& camera, const RenderQueue& queue,
                    std::span<const Light* const> lights, const Environment& environment,
                    bool lasting = false);
/// The same for the overlay's lists, with the size of the screen that they are drawn on.
std::string OverlayKey(const RenderQueue& queue);

/// Parts of a view key, hashed as `std::hash` hashes a string: a camera's own, with its lights and
/// environment; a mesh of its queue; and one command of a list.
size_t HashedCameraKey(const Camera& camera, std::span<const Light* const> lights,
                       const Environment& environment);
size_t HashedMeshKey(const RenderQueue::MeshItem& item);
/// Of one command's key, its hash as `std::hash` gives it for a string. Without `withViewPictures`,
/// what a view draws into the texture that the command shows is left out.
size_t HashedCommandKey(const RenderQueue::ListItem& item, const DrawList::Command& command,
                        bool withViewPictures = true);

}  // namespace brinko::gl
