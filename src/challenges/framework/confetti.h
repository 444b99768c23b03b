#pragma once

#include "platform/base/asset.h"
#include "platform/scene/object.h"

namespace brinko {

class Sprite;

/// Throws pieces up from the middle of its rectangle, and lets them flutter down through it.
class Confetti final : public Component {
 public:
  /// Without a picture the pieces are coloured paper.
  static Confetti& Throw(Object& parent, std::string name, int count, Asset<Sprite> picture = {});

  /// A piece that has fallen out comes in again from the top.
  bool raining = true;

  void Update() override;

 private:
  struct Piece {
    Ref<Object> object;
    Vec2 velocity{0};
    /// In degrees a second.
    float spin = 0;
    float phase = 0;
  };

  std::vector<Piece> pieces;
  bool isPaper = true;
};

}  // namespace brinko
