#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "platform/storage/data_folder.h"
#include "tests/support/temp_folder.h"

namespace brinko {

/// A running app on an empty data folder.
class CoreFixture : public testing::Test {
 protected:
  CoreFixture() {
    DataFolder::Set(data);
    world.emplace();
  }

  /// Ends the app and starts it again, so that only what was stored is left.
  void Restart() {
    world.reset();
    world.emplace();
    DataController::LoadData();
  }

  static void SignInParent(std::vector<Children> children) {
    BrinkoInfo::SetUserType("PARENT");
    DataController::Instance().parent.childrens = std::move(children);
    DataController::SaveUserData();
  }

  /// A level without courses, then one whose second course has the students.
  static void SignInSchool(std::vector<Children> students) {
    BrinkoInfo::SetUserType("SCHOOL");
    DataController::Instance().school.levels = {
        {.id = "level1"},
        {.id = "level2",
         .courses = {{.id = "course1"}, {.id = "course2", .children = std::move(students)}}}};
    DataController::SaveUserData();
    DataController::SaveSchoolData();
  }

  const TempFolder folder;
  const std::filesystem::path data = folder / "data";
  std::optional<World> world;
};

}  // namespace brinko
