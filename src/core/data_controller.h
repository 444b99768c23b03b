#pragma once

#include <string_view>

#include "core/records/intelligence.h"
#include "core/records/school.h"
#include "core/records/user.h"
#include "core/records/workbooks.h"
#include "platform/scene/world.h"

namespace brinko {

/// The signed-in account and the reference lists, and their files.
class DataController final : public Service {
 public:
  static DataController& Instance() { return World::Get<DataController>(); }

  /// As the last login or details request gave it.
  User user;
  Parent parent;
  SchoolUniqueAccount schoolUniqueAccount;
  School school;
  /// Empty until the backend's list has been fetched once.
  Intelligences intelligencesInformation;
  BooksTQ booksTQInformation;

  /// The account file held a child, or the school a level.
  bool existUserData = false;
  /// The window that asks to sign in again is open.
  bool sessionExpired = false;
  /// Why the login scene is due, for it to tell: the session ended on the backend's side, and
  /// whether the backend lost the key that signed it. Cleared once told.
  bool sessionEnded = false;
  bool sessionKeyLost = false;
  /// A synchronisation has fetched the scores of every child.
  bool DONE_INTELLIGENCES_OBTAINED = false;
  bool haveCameraPermission = false;
  bool isEnabledMessaging = false;

  /// The local files have been read: time for the higher layers to read theirs.
  Signal<> dataLoaded;
  /// The session has been cleared: time for the higher layers to forget its account.
  Signal<> loggedOut;
  /// The session has expired and was cleared, so the login scene is due.
  Signal<> loginNeeded;

  /// Reads the local files.
  static void LoadData();
  /// Starts checking the account's target databases, or the basic ones when nobody is signed in.
  static void CheckDatasets();

  static bool IsAParent();
  static bool IsASchool();
  static bool IsAUniqueAccount();
  static bool IsAObserver();
  static bool IsACoordinator();
  static bool IsSignedIn();
  static bool HaveSecondaryLanguage();
  /// The school's account when a school is signed in, else the parent's.
  static User& Account();
  static bool InMainARScene();
  /// Whether the text is one e-mail address and nothing more.
  static bool ReviewEmailExpression(std::string_view email);

  /// The token is never saved; loading takes it from the credential store.
  static void SaveUserData();
  /// The same, written behind the game thread, for what the backend's answers bring while a child
  /// plays.
  static void SaveUserDataBehind();
  static void LoadUserData();
  static void SaveSchoolData();
  static void LoadSchoolData();
  /// Saves whichever file holds the children: the parent's account or the school's tree.
  static void SaveChildren();

  /// The loaders leave a list alone when it already has entries.
  static void SaveIntelligencesBaseData();
  static void LoadIntelligencesBaseData();
  static bool ExistInfoIntelligencesFile();
  static void SaveBooksTQBaseData();
  static void LoadBooksTQBaseData();

  /// Signs out. The kind of account, the country, the log queue and the children's folders stay.
  static void CleanPlayerPrefsLogout();
  static void LogoutAfterExpiredSession();
  /// The signed-in parent as the backend holds them, for a built-in server that lost them: the
  /// account with its token, and the children that the backend has, less what the queue still has
  /// to send. Empty when no parent is signed in.
  static std::string AccountForServer();
};

}  // namespace brinko
