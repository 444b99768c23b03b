#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {

/// What becomes of a piece or its target after a drop. "OnUse" is any drop on a target.
enum class DESTROY_TYPE {
  None,
  DestroyOnUse,
  DestroyOnCorrect,
  DestroyOnWrong,
  DisableColliderOnUse,
  DisableColliderOnCorrect,
  DisableColliderOnWrong
};

/// Beside a `UniversalDragNDrop`: a drop is right when the target has the piece's name.
class UniversalDragNDropOption final : public Component, public TriggerHandler2D {
 public:
  /// The target that the piece last entered; forgotten after each drop.
  Ref<Object> tr;
  bool comparisonIgnoreCases = false;
  /// The rules for the piece and for its target. They apply after the events.
  DESTROY_TYPE destroyOn = DESTROY_TYPE::None;
  DESTROY_TYPE destroyOtherOn = DESTROY_TYPE::None;

  Event<> OnDropCorrect;
  Event<> OnDropWrong;
  /// The piece is picked up.
  Event<> OnClick;
  Event<Collider2D&> TriggerEnter2D;

  /// Judges the drop, if there is a target.
  void OnUp();
  static void HandleCollider(Object& element, bool on);

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace brinko
