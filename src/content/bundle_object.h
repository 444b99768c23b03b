#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinko {

class BundleCatalogue;
class JsonFields;

/// One entry of an activity's bundle list.
struct AB {
  /// May hold "*" for the language and "$country" for the country.
  std::string bundle;
  std::string variant;
  int version = 0;
  /// Words that must all pass: "tq", "nontq", "country_cl".
  std::string filter;

  void Fields(JsonFields& field);
};

/// Whether the entry applies in this edition and country.
bool FilterBundle(const AB& entry);

/// The bundles that an activity needs, in the order of loading.
struct BundleObject {
  bool ignore = false;
  std::vector<AB> assetBundleData;

  /// The built-in record of exactly that id.
  static std::optional<BundleObject> OfActivity(std::string_view activityId);
  static BundleObject OfStory(std::string_view storyId);

  /// A key that ends in a language is stored as every language's. False when it is already there.
  bool AddData(std::string bundle, std::string variant = {});

  /// The keys that apply here, each once, with the country filled in but not yet the language.
  std::vector<std::string> KeysToLoad(const BundleCatalogue& catalogue) const;

  void Fields(JsonFields& field);
};

}  // namespace brinko
