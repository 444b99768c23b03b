/*
 * Turns an event into one line of JSON, stamped with the wall clock, and appends it to the current
 * file, after moving a full file aside.
 */
#include "platform/device/analytics_sink.h"

#include "platform/base/wall_clock.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace brinko::AnalyticsSink {

void Record(std::string_view event, const Parameters& parameters) {
  Json values = Json::Object();
  for (const auto& [name, value] : parameters) {
    values.Set(name, std::visit([](const auto& held) { return Json(held); }, value));
  }
  const int64_t time = std::chrono::system_clock::to_time_t(WallClock::Now());
  const std::string line =
      Json::Object({{"time", time}, {"event", event}, {"parameters", values}}).Dump() + '\n';

  const std::filesystem::path file = File();
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file sets `error` and skips the move. At 262,100 bytes a line of 100 would pass the
  // limit of 262,144, so the file is renamed first, over any earlier one. If that fails, the event
  // is dropped and the limit holds.
  if (!error && size + line.size() > kMaxFileBytes) {
    std::filesystem::rename(file, file.parent_path() / "previous.jsonl", error);
    if (error) return;
  }
  // Which games a child played is nobody else's.
  AppendFile(file, line);
}

std::filesystem::path File() {
  return DataFolder::Path() / "Analytics" / "events.jsonl";
}

}  // namespace brinko::AnalyticsSink
