/*
 * Sorts a camera's lights into suns and lamps packed as Vec4 lists, and hands them to a shader
 * program with the ambient, highlight and fog values. The constructor does the sorting and ensures
 * at least one sun; Apply only uploads, so one object can serve several programs. The environment
 * is kept by reference and must outlive it.
 */
#include "platform/render/gl/lighting.h"

#include "platform/render/camera.h"
#include "platform/render/gl/program.h"
#include "platform/scene/object.h"

namespace brinko::gl {
namespace {

// Must not exceed the length of the light arrays in the mesh shader, which is 2.
constexpr int kLightsOfEachKind = 2;

/// With the ambient light, a surface that faces a light of intensity 1 shows about its own colour.
constexpr float kSunStrength = 0.5f;

constexpr Vec3 kOverTheShoulder{-0.42f, 0.62f, -0.66f};
constexpr Vec4 kWarmWhite{1, 0.97f, 0.9f, 0};

}  // namespace

Lighting::Lighting(const Camera& camera, std::span<const Light* const> lights,
                   const Environment& environment)
    : environment(environment),
      eye(camera.object->Position()),
      towardsEye(-camera.object->Forward()) {
  for (const Light* light : lights) {
    const Vec4 color =
        Vec4(light->color.r, light->color.g, light->color.b, 0) * std::max(light->intensity, 0.0f);
    // Earlier lights win: a third sun or lamp is dropped, as is a lamp without range, since the
    // shader divides by it.
    if (light->kind == Light::Kind::Directional && SunCount() < kLightsOfEachKind) {
      sunDirections.emplace_back(-light->object->Forward(), 0);
      sunColors.push_back(color * kSunStrength);
    } else if (light->kind == Light::Kind::Point && light->range > 0 &&
               LampCount() < kLightsOfEachKind) {
      lampPlaces.emplace_back(light->object->Position(), light->range);
      lampColors.push_back(color);
    }
  }
  if (sunDirections.empty()) {
    sunDirections.emplace_back(camera.object->Rotation() * kOverTheShoulder, 0);
    sunColors.push_back(kWarmWhite * kSunStrength);
  }
}

void Lighting::Apply(const Program& program) const {
  program.Set("ambientAbove", environment.ambientAbove);
  program.Set("ambientBelow", environment.ambientBelow);
  program.Set("sunDirections", sunDirections);
  program.Set("sunColors", sunColors);
  program.Set("lampPlaces", lampPlaces);
  program.Set("lampColors", lampColors);
  program.Set("halfway", Vec4(Normalized(Vec3(sunDirections[0]) + towardsEye), 0));
  if (!HasFog()) return;
  // A plane whose value is 0 where the fog starts and 1 where it is complete.
  const float thickness = std::max(environment.fogEnd - environment.fogStart, 1e-3f);
  // With fog from 10 to 30, a point 20 ahead of the eye gives (20 - 10) / 20 = 0.5.
  program.Set("fogPlane",
              Vec4(-towardsEye, glm::dot(towardsEye, eye) - environment.fogStart) / thickness);
  program.Set("fogColor", environment.fogColor);
}

}  // namespace brinko::gl
