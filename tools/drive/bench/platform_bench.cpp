/*
 * Times whole frames of three crowded scenes: ten thousand objects that update and wait, a board
 * of picture cards, and a field of turning letters. Each benchmark makes its driver before it
 * fills the world, and reports the median of repeated steps. The first steps through the driver;
 * the other two step the world with drawing asked for.
 */
#include "platform/assets/resources.h"
#include "platform/model/model.h"
#include "platform/render/frame.h"
#include "platform/scene/time.h"
#include "theme/theme.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/driver/driver.h"

namespace brinko::drive {
namespace {

constexpr double kFrameBudget = 16;

class Busy final : public Component {
 public:
  // An hour's wait, so that the task is still pending in the frames that are timed.
  void Start() override { Run(WaitLong()); }
  void Update() override { age += Time::Delta(); }

 private:
  static Task WaitLong() { co_await Seconds(3600); }

  float age = 0;
};

class Tumbling final : public Component {
 public:
  // Turns a little in every update, so that no letter stands still between two drawn frames.
  void Update() override { object->Rotate({0, 1, 0.3f}); }
};

double DrawnFrameMilliseconds() {
  return MedianMilliseconds(60, [] { World::Current().Step(Frame::Draw); });
}

}  // namespace

Figures BenchObjects(const BenchOptions&) {
  Driver driver;
  for (int index = 0; index < 10'000; ++index) {
    Object::Create("Busy").Add<Busy>();
  }
  return {{"10,000 objects with an update and a waiting task",
           MedianMilliseconds(300, [&] { driver.Step(); }), "ms", 1}};
}

Figures BenchBoard(const BenchOptions&) {
  const Driver driver;
  Scene scene("Board");
  theme::AddBackdrop(scene, theme::Backdrop::Meadow);
  Object& canvas = *Canvas::CreateOverlay("Canvas").object;
  Object& grid = *theme::AddGrid(canvas, "Cards", {}, {.cell = {62, 72}, .columns = 3}).object;
  for (int index = 0; index < 12; ++index) {
    theme::AddCaptionedCard(grid, "Card", {},
                            theme::Picture(fmt::format("Sampler/picture_{}", index)), "mariposa");
  }
  return {{"a board of 12 picture cards", DrawnFrameMilliseconds(), "ms", kFrameBudget}};
}

Figures BenchLetters(const BenchOptions&) {
  constexpr int kColumns = 20;
  constexpr int kRows = 30;
  const Driver driver;
  Scene scene("Letters");
  theme::AddBackdrop(scene, theme::Backdrop::Space).object->SetPosition({0, 0, -32});
  for (int index = 0; index < kColumns * kRows; ++index) {
    // The alphabet starts again after 26 letters, so the 600 use every model, 23 or 24 times each.
    const char letter = static_cast<char>('a' + index % 26);
    Object& model = Resources::Load<Model>(fmt::format("Prefabs/Letters Numbers/letter_{}", letter))
                        ->Instantiate();
    const Bounds bounds = theme::DrawnBounds(model).value();
    // Dividing by the measured height evens out the models: one 2.5 units tall is scaled by 0.4 to
    // a height of 1, which the spacing of 1.1 relies on.
    model.SetLocalScale(model.LocalScale() / bounds.Size().y);
    // Integer division gives the row. Index 0 lands at (-11, -16.5) and index 599, column 19 of
    // row 29, at (9.9, 15.4), so the field is roughly centred.
    model.SetPosition(Vec3(index % kColumns - kColumns / 2, index / kColumns - kRows / 2, 0) *
                      1.1f);
    model.Add<Tumbling>();
  }
  return {{"a field of 600 3D letters", DrawnFrameMilliseconds(), "ms", kFrameBudget}};
}

}  // namespace brinko::drive
