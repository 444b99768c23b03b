/*
 * Finds the pairs of 2D colliders that overlap in a physics step and tells their objects.
 * `StepPhysics` looks up the members' bodies again when the object structure has changed,
 * `FindContacts` refreshes the outlines and lists the touching pairs, and `contacts` gets that
 * list along with `Report`, which passes a phase on to both sides. Nothing here moves a collider.
 */
#include "platform/physics/space_2d.h"

#include "platform/physics/handlers.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

/// A collider that is enabled after this frame's layout is placed by the next frame's.
constexpr int kFramesToSettle = 2;

// A solid contact is told of only as it begins and ends; its `Stay` phase sends nothing. The
// trigger table is indexed by phase, so its order must match `ContactPhase`.
void Tell(ContactPhase phase, bool trigger, Collider2D& own, Collider2D& other) {
  static constexpr std::array kOnTrigger{&TriggerHandler2D::OnTriggerEnter2D,
                                         &TriggerHandler2D::OnTriggerStay2D,
                                         &TriggerHandler2D::OnTriggerExit2D};
  if (trigger) {
    SendContact<Body2D>(*own.object, kOnTrigger[static_cast<int>(phase)], other);
  } else if (phase == ContactPhase::Enter) {
    SendContact<Body2D>(*own.object, &CollisionHandler2D::OnCollisionEnter2D, other);
  } else if (phase == ContactPhase::Exit) {
    SendContact<Body2D>(*own.object, &CollisionHandler2D::OnCollisionExit2D, other);
  }
}

}  // namespace

void Space2D::Add(Collider2D& collider) {
  members.push_back({&collider, ++lastSerial, Time::Frame() + kFramesToSettle});
  // A mismatch with the structure's revision makes the next step look up the bodies, the new
  // member's included.
  bodiesRevision = 0;
}

void Space2D::Remove(Collider2D& collider) {
  std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
}

bool Space2D::AreTouching(const Collider2D& a, const Collider2D& b) const {
  return std::ranges::any_of(contacts.Current(), [&](const Contact& contact) {
    return (contact.a.Get() == &a && contact.b.Get() == &b) ||
           (contact.a.Get() == &b && contact.b.Get() == &a);
  });
}

void Space2D::StepPhysics() {
  if (bodiesRevision != Object::StructureRevision()) {
    bodiesRevision = Object::StructureRevision();
    for (Member& member : members)
      member.body = member.collider->object->GetInParents<Body2D>();
  }
  contacts.Advance(FindContacts(), Report);
}

std::vector<Space2D::Contact> Space2D::FindContacts() {
  const auto moves = [](const Member& member) { return member.Type() != BodyType2D::Static; };
  if (std::ranges::none_of(members, moves)) return {};
  for (Member& member : members) {
    // A collider added in frame 10 keeps an empty outline until frame 12.
    const bool settled = Time::Frame() >= member.firstFrame;
    member.outline = settled ? member.collider->WorldOutline() : Outline2D{};
    member.extent = member.outline.Extent();
  }

  std::vector<Contact> found;
  for (const Member& a : members) {
    if (!moves(a)) continue;
    for (const Member& b : members) {
      if (!a.extent.Overlaps(b.extent) || a.body == b.body) continue;
      // Two moving members meet in both orders of the loops, so only the order led by the lower
      // serial counts. A static one never leads, so its pair comes up once.
      if (moves(b) && b.serial < a.serial) continue;
      const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
      const bool dynamic = a.Type() == BodyType2D::Dynamic || b.Type() == BodyType2D::Dynamic;
      if ((trigger || dynamic) && a.outline.Overlaps(b.outline)) {
        found.push_back({std::minmax(a.serial, b.serial), a.collider, b.collider, trigger});
      }
    }
  }
  return found;
}

void Space2D::Report(ContactPhase phase, const Contact& contact) {
  if (!contact.a || !contact.b) return;
  // An exit is still told when a collider is no longer live, as long as both exist.
  if (phase != ContactPhase::Exit && !(contact.a->IsLive() && contact.b->IsLive())) return;
  if (contact.a->object->IsActive()) Tell(phase, contact.trigger, *contact.a, *contact.b);
  if (contact.b->object->IsActive()) Tell(phase, contact.trigger, *contact.b, *contact.a);
}

}  // namespace brinko
