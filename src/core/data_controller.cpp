/*
 * Loads, saves and clears the account, with the kind of user deciding which record and file are
 * meant. `LoadData` brings everything in at the start and then tells the higher layers;
 * `CleanPlayerPrefsLogout` empties it again and tells them too. The token goes its own way,
 * through the credential store, and is put back into the account after each load. A school has two
 * files, one for the account and one for the tree that holds its students.
 */
#include "core/data_controller.h"

#include <regex>

#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/damage_notice.h"
#include "core/language.h"
#include "core/local_files.h"
#include "core/log_queue.h"
#include "core/records/find_by.h"
#include "core/setting_keys.h"
#include "core/tracker_databases.h"
#include "core/tracker_dataset_info.h"
#include "platform/base/strings.h"
#include "platform/base/text.h"
#include "platform/device/credentials.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

constexpr char kParentFile[] = "user_info.json";
constexpr char kSchoolAccountFile[] = "school_user_info_unique_acount.json";
constexpr char kSchoolTreeFile[] = "school_info.json";
constexpr char kIntelligencesFile[] = "base_intelligences.json";
constexpr char kBooksFile[] = "base_books_tq.json";

constexpr int kLongestEmail = 254;

template <class Record>
void Save(const char* file, const Record& record) {
  LocalFiles::SaveRecord(LocalFiles::Path(file), record);
}

template <class Record>
bool Load(const char* file, Record& record) {
  return LocalFiles::LoadInto(LocalFiles::Path(file), record);
}

// False for a parent whatever the role says, since `Account` would then give the parent's record.
bool HasSchoolRole(std::string_view role) {
  return DataController::IsASchool() && DataController::Account().role == role;
}

/// After the settings were set aside as damaged: the account's own files tell who was signed in, to
/// what, and how far the app was set up, so that the family goes on where it was.
void RecoverSettings() {
  using namespace SettingKeys;
  // The kind of user was lost with the settings, so the file that exists tells it. The parent's
  // file wins when there are both.
  const bool parent = FileExists(LocalFiles::Path(kParentFile));
  Parent account;
  // A school's account is read into a `Parent` as well, for the fields that the two share. Signing
  // out saves a blank record, so a file with an empty id means that nobody was signed in.
  const bool known = parent ? Load(kParentFile, account) : Load(kSchoolAccountFile, account);
  // An app that had not got that far is set up anew, as it would be anyway.
  if (!known || account.id.empty()) return;
  // Must be set before `LoadUserData` runs, which picks its file by the kind of user.
  BrinkoInfo::SetUserType(parent ? "PARENT" : "SCHOOL");
  Settings::SetString("LAST_USER_ID", account.id);
  for (const char* seen :
       {FIRST_OPEN, FIRST_TIME, FIRSTTIME_CONTENT_VIEW_1, NOTIFICATION_FIRST_TIME})
    Settings::SetInt(seen, 1);
  if (!account.app_role.empty()) Settings::SetString(ROLE_PROFILE_SIGNUP, account.app_role);
  if (!account.app_country.empty()) Settings::SetString(COUNTRY, account.app_country);
  if (!account.locale.empty())
    Settings::SetString(SettingKeys::LANGUAGE, AsciiUpper(account.locale));
  // Which child was playing is lost, so the first one takes the place.
  if (!account.childrens.empty()) Settings::SetString(CHILD_SET, account.childrens.front().id);
  // Without a token the account's data comes back, but the user counts as signed out.
  if (!Credentials::LoadToken().empty()) Settings::SetInt(LOGGED_USER, 1);
}

}  // namespace

void DataController::LoadData() {
  // Comes first because all the loading below depends on the settings that it restores.
  if (Settings::WereReset()) RecoverSettings();
  LoadUserData();
  LogQueue::LoadUserLogs();
  LoadIntelligencesBaseData();
  LoadBooksTQBaseData();
  // Runs after the loaders, so that files they had to set aside are counted in the same start.
  DamageNotice::Collect();
  // Last, so that listeners find the account, the queue and the lists already read.
  Instance().dataLoaded.Emit();
}

void DataController::CheckDatasets() {
  TrackerDatabases::VDataCheck(IsSignedIn() ? TrackerDatasetInfo::GetAccountDatasets()
                                            : TrackerDatasetInfo::GetDatasetsBase(),
                               {});
}

bool DataController::IsAParent() {
  return BrinkoInfo::Instance().USER_TYPE_APP == "PARENT";
}
bool DataController::IsASchool() {
  return BrinkoInfo::Instance().USER_TYPE_APP == "SCHOOL";
}
// Any school role but "user" counts, an observer or a coordinator included.
bool DataController::IsAUniqueAccount() {
  return IsASchool() && !HasSchoolRole("user");
}
bool DataController::IsAObserver() {
  return HasSchoolRole("observer");
}
bool DataController::IsACoordinator() {
  return HasSchoolRole("coordinator");
}
bool DataController::IsSignedIn() {
  return Settings::GetInt(SettingKeys::LOGGED_USER) == 1;
}
bool DataController::HaveSecondaryLanguage() {
  return IsAParent() && !Instance().parent.locale2.empty();
}

// Gives the parent's record also when no kind of user has been set, so it can be called at any
// time.
User& DataController::Account() {
  if (IsASchool()) return Instance().schoolUniqueAccount;
  return Instance().parent;
}

bool DataController::InMainARScene() {
  return Scenes::Current().find("Main") != std::string::npos;
}

