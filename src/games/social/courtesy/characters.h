#pragma once

#include <vector>

#include "challenges/kit/state_stack.h"
#include "platform/base/math.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {
class Animator;
class Camera;
class EyeLook;
}  // namespace brinko

namespace brinko::courtesy {

/// The companion of the courtesy scenes: an idle state at the bottom of its stack that walks it
/// forward while `mov` is above 0, and the gestures that the scripts call.
class BrinqoCharacter final : public kit::OWS {
 public:
  Ref<EyeLook> eye1;
  Ref<EyeLook> eye2;
  float vel = 1;
  float rot_vel = 10;
  int rot = 0;
  int mov = 0;
  Ref<Animator> anim;

  class IdlSt final : public State {
   public:
    explicit IdlSt(BrinqoCharacter& c) : ch(c) {}
    BrinqoCharacter& ch;
    void Update() override;
  };

  void SayHello();
  /// Nothing leaves the eyes as they are.
  void LookTo(Ref<Object> o);
  void GoSad();
  void GoHappy();
  void Reach();
  void Congratulations();
  void Slept();

  void Start() override;
};

/// The small character. It runs no state of its own; its jump runs in the physics steps.
class BrinqoMiniCharacter final : public kit::OWS {
 public:
  Ref<Animator> anim;
  Ref<EyeLook> mini_eye;
  bool jumping = false;
  bool to_jump = false;
  float spos = 0;
  float svel = 0;
  float G = -20;
  float jumpf = 10;

  void GoSad();
  void GoHappy();
  void Congratulations();
  void LookTo(Ref<Object> ob);
  void Jump() { to_jump = true; }
  void Reach();
  void FixedStep(float dt);

  void Start() override;

 private:
  Task Physics();
};

/// Walks an object through points, blending its heading at each corner, then pops itself and
/// calls back.
class PathFollow final : public kit::OWS::State {
 public:
  PathFollow(Ref<Object> ob, std::vector<Vec3> seq, float v, Ref<Animator> a = {},
             std::string ast = "");
  Ref<Animator> anim;
  std::string anim_state;
  std::vector<Vec3> sequence;
  Ref<Object> obj;
  int si = 0;
  float vel;
  float rot_vel = 30;
  float rot_blend_dis = 0.3f;
  kit::OWS::VoidCallback callback;

  void Start() override;
  void End() override;
  void Update() override;

 private:
  void PrepareLeg();
  Vec3 A_v{0};
  Vec3 AB2_v{0};
  float A_d = 0;
  Vec3 prev_AB2_v{0};
  Vec3 A_p{0};
};

/// A straight move at a constant speed.
class MovTo final : public Component {
 public:
  using VoidCallback = std::function<void()>;
  Vec3 target{0};
  VoidCallback cb;
  float vel = 0;
  bool mov = false;

  void GoTo(Vec3 tg, VoidCallback cab);
  void Update() override;
};

/// A move along a cubic curve, `vel` of it a second.
class MovToQ final : public Component {
 public:
  using VoidCallback = std::function<void()>;
  Vec3 a{0}, b{0}, c{0}, d{0};
  float vel = 1;
  VoidCallback cb;
  bool mov = false;
  float t = 0;

  void GoTo(Vec3 b, Vec3 c, Vec3 d, VoidCallback cab);
  void Update() override;
};

/// A prop that the child drags along a path as seen on the screen; let go on a slope, it slides
/// down.
class MovControll1 final : public Component, public PressHandler {
 public:
  using VoidCallback = std::function<void()>;
  std::vector<Ref<Object>> points;
  Ref<Camera> cam;
  std::vector<Vec2> projected;
  int current_point = 0;
  float current_t = 0;
  /// Runs on every frame at the end, until disabled.
  VoidCallback cb;
  VoidCallback on_md;
  VoidCallback on_mu;
  float fall_diff = 0.1f;
  float fall_vel = 1;
  bool drag = false;

  void Start() override;
  void Update() override;
  void OnPress() override;
  void OnRelease() override;
};

}  // namespace brinko::courtesy
