/*
 * Draws models from several sides, or at moments of their animations, and writes the pictures as
 * one labelled PNG. Each pattern on the command line becomes models in ModelsOf, each model
 * becomes views in ViewsOf, and Photograph renders one cell for each view. Photograph works
 * through the engine's shared Screen and Frame, so views are taken one after another. The sheet is
 * written once, after all the cells are done, so an error on the way leaves an earlier sheet as it
 * was.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "tools/pack/frame/files.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/makers.h"
#include "tools/pack/pictures/contact_sheet.h"

namespace brinko::pack {
namespace {

struct Settings {
  std::filesystem::path root;
  std::string file;
  std::vector<std::string> models;
  std::vector<float> turns = {0, 55};
  /// States are shown from the front only, unless the turns are given.
  bool turnsGiven = false;
  std::vector<std::string> shown;
  std::string states;
  int moments = 4;
  SheetLayout layout{.cell = 220, .columns = 8};
};

struct View {
  float turn = 0;
  std::string shown;
  std::string state;
  float moment = 0;
  /// Which of the model's state machines plays the state, in the order of their nodes.
  int machine = 0;
};

// With no flags the pattern must cover the whole name, and `*` matches slashes too: "word:c*"
// takes "word:cat" but not "cat".
bool Matches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

Asset<Model> Make(const Project& project, const Source& description, const std::string& name) {
  Job job(project, description, name, "es");
  return Model::Decode(job.Make(description).front().bytes, name);
}

std::vector<Asset<Model>> ModelsOf(const Project& project, const std::string& pattern) {
  if (KindOfPath(pattern) == AssetKind::Model) {
    return {Model::Decode(ReadFile(pattern).value_or(""), std::string(LastPathPart(pattern)))};
  }
  if (pattern.starts_with('{')) {
    return {Make(project, Source::Parse("model: " + pattern, "sheet"), "model")};
  }
  std::vector<Asset<Model>> models;
  for (const auto& [id, entry] : project.Words()) {
    // The picture stands in where a word has no model, and the text "none" in the one that counts
    // leaves the word out.
    const Source own = entry["model"] ? entry["model"] : entry["picture"];
    if (!Matches(pattern, "word:" + id) || (own.IsText() && own.Text() == "none")) continue;
    models.push_back(Make(
        project, entry.MakeMap({{"model", entry["model"]}, {"word", entry.MakeText(id)}}), id));
  }
  for (const auto& [name, entry] : project.OwnModels()) {
    if (Matches(pattern, name))
      models.push_back(Make(project, entry.MakeMap({{"model", entry.MakeText(name)}}), name));
  }
  if (models.empty()) throw std::runtime_error("no model is called " + pattern);
  return models;
}

std::vector<View> ViewsOf(const Model& model, const Settings& settings) {
  std::vector<View> views;
  // A model without a controller falls through to the plain views, even when states were asked
  // for.
  if (!settings.states.empty() && model.Controller()) {
    int machine = 0;
    for (const ModelNode& node : model.nodes) {
      if (!node.controller) continue;
      for (const AnimatorState& state : node.controller->layers.front().states) {
        // Moments lie strictly inside the state: 4 of them give 0.2, 0.4, 0.6 and 0.8, never 0 or
        // 1.
        for (int step = 1; step <= settings.moments && Matches(settings.states, state.name);
             ++step) {
          for (float turn : settings.turnsGiven ? settings.turns : std::vector{settings.turns[0]})
            views.push_back({turn, "", state.name, step / (settings.moments + 1.0f), machine});
        }
      }
      // Counts each node with a controller, whether or not a state matched, because Photograph
      // uses the number as an index into all the model's animators.
      ++machine;
    }
    return views;
  }
  // With nothing to show, one empty name keeps the loop going round once, so two turns still give
  // two views.
  for (const std::string& shown :
       settings.shown.empty() ? std::vector<std::string>(1) : settings.shown) {
    for (float turn : settings.turns)
      views.push_back({turn, shown});
  }
  return views;
}

Bounds BoundsOf(Object& object) {
  Bounds bounds;
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>())
    bounds.Include(renderer->WorldBounds());
  return bounds;
}

SheetCell Photograph(const Model& model, const View& view, int side) {
  World world;
  // Drawn at twice the size and then scaled down, which smooths the edges.
  Screen::SetShape({{2 * side, 2 * side}, 300});
  Object& object = model.Instantiate();
  for (Object* node : object.Subtree()) {
    // Every name starts with an empty text, so without the first check all the hidden nodes would
    // come on.
    if (!view.shown.empty() && node->name.starts_with(view.shown)) node->SetActive(true);
  }
  // Measured before the turn and the pose, so that views from different sides share one scale.
  const Bounds bounds = BoundsOf(object);
  const Vec3 size = bounds.Size();
  object.SetLocalEuler({0, 180 + view.turn, 0});
  if (!view.state.empty()) {
    const Ref<Animator> animator = object.GetAllInChildren<Animator>().at(view.machine);
    animator->Play(view.state, view.moment);
    // Advancing by 0 applies the pose of that moment without moving past it.
    animator->Advance(0);
  }

  Object& eye = Object::Create("camera");
  Camera& camera = eye.Add<Camera>();
  // With a field of view of 24 degrees, 2.9 times the largest side shows about 1.23 times that
  // side at the centre. States get 3.7, about 1.57 times, as a pose may reach beyond the bounds at
  // rest.
  const float reach = std::max({size.x, size.y, size.z}) * (view.state.empty() ? 2.9f : 3.7f);
  camera.fieldOfView = 24;
  camera.nearClip = reach / 10;
  camera.farClip = reach * 3;
  camera.backgroundColor = Color::Hex(0xD5E8F5);
  // The centre was measured before the turn, so it has to be carried along with the object.
  const Vec3 centre = object.ToWorld(bounds.Center());
  eye.SetPosition(centre + reach * glm::normalize(Vec3(0, 0.18f, -1)));
  eye.LookAt(centre);

  const Raster picture = DecodePng(Frame::Grab()->Resized(side, side)->EncodePng());
  const std::string measures = fmt::format("{:.3g} x {:.3g} x {:.3g}, {} triangles", size.x, size.y,
                                           size.z, Frame::LastStats().triangles);
  return {picture, model.name + " " + view.shown,
          view.state.empty() ? measures : fmt::format("{} {:.2f}", view.state, view.moment)};
}

int Run(int argc, char** argv) {
  Settings settings;
  CLI::App app("Draws a labelled contact sheet of models with the app's own renderer.");
  app.set_config("--config", Resources::ContentFolder().parent_path() / "pack.ini");
  app.add_option("--root", settings.root, "The project's folder")->required();
  app.add_option("file", settings.file, "The PNG to write")->required();
  app.add_option("models", settings.models,
                 "Names, patterns such as 'word:c*', glTF files or {descriptions}")
      ->required();
  app.add_option("--turns", settings.turns, "The sides to show, in degrees from the front")
      ->delimiter(',');
  app.add_option("--show", settings.shown, "For each, shows the hidden nodes whose names begin so")
      ->delimiter(',');
  app.add_option(
      "--states", settings.states,
      "Shows moments of the states that match, such as '*', of every state machine, from "
      "the front or from each of the turns given");
  app.add_option("--moments", settings.moments, "How many of each state")
      ->check(CLI::PositiveNumber);
  app.add_option("--cell", settings.layout.cell, "Pixels for each view")
      ->check(CLI::Range(16, 2048));
  app.add_option("--columns", settings.layout.columns)->check(CLI::PositiveNumber);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  // The defaults fill `turns` too, so only the count tells whether the user gave any.
  settings.turnsGiven = app.count("--turns") > 0;

  const Project project(settings.root, AllMakers());
  std::vector<SheetCell> cells;
  for (const std::string& pattern : settings.models) {
    for (const Asset<Model>& model : ModelsOf(project, pattern)) {
      if (!model) throw std::runtime_error("cannot read " + pattern);
      for (const View& view : ViewsOf(*model, settings))
        cells.push_back(Photograph(*model, view, settings.layout.cell));
    }
  }
  ReplaceFile(settings.file, EncodePng(LayOutSheet(project, cells, settings.layout)));
  return 0;
}

}  // namespace
}  // namespace brinko::pack

int main(int argc, char** argv) {
  try {
    return brinko::pack::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
