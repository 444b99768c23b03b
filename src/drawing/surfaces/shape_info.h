#pragma once

#include <string>
#include <utility>

namespace brinko {

/// Names a shape for the games that draw shapes: its question on the achievement card, and the
/// name of its spoken clips.
struct ShapeInfo {
  std::string ac;
  std::string nameAudio;

  ShapeInfo(std::string ac, std::string nameAudio)
      : ac(std::move(ac)), nameAudio(std::move(nameAudio)) {}
};

}  // namespace brinko
