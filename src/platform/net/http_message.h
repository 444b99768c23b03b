#pragma once

#include <functional>
#include <map>
#include <string>

namespace brinko {

struct HttpRequest {
  std::string method = "GET";
  /// HTTPS, or plain HTTP to this machine's loopback.
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;

  float connectSeconds = 10;
  /// The request fails once no byte has moved for this long.
  float stallSeconds = 20;
  /// A limit on the whole request; 0 for none.
  float totalSeconds = 0;

  /// Hears the downloaded share, 0 to 1, once a frame while the awaiting task lives.
  std::function<void(float)> onProgress;
};

struct HttpResponse {
  /// 0 when no complete response arrived.
  int status = 0;
  std::string body;
  /// Why no response arrived.
  std::string error;

  bool Ok() const { return status >= 200 && status < 300; }
  bool IsNetworkError() const { return status == 0; }
  /// For a log line: the error, or the status.
  std::string Describe() const {
    return IsNetworkError() ? error : "HTTP " + std::to_string(status);
  }
};

}  // namespace brinko
