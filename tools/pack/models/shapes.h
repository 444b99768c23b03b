#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/models/figure.h"

namespace brinko::pack {

/// The shape that a part's first key names, bent and tapered but not yet moved, turned or scaled.
/// `measured` is the part whose size decides the number of facets.
/// `facets` scales the number of sides that a solid has when it does not give its own.
Figure::Piece MakeShape(Job& job, const Source& part, const Source& measured, Finish finish,
                        float facets = 1);

}  // namespace brinko::pack
