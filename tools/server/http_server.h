#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brinko::server {

/// One request, once its headers, or its headers and body, are in.
struct HttpRequest {
  std::string method;
  /// Decoded, without the query.
  std::string path;
  std::map<std::string, std::string> query;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;
  /// The client's address.
  std::string address;

  /// In any case of its name; empty when absent.
  std::string Header(std::string name) const;
  bool HasHeader(std::string name) const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

/// What the server asks of its owner. Both run on the server's workers, never on the thread that
/// serves the sockets, so slow work keeps no other client waiting.
struct HttpHandlers {
  /// Decides on a request from its headers alone: an answer refuses it before its body is read.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> admit;
  std::function<HttpResponse(const HttpRequest&)> answer;
};

/// Plain HTTP/1.1, one request for each connection. One thread serves every socket, without
/// waiting on any: a client that trickles its request holds a few bytes, and no thread. A request
/// has a deadline for its headers and one for its body, each bounded in size, and the bodies being
/// read are bounded together. Stopping closes whatever is open.
class HttpServer final {
 public:
  /// Listens on `host` and `port` (0 takes a free one). Throws `std::runtime_error`.
  HttpServer(const std::string& host, int port, HttpHandlers handlers);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int Port() const;

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace brinko::server
