#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "challenges/framework/activities.h"
#include "core/records/access_info.h"
#include "tools/drive/app_driver.h"

namespace brinko {
namespace {

/// The activities that the tables below name and that are not built yet. A game that lands takes
/// its slug out of this list.
const std::set<std::string> kToCome = {
    "LIN_VIS_Letters_Script",
    "LIN_VIS_Vocals_Script",
    "Pets_Morvi_Cats",
    "Pets_Morvi_Dogs",
};

/// The tables that the system itself defines, which name activities by their slugs or by the hubs
/// that lead to them: the products that use an activity, the super cards that the app and the
/// server share, and what each target of a workbook, cube or product brings.
const char* const kTables[] = {
    "src/core/app_modes.cpp",
    "src/backend/super_cards.h",
    "src/ar/dispatch/cubes.cpp",
    "src/ar/dispatch/first_reading_books.cpp",
    "src/ar/dispatch/later_reading_books.cpp",
    "src/ar/dispatch/other_books.cpp",
    "src/ar/dispatch/phonological_books.cpp",
    "src/ar/dispatch/preschool_books.cpp",
    "src/ar/dispatch/products.cpp",
};

/// The quoted texts of a file that are shaped as a slug: an intelligence's key, then more.
std::set<std::string> SlugsIn(const char* path) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::stringstream text;
  text << file.rdbuf();
  const std::string source = text.str();
  static const std::regex kSlug(
      R"re("((?:LIN|MAT|NAT|VIS|MUS|KIN|INTER|INTRA|Pets)_[A-Za-z0-9_]+)")re");
  std::set<std::string> slugs;
  for (auto match = std::sregex_iterator(source.begin(), source.end(), kSlug);
       match != std::sregex_iterator(); ++match)
    slugs.insert((*match)[1]);
  return slugs;
}

/// In capitals: a hub is found by its type whatever the case.
std::string Key(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::toupper(c); });
  return key;
}

/// Every slug of a registered activity, and the type of every hub that the catalogue holds, by
/// their keys.
std::set<std::string> Known() {
  std::set<std::string> known;
  for (const Activity* activity : Activities::All()) {
    known.insert(Key(activity->slug));
    for (const ActivityHub& hub : activity->hubs)
      known.insert(Key(hub.type));
  }
  const AccessInfo& catalogue = AccessInfo::Instance();
  for (const AccessInfo::Hubs* hubs :
       {&catalogue.hubsTQ, &catalogue.hubsWYJ11, &catalogue.hubsWYJ12, &catalogue.hubsWYJ20,
        &catalogue.hubsWYJ30, &catalogue.hubsWYJ40, &catalogue.hubsWYJS11, &catalogue.hubsWYJS12,
        &catalogue.hubsJQV1, &catalogue.hubsDXQ1S, &catalogue.hubsDXQ3S, &catalogue.hubsKVY3,
        &catalogue.hubsVKT45, &catalogue.hubsVKT56, &catalogue.hubsVKT45_T2,
        &catalogue.hubsVKT56_T2, &catalogue.specialContentPlumario, &catalogue.specialContentZUQ}) {
    for (const ActivitiesTQInfo& hub : *hubs)
      known.insert(Key(hub.type));
  }
  return known;
}

TEST(NamedActivities, EveryActivityThatATableNamesIsRegisteredOrToCome) {
  const drive::AppDriver driver;
  const std::set<std::string> known = Known();
  std::set<std::string> named;
  for (const char* table : kTables) {
    for (const std::string& slug : SlugsIn(table)) {
      named.insert(slug);
      EXPECT_TRUE(known.contains(Key(slug)) || kToCome.contains(slug))
          << table << " names " << slug << ", which is neither registered nor to come";
    }
  }
  // A slug stays on the list only while a table names it and no game has it.
  for (const std::string& slug : kToCome) {
    EXPECT_TRUE(named.contains(slug)) << slug << " is to come, but no table names it";
    EXPECT_FALSE(known.contains(Key(slug))) << slug << " has landed: take it off the list";
  }
}

}  // namespace
}  // namespace brinko
