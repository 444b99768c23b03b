/*
 * Runs a LocalServer on a temporary folder and talks to it over HTTP as its clients do, checking
 * statuses, bodies and what remains stored. Send returns whatever response comes, while Ask also
 * expects status 200 and parses the body. Most tests first get a token from SignUp or MakeSchool
 * and pass it with each later request. Restart puts a new server on the same data folder, so
 * tokens and accounts can be followed from one server to the next.
 */
#include "tools/server/local_server.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "tests/support/await.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

constexpr const char* kPassword = "correct horse";

class LocalServerTest : public testing::Test {
 protected:
  LocalServerTest() {
    // Set before the first server starts and before any request is sent.
    Http::SetLockstep(true);
    Restart();
  }

  void Restart() {
    // emplace destroys the old server before it builds the new one, so the two never hold the data
    // folder together. If the new one throws, server is left empty and must not be used until a
    // later Restart succeeds.
    server.emplace(ServerOptions{
        .dataFolder = folder / "data", .contentFolder = folder / "content", .cheapHashing = true});
  }

  HttpResponse Send(const std::string& token, const std::string& method, const std::string& path,
                    const std::string& body = "") {
    // The address is asked of the server each time, since a restart replaces the server. An empty
    // token still sends the header, but with nothing after JWT.
    return Await(Http::Send(
        {.method = method,
         .url = server->Url() + path,
         .headers = {{"Authorization", "JWT " + token}, {"Content-Type", "application/json"}},
         .body = body}));
  }

  Json Ask(const std::string& token, const std::string& method, const std::string& path,
           const std::string& body = "") {
    const HttpResponse response = Send(token, method, path, body);
    // A wrong status is recorded but does not stop the test. A body that is not JSON becomes an
    // empty Json, so callers go on with empty values.
    EXPECT_EQ(response.status, 200) << path << ": " << response.body;
    return Json::Parse(response.body).value_or(Json());
  }

  static std::string SignUpBody(const std::string& email, const std::string& password = kPassword) {
    // Doubled braces are fmt's way to write one. The email and password go in without escaping, so
    // a test can put a JSON escape such as \n into them.
    return fmt::format(R"({{"user":{{"first_name":"Ana","email":"{0}","password":"{1}",)"
                       R"("password_confirmation":"{1}","preferences":{{}}}}}})",
                       email, password);
  }
  static std::string LoginBody(const std::string& email, const std::string& password = kPassword) {
    return fmt::format(R"({{"auth":{{"email":"{}","password":"{}"}}}})", email, password);
  }

  std::string SignUp(const std::string& email) {
    return Ask("", "POST", "/users/signup/", SignUpBody(email))["jwt"].AsString();
  }
  std::string AddChild(const std::string& token) {
    return Ask(token, "POST", "/children", R"({"child":{"name":"Leo"}})")["id"].AsString();
  }
  std::string MakeSchool(const std::string& email) {
    // The school is made by calling the server directly, and its token then comes from an ordinary
    // login.
    server->CreateSchool({"School", email, kPassword}, {{"Kinder", "A", {"Sol"}}});
    return Ask("", "POST", "/users/login/", LoginBody(email))["jwt"].AsString();
  }

  // One attempt of 30 seconds with a single option: right successes out of the given number of
  // answers. So 1 and 2 stand for half right.
  static std::string Attempt(const std::string& child, const std::string& slug, int right,
                             int answers) {
    return fmt::format(R"({{"child_id":"{}","challenge_attempt":{{"tq_book":"dxq1","duration":30,)"
                       R"("challenge_slug":"{}","options_data":[{{"options":[)"
                       R"({{"success":{},"attempts":{}}}]}}]}}}})",
                       child, slug, right, answers);
  }

  World world;
  TempFolder folder;
  // Declared last and so destroyed first: the server is gone before the folder with its database
  // is removed.
  std::optional<LocalServer> server;
};

