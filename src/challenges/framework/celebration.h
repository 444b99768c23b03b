#pragma once

#include "theme/place.h"

namespace brinko {

class Text;

/// What the level overlay, the results and the treasure have in common.
namespace Celebration {

/// Slowly turning rays of light.
Object& AddRays(Object& parent, const theme::Place& place);
/// A strip with a heading.
Object& AddRibbon(Object& parent, std::string name, Text text, const theme::Place& place);
/// Grows from nothing, with a bounce.
void PopIn(Object& object, float delay = 0);
/// Fades the object and all below it in.
void FadeIn(Object& object);

}  // namespace Celebration
}  // namespace brinko
