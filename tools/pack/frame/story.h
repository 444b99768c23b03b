#pragma once

#include <map>
#include <string>

#include "platform/storage/json.h"
#include "tools/pack/frame/source.h"

namespace brinko::pack {

/// A manifest's `story` in one language, checked: the script the app reads, and what it says.
struct StoryScript {
  Json script;
  /// Spoken lines by clip id: the pages' narration, the keywords, the questions and options.
  std::map<std::string, Source> sounds;
};

/// Throws a SourceError for anything the story scene could not play. `spares` gives the picture
/// that each spare wrong picture of the picture questions shows, by its id: the script names those
/// that show a thing the story draws, which are never offered as wrong.
StoryScript ReadStory(const Source& source, const std::map<std::string, std::string>& spares = {});

}  // namespace brinko::pack
