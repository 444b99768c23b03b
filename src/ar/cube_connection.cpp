/*
 * Draws a striped beam between two cubes. BuildLink equips an object with a beam one unit long
 * along z, and LateUpdate then centres, turns and stretches that object between the two ends, so
 * its z scale carries the length to the stripes as well.
 */
#include "ar/cube_connection.h"

#include "ar/ar_view.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {
namespace {

constexpr Vec3 kCubeCenter{0, -0.5f, 0};
constexpr float kThickness = 0.12f * kTargetWorldWidth;

constexpr std::string_view kRainbow = R"(
uniform float _Len;
vec4 Surface(vec4 paint) {
  float hue = floor(localPosition.y * _Len + 0.5) / 6.0;
  vec3 color = clamp(abs(fract(hue + vec3(0.0, 0.667, 0.333)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return vec4(mix(color, vec3(1.0), 0.25), 1.0) * paint;
}
)";

}  // namespace

void CubeConnection::BuildLink(Object& root) {
  const Asset<Mesh> cylinder = PrimitiveMesh(Primitive::Cylinder);
  const Asset<Material> material = Material::Lit();
  material->surface = kRainbow;

  // The cylinder stands along y, and is two units tall.
  Object& beam = root.AddChild("Beam");
  beam.SetLocalEuler({90, 0, 0});
  // Half of the two units gives a beam one unit long, so LateUpdate can use the distance itself as
  // the root's z scale.
  beam.SetLocalScale({kThickness, 0.5f, kThickness});
  beam.Add<MeshRenderer>(cylinder, material);
  root.Add<CubeConnection>();
}

void CubeConnection::LateUpdate() {
  if (a && b) {
    const Vec3 from = a->ToWorld(kCubeCenter);
    const Vec3 to = b->ToWorld(kCubeCenter);
    object->SetPosition((from + to) * 0.5f);
    object->LookAt(to);
    object->SetLocalScale({1, 1, glm::distance(from, to)});
  }
  // The cylinder's y spans 2 over the whole length, so a stripe stays 5 units long: at length 30,
  // _Len is 3, a stripe covers a third of y, and y = 1 is 15 units.
  for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>())
    renderer->GetMaterial()->SetFloat("_Len", object->LocalScale().z * 0.1f);
}

}  // namespace brinko
