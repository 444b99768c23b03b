#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::PairedTerms {

class PairedTermsController;

/// The dot of a card, from which and to which a line is dragged. It is named by its item's id, and
/// its child 0 is the mark of a finished pair.
class PairedTermsConnector final : public Component,
                                   public PointerDownHandler,
                                   public PointerUpHandler,
                                   public HoverHandler,
                                   public DragHandler {
 public:
  Ref<PairedTermsController> controller;

  bool IsCompleted() const { return object->Child(0).IsActiveSelf(); }
  void Complete() { object->Child(0).SetActive(true); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace brinko::PairedTerms
