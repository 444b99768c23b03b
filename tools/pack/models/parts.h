#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/models/figure.h"

namespace brinko::pack {

/// Builds a list of parts into a node of the figure. `facets` scales the sides of its solids.
void AddParts(Job& job, const Source& parts, int node, Figure& figure, float facets = 1);

}  // namespace brinko::pack
