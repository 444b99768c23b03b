#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace brinko {

/// Builds a built-in model of the companion into `root`, with its `Speak`, `CompanionEyes` and
/// `CompanionAccesoriesSwitcher`. It faces +z.
void BuildCompanion(Object& root, std::string_view model = "Prefabs/Companions/companion");

}  // namespace brinko
