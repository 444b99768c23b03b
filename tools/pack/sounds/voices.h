#pragma once

#include <string_view>

#include "platform/audio/speech.h"

namespace brinko::pack {

/// The line in a character's voice ("teacher", "companion", "tovi"...; docs/sound.md lists them)
/// and in "es", "en" or "pt". Throws std::invalid_argument for an unknown character or language.
SpokenLine Say(std::string_view character, std::string_view language, std::string_view text);

}  // namespace brinko::pack
