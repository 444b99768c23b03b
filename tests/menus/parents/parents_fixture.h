#pragma once

#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/scene/find.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"

namespace brinko {

/// The whole app, in its main scene.
class ParentsTest : public testing::Test {
 protected:
  ParentsTest() { driver.UntilReady("ButtonParents"); }

  static bool Sees(std::string_view name) { return !drive::FindSeen(name).empty(); }
  static std::string Read(std::string_view name) {
    const auto seen = drive::FindSeen(name);
    return seen.empty() ? "(not in sight)" : drive::TextOf(*seen.back());
  }
  static bool MenuIsOpen() { return MainSceneLink::Instance().parents->opened; }

  /// Works the gate's question out from the screen, as a parent would.
  static std::string GateAnswer() {
    const std::vector<std::string> words = Split(Read("Question"), ' ');
    const int a = ParseInt(words[words.size() - 3]).value();
    const int b = ParseInt(words.back()).value();
    return std::to_string(words[words.size() - 2] == "x" ? a * b : a + b);
  }
  void PassGate() {
    driver.UntilReady("Option");
    driver.Hold(driver.UntilReady(GateAnswer()), 1.6f);
    driver.Wait(0.7f);
  }

  drive::AppDriver driver;
};

}  // namespace brinko
