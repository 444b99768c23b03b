/*
 * Runs the driver that touches the app as a child would, and checks both what it does and what it
 * refuses. Tests build a small screen or open the sampler, act through the driver or a script, and
 * read counters, visible rectangles or output. A refusal is a DriveError, matched by a part of its
 * message, so the wording that these tests look for must stay in it.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <numeric>
#include <sstream>
#include <thread>

#include "platform/net/http.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/task.h"
#include "theme/theme.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/script.h"

namespace brinko::drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Driver, RefusesWhatAChildCouldNotTouch) {
  struct Case {
    const char* reason;
    std::function<void(Object& button)> spoil;
  };
  const Case cases[] = {
      {"invisible", [](Object& button) { button.SetActive(false); }},
      {"invisible", [](Object& button) { button.Add<CanvasGroup>().alpha = 0; }},
      {"off the screen", [](Object& button) { button.SetPosition({-500, 0, 0}); }},
      {"Cover", [](Object& button) { theme::AddPanel(*button.Parent(), "Cover"); }},
      {"takes no touches", [](Object& button) { button.Add<CanvasGroup>().blocksTouches = false; }},
  };
  // Each case has its own driver and button. The first tap has to work, which shows that the later
  // refusal comes from what was spoiled; the count staying at 1 shows that the refused tap never
  // reached the button.
  for (const Case& each : cases) {
    Driver driver;
    int clicks = 0;
    const theme::TextButton go =
        theme::AddButton(*Canvas::CreateOverlay("Canvas").object, "Go", "Ir", {.w = 60, .h = 24});
    go.button.onClick.Connect([&] { ++clicks; });
    driver.Tap("Ir");
    each.spoil(go.object);
    driver.Step();
    EXPECT_THAT([&] { driver.Tap(go.object); }, ThrowsMessage<DriveError>(HasSubstr(each.reason)));
    EXPECT_EQ(clicks, 1);
  }
}

// Under the driver a request is carried out in the frame that sends it, which a window's app leaves
// to its own thread: the meter times that frame without the wait.
TEST(Driver, TimesAFrameWithoutTheWaitForARequestItSends) {
  // Static because the handler below uses it without capturing it: the duration's constructor
  // takes its argument by reference, which a plain local would not allow.
  static constexpr int kServerTakes = 250;
  httplib::Server server;
  server.Get("/slow", [](const auto&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kServerTakes));
    response.body = "done";
  });
  // Binding before the thread starts makes the port known here, and one request per connection
  // leaves no idle connection open.
  const int port = server.set_keep_alive_max_count(1).bind_to_any_port("127.0.0.1");
  std::jthread listening([&server] { server.listen_after_bind(); });
  while (!server.is_running())
    std::this_thread::yield();

  Driver driver;
  std::string answer;
  const theme::TextButton go =
      theme::AddButton(*Canvas::CreateOverlay("Canvas").object, "Go", "Ir", {.w = 60, .h = 24});
  go.button.onClick.Connect([&] {
    // The address and the target are parameters and not captures: parameters live in the
    // coroutine's frame, while the lambda itself is gone once this statement ends.
    RunDetached([](std::string url, std::string& into) -> Task {
      into = (co_await Http::Send({.url = url})).body;
    }(fmt::format("http://127.0.0.1:{}/slow", port), answer));
  });
  FrameMeter meter{.drawing = [] { return true; }};
  driver.Meter(&meter);
  driver.Step(3);
  // Frames metered up to here are left out of the sum, so only those from the tap onwards count.
  const size_t before = meter.whole.size();
  const double heldBefore = Http::LockstepMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  driver.Tap("Ir");
  driver.Step(Http::kLockstepFrames + 1);
  const double elapsed =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  driver.Meter(nullptr);
  // Ends the listening loop, which the thread's destructor would otherwise wait for.
  server.stop();
  EXPECT_EQ(answer, "done");
  const double held = Http::LockstepMilliseconds() - heldBefore;
  EXPECT_GE(held, kServerTakes);
  // However slow the machine draws.
  EXPECT_LE(std::accumulate(meter.whole.begin() + before, meter.whole.end(), 0.0), elapsed - held);
}

TEST(Driver, FindsTheUncoveredSideOfA3DObject) {
  Driver driver;
  Scene scene("Test");
  theme::AddBackdrop(scene, theme::Backdrop::Sky);
  const auto addCube = [](Vec3 position) -> Object& {
    Object& cube = Object::Create("Cube");
    cube.SetPosition(position);
    cube.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Material::Lit());
    cube.Add<BoxCollider>();
    return cube;
  };
  Object& back = addCube({0, 0, 0});
  Object& front = addCube({-0.3f, 0, -3});
  driver.Step();
  // The front cube stands nearer and a little to the left, so only the right side of the back one
  // is free. The point must lie past the front one's right edge, give or take a pixel.
  EXPECT_GT(Driver::PointOn(back).x, SeenRect(front)->Max().x - 1);
  front.SetPosition({0, 0, -3});
  // Now the nearer cube covers the other completely, and there is no point left to touch.
  EXPECT_FALSE(TouchPoint(back));
}

TEST(Driver, CountsWhatAPicturePaintsPastTheRoundedCornersOfItsPanel) {
  Driver driver;
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  Image& panel = theme::AddPanel(canvas, "Panel", {.w = 120, .h = 120}, {.radius = 16});
  // The picture keeps 4 units from each side of the panel. Its square corner is then about 17 from
  // the centre of the panel's rounding, past the radius of 16; a radius of 12 shares that centre
  // and stays inside.
  Image& picture = theme::AddPanel(*panel.object, "Picture", {.w = -8, .h = -8},
                                   {.color = theme::kBlue, .radius = 0, .shadow = false});
  driver.Step();
  EXPECT_GT(PaintedPastCorners(*picture.object, panel), 0u);
  // Rounded within the panel's corners, it keeps inside them.
  picture.SetRadius(theme::Units(12));
  EXPECT_EQ(PaintedPastCorners(*picture.object, panel), 0u);
}

/// What two fingers did to an object, as a pinch-to-scale control would read them frame by frame.
class PinchTotal final : public Component {
 public:
  float scale = 1;
  float twist = 0;
  int mostFingers = 0;

  void Update() override {
    // Counted before the early return, so that frames with one finger or none are seen as well.
    mostFingers = std::max(mostFingers, Input::TouchCount());
    if (Input::TouchCount() < 2) return;
    const Pinch pinch = Input::GetPinch();
    // Each reading is the change since the frame before, so scales multiply and twists add: 1.5
    // and then 4/3 make 2.
    scale *= pinch.scale;
    twist += pinch.twist;
  }
};

TEST(Driver, PinchesAndTwistsWithTwoFingersAboutAPointAndRefusesOneOffTheScreen) {
  {
    Driver driver;
    Scene scene("Test");
    PinchTotal& total = Object::Create("Total").Add<PinchTotal>();
    driver.Step();
    driver.Pinch(Screen::Size() / 2.0f, 200, 2, 45);
    EXPECT_EQ(total.mostFingers, 2);
    EXPECT_NEAR(total.scale, 2, 0.01);
    EXPECT_NEAR(total.twist, 45, 0.1);
    driver.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
  }
  // The block above has ended its driver by now, so the two never live at once.
  AppDriver app({.driver = {.screen = kPhoneScreen}, .fresh = true, .firstScene = "Sampler"});
  PinchTotal& total = Object::Create("Total").Add<PinchTotal>();
  // In a script the scale and the twist come right after the point, whereas Pinch takes them last.
  std::istringstream script("pinch 300 400 0.5 -30 300\n");
  std::ostringstream output;
  RunScript(app, script, output);
  EXPECT_NEAR(total.scale, 0.5, 0.01);
  EXPECT_NEAR(total.twist, -30, 0.1);
  // The middle is on the screen, but only 10 pixels from its right edge, so one of the fingers
  // would land outside.
  EXPECT_THAT([&] { app.Pinch({Screen::Width() - 10.0f, 300}, 200, 1, 0); },
              ThrowsMessage<DriveError>(HasSubstr("off the screen")));
}

TEST(Script, WorksTheSamplerAndNamesTheLineThatFails) {
  AppDriver driver({.driver = {.screen = kPhoneScreen}, .fresh = true, .firstScene = "Sampler"});
  // The last command is the sixth. Help has opened a window over Play by then, so the error has to
  // give both the line and what is in the way; the output of the earlier lines is still there to
  // read.
  std::istringstream script("tap Name\ntype ñandú\ntap Help\ntree\nscene\ntap Play\n");
  std::ostringstream output;
  EXPECT_THAT([&] { RunScript(driver, script, output); },
              ThrowsMessage<DriveError>(testing::AllOf(HasSubstr("line 6"), HasSubstr("Window"))));
  EXPECT_THAT(output.str(), HasSubstr(R"("text":"ñandú")"));
  EXPECT_THAT(output.str(), HasSubstr(R"({"scene":"Sampler"})"));

  // The window must go first, as it would cover the list too.
  driver.Tap("ButtonClose");
  driver.ScrollTo(FindObject("Row5"));
  // With Row5 brought into view, Row0 has scrolled out and has no visible part left.
  EXPECT_FALSE(SeenRect(*FindObject("Row0")));
}

}  // namespace
}  // namespace brinko::drive
