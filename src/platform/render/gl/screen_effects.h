#pragma once

#include "platform/render/camera_effects.h"
#include "platform/render/environment.h"
#include "platform/render/gl/view.h"

// Each of these shades a whole area of the view, and leaves the view bound.
namespace brinko::gl {

void PaintSky(const View& view, const Mat4& clipToDirection, const SkyGradient& sky);
/// Crops the picture evenly so that it covers the viewport.
void PaintBackground(const View& view, const Texture& picture);

/// Softens the stair-stepped edges within `area`. Multisampling would cost a software renderer
/// several times the whole frame.
void SmoothEdges(const View& view, PixelRect area);
void ApplyBloom(const View& view, const Bloom& bloom);
void ApplyColorGrade(const View& view, const ColorGrade& grade);

}  // namespace brinko::gl
