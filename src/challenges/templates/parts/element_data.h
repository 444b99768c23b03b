#pragma once

#include <string>

#include "core/texts.h"

namespace brinko {

/// One thing that an option shows: a sound, a picture and a text.
struct ElementData {
  std::string audioId;
  std::string spriteId;
  Text text;

  /// `text`, or else the name of `audioId`.
  Text GetText() const {
    return text.IsEmpty() ? Texts::GetTextNameCharacter(audioId).Capitalized() : text;
  }
};

}  // namespace brinko
