/*
 * Lists a school's levels, courses and students, and creates a whole school with them. The three
 * handlers go down one step at a time: an id from one list is the "*" in the path of the next.
 * Ownership hangs on the level's user_id, so an id of another school gets the same 404 as one that
 * does not exist.
 */
#include "tools/server/api.h"

namespace brinko::server {
namespace {

constexpr std::array kRoles = {"user", "unique_account", "observer", "coordinator"};
constexpr std::array kAvatarColors = {"yellow", "green", "orange", "blue", "purple", "pink"};
constexpr int kStudentAge = 5;

Json Levels(Call& call) {
  return call.database.Query(
      "SELECT CAST(id AS TEXT) AS id, name, created_at, created_at AS updated_at,"
      " (SELECT count(*) FROM courses WHERE level_id = levels.id) AS courses_count"
      " FROM levels WHERE user_id = ? ORDER BY levels.id",
      {call.UserId()});
}

Json Courses(Call& call) {
  const Json level = call.database.Find("SELECT id, name FROM levels WHERE id = ? AND user_id = ?",
                                        {call.id, call.UserId()});
  if (level.is_null()) throw Refusal::NotFound();
  // The level's owner was checked above, so this query filters by level alone. The name is bound
  // first because its "?" stands first.
  return call.database.Query(
      "SELECT CAST(id AS TEXT) AS id, name, CAST(level_id AS TEXT) AS level_id, ? AS level_name,"
      " created_at, created_at AS updated_at,"
      " (SELECT count(*) FROM children WHERE course_id = courses.id) AS students_count"
      " FROM courses WHERE courses.level_id = ? ORDER BY courses.id",
      {level["name"], level["id"]});
}

Json Students(Call& call) {
  // A course row does not name its school, so the owner is reached through its level.
  const Json course = call.database.Find(
      "SELECT courses.id FROM courses JOIN levels ON levels.id = level_id"
      " WHERE courses.id = ? AND user_id = ?",
      {call.id, call.UserId()});
  if (course.is_null()) throw Refusal::NotFound();
  return FindChildren(call.database, "children.course_id = ?", {course["id"]});
}

constexpr Route kRoutes[] = {
    {"GET", "school/levels", Access::School, Levels},
    {"GET", "school/levels/*/courses", Access::School, Courses},
    {"GET", "school/courses/*/students", Access::School, Students},
};

}  // namespace

std::span<const Route> SchoolRoutes() {
  return kRoutes;
}

void AddSchool(Store& store, const NewAccount& account, const std::string& passwordHash,
               const std::vector<NewCourse>& courses, const std::string& role) {
  // Checked before the first write, so a wrong role leaves nothing behind.
  if (std::ranges::find(kRoles, role) == kRoles.end()) throw Refusal::Invalid("role_invalid");
  Database& database = store.database;
  const auto school = AddUser(store, account, "School", passwordHash);
  database.Query(
      R"(UPDATE users SET role = ?, preferences = '{"locale":"es","locale2":"en"}' WHERE id = ?)",
      {role, school});
  ConfirmEmail(database, account.email);

  // Row ids by level name, so courses that name the same level share one row: 1/A, 1/B and 2/A
  // make two levels and three courses.
  std::map<std::string, std::int64_t> levels;
  size_t students = 0;
  for (const NewCourse& course : courses) {
    if (!levels.contains(course.level)) {
      levels[course.level] = database.Insert("INSERT INTO levels (user_id, name) VALUES (?, ?)",
                                             {school, course.level});
    }
    const auto id = database.Insert("INSERT INTO courses (level_id, name) VALUES (?, ?)",
                                    {levels[course.level], course.name});
    for (const std::string& name : course.students) {
      // The counter runs on across courses: after a course of four, the next one starts at index
      // 4, "purple", and the seventh student is "yellow" again.
      database.Insert(
          "INSERT INTO children (user_id, course_id, name, age, color) VALUES (?, ?, ?, ?, ?)",
          {school, id, name, kStudentAge, kAvatarColors[students++ % kAvatarColors.size()]});
    }
  }
}

}  // namespace brinko::server
