/*
 * Turns one manifest into the orders, texts and activities of a Plan. Trees of folders are walked
 * down to single lines. A line first has its loops unrolled, is then split by language, and ends
 * in AddOrder, which settles its bundle and queues it. Lessons and stories call AddOrder directly,
 * while explanations and spoken texts go through ReadLine. ReadActivity sets the activity's bundle
 * prefix and home folder, so it has to run before the texts are read: a spoken text without a
 * bundle of its own lands in that folder.
 */
#include <algorithm>

#include "platform/assets/asset_path.h"
#include "platform/base/strings.h"
#include "tools/pack/frame/lesson.h"
#include "tools/pack/frame/plan.h"
#include "tools/pack/frame/story.h"

namespace brinko::pack {
namespace {

// Text tables as a manifest names them, each with the section of the plan that it fills. The
// titles of lessons and stories look up "ui" with at(), so they would throw without that key.
const std::map<std::string_view, std::string_view> kSections = {
    {"ui", "textUI"},
    {"companion", "textCompanion"},
    {"activities", "textActivities"},
    {"words", "textWords"},
    {"characters", "textNameCharacters"},
    {"sight_words", "textSightWords"},
    {"countries", "textUCountriesName"},
    {"syllables", "textSyllables"}};

bool IsLanguage(std::string_view code) {
  return std::ranges::count(kLanguages, code) > 0;
}

// An absent list gives the fallback. One code or a list of codes is accepted, and the order given
// is kept.
std::vector<std::string> ReadLanguages(const Source& list, std::vector<std::string> fallback) {
  if (!list) return fallback;
  std::vector<std::string> languages;
  for (const Source& code : list.OneOrMany()) {
    if (!IsLanguage(code.Text())) code.Fail("the languages are es, en and pt");
    languages.push_back(code.Text());
  }
  return languages;
}

/// Puts one language's value in the place of each map of languages.
Source InLanguage(const Source& source, const std::string& language) {
  return source.Rewritten([&](const Source& value) -> std::optional<Source> {
    // Only the first key decides whether a map is one of languages; AllowKeys then rejects a
    // mixture. In "en", {es: vaca, en: cow} becomes cow, while {size: 128} stays as it is.
    if (!value.IsMap() || value.Fields().empty() || !IsLanguage(value.Fields()[0].first)) return {};
    value.AllowKeys({"es", "en", "pt"});
    // The language is empty for an asset that is packed once for all languages, and one file
    // cannot hold several values.
    if (language.empty()) value.Fail("this differs by language, so its path needs $LANG");
    if (!value[language])
      value.Fail("\"" + language + "\" is missing; add it, or give \"languages\"");
    return value[language];
  });
}

/// A list of values or of rows, in which "3..7" stands for those numbers.
std::vector<Source> LoopValues(const Source& values) {
  std::vector<Source> all;
  for (const Source& value : values.OneOrMany()) {
    const size_t dots = value.IsText() ? value.Text().find("..") : std::string::npos;
    // Only text that starts with a digit is a range, so "a..b" stays a single value. The test for
    // npos comes first, which keeps Text() from being called on a list or a map.
    if (dots == std::string::npos || !std::isdigit(static_cast<unsigned char>(value.Text()[0]))) {
      all.push_back(value);
      continue;
    }
    const int last = value.MakeText(value.Text().substr(dots + 2)).Integer();
    // Both ends are included: "3..7" gives 3, 4, 5, 6 and 7. A range that runs backwards, such as
    // "7..3", gives nothing.
    for (int i = value.MakeText(value.Text().substr(0, dots)).Integer(); i <= last; ++i) {
      all.push_back(value.MakeText(std::to_string(i)));
    }
  }
  return all;
}

/// A variable ends where its letters do: "$n" is in "$n_1", but not in "$name".
std::string Filled(std::string text, const std::string& variable, const Source& value) {
  // Goes from right to left, so that a replacement of another length does not shift the part still
  // to be searched. A match at 0 has to end the loop, because at - 1 would wrap round to npos and
  // search the whole text again.
  for (size_t at = text.rfind(variable); at != text.npos;
       at = at ? text.rfind(variable, at - 1) : text.npos) {
    // At the end of the text this reads the terminating zero, which std::string permits and which
    // is no letter.
    if (std::isalpha(static_cast<unsigned char>(text[at + variable.size()]))) continue;
    text.replace(at, variable.size(), value.Text());
  }
  return text;
}

/// An asset's line in a manifest, while its variables are filled in.
struct Line {
  Placement placement;
  Source description;

