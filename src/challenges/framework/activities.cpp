/*
 * Keeps the registry of activities and builds the `AccessInfo` catalogue from it. Game files queue
 * their registrations during static initialisation; `RegisterQueued` later sorts and runs them,
 * and they call `Register`. That stores the entry, then hands its parts to the scene table, the
 * card rows, its intelligence's lists and its workbook hubs. The lookups at the end read the
 * catalogue, not the entries, so they see an activity as its hub lists it. Registration order
 * matters, since it decides the order in the hubs.
 */
#include "challenges/framework/activities.h"

#include <algorithm>
#include <array>
#include <deque>
#include <tuple>
#include <utility>
#include <variant>

#include "core/intelligence_facts.h"
#include "core/language.h"
#include "core/records/access_info.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"

namespace brinko {

// `file` is a view of the name in a `std::source_location`, which has static storage, so it stays
// valid while queued.
struct Activities::QueuedRegistration {
  void (*registers)();
  std::string_view file;
  unsigned line;
};

namespace {

using IntelligenceFacts::keysIntelligences;

constexpr size_t kHubButtons = 10;

using CatalogueField =
    std::variant<AccessInfo::Hubs AccessInfo::*, std::vector<ActivityMorviInfo> AccessInfo::*>;

/// In the order of `CatalogueList`.
constexpr std::array<CatalogueField, 21> kCatalogueFields{
    &AccessInfo::hubsTQ,
    &AccessInfo::hubsWYJ11,
    &AccessInfo::hubsWYJ12,
    &AccessInfo::hubsWYJ20,
    &AccessInfo::hubsWYJ30,
    &AccessInfo::hubsWYJ40,
    &AccessInfo::hubsWYJS11,
    &AccessInfo::hubsWYJS12,
    &AccessInfo::hubsJQV1,
    &AccessInfo::hubsDXQ1S,
    &AccessInfo::hubsDXQ3S,
    &AccessInfo::hubsKVY3,
    &AccessInfo::hubsVKT45,
    &AccessInfo::hubsVKT56,
    &AccessInfo::hubsVKT45_T2,
    &AccessInfo::hubsVKT56_T2,
    &AccessInfo::specialContentPlumario,
    &AccessInfo::specialContentZUQ,
    &AccessInfo::hubsMorvi,
    &AccessInfo::hubsMorviPets,
    &AccessInfo::specialContentMorviPet,
};
// Only the length is checked here. The enumerator's value is the index into the table, so a new
// list must take the same position in both, or activities land in another hub.
static_assert(kCatalogueFields.size() ==
              static_cast<size_t>(CatalogueList::specialContentMorviPet) + 1);

// A deque, because adding at its end leaves the existing elements where they are, and `Find` and
// `All` hand out pointers to them.
std::deque<Activity>& Entries() {
  static std::deque<Activity> entries;
  return entries;
}

using Queued = Activities::QueuedRegistration;

/// Filled before `main`, in whatever order the linker gives.
std::vector<Queued>& Queue() {
  // Local to the function so that it exists at the first push, whichever file's registration is
  // constructed first.
  static std::vector<Queued> queue;
  return queue;
}

// Pieces are compared whole and the first match wins. Without a match the result is empty, and
// `Register` then turns the activity down.
std::string IntelligenceIn(std::string_view slug) {
  for (const auto& piece : Split(slug, '_')) {
    if (std::ranges::count(keysIntelligences, piece) > 0) return std::string(piece);
  }
  return "";
}

void FillDefaults(Activity& activity) {
  if (activity.intelligence.empty()) activity.intelligence = IntelligenceIn(activity.slug);
  if (activity.icon.empty()) activity.icon = activity.slug;
  if (activity.title.empty()) activity.title = activity.slug;
  // The slug "LIN_VIS_Riddle_1" gives the scene "Challenge_LIN_VIS_Riddle_1".
  if (activity.scene.empty()) activity.scene = "Challenge_" + activity.slug;
}

/// Each intelligence has two entries: what its hub shows and, after all of those, the rest.
void AddToIntelligence(const Activity& activity, size_t intelligence) {
  std::vector<IntelligenceInfo>& lists = AccessInfo::Instance().hubsBrinko;
  // Lays the keys out twice in a row. With N keys, intelligence i has its hub at i and its rest at
  // i + N, so with 4 keys number 1 uses entries 1 and 5.
  while (lists.size() < 2 * keysIntelligences.size()) {
    lists.push_back({std::string(keysIntelligences[lists.size() % keysIntelligences.size()]), {}});
  }
  std::vector<ActivityInfo>& hub = lists[intelligence].activities;
  std::vector<ActivityInfo>& rest = lists[intelligence + keysIntelligences.size()].activities;
  if (activity.hideAccess && !activity.featured) {
    rest.push_back(activity.Info());
    return;
  }

  // `Info()` does not carry the featured flag, so it is looked up in the registry by slug.
  const auto isFeatured = [](const ActivityInfo& listed) {
    const Activity* entry = Activities::Find(listed.slugActivity);
    return entry && entry->featured;
  };
  // A featured activity goes behind the featured ones already there and before the first plain
  // one: F2 added to F1, A, B gives F1, F2, A, B.
  hub.insert(activity.featured ? std::ranges::find_if_not(hub, isFeatured) : hub.end(),
             activity.Info());
  // The last button gives way, which may be the newcomer itself. In a hub of ten, a plain eleventh
  // moves straight on to the rest, while a featured one pushes out the tenth, unless all ten are
  // featured.
  if (hub.size() > kHubButtons) {
    rest.push_back(std::move(hub.back()));
    hub.pop_back();
  }
}

template <class Hub>
void AddToHub(std::vector<Hub>& hubs, const ActivityHub& place, ActivityInfo info) {
  auto hub = std::ranges::find(hubs, place.type, &Hub::type);
  if (hub == hubs.end()) {
    // `insert` may reallocate the vector, so the iterator is taken anew from its result.
    hub = hubs.insert(hub, Hub{.type = place.type});
    if constexpr (std::is_same_v<Hub, ActivitiesTQInfo>) {
      hub->orderInBook = place.orderInBook;
      hub->dimention = place.dimention;
    }
  }
  // `info` is this hub's own copy, so the other icon does not reach the activity's other places.
  if (!place.icon.empty()) info.imgActivity = place.icon;
  hub->activities.push_back(std::move(info));
}

template <class Hub>
std::optional<ActivityInfo> FindOffered(const std::vector<Hub>& hubs, std::string_view slug) {
  for (const Hub& hub : hubs) {
    for (const ActivityInfo& info : hub.activities) {
      if (info.slugActivity == slug && info.EnableForCurrentLanguage()) return info;
    }
  }
  return std::nullopt;
}

}  // namespace

ActivityInfo Activity::Info() const {
  return {.slugActivity = slug,
          .nameActivity = title,
          .imgActivity = icon,
          .slugIntelligence = intelligence,
          .languages = languages,
          .typeActivity = type,
          .categoryActivity = category,
          .haveChallenge = haveChallenge,
          .haveTutorial = haveTutorial,
          .hideAccess = hideAccess,
          .isAnNumberExp = isAnNumberExp,
          .books = books};
}

// The defaults come first because the check needs the intelligence. A rejected activity returns
// before anything is stored, so it leaves no trace in the catalogue or the tables.
void Activities::Register(Activity activity) {
  FillDefaults(activity);
  const auto key = std::ranges::find(keysIntelligences, activity.intelligence);
  if (Find(activity.slug) || key == keysIntelligences.end()) {
    LogError("The activity {} is registered already, or has no intelligence", activity.slug);
    return;
  }
  // The entry has to be stored before `AddToIntelligence`, whose featured test finds activities
  // through the registry. `key` survives the move because it points into the table of keys.
  const Activity& entry = Entries().emplace_back(std::move(activity));
  if (entry.build) Scenes::Register(entry.scene, entry.build);
  RegisterCardRows(entry.slug, entry.cards);
  AddToIntelligence(entry, key - keysIntelligences.begin());
  for (const ActivityHub& place : entry.hubs) {
    std::visit([&](auto list) { AddToHub(AccessInfo::Instance().*list, place, entry.Info()); },
               kCatalogueFields[static_cast<size_t>(place.list)]);
  }
}

Activities::Registration::Registration(void (*registers)(), std::source_location where) {
  Queue().push_back({registers, where.file_name(), where.line()});
}

void Activities::RegisterQueued(std::span<const std::string_view> families) {
  // The queue is emptied before anything runs, so a second call repeats nothing, and a
  // registration queued meanwhile waits for the next call.
  std::vector<Queued> queued = std::exchange(Queue(), {});
  const auto family = [&](const Queued& each) {
    // Gives the index of the first folder found anywhere in the path. With two families that is 0
    // or 1, and 2 for a file under neither, which sorts it last.
    return std::ranges::find_if(families,
                                [&](std::string_view folder) {
                                  return each.file.find(folder) != std::string_view::npos;
                                }) -
           families.begin();
  };
  std::ranges::sort(queued, {}, [&](const Queued& each) {
    return std::tuple(family(each), each.file, each.line);
  });
  for (const Queued& each : queued)
    each.registers();
}

const Activity* Activities::Find(std::string_view slug) {
  const auto found = std::ranges::find(Entries(), slug, &Activity::slug);
  return found == Entries().end() ? nullptr : &*found;
}

std::vector<const Activity*> Activities::All() {
  std::vector<const Activity*> all;
  for (const Activity& entry : Entries()) {
    all.push_back(&entry);
  }
  return all;
}

// The catalogue is copied whole because a registration can also push earlier activities out of a
// full hub, which removing the new ones would not undo.
Activities::ScopedRegistrations::ScopedRegistrations()
    : registered(Entries().size()),
      catalogue(std::make_unique<AccessInfo>(AccessInfo::Instance())),
      queued(Queue()) {}

Activities::ScopedRegistrations::~ScopedRegistrations() {
  std::deque<Activity>& entries = Entries();
  // The card rows are let go of first, while the entries still hold the slugs that name them.
  for (auto entry = entries.begin() + static_cast<ptrdiff_t>(registered); entry != entries.end();
       ++entry)
    ForgetCardRows(entry->slug);
  // Those before them stay where they are.
  entries.erase(entries.begin() + static_cast<ptrdiff_t>(registered), entries.end());
  AccessInfo::Instance() = std::move(*catalogue);
  Queue() = std::move(queued);
}

std::optional<ActivityInfo> Activities::GetActivityInfo(std::string_view slug) {
  return FindOffered(AccessInfo::Instance().hubsBrinko, slug);
}

std::optional<ActivityInfo> Activities::GetActivityInfoPlumario(std::string_view slug) {
  const AccessInfo& all = AccessInfo::Instance();
  // The lists are searched in this order, so a slug that is offered in two of them comes with the
  // icon of the earlier.
  for (const auto* hubs :
       {&all.hubsWYJ11, &all.hubsWYJ12, &all.hubsWYJ20, &all.hubsWYJ30, &all.hubsWYJ40}) {
    if (auto found = FindOffered(*hubs, slug)) return found;
  }
  return std::nullopt;
}

int Activities::GetNumberChallenges(std::string_view intelligence, std::string_view language) {
  int count = 0;
  // Both entries of the intelligence match, so hidden activities and those beyond the hub's
  // buttons count too: ten in the hub and three in the rest make 13.
  for (const IntelligenceInfo& list : AccessInfo::Instance().hubsBrinko) {
    if (list.slugIntelligence != intelligence) continue;
    for (const ActivityInfo& info : list.activities) {
      if (info.EnableForLanguage(language)) ++count;
    }
  }
  return std::max(count, 1);
}

int Activities::GetChallengesInIntelligence(std::string_view intelligence) {
  return GetNumberChallenges(intelligence, Language::Code());
}

}  // namespace brinko
