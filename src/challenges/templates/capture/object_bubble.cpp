/*
 * Makes a bubble out of a flat shell and a holder for its content, and keeps both turned to the
 * player. The root is turned towards the origin on each frame and only the holder sways, so the
 * shell stays still while the content moves. Eliminate starts a task that shrinks the root and
 * then destroys it.
 */
#include "challenges/templates/capture/object_bubble.h"

#include "challenges/templates/parts/toy_word.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"
#include "theme/theme.h"

namespace brinko::capture {
namespace {

constexpr float kObjectSize = 0.56f;
/// Degrees to each side: a cut-out that turned all the way could not be named from its edge.
constexpr float kSway = 40;
constexpr float kShellSide = 1.6f;
constexpr float kPictureSide = 0.85f;

SpriteRenderer& AddFlat(Object& parent, std::string name, Asset<Sprite> sprite, float side) {
  Object& flat = parent.AddChild(std::move(name));
  // The scale brings the sprite to the wanted width, and its height follows in proportion. At 512
  // pixels and 100 pixels a unit it is 5.12 wide, so a side of 1.6 needs 0.3125.
  if (sprite)
    flat.SetLocalScale(side * sprite->pixelsPerUnit /
                       static_cast<float>(sprite->texture->Size().x));
  return flat.Add<SpriteRenderer>(std::move(sprite));
}

}  // namespace

void ObjectBubble::SetObject(Object& held) {
  held.SetParent(holder, Keep::Local);
  MathUtils::FixObjectIntoSphere(held, kObjectSize);
}

void ObjectBubble::SetPicture(Asset<Sprite> picture) {
  AddFlat(*holder, "Sprite", std::move(picture), kPictureSide);
}

void ObjectBubble::SetText(Text text, Typeface font) {
  auto& label = holder->Add<Text3D>(std::move(text), 6.5f, theme::kInk);
  label.font = font;
  label.box = {11.5f, 10};
  label.bestFit = true;
  label.minSize = 1;
}

void ObjectBubble::Spell(const Text& word) {
  SetObject(SpellInToyLetters(word, theme::kInk));
}

void ObjectBubble::Spin() {
  rotSpeed = Random::Range(30.0f, 50.0f) * (Random::Value() < 0.5f ? -1.0f : 1.0f);
}

void ObjectBubble::Eliminate() {
  Run(Shrink());
}

Task ObjectBubble::Shrink() {
  co_await OverTime(1, [this](float t) { object->SetLocalScale(1 - t); });
  object->Destroy();
}

void ObjectBubble::LateUpdate() {
  // Forward points away from the origin, so the side facing -z looks at the player. The camera's
  // up keeps it level with the view.
  object->SetRotation(LookRotation(object->Position(), lookAt->Up()));
  turned += rotSpeed * Time::Delta();
  // The sine keeps the angle within 40 degrees either way, and dividing by kSway makes the speed
  // through the middle equal rotSpeed. Without Spin the speed is 0 and the content stays straight.
  holder->SetLocalEuler({0, kSway * std::sin(turned / kSway), 0});
}

ObjectBubble& AddBubble(Object& camera, std::string id, Color color) {
  Object& root = Object::Create("Bubble " + id);
  // Behind what it holds, so that it never veils a word.
  SpriteRenderer& shell =
      AddFlat(root, "Shell", theme::Picture("Images/Capture/bubble"), kShellSide);
  shell.color = color;
  shell.object->SetLocalPosition({0, 0, kObjectSize});
  auto& bubble = root.Add<ObjectBubble>();
  bubble.id = std::move(id);
  bubble.lookAt = camera;
  bubble.holder = root.AddChild("Holder");
  return bubble;
}

}  // namespace brinko::capture
