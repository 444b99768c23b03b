#pragma once

#include <string>

#include "platform/audio/samples.h"

namespace brinko::pack {

/// The bytes of an Ogg Vorbis file; the same bytes for the same samples.
std::string EncodeOgg(const Samples& samples);

}  // namespace brinko::pack
