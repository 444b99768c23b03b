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

/// Throws a SourceError for anything the story scene could not play.
StoryScript ReadStory(const Source& source);

}  // namespace brinko::pack
