#pragma once

#include "tools/pack/frame/job.h"
#include "tools/pack/models/figure.h"

namespace brinko::pack {

/// Gives a figure whose nodes are built its state machines, and the clips that they play.
void AddStates(Job& job, const Source& description, Figure& figure);
/// A further state machine on the node, whose states play the description's clips.
void AddMachine(Job& job, const Source& description, const std::string& node, const Source& machine,
                Figure& figure);

}  // namespace brinko::pack
