#pragma once

#include <string>

#include "platform/scene/world.h"

namespace brinko {

/// What passes between the choice of a target's content and the scripts that build that content.
struct ContentChoices final : Service {
  static ContentChoices& Instance() { return World::Get<ContentChoices>(); }

  // Written as content is chosen.

  /// The set of crayons of the word "colour", as "BRINKO" or "RYB".
  std::string modeCrayons = "BRINKO";
  /// The pet of the painting activity: "both", "cat" or "dog".
  std::string petSelected;
  /// The edition of the reading-and-writing cover in view: 'C', 'V' or 'H'.
  char typeCover = 'C';
  /// The workbook's character is to open `hubType`, and not just stand there.
  bool bookCharacterFromHub = false;
  /// The same for the teacher of the regional edition.
  bool teacherFromHub = false;
  bool teacherFromDino = false;
  /// The teacher's first scene came last, so the cover's own is next.
  bool readyScene1 = false;
  /// The teacher has introduced herself, so she next invites the child to learn.
  bool teacherReadyHelloIam = false;
  /// The teacher of a hub spoke last time, so she keeps quiet this time.
  bool teacherReadyPlayHub = false;
  /// Sight-word bubbles may show.
  bool SWBoolChecker = false;

  // Written by the content, and read as targets come and go.

  /// The model chosen in the modelling-clay activity.
  std::string clayObjectSelected;
  /// The realistic pet chosen on the shelf.
  std::string slugPet;
  /// The kite game stands on its target.
  bool kiteGameCreated = false;
};

}  // namespace brinko
