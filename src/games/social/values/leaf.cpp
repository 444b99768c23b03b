#include <algorithm>

#include "challenges/kit/board.h"
#include "core/texts.h"
#include "games/social/values/values.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko::values {
namespace {

constexpr std::string_view kNestTag = "HIT";
/// Where a leaf rides, above its ant, in design units.
constexpr Vec2 kOnAnt{0, 17};
/// How near a side of the board a leaf may ride, its picture hanging past its pill, in design
/// units.
constexpr float kFromSide = 12;

}  // namespace

void Leaf::SetData(const ValueWord& word) {
  valueWord = word;
  object->Find("Text")->Get<Label>()->text = Texts::GetTextActivities(word.id);
  kit::SetColor(*object, word.positive ? theme::kGreen : theme::kPurple);
  object->Find("Good")->SetActive(word.positive);
  object->Find("Bad")->SetActive(!word.positive);
}

void Leaf::UpdatePosition(Ant& carrier) {
  if (!ant) ant = carrier;
  if (touched) return;
  object->SetPosition(carrier.object->Position());
  Vec3 at = object->LocalPosition() + Vec3(theme::Units(kOnAnt), 0);
  // An ant comes in from a side with its word already inside the board.
  const float room =
      (object->Parent()->Rect().Size().x - object->Rect().Size().x) / 2 - theme::Units(kFromSide);
  at.x = std::clamp(at.x, -room, room);
  object->SetLocalPosition(at);
}

void Leaf::OnPointerDown(const PointerEvent& event) {
  if (!ant || !object->IsActive()) return;
  game->PlayValueName(valueWord);
  startPos = object->LocalPosition();
  startPointer = object->Parent()->ToLocal(Vec3(event.position, 0));
  touched = true;
  ant->Stop();
}

void Leaf::OnPointerUp(const PointerEvent&) {
  if (!ant) return;
  touched = false;
  if (ant->touched) ant->Continue(1);
}

void Leaf::OnDrag(const PointerEvent& event) {
  if (!touched) return;
  const Vec3 offset = object->Parent()->ToLocal(Vec3(event.position, 0)) - startPointer;
  object->SetLocalPosition(startPos + Vec3(offset.x, offset.y, 0));
  if (glm::length(Vec2(offset)) <= theme::Units(kPull)) return;
  touched = false;
  if (valueWord.positive) {
    // A good value goes back onto its ant, which waits until the finger is lifted.
    game->OnDropWrong(valueWord.id, false);
    return;
  }
  game->OnDropCorrect(valueWord.id, false);
  ant->Continue(3);
  object->SetActive(false);
}

void Leaf::OnTriggerEnter2D(Collider2D& other) {
  if (other.object->tag != kNestTag || !ant) return;
  if (valueWord.positive) {
    game->OnDropCorrect(valueWord.id, true);
  } else {
    game->OnDropWrong(valueWord.id, true);
  }
  touched = false;
  ant->Continue(3);
  object->SetActive(false);
}

}  // namespace brinko::values
