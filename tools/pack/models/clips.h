#pragma once

#include "tools/pack/frame/source.h"
#include "tools/pack/models/figure.h"

namespace brinko::pack {

/// Works a clip's description, whose values count from the pose at rest, into keys for the nodes.
Figure::Clip BakeClip(std::string name, const Source& description, const Figure& figure);

}  // namespace brinko::pack
