#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/school.h"
#include "core/records/workbooks.h"
#include "platform/scene/world.h"

namespace brinko {

/// Which child is playing. The records that it gives are the account's own, so a change to one is
/// a change to the account; do not keep one across a wait, as a synchronisation may replace it.
class ChildrensController final : public Service {
 public:
  static ChildrensController& Instance() { return World::Get<ChildrensController>(); }

  /// The playing child's progress in the partner workbooks.
  TintaroProgressResult childScores;
  /// The backend no longer lists the stored child.
  bool childSetIsOld = false;
  /// The child that a link to a workbook named. The next choice uses it, once.
  std::optional<std::string> linkedChildName;

  /// The stored ids of the child, and of a student's level and course.
  static SchoolChildLocation StoredChoice();
  /// Takes effect at the next `GetChildPlaying`.
  static void StoreChoice(const SchoolChildLocation& choice);

  /// Chooses the stored child, or else the first, and refreshes that child's progress.
  static void GetChildPlaying();
  static void SetFirstChildUser();
  /// Chooses by the words of a name; the last word that matches a child decides.
  static bool FindByName(std::string_view name);

  static bool HasChildPlaying() { return Instance().chosen.has_value(); }
  /// Throws until one is chosen. A child that has left the account plays on until the next choice.
  static Children& ChildPlaying();
  /// Null for a parent's child.
  static SchoolLevel* LevelPlaying();
  static SchoolCourse* CoursePlaying();

  /// Null when the account has no such child.
  static Children* GetChildById(std::string_view id);
  /// In the parent's list or the student's course; 0 when there is no such child.
  static int GetPositionChildById(std::string_view id);

  /// Saves changes made to `ChildPlaying()`.
  static void SaveDataChildInUser();
  /// Takes the playing child's progress from the child's intelligence files, and saves it.
  static void ProcessIntelligenceProgress();

  /// Deletes the folders of the parent's children that the backend no longer lists. It cannot
  /// list those made on this device and not yet uploaded, so they stay.
  static void CleanOldChildrenFiles(const std::vector<Children>& listed);
  /// Gives a child made on this device the backend's id: in the account, the log queue, the
  /// child's files and the choice.
  static void ChangeChildId(std::string oldId, std::string newId);

 private:
  struct Choice {
    SchoolChildLocation location;
    Children asChosen;
  };

  static bool Choose(const SchoolChildLocation& location);

  std::optional<Choice> chosen;
};

}  // namespace brinko
