/*
 * Simulates a block of water as one height per vertex along a fixed direction from the centre, and
 * draws it as a closed mesh. Start builds the lattice, then runs a loop that calls UpdateFluid
 * once per physics step. A step moves the heights by their speeds, lets obstacles push them, pulls
 * them back towards the stored volume and rewrites the mesh. The per-vertex arrays share one
 * order, and taps change the heights between steps.
 */
#include "experiences/effects/water_cube.h"

#include <algorithm>
#include <cmath>

#include "content/content_lookup.h"
#include "content/experience.h"
#include "content/word_assets.h"
#include "experiences/effects/particles.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr Color kWater = Color::Hex(0x2F8FE0, 0xA8 / 255.0f);

void BuildWater(Object& root) {
  Material& paint = *root.Add<MeshRenderer>(nullptr, Material::Lit(kWater)).GetMaterial();
  paint.blend = BlendMode::Transparent;
  paint.gloss = 0.9f;
  // The resting surface reaches 1 + 0.3 * 0.65 = 1.195 from the centre along an axis, so a box 2.4
  // wide just holds it.
  root.Add<BoxCollider>(Vec3(2.4f));
  WaterCube& water = root.Add<WaterCube>();
  water.splash = Templates::Find(WaterCube::kSplash);
}

/// Drops that leap out of the water and fall back.
void BuildSplash(Object& root) {
  ParticleSystem& drops = AddBubbles(root);
  drops.loop = false;
  drops.rate = 0;
  drops.burst = 14;
  drops.duration = 0.8f;
  drops.lifetime = {0.4f, 0.7f};
  drops.speed = {1.5f, 3};
  drops.startSize = {0.12f, 0.25f};
  drops.coneAngle = 35;
  root.DestroyAfter(1.2f);
}

}  // namespace

void WaterCube::Capsule::set(Vec3 a, Vec3 b, float r) {
  radius = r;
  N = a - b;
  height = glm::length(N);
  // When both ends coincide N stays zero, so influence gets t = 0 and treats the capsule as a
  // plain sphere.
  if (height > 0) N /= height;
  center = (a + b) / 2.0f;
}

float WaterCube::Capsule::influence(Vec3 point) const {
  const Vec3 d = center - point;
  const float t = glm::dot(d, N);
  const float e = glm::length(d - N * t);
  if (e > radius) return 0;
  // The round ends reach further the nearer the point is to the axis: with radius 0.5, height 1
  // and e 0.3 the limit is 0.5 + 0.4 = 0.9. The test on e has to come first, or the root could be
  // taken of a negative number.
  if (std::abs(t) >= height / 2 + std::sqrt(radius * radius - e * e)) return 0;
  return (radius - e) / radius;
}

void WaterCube::updateObstacles() {
  // New entries start at the water's centre, so an obstacle added without a call to this method is
  // swept from there on its first step.
  prev_obst.resize(obstacles.size(), Vec3(0));
  for (size_t j = 0; j < obstacles.size(); ++j) {
    if (obstacles[j]) prev_obst[j] = object->ToLocal(obstacles[j]->Position());
  }
}

void WaterCube::Start() {
  sounds = object->GetAll<AudioSource>();
  box = object->Get<BoxCollider>();
  BuildMesh();
  Run(Simulate());
}

Task WaterCube::Simulate() {
  while (true) {
    co_await PhysicsStep();
    UpdateFluid(Time::kPhysicsStep);
  }
}

