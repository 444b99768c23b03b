#pragma once

#include "platform/base/math.h"
#include "platform/scene/ref.h"

// A component hears of contacts and presses by also deriving from one of these, even while it is
// disabled. Contacts reach the object of each collider and that of its body. In a physics step the
// exits come first; a contact that goes on is reported as staying from its second step. 3D
// contacts that no one hears are not looked for, so a handler that comes while two touch hears them
// begin.
namespace brinko {

class Collider;
class Collider2D;

/// Two 2D colliders overlap, at least one is a trigger, and at least one has a `Body2D` that is not
/// static. Disabling a collider ends its contacts with an exit; destroying it ends them silently.
class TriggerHandler2D {
 public:
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  ~TriggerHandler2D() = default;
};

/// The same where neither is a trigger and one has a dynamic body.
class CollisionHandler2D {
 public:
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D& /*other*/) {}

 protected:
  ~CollisionHandler2D() = default;
};

/// Two 3D colliders overlap, at least one is a trigger, and at least one has a `Rigidbody` of any
/// kind or is a `CharacterController`. Disabling or destroying one ends its contacts silently.
class TriggerHandler {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerHandler() = default;
};

struct Collision {
  Ref<Collider> other;
  Vec3 point{0};
  /// Away from the other collider.
  Vec3 normal{0};
  /// Of the other against this one, before the bounce.
  Vec3 relativeVelocity{0};

  float ImpactSpeed() const { return glm::length(relativeVelocity); }
};

/// Two solid 3D colliders touch, and at least one has a `Rigidbody` that is not kinematic. It may
/// be frozen and moved by its transform.
class CollisionHandler {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  ~CollisionHandler() = default;
};

/// The pointer on the nearest collider (3D or 2D, triggers too) that a camera shows. UI in front
/// does not stop it, and `kIgnoreRaycastLayer` is passed through.
class PressHandler {
 public:
  virtual void OnPress() {}
  /// In each later frame while the press is held, wherever the pointer is.
  virtual void OnPressDrag() {}
  /// Just before `OnRelease`, when the pointer is still over the pressed object.
  virtual void OnPressClick() {}
  /// Just before `OnRelease`, when the pointer never moved further than a tap's wobble from where
  /// it came down, wherever the object has turned to meanwhile: a tap, where a press that moved
  /// on was a drag, meant perhaps for the view.
  virtual void OnPressTap() {}
  /// Wherever it happens.
  virtual void OnRelease() {}

 protected:
  ~PressHandler() = default;
};

}  // namespace brinko
