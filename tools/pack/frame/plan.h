#pragma once

#include <set>

#include "tools/pack/frame/project.h"

namespace brinko::pack {

/// Where assets go.
struct Destination {
  enum Kind { Resources, Bundle, Server, Files };

  Kind kind = Resources;
  std::string bundle;

  auto operator<=>(const Destination&) const = default;
};

struct Placement {
  Destination destination;
  /// Without extension.
  std::string path;
};

/// One job, and all the places that its outputs go to.
struct Order {
  Source description;
  std::string language;
  std::vector<Placement> placements;
};

/// An entry of an activity's bundle list.
struct BundleUse {
  Source source;
  std::string bundle;
  std::string filter;
  /// Left out, rather than a mistake, when there is no such bundle.
  bool optional = false;
};

struct ActivityPlan {
  bool ignore = false;
  std::vector<BundleUse> uses;
};

/// What the sources ask for, before anything is made.
struct Plan {
  std::vector<Order> orders;
  std::map<std::string, ActivityPlan> activities;
  /// By language, section and key.
  std::map<std::string, std::map<std::string, Project::Named>> texts;

  void AddText(std::string_view language, std::string_view section, const std::string& key,
               const Source& text);
};

void PlanManifest(const Source& manifest, const Project& project, Plan& plan, Mistakes& mistakes);
void PlanWord(const std::string& id, const Source& entry, const Project& project, Plan& plan);
/// Orders the files that hold `plan.texts`.
void PlanTextTables(Plan& plan);

/// The shared bundle with a word's cards.
std::string CardBundleOf(std::string_view wordId);

}  // namespace brinko::pack
