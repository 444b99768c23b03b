#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

namespace brinko::syllable_building {

/// The name of an activity's definition for the child's country: outside Chile its "_latam" one,
/// where there is one.
std::string DefinitionName(std::string_view slug, bool chile);
/// The definition of that name as read; none where it is missing or is not JSON.
std::optional<Json> DefinitionJson(std::string_view name);

}  // namespace brinko::syllable_building
