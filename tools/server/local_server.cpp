/*
 * Turns an HTTP request into a JSON answer from the route tables, or into the bytes of a file
 * below the content folder. Admit sees the headers first; unless it refuses, Answer hands the
 * request to Dispatch, which looks up the route and any session it needs anew, since a session may
 * end while the body comes in. Failures travel as exceptions and become error bodies in Refuse.
 * LocalServer ties the store to the HTTP server, and its own operations enter store.Use just as
 * the route handlers do.
 */
#include "tools/server/local_server.h"

#include <fstream>
#include <sstream>

#include "platform/base/log.h"
#include "tools/server/api.h"
#include "tools/server/http_server.h"

namespace brinko {
namespace {

using server::Access;
using server::Call;
using server::HttpRequest;
using server::HttpResponse;
using server::Json;
using server::Refusal;
using server::Route;
using server::Secrets;
using server::Store;
using Segments = std::vector<std::string>;

/// Names a request that may come again after its answer was lost: the same name gets the first
/// answer, and the work is not done twice.
constexpr char kRequestName[] = "Idempotency-Key";
constexpr size_t kLongestRequestName = 128;

/// Empty segments fall away, which accepts the doubled slash that the app sends.
Segments Split(std::string_view path) {
  // The path "/content//a/" gives "content" and "a", and "/" gives no segments at all, so callers
  // must test for empty before they take the front.
  Segments segments;
  std::istringstream stream{std::string(path)};
  for (std::string segment; std::getline(stream, segment, '/');) {
    if (!segment.empty()) segments.push_back(segment);
  }
  return segments;
}

Json Probe(Call&) {
  return Json::object();
}

Json Version(Call&) {
  return {{"android", BRINKO_VERSION}, {"ios", BRINKO_VERSION}};
}

constexpr Route kServiceRoutes[] = {
    {"GET", "ping", Access::Open, Probe},
    {"GET", "content/Assets/Resources/appversion_brinko.json", Access::Open, Version},
};

const Route* FindRoute(const std::string& method, const Segments& path, std::string& id) {
  const auto matches = [&id](const std::string& wanted, const std::string& given) {
    if (wanted == "*") id = given;
    return wanted == "*" || wanted == given;
  };
  for (const auto routes : {server::AccountRoutes(), server::ChildRoutes(), server::ScoreRoutes(),
                            server::SchoolRoutes(), std::span<const Route>(kServiceRoutes)}) {
    for (const Route& route : routes) {
      if (route.method == method && std::ranges::equal(Split(route.path), path, matches)) {
        return &route;
      }
    }
  }
  return nullptr;
}

// Gives the user's row with the session's id added. A missing header, an unreadable token and an
// ended session all come to the null check below, the first two by looking for session -1.
Json Authenticate(Store& store, const std::string& header, Access access) {
  constexpr std::string_view kScheme = "JWT ";
  const auto session = header.starts_with(kScheme)
                           ? store.secrets.ReadToken(header.substr(kScheme.size()))
                           : std::nullopt;
  Json user = store.database.Find(
      "SELECT users.*, sessions.id AS session_id FROM sessions JOIN users ON users.id = user_id"
      " WHERE sessions.id = ?",
      {session.value_or(-1)});
  if (user.is_null()) {
    // A session signed with a key that was lost since is told apart, so that the app can say why
    // it must sign in again.
    Refusal expired = Refusal::Expired();
    // Only a token that ReadToken did not accept is asked for its time. One signed at 100, with a
    // key loss noted at 250, gets the extra word; a loss at 50 came before it and does not count.
    // This changes the message alone, as the refusal is thrown either way.
    const std::optional<std::time_t> signedAt =
        session || !header.starts_with(kScheme) ? std::nullopt
                                                : Secrets::SignedAt(header.substr(kScheme.size()));
    if (signedAt &&
        !store.database.Find("SELECT 1 FROM key_losses WHERE at >= ?", {*signedAt}).is_null()) {
      expired.also = "signing_key_lost";
    }
    throw expired;
  }
  const Access own = user["account_type"] == "School" ? Access::School : Access::Parent;
  if (access != Access::SignedIn && access != own) throw Refusal(403, "api", "forbidden");
  return user;
}

// Replaces the body and its type, which SendContent may have set before it threw, but leaves the
// headers, so that the Retry-After from Failure stays.
void Reply(HttpResponse& response, int status, const Json& body) {
  response.status = status;
  response.body = body.dump();
  response.contentType = "application/json";
}

void Refuse(HttpResponse& response, const Refusal& refusal) {
  Json body;
  body["errors"][refusal.list].push_back(refusal.what());
  if (!refusal.also.empty()) body["errors"][refusal.list].push_back(refusal.also);
  Reply(response, refusal.status, body);
}

/// What to answer for a request that failed: a database held by another process for longer than
/// the wait is asked for again later.
Refusal Failure(const HttpRequest& request, HttpResponse& response, const std::exception& error) {
  LogFailure("<server> - {} {}: {}", request.method, request.path, error.what());
  if (const auto* refused = dynamic_cast<const server::DatabaseError*>(&error);
      refused && refused->Busy()) {
    response.headers.emplace_back("Retry-After", "5");
    return Refusal(503, "api", "server_busy");
  }
  return Refusal(500, "api", "internal_error");
}

void SendContent(const std::filesystem::path& folder, std::span<const std::string> path,
                 HttpResponse& response) {
  if (folder.empty()) throw Refusal::NotFound();
  std::filesystem::path file = folder;
  for (const std::string& segment : path) {
    // Refusing a leading dot keeps ".." from climbing out of the folder and hides dot files. Split
    // has taken out the slashes, so no segment can be absolute and replace the path in `/=`.
    if (segment.starts_with('.') || segment.find('\0') != segment.npos) throw Refusal::NotFound();
    file /= segment;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw Refusal::NotFound();
  response.body.resize(size);
  // A short read fails the stream, so a file that shrank after its size was taken gives an error,
  // not a body padded with zeros.
  if (!std::ifstream(file, std::ios::binary)
           .read(response.body.data(), std::ssize(response.body))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  response.contentType = "application/octet-stream";
}

/// Decides on a request from its headers alone, before its body is read: a route that is not
/// there, a session that is not valid, or a body longer than the route takes is refused unread.
std::optional<HttpResponse> Admit(Store& store, const HttpRequest& request) {
  HttpResponse response;
  try {
    std::string id;
    const Route* route = FindRoute(request.method, Split(request.path), id);
    const std::string length = request.Header("content-length");
    if (!route) {
      // A path without a route has no mostBytes to hold a body to, so only a request that
      // announces no body goes on to Dispatch, which serves content or gives the 404.
      if (!length.empty() && length != "0") throw Refusal(413, "api", "body_too_long");
      return std::nullopt;
    }
    if (route->access != Access::Open) {
      store.Use([&] { Authenticate(store, request.Header("authorization"), route->access); });
    }
    if (!length.empty() && std::stoull(length) > route->mostBytes) {
      throw Refusal(413, "api", "body_too_long");
    }
    return std::nullopt;
  } catch (const Refusal& refusal) {
    Refuse(response, refusal);
  } catch (const std::exception& error) {
    Refuse(response, Failure(request, response, error));
  }
  return response;
}

/// The answer already given to this request, if it named itself and came before.
std::optional<Json> EarlierReply(Call& call, const std::string& name) {
  if (name.empty()) return std::nullopt;
  // Filed by user as well as by name, so two users may pick the same name without getting each
  // other's answers.
  const Json row = call.database.Find("SELECT body FROM replies WHERE user_id = ? AND key = ?",
                                      {call.UserId(), name});
  if (row.is_null()) return std::nullopt;
  return Json::parse(row["body"].get<std::string>());
}

void Dispatch(Store& store, const HttpRequest& request, HttpResponse& response) {
  const Segments path = Split(request.path);
  Call call{.store = store, .database = store.database, .address = request.address};
  const Route* route = FindRoute(request.method, path, call.id);
  if (!route) {
    if (request.method != "GET" || path.empty() || path.front() != "content")
      throw Refusal::NotFound();
    SendContent(store.options.contentFolder, std::span(path).subspan(1), response);
    return;
  }
  call.query = request.query;
  if (!request.body.empty()) call.body = Json::parse(request.body);
  // Runs before store.Use, when the query and the body are set but call.user is not.
  if (route->unlocked) route->unlocked(call);
  std::string name = request.Header(kRequestName);
  if (name.size() > kLongestRequestName) throw Refusal::Invalid("request_name_invalid");
  store.Use([&] {
    if (route->access != Access::Open) {
      call.user = Authenticate(store, request.Header("authorization"), route->access);
    } else {
      // An open route has no user to file the reply under, so its request name is ignored.
      name.clear();
    }
    // The lookup must come before the handler, or a repeated POST to challenge_attempts would add
    // a second attempt.
    if (const std::optional<Json> earlier = EarlierReply(call, name)) {
      Reply(response, 200, *earlier);
      return;
    }
    const Json answer = route->handle(call);
    if (!name.empty()) {
      // Reached only when the handler returned, so a refused request leaves no reply and may come
      // again under its name. This is why an earlier reply can go out as 200.
      call.database.Query("INSERT INTO replies (user_id, key, body) VALUES (?, ?, ?)",
                          {call.UserId(), name, answer.dump()});
    }
    Reply(response, 200, answer);
  });
}

HttpResponse Answer(Store& store, const HttpRequest& request) {
  HttpResponse response;
  try {
    Dispatch(store, request, response);
  } catch (const Refusal& refusal) {
    Refuse(response, refusal);
  } catch (const Json::exception&) {
    // Json::parse throws this on bad text and `at` on a missing key, here or in a route's handler.
    // It derives from std::exception, so it must be caught before that, or the client's mistake
    // would be answered as a 500.
    Refuse(response, Refusal::Invalid("body_invalid"));
  } catch (const std::exception& error) {
    Refuse(response, Failure(request, response, error));
  }
  return response;
}

}  // namespace

// Members end in reverse order, so `http` goes before the store that its handlers refer to. It is
// optional because it can only be made once the store exists.
struct LocalServer::Parts {
  explicit Parts(ServerOptions options) : store(std::move(options)) {}

  Store store;
  std::optional<server::HttpServer> http;
};

LocalServer::LocalServer(ServerOptions options)
    : parts(std::make_unique<Parts>(std::move(options))) {
  Store& store = parts->store;
  parts->http.emplace(
      store.options.host, store.options.port,
      server::HttpHandlers{
          .admit = [&store](const HttpRequest& request) { return Admit(store, request); },
          .answer = [&store](const HttpRequest& request) { return Answer(store, request); }});
}

LocalServer::~LocalServer() {
  parts->http.reset();
}

std::string LocalServer::Url() const {
  return fmt::format("http://{}:{}/", parts->store.options.host, parts->http->Port());
}

void LocalServer::CreateSchool(const NewAccount& account, const std::vector<NewCourse>& courses,
                               const std::string& role) {
  // Hashing is slow on purpose, so it is done before store.Use, which requests need too.
  const std::string hash = server::CheckedHash(parts->store, account.password);
  parts->store.Use([&] { server::AddSchool(parts->store, account, hash, courses, role); });
}

void LocalServer::ConfirmEmail(const std::string& email) {
  parts->store.Use([&] { server::ConfirmEmail(parts->store.database, email); });
}

void LocalServer::SetPassword(const std::string& email, const std::string& password) {
  const std::string hash = server::CheckedHash(parts->store, password);
  parts->store.Use([&] { server::SetPassword(parts->store, email, hash); });
}

bool LocalServer::Adopt(const std::string& account) {
  if (account.empty()) return false;
  bool adopted = false;
  try {
    const Json known = Json::parse(account);
    parts->store.Use([&] { adopted = server::Adopt(parts->store, known); });
  } catch (const std::exception& error) {
    LogFailure("<server> - cannot take the app's account back: {}", error.what());
  }
  return adopted;
}

void LocalServer::EndAllSessions() {
  // Authenticate looks the session up each time, so tokens already handed out stop working though
  // their signatures still hold.
  parts->store.Use([&] { parts->store.database.Query("DELETE FROM sessions"); });
}

}  // namespace brinko
