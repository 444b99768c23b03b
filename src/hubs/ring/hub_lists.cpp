/*
 * Decides which activities a hub offers and which voice introduces it. Choose branches on the app
 * in use and on whether the first cube was found, then asks the cubes', the workbooks' or the art
 * product's lists. Workbook lookups run on a copy of the catalogue's hubs that is extended for the
 * current book, while the others read the catalogue directly. A cube or art hub that is not found
 * comes back empty and silent, whereas a workbook falls back to the blocked hub.
 */
#include "hubs/ring/hub_lists.h"

#include <algorithm>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_data_trackable.h"
#include "challenges/framework/activities.h"
#include "core/app_modes.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace brinko::HubLists {
namespace {

using Voice = HubList::Voice;

// Compares in lower case on both sides. The result points into `hubs`, which must outlive it.
template <class Hub>
const Hub* FindType(const std::vector<Hub>& hubs, std::string_view type) {
  const auto found = std::ranges::find(hubs, AsciiLower(type),
                                       [](const Hub& hub) { return AsciiLower(hub.type); });
  return found == hubs.end() ? nullptr : &*found;
}

// The case must match here, and the first hub that holds the slug wins. It returns a copy, so a
// caller may pass a temporary list.
template <class Hub>
std::optional<ActivityInfo> FindSlug(const std::vector<Hub>& hubs, std::string_view slug) {
  for (const Hub& hub : hubs) {
    const auto found = std::ranges::find(hub.activities, slug, &ActivityInfo::slugActivity);
    if (found != hub.activities.end()) return *found;
  }
  return std::nullopt;
}

/// A page names its activity by the slug, whose case it does not always keep.
const Activity* FindActivity(std::string_view slug) {
  // An exact match goes first, so that a slug differing only in case cannot take its place.
  if (const Activity* exact = Activities::Find(slug)) return exact;
  for (const Activity* activity : Activities::All()) {
    if (AsciiLower(activity->slug) == AsciiLower(slug)) return activity;
  }
  return nullptr;
}

ActivityInfo WithoutChallenge() {
  return {.languages = {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT},
          .typeActivity = TYPE_ACTIVITY::NOT_CONTENT,
          .haveChallenge = false};
}

ActivitiesTQInfo CatalogueCoverHub() {
  ActivitiesTQInfo hub{.type = "HUB_QZTMX"};
  for (const char* slug : {"LIN_VIS_Recognize_Strong_Soft_R_1", "LIN_VIS_Order_Words_Sentence_2",
                           "LIN_VIS_2_Space_Words_DR"}) {
    if (const auto info = Activities::GetActivityInfoPlumario(slug))
      hub.activities.push_back(*info);
  }
  return hub;
}

AccessInfo::Hubs WorkbookHubs() {
  // A copy, because the steps below append to it.
  AccessInfo::Hubs hubs = AccessInfo::Instance().hubsTQ;
  AccessInfo::Instance().AddPlumario(hubs);
  if (BrinkoDataTrackable::IsBook(TQMODE::QZTMX)) hubs.push_back(CatalogueCoverHub());
  return hubs;
}

HubList OfWorkbook(std::string_view type) {
  // Kept in a local because `hub` points into it.
  const AccessInfo::Hubs hubs = WorkbookHubs();
  HubList list;
  if (const ActivitiesTQInfo* hub = FindType(hubs, type)) {
    list = {.activities = hub->activities, .dimention = hub->dimention};
  } else if (const Activity* activity = FindActivity(type)) {
    list.activities = {activity->Info()};
  }
  // The number's own button goes in front, and it also keeps this hub from counting as empty when
  // no list has it.
  if (type == BrinkoDataTrackable::HND) {
    list.activities.insert(list.activities.begin(), WithoutChallenge())->isAnNumberExp = true;
  }

  if (list.activities.empty()) {
    LogInfo("<hub> - AddHubButtons() - TQ NOT FOUND {}", type);
    // Only the activities are passed on, so a blocked hub stays silent.
    return {GetInfoBlockedHub().activities};
  }
  // Outside ZUQ books the intelligence is named. Within them the dimension is named if at least
  // one activity is ZUQ, and otherwise nothing is said.
  if (!AppModes::IsZUQ_FromCurrentBook()) {
    list.voice = Voice::Intelligence;
  } else if (std::ranges::any_of(list.activities, &ActivityInfo::IsZUQ)) {
    list.voice = Voice::Dimension;
  }
  return list;
}

HubList OfCube(INTELLIGENCE intelligence, Voice voice) {
  const std::vector<IntelligenceInfo>& hubs = AccessInfo::Instance().hubsBrinko;
  const auto hub =
      std::ranges::find(hubs, NameOf(intelligence), &IntelligenceInfo::slugIntelligence);
  return hub == hubs.end() ? HubList() : HubList{hub->activities, voice};
}

HubList OfArtProduct(std::string_view type) {
  const ActivityMorviInfo* hub = FindType(AccessInfo::Instance().hubsMorvi, type);
  // The pets' hubs are a second choice, tried only when the main list lacks the type and the pet
  // line is not hidden.
  if (!hub && !AppModes::Instance().hidePetLineMorvi) {
    hub = FindType(AccessInfo::Instance().hubsMorviPets, type);
  }
  return hub ? HubList{hub->activities, Voice::Intelligence} : HubList();
}

}  // namespace

HubList Choose(std::string_view hubType, INTELLIGENCE intelligence) {
  // This cube uses the cubes' list even where workbooks are the rule: the BRINKO app keeps the
  // given intelligence and its voice, while the default case takes LIN without a voice.
  const bool firstCube = BrinkoDataTrackable::Instance().trackableFound == "cube_01_companion";
  switch (AppModes::Instance().appType) {
    case APPTYPE::BRINKO:
      return BrinkoARController::IsAExpCubeVORA2() && !firstCube
                 ? OfWorkbook(hubType)
                 : OfCube(intelligence, Voice::Intelligence);
    case APPTYPE::MORVI:
      return OfArtProduct(hubType);
    case APPTYPE::ZEV:
      return {};
    default:
      return firstCube ? OfCube(INTELLIGENCE::LIN, Voice::None) : OfWorkbook(hubType);
  }
}

ActivitiesTQInfo GetInfoBlockedHub() {
  ActivityInfo logo = WithoutChallenge();
  logo.imgActivity = "ui_logo";
  return {.type = "BlockedHub", .activities = {logo}};
}

std::optional<ActivityInfo> GetActivityInfoButton(std::string_view slug) {
  return AppModes::InStandardARMode() ? FindSlug(AccessInfo::Instance().hubsBrinko, slug)
                                      : FindSlug(WorkbookHubs(), slug);
}

}  // namespace brinko::HubLists
