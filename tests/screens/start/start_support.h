#pragma once

#include <gtest/gtest.h>

#include "core/setting_keys.h"
#include "core/texts.h"
#include "platform/net/http.h"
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

inline void ExpectClean(const drive::Driver& driver) {
  EXPECT_EQ(driver.Errors(), std::vector<std::string>());
  EXPECT_EQ(driver.Missing(), std::set<std::string>());
}

}  // namespace brinko