TEST_F(LocalServerTest, AnAccountReachesOnlyItsOwnChildrenAndTree) {
  const std::string owner = SignUp("ana@example.org");
  const std::string child = AddChild(owner);
  // Taken once the child exists, and compared at the end to show that none of the refused requests
  // changed it.
  const Json before = Ask(owner, "GET", "/children");
  const std::string school = MakeSchool("one@example.org");
  const std::string level = Ask(school, "GET", "/school/levels")[0]["id"].AsString();
  const std::string course =
      Ask(school, "GET", "/school/levels/" + level + "/courses")[0]["id"].AsString();

  const std::string path = "/children/" + child;
  // Requests with two entries have an empty body. The one with quotes in its path carries SQL text
  // after the child's id, and must be treated as an id that matches no child.
  const std::array<std::string, 3> requests[] = {
      {"PUT", path, R"({"child":{"name":"X"}})"},
      {"DELETE", path},
      {"PUT", path + "/coins", R"({"coins":5})"},
      {"PUT", path + "/time", R"({"time":5})"},
      {"GET", path + "/intelligence_scores/current"},
      {"GET", path + "/achievement_card_scores/super"},
      {"GET", path + "/tintaro_book_scores/current"},
      {"GET", "/morvi/progress?child_id=" + child},
      {"GET", path + "'%20OR%20'1'='1/intelligence_scores/current"},
      {"POST", "/challenge_attempts", Attempt(child, "LIN_A", 1, 1)},
      {"GET", "/school/levels/" + level + "/courses"},
      {"GET", "/school/courses/" + course + "/students"},
  };
  // Both kinds of account are tried, a parent and another school, because each kind has data of
  // its own that the other requests could reach.
  for (const std::string& stranger : {SignUp("eve@example.org"), MakeSchool("two@example.org")}) {
    for (const auto& [method, target, body] : requests) {
      EXPECT_THAT(Send(stranger, method, target, body).status, testing::AnyOf(403, 404)) << target;
      // Without a token the answer is 401 even where a stranger gets 403 or 404: the session is
      // checked first.
      EXPECT_EQ(Send("", method, target, body).status, 401) << target;
    }
    EXPECT_THAT(Send(stranger, "GET", "/children").body, testing::Not(testing::HasSubstr(child)));
  }
  EXPECT_EQ(Ask(owner, "GET", "/children"), before);
}

TEST_F(LocalServerTest, ASessionOutlivesARestartButNotTamperingLogoutOrANewPassword) {
  const std::string first = SignUp("ana@example.org");
  const std::string other = SignUp("eve@example.org");
  Restart();
  // The token was issued by the server before the restart, so what is needed to check it must lie
  // in the data folder.
  EXPECT_EQ(Ask(first, "GET", "/users/details")["email"].AsString(), "ana@example.org");

  // The last part of a token, after its final dot, is its signature. Here the first account's
  // content carries the second one's signature, and both parts are genuine on their own.
  const std::string forged = first.substr(0, first.rfind('.')) + other.substr(other.rfind('.'));
  EXPECT_EQ(Send(forged, "GET", "/users/details").body,
            R"({"errors":{"api":["session_expired"]}})");
  // The token itself does not change on logout, so the server has to remember that its session has
  // ended.
  Ask(first, "DELETE", "/users/logout");
  EXPECT_EQ(Send(first, "GET", "/users/details").status, 401);

  server->SetPassword("eve@example.org", "another one");
  // A new password ends the sessions opened under the old one, and the old password no longer logs
  // in.
  EXPECT_EQ(Send(other, "GET", "/users/details").status, 401);
  EXPECT_EQ(Send("", "POST", "/users/login/", LoginBody("eve@example.org")).status, 404);
  Ask("", "POST", "/users/login/", LoginBody("eve@example.org", "another one"));
}

// Every client on this machine shares one address: guesses at some accounts hold back those
// accounts, and nobody else.
TEST_F(LocalServerTest, WrongPasswordsHoldBackTheirAccountsAlone) {
  const std::string guessed[] = {"a@example.org", "b@example.org", "c@example.org", "d@example.org",
                                 "e@example.org"};
  for (const std::string& email : guessed) {
    SignUp(email);
    for (int guess = 0; guess < 5; ++guess) {
      // Five guesses at each of five accounts are all answered as plain wrong logins, 25 failures
      // from one address.
      EXPECT_EQ(Send("", "POST", "/users/login/", LoginBody(email, "wrong password")).status, 404);
    }
  }
  SignUp("ana@example.org");
  EXPECT_EQ(Send("", "POST", "/users/login/", LoginBody("ana@example.org")).status, 200);
  for (const std::string& email : guessed) {
    // The password is the right one this time, and the account is still held back.
    EXPECT_EQ(Send("", "POST", "/users/login/", LoginBody(email)).status, 429) << email;
  }
}

