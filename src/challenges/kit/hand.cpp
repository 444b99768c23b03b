/*
 * Keeps one hint at a time by hiding the last before showing another.
 */
#include "challenges/kit/hand.h"

namespace brinko::kit {
namespace {

constexpr float kSeconds = 2;
constexpr float kTilt = 25;

}  // namespace

void Hand::Show(Ref<Object> from, Ref<Object> to, HHMode mode) {
  Hide();
  shown = UIViewsController::ShowHandHint(from, to, kSeconds, kTilt, true, mode);
}

void Hand::Hide() {
  if (shown) UIViewsController::HideHandHint(shown);
  // Forgotten, so that a second `Hide` does nothing.
  shown = {};
}

}  // namespace brinko::kit
