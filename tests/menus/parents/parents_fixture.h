/*
 * Gives the parents' tests a running app and the steps they share: passing the gate, opening a
 * tab, touching rows and filling forms. Helpers read the screen instead of inner state where they
 * can, and Touch settles before and after each tap, so tests can check results without waits of
 * their own.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/base/strings.h"
#include "platform/scene/find.h"
#include "shell/main_scene_link.h"
#include "tests/screens/start/start_support.h"
#include "tools/accounts/sample_accounts.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/driver/sight.h"

namespace brinko {

/// The whole app, in its main scene.
class ParentsTest : public testing::Test {
 protected:
  explicit ParentsTest(drive::AppOptions options = {}) : driver(std::move(options)) {
    driver.UntilReady("ButtonParents");
  }
  // The online state is shared beyond one driver, so it is restored for the tests that follow one
  // that went offline.
  ~ParentsTest() override { Http::SetOnline(true); }

  static bool Sees(std::string_view name) { return !drive::FindSeen(name).empty(); }
  static std::string Read(std::string_view name) {
    const auto seen = drive::FindSeen(name);
    // Text that is out of sight gives a marker string, so a comparison fails readably instead of
    // reading an empty list.
    return seen.empty() ? "(not in sight)" : drive::TextOf(*seen.back());
  }
  static bool MenuIsOpen() { return MainSceneLink::Instance().parents->opened; }

  /// Works the gate's question out from the screen, as a parent would.
  static std::string GateAnswer() {
    // Reads the words from the end, so the wording before the sum does not matter. For "¿Cuánto es
    // 3 x 4?" the mark is dropped, 3 and 4 are taken around "x", and the answer is "12"; with any
    // other sign they are added.
    std::string question = Read("Question");
    if (question.ends_with('?')) question.pop_back();
    const std::vector<std::string> words = Split(question, ' ');
    const int a = ParseInt(words[words.size() - 3]).value();
    const int b = ParseInt(words.back()).value();
    return std::to_string(words[words.size() - 2] == "x" ? a * b : a + b);
  }
  void PassGate() {
    driver.UntilReady("Option");
    driver.Hold(driver.UntilReady(GateAnswer()), 1.6f);
    driver.Wait(0.7f);
  }
  void OpenMenu(std::string_view tab) {
    driver.Tap("ButtonParents");
    PassGate();
    Touch(tab);
  }
  /// Scrolls to it, taps it, and waits for whatever that asks of the backend.
  void Touch(std::string_view path) {
    Settle();
    const Ref<Object> object = FindObject(path);
    // Leaves only this helper when the object is missing; the calling test records the failure and
    // runs on.
    ASSERT_TRUE(object) << path;
    if (!drive::TouchPoint(*object)) driver.ScrollTo(object);
    driver.Tap(object);
    Settle();
  }
  void Settle() {
    // Waits first, so that a loading window which opens slightly after the tap is not missed by
    // the check below.
    driver.Wait(0.7f);
    driver.Until([] { return !UIViewsController::IsShown(SharedWindow::Loading); }, "the answer");
    driver.Step(2);
  }
  /// What a row of the progress tab shows once its bar has filled.
  std::string Percent(const std::string& row) {
    driver.Wait(3);
    return drive::TextOf(*FindObject("Content/" + row + "/Percent"));
  }

  void FillChildForm(std::string_view name, std::string_view age) {
    driver.Tap("InputName");
    driver.Type(name);
    driver.Tap("InputAge");
    driver.Type(age);
  }
  void AddChild(std::string_view name) {
    Touch("ButtonAddProfile");
    FillChildForm(name, "4");
    Touch("ButtonAdd");
  }
  void SignInAsSchool() {
    SampleAccounts::SignIn(SampleAccounts::MakeSchool(driver.Server()));
    // The app has to start again to take up the account just signed in.
    driver.Relaunch();
  }

  drive::AppDriver driver;
};

}  // namespace brinko
