#pragma once

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "tests/platform/render/pixels.h"

namespace brinko {

/// A 3D view of 100 by 90 texels, clear around a red square on a layer of its own.
struct SquareInAView {
  explicit SquareInAView(Camera& screen) {
    view.target = MakeRenderTexture(100, 90);
    view.clear = Camera::Clear::Color;
    view.backgroundColor = kClear;
    view.orthographic = true;
    view.orthographicSize = 45;
    view.cullingMask = 1 << 8;
    view.object->SetPosition({0, 0, -10});
    screen.cullingMask = 1;
    square.layer = 8;
    square.Add<MeshRenderer>(PrimitiveMesh(Primitive::Quad), Material::Unlit(kRed));
  }

  Camera& view = Object::Create("View").Add<Camera>();
  Object& square = Object::Create("Square");
};

}  // namespace brinko
