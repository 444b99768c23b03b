/*
 * Decides where each child's files live and reads, writes, moves and deletes them there. A
 * parent's children have folders directly in the data folder; a school's are nested by level,
 * course and child. Folders named by ids are built in Below, which gives no path for an unusable
 * id, and the callers then do nothing or return defaults. The scores of the workbooks are not
 * passed in but shared through ChildrensController.
 */
#include "core/child_files.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/local_files.h"
#include "core/records/find_by.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/data_folder.h"

namespace brinko::ChildFiles {
namespace fs = std::filesystem;
namespace {

using MaybePath = std::optional<fs::path>;

constexpr char kSchoolFolder[] = "Brinko_School";
constexpr char kWorkbookProgressPrefix[] = "tq_progress_result";
constexpr size_t kLongestId = 128;

// The app's own folders sit beside those of a parent's children.
constexpr std::array kOwnFolders = {kSchoolFolder, "Resources", "Analytics", "Inbox",
                                    "Pictures",    "Bundles",   "Server"};

// Each id is checked before it is appended, because appending an absolute path would replace the
// whole folder. An empty list gives the folder itself.
MaybePath Below(fs::path folder, std::initializer_list<std::string_view> ids) {
  for (const std::string_view id : ids) {
    if (!IsValidId(id)) {
      LogFailure("The id \"{}\" cannot name a folder", id);
      return std::nullopt;
    }
    folder /= id;
  }
  return folder;
}

MaybePath InDataFolder(std::string_view childId) {
  return Below(DataFolder::Path(), {childId});
}

MaybePath InSchool(std::initializer_list<std::string_view> ids) {
  return Below(LocalFiles::Path(kSchoolFolder), ids);
}

MaybePath IntelligenceFile(std::string_view name, std::string_view childId) {
  static const std::map<std::string_view, std::string_view> prefixes = {
      {"LIN", "lin_data_"},     {"MAT", "log_data_"},    {"VIS", "vis_data_"},
      {"KIN", "kin_data_"},     {"NAT", "nat_data_"},    {"MUS", "mus_data_"},
      {"INTER", "inter_data_"}, {"INTRA", "intra_data_"}};
  const auto prefix = prefixes.find(name);
  // For the child "a1", "MAT" leads to "log_data_a1.json". A name outside the table has no file,
  // so saving does nothing.
  return prefix == prefixes.end() ? std::nullopt : GetPathFile(prefix->second, childId);
}

void Create(const MaybePath& folder) {
  if (folder) MakeFolder(*folder);
}

void Delete(const MaybePath& folder) {
  std::error_code ignored;
  // A folder that is not there is passed over quietly; the error code keeps the check from
  // throwing.
  if (folder && fs::is_directory(*folder, ignored)) RemovePath(*folder);
}

bool Move(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) LogFailure("Cannot move {}: {}", from.string(), error.message());
  return !error;
}

}  // namespace

bool IsValidId(std::string_view id) {
  // Taken as unsigned char because isalnum is undefined for negative values. Dots and slashes
  // fail, so an id such as ".." cannot lead out of its folder.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  // Case is ignored because some file systems do so too: "pictures" would otherwise land in the
  // app's own "Pictures".
  const auto isSame = [&](std::string_view folder) { return EqualsIgnoringAsciiCase(id, folder); };
  return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, isPlain) &&
         std::ranges::none_of(kOwnFolders, isSame);
}

MaybePath GetPathFolderChild(std::string_view childId) {
  if (DataController::IsAParent()) return InDataFolder(childId);
  if (!DataController::IsASchool()) return std::nullopt;
  // Kept in a local because the pointer found below points into it.
  const std::vector<SchoolChildLocation> locations = DataController::Instance().school.Locations();
  const SchoolChildLocation* place = FindBy(locations, &SchoolChildLocation::child_id, childId);
  // A student's folder depends on their level and course, so one missing from the school's
  // locations has no path.
  return place ? InSchool({place->level_id, place->course_id, childId}) : std::nullopt;
}

MaybePath GetPathFile(std::string_view prefix, std::string_view childId) {
  const MaybePath folder = GetPathFolderChild(childId);
  if (!folder) return std::nullopt;
  return *folder / fmt::format("{}{}.json", prefix, childId);
}

