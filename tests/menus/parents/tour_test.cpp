/*
 * Walks through the tabs and windows of the parents menu, first as a family and then as a school,
 * and marks a named moment at the views it stops at. Each Setting repeats the walk with its own
 * screen shape and language. Visit touches a control and LookAt scrolls to one; both end in Look,
 * which lets a second pass first. The check at the end covers the whole walk.
 */
#include "core/language.h"
#include "tests/menus/parents/parents_fixture.h"

namespace brinko {
namespace {

struct Setting {
  // Serves as the suffix of the test's name and as the folder of its pictures, so it must be
  // unique and hold only letters, digits and underscores.
  std::string name;
  ScreenShape screen;
  std::string language;
};

/// With BRINKO_SHOTS naming a folder, it leaves a picture of every tab and window there.
class Tour : public testing::WithParamInterface<Setting>, public ParentsTest {
 protected:
  Tour()
      : ParentsTest({.driver = {.screen = GetParam().screen, .shots = Folder()},
                     .language = GetParam().language}) {}

  // Static because its result is an argument for the base class, needed before this object is
  // built. Without the variable the path is empty.
  static std::filesystem::path Folder() {
    const char* folder = std::getenv("BRINKO_SHOTS");
    return folder ? std::filesystem::path(folder) / GetParam().name : "";
  }
  void Look(std::string_view name) {
    driver.Wait(1);
    driver.Moment(name);
  }
  void Visit(std::string_view name) {
    Touch(name);
    // The moment is named after the last part of a path, so "Header/ButtonClose" would give
    // "ButtonClose".
    Look(Split(name, '/').back());
  }
  void LookAt(std::string_view name) {
    driver.ScrollTo(FindObject(name));
    Look(name);
  }
};

TEST_P(Tour, FindsEveryTextAndPicture) {
  const auto scores = Answer("intelligence_scores", {.status = 200, .body = R"([
      {"intelligence_id": "1", "score": 100}, {"intelligence_id": "2", "score": 45},
      {"intelligence_id": "3", "score": 2}])"});
  Look("main");
  driver.Tap("ButtonParents");
  Look("gate");
  PassGate();
  Visit("TabProgress");
  LookAt("ButtonWebPlatform");
  Touch("TabProfiles");
  Touch("ButtonAddProfile");
  FillChildForm("María Luisa Fernández", "6");
  Look("form");
  Visit("ColorAvatarSelector");
  Touch("CS5");
  Visit("ButtonAdd");
  Visit("ButtonRemove");
  driver.Tap("ButtonClose");
  Visit("ButtonEdit");
  Visit("TabAccount");
  Touch("ItemContent");
  driver.Tap("ButtonClose");
  LookAt("ItemLogout");
  Touch("ItemRateApp");
  Visit("Face4");
  Touch("ButtonSkip");

  SignInAsSchool();
  OpenMenu("TabProfiles");
  Look("students");
  Visit("ButtonCourses");
  Visit("TabAccount");
  // The workbooks are in Spanish only.
  if (Language::Is(LANGUAGE::ES)) {
    Touch("ItemModeTQ");
    Visit("TabProgress");
    LookAt("SAC_SIV1");
    LookAt("ButtonWebPlatform");
  }
  ExpectClean(driver);
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour,
                         testing::Values(Setting{"phone_es", kPhoneScreen, "ES"},
                                         Setting{"tablet_es", kTabletScreen, "ES"},
                                         Setting{"tablet_en", kTabletScreen, "EN"},
                                         Setting{"phone_pt", kPhoneScreen, "PT"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brinko
