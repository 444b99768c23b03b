#include "experiences/content_ahead.h"

#include <deque>

#include "ar/brinko_data_trackable.h"
#include "content/asset_bundle_bank.h"
#include "content/async_experience_loader.h"
#include "content/word_assets.h"
#include "core/language.h"
#include "experiences/effects/particles.h"
#include "experiences/experience_table.h"
#include "platform/audio/audio_clip.h"
#include "platform/model/model.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace brinko::ContentAhead {
namespace {

/// The names under which `AsyncExperienceLoader` takes a content's model, environment and
/// spoken name out of its bundles.
struct Keys {
  std::string model;
  std::string environment;
  std::string name;
};

Keys KeysOf(const ExperienceRequest& request) {
  const std::string environment = request.slugEnv.empty()
                                      ? AsyncExperienceLoader::NameWithoutAR(request.slug)
                                      : request.slugEnv;
  return {.model = "/Objects/" + request.slug,
          .environment = request.addEnv && environment != "none"
                             ? "/Objects Environments/" + environment + "_environment"
                             : std::string(),
          .name = "/Objects Names/" + Language::Code() + "/" +
                  AsyncExperienceLoader::NameWithoutAR(request.slug)};
}

struct Made final : Service {
  std::vector<ExperienceRequest> wanted;
  /// Their bundles stay reserved, so that what was decoded of them stays with them.
  std::deque<AssetBundleBank> banks;
  /// What the scene's hidden copies are made of: the built-in ones first.
  std::vector<Asset<ObjectTemplate>> builtIn;
  /// Where each model is, in the bank that holds it.
  std::vector<std::pair<const AssetBundleBank*, std::string>> models;
  /// Taken when the scene is built.
  std::vector<Asset<ObjectTemplate>> taken;
  std::vector<Asset<AudioClip>> names;
};

Made& TheMade() {
  return World::Get<Made>();
}

Asset<ObjectTemplate> KeepBuiltIn(Made& made, const std::string& name) {
  Asset<ObjectTemplate> prefab = WordAssets::GetPrefab(name);
  if (prefab) made.builtIn.push_back(prefab);
  return prefab;
}

}  // namespace

void Want(std::vector<ExperienceRequest> requests) {
  TheMade().wanted = std::move(requests);
}

Task MakeReady() {
  Made& made = TheMade();
  const std::vector<ExperienceRequest> wanted = std::exchange(made.wanted, {});
  made.banks.clear();
  made.builtIn.clear();
  made.models.clear();
  made.taken.clear();
  made.names.clear();
  if (wanted.empty()) co_return;
  // The loader's signs, as `VisualLoaderHandler` stands them on a target.
  for (const char* sign : {"Loader/loading_sign", "Loader/error_sign"})
    KeepBuiltIn(made, sign);
  std::vector<ExperienceRequest> requests;
  for (const ExperienceRequest& asked : wanted) {
    // What its placement adds from the built-in templates, as the snow of a snowy setting.
    for (const std::string& extra : ExperienceTable::ExtrasOf(asked.slug))
      KeepBuiltIn(made, extra);
    requests.push_back(BrinkoDataTrackable::Listed(asked));
    made.banks.emplace_back().StartLoad(requests.back().dependencies);
  }
  // A slow network keeps no child from the game: what is not in by then comes when the marker is
  // found, as it would without this.
  constexpr float kLongestWait = 4;
  const auto inOrFailed = [](const AssetBundleBank& bank) { return bank.Loaded() || bank.Error(); };
  for (float waited = 0; waited < kLongestWait && !std::ranges::all_of(made.banks, inOrFailed);
       waited += Time::Delta())
    co_await NextFrame();
  for (size_t index = 0; index < requests.size(); ++index) {
    AssetBundleBank& bank = made.banks[index];
    if (!bank.Loaded()) continue;
    bank.PreloadAssets();
    const Keys keys = KeysOf(requests[index]);
    std::vector<AssetEntry> entries = bank.Find(keys.model);
    if (!keys.environment.empty())
      std::ranges::copy(bank.Find(keys.environment), std::back_inserter(entries));
    // Beside the boards' own, which the loader asked for first: it finishes them all before the
    // scene is built, which takes them.
    Model::DecodeAlsoAhead(entries);
    for (const std::string& key : {keys.model, keys.environment}) {
      if (!key.empty()) made.models.push_back({&bank, key});
    }
    // Begun on the speech thread, which makes it while the loader shows.
    if (Asset<AudioClip> name = bank.GetAsset<AudioClip>(keys.name))
      made.names.push_back(std::move(name));
  }
}

void Hold(Object& owner) {
  Made& made = TheMade();
  if (made.builtIn.empty() && made.models.empty()) return;
  Object& held = owner.AddChild("ContentAhead");
  held.SetActive(false);
  for (const Asset<ObjectTemplate>& prefab : made.builtIn)
    prefab->Instantiate(held);
  AddSparkleBurst(held);
  for (const auto& [bank, key] : made.models) {
    if (Asset<ObjectTemplate> model = bank->GetAsset<ObjectTemplate>(key)) {
      model->Instantiate(held);
      made.taken.push_back(std::move(model));
    }
  }
}

}  // namespace brinko::ContentAhead
