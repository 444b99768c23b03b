/*
 * Makes the outputs of a "model" job: the `.glb` file, its sounds and a list of those sounds.
 * `Describe` merges what the job says with the defaults of its word, `BuildFigure` turns the
 * result into nodes, parts and animation, and `WriteGlb` writes that out. `AddSounds` then appends
 * to the same outputs.
 */
#include "tools/pack/models/model_makers.h"

#include <fmt/format.h>

#include "tools/pack/models/description.h"
#include "tools/pack/models/glb_writer.h"
#include "tools/pack/models/parts.h"
#include "tools/pack/models/states.h"

namespace brinko::pack {
namespace {

/// What a word has unless it says otherwise. Games show a word at about 0.15 and want it 0.2 tall.
constexpr std::string_view kWordDefaults = R"(
size: 1.3
parts: [{{cutout: "word:{0}", stand: true}}]
states: {{{0}_idle: idle, {0}_hop: hop, {0}_spin: spin, {0}_wiggle: wiggle, {0}_dance: dance}}
)";

Source Describe(Job& job) {
  const Source word = job.source["word"];
  Source own = job.source["model"];
  // A word that has a model of its own is built from that one, unless the job names another by
  // "like" or as plain text. What the job says itself is laid over it.
  if (word && !own.IsText() && !own["like"] && job.OwnModel(word.Text())) {
    own = Overlaid(own, word.MakeMap({{"like", word}}));
  }
  const Source description = ResolveDescription(job, own, job.source["with"]);
  description.AllowKeys({"parts", "bare", "size", "pivot", "turn", "clips", "states", "transitions",
                         "always", "layer", "animator", "defaults", "sounds", "machines",
                         "facets"});
  if (!word) return description;

  Source defaults = Source::Parse(fmt::format(kWordDefaults, word.Text()), word.File());
  // The stock motions need the node that a bare model lacks.
  if (description["bare"].Flag()) defaults = defaults.Without("states");
  // So that a mistake in them, such as a missing picture, is reported at the word.
  defaults = defaults.Rewritten([&](const Source& value) -> std::optional<Source> {
    if (!value.IsText()) return {};
    return word.MakeText(value.Text());
  });
  // The description wins over the defaults. For the word "cat" without any parts, the picture
  // "word:cat" is cut out and `cat_idle` plays "idle".
  return Overlaid(defaults, description);
}

Figure BuildFigure(Job& job, const Source& description) {
  Figure figure;
  // Node 0 is the root, 1 "model" and 2 "body". Parts go into the last of them, which is the root
  // for a bare model.
  figure.nodes.push_back({.name = job.source["word"].Text(job.name)});
  if (!description["bare"].Flag()) {
    figure.nodes.push_back({.name = "model", .parent = 0});
    figure.nodes.push_back({.name = "body", .parent = 1});
    figure.animatorNode = 1;
  }
  const float facets = description["facets"].Number(1);
  // Written as a negation so that a NaN fails too.
  if (!(facets > 0 && facets <= 1)) description["facets"].Fail("expected a share from 0 to 1");
  AddParts(job, description["parts"], Count(figure.nodes) - 1, figure, facets);
  // Looked up after `AddParts`, as the name may belong to a node that the parts have made.
  if (const Source holder = description["animator"]) {
    figure.animatorNode = holder.Text() == "root" ? 0 : figure.Find(holder.Text());
    if (figure.animatorNode < 0) holder.Fail("there is no node \"" + holder.Text() + "\"");
  }
  if (!description["states"].Fields().empty()) AddStates(job, description, figure);
  for (const auto& [node, machine] : description["machines"].Fields())
    AddMachine(job, description, node, machine, figure);
  figure.Place(ReadUpright(description["pivot"]), FromEuler(ReadUpright(description["turn"])),
               description["size"].Number(1));
  return figure;
}

/// The sounds lie in a folder named like the model, and a list beside it gives their order.
void AddSounds(Job& job, const Source& sounds, Outputs& outputs) {
  std::string list;
  for (const auto& [name, sound] : sounds.Fields()) {
    for (Output& output : job.Make(sound))
      outputs.push_back({"/" + name + output.suffix, std::move(output.bytes)});
    // The order of the fields is the order of the list. A sound "purr" of the model "cat" becomes
    // the line "cat/purr".
    list += fmt::format("{}/{}\n", job.name, name);
  }
  const Source word = job.source["word"];
  // The word's own sound is listed last and not made here.
  if (word && job.Word(word.Text())["sound"]) list += fmt::format("_Sounds/{}\n", word.Text());
  if (!list.empty()) outputs.push_back({".sounds", list});
}

Outputs MakeModel(Job& job) {
  job.source.AllowKeys({"model", "word", "with"});
  const Source description = Describe(job);
  Outputs outputs = {{".glb", WriteGlb(BuildFigure(job, description))}};
  AddSounds(job, description["sounds"], outputs);
  return outputs;
}

}  // namespace

void AddModelMakers(Makers& makers) {
  makers["model"] = {MakeModel, 5};
}

}  // namespace brinko::pack
