#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {

/// Owns the objects and takes their components from waking to destruction. For platform/scene's
/// own use.
class Lifecycle final : public Service {
 public:
  std::vector<Object*> roots;

  Object& NewObject(std::string name, Object* parent);

  /// Calls whichever hooks bring the component in line with its own and its object's switches.
  void Refresh(Component& component);
  void HoldWaking() { ++holds; }
  void ReleaseWaking();

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();

  void Doom(Object& object);
  void Doom(Component& component);
  void DoomRoots(bool evenKept);
  void DestroyDoomed();

 private:
  /// Components in the order they joined. Leaving makes a hole, so that a walk is never upset.
  class CallList {
   public:
    using Index = int Component::Life::*;

    explicit CallList(Index index) : index(index) {}
    void Add(Component& component);
    void Remove(Component& component);
    void Call(void (Component::*hook)());

   private:
    Index index;
    std::vector<Component*> members;
    bool hasHoles = false;
  };

  void SetLive(Component& component, bool live);
  void JoinCallLists(Component& component);
  void End(Component& component);
  bool EndSubtree(Object& object);
  void Bury(Object& object);
  void Bury(Component& component);

  std::vector<std::unique_ptr<Object>> objects;
  CallList updates{&Component::Life::updateIndex};
  CallList lateUpdates{&Component::Life::lateUpdateIndex};
  int holds = 0;
  std::vector<Ref<Component>> waitingToWake;
  std::vector<Ref<Component>> waitingToStart;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Referable>> buried;
};

}  // namespace brinko
