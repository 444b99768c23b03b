/*
 * Runs the layer drawn over the capture view: a sight coloured by the target's state, a sign that
 * shows a word or a speaker and answers a tap, and a mark that follows a bubble across the screen.
 * AddCanvasElements builds the parts, and the other methods change what they show. MakeReady has
 * to run before ShowMark, which takes its two pictures from there.
 */
#include "challenges/templates/capture/canvas_elements.h"

#include "challenges/kit/held_ready.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::capture {
namespace {

// Indexed by the value of a TargetState, so the order here must match the enum's.
constexpr Color kSightColors[] = {kWhite, theme::kYellow, Color::Hex(0x3DDC84),
                                  Color::Hex(0xFF5A4D)};
constexpr float kThinkingTurn = 90;
constexpr float kMarkOffset = 26;

}  // namespace

void CanvasElements::SetWord(Text word, Asset<AudioClip> clip) {
  // Tested before the next line moves `word` away, after which its content can't be relied on.
  speaker->SetActive(word.IsEmpty());
  text->text = std::move(word);
  syllableTouch->audioSource->clip = std::move(clip);
  syllableTouch->Show();
}

void CanvasElements::HideWord() {
  syllableTouch->audioSource->clip = nullptr;
  syllableTouch->Hide();
}

void CanvasElements::SetTargetState(TargetState state) {
  status = state;
  sight->color = kSightColors[static_cast<int>(state)];
  // Thinking leaves the sight at some angle, so each change of state sets it straight again.
  sight->object->SetLocalRotation(kNoRotation);
}

void CanvasElements::MakeReady() {
  right = theme::Picture("Images/Capture/right");
  wrong = theme::Picture("Images/Capture/wrong");
  // Held as the first board is, so that the first mark shown pays for neither picture.
  kit::HoldPictures(*object, std::vector<Asset<Sprite>>{right, wrong});
}

void CanvasElements::ShowMark(Object& bubble, bool correct) {
  currentCheckmarkTarget = bubble;
  mark->sprite = correct ? right : wrong;
}

void CanvasElements::HideMark() {
  currentCheckmarkTarget = {};
  mark->sprite = nullptr;
}

void CanvasElements::LateUpdate() {
  if (status == TargetState::Thinking)
    sight->object->Rotate({0, 0, -kThinkingTurn * Time::Delta()});
  if (!currentCheckmarkTarget) return;
  const Vec2 centre = Camera::Main()->WorldToScreen(currentCheckmarkTarget->Position());
  // The offset grows with the layer's world scale, so the mark keeps its distance in proportion to
  // the canvas.
  mark->object->SetPosition(Vec3(centre + theme::Units(kMarkOffset) * object->WorldScale().x, 0));
}

CanvasElements& AddCanvasElements(Object& canvas) {
  using namespace theme;
  Object& layer = AddBox(canvas, "CanvasElements");
  auto& elements = layer.Add<CanvasElements>();
  elements.sight =
      AddPicture(layer, "Sight", Picture("Images/Capture/sight"), {.w = 134, .h = 134});
  elements.mark = AddPicture(layer, "Mark", {}, {.w = 34, .h = 34});

  const Pill sign = AddPill(layer, "Sign", {}, {.y = 1, .w = 64, .h = 34, .dy = -91}, {.size = 22});
  elements.text = sign.label;
  elements.speaker = AddIcon(sign.object, "speaker", {.w = 22, .h = 22}, kInk).object;
  auto& spring = sign.object.Add<InteractiveElement>();
  spring.stiffness = 0.2f;
  spring.touchForce = 4;
  spring.audioSource = SourceOf(sign.object);
  // The sign stays hidden until SetWord has given it a word or a clip and shows it.
  spring.Hide();
  sign.object.Add<Button>().onClick.Bind(spring, &InteractiveElement::OnTouch);
  elements.syllableTouch = spring;
  return elements;
}

}  // namespace brinko::capture
