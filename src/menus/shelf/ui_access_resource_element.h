#pragma once

#include "platform/scene/object.h"

namespace brinko {

/// Lists the printable documents of the catalogue: the one downloaded in this run, or else the
/// stored one. A card is named "Resource" and its place in the catalogue, from 0.
void BuildResourcesSection(Object& content);

}  // namespace brinko
