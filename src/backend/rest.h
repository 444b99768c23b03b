#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/endpoint.h"
#include "platform/scene/task.h"
#include "platform/scene/world.h"
#include "platform/storage/json_record.h"

namespace brinko {

/// The base of the backend's clients. Each of their "_UWR" operations gives a request that is sent
/// when it is awaited, and that stores what a successful answer carries before it ends:
///
///     const RestResult result = co_await REST_Children::Instance().GET_GetChildren_UWR();
class REST : public Service {
 public:
  /// Whether this client's requests show the loading window, from now on.
  void UseLoader(bool use) { loader = use; }

  /// Ends in "/".
  static std::string UrlServer();
  /// Empty when no account is active.
  static std::string GetJWT();
  static ErrorApi DoParse_Error(const Json& body);

 protected:
  struct Call {
    /// Takes the place of "{}" in the path.
    std::string argument;
    Json body;
    /// Stores what the answer carries; or stores nothing and gives false when it makes no sense.
    std::function<bool(const Json&)> parse;
    /// The name of a queued entry (`NewEntryName`), sent along so that the backend applies the
    /// entry once however often it comes.
    std::string entry;
  };

  Async<RestResult> Send(Endpoint endpoint, Call call);

  /// Whether the answer is a list of records whose ids are all fit to name a folder.
  static bool IsListWithIds(const Json& answer);

  /// A parser that reads a list into `records`, once the answer has passed `check`.
  template <class Record>
  static auto ListInto(std::vector<Record>& records, bool (*check)(const Json&) = nullptr) {
    return [&records, check](const Json& answer) {
      if (!answer.IsArray() || (check && !check(answer))) return false;
      ReadJson(answer, records);
      return true;
    };
  }

 private:
  bool loader = false;
};

}  // namespace brinko