  // Returns a copy in which the variable is filled in throughout: path, bundle and description.
  // The line itself stays unchanged, so a loop can fill the same line again with its next value.
  Line With(const std::string& variable, const Source& value) const {
    Line line = *this;
    // A map is a row of a table, unless it is a map of languages, which counts as one value. For
    // "$row", the row {name: cow, size: 3} fills "$row.name" with cow and "$row.size" with 3. A
    // bare "$row" is then left as it stands.
    if (value.IsMap() && !value.Fields().empty() && !IsLanguage(value.Fields()[0].first)) {
      // Longest first, so that "$row.name" leaves "$row.name_2" alone.
      std::vector<Source::Field> cells = value.Fields();
      std::ranges::sort(cells, std::greater(), [](const auto& cell) { return cell.first.size(); });
      for (const auto& [column, cell] : cells)
        line = line.With(variable + "." + column, cell);
      return line;
    }
    if (value.IsText()) {
      line.placement.path = Filled(placement.path, variable, value);
      line.placement.destination.bundle = Filled(placement.destination.bundle, variable, value);
    }
    line.description = description.Rewritten([&](const Source& part) -> std::optional<Source> {
      if (!part.IsText() || part.Text().find(variable) == std::string::npos) return {};
      // A part that is nothing but the variable takes the value whole, so a loop can hand over
      // lists and maps of languages. Inside longer text the value is spelled out: "big $n" becomes
      // "big 3".
      if (part.Text() == variable) return value;
      return part.MakeText(Filled(part.Text(), variable, value));
    });
    return line;
  }
};

// Reads one manifest, once. It keeps references to everything it is given, so it must not outlive
// them. The methods share what ReadActivity and PlanLesson find out along the way, which makes
// their order matter.
class ManifestReader final {
 public:
  ManifestReader(const Source& manifest, const Project& project, Plan& plan, Mistakes& mistakes)
      : manifest(manifest),
        project(project),
        plan(plan),
        mistakes(mistakes),
        languages(
            ReadLanguages(manifest["languages"], {std::begin(kLanguages), std::end(kLanguages)})) {}

  void Read() {
    manifest.AllowKeys({"languages", "resources", "bundles", "server", "files", "texts", "activity",
                        "assets", "explanation", "uses", "words", "models", "ignore", "lesson",
                        "story"});
    ReadTree(manifest["resources"], {{Destination::Resources}});
    ReadTree(manifest["server"], {{Destination::Server}});
    ReadTree(manifest["files"], {{Destination::Files}});
    for (const auto& [key, tree] : manifest["bundles"].Fields())
      ReadTree(tree, {{Destination::Bundle, key}});
    ReadActivity();
    if (manifest["story"]) mistakes.Guard(manifest["story"], [&] { PlanStory(manifest["story"]); });
    for (const auto& [table, entries] : manifest["texts"].Fields()) {
      // This fails outside the guard of the single entries, so an unknown table ends the reading
      // of this manifest, while a mistake in one entry lets the others go on.
      if (!kSections.contains(table)) entries.Fail("there is no text table \"" + table + "\"");
      for (const auto& [key, entry] : entries.Fields()) {
        mistakes.Guard(entry, [&] { ReadText(kSections.at(table), key, entry); });
      }
    }
  }

 private:
  // A name that ends in "/" is a folder, and its name is put before those inside it: "cow" within
  // "Images/" gets the path "Images/cow". Each asset has a guard of its own, so a bad one does not
  // hide mistakes in its neighbours.
  void ReadTree(const Source& tree, const Placement& folder) {
    for (const auto& [name, value] : tree.Fields()) {
      const Placement placement{folder.destination, folder.path + name};
      if (name.ends_with('/')) {
        ReadTree(value, placement);
      } else {
        mistakes.Guard(value, [&] { ReadLine({placement, value}); });
      }
    }
  }

