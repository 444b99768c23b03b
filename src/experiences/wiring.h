#pragma once

#include <string_view>

namespace brinko {

/// How an experience's word, character and environment are handed to the scene builder.
struct Wiring {
  /// Whether a piece is placed, and whether on a cube.
  enum class Stand { Absent, Flat, OnCube, AsAsked };
  enum class InChallenge { Same, CharacterAlone, CharacterOnCube, Only };
  enum class Variant {
    Plain,
    /// The pieces are built before the text is written.
    Standard,
    /// `GetEnvironment` builds from the character's template: the character, or the environment.
    SceneAsCharacter,
    SceneAsEnvironment,
    EnvironmentFirst,
    /// The character follows as a second environment.
    TwoEnvironments,
  };

  /// Null for a slug that has no row.
  static const Wiring* Of(std::string_view slug);

  Stand text = Stand::Absent;
  Stand character = Stand::Absent;
  Stand environment = Stand::Absent;
  Variant variant = Variant::Plain;
  InChallenge inChallenge = InChallenge::Same;
  bool highlight = false;
  bool twoLines = false;
  /// The request may leave the word out.
  bool optionalWord = false;
};

}  // namespace brinko
