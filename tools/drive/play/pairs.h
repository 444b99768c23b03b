#pragma once

#include "tools/drive/play/player.h"

namespace brinko::PairedTerms {
class PairedTermsController;
}

namespace brinko::drive {

/// Joins one left card of the pairs that is still open to its partner, or to another open card
/// for a mistake, by dragging from dot to dot.
void JoinAPair(Play& play, const PairedTerms::PairedTermsController& pairs);

}  // namespace brinko::drive
