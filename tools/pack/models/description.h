#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "tools/pack/frame/job.h"

namespace brinko::pack {

/// A model's description, given by name or in place, with what it is `like` merged in and its
/// parameters filled: from `arguments` where they give one, else from its own `with`.
Source ResolveDescription(Job& job, const Source& description, const Source& arguments = {});

/// The fields of `base`, replaced or joined by those of `over`.
Source Overlaid(const Source& base, const Source& over);

/// One number stands for all the axes.
Vec2 ReadVec2(const Source& source);
Vec3 ReadVec3(const Source& source, Vec3 fallback);
/// One number is a height, or a turn about the upright axis.
Vec3 ReadUpright(const Source& source);
/// A name from the description "stock/palette", or hex digits.
Color ReadColor(Job& job, const Source& source);

}  // namespace brinko::pack
