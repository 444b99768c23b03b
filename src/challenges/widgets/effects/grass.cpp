/*
 * Covers the object's own mesh with copies of small ones. `Scatter` weighs the triangles, gives
 * each a share of `count` and picks random places in it. `Start` then bakes all the places into
 * one mesh for each layer, so the layers share the same spots.
 */
#include "challenges/widgets/effects/grass.h"

#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {
namespace {

using Triple = std::array<Vec3, 3>;

Triple Corners(const MeshData& mesh, const std::vector<Vec3>& values, size_t triangle) {
  const auto corner = [&](size_t index) {
    return At(values, mesh.triangles[3 * triangle + index]);
  };
  return {corner(0), corner(1), corner(2)};
}

float Weight(const Triple& points, float ratio) {
  const Vec3 first = points[1] - points[0];
  const Vec3 second = points[2] - points[0];
  // Sides of 3 and 4 at a right angle weigh 4 at a ratio of 0, 12 at 1 and 8 at 0.5.
  return Lerp(std::max(glm::length(first), glm::length(second)),
              glm::length(glm::cross(first, second)), ratio);
}

Mat4 RandomPlace(const Triple& points, const Triple& normals) {
  const float a = Random::Value();
  // Drawn from what `a` leaves, so the three weights are never negative, sum to 1 and keep the
  // point within the triangle.
  const float b = Random::Range(0.0f, 1 - a);
  const auto blend = [&](const Triple& at) { return a * at[0] + b * at[1] + (1 - a - b) * at[2]; };
  const Quat spin = AngleAxis(Random::Range(-180.0f, 180.0f), kForward);
  return ComposeMatrix(blend(points), LookRotation(blend(normals)) * spin, Vec3(1));
}

}  // namespace

void Grass::Start() {
  const std::vector<Mat4> places = Scatter(object->Get<MeshRenderer>()->mesh->Data());
  for (int index = 0; index < Count(layers); ++index) {
    const Layer& layer = layers[index];
    const Mat4 local = ComposeMatrix(layer.offset, FromEuler(layer.rot), layer.scale * size);
    MeshData field;
    for (const Mat4& place : places) {
      // The layer's own offset, turn and scale apply first, then the place on the ground.
      field.Append(layer.mesh->Data(), place * local);
    }
    object->AddChild(fmt::format("Grass {}", index))
        .Add<MeshRenderer>(MakeAsset<Mesh>(std::move(field)), layer.material);
  }
}

std::vector<Mat4> Grass::Scatter(const MeshData& ground) const {
  std::vector<float> weights(ground.triangles.size() / 3);
  for (size_t triangle = 0; triangle < weights.size(); ++triangle) {
    weights[triangle] = Weight(Corners(ground, ground.vertices, triangle), ratio);
  }
  const float total = std::reduce(weights.begin(), weights.end());

  std::vector<Mat4> places;
  for (size_t triangle = 0; triangle < weights.size() && total > 0; ++triangle) {
    // Weights of 1 and 3 with a count of 10 give 2 and 7 copies. The second limit keeps rounding
    // in the float sum from passing `count`.
    const int copies =
        std::min(FloorToInt(weights[triangle] * count / total), count - Count(places));
    for (int copy = 0; copy < copies; ++copy) {
      places.push_back(RandomPlace(Corners(ground, ground.vertices, triangle),
                                   Corners(ground, ground.normals, triangle)));
    }
  }
  return places;
}

}  // namespace brinko
