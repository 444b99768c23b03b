#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace brinko {
class Model;

/// The one that explains an activity and praises each level, which every activity shows.
inline constexpr char kCompanionModel[] = "Prefabs/Companions/companion";

/// Builds a built-in model of the companion into `root`, with its `Speak`, `CompanionEyes` and
/// `CompanionAccesoriesSwitcher`. It faces +z.
void BuildCompanion(Object& root, std::string_view model = kCompanionModel);
/// The same from another model of it with the same nodes, such as one with fewer facets.
void BuildCompanion(Object& root, const Model& model);

}  // namespace brinko
