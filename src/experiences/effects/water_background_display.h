#pragma once

#include <string>

#include "platform/scene/object.h"
#include "theme/art.h"

namespace brinko {

/// Turns on the camera's backdrop (the first child of the AR camera) as that picture, which covers
/// the camera's own picture while the backdrop is active.
void ShowBackdropOverCamera(Object& backdrop, theme::Backdrop picture);

/// Replaces the camera's picture with the sea or with space while its target is in view.
class WaterBackgroundDisplay final : public Component {
 public:
  enum class Kind { Underwater, Space };

  void SetNameTrackable(std::string target, Kind backdropKind);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show();
  void Hide();

  std::string nameTrackable;
  Kind kind = Kind::Underwater;
  bool show = false;
  Ref<Object> backdrop;
};

}  // namespace brinko
