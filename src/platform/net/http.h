#pragma once

#include <functional>
#include <optional>

#include "platform/net/http_message.h"
#include "platform/scene/task.h"

namespace brinko::Http {

/// `HttpResponse response = co_await Http::Send({.url = address});`
/// Never ends in the frame it began in, and never throws: a failure is in the response. Stopping
/// the awaiting task abandons the request.
Async<HttpResponse> Send(HttpRequest request);

/// While the network is off, every request fails, those to the loopback too.
bool IsOnline();
void SetOnline(bool online);

inline constexpr int kLockstepFrames = 2;

/// For a simulated clock: each request is carried out as it is sent, holding up that frame, and
/// ends exactly `kLockstepFrames` later. The same run then always takes the same frames.
void SetLockstep(bool lockstep);
/// How long, on the wall clock, requests carried out in lockstep have held up the frames that sent
/// them, in all: time that a window's frames never wait, as its requests run on their own thread.
double LockstepMilliseconds();

/// Sees each request before it leaves, for as long as it lives; the newest is asked first. It may
/// change the request, or answer in the server's place.
class Interceptor final {
 public:
  using Callback = std::function<std::optional<HttpResponse>(HttpRequest&)>;

  explicit Interceptor(Callback callback);
  ~Interceptor();
  Interceptor(const Interceptor&) = delete;
  Interceptor& operator=(const Interceptor&) = delete;

 private:
  Callback callback;
};

}  // namespace brinko::Http
