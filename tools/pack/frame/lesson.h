#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/json.h"
#include "tools/pack/frame/project.h"

namespace brinko::pack {

/// A manifest's `lesson` in one language, checked, with all that must be made for it.
struct Lesson {
  struct Line {
    Source description;
    /// Empty for the lesson's own.
    std::string language;
  };

  /// What the app builds the scene from.
  Json script;
  /// How many different questions one play asks.
  int questions = 0;
  /// Descriptions of assets, by their ids in the script.
  std::map<std::string, Line> sounds;
  std::map<std::string, Source> pictures;
  /// The ids of the models that its templates show.
  std::set<std::string> models;
};

/// Throws a SourceError for anything that could not be played.
Lesson ReadLesson(const Source& source, const Project& project);

}  // namespace brinko::pack
