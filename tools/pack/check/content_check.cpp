/*
 * Walks a packed content folder and gathers what is wrong with it as lines of text, with counts of
 * words, pictures and models. Run opens the resources and the inventory, then reads the bundles;
 * on the way CheckAssets collects spoken lines and content hashes, and CheckBundles notes what
 * each bundle holds. The later steps draw on that shared state, so the order matters: bundle lists
 * and words look into assetsByBundle, words need the name and syllable tables, and the spelling
 * and speech checks need the spoken lines. A fault does not stop the run unless the resources or
 * the inventory cannot be read.
 */
#include "tools/pack/check/content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/assets/bundle.h"
#include "platform/base/strings.h"
#include "platform/scene/object_template.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "tools/pack/check/name_rules.h"
#include "tools/pack/check/spanish_check.h"
#include "tools/pack/check/speech_check.h"
#include "tools/pack/check/spelling_check.h"

namespace brinko::pack {
namespace {

constexpr std::string_view kLanguageCodes[] = {"es", "en", "pt"};
/// Under the project's folder.
constexpr std::string_view kKnownWords = "assets/known_words.txt";

// Good for one Run: the members fill up as the checks go and are not cleared, so a second run on
// the same object would report and collect things twice.
class ContentChecker final {
 public:
  explicit ContentChecker(std::filesystem::path folder) : folder(std::move(folder)) {}

  ContentReport Run() {
    resources = Bundle::Open(folder / "resources.zip");
    const auto inventory = Json::Parse(ReadFile(folder / "inventory.json").value_or(""));
    // Nothing below can work without both, so the report holds this one problem and its counts
    // stay at zero.
    if (!resources || !inventory)
      return {.problems = {"there is no packed content in " + folder.string()}};

    CheckAssets("the resources", *resources);
    // Has to come before the bundle lists and the words, which look up assetsByBundle, and before
    // the checks that go through the spoken lines, since bundles add to those too.
    CheckBundles();
    for (const AssetEntry& list : resources->FindUnder("_AssetsBundlesIndex"))
      CheckBundleList(list);
    for (const std::string_view language : kLanguageCodes) {
      ReadJson(Table("brinko_", language, "textNameCharacters"), names[language]);
      ReadJson(Table("syllable_", language, "textSyllables"), syllables[language]);
    }
    for (const Json& word : (*inventory)["words"].Items())
      CheckWord(word);
    CheckEnglishSpelling();
    CheckSpokenSyllables();
    CheckSpelling();
    std::ranges::move(CheckSpanishRecordings(*resources), std::back_inserter(problems));
    std::ranges::move(CheckSpeech(spoken), std::back_inserter(problems));
    return {(*inventory)["words"].Count(), Count(distinct[AssetKind::Picture]),
            Count(distinct[AssetKind::Model]), problems};
  }

 private:
  using Texts = std::map<std::string, std::string>;

  // Takes the first asset found at the path. A failure is recorded here and a default Json is
  // returned, so callers go on without a test of their own.
  Json Resource(const std::string& path) {
    const std::vector<AssetEntry> found = resources->Find(path);
    const auto json = found.empty() ? std::nullopt : Json::Parse(found[0].Read());
    if (!json) problems.push_back(path + " is missing or is not JSON");
    return json.value_or(Json());
  }

  // For "brinko_", "es" and "textNameCharacters" this reads I18N/brinko_es and gives the first
  // element of that section.
  Json Table(std::string_view file, std::string_view language, std::string_view section) {
    return Resource(fmt::format("I18N/{}{}", file, language))[section][0];
  }

  void CheckBundles() {
    const Json catalogue = Resource("AssetBundleInfo/Linux/assetBundleInfo");
    for (const Json& item : catalogue["items"].Items()) {
      const std::string& key = item["assetBundle"].AsString();
      const auto file = folder / "server/v2.63/Linux" / item["fileName"].AsString();
      // The checksum is read as 64 bits and then cut to 32, so that a value above the signed
      // 32-bit range, such as 4000000000, keeps its bits.
      const Asset<Bundle> bundle = Bundle::Open(file, static_cast<uint32_t>(item["crc"].AsInt64()));
      if (!bundle) {
        problems.push_back("the bundle " + key + " is missing or damaged");
        // A bundle that does not open gets no entry in assetsByBundle, so a word that needs it is
        // reported as well.
        continue;
      }
      CheckAssets(key, *bundle);
      // Made before the loop, so that a bundle with no entries still counts as present for the
      // bundle lists.
      auto& held = assetsByBundle[key];
      for (const AssetEntry& entry : bundle->Entries())
        held.insert(entry.Key());
    }
  }

