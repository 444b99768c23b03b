#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ar/target_records.h"
#include "ar/target_scene.h"
#include "core/modes.h"
#include "platform/base/math.h"

namespace brinko {

/// A word, or a scene of several objects, that is to be downloaded and stood on a target.
struct ExperienceRequest {
  std::string slug;
  /// Empty for the word's own.
  std::string slugEnv;
  bool addLetter = false;
  bool onlySound = false;
  bool withCube = true;
  std::optional<InfoTypeLetters> itl;
  /// Read only when the dependencies are worked out from the slug.
  bool addEnv = true;
  bool addWord = true;
  /// The keys of its bundles, with "*" for the language. Left empty, they are those of the word.
  std::vector<std::string> dependencies;
  /// What the slug "number" counts to.
  int number = 0;
};

/// A companion with its hub of activity buttons.
struct CompanionRequest {
  INTELLIGENCE intelligence = INTELLIGENCE::LIN;
  /// Empty for the intelligence's own hub.
  std::string type;
  /// Empty for the name of the intelligence.
  std::string slugAudioCompanion;
  bool withCube = false;
  bool addOutline = false;
};

/// How each kind of content is built, on the object that `gen` is on. The layers above fill these
/// in as they register, and that outlives the world. A kind with no builder is not placed.
struct ContentBuilders {
  static ContentBuilders& Registered();

  /// Adds the word scene builder to a target's object.
  std::function<TargetScene&(Object& target)> scene;
  std::function<void(TargetScene& gen, const ExperienceRequest& request)> experience;
  /// A blackboard or the kite game, which download nothing.
  std::function<void(TargetScene& gen, const std::string& slug)> game;
  std::function<void(TargetScene& gen)> broadcast;
  std::function<void(TargetScene& gen, const CompanionRequest& request)> companion;
  /// A button, at a local position, that opens the activity.
  std::function<void(TargetScene& gen, Vec3 position, const std::string& slug)> challengeButton;
};

}  // namespace brinko
