/*
 * Counts seconds in memory, books them on a child as tracks and sends these to the backend.
 * `BeginFrame` watches for a change of child, and `GeneralCounter` counts and starts reports. A
 * track without an `entry` still grows; `TrackToSend` names it, and from then on it stays fixed
 * until it is settled. Changes to the tracks are saved, so unsent time outlasts the app.
 */
#include "backend/time_tracker.h"

#include "core/brinko_info.h"
#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/local_files.h"
#include "core/records/logs.h"

namespace brinko {
namespace {

using enum Endpoint::Trait;

constexpr char kFile[] = "user_timer_tracker.json";
constexpr Endpoint kTime{"PUT", "/children/{}/time", kJson | kAuth | kAscii};

std::string ChildToCount() {
  // Empty when no child plays, when the account is an observer or when it has no id;
  // `RegisterTime` then books nothing.
  const bool counts = ChildrensController::HasChildPlaying() && !DataController::IsAObserver() &&
                      !DataController::Account().id.empty();
  return counts ? ChildrensController::ChildPlaying().id : "";
}

}  // namespace

void TimeTracker::TimeTrack::Fields(JsonFields& field) {
  field("childId", childId);
  field("time", time);
  field("entry", entry);
}

TimeTracker::TimeTracker() {
  // Seconds being counted exist only in memory, so they are booked before the app quits or pauses.
  World::Current().quitting.Connect([this] { RegisterTime(); });
  World::Current().paused.Connect([this](bool paused) {
    if (paused) RegisterTime();
  });
  RunDetached(GeneralCounter());
}

void TimeTracker::LoadTimes() {
  childrenTimes.clear();
  if (const auto file = LoadJsonObject(LocalFiles::Path(kFile))) {
    ReadJson((*file)["childrenTimes"], childrenTimes);
  }
  ReportTime();
}

void TimeTracker::ReportTime() {
  if (lockReport || reporting.IsRunning() || !DataController::IsSignedIn()) return;
  reporting = RunDetached(Report());
}

void TimeTracker::RegisterTime() {
  // Resets the counter even if nothing is booked: 30 seconds without a child are dropped instead
  // of going to the next child.
  const int seconds = std::exchange(timeAccumulated, 0);
  if (!lastChild.empty() && seconds > 0) AddTime(lastChild, seconds);
}

Task TimeTracker::LockReport() {
  // Locked before the await, so the counter can't start another report in between. The last report
  // is started directly, because `ReportTime` would refuse it now.
  lockReport = true;
  co_await reporting;
  if (DataController::IsSignedIn()) {
    reporting = RunDetached(Report());
    co_await reporting;
  }
  co_await NextFrame();
}

int TimeTracker::GetCurrentChildTime(std::string_view childId) const {
  int seconds = 0;
  for (const TimeTrack& track : childrenTimes) {
    // A child can have two tracks: 90 seconds on their way and 15 booked since give 105.
    if (track.childId == childId) seconds += track.time;
  }
  return seconds;
}

int TimeTracker::UnsentSeconds(std::string_view childId) const {
  return GetCurrentChildTime(childId) + (lastChild == childId ? timeAccumulated : 0);
}

void TimeTracker::ChangeChildId(std::string_view oldId, std::string_view newId) {
  // The seconds being counted must follow the new id as well. `lastChild` isn't in the file, so
  // this alone needs no save.
  if (lastChild == oldId) lastChild = newId;
  bool changed = false;
  for (TimeTrack& track : childrenTimes) {
    if (track.childId != oldId) continue;
    track.childId = newId;
    changed = true;
  }
  if (changed) SaveTime();
}

void TimeTracker::BeginFrame() {
  if (lockReport) return;
  std::string child = ChildToCount();
  if (child == lastChild) return;
  // Must come before `lastChild` changes, or the seconds would go to the new child.
  RegisterTime();
  lastChild = std::move(child);
}

Task TimeTracker::GeneralCounter() {
  while (true) {
    co_await Seconds(1);
    ++timeAccumulated;
    // `timeInterval` goes back to 0 only at the end of `Report`, so a report that can't start at
    // 120 is tried again each second.
    if (++timeInterval >= kReportInterval) ReportTime();
  }
}

Task TimeTracker::Report() {
  RegisterTime();
  // The ids are gathered first, because the loop below erases tracks and awaits.
  std::vector<std::string> children;
  for (const TimeTrack& track : childrenTimes) {
    if (!std::ranges::count(children, track.childId)) children.push_back(track.childId);
  }
  for (const std::string& childId : children) {
    if (!DataController::IsSignedIn()) break;
    // A child that is no longer known is settled at once, and its tracks are dropped. One that
    // isn't on the platform, or has no connection, keeps them for a later report.
    bool settled = !ChildrensController::GetChildById(childId);
    if (!settled && Children::ChildInPlataform(childId) &&
        BrinkoInfo::CheckInternetFast(false, true)) {
      const TimeTrack track = TrackToSend(childId);
      const RestResult result = co_await Send(kTime, {.argument = track.childId,
                                                      .body = Json::Object({{"time", track.time}}),
                                                      .entry = track.entry});
      // A refusal settles the track too, or the same seconds would be sent again with every
      // report.
      settled = result.Ok() || result.outcome == Outcome::Refused;
      // The backend now holds them, so the child's total does too until the next list replaces it.
      if (Children* child = ChildrensController::GetChildById(track.childId);
          result.Ok() && child) {
        child->total_time += track.time;
        ChildrensController::SaveDataChildInUser();
      }
      if (settled) {
        // Erased by name and not by child: if 120 seconds were sent and 5 were booked during the
        // request, the 5 remain.
        std::erase_if(childrenTimes,
                      [&](const TimeTrack& each) { return each.entry == track.entry; });
        SaveTime();
      }
    } else if (settled) {
      std::erase_if(childrenTimes, [&](const TimeTrack& each) { return each.childId == childId; });
      SaveTime();
    }
  }
  timeInterval = 0;
}

// The child must have a track, since the search for a booked one is dereferenced unchecked.
// Returns a copy, which stays valid when the list changes during the request.
TimeTracker::TimeTrack TimeTracker::TrackToSend(const std::string& childId) {
  const auto sent = std::ranges::find_if(childrenTimes, [&](const TimeTrack& track) {
    return track.childId == childId && !track.entry.empty();
  });
  if (sent != childrenTimes.end()) return *sent;
  const auto booked = std::ranges::find(childrenTimes, childId, &TimeTrack::childId);
  booked->entry = NewEntryName();
  // Saved before the request, so that a repeat after a restart uses the same name.
  SaveTime();
  return *booked;
}

void TimeTracker::AddTime(const std::string& childId, int seconds) {
  const auto booked = std::ranges::find_if(childrenTimes, [&](const TimeTrack& track) {
    // Skips a track with a name: its seconds may already have been sent.
    return track.childId == childId && track.entry.empty();
  });
  if (booked != childrenTimes.end()) {
    booked->time += seconds;
  } else {
    childrenTimes.push_back({childId, seconds});
  }
  std::erase_if(childrenTimes, [](const TimeTrack& track) { return track.time <= 0; });
  SaveTime();
}

void TimeTracker::SaveTime() const {
  LocalFiles::SaveToDiskBehind(LocalFiles::Path(kFile),
                               Json::Object({{"childrenTimes", ToJson(childrenTimes)}}).Dump());
}

}  // namespace brinko
