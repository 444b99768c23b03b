/*
 * Signs in a sample school on the test server, runs the sync chain against it and checks what was
 * requested, shown and stored. The constructor saves progress for each student, so each one starts
 * with a folder. Reshape() then changes the lists that the server gives, Sync() applies them, and
 * StudentFolders() compares the folders on disk with the tree.
 */
#include "core/child_files.h"
#include "core/local_files.h"
#include "core/shell_signals.h"
#include "tests/backend/backend_fixture.h"

namespace brinko {
namespace {

using testing::ElementsAre;

class SchoolTest : public BackendTest {
 protected:
  SchoolTest() {
    SampleAccounts::SignIn(SampleAccounts::MakeSchool(server));
    for (const SchoolChildLocation& student : Tree().Locations()) {
      ChildFiles::SaveIntelligenceData("LIN", student.child_id, {.timePlayed = 9});
    }
  }

  static School& Tree() { return DataController::Instance().school; }

  /// Answers these paths below "/school/" with lists of ids, or with 500 for none.
  void Reshape(const std::map<std::string, std::optional<Lines>>& lists) {
    // The lists are captured by copy, so a test may pass a temporary. A path that is not listed
    // falls through to std::nullopt.
    fault = [=, this](HttpRequest&) -> std::optional<HttpResponse> {
      for (const auto& [path, ids] : lists) {
        // Relies on the request being recorded before this function is called, so that back() is
        // the request in hand.
        if (requests.back() != "GET /school/" + path) continue;
        if (!ids) return HttpResponse{.status = 500};
        Json list = Json::Array();
        for (const std::string& id : *ids)
          list.Add(Json::Object({{"id", id}}));
        return HttpResponse{.status = 200, .body = list.Dump()};
      }
      return std::nullopt;
    };
  }

