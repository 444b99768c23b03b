/*
 * Builds the rows of the download screen from the access records, by one of three routes that
 * BuildContentList picks from the app's mode. Each route filters activities, turns them into rows
 * through CreateItemActivity, directly or by way of CreateItemOnce, and gets their bundles from
 * BundlesOf. The Morvi route stops there; the other two go on to the row of target pictures and
 * then the extra content. No list is kept between calls, so a change of mode, language or account
 * shows only in a list built after it.
 */
#include "screens/downloads/content_list.h"

#include <set>

#include "ar/target_tables.h"
#include "content/ab_manager.h"
#include "content/bundle_object.h"
#include "core/app_modes.h"
#include "core/data_controller.h"
#include "core/intelligence_facts.h"
#include "core/language.h"
#include "core/records/access_info.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace brinko {
namespace {

using Items = std::vector<ContentItem>;
using Names = std::vector<std::string>;

// A story's bundles come from its own entries, those of anything else from the index. A slug that
// the index lacks is logged and leaves the record empty, but its row is still made.
AssetBundleChecker::Bundles BundlesOf(const std::string& slug, bool story) {
  BundleObject record;
  if (story) {
    for (const AB& entry : BundleObject::OfStory(slug).assetBundleData)
      record.AddData(AsciiLower(entry.bundle));
  } else if (const auto indexed = BundleObject::OfActivity(slug)) {
    record = *indexed;
  } else {
    LogInfo("<assetbundles> - NOT FOUND [{}]", slug);
  }
  return AssetBundleChecker::GetAssetBundleList(record, ABManager::Instance().Catalogue());
}

void CreateItemActivity(Items& items, const ActivityInfo& activity) {
  if (!activity.EnableForCurrentLanguage()) return;
  items.push_back(
      {activity.slugActivity, activity.nameActivity, activity.imgActivity,
       activity.slugIntelligence,
       BundlesOf(activity.slugActivity, activity.typeActivity == TYPE_ACTIVITY::STORY)});
}

// The first activity with a slug wins. One that the language check turned away left no row, so a
// repeat of it is simply checked again.
void CreateItemOnce(Items& items, const ActivityInfo& activity) {
  if (std::ranges::count(items, activity.slugActivity, &ContentItem::slug) == 0)
    CreateItemActivity(items, activity);
}

void CreateExtraContent(Items& items, const ExtraContentInfo& extra) {
  // Content that names no languages is shown in none.
  if (std::ranges::count(extra.languages, Language::Current()) == 0) return;
  items.push_back({extra.slugContent, extra.nameContent, extra.imgContent, extra.slugIntelligence,
                   BundlesOf(extra.slugContent, false)});
}

// The set drops names that several pages share, and sorts the rest, so the pictures come in the
// same order however the tables are arranged.
std::set<std::string> TargetsInUse() {
  std::set<std::string> targets;
  if (AppModes::IsNormalMode()) {
    for (const auto& face : TargetTables::CubeFaces())
      targets.insert(face.nameTrackable);
    return targets;
  }
  for (const char* book : {"YWP3", "DXQ1", "DXQ2", "KVY1", "KVY2", "ZUQ1", "ZUQ2", "ZUQ3"}) {
    for (const InfoPage& page : TargetTables::Book(book))
      targets.insert(page.nameTrackable);
  }
  // Left in, these two would become the file names ".jpg" and "EMPTY.jpg". Erasing a name that is
  // not there does nothing, so no check is needed.
  targets.erase("");
  targets.erase("EMPTY");
  return targets;
}

void PrepareImagesTrackables(Items& items) {
  if (!AppModes::IsNormalMode() && !AppModes::IsTqMode()) return;
  // This row has pictures and no bundles; the activities' rows are the other way round.
  ContentItem item{"Trackables", "ui_desc_trackables_images", "ui_logo_consonant_sequence_cards_1",
                   "LIN"};
  for (const std::string& target : TargetsInUse())
    item.imageItems.push_back(target + ".jpg");
  items.push_back(std::move(item));
}

Items BuildListActivities(const AccessInfo& access) {
  Items items;
  for (const IntelligenceInfo& hub : access.hubsBrinko) {
    for (const ActivityInfo& activity : hub.activities)
      CreateItemActivity(items, activity);
  }
  PrepareImagesTrackables(items);
  for (const ExtraContentInfo& extra : access.extraContent) {
    if (!extra.tqOnly) CreateExtraContent(items, extra);
  }
  return items;
}

Names AccountBooks() {
  const DataController& data = DataController::Instance();
  if (DataController::IsAParent()) return data.parent.itemsEnabled;
  // A copy, so that the default books and the change of case leave the stored account as it was.
  // The defaults go in first, to be put in upper case with the rest: IsOffered compares names
  // exactly.
  Names books = data.schoolUniqueAccount.tintaro_books;
  AccessInfo::AddDefaultsBooks(books);
  std::ranges::transform(books, books.begin(), AsciiUpper);
  return books;
}

bool IsOffered(const ExtraContentInfo& extra, const Names& books) {
  // One owned book is enough. Without any, a parent still gets what is not tqOnly, and a school
  // only "AR_Experiences". brinkoOnly overrules all of this.
  const bool owned = std::ranges::any_of(
      extra.books, [&](BOOK_TQ book) { return std::ranges::count(books, NameOf(book)) > 0; });
  const bool forAll =
      DataController::IsAParent() ? !extra.tqOnly : extra.slugContent == "AR_Experiences";
  return !extra.brinkoOnly && (owned || forAll);
}

Items BuildListTQActivities(const AccessInfo& access) {
  AccessInfo::Hubs hubs = access.hubsTQ;
  access.AddZUQ(hubs);
  access.AddPlumario(hubs);
  const Names books = AccountBooks();

  // These point into the local hubs, so nothing may be added to hubs from here on. An activity is
  // collected once for each of the account's books that has it.
  std::vector<const ActivityInfo*> collected;
  for (const std::string& book : books) {
    for (const ActivitiesTQInfo& hub : hubs) {
      for (const ActivityInfo& activity : hub.activities) {
        if (activity.HaveBookActived(book)) collected.push_back(&activity);
      }
    }
  }

  Items items;
  // Puts the rows in the order of the keys and, within a key, in the order of the books.
  // CreateItemOnce drops the repeats from above. An activity whose intelligence matches no key
  // gets no row.
  for (const std::string_view key : IntelligenceFacts::keysIntelligences) {
    for (const ActivityInfo* activity : collected) {
      if (EqualsIgnoringAsciiCase(activity->slugIntelligence, key))
        CreateItemOnce(items, *activity);
    }
  }
  PrepareImagesTrackables(items);
  for (const ExtraContentInfo& extra : access.extraContent) {
    if (IsOffered(extra, books)) CreateExtraContent(items, extra);
  }
  return items;
}

Items BuildListMorviActivities(const AccessInfo& access) {
  Items items;
  // An activity needs a product to be played with, and must not be hidden. The lines may share
  // activities, so each slug is added once.
  const auto add = [&items](const std::vector<ActivityMorviInfo>& lines) {
    for (const ActivityMorviInfo& line : lines) {
      for (const ActivityInfo& activity : line.activities) {
        if (!activity.hideAccess &&
            !AppModes::GetProductsWhereUseChallenge(activity.slugActivity).empty())
          CreateItemOnce(items, activity);
      }
    }
  };
  add(access.hubsMorvi);
  // The setting hides the pets' own line only; the special content below is added either way.
  if (!AppModes::Instance().hidePetLineMorvi) add(access.hubsMorviPets);
  add(access.specialContentMorviPet);
  return items;
}

}  // namespace

std::vector<ContentItem> BuildContentList() {
  const AccessInfo& access = AccessInfo::Instance();
  if (AppModes::IsMorviMode()) return BuildListMorviActivities(access);
  return AppModes::IsTqMode() ? BuildListTQActivities(access) : BuildListActivities(access);
}

}  // namespace brinko
