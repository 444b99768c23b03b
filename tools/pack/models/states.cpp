/*
 * Fills animator controllers from a description: layers, states, the transitions between them, and
 * the clips that the states play. AddStates reads the figure's first machine from the description
 * itself, and AddMachine reads a further one from its own source, but both go through StateReader.
 * Clips are looked up in the description in either case and baked into the one list of the figure,
 * so the machines share them.
 */
#include "tools/pack/models/states.h"

#include <fmt/format.h>

#include "tools/pack/models/clips.h"

namespace brinko::pack {
namespace {

constexpr float kFade = 0.15f;

class StateReader final {
 public:
  /// The machine's states play the clips of the description.
  StateReader(Job& job, const Source& description, const Source& machine, Figure& figure,
              AnimatorController& controller)
      : job(job),
        description(description),
        machine(machine),
        figure(figure),
        controller(controller) {}

  void Read(const std::string& layerName) {
    AnimatorLayer& layer = controller.AddLayer(layerName);
    const std::vector<Source::Field>& states = machine["states"].Fields();
    // All states are added before any transition, since StateName looks names up in the layer and
    // falls back on its first state. Listed transitions are stored ahead of those that the states
    // themselves ask for.
    for (const auto& [stateName, state] : states)
      AddState(layer, stateName, state);
    for (const Source& transition : machine["transitions"].Items())
      AddTransition(layer, transition);
    AddWaysIn(layer, states);
    for (const auto& [stateName, state] : states)
      AddWayOut(layer, stateName, state);

    for (const Source& clip : machine["always"].OneOrMany()) {
      // Every such clip gets a layer of its own, with one state that bears its name. The reference
      // to the first layer is not used from here on, so adding layers cannot upset it.
      controller.AddLayer(clip.Text()).State(clip.Text(), Clip(clip, clip.Text()));
    }
    for (const auto& [parameter, value] : machine["defaults"].Fields()) {
      controller.defaults[parameter] = value.Number();
    }
    controller.aliases["type"] = "id";
  }

 private:
  /// A stock motion takes the name of the state that plays it.
  Asset<AnimationClip> Clip(const Source& name, const std::string& stateName) {
    if (!name || name.Text() == "none") return nullptr;
    const Source own = description["clips"][name.Text()];
    // The description's own clip wins over a stock motion of the same name, and the stock model is
    // asked for only when there is none.
    const Source source = own ? own : job.OwnModel("stock/motions")["clips"][name.Text()];
    if (!source)
      name.Fail("\"" + name.Text() + "\" is neither one of its clips nor a stock motion");
    // A stock motion "walk" played by a state "run" is stored as "run".
    const std::string& clipName = own ? name.Text() : stateName;
    // Baked on first use; a later mention of the same clip name refers to the one already in the
    // list.
    if (std::ranges::count(figure.clips, clipName, &Figure::Clip::name) == 0) {
      figure.clips.push_back(BakeClip(clipName, source, figure));
    }
    return MakeAsset<AnimationClip>(clipName);
  }

  void AddState(AnimatorLayer& layer, const std::string& name, const Source& state) {
    if (state.IsMap())
      state.AllowKeys(
          {"clip", "id", "when", "from", "next", "until", "times", "fade", "speed", "speed_by"});
    // A state is either a map or simply the name of its clip.
    layer.State(name, Clip(state.IsMap() ? state["clip"] : state, name), state["speed"].Number(1));
    layer.states.back().speedParameter = state["speed_by"].Text("");
  }

  /// "any" is the empty name.
  static std::string StateName(const AnimatorLayer& layer, const Source& name) {
    // A missing name means the first state, so the layer must have one by now.
    if (!name) return layer.states.front().name;
    if (name.Text() == "any") return "";
    if (layer.IndexOf(name.Text()) < 0) name.Fail("there is no state \"" + name.Text() + "\"");
    return name.Text();
  }

