#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace brinko {

/// Makes its object's `Camera` the tracker's eye: the device's picture is the background, and the
/// field of view is the one that matches it. Disabling it closes the device, and every target
/// is lost in the next frame.
class TrackingCamera final : public Component {
 public:
  /// The background while there is no picture. The camera then has its own field of view again.
  Asset<Texture> calmBackground;

  /// Whether the device's picture is on show.
  bool HasPicture() const { return hasPicture; }

  /// Shown in place of the device's picture while set, as when a scene is set under the sea; the
  /// device goes on tracking, and the field of view stays the one that matches its picture.
  void SetCover(Asset<Texture> picture);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void ShowTheFeed();
  /// Shows `picture`, or nothing where it is null; `covered` is the size of the device's picture
  /// where only the cover shows.
  void Show(const Asset<Texture>& picture, std::optional<Vec2> covered = std::nullopt);

  Asset<Texture> cover;
  bool hasPicture = false;
  float ownFieldOfView = 0;
};

/// On an object below a tracking camera: its picture covers the device's while the object is
/// active. Drawn as the camera's background, it is kept and copied, where a quad over the whole
/// view would be painted afresh in every frame.
class CameraCover final : public Component {
 public:
  void SetPicture(Asset<Texture> shown);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Asset<Texture> picture;
};

}  // namespace brinko
