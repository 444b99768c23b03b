#pragma once

#include <memory>

#include "platform/net/http_message.h"

namespace brinko {

/// One request under way on the network thread. Destroying it abandons the request.
class Transfer final {
 public:
  struct State;

  explicit Transfer(const HttpRequest& request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool IsDone() const;
  float Progress() const;
  /// Blocks until the request is done. Call it once.
  HttpResponse TakeResponse();

 private:
  std::shared_ptr<State> state;
};

}  // namespace brinko
