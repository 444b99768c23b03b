/*
 * Passes a dot's touches on to the controller, which holds the state of the line. A completed dot
 * neither begins a line nor counts as entered, so finished pairs stay finished.
 */
#include "challenges/widgets/matching/paired_terms_connector.h"

#include "challenges/widgets/matching/paired_terms_controller.h"

namespace brinko::PairedTerms {

void PairedTermsConnector::OnPointerDown(const PointerEvent&) {
  if (!IsCompleted()) controller->BeginLine(*this);
}

void PairedTermsConnector::OnPointerEnter(const PointerEvent&) {
  if (!IsCompleted()) controller->Enter(*this);
}

void PairedTermsConnector::OnDrag(const PointerEvent& event) {
  controller->PullLine(*this, event.position);
}

void PairedTermsConnector::OnPointerUp(const PointerEvent&) {
  controller->EndLine(*this);
}

}  // namespace brinko::PairedTerms
