#pragma once

#include <map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/handlers.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace brinko {
class Camera;
class Text3D;
}  // namespace brinko

namespace brinko::NAT_KIN_1_Recycle {

class Challenge_NAT_KIN_1_Recycle;
class Container;

/// A piece of waste on the island. Its highlight pulses while the game looks for waste, and a tap
/// on it tells the game.
class Trash final : public Component, public PressHandler {
 public:
  Ref<Challenge_NAT_KIN_1_Recycle> par;
  /// The material.
  int type = 0;
  /// Within its material.
  int ri = 0;
  /// Its slot in the game's list.
  int index = 0;

  Asset<Material> hl_mat;
  /// Pulses a second.
  float em_freq = 2;
  float em_time = 0.5f;
  float em_amount = 0.5f;
  Color em_color = {1, 0.92f, 0.016f, 1};
  /// Seconds left in the pulse, and until the next.
  float emr = 0;
  float emt = 0;

  /// Taps counted for the phrases that the companion says at them.
  static inline int numAudio = 0;

  void Start() override;
  void Update() override;
  void OnPressClick() override;
};

/// The copy of a picked-up piece, over the containers: it follows the finger, chooses the container
/// whose middle is nearest across, and tells the game whether it was let go over the right one.
/// Let go elsewhere, it drifts home and says its name.
class Trash2D final : public Component, public PressHandler {
 public:
  Ref<Challenge_NAT_KIN_1_Recycle> par;
  Ref<Camera> cam;
  Ref<class ContainerSet> cset;
  int type = 0;
  Ref<Object> arrows_go;

  /// In the space of its parent.
  Vec3 src_pos{0};
  Vec3 start_scale{1};
  float ret_vel = 0.8f;
  /// Degrees a second, about the world's axes.
  Vec3 rot_vel{0, 40, 0};
  /// Of its own reach, in its parent's space.
  float radius = 0.1f;

  std::vector<Ref<Container>> currentCollisions;
  Ref<Container> cur;
  bool drag = false;
  bool in_place = false;

  /// The pointer on the plane through the copy that faces the camera.
  Vec3 projectPointer(const Camera& c) const;
  /// Also lets the view turn again.
  void Kill();

  void Start() override;
  void Update() override;
  void OnPress() override;
  void OnRelease() override;
  void OnDestroy() override;

 private:
  void Touching();
  void Choose();
};

/// The bin of one material. It counts what has been put in it, in a count that the next level's
/// bin of the same material carries on.
class Container final : public Component, public PressHandler {
 public:
  int type = 0;
  Ref<Object> arrow_target;
  Ref<Text3D> count_display;
  Color em_color{0.25f, 0.5f, 0.25f, 0.5f};

  static inline std::map<int, int> counts;
  static void ResetCounts() { counts.clear(); }

  int Count() const { return count; }
  void SetCount(int value);
  void SetAudioContainer(Asset<AudioClip> clip);
  void PlayContainerName();
  void Select();
  void Deselect();

  void Start() override;
  void OnPressClick() override { PlayContainerName(); }

 private:
  void Glow(Color color);
  int count = 0;
};

class ContainerSet final : public Component {
 public:
  std::vector<Ref<Container>> containers;
  /// Its local height is where a copy is at half its size.
  Ref<Object> ground_line;
};

/// Follows the companion at the viewer's height, stepping aside from waste, with the light that
/// falls on the companion.
class Displacer final : public Component {
 public:
  Vec3 target{0};
  float max_vel = 1;
  float near_th = 1;
  float sep_vel = 1;
  std::vector<Ref<Trash>> residues;
  Ref<Challenge_NAT_KIN_1_Recycle> par;

  void GoTo(Vec3 tg) { target = tg; }
  void Start() override { target = object->Position(); }
  void Update() override;
};

/// An arrow from one point to another that lies flat toward the camera. Its object has the nodes
/// "shaft", a unit long along z, and "tip", at its end.
class Arrow25D final : public Component {
 public:
  float scale = 1;
  float offset = 0;

  /// A `fac` below 1 shortens it about its middle.
  void SetPoints(Vec3 A, Vec3 B, float fac, Ref<Object> cam);
};

}  // namespace brinko::NAT_KIN_1_Recycle
