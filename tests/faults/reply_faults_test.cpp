/*
 * Spoils the server's replies on their way to the app and checks that a play still ends in order,
 * that the right notice is shown, and that nothing of the damage stays behind. An interceptor does
 * the real transfer itself, alters the body and hands the result to the app. The table of kinds
 * drives the parameterised test, and the last test listens to a whole play to keep that table
 * complete. Paths are compared without the server's address or the query, so each pattern
 * describes just the path.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/local_files.h"
#include "core/texts.h"
#include "platform/net/http.h"
#include "platform/net/transfer.h"
#include "platform/scene/scenes.h"
#include "shell/shared_windows.h"
#include "tests/faults/damage.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko::drive {
namespace {

/// The replies of the server, by what they are for. The pattern is searched in the path.
const Target kKinds[] = {
    {"Probe", "^ping$"},
    {"AppVersion", "appversion_brinko\\.json$"},
    {"Catalogue", "resources_brinko\\.json$"},
    {"TargetDatabase", "^content/.*\\.(dat|xml)$"},
    {"Bundle", "^content/.*\\.zip$"},
    {"Account", "^users/details$"},
    {"Children", "^children$"},
    {"Intelligences", "^intelligences$"},
    {"Scores", "^children/[^/]+/intelligence_scores/current$"},
    {"Attempt", "^challenge_attempts$"},
    {"Coins", "^children/[^/]+/coins$"},
};

/// Below the address of the server.
std::string PathOf(const HttpRequest& request) {
  std::string path = request.url.substr(request.url.find('/', request.url.find("//") + 2));
  path = path.substr(0, path.find('?'));
  return path.substr(path.find_first_not_of('/'));
}

// A search, not a full match: a pattern without "^" is found below any folder, while "^children$"
// does not take "children/7/coins".
bool IsOf(const Target& kind, const std::string& path) {
  return std::regex_search(path, std::regex(kind.pattern));
}

bool Seen(std::string_view textKey) {
  return !FindSeen(Texts::GetTextUI(textKey).Utf8()).empty();
}

// Plays twice with one driver: first with each reply of this kind spoiled, then with whole
// replies. The second play has to succeed, so a spoiled reply that the app had kept and used again
// would show there.
void SpoilAndPlay(const Target& kind, const Damage& damage) {
  AppDriver driver;
  // What the first start fetched once, it asks for again.
  std::filesystem::remove(LocalFiles::Path("base_intelligences.json"));
  int damaged = 0;
  // Held in an optional so that it can be taken away between the two plays. The lambda counts
  // through a reference, so the counter is declared before it and outlives it.
  std::optional<Http::Interceptor> spoil(std::in_place, [&](HttpRequest& request) {
    std::optional<HttpResponse> response;
    // An empty response lets the request go its usual way.
    if (!IsOf(kind, PathOf(request))) return response;
    response = Transfer(request).TakeResponse();
    // Only the body changes. Status and headers stay as the server sent them, so the app has to
    // notice the damage from the content.
    response->body = damage.apply(std::move(response->body));
    ++damaged;
    return response;
  });
  {
    driver.Relaunch();
    const RunReport report = PlayActivity(driver, kFaultSlug, false);
    // A game whose content arrives damaged says so, and does not blame the connection.
    const bool told = Seen("ui_bundle_damaged_title");
    // Succeeding is not asked for here: a play that finished, or one that was stopped by the
    // notice of damage, is enough.
    EXPECT_TRUE(report.json["finished"].AsBool() || told) << report.json.Dump();
    EXPECT_FALSE(Seen("ui_internet_lost_title_advice")) << report.json.Dump();
    EXPECT_TRUE(driver.Errors().empty()) << report.json.Dump();
    EXPECT_TRUE(driver.Missing().empty()) << report.json.Dump();
  }
  spoil.reset();
  // Without this check, a kind that is never requested would pass with nothing spoiled.
  EXPECT_GT(damaged, 0) << "the app asked for no reply of this kind";
  driver.Relaunch();
  const RunReport report = PlayActivity(driver, kFaultSlug, false);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
}

class DamagedReply : public testing::TestWithParam<Target> {};

// Each way of spoiling the reply has an app and a server of its own.
TEST_P(DamagedReply, NeitherFaultsTheAppNorOutlivesIt) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    SpoilAndPlay(GetParam(), damage);
  }
}

// These run under the suite name Each/DamagedReply, apart from the plain tests below, whose suite
// is DamagedReply. A filter for one does not select the other.
INSTANTIATE_TEST_SUITE_P(Each, DamagedReply, testing::ValuesIn(kKinds), NameOfTarget);

// Brings up the same window for both causes, first offline and then with a spoiled bundle, and
// tells them apart by the text seen in it. Each half also checks that the other cause's text is
// absent.
TEST(DamagedReply, ADamagedBundleIsToldFromALostConnectionAndCanBeFetchedAgain) {
  AppDriver driver;
  const auto untilNotice = [&] {
    driver.Until([] { return UIViewsController::IsShown(SharedWindow::AssetBundleProblem); },
                 "the notice");
  };
  Http::SetOnline(false);
  driver.Open(kFaultSlug);
  untilNotice();
  EXPECT_TRUE(Seen("ui_internet_lost_title_advice"));
  EXPECT_FALSE(Seen("ui_bundle_damaged_title"));
  Http::SetOnline(true);
  driver.Tap("ButtonBack");
  driver.UntilScene("Main");

  // Set after the first bundle is spoiled, so the request that ButtonRetry leads to gets a whole
  // one. The interceptor stays in place to the end of the test and lets everything else through.
  bool spoiled = false;
  const Http::Interceptor spoilOnce([&](HttpRequest& request) {
    std::optional<HttpResponse> response;
    if (spoiled || !IsOf({"Bundle", "^content/.*\\.zip$"}, PathOf(request))) return response;
    response = Transfer(request).TakeResponse();
    // Takes the damage by its position in the table, so reordering kDamages changes what this test
    // does.
    response->body = kDamages[2].apply(std::move(response->body));
    spoiled = true;
    return response;
  });
  driver.Open(kFaultSlug);
  untilNotice();
  EXPECT_TRUE(Seen("ui_bundle_damaged_title"));
  EXPECT_FALSE(Seen("ui_internet_lost_title_advice"));
  driver.Tap("ButtonRetry");
  driver.Until([] { return Scenes::Current() != "Loader"; }, "the activity");
  EXPECT_FALSE(UIViewsController::IsShown(SharedWindow::AssetBundleProblem));
  ReturnToMain(driver);
  EXPECT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
}

TEST(DamagedReply, TheTableHasEveryKindThatAPlayAsksFor) {
  std::set<std::string> unknown;
  // Set up before the driver, so that it also hears what is requested while the driver starts. It
  // returns no response on either path and so changes nothing in the play.
  const Http::Interceptor listen([&](HttpRequest& request) -> std::optional<HttpResponse> {
    const std::string path = PathOf(request);
    // The sample account's own, before the app starts.
    if (std::regex_search(path, std::regex("^(users/login|users/signup|parents)/?$")))
      return std::nullopt;
    // One matching kind is enough. A request that none matches is kept with its method, and the
    // set names it once however often it is sent.
    if (std::ranges::none_of(kKinds, [&](const Target& kind) { return IsOf(kind, path); }))
      unknown.insert(request.method + " " + path);
    return std::nullopt;
  });
  AppDriver driver;
  EXPECT_TRUE(PlayActivity(driver, kFaultSlug, false).succeeded);
  EXPECT_TRUE(unknown.empty()) << fmt::format("{}", fmt::join(unknown, ", "));
}

}  // namespace
}  // namespace brinko::drive
