#pragma once

#include "platform/render/camera_effects.h"
#include "platform/render/environment.h"
#include "platform/render/gl/view.h"

// Each of these shades a whole area of the view, and leaves the view bound.
namespace brinko::gl {

/// A backdrop drawn once at the viewport's size, and what it shows.
struct KeptBackdrop {
  const Target* picture = nullptr;
  uint64_t content = 0;
};

void PaintSky(const View& view, const Mat4& clipToDirection, const SkyGradient& sky);
/// Crops the picture evenly so that it covers the viewport. Tells the copy it was drawn from, if
/// it is kept.
KeptBackdrop PaintBackground(const View& view, const Texture& picture);
/// The picture that `PaintBackground` keeps of a backdrop whose content is `content`, drawn at
/// `size`, as `Device::KeptFor` gives it: asked for in this frame, with what is kept of it.
const Target* KeptBackdropPicture(Device& device, uint64_t content, PixelRect size);

/// Softens the stair-stepped edges within `area`. Multisampling would cost a software renderer
/// several times the whole frame. Where `area` shows nothing but `backdrop`, outside the `drawn`
/// boxes, the backdrop's own smoothed copy gives the same pixels for less. `unsmoothed`, if given,
/// holds the view's target as it is now, before smoothing, and also where this frame paints
/// nothing: the edges are then smoothed from it. `stencilClear` tells that the target's stencil
/// is clear within `area`, wherever this frame may draw, as it is once the view was cleared in it.
void SmoothEdges(const View& view, PixelRect area, std::span<const PixelRect> drawn = {},
                 KeptBackdrop backdrop = {}, const Target* unsmoothed = nullptr,
                 bool stencilClear = false);
/// Makes the smoothed copy of a kept backdrop that `SmoothEdges` takes, ahead of the frames that
/// take it, and the copy's scratch target. What the view's target holds is then lost.
void KeepSmoothedBackdrop(const View& view, KeptBackdrop backdrop);
void ApplyBloom(const View& view, const Bloom& bloom);
void ApplyColorGrade(const View& view, const ColorGrade& grade);

}  // namespace brinko::gl
