#pragma once

#include <functional>

#include "experiences/catalogue/behaviour_rules.h"
#include "platform/scene/object.h"

namespace brinko {

/// Local values, in widths of the target.
struct Stance {
  float scale = 1;
  Vec3 position{0};
  Vec3 rotation{0, 180, 0};
};

struct TapSphere {
  float radius = 0.7f;
  Vec3 center{0, 0.5f, 0};
};

/// How an environment is set round the cube. Many words share one.
struct Setting {
  Stance stance;
  /// A clip of the environment's own list.
  std::string ambience;
  /// A built-in template under "Prefabs/" that joins it.
  std::string extra;
  Stance extraStance{.rotation = Vec3(0)};
  /// Built-in templates that join it besides.
  std::vector<std::pair<std::string, Stance>> moreExtras;
  /// Its children "SightWordController (1)" and "(2)" hold sight words of Spanish and Portuguese.
  bool sightWordsOutOfEnglish = false;
  /// The built-in water cube, with its waves and its loop of water, in place of a template.
  bool waterCube = false;
};

/// An empty object that holds the character, outside an activity.
struct Container {
  std::string name;
  Stance stance;
  /// Copies of the character beside it, each with its own behaviour and tap.
  std::vector<Stance> copies;
  /// Copies of the model alone, which answer nothing.
  std::vector<Stance> bareCopies;
  /// A built-in template under "Prefabs/" on which they all stand.
  std::string base;
  Stance baseStance{.rotation = Vec3(0)};
};

/// All that sets one word of the catalogue apart.
struct WordRow {
  std::string slug;
  /// Empty for the slug.
  std::string wordId;
  /// Raises the 3D text.
  std::optional<float> raise;
  Stance stance;
  /// Where it differs inside an activity.
  std::optional<Stance> stanceInChallenge;
  /// The share of its size that the whole scene keeps on a print that stands before the camera,
  /// where the scene comes out of the print towards the child and looms larger than on a page.
  float standing = 1;
  /// The share that it keeps where a page lifts it onto the cube that it brings, nearer the camera,
  /// for the scenes that would otherwise reach the top of the screen there.
  float onAPage = 1;
  TapSphere sphere;
  std::optional<TapSphere> sphereInChallenge;
  std::optional<Container> container;
  /// The cube face for which the sea replaces the camera's picture.
  std::string underwaterOn;
  /// The cube face for which space replaces the camera's picture.
  std::string spaceOn;
  Setting setting;
  /// A loop of the character's own list that plays on it, for a word with no environment.
  std::string characterAmbience;
  BehaviourRules behaviour;
  /// For a character with a behaviour of its own: adds that, and gives the object to be tapped.
  std::function<Object&(Object& character, const BehaviourRules& rules)> addBehaviour;
  /// Runs first, and may change the row for this one showing.
  std::function<void(WordRow& row)> onCreated;
};

}  // namespace brinko
