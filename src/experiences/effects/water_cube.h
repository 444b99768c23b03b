#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/render/mesh.h"
#include "platform/scene/object_template.h"

namespace brinko {

class BoxCollider;
class Experience;

/// A floating block of water with rounded edges, on which a sea character swims. Its surface is a
/// height field over a subdivided cube: waves run over it, a passing obstacle pushes it, and it
/// splashes where the obstacle crosses it and where the child taps it.
class WaterCube final : public Component, public PressHandler {
 public:
  static constexpr char kTemplate[] = "Prefabs/Elements/water_cube";
  static constexpr char kSplash[] = "Prefabs/Elements/water_splash";

  /// A sphere swept from one place to the next.
  struct Capsule {
    Vec3 N{0};
    Vec3 center{0};
    float height = 0;
    float radius = 0;

    void set(Vec3 a, Vec3 b, float r);
    /// From 1 on the axis to 0 at the skin, and 0 outside.
    float influence(Vec3 point) const;
  };

  int res = 16;
  float size = 1;
  float wind = 0.01f;
  float hardness = 4;
  float damp = 0.01f;
  float velocity = 2;
  float wave_length = 0.04f;
  float volume_conservation = 0.02f;
  float viscocity = 0.8f;
  float deform_factor = 0.65f;
  float water_h = 0.3f;
  Vec3 wave_origin{0};
  Vec3 wave_origin2{0};
  std::vector<Ref<Object>> obstacles;
  bool launchSplah = true;
  int iterations = 2;
  float obstacle_perturb = 0.5f;
  float max_h = 1;
  float min_h = -1;
  Asset<ObjectTemplate> splash;
  bool click_waves = true;
  /// Off where the owner of the water decides what a press on it does, and calls `TapAt`.
  bool splashOnPress = true;
  /// The owner's loop first, then the two splash sounds; the water's own sources unless its
  /// owner gives it others.
  std::vector<Ref<AudioSource>> sounds;

  /// The heights of the surface, and its mesh; filled on the first frame.
  std::vector<float> u;
  std::vector<float> v;
  /// The four neighbours of each vertex.
  std::vector<int> ady;
  Asset<Mesh> m_mesh;

  /// Notes where each obstacle stands now, so that the next step sees only how it moves.
  void updateObstacles();
  void UpdateFluid(float dt);
  /// The water's reaction to a tap at that point of the world, on its box.
  void TapAt(Vec3 point, Vec3 normal);

  void Start() override;
  void OnPress() override;

 private:
  void BuildMesh();
  void ComputeU();
  Vec3 SurfacePoint(int i) const;
  void Splash(Vec3 point, Vec3 normal);
  Task Simulate();

  std::vector<Vec3> overt;
  std::vector<float> ou;
  std::vector<float> ul;
  std::vector<Vec3> prev_obst;
  float ivol = 0;
  float tt = 0;
  Ref<BoxCollider> box;
};

/// Registers the water and its splash.
void RegisterWaterCube();
/// Sets a water cube under a character, as the sea words have it, with the owner's loop of water.
WaterCube& AddWaterCube(Experience& owner, Object& parent);

}  // namespace brinko