void WaterCube::BuildMesh() {
  const int R = res;
  const int side = R + 1;
  const auto g = [&](int i) { return size * (2.0f * static_cast<float>(i) / R - 1); };
  // Every vertex sits on a point of the cube's lattice; `at` finds it again.
  std::vector<int> at(side * side * side, -1);
  std::vector<std::array<int, 3>> lattice;
  // The axis that each vertex's own part of the surface lies across.
  std::vector<int> homes;
  const auto add = [&](int x, int y, int z, int home) {
    at[(z * side + y) * side + x] = static_cast<int>(lattice.size());
    lattice.push_back({x, y, z});
    homes.push_back(home);
  };
  // The top and bottom faces take the cube's edges and corners, and the strips add just the rows
  // between, so no lattice point gets two vertices. For res 16 that makes 2 * 289 + 4 * 16 * 15 =
  // 1538.
  for (int j = 0; j <= R; ++j) {
    for (int k = 0; k <= R; ++k)
      add(k, j, R, 2);
  }
  for (int j = 0; j <= R; ++j) {
    for (int k = 0; k <= R; ++k)
      add(R - k, j, 0, 2);
  }
  // The four strips round the sides, column 0 of each on an edge of the cube.
  const auto column = [R](int q, int m) -> std::array<int, 2> {
    switch (q) {
      case 0:
        return {0, m};
      case 1:
        return {m, R};
      case 2:
        return {R, R - m};
      default:
        return {R - m, 0};
    }
  };
  for (int q = 0; q < 4; ++q) {
    for (int m = 0; m < R; ++m) {
      for (int r = 1; r < R; ++r)
        add(column(q, m)[0], column(q, m)[1], r, q % 2);
    }
  }
  const int count = static_cast<int>(lattice.size());
  const auto index = [&](int x, int y, int z) { return at[(z * side + y) * side + x]; };

  MeshData data;
  data.vertices.resize(count);
  ady.assign(4 * count, 0);
  for (int i = 0; i < count; ++i) {
    const auto [x, y, z] = lattice[i];
    data.vertices[i] = {g(x), g(y), g(z)};
    const int home = homes[i];
    int slot = 0;
    for (int axis = 0; axis < 3; ++axis) {
      if (axis == home) continue;
      // A step off the lattice goes inward along home instead. At the corner (0, 0, 16) the -x and
      // -y steps both lead to (0, 0, 15), which then counts twice and keeps the number of entries
      // at four.
      for (const int step : {-1, 1}) {
        std::array<int, 3> next = lattice[i];
        next[axis] += step;
        if (next[axis] < 0 || next[axis] > R) {
          // Round the edge, onto the next part of the surface.
          next = lattice[i];
          next[home] += lattice[i][home] == 0 ? 1 : -1;
        }
        ady[4 * i + slot++] = index(next[0], next[1], next[2]);
      }
    }
  }

  const auto quad = [&](int a, int b, int c, int d) {
    data.triangles.insert(data.triangles.end(), {uint32_t(a), uint32_t(b), uint32_t(c), uint32_t(a),
                                                 uint32_t(c), uint32_t(d)});
  };
  // The top face, then the bottom one, then the sides.
  for (int j = 0; j < R; ++j) {
    for (int k = 0; k < R; ++k)
      quad(index(k, j, R), index(k + 1, j, R), index(k + 1, j + 1, R), index(k, j + 1, R));
  }
  for (int j = 0; j < R; ++j) {
    for (int k = 0; k < R; ++k)
      quad(index(R - k, j, 0), index(R - k - 1, j, 0), index(R - k - 1, j + 1, 0),
           index(R - k, j + 1, 0));
  }
  for (int q = 0; q < 4; ++q) {
    for (int m = 0; m < R; ++m) {
      const auto [x0, y0] = column(q, m);
      const auto [x1, y1] = m + 1 < R ? column(q, m + 1) : column((q + 1) % 4, 0);
      for (int r = 0; r < R; ++r)
        quad(index(x0, y0, r), index(x0, y0, r + 1), index(x1, y1, r + 1), index(x1, y1, r));
    }
  }

  // Copied before data is moved into the mesh; ComputeU then turns these positions into unit
  // directions.
  overt = data.vertices;
  data.RecalculateNormals();
  m_mesh = MakeAsset<Mesh>(std::move(data), "water_cube");
  if (const Ref<MeshRenderer> drawn = object->Get<MeshRenderer>()) drawn->mesh = m_mesh;
  ul.assign(count, 0);
  u.assign(count, water_h);
  v.assign(count, 0);
  ivol = water_h * static_cast<float>(count);
  updateObstacles();
  ComputeU();
}

// Finds how far each direction runs to the surface |x|^p + |y|^p + |z|^p = size^p, a cube whose
// edges get sharper as hardness grows. With size 1 and p 8 that is 1 along an axis and 27^(1/8),
// about 1.51, towards a corner, where a sharp cube has 1.73.
void WaterCube::ComputeU() {
  const float p = 2 * hardness;
  ou.resize(overt.size());
  for (size_t i = 0; i < overt.size(); ++i) {
    overt[i] = Normalized(overt[i]);
    const Vec3 n = overt[i];
    const float sum =
        std::pow(std::abs(n.x), p) + std::pow(std::abs(n.y), p) + std::pow(std::abs(n.z), p);
    ou[i] = std::pow(std::pow(size, p) / sum, 1 / p);
  }
}

Vec3 WaterCube::SurfacePoint(int i) const {
  return overt[i] * (u[i] * deform_factor + ou[i]);
}

