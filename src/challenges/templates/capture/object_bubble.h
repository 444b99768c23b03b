#pragma once

#include "challenges/cards/card_rows.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/text/text_style.h"

namespace brinko::capture {

/// Floats around the player, who is at the origin, and keeps what it holds upright for them.
class ObjectBubble final : public Component {
 public:
  std::string id;
  /// None takes the game's card.
  UniqueCard ac;
  bool rightAnswer = false;
  /// Said when it comes into the aim.
  Asset<AudioClip> clip;
  /// Degrees a second.
  float rotSpeed = 0;
  /// The camera.
  Ref<Object> lookAt;
  Ref<Object> holder;

  // Each bubble takes one of these, before it is moved.

  /// Centres and scales the object, which faces -z.
  void SetObject(Object& held);
  void SetPicture(Asset<Sprite> picture);
  void SetText(Text text, Typeface font = Typeface::PrintBold);
  /// In toy capitals.
  void Spell(const Text& word);

  /// Turns what it holds to and fro, at a random speed.
  void Spin();
  /// Shrinks away in a second.
  void Eliminate();

  void LateUpdate() override;

 private:
  Task Shrink();

  float turned = 0;
};

ObjectBubble& AddBubble(Object& camera, std::string id, Color color);

}  // namespace brinko::capture
