#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/records/intelligence.h"
#include "core/records/school.h"

/// Each child's folder: named by the child's id in the data folder, or for a student under
/// "Brinko_School/<level>/<course>". Ids come from the backend, so one that is unfit to name a
/// folder has none, and nothing is read, written or deleted for it.
namespace brinko::ChildFiles {

bool IsValidId(std::string_view id);

/// Absent for a child that is not in the school's tree, and when nobody has signed in.
std::optional<std::filesystem::path> GetPathFolderChild(std::string_view childId);
/// The file `prefix` + id + ".json" in the child's folder.
std::optional<std::filesystem::path> GetPathFile(std::string_view prefix, std::string_view childId);

/// `name` is an intelligence's key, as in "LIN"; any other has no file.
bool ExistsIntelligenceFile(std::string_view name, std::string_view childId);
void SaveIntelligenceData(std::string_view name, std::string_view childId, IntelligenceData data);
/// An empty record when there is no file.
IntelligenceData ReadIntelligenceData(std::string_view name, std::string_view childId);
/// The same, and it creates the missing file.
IntelligenceData LoadIntelligenceData(std::string_view name, std::string_view childId);

/// To and from `ChildrensController::childScores`, which a missing file leaves alone.
void SaveTQProgressResultData(std::string_view childId);
void LoadTQProgressResultData(std::string_view childId);

void CreateLevelFolder(std::string_view levelId);
void CreateCourseFolder(std::string_view levelId, std::string_view courseId);

/// The folder of a parent's child.
void DeleteFolderChild(std::string_view childId);
void DeleteFolderChild(const SchoolChildLocation& student);
void DeleteFolderCourse(std::string_view levelId, std::string_view courseId);
void DeleteFolderLevel(std::string_view levelId);
void DeleteFolderSchool();

/// Moves a student's folder to another course, whose own folder must exist. A folder that the
/// student already has there wins. False when the old one is still in place.
bool MoveFolderChild(const SchoolChildLocation& from, const SchoolChildLocation& to);

/// Moves the folder of a parent's child, and the files named for the child, to a new id.
void ChangeNameFilesChild(std::string_view oldId, std::string_view newId);

}  // namespace brinko::ChildFiles