  static void When(AnimatorLayer& layer, const Source& conditions, std::string from, std::string to,
                   float fade) {
    try {
      layer.When(conditions.Text(""), std::move(from), std::move(to), fade);
    } catch (const ScriptError& error) {
      // Reports a bad condition at its place in the description, not as a bare script error.
      conditions.Fail(error.what());
    }
  }

  static void AddTransition(AnimatorLayer& layer, const Source& transition) {
    transition.AllowKeys({"from", "to", "when", "after", "fade"});
    if (!transition["when"] && !transition["after"])
      transition.Fail("this needs \"when\" or \"after\"");
    When(layer, transition["when"], StateName(layer, transition["from"]),
         StateName(layer, transition["to"]), transition["fade"].Number(kFade));
    // Relies on the transition that When has just appended being the last.
    if (transition["after"]) layer.transitions.back().exitTime = transition["after"].Number();
  }

  // Gives states their entrances: one per `when`, and one by number for those with an `id` or with
  // neither key. The first state gets a number only if it has an `id`.
  static void AddWaysIn(AnimatorLayer& layer, const std::vector<Source::Field>& states) {
    std::optional<AnimatorTransition> anyOtherId;
    int id = 0;
    for (const auto& [name, state] : states) {
      const std::string from = StateName(layer, state["from"]);
      const float fade = state["fade"].Number(kFade);
      for (const Source& when : state["when"].OneOrMany()) {
        // "never" adds no entrance, but as a `when` it still keeps the state from being numbered
        // below.
        if (when.Text() != "never") When(layer, when, from, name, fade);
      }
      if (!state["id"] && (state["when"] || name == states.front().first)) continue;
      // Numbering goes on from the last explicit id. After a first state, plain "walk", "wave"
      // with id 10 and plain "sit" get 0, 10 and 11.
      id = state["id"].Integer(id);
      layer.When(fmt::format("id == {}, go", id++), from, name, fade);
      // The first numbered state can also be entered from the first state on `go` alone. That
      // transition is held back until the loop ends, so it is stored after all those that test an
      // id.
      if (!anyOtherId) anyOtherId = {layer.states.front().name, name, {{"go"}}, {}, fade};
    }
    if (anyOtherId) layer.transitions.push_back(*anyOtherId);
  }

  static void AddWayOut(AnimatorLayer& layer, const std::string& name, const Source& state) {
    if (state["next"].Text("") == "none") return;
    const std::string next = StateName(layer, state["next"]);
    // The first state would otherwise lead back to itself by default. A state that names itself in
    // `next` does get that transition.
    if (next == name && !state["next"]) return;
    When(layer, state["until"], name, next, state["fade"].Number(kFade));
    // Without `until` the state is left at exit time 1 unless `times` says otherwise. With `until`
    // alone the condition decides, and with both the transition carries both.
    if (!state["until"] || state["times"])
      layer.transitions.back().exitTime = state["times"].Number(1);
  }

  Job& job;
  const Source& description;
  const Source& machine;
  Figure& figure;
  AnimatorController& controller;
};

}  // namespace

void AddStates(Job& job, const Source& description, Figure& figure) {
  std::string name = figure.nodes[0].name + " State";
  // A root node "fox" gives "Fox State". The cast is needed because toupper is undefined for
  // negative characters.
  name[0] = std::toupper(static_cast<unsigned char>(name[0]));
  StateReader(job, description, description, figure, figure.controller)
      .Read(description["layer"].Text(name));
}

void AddMachine(Job& job, const Source& description, const std::string& node, const Source& machine,
                Figure& figure) {
  machine.AllowKeys({"layer", "states", "transitions", "always", "defaults"});
  Figure::Machine& added = figure.machines.emplace_back();
  added.node = figure.Find(node);
  if (added.node < 0) machine.Fail("there is no node \"" + node + "\"");
  // Checked against the node of the figure's main animator, which AddStates fills.
  if (added.node == figure.animatorNode) machine.Fail("the first state machine is on this node");
  if (!machine["layer"]) machine.Fail("a further state machine needs its \"layer\"");
  StateReader(job, description, machine, figure, added.controller).Read(machine["layer"].Text());
}

}  // namespace brinko::pack
