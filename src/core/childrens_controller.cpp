/*
 * Finds the playing child by ids, not by a kept pointer: `Resolve` looks the record up anew in the
 * parent's list or the school's tree, so a list that a synchronisation replaced does no harm. The
 * choice is held twice, in the settings, which outlive the run, and in `chosen`, which the getters
 * read. `GetChildPlaying` turns the first into the second through `Choose`, then recomputes the
 * child's progress and saves the account. Changes to a record reach the disk only once
 * `SaveDataChildInUser` has run.
 */
#include "core/childrens_controller.h"

#include "core/child_files.h"
#include "core/data_controller.h"
#include "core/intelligence_facts.h"
#include "core/log_queue.h"
#include "core/records/find_by.h"
#include "core/setting_keys.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

School& Tree() {
  return DataController::Instance().school;
}
std::vector<Children>& Family() {
  return DataController::Instance().parent.childrens;
}

// The pointer leads into the account's own vector, so it holds only until that list changes.
Children* Resolve(const SchoolChildLocation& location) {
  if (DataController::IsASchool()) return Tree().GetStudent(location);
  return DataController::IsAParent() ? FindById(Family(), location.child_id) : nullptr;
}

/// The parent's children, or the first course that has the student; null when there is neither.
std::vector<Children>* ListFor(std::string_view childId) {
  if (DataController::IsAParent()) return &Family();
  if (!DataController::IsASchool()) return nullptr;
  for (SchoolLevel& level : Tree().levels) {
    for (SchoolCourse& course : level.courses) {
      if (FindById(course.children, childId)) return &course.children;
    }
  }
  return nullptr;
}

}  // namespace

SchoolChildLocation ChildrensController::StoredChoice() {
  SchoolChildLocation choice{.child_id = Settings::GetString(SettingKeys::CHILD_SET)};
  if (DataController::IsASchool()) {
    choice.level_id = Settings::GetString(SettingKeys::LEVEL_SET);
    choice.course_id = Settings::GetString(SettingKeys::COURSE_SET);
  }
  return choice;
}

void ChildrensController::StoreChoice(const SchoolChildLocation& choice) {
  Settings::SetString(SettingKeys::CHILD_SET, choice.child_id);
  // A parent's choice leaves the stored level and course as they are; `StoredChoice` does not read
  // them for a parent.
  if (!DataController::IsASchool()) return;
  Settings::SetString(SettingKeys::LEVEL_SET, choice.level_id);
  Settings::SetString(SettingKeys::COURSE_SET, choice.course_id);
}

// When the ids lead to no child, the earlier choice stays, both in memory and in the settings.
bool ChildrensController::Choose(const SchoolChildLocation& location) {
  const Children* child = Resolve(location);
  if (!child) return false;
  ChildrensController& self = Instance();
  // The scores belong to one child, so another id drops them, while choosing the same child again
  // keeps them.
  if (self.chosen && self.chosen->location.child_id != child->id) self.childScores = {};
  self.chosen = Choice{location, *child};
  StoreChoice(location);
  return true;
}

void ChildrensController::GetChildPlaying() {
  std::optional<std::string> linkedName;
  // Swapping with an empty optional takes the name and clears it in one step, so the next call
  // goes by the stored choice.
  if (DataController::IsAParent()) linkedName.swap(Instance().linkedChildName);
  const bool found = (linkedName && FindByName(*linkedName)) || Choose(StoredChoice());
  if (!found) SetFirstChildUser();
  ProcessIntelligenceProgress();
}

void ChildrensController::SetFirstChildUser() {
  if (DataController::IsAParent() && !Family().empty()) {
    // A parent without children comes here too. `Choose` would search the empty family, so this
    // ends in the log and any earlier choice stays.
    Choose({.child_id = Family().front().id});
  } else if (const auto students = Tree().Locations();
             students.empty() || !Choose(students.front())) {
    LogFailure("The account has no child to play as");
  }
}

