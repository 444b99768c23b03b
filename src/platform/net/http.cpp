/*
 * Runs HTTP requests as coroutines that look at their progress once a frame. Send first tries
 * AnswerAtOnce, which can settle a request through the offline switch, an interceptor or, in
 * lockstep, a blocking transfer; otherwise Send polls a Transfer until it is done or the network
 * goes off. The switches and the interceptor list are plain globals without a lock, so they belong
 * to one thread.
 */
#include "platform/net/http.h"

#include <chrono>
#include <vector>

#include "platform/net/transfer.h"

namespace brinko::Http {
namespace {

bool isOnline = true;
bool inLockstep = false;
std::chrono::steady_clock::duration heldInLockstep{};
std::vector<const Interceptor::Callback*> interceptors;

HttpResponse Offline() {
  return {.error = "The network is off"};
}

std::optional<HttpResponse> AnswerAtOnce(HttpRequest& request) {
  if (!isOnline) return Offline();
  for (const Interceptor::Callback* intercept : interceptors) {
    if (auto response = (*intercept)(request)) return response;
  }
  if (!inLockstep) return std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  HttpResponse response = Transfer(request).TakeResponse();
  heldInLockstep += std::chrono::steady_clock::now() - start;
  return response;
}

}  // namespace

Async<HttpResponse> Send(HttpRequest request) {
  const auto report = [&request](float progress) {
    if (request.onProgress) request.onProgress(progress);
  };
  std::optional<HttpResponse> response = AnswerAtOnce(request);
  if (response) {
    // An answer that is already there is still held for two frames, so that no request ends in the
    // frame it began in; a good one reports 0, 0.5 and then 1.
    for (int frame = 0; frame < kLockstepFrames; ++frame) {
      if (response->Ok()) report(static_cast<float>(frame) / kLockstepFrames);
      co_await NextFrame();
    }
  } else {
    Transfer transfer(request);
    do {
      report(transfer.Progress());
      co_await NextFrame();
    } while (isOnline && !transfer.IsDone());
    // A transfer that is done keeps its response even if the network went off during the same
    // frame.
    response = transfer.IsDone() ? transfer.TakeResponse() : Offline();
  }
  if (response->Ok()) report(1);
  co_return std::move(*response);
}

bool IsOnline() {
  return isOnline;
}

void SetOnline(bool online) {
  isOnline = online;
}

void SetLockstep(bool lockstep) {
  inLockstep = lockstep;
}

double LockstepMilliseconds() {
  return std::chrono::duration<double, std::milli>(heldInLockstep).count();
}

Interceptor::Interceptor(Callback intercept) : callback(std::move(intercept)) {
  interceptors.insert(interceptors.begin(), &callback);
}

Interceptor::~Interceptor() {
  std::erase(interceptors, &callback);
}

}  // namespace brinko::Http
