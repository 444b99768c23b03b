#pragma once

#include "platform/physics/handlers.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace brinko {

/// The sign that stands on a target while its content loads, and offers a retry when that fails.
class VisualLoaderHandler final : public Component, public PressHandler {
 public:
  /// A new root, loading.
  static VisualLoaderHandler& Create();

  Ref<Object> objLoading;
  Ref<Object> objLoaded;
  Ref<Object> objError;
  Signal<> retryAsked;

  void SetLoading() { Show(objLoading); }
  void SetError() { Show(objError); }
  void SetHide(bool showLoadedExplosion) { Show(showLoadedExplosion ? objLoaded : Ref<Object>()); }

  void OnPress() override;

 private:
  void Show(Ref<Object> sign);
};

}  // namespace brinko