// Another process that holds the database is waited for, and then the request is asked for again
// later: the database is not taken for a damaged one and set aside.
TEST_F(LocalServerTest, ABusyDatabaseIsWaitedForAndKept) {
  const std::string token = SignUp("ana@example.org");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "data/brinko.sqlite").c_str(), &other), SQLITE_OK);
  // The exclusive transaction keeps the server's connection from writing until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(Send(token, "POST", "/children", R"({"child":{"name":"Leo"}})").status, 503);
  server.reset();
  // A server that cannot get at its database refuses to start. The throw leaves no server behind,
  // so nothing may be sent before the next Restart.
  EXPECT_THROW(Restart(), std::runtime_error);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Restart();
  // The old token and account still work, which shows that the same database was opened again and
  // not a fresh one.
  EXPECT_EQ(Ask(token, "GET", "/users/details")["email"].AsString(), "ana@example.org");
}

// Whatever a client asks for that writes a mail comes a few times for each account and address,
// and then waits; a template's mail is in the account's language and names what was asked for.
TEST_F(LocalServerTest, MailsAndAccountsComeAFewAtATime) {
  const auto mails = [this] {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data/outbox"))
      files.push_back(entry.path());
    // Sorted by name, the newest mail has to come last: the check of the Spanish text reads
    // mails().back().
    std::ranges::sort(files);
    return files;
  };
  const std::string token =
      Ask("", "POST", "/users/signup/",
          R"({"user":{"first_name":"Ana","email":"ana@example.org","password":"correct horse",)"
          R"("password_confirmation":"correct horse","preferences":{"locale":"es"}}})")["jwt"]
          .AsString();
  struct Asked {
    const char* path;
    const char* body;
    int allowed;
  };
  for (const auto& [path, body, allowed] :
       {Asked{"/users/resend_confirmation_email", "{}", 3},
        Asked{"/morvi/template3d", R"({"slug":"MUS_Morvi_Dragon"})", 10}}) {
    // Counted anew for each path, so mails written earlier, for the sign-up or the other path, do
    // not matter.
    const size_t before = mails().size();
    std::map<int, int> statuses;
    for (int time = 0; time < allowed + 2; ++time)
      ++statuses[Send(token, "POST", path, body).status];
    // Two requests more than allowed are sent: for the first path 3 succeed and 2 get 429. The
    // mail count then shows that a refused request writes nothing.
    EXPECT_EQ(statuses, (std::map<int, int>{{200, allowed}, {429, 2}})) << path;
    EXPECT_EQ(mails().size() - before, size_t(allowed)) << path;
  }
  EXPECT_THAT(ReadFile(mails().back()).value_or(""),
              testing::HasSubstr("Aquí tienes la plantilla para colorear (3D) para imprimir que "
                                 "pediste, de la actividad MUS_Morvi_Dragon."));
  // In the raw string, \n is a JSON escape, so the slug arrives with a real line break. It is
  // refused for its content with 422, not for its number with 429.
  EXPECT_EQ(Send(token, "POST", "/morvi/template2d", R"({"slug":"A\nBcc: x"})").status, 422);

  // With Ana's account these 19 make 20, which all succeed, and the next sign-up from this address
  // is refused.
  for (int account = 1; account < 20; ++account)
    SignUp(fmt::format("parent{}@example.org", account));
  EXPECT_EQ(Send("", "POST", "/users/signup/", SignUpBody("one.more@example.org")).status, 429);
}