void WaterCube::UpdateFluid(float dt) {
  // The heights are empty until BuildMesh has run, and dt is a divisor further down.
  if (u.empty() || dt <= 0) return;
  const int count = static_cast<int>(u.size());
  tt += velocity * dt;
  for (int i = 0; i < count; ++i) {
    // The speed is worked out at the end from the change since this value, so obstacle pushes,
    // smoothing and clamping all feed into it.
    ul[i] = u[i];
    v[i] *= 1 - damp;
    v[i] += wind * std::sin(tt + glm::length(overt[i] - wave_origin) / wave_length);
    v[i] += wind * std::sin(tt + 0.3f + glm::length(overt[i] - wave_origin2) / wave_length);
    u[i] += v[i] * dt;
  }

  prev_obst.resize(obstacles.size(), Vec3(0));
  for (size_t j = 0; j < obstacles.size(); ++j) {
    const Ref<Object>& obstacle = obstacles[j];
    const Ref<CapsuleCollider> shape = obstacle ? obstacle->Get<CapsuleCollider>() : nullptr;
    if (!shape) continue;
    // Brings the radius into the water's units by the x scales alone: 0.5 on an unscaled obstacle
    // becomes about 0.71 in water scaled by 0.7.
    const float r = shape->radius * obstacle->WorldScale().x / object->WorldScale().x;
    const Vec3 c = object->ToLocal(obstacle->Position());
    // Measured in the water's own space, so an obstacle carried along with the water does not stir
    // it.
    const Vec3 m = c - prev_obst[j];
    Capsule capsule;
    capsule.set(c, prev_obst[j], r);
    if (splash && glm::length(m) > 0.001f && box) {
      const Vec3 from = object->ToWorld(prev_obst[j]);
      const Vec3 to = obstacle->Position();
      if (const auto hit = box->Raycast({from, Normalized(to - from)}, glm::length(to - from)))
        Splash(hit->point, hit->normal);
    }
    // Motion along a vertex's direction raises it and motion against it lowers it: 0.1 outward at
    // full influence adds 0.1 * 0.5 = 0.05.
    for (int i = 0; i < count; ++i)
      u[i] += glm::dot(m, overt[i]) * capsule.influence(SurfacePoint(i)) * obstacle_perturb;
  }

  for (int pass = 0; pass < iterations; ++pass) {
    float sum = 0;
    for (const float height : u)
      sum += height;
    // The mean error in height. If the mean is 0.4 where ivol stands for 0.3, e is -0.1 and this
    // pass adds -0.1 * 0.02 = -0.002 to each vertex before smoothing.
    const float e = -(sum - ivol) / static_cast<float>(count);
    for (int l = 0; l < count; ++l) {
      u[l] += e * volume_conservation;
      const float around =
          u[ady[4 * l]] + u[ady[4 * l + 1]] + u[ady[4 * l + 2]] + u[ady[4 * l + 3]];
      u[l] += (around * 0.25f - u[l]) * viscocity;
      // With the default sizes the lowest height still leaves a radius of at least 1 - 0.65 =
      // 0.35, so the surface cannot pass through the centre.
      u[l] = std::clamp(u[l], min_h, max_h);
    }
  }

  MeshData& data = m_mesh->Edit();
  for (int j = 0; j < count; ++j) {
    v[j] = (u[j] - ul[j]) / dt;
    data.vertices[j] = SurfacePoint(j);
  }
  data.RecalculateNormals();
  for (size_t j = 0; j < obstacles.size(); ++j) {
    if (obstacles[j]) prev_obst[j] = object->ToLocal(obstacles[j]->Position());
  }
}

// Uses splash without a test, so callers check it first.
void WaterCube::Splash(Vec3 point, Vec3 normal) {
  if (sounds.empty()) sounds = object->GetAll<AudioSource>();
  // Index 0 is left to the loop, and a list that is too short just makes the splash silent.
  const int k = Random::Range(1, 3);
  if (k < std::ssize(sounds) && sounds[k]) sounds[k]->Play();
  Object& drops = splash->Instantiate();
  drops.SetPosition(point);
  drops.SetRotation(object->Rotation());
  drops.LookAt(drops.Position() - normal);
}

void WaterCube::OnPress() {
  const Ref<Camera> camera = Camera::Main();
  if (!splashOnPress || !splash || !launchSplah || !camera || !box) return;
  const Ray ray = camera->ScreenRay(Input::PointerPosition());
  if (const auto hit = box->Raycast(ray, 100000)) TapAt(hit->point, hit->normal);
}

void WaterCube::TapAt(Vec3 point, Vec3 normal) {
  if (!splash || !launchSplah) return;
  Splash(point, normal);
  if (!click_waves) return;
  const Vec3 h = object->ToLocal(point);
  // The next step copies the raised heights into ul before it moves them, so the bump adds no
  // speed by itself; smoothing spreads it out. The reach of 1.2 is in the water's own units.
  for (size_t i = 0; i < u.size(); ++i) {
    if (glm::length(SurfacePoint(static_cast<int>(i)) - h) < 1.2f)
      u[i] += obstacle_perturb * Random::Range(0.0f, 1.0f);
  }
}

void RegisterWaterCube() {
  Templates::Register(WaterCube::kTemplate, BuildWater);
  Templates::Register(WaterCube::kSplash, BuildSplash);
}

WaterCube& AddWaterCube(Experience& owner, Object& parent) {
  Object& water = WordAssets::GetPrefab("Elements/water_cube")->Instantiate(parent);
  water.SetLocalScale(0.7f);
  water.SetLocalPosition({0, -0.6f, 0});
  owner.SetAudioEnvironment(water, "Elements/water_cube/water_loop");
  const std::vector<Ref<AudioSource>> splashes = Experience::AddAudioSources(water, 2);
  splashes[1]->clip = LoadBuiltIn<AudioClip>("Sounds/Elements/water_cube/splash_1");
  splashes[2]->clip = LoadBuiltIn<AudioClip>("Sounds/Elements/water_cube/splash_2");
  return *water.Get<WaterCube>();
}

}  // namespace brinko
