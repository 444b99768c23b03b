/*
 * Serves the account side of the API: sign-up, login, sessions, profile, and the mails that go
 * with them. Slow password work runs first, outside the store's lock, in `CheckPassword` and
 * `HashNewPassword`; they leave their result in `call.prepared` for `Login` and `SignUp`, which
 * run under the lock. A step that cannot go on throws a `Refusal`, which becomes the error answer.
 * The functions after the route table work on a `Store` or `Database` without a request, and the
 * handlers share several of them.
 */
#include "platform/base/log.h"
#include "tools/server/api.h"

namespace brinko::server {
namespace {

constexpr size_t kShortestPassword = 8;

// Gives null when no row matches, which the callers test for.
Json FindUser(Database& database, const std::string& email) {
  return database.Find("SELECT * FROM users WHERE email = ?", {email});
}

// Without `ownId` it is null, which equals no row's id, so any holder of the address is refused. A
// user who edits a profile passes their own id and may keep the address.
void CheckEmailIsFree(Database& database, const std::string& email, const Json& ownId = {}) {
  // Refuses spaces and control characters. The bytes must be unsigned: as signed ones, those of a
  // letter such as "ñ" could be negative and would count as below the space.
  const bool printable = std::ranges::none_of(email, [](unsigned char c) { return c <= ' '; });
  if (!printable || email.find('@') == email.npos) throw Refusal::Invalid("email_invalid");
  const Json holder = FindUser(database, email);
  if (!holder.is_null() && holder["id"] != ownId) throw Refusal::Invalid("email_taken");
}

std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Keeps these four settings and drops whatever else the client sent. A missing one gets its
// default; one of the wrong type throws.
std::string PreferencesText(const Json& given) {
  return Json{{"locale", given.value("locale", "")},
              {"locale2", given.value("locale2", "")},
              {"receive_marketing_emails", given.value("receive_marketing_emails", false)},
              {"receive_weekly_reports", given.value("receive_weekly_reports", false)}}
      .dump();
}

// The user as the app sees it, without the password's hash. The id goes out as text, which is how
// `Adopt` reads it back. The row must exist.
Json Describe(Database& database, const Json& id) {
  Json user = database.Find(
      "SELECT CAST(id AS TEXT) AS id, trim(first_name || ' ' || last_name) AS name, first_name,"
      " last_name, email, account_type, role, '' AS logo_url, app_role, app_country, preferences,"
      " confirmed_at, created_at, updated_at,"
      " (SELECT count(*) FROM children WHERE user_id = users.id) AS children_count"
      " FROM users WHERE users.id = ?",
      {id});
  // An empty `confirmed_at` means not confirmed; `UpdateParent` empties it when the address
  // changes.
  user["confirmed"] = user["confirmed_at"] != "";
  // The column holds JSON as text and is sent as an object. Text that is not JSON throws here.
  user["preferences"] = Json::parse(user["preferences"].get<std::string>());
  Json visited = Json::array();
  for (const Json& visit :
       database.Query("SELECT experience FROM visits WHERE user_id = ? ORDER BY rowid", {id})) {
    visited.push_back(visit["experience"]);
  }
  user["visited_experiences"] = visited;
  return user;
}

// The token is made from the id of the new session's row, which is what `Secrets::ReadToken` gives
// back in `Adopt`. Each login adds a row, so several devices can be signed in at once.
Json OpenSession(Call& call, const Json& id) {
  const auto session = call.database.Insert("INSERT INTO sessions (user_id) VALUES (?)", {id});
  return {{"jwt", call.store.secrets.MakeToken(session)}, {"user", Describe(call.database, id)}};
}

/// A mail in each of the app's languages: English, Spanish, Portuguese.
struct MailText {
  // Both arrays are indexed by `LanguageOf`, so the order of the languages must stay the same
  // here, there and in `kTemplateKinds`.
  const char* subject[3];
  const char* text[3];
};

constexpr MailText kConfirmation{
    {"Confirm your Brinko account", "Confirma tu cuenta de Brinko", "Confirme sua conta Brinko"},
    {"Whoever runs this server confirms your address with: brinko-server confirm",
     "Quien administra este servidor confirma tu dirección con: brinko-server confirm",
     "Quem administra este servidor confirma seu endereço com: brinko-server confirm"}};

constexpr MailText kNewPassword{
    {"A new password for Brinko", "Una contraseña nueva para Brinko",
     "Uma senha nova para o Brinko"},
    {"Whoever runs this server sets your password with: brinko-server set-password",
     "Quien administra este servidor fija tu contraseña con: brinko-server set-password",
     "Quem administra este servidor define sua senha com: brinko-server set-password"}};

/// "{}" stands for the kind of template, then for the activity's slug.
constexpr MailText kTemplate{
    {"Your Brinko template", "Tu plantilla de Brinko", "Seu modelo do Brinko"},
    {"Here is the printable {} that you asked for, of the activity {}.",
     "Aquí tienes la {} para imprimir que pediste, de la actividad {}.",
     "Aqui está o {} para imprimir que você pediu, da atividade {}."}};

/// What each kind of template is called in each language.
constexpr const char* kTemplateKinds[2][3] = {
    {"masterpieces template (2D)", "plantilla de obras maestras (2D)",
     "modelo de obras-primas (2D)"},
    {"colouring template (3D)", "plantilla para colorear (3D)", "modelo para colorir (3D)"}};

// In bytes, so an accented letter in UTF-8 counts as two.
constexpr size_t kLongestSlug = 128;

constexpr MailText kTakenBack{
    {"Set a new password for Brinko", "Fija una contraseña nueva para Brinko",
     "Defina uma senha nova para o Brinko"},
    {"This server lost its records and took your account back from the app, without its password."
     " Whoever runs this server sets one with: brinko-server set-password",
     "Este servidor perdió sus registros y recuperó tu cuenta desde la app, sin su contraseña."
     " Quien administra este servidor fija una con: brinko-server set-password",
     "Este servidor perdeu seus registros e recuperou sua conta a partir do app, sem a senha."
     " Quem administra este servidor define uma com: brinko-server set-password"}};

/// The place of the language of the account's preferences in a `MailText` ("es", "pt", or else
/// English), as the form sent them or as the database keeps them.
int LanguageOf(const Json& preferences) {
  // Text from the database is parsed without exceptions: broken text gives a value that is not an
  // object, and the mail goes out in English.
  const Json given = preferences.is_string()
                         ? Json::parse(preferences.get<std::string>(), nullptr, false)
                         : preferences;
  const std::string locale = given.is_object() ? given.value("locale", "") : "";
  // Compares only the start, so "es" and "es-MX" give 1, "pt-BR" gives 2, and an empty or other
  // locale gives 0.
  return locale.starts_with("es") ? 1 : locale.starts_with("pt") ? 2 : 0;
}

// Sends the text as it stands. `kTemplate` has places to fill in and goes through `MailTemplate`
// instead.
void MailIn(Store& store, const std::string& email, const Json& preferences, const MailText& mail) {
  const int language = LanguageOf(preferences);
  store.Mail(email, mail.subject[language], mail.text[language]);
}

void MailConfirmation(Store& store, const std::string& email, const Json& preferences) {
  MailIn(store, email, preferences, kConfirmation);
}

/// Outside the lock, as the hash takes long on purpose. Too many wrong passwords for an account
/// hold further guesses at it back for a while. Many more from one address hold that address back,
/// though every client on this machine shares it: guesses at an account already held back are not
/// counted against the address.
void CheckPassword(Call& call) {
  const Json& auth = call.body.at("auth");
  const std::string email = auth.at("email");
  const std::string account = LowerCase(email);
  Store& store = call.store;
  // The turns are taken before the password is checked, so guesses sent at the same time count as
  // well.
  if (!store.loginsByAccount.TakeBoth(account, store.loginsByAddress, call.address)) {
    throw Refusal::TooMany();
  }
  Json user;
  // The lock is held for this lookup alone; the row is a copy, and the slow comparison below works
  // on it.
  store.Use([&] { user = FindUser(call.database, email); });
  // An unknown address and a wrong password get the same answer, and both leave the turns spent.
  if (user.is_null() || !store.PasswordMatches(user["password_hash"], auth.at("password"))) {
    throw Refusal::NotFound();
  }
  // Only a right password gets here and gives its turns back, so people who log in often are not
  // held back.
  store.loginsByAddress.Return(call.address);
  store.loginsByAccount.Return(account);
  // Carries the hash that was checked, which `Login` compares again under the lock.
  call.prepared = user;
}

Json Login(Call& call) {
  const Json& user = call.prepared;
  // A password set in between outdates the one checked.
  const Json now = call.database.Find("SELECT password_hash FROM users WHERE id = ?", {user["id"]});
  // A null row means that the account has gone since the check.
  if (now.is_null() || now["password_hash"] != user["password_hash"]) throw Refusal::NotFound();
  return OpenSession(call, user["id"]);
}

void HashNewPassword(Call& call) {
  // Each new account mails its address, and the hash is slow on purpose.
  if (!call.store.signUpsByAddress.Take(call.address)) throw Refusal::TooMany();
  // The turn is already spent here and is not given back, so a form refused for its passwords or
  // for a taken address costs one too.
  const Json& form = call.body.at("user");
  if (form.at("password") != form.at("password_confirmation")) {
    throw Refusal::Invalid("password_mismatch");
  }
  call.prepared = CheckedHash(call.store, form.at("password"));
}

// The password was hashed by `HashNewPassword`. `AddUser` refuses a taken address, and the update
// then fills in the columns that it leaves out.
Json SignUp(Call& call) {
  const Json& form = call.body.at("user");
  const NewAccount account{form.at("first_name"), form.at("email"), ""};
  const Json id = AddUser(call.store, account, "Parent", call.prepared);
  call.database.Query("UPDATE users SET last_name = ?, preferences = ? WHERE id = ?",
                      {form.value("last_name", ""), PreferencesText(form.at("preferences")), id});
  // Comes after the writes, so a form that is refused on the way sends no mail.
  MailConfirmation(call.store, account.email, form.at("preferences"));
  return OpenSession(call, id);
}

// Reads the row again instead of using `call.user`, which was loaded before the handler ran.
// `UpdateParent` and `AddVisits` end with it to answer with what they have just written.
Json Details(Call& call) {
  return Describe(call.database, call.UserId());
}

Json Logout(Call& call) {
  // Ends this session only; the account's other devices stay signed in.
  call.database.Query("DELETE FROM sessions WHERE id = ?", {call.user["session_id"]});
  return Json::object();
}

Json ResetPassword(Call& call) {
  const Json user = UserByEmail(call.database, call.body.at("user").at("email"));
  // Anybody may ask, so each account and each address has a few mails at a time.
  Store& store = call.store;
  // The key comes from the stored address, not from the one typed, so different spellings cannot
  // each get turns of their own. An address without an account was refused above and takes no
  // turn.
  const std::string account = LowerCase(user["email"]);
  if (!store.resetsByAccount.TakeBoth(account, store.resetsByAddress, call.address)) {
    throw Refusal::TooMany();
  }
  MailIn(store, user["email"], user["preferences"], kNewPassword);
  return Json::object();
}

/// A mail that the signed-in account asks for, a few at a time for each account and address.
void TakeMailTurn(Call& call, Throttle& byAccount, Throttle& byAddress) {
  // The account's key is its id as text, so a change of address does not bring new turns.
  if (!byAccount.TakeBoth(call.UserId().dump(), byAddress, call.address)) throw Refusal::TooMany();
}

Json ResendConfirmation(Call& call) {
  TakeMailTurn(call, call.store.confirmationsByAccount, call.store.confirmationsByAddress);
  MailConfirmation(call.store, call.user["email"], call.user["preferences"]);
  return Json::object();
}

Json CheckEmail(Call& call) {
  // A query without an email looks up an empty address.
  return {{"exists", !FindUser(call.database, call.query["email"]).is_null()}};
}

Json SetPushToken(Call& call) {
  // An account has one token, so the device that sets it last replaces the one before.
  call.database.Query("UPDATE users SET push_token = ? WHERE id = ?",
                      {call.body.at("id").get<std::string>(), call.UserId()});
  return Json::object();
}

Json UpdateParent(Call& call) {
  const Json& parent = call.body.at("parent");
  const std::string email = parent.at("email");
  // Passes the caller's own id, so saving a profile with the same address is not refused as taken.
  CheckEmailIsFree(call.database, email, call.UserId());
  // SQLite computes each new value from the old row, so `email = ?1` compares with the address
  // before the change. The same address keeps its confirmation and a new one loses it. Optional
  // fields that are missing from the body become empty; they do not keep their old value.
  call.database.Query(
      "UPDATE users SET confirmed_at = iif(email = ?1, confirmed_at, ''), email = ?1,"
      " first_name = ?2, last_name = ?3, app_role = ?4, app_country = ?5, preferences = ?6,"
      " updated_at = strftime('%Y-%m-%dT%H:%M:%fZ') WHERE id = ?7",
      {email, parent.value("first_name", ""), parent.value("last_name", ""),
       parent.value("app_role", ""), parent.value("app_country", ""),
       PreferencesText(parent.at("user_attributes").at("preferences")), call.UserId()});
  return Details(call);
}

// Visits only add up, so that a second device of the family cannot erase those of the first.
Json AddVisits(Call& call) {
  for (const Json& experience : call.body.at("visited_experiences")) {
    call.database.Query("INSERT OR IGNORE INTO visits VALUES (?, ?)",
                        {call.UserId(), experience.get<std::string>()});
  }
  return Details(call);
}

/// `kind` is 0 for the 2D template and 1 for the 3D one.
Json MailTemplate(Call& call, int kind) {
  const std::string slug = call.body.at("slug");
  // Spaces are allowed, unlike in an email, but line breaks and other control characters would end
  // up in the mail's text.
  const bool printable = std::ranges::none_of(slug, [](unsigned char c) { return c < ' '; });
  if (slug.empty() || slug.size() > kLongestSlug || !printable) {
    throw Refusal::Invalid("slug_invalid");
  }
  // Taken after the slug is checked, so a refused slug costs no turn.
  TakeMailTurn(call, call.store.templatesByAccount, call.store.templatesByAddress);
  const int language = LanguageOf(call.user["preferences"]);
  // The text is chosen while running, so fmt cannot check it when compiling: each language needs
  // its places in the order kind, then slug. Braces inside a slug are printed as they are, because
  // it is an argument and not part of the format.
  call.store.Mail(
      call.user["email"], kTemplate.subject[language],
      fmt::format(fmt::runtime(kTemplate.text[language]), kTemplateKinds[kind][language], slug));
  return Json::object();
}

Json MailTemplate2d(Call& call) {
  return MailTemplate(call, 0);
}

Json MailTemplate3d(Call& call) {
  return MailTemplate(call, 1);
}

// The handler is listed before the unlocked step, though that step runs first. Routes that name
// neither the step nor a size have no such step and read up to 8 KiB. The visits pass `nullptr` to
// reach the last field and may send 64 KiB, since the app sends a whole list.
constexpr Route kRoutes[] = {
    {"POST", "users/login", Access::Open, Login, CheckPassword},
    {"POST", "users/signup", Access::Open, SignUp, HashNewPassword},
    {"POST", "users/reset_password", Access::Open, ResetPassword},
    {"GET", "users/check", Access::Open, CheckEmail},
    {"GET", "users/details", Access::SignedIn, Details},
    {"DELETE", "users/logout", Access::SignedIn, Logout},
    {"POST", "users/resend_confirmation_email", Access::SignedIn, ResendConfirmation},
    {"POST", "users/fcm/set", Access::SignedIn, SetPushToken},
    {"PUT", "parents", Access::SignedIn, UpdateParent},
    {"PUT", "parents/visited_experiences", Access::SignedIn, AddVisits, nullptr, 64 << 10},
    {"POST", "morvi/template2d", Access::SignedIn, MailTemplate2d},
    {"POST", "morvi/template3d", Access::SignedIn, MailTemplate3d},
};

}  // namespace

std::span<const Route> AccountRoutes() {
  // The table is static, so the span stays valid for the whole run.
  return kRoutes;
}

std::int64_t AddUser(Store& store, const NewAccount& account, const std::string& type,
                     const std::string& passwordHash) {
  // The check and the insert are two statements, so the caller must hold the store's lock, or
  // another request could take the address in between. `SignUp` runs as a handler and has it.
  CheckEmailIsFree(store.database, account.email);
  return store.database.Insert(
      "INSERT INTO users (email, password_hash, account_type, first_name) VALUES (?, ?, ?, ?)",
      {account.email, passwordHash, type, account.name});
}

std::string CheckedHash(Store& store, const std::string& password) {
  // Counts bytes, not letters, and comes before the hash, so a short password costs no slow work.
  // As the hash is slow, call this outside the lock, as `HashNewPassword` does.
  if (password.size() < kShortestPassword) throw Refusal::Invalid("password_too_short");
  return store.HashPassword(password);
}

Json UserByEmail(Database& database, const std::string& email) {
  Json user = FindUser(database, email);
  if (user.is_null()) throw Refusal::NotFound();
  return user;
}

void ConfirmEmail(Database& database, const std::string& email) {
  // An unknown address throws before anything is written. Confirming again only moves the time.
  database.Query("UPDATE users SET confirmed_at = strftime('%Y-%m-%dT%H:%M:%fZ') WHERE id = ?",
                 {UserByEmail(database, email)["id"]});
}

// Takes a finished hash, so that the slow part can be done before the lock is taken.
void SetPassword(Store& store, const std::string& email, const std::string& passwordHash) {
  const Json id = UserByEmail(store.database, email)["id"];
  store.database.Query("UPDATE users SET password_hash = ? WHERE id = ?", {passwordHash, id});
  // Signs the account out everywhere. A login that was checked against the old password is stopped
  // by `Login`, which compares the hash once more.
  store.database.Query("DELETE FROM sessions WHERE user_id = ?", {id});
}

bool Adopt(Store& store, const Json& account) {
  // The app's token shows which session it had. Its id is reused below, so the app stays signed in
  // with the token it already holds.
  const std::optional<std::int64_t> session = store.secrets.ReadToken(account.at("jwt"));
  Database& database = store.database;
  // A session that is still in the database was not lost, so there is nothing to put back.
  if (!session || !database.Find("SELECT 1 FROM sessions WHERE id = ?", {*session}).is_null()) {
    return false;
  }
  // The app has ids as text, as `Describe` sent them. Text that does not start with a number
  // throws.
  const std::int64_t id = std::stoll(account.at("id").get<std::string>());
  const std::string email = account.at("email");
  // Both must be free: if either belongs to an existing account, that account stays as it is and
  // nothing is put back.
  if (!database.Find("SELECT 1 FROM users WHERE id = ? OR email = ?", {id, email}).is_null()) {
    return false;
  }
  LogWarning("<server> - the account {} is taken back from the app", id);
  // No password matches an empty hash: the next login needs a new one.
  database.Insert(
      "INSERT INTO users (id, email, password_hash, account_type, first_name, last_name,"
      " confirmed_at) VALUES (?, ?, '', 'Parent', ?, ?, strftime('%Y-%m-%dT%H:%M:%fZ'))",
      {id, email, account.value("first_name", ""), account.value("last_name", "")});
  // Written with the old id instead of a new one, as the token refers to it.
  database.Insert("INSERT INTO sessions (id, user_id) VALUES (?, ?)", {*session, id});
  // The key is spelled this way in what the app sends. An account without it comes back with no
  // children.
  for (const Json& child : account.value("childrens", Json::array())) {
    const std::int64_t childId = std::stoll(child.at("id").get<std::string>());
    database.Insert(
        "INSERT OR IGNORE INTO children (id, user_id, name, age, color, coins, total_time)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        {childId, id, child.value("name", ""), child.value("age", 0), child.value("color", ""),
         child.value("coins", 0), child.value("total_time", 0)});
    // The attempts are lost, but the app holds the score of each intelligence that they gave:
    // one attempt of that score keeps it, until more are played.
    for (const Json& progress : child.value("progress", Json::array())) {
      const double score = progress.value("proP", 0.0);
      // A missing or zero score has nothing to keep, so it adds no attempt.
      if (score <= 0) continue;
      // A key "a" with a score of 40 becomes one attempt named "a_kept" with 40 in the last
      // column. The values are given without column names, so they must follow the order of the
      // table's columns.
      database.Insert("INSERT INTO attempts VALUES (?, ?, '', 0, 0, ?)",
                      {childId, progress.at("key").get<std::string>() + "_kept", score});
    }
  }
  // The account was sent with a bare locale and no preferences, so it is wrapped in an object that
  // `LanguageOf` can read.
  MailIn(store, email, Json{{"locale", account.value("locale", "")}}, kTakenBack);
  return true;
}

}  // namespace brinko::server