  void ReadLine(const Line& line) {
    if (!line.description.IsMap())
      line.description.Fail("expected a description, such as {picture: cow}");
    const Source loops = line.description["for"];
    // Unrolls the first loop and leaves the rest under "for" for the recursion. The value is
    // filled into those remaining loops too, so an inner range may depend on an outer variable:
    // {a: 1..3, b: 1..$a} gives 1 + 2 + 3 = 6 lines.
    if (loops && !loops.Fields().empty()) {
      const auto& [variable, values] = loops.Fields().front();
      std::vector<Source::Field> fields = line.description.Without("for").Fields();
      fields.emplace_back("for", loops.Without(variable));
      const Line rest{line.placement, line.description.MakeMap(std::move(fields))};
      for (const Source& value : LoopValues(values))
        ReadLine(rest.With("$" + variable, value));
      return;
    }

    // These two keys steer the reading and have to go before a maker sees the description, since
    // makers such as WriteText allow only their own keys. An empty "for" is still there once the
    // last loop is unrolled.
    const Line bare{line.placement, line.description.Without("for").Without("languages")};
    // The path is folded for this test so that "$LANG" counts as well as "$lang". A "*" in the
    // bundle also asks for one asset per language.
    const bool perLanguage = FoldPath(bare.placement.path).find("$lang") != std::string::npos ||
                             bare.placement.destination.bundle.find('*') != std::string::npos;
    if (!perLanguage) return AddOrder(bare, "");
    for (const std::string& language : ReadLanguages(line.description["languages"], languages)) {
      const Source code = bare.description.MakeText(language);
      // Filled is sensitive to case, so each spelling needs its own pass: for "en", "$lang"
      // becomes "en" and "$LANG" becomes "EN", in the description as well as in the path.
      AddOrder(bare.With("$lang", code).With("$LANG", code.MakeText(AsciiUpper(language))),
               language);
    }
  }

  // The last step for each asset. The line is taken by value because its bundle is completed here.
  // An empty language stands for an asset that all languages share.
  void AddOrder(Line line, const std::string& language) {
    // A variable left in a path is one that no loop filled in, such as a row's cell that is not
    // text: the asset would be packed under a name that nothing asks for.
    if (const size_t at = line.placement.path.find('$'); at != std::string::npos) {
      line.description.Fail(fmt::format("the path \"{}\" still holds {}, which nothing fills in",
                                        line.placement.path, line.placement.path.substr(at)));
    }
    std::string& bundle = line.placement.destination.bundle;
    // A bundle that is just the activity's prefix has no last part yet: "challenges/count/"
    // becomes "challenges/count/en" for English and "challenges/count/all" for a shared asset. The
    // test for an empty bundle is needed because ownBundles is empty too until an activity is
    // read, and built-in resources would otherwise match it.
    if (!bundle.empty() && bundle == ownBundles) bundle += language.empty() ? "all" : language;
    // Folded in the same way as the keys that the activity index later looks up, so that the two
    // compare equal.
    bundle = FoldPath(ReplaceAll(bundle, "*", language));
    plan.orders.push_back({InLanguage(line.description, language), language, {line.placement}});
  }

  void ReadActivity() {
    const std::vector<Source> slugs = manifest["activity"].OneOrMany();
    if (slugs.empty()) {
      for (const char* key :
           {"assets", "explanation", "uses", "words", "models", "ignore", "lesson"}) {
        // These keys describe an activity and would have no folder or bundle to go to without its
        // slug.
        if (manifest[key]) manifest[key].Fail("this needs an \"activity\"");
      }
      return;
    }
    // The first slug names the folder and the bundles, also when several activities share the
    // manifest. This comes before any order below, because AddOrder completes bundles by comparing
    // them with this prefix.
    ownBundles = "challenges/" + slugs[0].Text() + "/";
    home = {{Destination::Bundle, ownBundles}, "AssetBundle/Challenges/" + slugs[0].Text() + "/"};
    ReadTree(manifest["assets"], home);
    for (const Source& explanation : manifest["explanation"].OneOrMany())
      mistakes.Guard(explanation, [&] { ReadExplanation(explanation); });

    // Has to come before ReadUses, which lists the bundles of the models collected here.
    if (manifest["lesson"]) PlanLesson(manifest["lesson"], slugs[0].Text());

    const std::vector<BundleUse> uses = ReadUses();
    for (const Source& slug : slugs) {
      // Another manifest may have named the same slug already. Its uses are kept and these are
      // added after them, and its "ignore" serves as the fallback for this one.
      ActivityPlan& activity = plan.activities[slug.Text()];
      activity.ignore = manifest["ignore"].Flag(activity.ignore);
      activity.uses.insert(activity.uses.end(), uses.begin(), uses.end());
    }
  }

