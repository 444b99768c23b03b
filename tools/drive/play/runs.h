#pragma once

#include <string>

#include "platform/storage/json.h"
#include "tools/drive/app_driver.h"

namespace brinko::drive {

struct RunReport {
  /// As the command prints it.
  Json json;
  /// It came to its end, with no error and nothing missing.
  bool succeeded = false;
};

/// Opens the activity from the main scene, lets its player finish it, and returns.
RunReport PlayActivity(AppDriver& driver, const std::string& slug, bool mistakes);

/// Touches an activity, or the scene "Main", at random, and then finds the way back.
RunReport Monkey(AppDriver& driver, const std::string& slug, float seconds);

}  // namespace brinko::drive
