#pragma once

#include "backend/rest.h"

namespace brinko {

/// Counts how long each child plays and reports it. Seconds stay in "user_timer_tracker.json"
/// until the backend has taken them. It runs from its first use to the end of the world.
class TimeTracker final : public REST {
 public:
  struct TimeTrack {
    std::string childId;
    int time = 0;
    /// Set once the seconds are on their way: then they are sent as they are, under this name
    /// (`NewEntryName`), until the backend answers, and newer seconds wait in another track.
    std::string entry;

    void Fields(JsonFields& field);
  };

  /// Seconds between reports.
  static constexpr int kReportInterval = 120;

  TimeTracker();
  static TimeTracker& Instance() { return World::Get<TimeTracker>(); }

  /// Reads the file, then reports.
  void LoadTimes();
  /// Starts a report, unless one is running, reports are locked or nobody is signed in.
  void ReportTime();
  /// Books the seconds counted so far on the child who played them, and saves.
  void RegisterTime();

  /// Before a logout: sends a last report, and allows no other until `UnlockReport`.
  Task LockReport();
  void UnlockReport() { lockReport = false; }

  /// The booked seconds that the backend has not taken yet, with those on their way.
  int GetCurrentChildTime(std::string_view childId) const;
  /// Those and the seconds being counted: what the child's `total_time` does not hold yet.
  int UnsentSeconds(std::string_view childId) const;
  void ChangeChildId(std::string_view oldId, std::string_view newId);

  void BeginFrame() override;

 private:
  Task GeneralCounter();
  Task Report();
  void AddTime(const std::string& childId, int seconds);
  /// The child's track to send: the one on its way, or else the booked seconds, named anew.
  TimeTrack TrackToSend(const std::string& childId);
  void SaveTime() const;

  std::vector<TimeTrack> childrenTimes;
  /// The child whose seconds are being counted, or empty.
  std::string lastChild;
  int timeAccumulated = 0;
  int timeInterval = 0;
  bool lockReport = false;
  TaskHandle reporting;
};

}  // namespace brinko