bool ChildrensController::FindByName(std::string_view name) {
  bool found = false;
  // Words match any part of a name, whatever the case. With the children "Mariana" and "Luz", the
  // name "Ana Luz" first chooses Mariana, for "ana", and then Luz, who stays.
  for (const Text& word : Text(name).ToLower().Split(" ")) {
    const auto match = std::ranges::find_if(
        Family(), [&](const Children& child) { return Text(child.name).ToLower().Contains(word); });
    if (match != Family().end()) found = Choose({.child_id = match->id});
  }
  return found;
}

Children& ChildrensController::ChildPlaying() {
  std::optional<Choice>& chosen = Instance().chosen;
  if (!chosen) ThrowAbsent("the playing child");
  // The lookup fails once the child has left the account. The copy made at the choice then stands
  // in, and changes to it are not part of what gets saved.
  Children* current = Resolve(chosen->location);
  return current ? *current : chosen->asChosen;
}

SchoolLevel* ChildrensController::LevelPlaying() {
  return HasChildPlaying() ? FindById(Tree().levels, Instance().chosen->location.level_id)
                           : nullptr;
}

SchoolCourse* ChildrensController::CoursePlaying() {
  SchoolLevel* level = LevelPlaying();
  return level ? FindById(level->courses, Instance().chosen->location.course_id) : nullptr;
}

Children* ChildrensController::GetChildById(std::string_view id) {
  std::vector<Children>* list = ListFor(id);
  return list ? FindById(*list, id) : nullptr;
}

int ChildrensController::GetPositionChildById(std::string_view id) {
  const Children* child = GetChildById(id);
  // Both pointers lead into the same vector, so their difference is the index: the third child
  // gives 2.
  return child ? static_cast<int>(child - ListFor(id)->data()) : 0;
}

void ChildrensController::SaveDataChildInUser() {
  DataController::SaveChildren();
}

void ChildrensController::ProcessIntelligenceProgress() {
  if (!HasChildPlaying()) return;
  Children& child = ChildPlaying();
  for (const std::string_view key : IntelligenceFacts::keysIntelligences) {
    // Reads without creating, so an intelligence that was never played gets no file here.
    child.SetGeneralProgress(key, ChildFiles::ReadIntelligenceData(key, child.id));
  }
  SaveDataChildInUser();
}

// Compares the family as it is now with the new list, so call it before the new list replaces the
// family. The records themselves stay; only folders go.
void ChildrensController::CleanOldChildrenFiles(const std::vector<Children>& listed) {
  for (const Children& child : Family()) {
    if (!Children::ChildInPlataform(child.id) || FindById(listed, child.id)) continue;
    if (child.id == StoredChoice().child_id) Instance().childSetIsOld = true;
    ChildFiles::DeleteFolderChild(child.id);
  }
}

// The ids are taken by value because a caller may pass the child's own `id`, which the first line
// overwrites. By reference, the later steps would then search for the new id.
void ChildrensController::ChangeChildId(std::string oldId, std::string newId) {
  if (Children* child = FindById(Family(), oldId)) child->id = newId;
  DataController::SaveUserData();
  LogQueue::ChangeChildIdInLogs(oldId, newId);
  ChildFiles::ChangeNameFilesChild(oldId, newId);
  if (StoredChoice().child_id == oldId) StoreChoice({.child_id = newId});

  // The choice in memory must follow too, or `Resolve` would no longer find the child and the game
  // would go on with the copy.
  std::optional<Choice>& chosen = Instance().chosen;
  if (chosen && chosen->location.child_id == oldId)
    chosen->location.child_id = chosen->asChosen.id = newId;

  // The setting's key contains the id, so its value has to move to a new key. The check keeps a
  // child without one from getting a stored 0.
  const std::string screenTimeKey = SettingKeys::SCREEN_TIME + oldId;
  if (Settings::HasKey(screenTimeKey)) {
    Settings::SetInt(SettingKeys::SCREEN_TIME + newId, Settings::GetInt(screenTimeKey));
    Settings::DeleteKey(screenTimeKey);
  }
}

}  // namespace brinko