// Negative amounts and names that would not read back as sent are refused, and change nothing.
TEST_F(LocalServerTest, RefusesNegativeAmountsAndUnfitNames) {
  const std::string token = SignUp("ana@example.org");
  const std::string child = AddChild(token);
  const Json before = Ask(token, "GET", "/children");
  const std::string attempt = Attempt(child, "LIN_A", 1, 2);
  // Each attempt differs from a valid one in a single number, so the refusal can only be due to
  // that. The names hold a zero character, nothing but blanks, and a line break, all written as
  // JSON escapes.
  const std::array<std::string, 3> requests[] = {
      {"PUT", "/children/" + child + "/time", R"({"time":-30})"},
      {"POST", "/challenge_attempts", ReplaceAll(attempt, R"("duration":30)", R"("duration":-30)")},
      {"POST", "/challenge_attempts", ReplaceAll(attempt, R"("success":1)", R"("success":-1)")},
      {"POST", "/challenge_attempts", ReplaceAll(attempt, R"("attempts":2)", R"("attempts":-2)")},
      {"POST", "/children", R"({"child":{"name":"Le\u0000o"}})"},
      {"POST", "/children", R"({"child":{"name":"  \t "}})"},
      {"PUT", "/children/" + child, R"({"child":{"name":"Le\no"}})"},
  };
  for (const auto& [method, path, body] : requests)
    EXPECT_EQ(Send(token, method, path, body).status, 422) << body;
  EXPECT_EQ(Ask(token, "GET", "/children"), before);
  // No book has a score, so the refused attempts were not stored even in part.
  EXPECT_EQ(Send(token, "GET", "/children/" + child + "/tintaro_book_scores/current").body, "[]");
}

TEST_F(LocalServerTest, RefusesBadSignUps) {
  SignUp("ana@example.org");
  // In turn: a known address in other letter case, a password that is too short, a line break
  // within the address, broken JSON, and valid JSON that is not an object.
  for (const std::string& body :
       {SignUpBody("ANA@example.org"), SignUpBody("new@example.org", "short"),
        SignUpBody("a@example.org\\nBcc: x"), std::string("{"), std::string("[]")}) {
    EXPECT_EQ(Send("", "POST", "/users/signup/", body).status, 422) << body;
  }
}

TEST_F(LocalServerTest, ScoresComeFromTheBestAttemptsOfAnySlug) {
  const std::string token = SignUp("ana@example.org");
  const std::string child = AddChild(token);
  for (const std::string& attempt :
       {Attempt(child, "LIN_VIS_Objects_Syllables_1", 1, 2),
        Attempt(child, "LIN_VIS_Objects_Syllables_1", 1, 4),
        Attempt(child, "Special_LIN_New", 1, 1), Attempt(child, "unheard of", 0, 0)}) {
    Ask(token, "POST", "/challenge_attempts", attempt);
  }
  const std::string path = "/children/" + child;
  const Json scores = Ask(token, "GET", path + "/intelligence_scores/current");
  // Of the two attempts at the same slug the better counts, 50 and not 25. With 100 for
  // Special_LIN_New the mean is 75, and the slug without LIN takes no part.
  EXPECT_EQ(scores[0]["score"].AsFloat(), 75);
  EXPECT_EQ(scores[1]["score"].AsFloat(-1), 0);
  EXPECT_THAT(Send(token, "GET", path + "/achievement_card_scores/super").body,
              testing::HasSubstr(R"({"slug":"SAC_MS2","score":25.0})"));
  // The book takes in every slug: the bests 50, 100 and 0 have a mean of 50. An attempt with 0
  // answers counts as 0 without a division by zero. The duration sums all four attempts, 4 * 30,
  // the weaker repeat included.
  EXPECT_EQ(Send(token, "GET", path + "/tintaro_book_scores/current").body,
            R"([{"tintaro_book_id":"2","score":50.0,"duration":120,"completed_options":3}])");
}

TEST_F(LocalServerTest, ServesTheContentTreeAndNothingAboveIt) {
  WriteFile(folder / "content/Dataset/Cube one.xml", "targets");
  // The doubled slash and the escaped space still lead to the file written above.
  EXPECT_EQ(Send("", "GET", "/content/Dataset//Cube%20one.xml").body, "targets");
  EXPECT_NE(
      Ask("", "GET", "/content//Assets/Resources/appversion_brinko.json")["android"].AsString(),
      "");
  EXPECT_TRUE(Send("", "GET", "ping").Ok());
  // The first three would climb from the content folder into the data folder beside it, with the
  // dots or slashes plain or percent-encoded. The last is a folder, which is not served either.
  for (const char* path : {"../data/signing.key", "%2e%2e/data/signing.key",
                           "Dataset/..%2f..%2fdata/signing.key", "Dataset"}) {
    EXPECT_EQ(Send("", "GET", std::string("content/") + path).status, 404) << path;
  }
}

}  // namespace
}  // namespace brinko
