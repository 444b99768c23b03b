#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brinko {

/// Gives its object's audio source the built-in clip at a path in which "%lang" is the language.
class AudioLangLoader final : public Component {
 public:
  explicit AudioLangLoader(std::string path) : path(std::move(path)) {}

  std::string path;

  void Start() override;
};

}  // namespace brinko