  /// The folders that hold progress, after checking that they are those of the stored tree.
  Lines StudentFolders() {
    // Without the restart the tree in memory would be compared, and a failure to store it would go
    // unseen.
    Restart();
    // A set, because a folder with several files must count once; it also gives the sorted order
    // that callers compare with.
    std::set<std::string> onDisk;
    const auto root = LocalFiles::Path("Brinko_School");
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
      if (file.is_regular_file()) onDisk.insert(file.path().parent_path().lexically_relative(root));
    }
    Lines inTree;
    for (const auto& [level, course, id] : Tree().Locations())
      inTree.push_back(level + "/" + course + "/" + id);
    EXPECT_THAT(onDisk, testing::UnorderedElementsAreArray(inTree));
    return {onDisk.begin(), onDisk.end()};
  }
};

TEST_F(SchoolTest, SendsDetailsThenTheQueueThenWalksTheTree) {
  const std::string student = PlayingId();
  QueueAttempt(student, "LIN_A");
  LogQueue::Add(CoinsChild{student, 5});
  Lines stages;
  SyncChain::Instance().status.Connect([&](const SyncStatus& status) {
    if (status.total > 0)
      stages.push_back(fmt::format("{} {}/{}", status.stage, status.done, status.total));
  });
  int windows = 0;
  // Adding the bool counts the openings only, as false adds 0.
  ShellSignals::Instance().loadingWindow.Connect([&](bool shown) { windows += shown; });

  EXPECT_THAT(Sync(),
              ElementsAre("GET /users/details", "POST /challenge_attempts",
                          "PUT /children/" + student + "/coins", "GET /school/levels",
                          "GET /school/levels/1/courses", "GET /school/levels/2/courses",
                          "GET /school/courses/1/students", "GET /school/courses/2/students",
                          "GET /school/courses/3/students"));
  EXPECT_THAT(stages, ElementsAre("ui_courses 1/2", "ui_courses 2/2", "ui_profiles 1/3",
                                  "ui_profiles 2/3", "ui_profiles 3/3"));
  EXPECT_NEAR(bar, 100, 0.01);
  EXPECT_EQ(windows, 0);

  // The same walk started directly does show the window: 6 times, as many as its requests, 1 for
  // levels, 2 for courses and 3 for students.
  Finish(SyncChain::Instance().GetLevelsSchool());
  EXPECT_EQ(windows, 6);
  EXPECT_TRUE(DataController::Instance().DONE_INTELLIGENCES_OBTAINED);
}

TEST_F(SchoolTest, CoinsSentInTheBackgroundAreSavedWithTheTree) {
  const std::string student = PlayingId();
  LogQueue::Add(CoinsChild{student, 5});
  Sync(SyncOrigin::FROM_MAIN);
  Restart();
  EXPECT_EQ(ChildrensController::GetChildById(student)->coins, 5);
}

TEST_F(SchoolTest, FoldersFollowCoursesAndStudentsThatMoveAndGoWithThoseThatLeave) {
  // Level 1 is gone and student 1000001 is now in course 3. Course 2 keeps the server's own list,
  // and 1000002 is in no list, so that folder goes.
  Reshape({{"levels", Lines{"2"}},
           {"levels/2/courses", Lines{"3", "2"}},
           {"courses/3/students", Lines{"1000004", "1000001"}}});
  Sync();
  EXPECT_EQ(ChildrensController::CoursePlaying()->id, "3");
  EXPECT_THAT(StudentFolders(), ElementsAre("2/2/1000003", "2/3/1000001", "2/3/1000004"));
  EXPECT_FALSE(std::filesystem::exists(LocalFiles::Path("Brinko_School/1")));
}

TEST_F(SchoolTest, AStudentIsNotTakenForGoneWhileAListIsMissing) {
  // Student 1000001 is missing from course 1, but course 3 answers 500 and might hold it, so all
  // four folders must stay.
  Reshape({{"courses/1/students", Lines{"1000002"}}, {"courses/3/students", std::nullopt}});
  Sync();
  EXPECT_EQ(StudentFolders().size(), 4);

  Reshape({{"courses/1/students", Lines{"1000002"}},
           {"courses/3/students", Lines{"1000001", "1000004"}}});
  Sync();
  EXPECT_THAT(StudentFolders(), testing::Contains("2/3/1000001"));
}

TEST_F(SchoolTest, IdsThatCouldLeaveTheirFolderChangeNothing) {
  const Lines before = StudentFolders();
  for (const char* path : {"levels", "levels/1/courses", "courses/1/students"}) {
    // An id becomes a folder name: "../x" would step out of the parent folder, and an empty one
    // would name the parent itself.
    for (const char* id : {"../x", ""}) {
      Reshape({{path, Lines{id}}});
      Sync();
      EXPECT_EQ(StudentFolders(), before) << path << " " << id;
    }
  }
  // Where a level called "../x" would end up, as levels lie directly in Brinko_School.
  EXPECT_FALSE(std::filesystem::exists(LocalFiles::Path("x")));
}

TEST_F(SchoolTest, WithoutCoursesItSaysSoAndWithoutLevelsItSignsOut) {
  Lines messages;
  // Both signals fill one list, so the order of the messages is checked too.
  SyncChain::Instance().messageWindow.Connect(
      [&](const std::string& key) { messages.push_back(key); });
  SyncChain::Instance().messageBar.Connect(
      [&](const std::string& key, float) { messages.push_back(key); });
  Reshape({{"levels/1/courses", Lines{}}, {"levels/2/courses", Lines{}}});
  Sync();
  EXPECT_EQ(end, SyncEnd::Failed);
  Reshape({{"levels", Lines{}}});
  Sync();
  EXPECT_THAT(messages,
              ElementsAre("msg_problem_school_data_courses", "ui_msg_school_without_levels"));
  EXPECT_FALSE(DataController::IsSignedIn());
  EXPECT_EQ(loginsNeeded, 1);
}

}  // namespace
}  // namespace brinko