bool ExistsIntelligenceFile(std::string_view name, std::string_view childId) {
  const MaybePath file = IntelligenceFile(name, childId);
  return file && FileExists(*file);
}

// The record is taken by value, so filling in a missing name does not touch the caller's copy.
void SaveIntelligenceData(std::string_view name, std::string_view childId, IntelligenceData data) {
  if (data.name.empty()) data.name = name;
  if (const MaybePath file = IntelligenceFile(name, childId)) LocalFiles::SaveRecord(*file, data);
}

IntelligenceData ReadIntelligenceData(std::string_view name, std::string_view childId) {
  IntelligenceData data;
  if (const MaybePath file = IntelligenceFile(name, childId)) LocalFiles::LoadInto(*file, data);
  if (data.name.empty()) data.name = name;
  return data;
}

IntelligenceData LoadIntelligenceData(std::string_view name, std::string_view childId) {
  IntelligenceData data = ReadIntelligenceData(name, childId);
  // Writes the defaults on first use only; a file that already exists is not rewritten here.
  if (!ExistsIntelligenceFile(name, childId)) SaveIntelligenceData(name, childId, data);
  return data;
}

// Saves whatever scores are currently shared, so childId must be the child they belong to, or one
// child's results end up in another's file.
void SaveTQProgressResultData(std::string_view childId) {
  const MaybePath file = GetPathFile(kWorkbookProgressPrefix, childId);
  if (file) LocalFiles::SaveRecord(*file, ChildrensController::Instance().childScores);
}

void LoadTQProgressResultData(std::string_view childId) {
  const MaybePath file = GetPathFile(kWorkbookProgressPrefix, childId);
  if (file) LocalFiles::LoadInto(*file, ChildrensController::Instance().childScores);
}

void CreateLevelFolder(std::string_view levelId) {
  Create(InSchool({levelId}));
}
void CreateCourseFolder(std::string_view levelId, std::string_view courseId) {
  Create(InSchool({levelId, courseId}));
}

// For a parent's child only; a student needs the overload that takes the level and course.
void DeleteFolderChild(std::string_view childId) {
  Delete(InDataFolder(childId));
}
void DeleteFolderChild(const SchoolChildLocation& student) {
  Delete(InSchool({student.level_id, student.course_id, student.child_id}));
}
void DeleteFolderCourse(std::string_view levelId, std::string_view courseId) {
  Delete(InSchool({levelId, courseId}));
}
void DeleteFolderLevel(std::string_view levelId) {
  Delete(InSchool({levelId}));
}
void DeleteFolderSchool() {
  // With no ids the path is the school folder itself, so every level, course and student goes with
  // it.
  Delete(InSchool({}));
}

bool MoveFolderChild(const SchoolChildLocation& from, const SchoolChildLocation& to) {
  const MaybePath source = InSchool({from.level_id, from.course_id, from.child_id});
  const MaybePath target = InSchool({to.level_id, to.course_id, to.child_id});
  // With nothing to move, the move counts as done; only an unusable target or a failed file
  // operation gives false.
  if (!source || !FileExists(*source)) return true;
  if (!target) return false;
  // A folder already at the target is kept and the source is removed, without merging. Otherwise
  // the target's course folder must exist, since a rename creates no parents.
  return FileExists(*target) ? RemovePath(*source) : Move(*source, *target);
}

void ChangeNameFilesChild(std::string_view oldId, std::string_view newId) {
  const MaybePath from = InDataFolder(oldId);
  const MaybePath to = InDataFolder(newId);
  // The folder moves first; if that fails, the files inside keep names that still match the old
  // id.
  if (!from || !to || !FileExists(*from) || !Move(*from, *to)) return;
  for (const fs::path& file : LocalFiles::JsonFilesIn(*to)) {
    // File names carry the id as well: renaming "a1" to "b2" turns "lin_data_a1.json" into
    // "lin_data_b2.json", where GetPathFile will look for it.
    Move(file, *to / ReplaceAll(file.filename().string(), oldId, newId));
  }
}

}  // namespace brinko::ChildFiles
