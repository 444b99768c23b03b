#pragma once

#include <array>
#include <string_view>

namespace brinko {

/// What the keys of an error body say.
struct ErrorApi {
  bool sessionExpired = false;
  bool sessionCapacityFull = false;
  bool recordNotFound = false;
  bool challengeSlugNotFound = false;
  bool profileCapacityExceeded = false;
  /// The backend lost the key that signed the session.
  bool signingKeyLost = false;
};

/// The result codes of most requests.
namespace RequestCode {
inline constexpr int kError = 0;
inline constexpr int kSuccess = 1;
inline constexpr int kTooManyProfiles = 2;
inline constexpr int kSessionExpired = 10;
inline constexpr int kServerError = 20;
inline constexpr int kInvalidChallenge = 66;
inline constexpr int kMaintenance = 503;
}  // namespace RequestCode

/// The result codes of the parent, visits and coins updates, and of the resource catalogue.
namespace UpdateCode {
inline constexpr int kSuccess = 0;
inline constexpr int kError = 1;
inline constexpr int kTooManySessions = 2;
}  // namespace UpdateCode

/// How a request ended, in the same terms for every endpoint.
enum class Outcome {
  Done,
  /// The backend understood and said no, so sending it again is of no use.
  Refused,
  SessionExpired,
  Maintenance,
  /// A server error, or an answer that makes no sense.
  Failed,
  NoResponse,
  /// The user signed out or in meanwhile, so the answer was ignored.
  AccountChanged,
};

struct RestResult {
  Outcome outcome = Outcome::Failed;
  /// From the endpoint's own family of codes.
  int code = 0;
  /// 0 without a response.
  int status = 0;

  bool Ok() const { return outcome == Outcome::Done; }
};

/// One row of the backend's API.
struct Endpoint {
  enum Trait {
    /// Sends the JSON content type.
    kJson = 1,
    /// Sends the session token.
    kAuth = 2,
    /// Shows the loading window, when the client uses it.
    kLoader = 4,
    /// Sends "?" for each character of the body that is outside ASCII.
    kAscii = 8,
    /// Answers with `UpdateCode` and not `RequestCode`.
    kUpdate = 16,
  };

  /// A status that has a code of its own, when the error body raises `flag` (if one is named).
  struct Failure {
    int status = -1;
    int code = 0;
    bool ErrorApi::* flag = nullptr;
  };

  std::string_view method;
  /// Follows the base address and its final slash. "{}" stands for an id or a query value.
  std::string_view path;
  int traits = 0;
  std::array<Failure, 3> failures{};

  bool Has(Trait trait) const { return (traits & trait) != 0; }
};

inline constexpr Endpoint::Failure kOnExpired{401, RequestCode::kSessionExpired,
                                              &ErrorApi::sessionExpired};
inline constexpr Endpoint::Failure kOnMaintenance{503, RequestCode::kMaintenance};
inline constexpr Endpoint::Failure kOnTooManySessions{401, UpdateCode::kTooManySessions,
                                                      &ErrorApi::sessionCapacityFull};

}  // namespace brinko
