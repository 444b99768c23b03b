#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {

enum class ContactPhase { Enter, Stay, Exit };

/// Names a pair of colliders by the serial numbers that they got when they were enabled.
using ContactKey = std::pair<uint64_t, uint64_t>;

/// Tells the contacts that begin, go on and end from one step to the next. A `Contact` has a `key`.
template <class Contact>
class ContactBook final {
 public:
  void Advance(std::vector<Contact> now, auto report) {
    if (now.empty() && current.empty()) return;
    std::ranges::sort(now, {}, &Contact::key);
    const std::vector<Contact> before = std::exchange(current, std::move(now));
    for (const Contact& contact : before) {
      if (!Holds(current, contact)) report(ContactPhase::Exit, contact);
    }
    for (const Contact& contact : current) {
      report(Holds(before, contact) ? ContactPhase::Stay : ContactPhase::Enter, contact);
    }
  }

  const std::vector<Contact>& Current() const { return current; }

 private:
  static bool Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.key, {}, &Contact::key);
  }

  std::vector<Contact> current;
};

/// Tells the object of a collider, and that of its body when it is another.
template <class Body>
void SendContact(Object& object, auto method, auto& argument) {
  object.Send(method, argument);
  const Ref<Body> body = object.GetInParents<Body>();
  if (body && body->object != Ref(object)) body->object->Send(method, argument);
}

}  // namespace brinko
