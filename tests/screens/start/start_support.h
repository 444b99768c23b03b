#pragma once

#include <gtest/gtest.h>

#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/net/http.h"
#include "platform/net/transfer.h"
#include "platform/storage/settings.h"
#include "shell/ui_views_controller.h"
#include "tools/drive/app_driver.h"

namespace brinko {

/// Answers every request whose address holds `part` in the server's place.
inline Http::Interceptor Answer(std::string part, HttpResponse response) {
  return Http::Interceptor([part, response](HttpRequest& request) -> std::optional<HttpResponse> {
    if (request.url.find(part) == std::string::npos) return std::nullopt;
    return response;
  });
}

/// Sends the first request of that method whose address ends with `end` to the server and loses
/// its answer, as a dropped connection would; `lost` tells whether it has.
inline Http::Interceptor LoseFirstAnswer(std::string method, std::string end, bool& lost) {
  return Http::Interceptor([=, &lost](HttpRequest& request) -> std::optional<HttpResponse> {
    if (lost || request.method != method || !request.url.ends_with(end)) return std::nullopt;
    lost = true;
    Transfer(request).TakeResponse();
    return HttpResponse{.error = "the answer was lost"};
  });
}

inline void ExpectClean(const drive::Driver& driver) {
  EXPECT_EQ(driver.Errors(), std::vector<std::string>());
  EXPECT_EQ(driver.Missing(), std::set<std::string>());
}

}  // namespace brinko
