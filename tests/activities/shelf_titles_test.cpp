/*
 * Goes through the cubes' and the workbooks' lists in three languages and fails when two different
 * activities of one list have the same title. The language is set before the lists and titles are
 * read.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/language.h"
#include "core/texts.h"
#include "menus/shelf/activity_lists.h"
#include "tools/drive/app_driver.h"

namespace brinko::drive {
namespace {

// A child who cannot read tells the cards apart by their pictures, and a parent by their titles.
TEST(ShelfTitles, NoTwoCardsOfAListShareATitle) {
  AppDriver driver;
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    Language::SetLanguage(language);
    const AccessInfo& catalogue = AccessInfo::Instance();
    for (const auto& list :
         {ActivityLists::OfCubes(catalogue), ActivityLists::OfWorkbooks(catalogue)}) {
      // Made anew for each list, so a title may recur in another list or language.
      std::map<std::string, std::string> slugOf;
      for (const ActivityInfo& activity : list) {
        const std::string title = Texts::GetTextUI(activity.nameActivity);
        // A taken title keeps its first slug, so an activity listed twice passes.
        const auto [first, added] = slugOf.emplace(title, activity.slugActivity);
        EXPECT_TRUE(added || first->second == activity.slugActivity)
            << NameOf(language) << ": " << first->second << " and " << activity.slugActivity
            << " are both \"" << title << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace brinko::drive
