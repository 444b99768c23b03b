/*
 * Holds the 2D colliders and the contacts between them, from which a physics step works out what
 * to report.
 */
#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_book.h"
#include "platform/scene/world.h"

namespace brinko {

/// Knows the live 2D colliders and reports their contacts.
class Space2D final : public Service {
 public:
  struct Member {
    Collider2D* collider = nullptr;
    uint64_t serial = 0;
    int64_t firstFrame = 0;
    Ref<Body2D> body;
    // Refreshed by `FindContacts` together with `extent`, but not while every member is static, so
    // both may be out of date.
    Outline2D outline;
    Rect extent;

    // A collider without a live body counts as fixed.
    BodyType2D Type() const { return body && body->IsLive() ? body->type : BodyType2D::Static; }
  };

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  const std::vector<Member>& Members() const { return members; }
  bool AreTouching(const Collider2D& a, const Collider2D& b) const;

  void StepPhysics() override;

 private:
  struct Contact {
    // The two serials, lower first, so a pair has one key whichever side leads.
    ContactKey key;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
  };

  std::vector<Contact> FindContacts();
  static void Report(ContactPhase phase, const Contact& contact);

  std::vector<Member> members;
  ContactBook<Contact> contacts;
  uint64_t lastSerial = 0;
  uint64_t bodiesRevision = 0;
};

}  // namespace brinko
