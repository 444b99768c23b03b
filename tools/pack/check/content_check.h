#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brinko::pack {

struct ContentReport {
  int words = 0;
  /// Different ones: a picture that has several paths counts once.
  int pictures = 0;
  int models = 0;
  std::vector<std::string> problems;
};

/// Reads a packed content folder as the app would. It checks every bundle and bundle list, the text
/// tables, each word's names, syllables, picture and model, and that each template's builder is
/// registered, so register those first. It listens to every spoken line: see speech_check.h.
ContentReport CheckContent(const std::filesystem::path& folder);

}  // namespace brinko::pack
