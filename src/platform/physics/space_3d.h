#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/contact_book.h"
#include "platform/physics/dynamics.h"
#include "platform/physics/handlers.h"
#include "platform/scene/world.h"

namespace brinko {

/// Knows the live 3D colliders and bodies, moves the bodies and reports contacts. With no body and
/// no character controller a step costs nothing.
class Space3D final : public Service {
 public:
  struct Member {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    bool walks = false;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  const std::vector<Member>& Members() const { return members; }
  Dynamics& GetDynamics();

  void StepPhysics() override;

  Vec3 gravity{0, -9.81f, 0};

 private:
  struct Contact {
    ContactKey key;
    Ref<Collider> a;
    /// As `a` meets it.
    Collision collision;
    bool trigger = false;
  };

  std::vector<Contact> FindContacts();
  void MoveBodies();
  static void Report(ContactPhase phase, const Contact& contact);

  std::vector<Member> members;
  std::vector<Rigidbody*> bodies;
  int walkerCount = 0;
  ContactBook<Contact> contacts;
  uint64_t lastSerial = 0;
  std::optional<Dynamics> dynamics;
};

}  // namespace brinko
