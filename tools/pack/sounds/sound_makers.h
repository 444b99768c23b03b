#pragma once

#include "tools/pack/frame/maker.h"

namespace brinko::pack {

/// "say", "sound", "alphabet" and "syllables".
void AddSoundMakers(Makers& makers);

}  // namespace brinko::pack
