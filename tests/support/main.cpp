#include <gtest/gtest.h>

#include "platform/base/log.h"

int main(int argc, char** argv) {
  using brinko::LogLevel;
  testing::InitGoogleTest(&argc, argv);
  // The frame loop hides a script's error from the child; it must not hide it from us.
  const brinko::LogListener failOnError([](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ADD_FAILURE() << "error: " << message;
    if (level == LogLevel::Missing) ADD_FAILURE() << "missing: " << message;
    return false;
  });
  return RUN_ALL_TESTS();
}
