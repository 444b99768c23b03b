/*
 * Plans what one word needs: its name and syllables for the text tables, and orders for its spoken
 * name, cards, model and sound. PlanWord checks the keys first and then adds to the Plan; an order
 * is added just when the project has a maker for that kind, while texts are added regardless. One
 * output can be placed both in a bundle shared by words and in the word's own.
 */
#include "platform/assets/asset_path.h"
#include "platform/base/strings.h"
#include "tools/pack/frame/plan.h"

namespace brinko::pack {
namespace {

Destination InBundle(std::string_view key) {
  return {Destination::Bundle, FoldPath(key)};
}

bool IsNone(const Source& value) {
  return value.IsText() && value.Text() == "none";
}

void PlanNames(const std::string& id, const Source& entry, const Project& project, Plan& plan) {
  for (const std::string_view code : kLanguages) {
    const std::string language(code);
    const Source name = entry[language];
    if (!name) continue;
    plan.AddText(language, "textNameCharacters", id, name);

    const Source syllables = entry["syllables"];
    // Plain syllables are Spanish; for other languages they have to be in a map. With `syllables:
    // va-ca`, "es" gets the text and "en" gets none.
    const Source own = syllables.IsMap() || language != "es" ? syllables[language] : syllables;
    if (own) plan.AddText(language, "textSyllables", id, own);

    if (!project.makers.contains("say")) continue;
    const Source spoken = entry["say"][language] ? entry["say"][language] : name;
    const std::string path = "AssetBundle/Objects Names/" + AsciiUpper(language) + "/" + id;
    plan.orders.push_back({entry.MakeMap({{"say", spoken}, {"voice", entry.MakeText("teacher")}}),
                           language,
                           {{InBundle("words/names/" + language), path},
                            {InBundle("obj/names/" + language + "/" + id), path}}});
  }
}

void PlanCards(const std::string& id, const Source& entry, Plan& plan) {
  std::vector<std::string> paths;
  for (const char* variant : {"_1", "_2", "_3"})
    paths.push_back("AssetBundle/Objects Cards/" + id + variant);
  for (const char* variant : {"_1", "_2"})
    paths.push_back("AssetBundle/Cards/Letters/" + id + variant);
  // The bare name of "key_2" is taken by the second card of "key".
  if (!id.ends_with("_1") && !id.ends_with("_2") && !id.ends_with("_3"))
    paths.push_back("AssetBundle/Objects Cards/" + id);

  // "cow" gets six paths and "key_2" five, each in two bundles: twelve and ten placements of a
  // picture that is ordered once.
  Order order{entry.MakeMap({{"picture", entry.MakeText("word:" + id)}})};
  for (const std::string& bundle : {CardBundleOf(id), "obj/cards/" + id}) {
    for (const std::string& path : paths)
      order.placements.push_back({InBundle(bundle), path});
  }
  plan.orders.push_back(std::move(order));
}

}  // namespace

std::string CardBundleOf(std::string_view wordId) {
  // Ids that are empty or begin with another character share "0", as "3d" does, while "cow" goes
  // under "c". The cast is needed because isalpha is undefined for negative values other than EOF.
  const bool isLetter = !wordId.empty() && std::isalpha(static_cast<unsigned char>(wordId[0]));
  return FoldPath("words/cards/" + std::string(isLetter ? wordId.substr(0, 1) : "0"));
}

void PlanWord(const std::string& id, const Source& entry, const Project& project, Plan& plan) {
  entry.AllowKeys({"es", "en", "pt", "syllables", "say", "picture", "sound", "model"});
  entry["say"].AllowKeys({"es", "en", "pt"});
  PlanNames(id, entry, project, plan);

  // The entry wins over a picture found by the word's name: `picture: none` leaves the cards out
  // even when there is one.
  const bool hasPicture =
      entry["picture"] ? !IsNone(entry["picture"]) : bool(project.OwnPicture(id));
  if (hasPicture && project.makers.contains("picture")) PlanCards(id, entry, plan);

  const Destination prefab = InBundle("obj/prefabs/" + id);
  const auto describe = [&](const std::string& kind) {
    return entry.MakeMap({{kind, entry[kind]}, {"word", entry.MakeText(id)}});
  };
  // Without a "model" the word follows its picture. The order's "model" is then an absent value,
  // but the key still leads the description, for MakerOf to find.
  const bool hasModel = entry["model"] ? !IsNone(entry["model"]) : hasPicture;
  if (hasModel && project.makers.contains("model")) {
    plan.orders.push_back({describe("model"), "", {{prefab, "AssetBundle/Objects/" + id}}});
  }
  if (entry["sound"] && project.makers.contains("sound")) {
    const std::string path = "AssetBundle/Objects/_Sounds/" + id;
    plan.orders.push_back(
        {describe("sound"), "", {{InBundle("words/sounds"), path}, {prefab, path}}});
  }
}

}  // namespace brinko::pack
