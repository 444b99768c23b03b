#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace brinko {

enum class LogLevel {
  Info,
  Warning,
  /// Something outside the program failed (a request, a stored file) and the program coped.
  Failure,
  /// An asset or a text was needed and not found. Fails a test run.
  Missing,
  /// A fault in our own code or content, such as a caught exception. Fails a test run.
  Error,
};

/// Callable from any thread. Messages reach standard error only at or above the printed level.
void Log(LogLevel level, std::string_view message);

/// Error at first; the environment variable BRINKO_LOG=info or BRINKO_LOG=warning overrides it.
void SetPrintedLogLevel(LogLevel level);

/// Hears every message, whatever is printed, for as long as it lives. The newest listener that
/// returns true keeps the message from older listeners and from being printed.
class LogListener final {
 public:
  using Callback = std::function<bool(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback;
};

namespace detail {
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  detail::LogFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  detail::LogFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogFailure(fmt::format_string<Args...> format, Args&&... args) {
  detail::LogFormatted(LogLevel::Failure, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  detail::LogFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Reports the path or key of an asset or text that is still absent after the caller's fallbacks.
inline void LogMissing(std::string_view name) {
  Log(LogLevel::Missing, name);
}

}  // namespace brinko