  // Reads the lesson once per language. Scripts become built-in resources, sounds go to the bundle
  // of their language, and pictures are gathered over all languages and then ordered once for the
  // shared bundle. One index entry covers the whole lesson.
  void PlanLesson(const Source& source, const std::string& slug) {
    const auto addJson = [&](const std::string& path, const Json& json) {
      AddOrder({{{Destination::Resources}, "Lessons/" + path},
                source.MakeMap({{"text", source.MakeText(json.Dump())}})},
               "");
    };
    Json entry = Json::Object({{"slug", slug}, {"card", source["card"].Text()}});
    std::map<std::string, Source> pictures;
    for (const std::string& language : languages) {
      const Source translated = InLanguage(source, language);
      Lesson lesson = ReadLesson(translated, project);
      const std::string folder = AsciiUpper(language) + "/";
      for (const auto& [id, line] : lesson.sounds) {
        // The bundle follows the language of the lesson, but the order follows that of the line: a
        // Spanish word in an English lesson is packed in the "en" bundle and made as Spanish.
        AddOrder({{{Destination::Bundle, ownBundles + language}, home.path + folder + id},
                  line.description},
                 line.language.empty() ? language : line.language);
      }
      // merge() keeps the entry that is already there, so the first language to use an id decides
      // its picture.
      pictures.merge(lesson.pictures);
      lessonModels.merge(lesson.models);
      addJson(folder + slug, lesson.script);
      plan.AddText(language, kSections.at("ui"), slug, translated["title"]);
      entry.Edit("languages").Add(language);
      // Set again for each language, so the entry ends up with the count and the backdrop of the
      // last one.
      entry.Set("questions", lesson.questions);
      entry.Set("backdrop", lesson.script["backdrop"]);
    }
    for (const auto& [id, picture] : pictures) {
      // The destination holds the bare prefix of the activity's bundles, which AddOrder completes
      // with "all".
      AddOrder({{home.destination, home.path + "Sprites/" + id}, picture}, "");
    }
    entry.Set("pictures", !pictures.empty());
    addJson("Index/" + slug, entry);
    AddOrder({{{Destination::Resources}, "Images/Logos Activities/" + slug},
              source.MakeMap({{"picture", source["icon"]}, {"size", source.MakeText("256")}})},
             "");
  }

  /// The picture that each spare wrong picture of the stories' picture questions shows, by its id,
  /// from the manifest that puts them in the bundle that every story shares.
  std::map<std::string, std::string> StorySpares() const {
    std::map<std::string, std::string> spares;
    // Each manifest is searched. Where two give the same id, the later one wins.
    for (const Source& each : project.Manifests()) {
      const Source images =
          each["bundles"]["stories/common/all"]["AssetBundle/StoriesCommon/Images/"];
      if (!images || !images.IsMap()) continue;
      for (const auto& [id, entry] : images.Fields()) {
        // Only a picture named by plain text has a name to pass on; one built from layers is left
        // out.
        if (entry["picture"] && entry["picture"].IsText()) spares[id] = entry["picture"].Text();
      }
    }
    return spares;
  }

