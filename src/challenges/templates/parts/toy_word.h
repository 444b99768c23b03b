#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"

namespace brinko {

/// A new root with the word's capitals in toy letters, from its origin along x, each of its own
/// colour unless one is given. A character that has no letter is left out.
Object& SpellInToyLetters(const Text& word, std::optional<Color> color = std::nullopt);

}  // namespace brinko
