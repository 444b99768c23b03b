/*
 * Passes each message to the listeners, newest first, and prints it if none keeps it and its level
 * is high enough. One lock covers the listener list, the printed level and the running callbacks.
 * A LogListener registers its callback's address when made and removes it when destroyed.
 */
#include "platform/base/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace brinko {
namespace {

// In the order of LogLevel, since positions are cast to levels and back.
constexpr std::array kLevelNames{"info", "warning", "failure", "missing", "error"};

std::optional<LogLevel> LevelFromEnvironment() {
  const char* wanted = std::getenv("BRINKO_LOG");
  for (size_t level = 0; wanted && level < kLevelNames.size(); ++level) {
    if (std::string_view(wanted) == kLevelNames[level]) return static_cast<LogLevel>(level);
  }
  return std::nullopt;
}

struct LogState {
  // Recursive, so that a callback may itself log.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> listeners;
  LogLevel printed = LogLevel::Error;
  std::optional<LogLevel> forced = LevelFromEnvironment();
};

LogState& State() {
  // Never destroyed: destructors of other statics may still log.
  static auto& state = *new LogState;
  return state;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  for (size_t index = state.listeners.size(); index-- > 0;) {
    if ((*state.listeners[index])(level, message)) return;
  }
  // A level from the environment wins over SetPrintedLogLevel, even when it prints less.
  if (level >= state.forced.value_or(state.printed)) {
    fmt::print(stderr, "{}: {}\n", kLevelNames[static_cast<size_t>(level)], message);
  }
}

void SetPrintedLogLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().printed = level;
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
  const std::lock_guard lock(State().mutex);
  State().listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
  // Waits out a Log running on another thread, so the callback is not called once it is gone.
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &callback);
}

void detail::LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Log(level, fmt::vformat(format, args));
}

}  // namespace brinko
