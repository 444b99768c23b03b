/*
 * Runs the 3D physics step: it looks for touching pairs, moves the bodies and then hands over the
 * contacts for reporting. `FindContacts` gathers each collider as a `Party`, narrows the pairs by
 * their bounds and tests the rest exactly, but only where some object listens. `MoveBodies` gives
 * the simulated bodies and solid colliders to the solver, and `Report` tells both sides of a
 * contact, each from its own point of view.
 */
#include "platform/physics/space_3d.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/handlers.h"
#include "platform/physics/near_pairs.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solid.h"

namespace brinko {
namespace {

bool HasHandler(const Object& object) {
  return std::ranges::any_of(object.ComponentSpan(), [](const auto& component) {
    return dynamic_cast<const CollisionHandler*>(component.get()) ||
           dynamic_cast<const TriggerHandler*>(component.get());
  });
}

/// Whether a contact of the collider reaches anyone: its object or that of its body.
bool IsHeard(const Collider& collider) {
  if (HasHandler(*collider.object)) return true;
  const Ref<Rigidbody> body = collider.object->GetInParents<Rigidbody>();
  return body && body->object != collider.object && HasHandler(*body->object);
}

/// A collider as one step sees it.
struct Party {
  Space3D::Member member;
  Solid* solid;
  Rigidbody* body;
  bool heard;

  // A kinematic body or a walker can meet triggers, but a contact between two solids needs a body
  // on one side that is not kinematic.
  bool Reports() const { return body || member.walks; }
  bool Collides() const { return body && !body->isKinematic; }
  Vec3 Velocity() const { return body && body->IsSimulated() ? body->velocity : Vec3(0); }
};

void Tell(ContactPhase phase, bool trigger, Collider& own, const Collision& collision) {
  static constexpr std::array kOnTrigger{&TriggerHandler::OnTriggerEnter,
                                         &TriggerHandler::OnTriggerStay,
                                         &TriggerHandler::OnTriggerExit};
  static constexpr std::array kOnCollision{&CollisionHandler::OnCollisionEnter,
                                           &CollisionHandler::OnCollisionStay,
                                           &CollisionHandler::OnCollisionExit};
  if (!own.object->IsActive()) return;
  if (trigger) {
    SendContact<Rigidbody>(*own.object, kOnTrigger[static_cast<int>(phase)], *collision.other);
  } else {
    SendContact<Rigidbody>(*own.object, kOnCollision[static_cast<int>(phase)], collision);
  }
}

}  // namespace

void Space3D::Add(Collider& collider) {
  const bool walks = dynamic_cast<CharacterController*>(&collider) != nullptr;
  members.push_back({&collider, ++lastSerial, walks});
  walkerCount += walks;
}

void Space3D::Remove(Collider& collider) {
  const auto member = std::ranges::find(members, &collider, &Member::collider);
  // An unknown collider must leave `walkerCount` alone, since a count of 0 without bodies lets
  // `FindContacts` skip its work.
  if (member == members.end()) return;
  walkerCount -= member->walks;
  members.erase(member);
}

void Space3D::Add(Rigidbody& body) {
  bodies.push_back(&body);
}

void Space3D::Remove(Rigidbody& body) {
  std::erase(bodies, &body);
}

Dynamics& Space3D::GetDynamics() {
  // Made on first need, by an exact test or a step with simulated bodies.
  if (!dynamics) dynamics.emplace();
  return *dynamics;
}

void Space3D::StepPhysics() {
  // Contacts are found where the solver will find them, while the speeds are those of the impact.
  std::vector<Contact> found = FindContacts();
  MoveBodies();
  // Handlers can only run after the move, so they see bodies where the step left them, and the
  // speed they add counts from the next step.
  contacts.Advance(std::move(found), Report);
}

std::vector<Space3D::Contact> Space3D::FindContacts() {
  if (bodies.empty() && walkerCount == 0) return {};
  std::vector<Party> parties;
  parties.reserve(members.size());
  bool anyHeard = false;
  for (const Member& member : members) {
    const bool heard = IsHeard(*member.collider);
    anyHeard |= heard;
    parties.push_back({member, &member.collider->Placed(), member.collider->Body().Get(), heard});
  }
  // The solver finds its own contacts; these are only for reporting.
  if (!anyHeard) return {};

  // Members are kept in the order of their serials, so the earlier of two that report is the one
  // whose serial is lower.
  std::vector<Reach> crowd;
  crowd.reserve(parties.size());
  for (const Party& party : parties) {
    const Bounds& bounds = party.solid->WorldBounds();
    // The second value grows with the collider: bounds of size (3, 4, 0) have a diagonal of 5 and
    // get 0.25.
    crowd.push_back({bounds, 0.05f * glm::length(bounds.Size()), party.Reports()});
  }

  std::vector<Contact> found;
  for (const auto& [first, second] : NearPairs(crowd)) {
    const Party& a = parties[first];
    const Party& b = parties[second];
    if (!a.heard && !b.heard) continue;
    if (b.solid->IsEmpty() || (a.body && a.body == b.body)) continue;
    const bool trigger = a.member.collider->isTrigger || b.member.collider->isTrigger;
    if (!trigger && !a.Collides() && !b.Collides()) continue;
    const std::optional<Touch3D> touch = GetDynamics().Test(*a.solid, *b.solid, !trigger);
    if (!touch) continue;
    // The velocity is that of `b` as seen from `a`: if `a` falls at (0, -3, 0) onto a still `b`,
    // it is (0, 3, 0).
    found.push_back({std::minmax(a.member.serial, b.member.serial),
                     a.member.collider,
                     {b.member.collider, touch->point, touch->normal, b.Velocity() - a.Velocity()},
                     trigger});
  }
  return found;
}

void Space3D::MoveBodies() {
  std::vector<Rigidbody*> simulated;
  for (Rigidbody* body : bodies) {
    if (body->IsSimulated()) {
      simulated.push_back(body);
    } else {
      // A body that is kinematic, fully frozen or without mass keeps no speed, so old motion does
      // not come back when it is simulated again.
      body->velocity = body->angularVelocity = Vec3(0);
    }
  }
  if (simulated.empty()) return;

  std::vector<Collider*> solids;
  for (const Member& member : members) {
    Collider* collider = member.collider;
    // Triggers report contacts but must not block bodies, so the solver never gets them.
    if (!collider->isTrigger && !collider->Placed().IsEmpty()) solids.push_back(collider);
  }
  GetDynamics().Step(simulated, solids, gravity);
}

void Space3D::Report(ContactPhase phase, const Contact& contact) {
  const Collision& met = contact.collision;
  // A handler called earlier may have destroyed or disabled a collider, so both are checked for
  // each contact. Unlike in 2D, this holds for exits too.
  if (!contact.a || !met.other || !contact.a->IsLive() || !met.other->IsLive()) return;
  Tell(phase, contact.trigger, *contact.a, met);
  // The other side meets the contact in reverse, so the normal and the velocity change sign.
  Tell(phase, contact.trigger, *met.other,
       {contact.a, met.point, -met.normal, -met.relativeVelocity});
}

}  // namespace brinko
