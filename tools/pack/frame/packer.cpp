/*
 * Packs a whole project: plans the orders, makes their files on many threads, shelves them by
 * destination and path, swaps in replacements, adds the activity indexes and writes the result.
 * Each stage needs the finished work of the one before, and only the making runs in parallel.
 * Mistakes are collected along the way and thrown after the making and again before the writing,
 * so output is written only from a pack without any. A stamp of the sources lets an unchanged
 * project return at once.
 */
#include "tools/pack/frame/packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_path.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "tools/pack/frame/content_writer.h"
#include "tools/pack/frame/files.h"

namespace brinko::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Changes when a source file or this program does.
std::string Stamp(const fs::path& root) {
  // The running program is listed too, so a rebuilt tool packs again even if no asset has changed.
  std::vector<fs::path> files{fs::read_symlink("/proc/self/exe"), root / "package.json"};
  for (const fs::path& folder : Project::AssetFolders(root)) {
    for (const fs::path& name : FilesUnder(root / folder))
      files.push_back(root / folder / name);
  }
  std::string listing;
  for (const fs::path& file : files) {
    // With an error code, a file that is absent does not throw but gives fixed values, so the
    // stamp changes once it appears.
    std::error_code absent;
    // Size and time stand in for the contents, which are not read. Merely touching a file
    // therefore causes a new pack.
    listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file, absent),
                           fs::last_write_time(file, absent).time_since_epoch().count());
  }
  return Hash(listing);
}

Plan MakePlan(const Project& project, Mistakes& mistakes) {
  Plan plan;
  for (const auto& [id, entry] : project.Words()) {
    mistakes.Guard(entry, [&] { PlanWord(id, entry, project, plan); });
  }
  for (const Source& manifest : project.Manifests())
    PlanManifest(manifest, project, plan, mistakes);
  // Comes after the manifests, which add the texts.
  PlanTextTables(plan);
  return plan;
}

std::vector<Product> Produce(const Order& order, const Project& project, const Cache& cache,
                             const PackSettings& settings, std::atomic<int>& made) {
  // The job takes its name from the first placement, so an order needs at least one.
  Job job(project, order.description, std::string(LastPathPart(order.placements[0].path)),
          order.language);
  const auto& [kind, maker] = project.MakerOf(order.description);
  // These results bypass the cache and are not counted in `made`.
  if (maker.version == Maker::kUncached) {
    std::vector<Product> products;
    for (Output& output : maker.make(job))
      products.push_back({output.suffix, Blob::Of(std::move(output.bytes))});
    return products;
  }
  // A kind to be remade skips the lookup, but its new result is still stored below.
  if (!settings.remake.contains(kind)) {
    if (auto products = cache.Find(project, job)) return *products;
  }
  ++made;
  return cache.Store(project, job, maker.make(job));
}

void Shelve(const Order& order, const std::vector<Product>& products, Shelves& shelves) {
  for (const auto& [destination, path] : order.placements) {
    for (const auto& [suffix, blob] : products) {
      // emplace() leaves an asset that is already there. Two orders may share a path as long as
      // their bytes have the same hash; otherwise the later order is blamed.
      const auto [first, isNew] = shelves[destination].emplace(path + suffix, blob);
      if (first->second.hash != blob.hash)
        order.description.Fail("another asset is already at \"" + first->first + "\"");
    }
  }
}

/// A recording may stand for a spoken line; otherwise like replaces like.
bool CanReplace(AssetKind replacement, AssetKind made) {
  return replacement == made || (replacement == AssetKind::Sound && made == AssetKind::Speech);
}

void Replace(const Project& project, const Project::Replacement& replacement, Shelves& shelves,
             Mistakes& mistakes) {
  const Blob blob = Blob::Of(ReadFile(project.root / replacement.file).value_or(""));
  // The leading "/" makes the name match whole parts of a path: "cow" replaces "animals/cow" but
  // not "animals/brown_cow".
  const std::string ending = FoldPath("/" + std::string(WithoutExtension(replacement.name)));
  bool used = false;
  for (auto& [destination, shelf] : shelves) {
    // Gathered apart, because the shelf must not grow while erase_if walks through it.
    Shelf replaced;
    std::erase_if(shelf, [&](const auto& asset) {
      const std::string stem(WithoutExtension(asset.first));
      if (!CanReplace(KindOfPath(replacement.name), KindOfPath(asset.first)) ||
          !FoldPath("/" + stem).ends_with(ending))
        return false;
      // The asset keeps its own path and takes the ending of the new file: "a/moo.ogg" replaced by
      // a .wav becomes "a/moo.wav".
      replaced[stem + replacement.file.extension().string()] = blob;
      return true;
    });
    used = used || !replaced.empty();
    shelf.merge(replaced);
  }
  if (!used) mistakes.Add(replacement.file.string() + ":1: there is no such asset to replace");
}