  /// A story's scripts and spoken lines go to its bundle of each language, its pictures to the
  /// bundle that all languages share.
  void PlanStory(const Source& source) {
    const std::string id = source["id"].Text();
    // Hides the member of this name: a story has its own folder and needs no activity.
    const std::string home = "AssetBundle/Stories/" + id + "/";
    // This prefix is not the one AddOrder completes, so each order below adds "all" or a language
    // to it.
    const Destination own{Destination::Bundle, "stories/" + id + "/"};
    // A page's picture is as wide as the page and 1.25 times as wide as it is high.
    const auto pageSize = [](const Source& at) {
      return at.MakeList({at.MakeText("640"), at.MakeText("512")});
    };
    const auto picture = [&](const std::string& path, const Source& layers, const Source& size) {
      if (!layers) return;
      AddOrder({{{Destination::Bundle, own.bundle + "all"}, home + path},
                layers.MakeMap({{"picture", layers}, {"size", size}})},
               "");
    };
    const std::map<std::string, std::string> spares = StorySpares();
    for (const std::string& language : languages) {
      const Source translated = InLanguage(source.Without("id"), language);
      const StoryScript story = ReadStory(translated, spares);
      const std::string code = AsciiUpper(language);
      const Destination bundle{Destination::Bundle, own.bundle + language};
      // Without "extension", the maker of texts would end the name in ".txt".
      AddOrder({{bundle, home + "Script/script_" + code},
                source.MakeMap({{"text", source.MakeText(story.script.Dump())},
                                {"extension", source.MakeText(".json")}})},
               "");
      // The same script under the same path, but built in.
      AddOrder({{{Destination::Resources}, home + "Script/script_" + code},
                source.MakeMap({{"text", source.MakeText(story.script.Dump())},
                                {"extension", source.MakeText(".json")}})},
               "");
      // The built-in copies serve the screen on which the clips are reviewed.
      for (const auto& [clip, line] : story.sounds) {
        AddOrder({{bundle, home + code + "/Sounds/" + clip}, line}, language);
        AddOrder({{{Destination::Resources}, home + code + "/Sounds/" + clip}, line}, language);
      }
      if (translated["cover"]) {
        const Source cover = translated["cover"];
        AddOrder({{bundle, home + code + "/Images/title"},
                  cover.MakeMap({{"picture", cover}, {"size", pageSize(cover)}})},
                 "");
      }
      plan.AddText(language, kSections.at("ui"), id, translated["title"]);
    }
    // Pages, keywords and the icon come from the untranslated story and are ordered without a
    // language. A picture that differs by language therefore fails in InLanguage, while the cover
    // above may differ.
    for (const Source& chapter : source["chapters"].Items()) {
      for (const Source& page : chapter["pages"].Items()) {
        picture("Images/Story/" + page["id"].Text(), page["picture"], pageSize(page));
      }
    }
    for (const auto& [word, entry] : source["keywords"].Fields()) {
      // A leading "*" is a mark on the keyword and not part of the file's name: "*cow" is packed
      // as "Images/Keywords/cow".
      picture("Images/Keywords/" + (word.starts_with('*') ? word.substr(1) : word),
              entry["picture"], entry.MakeText("320"));
    }
    AddOrder({{{Destination::Resources}, "Images/Logos Activities/" + id},
              source.MakeMap({{"picture", source["icon"]}, {"size", source.MakeText("256")}})},
             "");
  }

  // Makes one spoken line and three pictures for each slug. They go through ReadLine because
  // "$LANG" in their paths has to be split by language, so one slug in three languages gives 3 *
  // (1 + 3) = 12 orders.
  void ReadExplanation(const Source& explanation) {
    explanation.AllowKeys({"of", "say", "steps"});
    const std::vector<Source>& steps = explanation["steps"].Items();
    if (!explanation["say"] || steps.size() != 3)
      explanation.Fail("an explanation needs \"say\" and three \"steps\"");
    // Without "of", the explanation serves all the activities of the manifest.
    const Source slugs = explanation["of"] ? explanation["of"] : manifest["activity"];
    for (const Source& slug : slugs.OneOrMany()) {
      const auto add = [&](const std::string& name, std::vector<Source::Field> description) {
        ReadLine({{home.destination, home.path + "$LANG/tutorial/" + name},
                  explanation.MakeMap(std::move(description))});
      };
      add("CE_" + slug.Text(), {{"say", explanation["say"]}});
      for (size_t step = 0; step < steps.size(); ++step) {
        // Steps are counted from 1 in the names, "_Step_01" to "_Step_03". The zero is fixed text,
        // which suits numbers of one digit.
        add("SE_" + slug.Text() + "_Step_0" + std::to_string(step + 1),
            {{"picture", steps[step]}, {"size", explanation.MakeText("512")}});
      }
    }
  }

