/*
 * Keeps one found flag and signals only its changes; a late listener hears a standing sighting
 * directly.
 */
#include "platform/tracking/image_target.h"

namespace brinko {

void ImageTarget::Listen(Referable& owner, const std::function<void(bool)>& listener) {
  changed.Connect(owner, listener);
  if (found) listener(true);
}

void ImageTarget::Report(bool nowFound) {
  if (std::exchange(found, nowFound) != nowFound) changed.Emit(nowFound);
}

}  // namespace brinko