bool DataController::ReviewEmailExpression(std::string_view email) {
  static const std::regex pattern(R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)");
  // The pattern's \w knows only ASCII, and addresses such as "muñoz@..." are valid.
  std::string plain;
  for (const Text& character : Text(email).Characters())
    plain += character.IsLetter() ? "a" : character.Utf8();
  // Measured on the replaced text, so an accented letter counts as one and not as its bytes. The
  // match must cover the whole text, so a space before or after the address fails.
  return Count(plain) <= kLongestEmail && std::regex_match(plain, pattern);
}

void DataController::SaveUserData() {
  if (IsAParent()) Save(kParentFile, Instance().parent);
  if (IsASchool()) Save(kSchoolAccountFile, Instance().schoolUniqueAccount);
}

void DataController::SaveUserDataBehind() {
  if (IsAParent()) LocalFiles::SaveRecordBehind(LocalFiles::Path(kParentFile), Instance().parent);
  if (IsASchool())
    LocalFiles::SaveRecordBehind(LocalFiles::Path(kSchoolAccountFile),
                                 Instance().schoolUniqueAccount);
}

void DataController::LoadUserData() {
  DataController& data = Instance();
  // Reset first, so that a missing or unreadable file leaves it false.
  data.existUserData = false;
  if (IsAParent() && Load(kParentFile, data.parent)) {
    data.existUserData = !data.parent.childrens.empty();
  } else if (IsASchool() && Load(kSchoolAccountFile, data.schoolUniqueAccount)) {
    // The tree is read only once the school's account has loaded.
    LoadSchoolData();
    data.existUserData = !data.school.levels.empty();
  }
  // Also without the file: with the token, a synchronisation can bring a damaged account back.
  if (IsAParent() || IsASchool()) Account().jwt = Credentials::LoadToken();
}

void DataController::SaveSchoolData() {
  Save(kSchoolTreeFile, Instance().school);
}
void DataController::LoadSchoolData() {
  Load(kSchoolTreeFile, Instance().school);
}

void DataController::SaveChildren() {
  if (IsASchool()) {
    SaveSchoolData();
  } else {
    // With no kind of user set this writes nothing, as `SaveUserData` checks for both.
    SaveUserData();
  }
}

void DataController::SaveIntelligencesBaseData() {
  Save(kIntelligencesFile, Instance().intelligencesInformation);
}

void DataController::LoadIntelligencesBaseData() {
  Intelligences& list = Instance().intelligencesInformation;
  // A list already in memory may be newer than the file, so it is not read over.
  if (list.intelligences.empty()) Load(kIntelligencesFile, list);
}

bool DataController::ExistInfoIntelligencesFile() {
  return FileExists(LocalFiles::Path(kIntelligencesFile));
}

void DataController::SaveBooksTQBaseData() {
  Save(kBooksFile, Instance().booksTQInformation);
}

void DataController::LoadBooksTQBaseData() {
  BooksTQ& list = Instance().booksTQInformation;
  if (list.books.empty()) Load(kBooksFile, list);
}

// The order matters: the records are emptied before they are saved, so the files on disk are
// overwritten with blank ones. Listeners hear of it last, when nothing of the account is left to
// read. The reference lists of intelligences and books stay loaded.
void DataController::CleanPlayerPrefsLogout() {
  using namespace SettingKeys;
  for (const char* key :
       {LOGGED_USER, PRE_LOGIN_USER, FIRSTTIME_CONTENT_VIEW_1, NOTIFICATION_FIRST_TIME}) {
    Settings::SetInt(key, 0);
  }
  for (const char* key : {TYPE_APP, MODE_AR, MODE_DW, MODE_TQ, MODE_MORVI, SELECTED_MODE_APP}) {
    Settings::SetString(key, "");
  }

  DataController& data = Instance();
  data.user.jwt.clear();
  data.parent = {};
  data.school = {};
  data.schoolUniqueAccount = {};
  data.existUserData = false;
  data.DONE_INTELLIGENCES_OBTAINED = false;
  SaveUserData();
  // Written for a parent too, so no school tree remains on disk after any sign-out.
  SaveSchoolData();
  Credentials::RemoveToken();

  AppModes::Instance().tqMode = TQMODE::None;
  Language::DetectLanguage(true);
  data.loggedOut.Emit();
}

std::string DataController::AccountForServer() {
  const Parent& parent = Instance().parent;
  // The token is required as well as the sign-in, because the server gets the account together
  // with it.
  if (!IsAParent() || !IsSignedIn() || parent.id.empty() || parent.jwt.empty()) return "";
  Json account = ToJson(parent);
  // Set here explicitly, so the result has the token whatever `ToJson` writes.
  account.Set("jwt", parent.jwt);
  Json children = Json::Array();
  for (const Children& child : parent.childrens) {
    // A child made on this device and not yet uploaded is unknown to the backend, so it is left
    // out.
    if (!Children::ChildInPlataform(child.id)) continue;
    // Works on a copy, so the child's own total in the account does not change.
    Children held = child;
    if (const CoinsChild* queued = FindById(LogQueue::Instance().logs.coinsLogs, child.id)) {
      // The queue will still send these coins, and they would count twice. A child with 50 coins,
      // 8 of them queued, goes out with 42 and is back at 50 once the queue is sent.
      held.coins -= queued->coins;
    }
    children.Add(ToJson(held));
  }
  account.Set("childrens", std::move(children));
  return account.Dump();
}

void DataController::LogoutAfterExpiredSession() {
  CleanPlayerPrefsLogout();
  // Set after the clearing and before the signal, so that the login scene finds a signed-out app
  // and the reason for it.
  Instance().sessionEnded = true;
  Instance().loginNeeded.Emit();
}

}  // namespace brinko
