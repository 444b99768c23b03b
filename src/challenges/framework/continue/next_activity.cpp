/*
 * Chooses the activity to propose after the one just played. `Choose` branches on the product: our
 * own and the art products gather candidates from the catalogue and pick one at random, while
 * workbooks follow a fixed order. That order comes from the places that activities name for the
 * book, or else from the catalogue's lists for its line. `IsOffered` looks only at the product and
 * the book, so `Choose` can still come back with nothing.
 */
#include "challenges/framework/continue/next_activity.h"

#include <algorithm>
#include <map>

#include "challenges/framework/activities.h"
#include "core/app_modes.h"
#include "platform/base/random.h"

namespace brinko::NextActivity {
namespace {

using Candidates = std::vector<ActivityInfo>;
using Names = std::vector<std::string_view>;

// The hub types that each of these products draws on in `hubsMorviPets`. A product that is not a
// key here is looked up by its own name in `hubsMorvi` instead.
const std::map<MORVIMODE, Names> kPetHubs{
    {MORVIMODE::MDUP1,
     {"StickersDog", "StickersCat", "HomeCareDog", "HomeShower", "FeedPetDog", "PetTakeCareDog",
      "OrderSize", "RunnerDog", "HomeCareCat", "FeedPetCat", "PetTakeCareCat", "RunnerCat",
      "HomeAdopt"}},
    {MORVIMODE::MNEP1, {"Bastidor"}},
    {MORVIMODE::MQIR1, {"FunnyFaces"}},
    {MORVIMODE::MXOL1, {"Stickers"}},
    {MORVIMODE::MGUB1, {"Puzzel"}},
    {MORVIMODE::MYUK1, {"SetColores"}},
};

using Path = std::vector<std::pair<int, std::string_view>>;

/// The places that the activities name on the book's path, in order.
Path PreschoolPath(TQMODE book) {
  Path path;
  for (const Activity* activity : Activities::All()) {
    for (const PathPlace& on : activity->preschoolPaths) {
      if (on.book == book) path.emplace_back(on.place, activity->slug);
    }
  }
  // Activities at the same place keep the order in which they were listed.
  std::ranges::stable_sort(path, {}, &Path::value_type::first);
  return path;
}

/// The next place that an activity stands on; one that is not on the path stands at 0. Past the
/// last comes the first.
std::string_view NextOnPath(const Path& path, std::string_view played) {
  if (path.empty()) return {};
  // An activity that stands at several places is found at its first, and the search goes on from
  // there.
  const auto found = std::ranges::find(path, played, &Path::value_type::second);
  const int place = found == path.end() ? 0 : found->first;
  // The place must be greater, not just later in the list. With a at 1, b at 3 and c at 4, b leads
  // to c, c wraps round to a, and an unknown one starts at a.
  const auto next = std::ranges::find_if(path, [&](const auto& on) { return on.first > place; });
  return (next == path.end() ? path.front() : *next).second;
}

// Books that draw on the same catalogue lists. The lists are pointers to members, so the table can
// be constant and is applied to whichever catalogue is passed in.
struct BookLine {
  std::vector<TQMODE> books;
  std::vector<AccessInfo::Hubs AccessInfo::*> lists;
  bool sortedByOrderInBook = false;
};

const BookLine kBookLines[] = {
    {{TQMODE::ZUQ1, TQMODE::ZUQ2, TQMODE::ZUQ3}, {&AccessInfo::hubsTQ}},
    {{TQMODE::WYJ11, TQMODE::WYJ12, TQMODE::WYJ20, TQMODE::WYJ11S, TQMODE::WYJ12S, TQMODE::WYJ20S},
     {&AccessInfo::hubsWYJ11, &AccessInfo::hubsWYJ12, &AccessInfo::hubsWYJ20,
      &AccessInfo::hubsWYJS11, &AccessInfo::hubsWYJS12}},
    {{TQMODE::JQV1}, {&AccessInfo::hubsJQV1}, true},
    {{TQMODE::VKT45, TQMODE::VKT56}, {&AccessInfo::hubsVKT45, &AccessInfo::hubsVKT56}, true},
};

const BookLine* LineOf(TQMODE book) {
  for (const BookLine& line : kBookLines) {
    if (std::ranges::count(line.books, book) > 0) return &line;
  }
  return nullptr;
}

std::optional<ActivityInfo> FindIn(const Candidates& candidates, std::string_view slug) {
  const auto found = std::ranges::find(candidates, slug, &ActivityInfo::slugActivity);
  return found == candidates.end() ? std::nullopt : std::optional(*found);
}

/// Avoids the one just played, unless it is the only one.
std::optional<ActivityInfo> PickAtRandom(Candidates candidates, std::string_view played) {
  // Looked up before the erasing below, which would remove it.
  const std::optional<ActivityInfo> same = FindIn(candidates, played);
  std::erase_if(candidates, [&](const ActivityInfo& each) { return each.slugActivity == played; });
  return candidates.empty() ? same : Random::Pick(candidates);
}

/// One that is not on the path counts as its first.
std::string_view NextOnPath(const Names& path, std::string_view played) {
  if (path.empty()) return {};
  const auto found = std::ranges::find(path, played);
  // With three names, the last (2) leads to 0, and an unknown one counts as 0 and so leads to 1. A
  // single name leads to itself.
  const size_t index = found == path.end() ? 0 : found - path.begin();
  return path[(index + 1) % path.size()];
}

/// Of every intelligence when none is named.
Candidates OwnActivities(const AccessInfo& catalogue, std::string_view intelligence = {}) {
  Candidates enabled;
  for (const IntelligenceInfo& hub : catalogue.hubsBrinko) {
    if (!intelligence.empty() && hub.slugIntelligence != intelligence) continue;
    for (const ActivityInfo& activity : hub.activities) {
      // Activities that are switched off for the current language or hidden never become a
      // proposal.
      if (activity.EnableForCurrentLanguage() && !activity.hideAccess) enabled.push_back(activity);
    }
  }
  return enabled;
}

Candidates ArtActivities(const AccessInfo& catalogue, MORVIMODE product) {
  Candidates all;
  const auto addHub = [&](const std::vector<ActivityMorviInfo>& hubs, std::string_view type) {
    const auto hub = std::ranges::find(hubs, type, &ActivityMorviInfo::type);
    // A type that the catalogue does not have adds nothing.
    if (hub != hubs.end()) all.insert(all.end(), hub->activities.begin(), hub->activities.end());
  };
  if (const auto pets = kPetHubs.find(product); pets != kPetHubs.end()) {
    for (const std::string_view type : pets->second) {
      addHub(catalogue.hubsMorviPets, type);
    }
  } else {
    addHub(catalogue.hubsMorvi, NameOf(product));
  }
  return all;
}

/// In the order of the book, and each only once: a second mention would lead back to itself.
Candidates BookActivities(const AccessInfo& catalogue, TQMODE book) {
  const BookLine* line = LineOf(book);
  if (!line) return {};
  AccessInfo::Hubs hubs;
  for (const auto list : line->lists) {
    // Joined in the order of the line's lists, which is the order of the book unless the hubs are
    // sorted below.
    hubs.insert(hubs.end(), (catalogue.*list).begin(), (catalogue.*list).end());
  }
  // A stable sort, so hubs with an equal `orderInBook` stay in the order of the lists.
  if (line->sortedByOrderInBook) std::ranges::stable_sort(hubs, {}, &ActivitiesTQInfo::orderInBook);
  Candidates inBook;
  for (const ActivitiesTQInfo& hub : hubs) {
    for (const ActivityInfo& activity : hub.activities) {
      // The lists of a line serve several books, so each activity is checked for this one.
      if (activity.HaveBookActived(NameOf(book)) && !FindIn(inBook, activity.slugActivity)) {
        inBook.push_back(activity);
      }
    }
  }
  return inBook;
}

std::optional<ActivityInfo> NextInBook(const AccessInfo& catalogue, TQMODE book,
                                       std::string_view played) {
  // A path named by the activities wins over the catalogue's lists. Its next slug must also be
  // among our own enabled activities, or there is no proposal.
  if (const Path path = PreschoolPath(book); !path.empty()) {
    return FindIn(OwnActivities(catalogue), NextOnPath(path, played));
  }
  const Candidates candidates = BookActivities(catalogue, book);
  // The names are views into `candidates`, which must stay unchanged while they are in use.
  Names path;
  for (const ActivityInfo& activity : candidates) {
    path.push_back(activity.slugActivity);
  }
  return FindIn(candidates, NextOnPath(path, played));
}

}  // namespace

bool IsOffered() {
  const TQMODE book = AppModes::Instance().tqMode;
  // The same two sources that `NextInBook` tries, in the same order.
  if (AppModes::IsTqMode()) return !PreschoolPath(book).empty() || LineOf(book);
  return AppModes::IsCubeMode() || AppModes::IsMorviMode();
}

std::optional<ActivityInfo> Choose(const AccessInfo& catalogue, std::string_view played,
                                   std::string_view intelligence) {
  const AppModes& modes = AppModes::Instance();
  switch (modes.appType) {
    // Until a product has been chosen, the activities on offer are our own.
    case APPTYPE::None:
    case APPTYPE::BRINKO:
      return PickAtRandom(OwnActivities(catalogue, intelligence), played);
    case APPTYPE::MORVI:
      return PickAtRandom(ArtActivities(catalogue, modes.morviMode), played);
    case APPTYPE::TQ:
      return NextInBook(catalogue, modes.tqMode, played);
    default:
      return std::nullopt;
  }
}

}  // namespace brinko::NextActivity
