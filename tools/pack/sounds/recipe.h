#pragma once

#include <filesystem>
#include <variant>
#include <vector>

#include "platform/audio/samples.h"
#include "tools/pack/sounds/score.h"
#include "tools/pack/sounds/sweep.h"

namespace brinko::pack {

/// A sound as layers that are mixed and levelled.
struct Recipe {
  struct Layer {
    /// A path is a recording.
    std::variant<Score, Sweep, std::filesystem::path> source;
    /// When it starts, each time that it does.
    std::vector<float> at = {0};
    /// Against the other layers, each of which is levelled first.
    float volume = 1;
    /// Faster is also higher.
    float speed = 1;
  };

  std::vector<Layer> layers;
  /// Where the sound fades out or loops. Zero: where it dies away, or a loop's longest score ends.
  float seconds = 0;
  /// What rings past the end is folded into the start, so that the joint cannot be heard.
  bool loop = false;
  /// Against the standard loudness.
  float volume = 1;
};

/// Throws when the soundfont or a recording cannot be read, or the result is silent.
Samples Render(const Recipe& recipe);

/// The installed recording of that name ("cow", "kettle"). Throws std::invalid_argument without
/// one.
std::filesystem::path FindRecording(std::string_view name);

}  // namespace brinko::pack
