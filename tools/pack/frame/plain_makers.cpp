/*
 * Makers that mostly pass on what a description already holds: a file's bytes, a text, or a value
 * as JSON. Each first checks the keys of its description and then returns its outputs with their
 * suffixes; AddPlainMakers enters them in the table by kind.
 */
#include <nlohmann/json.hpp>

#include "tools/pack/frame/job.h"

namespace brinko::pack {
namespace {

using Json = nlohmann::ordered_json;

Outputs CopyFile(Job& job) {
  job.source.AllowKeys({"file"});
  const Source name = job.source["file"];
  return {{std::filesystem::path(name.Text()).extension(), job.ReadFile(name)}};
}

Outputs WriteText(Job& job) {
  job.source.AllowKeys({"text", "extension"});
  return {{job.source["extension"].Text(".txt"), job.source["text"].Text()}};
}

Json ToJson(const Source& source) {
  if (!source) return nullptr;
  if (source.IsText()) {
    // Text that reads as a number or a boolean becomes one: "12" gives 12 and "true" gives true.
    // Anything else, "null" included, stays text; the last argument makes a failed parse return a
    // discarded value instead of throwing.
    Json value = Json::parse(source.Text(), nullptr, false);
    return value.is_number() || value.is_boolean() ? value : Json(source.Text());
  }
  Json json = source.IsList() ? Json::array() : Json::object();
  if (source.IsList()) {
    for (const Source& item : source.Items())
      json.push_back(ToJson(item));
  } else {
    for (const auto& [key, value] : source.Fields())
      json[key] = ToJson(value);
  }
  return json;
}

Outputs WriteJson(Job& job) {
  job.source.AllowKeys({"json", "extension"});
  return {{job.source["extension"].Text(".json"), ToJson(job.source["json"]).dump()}};
}

Outputs MakeMaterial(Job& job) {
  job.source.AllowKeys({"material", "texture"});
  job.source["material"].AllowKeys({"color", "lit", "fade", "doubleSided"});
  // The outputs of the texture come first, with the suffixes of their own maker, and the material
  // is added after them.
  Outputs outputs = job.source["texture"] ? job.Make(job.source["texture"]) : Outputs();
  outputs.push_back({".material", ToJson(job.source["material"]).dump()});
  return outputs;
}

Outputs NameBuilder(Job& job) {
  job.source.AllowKeys({"template"});
  return {{".template", job.source["template"].Text()}};
}

}  // namespace

void AddPlainMakers(Makers& makers) {
  makers["file"] = {CopyFile, Maker::kUncached};
  makers["text"] = {WriteText, Maker::kUncached};
  makers["json"] = {WriteJson, Maker::kUncached};
  // Cached, unlike its neighbours, since it may have a whole texture made.
  makers["material"] = {MakeMaterial, 1};
  makers["template"] = {NameBuilder, Maker::kUncached};
}

}  // namespace brinko::pack
