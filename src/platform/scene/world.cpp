/*
 * Sets up the one world, runs its frames in a fixed order of phases and takes it down again.
 * Services sit in a list in the order they were made, which sets both their call order and,
 * reversed, their destruction.
 */
#include "platform/scene/world.h"

#include "platform/base/game_thread.h"
#include "platform/scene/clock.h"
#include "platform/scene/guarded.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr double kPhysicsStep = 1.0 / 50;

World* current = nullptr;

}  // namespace

World::World() {
  if (current) throw std::logic_error("there is a world already");
  // Must come before the first Get, which stores the new service through Current.
  current = this;
  GameThread::Mark();
  detail::clock = {};
  // Made first, so that they are destroyed last.
  Get<Scheduler>();
  Get<Lifecycle>();
}

World::~World() {
  quitting.Emit();
  Lifecycle& lifecycle = Get<Lifecycle>();
  // Repeats while roots remain, since code run during destruction may make new ones.
  do {
    lifecycle.DoomRoots(true);
    Get<Scheduler>().StopAll();
    lifecycle.DestroyDoomed();
  } while (!lifecycle.roots.empty());
  Get<Scheduler>().StopAll();
  Get<Scheduler>().Sweep();

  // Newest first, so a service outlives those that got it in their constructors. Each is forgotten
  // only after its destructor, which can therefore still find it.
  while (!services.empty()) {
    ServiceEntry last = std::move(services.back());
    services.pop_back();
    last.service.reset();
    last.forget();
  }
  current = nullptr;
}

bool World::Exists() {
  return current != nullptr;
}

World& World::Current() {
  if (!current) ThrowAbsent(typeid(World));
  return *current;
}

void World::Step(const std::function<void()>& draw) {
  Lifecycle& lifecycle = Get<Lifecycle>();
  Scheduler& scheduler = Get<Scheduler>();
  detail::Clock& clock = detail::clock;

  ++clock.frame;
  clock.now += static_cast<double>(clock.scale) / Time::kFramesPerSecond;
  CallServices(&Service::BeginFrame);
  lifecycle.RunStarts();

  // Catches up in fixed steps, so a frame may run none or several. The small slack keeps rounding
  // from putting off a step that is due exactly now.
  while (clock.physicsNow + kPhysicsStep <= clock.now + 1e-9) {
    clock.physicsNow += kPhysicsStep;
    CallServices(&Service::StepPhysics);
    scheduler.Resume(TaskPhase::PhysicsStep);
  }
  CallServices(&Service::DeliverInput);
  lifecycle.RunStarts();
  lifecycle.RunUpdates();
  scheduler.Resume(TaskPhase::Frame);
  lifecycle.RunStarts();
  CallServices(&Service::Animate);
  lifecycle.RunLateUpdates();
  lifecycle.RunStarts();
  CallServices(&Service::Layout);

  if (draw) Guarded(typeid(World), draw);

  scheduler.Resume(TaskPhase::EndOfFrame);
  CallServices(&Service::EndFrame);
  lifecycle.DestroyDoomed();
  Get<SceneLoader>().ChangeSceneIfDue();
}

void World::StepFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    Step();
  }
}

void World::StepSeconds(float seconds) {
  StepFrames(RoundToInt(seconds * Time::kFramesPerSecond));
}

void World::CallServices(void (Service::*phase)()) {
  // By index: a service may make another.
  for (size_t index = 0; index < services.size(); ++index) {
    // Refers to the service, not its entry: a service made during the call may move the entries.
    Service& service = *services[index].service;
    Guarded(typeid(service), [&] { (service.*phase)(); });
  }
}

}  // namespace brinko
