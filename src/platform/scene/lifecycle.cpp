/*
 * Takes components through waking, enabling, starting, frame calls and destruction. Refresh and
 * SetLive compare a component's flags with its object's state and call hooks only for what
 * changed; one that goes live for the first time waits for RunStarts before it joins the call
 * lists. Destruction has two phases: Doom only queues, and DestroyDoomed later runs the last
 * hooks, sweeps the tasks and then frees the memory.
 */
#include "platform/scene/lifecycle.h"

#include "platform/scene/guarded.h"
#include "platform/scene/ready_ahead.h"
#include "platform/scene/scheduler.h"

namespace brinko {
namespace {

void CallHook(Component& component, void (Component::*hook)()) {
  Guarded(typeid(component), [&] { (component.*hook)(); });
}

}  // namespace

void Lifecycle::CallList::Add(Component& component) {
  // The index kept in the component doubles as its membership mark: a negative one means absent,
  // so joining twice changes nothing.
  if ((*component.life).*index >= 0) return;
  (*component.life).*index = Count(members);
  members.push_back(&component);
}

void Lifecycle::CallList::Remove(Component& component) {
  const int position = std::exchange((*component.life).*index, -1);
  if (position < 0) return;
  members[position] = nullptr;
  hasHoles = true;
}

void Lifecycle::CallList::Call(void (Component::*hook)()) {
  // Closing holes shifts members, so they are renumbered: in A, null, C the index of C goes from 2
  // to 1, and a later Remove clears the right slot.
  if (std::exchange(hasHoles, false)) {
    std::erase(members, nullptr);
    for (int position = 0; position < Count(members); ++position) {
      (*members[position]->life).*index = position;
    }
  }
  // The count is fixed beforehand, so members that join during the walk are first called next
  // time.
  for (size_t position = 0, count = members.size(); position < count; ++position) {
    if (members[position]) CallHook(*members[position], hook);
  }
}

Object& Lifecycle::NewObject(std::string name, Object* parent) {
  Object& object = *objects.emplace_back(new Object(std::move(name)));
  object.worldIndex = objects.size() - 1;
  object.parent = parent;
  object.active = !parent || parent->active;
  object.layer = parent ? parent->layer : 0;
  object.Siblings().push_back(&object);
  ++Object::structureRevision;
  return object;
}

void Lifecycle::Refresh(Component& component) {
  ++Object::structureRevision;
  Component::Life& life = *component.life;
  const Object& object = *component.object;
  if (!life.awake && !life.ended && object.active) {
    if (holds > 0) {
      // A component refreshed twice during a hold is queued twice; the second time it is already
      // awake, so Wake is not repeated.
      waitingToWake.emplace_back(component);
      return;
    }
    // Set before the hook, so that a Refresh from inside Wake cannot wake it again.
    life.awake = true;
    CallHook(component, &Component::Wake);
  }
  // Read after Wake, so a component that Wake left disabled gets no OnEnable.
  SetLive(component, life.awake && !life.ended && object.active && component.enabled);
}

void Lifecycle::ReleaseWaking() {
  if (--holds > 0) return;
  // The list is taken out first, so a hook can open and close a build scope of its own without
  // disturbing this walk.
  for (const Ref<Component>& component : std::exchange(waitingToWake, {})) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::SetLive(Component& component, bool live) {
  if (std::exchange(component.life->live, live) == live) return;
  if (!live) {
    updates.Remove(component);
    lateUpdates.Remove(component);
  } else if (component.life->started) {
    JoinCallLists(component);
  } else {
    waitingToStart.emplace_back(component);
  }
  CallHook(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::JoinCallLists(Component& component) {
  if (component.type->updates) updates.Add(component);
  if (component.type->lateUpdates) lateUpdates.Add(component);
}

void Lifecycle::RunStarts() {
  // Repeats until the queue stays empty, so components that go live during a Start are started in
  // the same pass.
  while (!waitingToStart.empty()) {
    for (const Ref<Component>& component : std::exchange(waitingToStart, {})) {
      if (!component || !component->life->live || component->life->started) continue;
      // Marked before Start runs: if it goes off and on again there, SetLive puts it straight back
      // into the call lists.
      component->life->started = true;
      JoinCallLists(*component);
      Component& started = *component;
      if (auto* ready = dynamic_cast<ReadyAhead*>(&started)) {
        Guarded(typeid(started), [&] { ready->MakeReadyOnce(); });
      }
      CallHook(*component, &Component::Start);
    }
  }
}

void Lifecycle::RunUpdates() {
  updates.Call(&Component::Update);
}

void Lifecycle::RunLateUpdates() {
  lateUpdates.Call(&Component::LateUpdate);
}

void Lifecycle::Doom(Object& object) {
  if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
  doomedComponents.emplace_back(component);
}

void Lifecycle::DoomRoots(bool evenKept) {
  for (Object* root : roots) {
    if (evenKept || !root->keptAcrossScenes) Doom(*root);
  }
}

void Lifecycle::DestroyDoomed() {
  // Hooks may doom more, or add to what is doomed; nothing goes until all of them have run.
  for (bool again = true; again;) {
    again = false;
    for (size_t index = 0; index < doomedComponents.size(); ++index) {
      if (doomedComponents[index]) End(*doomedComponents[index]);
    }
    for (size_t index = 0; index < doomedObjects.size(); ++index) {
      // True when the subtree held a component that had not ended. Its hooks may have doomed
      // something already passed, so both queues are walked again.
      if (doomedObjects[index] && EndSubtree(*doomedObjects[index])) again = true;
    }
  }
  // Whatever is doomed from here on waits for the next call.
  const auto components = std::exchange(doomedComponents, {});
  const auto subtrees = std::exchange(doomedObjects, {});
  // The locals of a task may point to its owner, so the frames go first.
  World::Get<Scheduler>().Sweep();

  for (const Ref<Component>& component : components) {
    if (component) Bury(*component);
  }
  for (const Ref<Object>& object : subtrees) {
    // Buried already, along with a doomed ancestor earlier in the list.
    if (!object) continue;
    std::erase(object->Siblings(), object.Get());
    Bury(*object);
  }
  if (!buried.empty()) ++Object::structureRevision;
  // Destructors run only now, when everything buried has been unlinked.
  buried.clear();
}

void Lifecycle::End(Component& component) {
  if (std::exchange(component.life->ended, true)) return;
  // OnDisable comes before OnDestroy; a component that never woke gets neither.
  SetLive(component, false);
  if (component.life->awake) CallHook(component, &Component::OnDestroy);
  component.StopAllTasks();
}

bool Lifecycle::EndSubtree(Object& object) {
  bool any = false;
  for (Object* each : object.Subtree()) {
    for (size_t index = 0; index < each->components.size(); ++index) {
      any = any || !each->components[index]->life->ended;
      End(*each->components[index]);
    }
  }
  return any;
}

void Lifecycle::Bury(Object& object) {
  for (Object* child : object.children) {
    Bury(*child);
  }
  for (const auto& component : object.components) {
    component->MakeAbsent();
  }
  object.MakeAbsent();

  // Swap with the last and pop, which avoids shifting the rest: with five objects, removing index
  // 1 moves the one at 4 into slot 1 and renumbers it.
  const size_t index = object.worldIndex;
  std::swap(objects[index], objects.back());
  objects[index]->worldIndex = index;
  buried.push_back(std::move(objects.back()));
  objects.pop_back();
}

void Lifecycle::Bury(Component& component) {
  auto& siblings = component.object->components;
  const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  component.MakeAbsent();
  buried.push_back(std::move(*owned));
  siblings.erase(owned);
}

}  // namespace brinko