  void CheckAssets(const std::string& owner, const Bundle& bundle) {
    for (const AssetEntry& entry : bundle.Entries()) {
      const std::string bytes = entry.Read();
      // Equal bytes give equal hashes, so a picture packed under several paths or in several
      // bundles counts once.
      distinct[entry.Kind()].insert(std::hash<std::string>()(bytes));
      if (entry.Path().ends_with(".speech")) {
        if (std::optional<SpokenLine> line = SpokenLine::Parse(bytes))
          spoken.push_back({entry.Path(), std::move(*line)});
      }
      // Tested before the template's builder, so an empty template gives one problem and not two.
      // A template's bytes are the name of its builder.
      if (bytes.empty()) {
        problems.push_back(fmt::format("{} in {} is empty", entry.Path(), owner));
      } else if (entry.Kind() == AssetKind::Template && !Templates::Find(bytes)) {
        problems.push_back(
            fmt::format("{} in {} names the unknown builder {}", entry.Path(), owner, bytes));
      }
    }
  }

  /// Every English text and line is spelt as in the US, as the voice speaks.
  void CheckEnglishSpelling() {
    const auto check = [&](const std::string& where, const std::string& text) {
      if (const std::string_view british = BritishSpellingIn(text); !british.empty())
        problems.push_back(fmt::format("{} \"{}\" spells {} as in Britain", where, text, british));
    };
    for (const AssetEntry& table : resources->FindUnder("I18N")) {
      if (!table.Name().ends_with("_en")) continue;
      // Calls itself to reach strings at any depth of the table; keys are not checked, as they are
      // not shown as text here.
      const std::function<void(const Json&)> walk = [&](const Json& json) {
        if (json.IsString()) check(table.Path(), json.AsString());
        for (const Json& item : json.Items())
          walk(item);
      };
      walk(Json::Parse(table.Read()).value_or(Json()));
    }
    for (const PackedLine& line : spoken) {
      if (line.line.voice.starts_with("en")) check(line.path, line.line.text);
    }
  }

  /// Each Spanish name is heard in the syllables its card shows, whichever bundles hold it.
  void CheckSpokenSyllables() {
    constexpr std::string_view kNames = "AssetBundle/Objects Names/ES/";
    std::set<std::string> heard;
    for (const PackedLine& packed : spoken) {
      if (!packed.path.starts_with(kNames)) continue;
      // The id is the part between the folder and the extension: ".../ES/rey.speech" gives "rey".
      // The spoken lines were chosen by their ".speech" ending, so there is a dot to find.
      const std::string id =
          packed.path.substr(kNames.size(), packed.path.rfind('.') - kNames.size());
      const std::string& pieces = syllables["es"][id];
      // An id with no syllables has nothing to compare with. The insert comes second, so that it
      // marks just the ids that are really compared, each by its first line.
      if (pieces.empty() || !heard.insert(id).second) continue;
      if (const std::string fault = SyllablesHeardWrong(packed.line, pieces); !fault.empty())
        problems.push_back(fmt::format("{}: \"{}\" {}", id, names["es"][id], fault));
    }
  }

  /// Every text and spoken line, in the dictionary of its language. The syllables and letter
  /// sounds that games say alone are not words, and a word meant to be chosen as the misspelt one
  /// ("bad_...") is left as it is.
  void CheckSpelling() {
    const std::filesystem::path list = std::filesystem::path(BRINKO_SOURCE_DIR) / kKnownWords;
    const std::optional<std::string> known = ReadFile(list);
    if (!known) problems.push_back("there is no list of known words at " + list.string());
    // Without the list the check still runs, but the names and other words it would have allowed
    // can then be reported too.
    SpellingCheck spelling(ReadKnownWords(known.value_or("")));
    for (const AssetEntry& table : resources->FindUnder("I18N")) {
      // "brinko_es" gives "es". A name with no underscore gives the whole name, and Read passes
      // over a language for which it has no dictionary.
      const std::string language = table.Name().substr(table.Name().rfind('_') + 1);
      if (table.Name().starts_with("syllable_")) continue;
      const std::function<void(const std::string&, const Json&)> walk = [&](const std::string& key,
                                                                            const Json& json) {
        // Leaves out everything below such a key as well, not just a text directly under it.
        if (key.starts_with("bad_")) return;
        if (json.IsString()) spelling.Read(language, table.Path(), json.AsString());
        for (size_t i = 0; i < json.Items().size(); ++i)
          walk(json.IsObject() ? json.Keys()[i] : key, json.Items()[i]);
      };
      walk("", Json::Parse(table.Read()).value_or(Json()));
    }
    for (const PackedLine& line : spoken) {
      // Folded so that the folder names below match whatever their case in the path.
      const std::string folded = FoldPath(line.path);
      if (Contains(folded, "/syllables/") || Contains(folded, "phonetics/") ||
          Contains(folded, "/letters/") || Contains(folded, "/bad_"))
        continue;
      // The first two characters of the voice are taken as its language code, the same form that
      // the tables' names end in.
      spelling.Read(line.line.voice.substr(0, 2), line.path, line.line.text);
    }
    std::ranges::move(spelling.Problems(), std::back_inserter(problems));
  }

