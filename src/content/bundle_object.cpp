/*
 * Works out which bundles an activity or a story needs on this device. A list comes from a
 * built-in record or from the fixed pattern for stories, and `AddData` can extend it. `KeysToLoad`
 * then drops the entries whose filter fails, fills in the country and removes repeats. A "*" stays
 * in the key, for `BundleCatalogue::ResolveKey` to replace.
 */
#include "content/bundle_object.h"

#include <algorithm>

#include "content/bundle_catalogue.h"
#include "core/app_modes.h"
#include "core/country.h"
#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/json_record.h"

namespace brinko {
namespace {

/// Why a filter word keeps a bundle out; empty when it lets it in.
std::string_view Objection(std::string_view word) {
  constexpr std::string_view kCountry = "country_";
  const bool isTq = AppModes::Instance().appType == APPTYPE::TQ;
  if (word == "tq" && !isTq) return "not in mode tq";
  if (word == "nontq" && isTq) return "in mode tq";
  // The rest of the word is compared in capitals: "country_cl" passes where the code is "CL", and
  // fails where no country is known.
  if (word.starts_with(kCountry) &&
      (!Country::HaveCountry() || Country::Code() != AsciiUpper(word.substr(kCountry.size())))) {
    return "not in country_";
  }
  // An unknown word ends here too, and so lets the bundle in.
  return {};
}

std::optional<std::string> WithCountry(const std::string& key, const BundleCatalogue& catalogue) {
  if (!Contains(key, "$country")) return key;
  if (!Country::HaveCountry()) return {};
  const std::string local = ReplaceAll(key, "$country", AsciiLower(Country::Code()));
  // A country without a bundle of its own drops the entry; no general bundle takes its place.
  if (catalogue.Find(local)) return local;
  LogInfo("<assetbundles> - bundle was filtered for country {}", local);
  return {};
}

}  // namespace

void AB::Fields(JsonFields& field) {
  field("bundle", bundle);
  field("variant", variant);
  field("version", version);
  field("filter", filter);
}

bool FilterBundle(const AB& entry) {
  for (const std::string& word : SplitNonEmpty(entry.filter, ' ')) {
    const std::string_view objection = Objection(word);
    if (objection.empty()) continue;
    LogInfo("<assetbundles> - not included ({}) {}", objection, entry.bundle);
    return false;
  }
  return true;
}

std::optional<BundleObject> BundleObject::OfActivity(std::string_view activityId) {
  for (const AssetEntry& record :
       Resources::Find("_AssetsBundlesIndex/" + std::string(activityId))) {
    // The first record of that exact name decides; if it does not parse, the result is empty.
    if (record.Name() == activityId) return ParseRecord<BundleObject>(record.Read());
  }
  return {};
}

BundleObject BundleObject::OfStory(std::string_view storyId) {
  const std::string story = fmt::format("stories/{}/", storyId);
  const std::string language = Language::Code();
  return {.assetBundleData = {{"stories/common/" + language},
                              {"stories/common/all"},
                              {story + language},
                              {story + "all"},
                              {"sounds/teacher/letters/" + language},
                              {"sounds/teacher/numbers/" + language}}};
}

bool BundleObject::AddData(std::string bundle, std::string variant) {
  for (const std::string_view language : {"/en", "/es", "/pt", "/ar"}) {
    if (bundle.ends_with(language)) bundle.replace(bundle.size() - 2, 2, "*");
  }
  // The variant is not compared: a bundle already listed is refused even with another one.
  if (std::ranges::count(assetBundleData, bundle, &AB::bundle) > 0) return false;
  assetBundleData.push_back({std::move(bundle), std::move(variant)});
  return true;
}

std::vector<std::string> BundleObject::KeysToLoad(const BundleCatalogue& catalogue) const {
  std::vector<std::string> keys;
  if (ignore) return keys;
  for (const AB& entry : assetBundleData) {
    const auto key = FilterBundle(entry) ? WithCountry(entry.bundle, catalogue) : std::nullopt;
    // Compared after the country is filled in, since two different entries can end as the same
    // key; the first keeps its place.
    if (key && std::ranges::count(keys, *key) == 0) keys.push_back(*key);
  }
  return keys;
}

void BundleObject::Fields(JsonFields& field) {
  field("ignore", ignore);
  field("assetBundleData", assetBundleData);
}

}  // namespace brinko
