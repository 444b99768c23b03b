#pragma once

#include "challenges/kit/syllables/syl_word.h"
#include "platform/physics/handlers.h"
#include "platform/render/sprite_renderer.h"

namespace brinko::blackboard {

/// A round 3D button, under the picture of its word, that has the board above it say that word.
class Blackboard_Button final : public Component, public PressHandler {
 public:
  std::string i18;
  /// The word outside Chile; empty when it is the same.
  std::string i18latam;
  SylWord word;
  Ref<SpriteRenderer> picture;

  /// The word's id in the child's country.
  std::string WordId() const;
  /// Takes the word and its picture, and shows the button.
  void Init(SylWord sw, Asset<Sprite> card);

  void OnPress() override;
};

}  // namespace brinko::blackboard
