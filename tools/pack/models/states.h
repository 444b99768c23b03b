#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/models/figure.h"

namespace brinko::pack {

/// Gives a figure whose nodes are built its state machines, and the clips that they play.
void AddStates(Job& job, const Source& description, Figure& figure);

}  // namespace brinko::pack
