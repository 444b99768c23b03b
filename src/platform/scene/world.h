#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/signal.h"

namespace brinko {

/// State that belongs to the world and not to an object: made on first use by `World::Get`, and
/// destroyed after the last object. Within a phase, services are called in the order they were
/// made; one that must follow another gets that one in its constructor.
class Service {
 public:
  virtual ~Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  /// The clock has advanced, and no script has run yet.
  virtual void BeginFrame() {}
  /// At 50 Hz: not in every frame.
  virtual void StepPhysics() {}
  virtual void DeliverInput() {}
  /// After the updates and tasks, before the late updates.
  virtual void Animate() {}
  /// After the late updates, before drawing.
  virtual void Layout() {}
  /// After drawing and the end-of-frame tasks, before destruction.
  virtual void EndFrame() {}

 protected:
  Service() = default;
};

/// Owns every object and service, and runs the frames. There is one at a time, on the main thread;
/// a test makes its own.
class World final {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static bool Exists();
  /// Throws when there is none.
  static World& Current();

  template <class T>
  static T& Get() {
    if (!instance<T>) {
      auto service = std::make_unique<T>();
      instance<T> = service.get();
      Current().services.push_back({std::move(service), [] { instance<T> = nullptr; }});
    }
    return *instance<T>;
  }
  /// Null when nothing has asked for the service yet.
  template <class T>
  static T* Find() {
    return instance<T>;
  }

  /// One frame: physics, input, updates, tasks, animation, late updates, layout, `draw`,
  /// end-of-frame tasks, destruction, scene change.
  void Step(const std::function<void()>& draw = {});
  void StepFrames(int count);
  void StepSeconds(float seconds);

  /// Asks whoever runs the frames to stop after this one.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  /// Emitted by the window when the app goes to the background (true) or comes back (false).
  Signal<bool> paused;
  /// Emitted as the world ends, while every object is still there.
  Signal<> quitting;

 private:
  struct ServiceEntry {
    std::unique_ptr<Service> service;
    void (*forget)();
  };

  void CallServices(void (Service::*phase)());

  template <class T>
  static inline T* instance = nullptr;

  std::vector<ServiceEntry> services;
  bool quitRequested = false;
};

}  // namespace brinko
