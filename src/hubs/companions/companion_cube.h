#pragma once

#include "core/modes.h"
#include "experiences/letter.h"

namespace brinko {

class Companion_In_Cube;

/// On a target's object: stands an intelligence's companion there, inside its hub.
class Companion_Cube final : public Letter {
 public:
  INTELLIGENCE intelligenceInCube = INTELLIGENCE::LIN;

  /// Makes the hub, and gives the new root of the companion, or of the two, for the caller to
  /// place.
  Object& GetCompanionPreprocessed(INTELLIGENCE inte, std::string type);
  void CreateHub(INTELLIGENCE inte, std::string type);
  void CreateOutline();

 private:
  /// Holds all but the companion.
  Object& Stage();
  Companion_In_Cube& AddCompanion(std::string costume, float scale, Vec3 position,
                                  float turn = 180);
  Object& CreateCouple();
  Object& CreateWithMirror();

  Ref<Object> stage;
};

/// A standing mirror that faces +z and shows what is on `kMirroredLayer`. Child 0 is its glass.
void BuildMirror(Object& root);
inline constexpr int kMirroredLayer = 8;

}  // namespace brinko
