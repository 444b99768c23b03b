#pragma once

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"

// For a scene that lays out its own labels.
namespace brinko {

/// Keeps a dot, or a word that faces the camera, at an anchor.
class AnchorFollower final : public Component {
 public:
  Ref<Object> anchor;
  bool facesCamera = false;

  void Update() override {
    object->SetPosition(anchor->Position());
    if (facesCamera && Camera::Main()) object->LookAt(Camera::Main()->object->Position());
  }
};

/// Stretches its object's line between two anchors.
class WordLineConnector final : public Component {
 public:
  Ref<Object> startPoint;
  Ref<Object> endPoint;

  void Update() override {
    object->Get<LineRenderer>()->points = {startPoint->Position(), endPoint->Position()};
  }
};

}  // namespace brinko
