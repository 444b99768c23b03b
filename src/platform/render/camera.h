#pragma once

#include <optional>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace brinko {

class Mesh;
class Texture;

struct CameraSettings {
  enum class Clear {
    /// The environment's sky, or `backgroundColor` when it has none.
    Sky,
    Color,
    /// Keeps what earlier cameras drew, but draws in front of it.
    Depth,
    Nothing,
  };

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half of the height that it sees.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Replaces the five above. From view space to GL's clip space, as `glm::frustum` makes it.
  std::optional<Mat4> customProjection;

  /// Cameras draw from the lowest depth up, and those with a target before the others.
  float depth = 0;
  Rect viewport{{0, 0}, {1, 1}};
  uint32_t cullingMask = ~0u;
  /// From `MakeRenderTexture`. Absent is the screen.
  Asset<Texture> target;
  /// Set where all that it sees stands small in its picture, as a town on a map: each mesh small
  /// there is drawn with the triangles that its size needs, as copies of a mesh in a crowd are.
  bool simplifies = false;
  /// Set while what it draws into `target` will come back, as a figure's looping idle does: each
  /// picture is then kept, within a bound, and shown again in place of being drawn anew.
  bool keepsPictures = false;
  /// Set with `keepsPictures` while the camera renders, between two frames, a picture that it will
  /// draw later, so that it is kept ahead of the frame that shows it; the frames then put back its
  /// own picture. One that was kept after the picture filmed before is not painted again.
  bool filmsAhead = false;
  /// Lit by none of the scene's lights, from over its own shoulder, under the surroundings that a
  /// scene has by default: as a figure on an overlay, which looks the same over any scene and
  /// whatever lights the scene turns on or off under it.
  bool litAlone = false;
  /// Of a camera with a target: its picture leaves out, and is not painted again for, the meshes
  /// wholly out of its sight, as those on the stages of other views.
  bool seesOnlyInSight = false;
  /// Of a camera whose pictures are kept: a mesh that it shows otherwise than in those, as the
  /// mouth of a figure that speaks over its idle, which they show at `keptWeight` of its blend
  /// shape (0 to 100), and meshes that it places otherwise, as the eyes of one that blinks. Where a
  /// picture was kept of all else that it sees, a frame shows that picture with only what lies
  /// around those meshes painted again. The meshes must outlive the setting.
  struct ShownApart {
    const Mesh* mesh = nullptr;
    float keptWeight = 0;
    /// A mesh drawn at `now`, which the pictures show drawn at `kept`.
    struct Moved {
      const Mesh* mesh = nullptr;
      Mat4 now{1};
      Mat4 kept{1};
    };
    std::vector<Moved> moved;
  };
  std::optional<ShownApart> shownApart;

  Clear clear = Clear::Sky;
  Color backgroundColor = Color::Hex(0xBFE6FF);
  /// Drawn behind everything, cropped evenly so that it covers the camera's rectangle.
  Asset<Texture> background;
};

/// Looks along its object's forward axis; the object's scale plays no part. Screen points are in
/// pixels from the bottom left (of `target`, if there is one), viewport points run from 0 to 1
/// across the camera's own rectangle, and the z of both is the distance in front of the camera.
class Camera final : public Component, public CameraSettings {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  /// The first enabled camera whose object is tagged `kMainTag`, or absent.
  static Ref<Camera> Main();
  /// The enabled cameras, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  /// The part of the screen or target that it draws.
  Rect PixelArea() const;
  float Aspect() const;

  /// View space is right-handed: the camera looks down -z.
  Mat4 WorldToView() const;
  Mat4 Projection() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  /// These start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(Vec3(point, 0))); }

  /// The width and height, in world units, of what it sees at a distance.
  Vec2 ViewSizeAt(float distance) const;
  bool Sees(int layer) const { return (cullingMask >> (layer & 31) & 1) != 0; }

  /// Takes all of the other's settings, but not its place.
  void CopyFrom(const Camera& other);
  /// Draws into `target` now, even when disabled.
  void Render();

  /// Set while something opaque covers all that the camera draws on the screen, as the level
  /// overlay does: it then draws nothing there but what it clears to. It still sees what it sees,
  /// so that what is made ready through it, and what a touch finds, are as they were.
  bool covered = false;

  /// Just before any camera draws, and so only in frames that are drawn.
  static inline Signal<Camera&> beforeRender;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brinko
