/*
 * Flattens the catalogue's hubs into lists of activities, keeping those that are enabled for the
 * current language and pass the list's own test. Cubes and art products leave out activities with
 * hideAccess set, while workbooks disregard that flag and select by intelligence.
 */
#include "menus/shelf/activity_lists.h"

#include <set>

#include "core/intelligence_facts.h"
#include "platform/base/strings.h"

namespace brinko::ActivityLists {
namespace {

using List = std::vector<ActivityInfo>;

bool IsOpenToAll(const ActivityInfo& info) {
  return !info.hideAccess;
}

template <class Hub, class Test>
void Collect(List& list, const std::vector<Hub>& hubs, Test wanted) {
  for (const Hub& hub : hubs) {
    for (const ActivityInfo& info : hub.activities) {
      if (info.EnableForCurrentLanguage() && wanted(info)) list.push_back(info);
    }
  }
}

List OneForEachIcon(const List& list) {
  List kept;
  std::set<std::string> icons;
  for (const ActivityInfo& info : list) {
    // insert reports true just for an icon not met before, so the first activity with it stays and
    // the order is kept.
    if (icons.insert(info.imgActivity).second) kept.push_back(info);
  }
  return kept;
}

}  // namespace

List OfCubes(const AccessInfo& catalogue) {
  List list;
  Collect(list, catalogue.hubsBrinko, IsOpenToAll);
  return list;
}

List OfArtProducts(const AccessInfo& catalogue) {
  List list;
  Collect(list, catalogue.hubsMorvi, IsOpenToAll);
  Collect(list, catalogue.hubsMorviPets, IsOpenToAll);
  return OneForEachIcon(list);
}

List OfWorkbooks(const AccessInfo& catalogue) {
  AccessInfo::Hubs hubs = catalogue.hubsTQ;
  catalogue.AddPlumario(hubs);
  List list;
  // The hubs are gone through once for each key, so the list follows the order of the keys, and an
  // activity whose intelligence matches none is left out.
  for (const std::string_view key : IntelligenceFacts::keysIntelligences) {
    Collect(list, hubs,
            [key](const ActivityInfo& info) { return AsciiUpper(info.slugIntelligence) == key; });
  }
  return OneForEachIcon(list);
}

}  // namespace brinko::ActivityLists
