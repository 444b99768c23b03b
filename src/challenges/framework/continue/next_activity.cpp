#include "challenges/framework/continue/next_activity.h"

#include <algorithm>
#include <map>

#include "core/app_modes.h"
#include "platform/base/random.h"

namespace brinko::NextActivity {
namespace {

using Candidates = std::vector<ActivityInfo>;
using Names = std::vector<std::string_view>;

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

/// The preschool workbooks have no hubs: they lead through our own activities.
const std::map<TQMODE, Names> kPreschoolPaths{
    {TQMODE::DXQ1,
     {"KIN_VIS_Pattern_Trace_1", "KIN_LIN_1_Uppercase", "KIN_LIN_2_Lowercase",
      "KIN_LIN_Cursive_Letters_Uppercase", "KIN_LIN_Cursive_Letters_Lowercase", "LIN_VIS_1_Cards"}},
    {TQMODE::DXQ2,
     {"NAT_KIN_1_Recycle", "MUS_LIN_1_Xylophone", "KIN_LIN_1_Uppercase", "KIN_LIN_2_Lowercase",
      "KIN_LIN_Cursive_Letters_Uppercase", "KIN_LIN_Cursive_Letters_Lowercase", "LIN_VIS_2_Space"}},
    {TQMODE::KVY1,
     {"VIS_NAT_1_Draw", "MAT_VIS_1_Balloons", "KIN_MAT_2_Shapes", "KIN_MAT_1_Numbers",
      "MAT_NAT_1_Animals"}},
    {TQMODE::KVY2,
     {"VIS_NAT_1_Draw", "KIN_MAT_2_Shapes", "KIN_MAT_1_Numbers", "MAT_NAT_1_Animals"}},
    {TQMODE::YWP3,
     {"VIS_NAT_1_Draw", "MAT_VIS_1_Balloons", "INTER_LIN_1_Magic_Words", "NAT_KIN_1_Recycle",
      "KIN_MAT_2_Shapes", "KIN_MAT_1_Numbers", "MAT_NAT_1_Animals"}},
};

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
  const std::optional<ActivityInfo> same = FindIn(candidates, played);
  std::erase_if(candidates, [&](const ActivityInfo& each) { return each.slugActivity == played; });
  return candidates.empty() ? same : Random::Pick(candidates);
}

/// One that is not on the path counts as its first.
std::string_view NextOnPath(const Names& path, std::string_view played) {
  if (path.empty()) return {};
  const auto found = std::ranges::find(path, played);
  const size_t index = found == path.end() ? 0 : found - path.begin();
  return path[(index + 1) % path.size()];
}

/// Of every intelligence when none is named.
Candidates OwnActivities(const AccessInfo& catalogue, std::string_view intelligence = {}) {
  Candidates enabled;
  for (const IntelligenceInfo& hub : catalogue.hubsBrinko) {
    if (!intelligence.empty() && hub.slugIntelligence != intelligence) continue;
    for (const ActivityInfo& activity : hub.activities) {
      if (activity.EnableForCurrentLanguage() && !activity.hideAccess) enabled.push_back(activity);
    }
  }
  return enabled;
}

Candidates ArtActivities(const AccessInfo& catalogue, MORVIMODE product) {
  Candidates all;
  const auto addHub = [&](const std::vector<ActivityMorviInfo>& hubs, std::string_view type) {
    const auto hub = std::ranges::find(hubs, type, &ActivityMorviInfo::type);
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
    hubs.insert(hubs.end(), (catalogue.*list).begin(), (catalogue.*list).end());
  }
  if (line->sortedByOrderInBook) std::ranges::stable_sort(hubs, {}, &ActivitiesTQInfo::orderInBook);
  Candidates inBook;
  for (const ActivitiesTQInfo& hub : hubs) {
    for (const ActivityInfo& activity : hub.activities) {
      if (activity.HaveBookActived(NameOf(book)) && !FindIn(inBook, activity.slugActivity)) {
        inBook.push_back(activity);
      }
    }
  }
  return inBook;
}

std::optional<ActivityInfo> NextInBook(const AccessInfo& catalogue, TQMODE book,
                                       std::string_view played) {
  if (const auto path = kPreschoolPaths.find(book); path != kPreschoolPaths.end()) {
    return FindIn(OwnActivities(catalogue), NextOnPath(path->second, played));
  }
  const Candidates candidates = BookActivities(catalogue, book);
  Names path;
  for (const ActivityInfo& activity : candidates) {
    path.push_back(activity.slugActivity);
  }
  return FindIn(candidates, NextOnPath(path, played));
}

}  // namespace

bool IsOffered() {
  const TQMODE book = AppModes::Instance().tqMode;
  if (AppModes::IsTqMode()) return kPreschoolPaths.contains(book) || LineOf(book);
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