  void CheckBundleList(const AssetEntry& list) {
    const Json record = Resource(list.Key());
    for (const Json& entry : record["assetBundleData"].Items()) {
      const std::string& key = entry["bundle"].AsString();
      const auto exists = [&](std::string_view language) {
        return assetsByBundle.contains(ReplaceAll(key, "*", language));
      };
      if (!Contains(key, "$country") && std::ranges::none_of(kLanguageCodes, exists)) {
        problems.push_back(fmt::format("{} lists {}, which is not there", list.Name(), key));
      }
    }
  }

  // Both the key and the path are folded before the lookup, so the bundle's key and its entries'
  // keys must be stored in folded form to be found. A bundle that is not there holds nothing.
  bool Holds(const std::string& key, const std::string& path) const {
    const auto found = assetsByBundle.find(FoldPath(key));
    return found != assetsByBundle.end() && found->second.contains(FoldPath("AssetBundle/" + path));
  }

  void CheckWord(const Json& word) {
    const std::string& id = word["id"].AsString();
    const auto expect = [&](bool holds, std::string_view otherwise) {
      if (!holds)
        problems.push_back(fmt::format("{}: {} {}", word["where"].AsString(), id, otherwise));
    };
    // Brings a name and its syllables to a form that can be compared: "rue-da" loses its hyphen
    // and equals "rueda".
    const auto letters = [](const std::string& text) {
      return FoldPath(ReplaceAll(text, "-", ""));
    };

    for (const std::string_view language : kLanguageCodes) {
      // An id that the table lacks gets an empty text here, so a missing name and an empty one are
      // treated alike.
      const std::string& name = names[language][id];
      const std::string& pieces = syllables[language][id];
      expect(!name.empty(), fmt::format("has no name in {}", language));
      // Syllables are required in Spanish alone; in the other languages they are compared with the
      // name when there are some.
      expect(language != "es" || !pieces.empty(), "has no syllables");
      if (name.empty()) continue;
      if (const std::string fault = NameFault(id, language, name); !fault.empty())
        expect(false, fmt::format("{} in {}: \"{}\"", fault, language, name));
      expect(pieces.empty() || letters(pieces) == letters(name),
             fmt::format("has syllables that do not spell \"{}\"", name));
      // The finer Spanish checks wait until the syllables spell the name, or one wrong entry would
      // bring a string of further problems.
      if (language == "es" && !pieces.empty() && letters(pieces) == letters(name)) {
        std::ranges::move(
            CheckSpanishWord(*resources, fmt::format("{}: {}", word["where"].AsString(), id), name,
                             pieces),
            std::back_inserter(problems));
      }
      expect(Holds(fmt::format("obj/names/{}/{}", language, id),
                   fmt::format("Objects Names/{}/{}", language, id)),
             fmt::format("is not spoken in {}", language));
    }
    const bool lacksPicture =
        word["picture"].AsBool() && !Holds("obj/cards/" + id, "Objects Cards/" + id + "_1");
    // A word that lacks its picture is not also reported for its model, so the model is looked up
    // just when the picture is in order or not wanted.
    expect(!lacksPicture, "has no picture");
    expect(lacksPicture || !word["model"].AsBool() || Holds("obj/prefabs/" + id, "Objects/" + id),
           "has no model");
  }

  const std::filesystem::path folder;
  Asset<Bundle> resources;
  // From a bundle's key, as the catalogue writes it, to the keys of its assets.
  std::map<std::string, std::set<std::string>> assetsByBundle;
  std::map<AssetKind, std::set<size_t>> distinct;
  // The keys are views of the literals in kLanguageCodes, which outlive the map; a view of a
  // temporary string would not.
  std::map<std::string_view, Texts> names;
  std::map<std::string_view, Texts> syllables;
  std::vector<PackedLine> spoken;
  std::vector<std::string> problems;
};

}  // namespace

ContentReport CheckContent(const std::filesystem::path& folder) {
  return ContentChecker(folder).Run();
}

}  // namespace brinko::pack
