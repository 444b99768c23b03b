/*
 * Judges a drop by name. Entering a trigger stores the other object in `tr`; `OnUp` compares its
 * name with the piece's, emits an event, applies both rules and then clears `tr`, so a second
 * release without a new entry does nothing.
 */
#include "challenges/widgets/drag/universal_drag_n_drop_option.h"

#include "platform/base/text.h"

namespace brinko {
namespace {

void Apply(DESTROY_TYPE rule, Ref<Object> element, bool correct) {
  using enum DESTROY_TYPE;
  if (!element) return;
  // A correct drop turns the inner choice into `DestroyOnCorrect`, so an element with
  // `DestroyOnWrong` stays.
  if (rule == DestroyOnUse || rule == (correct ? DestroyOnCorrect : DestroyOnWrong))
    element->Destroy();
  if (rule == DisableColliderOnUse ||
      rule == (correct ? DisableColliderOnCorrect : DisableColliderOnWrong)) {
    UniversalDragNDropOption::HandleCollider(*element, false);
  }
}

}  // namespace

void UniversalDragNDropOption::OnUp() {
  if (!tr) return;
  const bool correct = comparisonIgnoreCases ? Text(tr->name).EqualsIgnoreCase(object->name)
                                             : tr->name == object->name;
  (correct ? OnDropCorrect : OnDropWrong).Emit();
  Apply(destroyOtherOn, tr, correct);
  Apply(destroyOn, object, correct);
  tr = nullptr;
}

void UniversalDragNDropOption::HandleCollider(Object& element, bool on) {
  if (const auto collider = element.Get<Collider2D>()) collider->SetEnabled(on);
}

void UniversalDragNDropOption::OnTriggerEnter2D(Collider2D& other) {
  tr = other.object;
  TriggerEnter2D.Emit(other);
}

}  // namespace brinko