  /// The activity's own bundles come first, so that its assets win over shared ones of that name.
  std::vector<BundleUse> ReadUses() const {
    // The last value marks a use as optional: IndexRecord passes over it when no such bundle was
    // packed. An activity may well have only shared assets, or only ones that differ by language.
    std::vector<BundleUse> uses{{manifest, ownBundles + "*", "", true},
                                {manifest, ownBundles + "all", "", true}};
    for (const Source& use : manifest["uses"].OneOrMany()) {
      if (use.IsMap()) use.AllowKeys({"bundle", "filter"});
      // A use is a bare key or a map with a filter. It is not marked optional, so a misspelled key
      // is reported later, at the line of this use.
      uses.push_back({use, (use.IsMap() ? use["bundle"] : use).Text(), use["filter"].Text("")});
    }
    const Source words = manifest["words"];
    if (words) uses.push_back({words, "words/names/*", "", true});
    if (words.IsText() && words.Text() == "all") {
      for (const auto& [id, entry] : project.Words())
        uses.push_back({words, CardBundleOf(id), "", true});
    } else {
      for (const Source& id : words.Items()) {
        if (!project.Word(id.Text())) id.Fail("\"" + id.Text() + "\" is not in the word book");
        uses.push_back({id, CardBundleOf(id.Text()), "", true});
      }
    }
    for (const Source& id : manifest["models"].Items())
      uses.push_back({id, "obj/prefabs/" + id.Text()});
    // The ids come from templates, not from a list in the manifest, so a missing model is blamed
    // on the lesson as a whole.
    for (const std::string& id : lessonModels)
      uses.push_back({manifest["lesson"], "obj/prefabs/" + id});
    return uses;
  }

  // Adds the text to its table in each language and, if the entry has "spoken", also orders a
  // recording of it. A plain entry is the same text in each language.
  void ReadText(std::string_view section, const std::string& key, const Source& entry) {
    if (entry.IsMap())
      entry.AllowKeys({"es", "en", "pt", "languages", "spoken", "say", "voice", "bundle"});
    std::vector<Source::Field> spokenTexts;
    for (const std::string& language : ReadLanguages(entry["languages"], languages)) {
      const Source text = entry.IsMap() ? entry[language] : entry;
      plan.AddText(language, section, key, text);
      // "say" replaces the text for the voice alone, language by language: "3 + 4" can be shown
      // while "three plus four" is spoken.
      spokenTexts.emplace_back(language, entry["say"][language] ? entry["say"][language] : text);
    }
    if (!entry["spoken"]) return;

    Placement placement =
        entry["bundle"] ? Placement{{Destination::Bundle, entry["bundle"].Text()}} : home;
    placement.path += entry["spoken"].Text();
    // A folder takes the key as the file's name: "Sounds/" with the key "cow" gives "Sounds/cow".
    if (placement.path.ends_with('/')) placement.path += key;
    // The words are a map of languages, so the path needs "$LANG" or the bundle a "*"; otherwise
    // InLanguage refuses the line.
    std::vector<Source::Field> line{{"say", entry.MakeMap(std::move(spokenTexts))}};
    for (const char* option : {"voice", "languages"}) {
      // "languages" has to be passed on. Without it ReadLine would order each language of the
      // manifest, and InLanguage would fail for those that the map above lacks.
      if (entry[option]) line.emplace_back(option, entry[option]);
    }
    ReadLine({placement, entry.MakeMap(std::move(line))});
  }

  const Source& manifest;
  const Project& project;
  Plan& plan;
  Mistakes& mistakes;
  // What a line or text is made in unless it names languages itself.
  const std::vector<std::string> languages;
  /// What the keys of the activity's own bundles begin with.
  std::string ownBundles;
  /// Those that a lesson's templates show.
  std::set<std::string> lessonModels;
  /// Where spoken texts go: the activity's folder, or else the built-in resources.
  Placement home;
};

}  // namespace

void PlanManifest(const Source& manifest, const Project& project, Plan& plan, Mistakes& mistakes) {
  // The reader is built inside the guard because its constructor already checks "languages" and
  // may throw. A mistake that gets past the guards within ends this manifest, and the caller goes
  // on to the next.
  mistakes.Guard(manifest, [&] { ManifestReader(manifest, project, plan, mistakes).Read(); });
}

}  // namespace brinko::pack
