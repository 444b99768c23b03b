#include "platform/render/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "screens/intro/ui_intro_app.h"
#include "shell/loading_views.h"
#include "tests/screens/start/start_support.h"

namespace brinko {
namespace {

using drive::AppDriver;

TEST(Intro, ComparesVersionsNumberByNumber) {
  EXPECT_TRUE(IsOlderVersion("1.9", "1.10"));
  EXPECT_TRUE(IsOlderVersion("1.2.10", "1.3"));
  EXPECT_FALSE(IsOlderVersion("1.10", "1.9"));
  EXPECT_FALSE(IsOlderVersion("1.2", "1.2.0"));
  EXPECT_FALSE(IsOlderVersion("1.2", "soon"));
}

TEST(Intro, OffersAnUpdateAtTwoOpeningsOnly) {
  const auto newer = Answer("appversion", {200, R"({"android": "99.0", "ios": "99.0"})"});
  AppDriver driver;
  for (int opening = 0; opening < 2; ++opening) {
    driver.Tap("ButtonLater");
    driver.UntilScene("Synchronization");
    driver.Relaunch();
  }
  driver.UntilScene("Synchronization");
  ExpectClean(driver);
}

/// The film lasts some seconds: what follows it comes well within them when it comes early.
constexpr float kWellWithinTheFilm = 1;

TEST(Intro, ATouchEndsTheFilm) {
  AppDriver driver;
  driver.Wait(0.3f);
  driver.TapAt(Screen::Size() / 2.0f);
  EXPECT_TRUE(
      driver.WaitFor([] { return Scenes::Current() == "Synchronization"; }, kWellWithinTheFilm));
  driver.UntilScene("Main");
  ExpectClean(driver);
}

TEST(Intro, AsksForTheVersionFileAsTheFilmStarts) {
  std::optional<double> asked;
  const Http::Interceptor recording([&](HttpRequest& request) -> std::optional<HttpResponse> {
    if (request.url.find("appversion") != std::string::npos) asked = Time::UnscaledNow();
    return std::nullopt;
  });
  AppDriver driver;
  driver.UntilScene("Synchronization");
  ASSERT_TRUE(asked.has_value());
  EXPECT_LT(*asked, kWellWithinTheFilm);
  ExpectClean(driver);
}

TEST(Synchronization, AFailedChainStillReachesTheMainScene) {
  AppDriver driver;
  const auto broken = Answer("/children", {500, "{}"});
  driver.UntilScene("Main");
  ExpectClean(driver);
}

TEST(Synchronization, AnExpiredSessionLeadsToTheLogin) {
  AppDriver driver;
  driver.Server().EndAllSessions();
  driver.UntilScene("Login");
  driver.UntilReady("ButtonStart");
  ExpectClean(driver);
}

/// Game seconds from the synchronisation scene to the loader after it, with every frame drawn
/// where `drawn`, as the window draws them, or none, as where nothing paints behind the opening.
double SecondsSynchronizing(AppDriver& driver, bool drawn) {
  driver.UntilScene("Synchronization");
  const double from = Time::UnscaledNow();
  while (Scenes::Current() == "Synchronization") {
    driver.Step();
    if (drawn) Frame::Grab();
  }
  return Time::UnscaledNow() - from;
}

TEST(Synchronization, TheBarHoldsTheChildNoLongerThanTheChainNeedsUnlessTheOpeningFilms) {
  // Where nothing is painted behind the opening the bar fills in about a quarter of a second; at a
  // first start whose opening films the companion's greeting it keeps its usual pace, which that
  // film is painted in.
  {
    AppDriver quiet;
    EXPECT_LT(SecondsSynchronizing(quiet, false), 0.4);
    ExpectClean(quiet);
  }
  AppDriver filming;
  EXPECT_GT(SecondsSynchronizing(filming, true), 0.6);
  ExpectClean(filming);
}

TEST(LoadingViews, ShowsEachPictureInTurnAndCanRepeatOne) {
  World world;
  LoadingViews& views = LoadingViews::Instance();
  std::set<int> seen;
  for (int screen = 0; screen < LoadingViews::kCount; ++screen) {
    const int view = views.Next();
    seen.insert(view);
    views.keepView = true;
    EXPECT_EQ(views.Next(), view);
  }
  EXPECT_EQ(Count(seen), LoadingViews::kCount);
}

}  // namespace
}  // namespace brinko