// One language is enough for a key with "*". A key without it is simply looked up as it is.
bool HasBundle(const Shelves& shelves, const std::string& key) {
  return std::ranges::any_of(kLanguages, [&](std::string_view language) {
    return shelves.contains({Destination::Bundle, ReplaceAll(key, "*", language)});
  });
}

Blob IndexRecord(const ActivityPlan& activity, const Shelves& shelves, Mistakes& mistakes) {
  Json entries = Json::array();
  std::set<std::pair<std::string, std::string>> listed;
  for (const BundleUse& use : activity.uses) {
    const std::string key = FoldPath(use.bundle);
    // The first of equal uses stays, which keeps the order of precedence that the plan gave them.
    if (!listed.emplace(key, use.filter).second) continue;
    // A key that holds "$country" is listed as it stands, without a look at the shelves.
    if (key.find("$country") != key.npos || HasBundle(shelves, key)) {
      entries.push_back({{"bundle", key}, {"variant", ""}, {"version", 0}, {"filter", use.filter}});
    } else if (!use.optional) {
      mistakes.Add(use.source.Where() + ": there is no bundle \"" + key + "\"");
    }
  }
  return Blob::Of(Json{{"ignore", activity.ignore}, {"assetBundleData", entries}}.dump());
}

/// What the content check holds the packed content against.
std::string Inventory(const Project& project) {
  Json words = Json::array();
  for (const auto& [id, entry] : project.Words()) {
    const auto declined = [&](const char* key) {
      return entry[key].IsText() && entry[key].Text() == "none";
    };
    // A word without a "model" entry follows its picture: it has a model unless the picture is
    // "none".
    const bool model = entry["model"] ? !declined("model") : !declined("picture");
    words.push_back({{"id", id},
                     {"where", entry.Where()},
                     {"picture", !declined("picture")},
                     {"model", model && project.makers.contains("model")}});
  }
  return Json{{"words", words}}.dump();
}

}  // namespace

PackSummary Pack(const PackSettings& settings, Makers makers) {
  // Taken before any source is read, so a file that changes during the pack gives another stamp
  // next time and is packed again.
  const std::string stamp = Stamp(settings.root);
  const fs::path stampFile = settings.output / "stamp";
  if (settings.remake.empty() && ReadFile(stampFile) == stamp) return {.upToDate = true};

  const Project project(settings.root, std::move(makers));
  const Cache cache(settings.cache);
  Mistakes mistakes;
  const Plan plan = MakePlan(project, mistakes);

  // One slot for each order, so the threads write their results without a lock.
  std::vector<std::vector<Product>> products(plan.orders.size());
  std::atomic<int> made = 0;
  InParallel(plan.orders.size(), [&](size_t i) {
    const Order& order = plan.orders[i];
    mistakes.Guard(order.description,
                   [&] { products[i] = Produce(order, project, cache, settings, made); });
  });
  // Stops here because an order that failed has left its slot empty.
  mistakes.ThrowIfAny();

  Shelves shelves;
  for (size_t i = 0; i < products.size(); ++i) {
    mistakes.Guard(plan.orders[i].description,
                   [&] { Shelve(plan.orders[i], products[i], shelves); });
  }
  for (const auto& replacement : project.Replacements())
    Replace(project, replacement, shelves, mistakes);
  // The shelves have to be complete by now, since the index checks which bundles exist.
  for (const auto& [slug, activity] : plan.activities) {
    shelves[{Destination::Resources}]["_AssetsBundlesIndex/" + slug + ".json"] =
        IndexRecord(activity, shelves, mistakes);
  }
  mistakes.ThrowIfAny();

  // Removed before the writing and written back last, so that a pack cut short leaves no stamp and
  // the next run does not take its output for finished.
  fs::remove(stampFile);
  const int written = WriteContent(std::move(shelves), cache, settings.output);
  UpdateFile(settings.output / "inventory.json", Inventory(project));
  ReplaceFile(stampFile, stamp);
  return {.jobs = static_cast<int>(plan.orders.size()), .made = made, .bundlesWritten = written};
}

}  // namespace brinko::pack
