/*
 * Keeps the scene builders by name and changes scenes in one step at the end of a frame.
 * `LoadAsync` only records a request; `ChangeSceneIfDue` moves its progress on, then ends the old
 * scene and builds the new one.
 */
#include "platform/scene/scenes.h"

#include <map>

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/guarded.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_loader.h"

namespace brinko {
namespace {

constexpr float kReady = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

std::map<std::string, Scenes::Builder, std::less<>>& Builders() {
  // Made at first use, so builders can be registered during static initialisation.
  static std::map<std::string, Scenes::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

void SceneLoader::ChangeSceneIfDue() {
  if (!load) return;
  // From 0 this takes three calls, 0.3, 0.6 and 0.9; `Load` starts at 0.9 and is due at the first.
  load->progress = MoveTowards(load->progress, kReady, kProgressPerFrame);
  if (load->progress < kReady || !load->allowActivation) return;

  // The request is taken out before listeners and the builder run, so a load they ask for is kept
  // for a later call.
  const std::shared_ptr<SceneLoad> finished = std::exchange(load, nullptr);
  Scene scene(requested);
  Scenes::Ending().Emit(scene.name);
  World::Get<Lifecycle>().DoomRoots(false);
  World::Get<Lifecycle>().DestroyDoomed();

  current = scene.name;
  detail::clock.sceneLoadedAt = detail::clock.now;
  // What the builder throws is logged, and the load still counts as done.
  Guarded(typeid(Scene), [&] {
    const BuildScope scope;
    Builders().at(scene.name)(scene);
  });
  finished->progress = 1;
  finished->isDone = true;
  Scenes::Loaded().Emit(scene.name);
}

void Scenes::Register(std::string name, Builder builder) {
  Builders()[std::move(name)] = std::move(builder);
}

bool Scenes::Exists(std::string_view name) {
  return Builders().contains(name);
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) {
    names.push_back(name);
  }
  return names;
}

void Scenes::Load(std::string_view name) {
  LoadAsync(name)->progress = kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  if (!Exists(name)) {
    LogError("There is no scene named \"{}\"", name);
    // This load never reaches the loader, so its `isDone` stays false.
    return load;
  }
  SceneLoader& loader = World::Get<SceneLoader>();
  loader.requested = name;
  loader.load = load;
  return load;
}

const std::string& Scenes::Current() {
  return World::Get<SceneLoader>().current;
}

Signal<const std::string&>& Scenes::Loaded() {
  static Signal<const std::string&> loaded;
  return loaded;
}

Signal<const std::string&>& Scenes::Ending() {
  static Signal<const std::string&> ending;
  return ending;
}

}  // namespace brinko
