// Where all that a changed part of the screen shows is flat, the processor paints it rather than
// GL: it must look as GL would paint it, to a level or two.

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/render/kept_film.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queue.h"
#include "platform/render/shape_style.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"
#include "tests/platform/render/square_in_a_view.h"
#include "tests/support/heap_held.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

constexpr int kRoundingLevels = 2 + kGlRoundsFurther;

struct Sketch final : Drawable {
  void DrawOverlay(RenderQueue& queue) override {
    if (draw) draw(queue.AddList(order));
  }
  std::function<void(DrawList&)> draw;
  DrawOrder order;
};

Mat4 Turned(Vec2 at, float degrees, float scale = 1) {
  return ComposeMatrix(Vec3(at, 0), Quat(glm::radians(Vec3(0, 0, degrees))), Vec3(scale));
}

/// Of 64 texels square: hues across, alpha up, and a hard edge of opaque texels down the middle.
Asset<Texture> Pattern() {
  auto picture = MakeAsset<Texture>(64, 64);
  const auto pixels = picture->EditPixels();
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool edge = x == 31 || x == 32;
      pixels[y * 64 + x] = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - y * 3),
                            static_cast<uint8_t>((x * y) % 256),
                            static_cast<uint8_t>(edge ? 255 : y * 4)};
    }
  }
  picture->mipmaps = true;
  return picture;
}

/// Of 64 texels square: an opaque figure of many hues, with clear texels beside it, as many at
/// each side as given.
Asset<Texture> FigureWithin(int left, int bottom, int right, int top) {
  auto picture = MakeAsset<Texture>(64, 64);
  const auto pixels = picture->EditPixels();
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool shown = x >= left && x < 64 - right && y >= bottom && y < 64 - top;
      pixels[y * 64 + x] =
          shown ? Pixel{static_cast<uint8_t>(255 - x * 3), static_cast<uint8_t>(y * 4),
                        static_cast<uint8_t>((x * y) % 256), 255}
                : Pixel{};
    }
  }
  picture->mipmaps = true;
  return picture;
}

/// Clear at its sides, a texel wide at the left and six at the top, as a toy's picture is.
Asset<Texture> Figure() {
  return FigureWithin(1, 3, 2, 6);
}

/// Clear for `border` texels all around.
Asset<Texture> FramedFigure(int border) {
  return FigureWithin(border, border, border, border);
}

Asset<Texture> Glyphs() {
  auto atlas = MakeAsset<Texture>(32, 32, Texture::Format::Alpha);
  const auto coverage = atlas->EditCoverage(atlas->Area());
  for (int index = 0; index < 32 * 32; ++index)
    coverage[index] = static_cast<uint8_t>((index * 37) % 256);
  return atlas;
}

/// A pale screen of 240 by 200 pixels, and a sketch on the overlay that each case draws.
class OnProcessor : public testing::Test {
 protected:
  OnProcessor() {
    Screen::SetShape({{240, 200}, 240});
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = Color(0.9f, 0.95f, 0.8f);
    sketch.object->name = "Sketch";
  }
  ~OnProcessor() override { Screen::SetShape(kTabletScreen); }

  /// Draws the sketch where there was nothing, as the app does, and then afresh on GL: the number
  /// of pixels that differ by more than rounding, and where the first of them is.
  std::string Differences(std::function<void(DrawList&)> draw) {
    sketch.draw = nullptr;
    Frame::DrawAfresh();
    Frame::Grab();
    sketch.draw = std::move(draw);
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    Frame::DrawAfresh();
    const Asset<Texture> drawn = Frame::Grab();
    if (stats.pixelsOnProcessor == 0 || stats.pixelsOnProcessor != stats.pixelsDrawn)
      return fmt::format("{} of {} pixels painted by the processor", stats.pixelsOnProcessor,
                         stats.pixelsDrawn);
    return Differing(*painted, *drawn);
  }

  /// The number of pixels that differ by more than rounding, and where the first of them is.
  static std::string Differing(const Texture& painted, const Texture& drawn) {
    int differing = 0;
    std::string first;
    for (int y = 0; y < drawn.Height(); ++y) {
      for (int x = 0; x < drawn.Width(); ++x) {
        const Pixel one = painted.Pixels()[y * drawn.Width() + x];
        const Pixel other = drawn.Pixels()[y * drawn.Width() + x];
        const int most = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                                   std::abs(one.b - other.b), std::abs(one.a - other.a)});
        if (most <= kRoundingLevels) continue;
        if (differing++ == 0)
          first = fmt::format(" from ({}, {}) by {}: {},{},{},{} against {},{},{},{}", x, y, most,
                              one.r, one.g, one.b, one.a, other.r, other.g, other.b, other.a);
      }
    }
    return fmt::format("{} pixels differ{}", differing, first);
  }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  Sketch& sketch = Object::Create("Sketch").Add<Sketch>();
};

TEST_F(OnProcessor, ShapesPicturesAndTextLookAsGlPaintsThem) {
  const Asset<Texture> pattern = Pattern();
  const Asset<Texture> glyphs = Glyphs();
  const Asset<Texture> figure = Figure();
  struct Case {
    std::string_view what;
    std::function<void(DrawList&)> draw;
  };
  const Case cases[] = {
      {"rounded corners of their own, on fractional pixels",
       [](DrawList& list) {
         list.AddRounded({{20.5f, 30.25f}, {70.3f, 40.7f}}, {.radii = {4, 10, 0, 20}},
                         Color(0.2f, 0.5f, 0.9f, 0.8f));
       }},
      {"a border and a soft edge",
       [](DrawList& list) {
         list.AddRounded({{30, 40}, {60, 60}}, {.radii = CornerRadii::All(30), .border = 3.5f},
                         Color(1, 0.8f, 0.3f, 0.6f));
         list.AddRounded({{120.5f, 50.5f}, {80, 40}},
                         {.radii = CornerRadii::All(12), .softness = 6},
                         Color(0.1f, 0.1f, 0.3f, 0.3f));
       }},
      {"a soft shadow",
       [](DrawList& list) {
         list.AddRounded({{20.5f, 50.5f}, {180, 90}},
                         {.radii = CornerRadii::All(16), .softness = 4.7f},
                         Color(0.17f, 0.18f, 0.36f, 0.2f));
       }},
      {"turned and grown, as a pulsing ring",
       [](DrawList& list) {
         list.SetTransform(Turned({120.3f, 100.6f}, 37, 1.37f));
         list.AddRounded({{-30, -30}, {60, 60}}, {.radii = CornerRadii::All(30), .border = 4},
                         Color(1, 0.83f, 0.31f, 0.4f));
       }},
      {"a picture upright, larger, between texels",
       [&](DrawList& list) { list.AddQuad({{13.4f, 21.7f}, {87.7f, 88.1f}}, kWhite, {pattern}); }},
      {"a picture turned and made smaller, from a smaller level, with smooth edges",
       [&](DrawList& list) {
         list.SetTransform(Turned({110.6f, 95.2f}, 12, 0.65f));
         list.AddRounded({{-64, -64}, {128, 128}}, {}, kWhite, {pattern});
         list.SetTransform(Turned({40.2f, 150.9f}, -8, 0.3f));
         list.AddRounded({{-64, -64}, {128, 128}}, {}, Color(1, 1, 1, 0.7f), {pattern});
       }},
      {"a picture with rounded corners, turned, and one upright over it",
       [&](DrawList& list) {
         list.SetTransform(Turned({90.3f, 100.8f}, 17, 1.1f));
         list.AddRounded({{-40, -40}, {80, 80}}, {.radii = CornerRadii::All(12)}, kWhite,
                         {pattern});
         list.SetTransform(Turned({170.6f, 90.2f}, 0, 0.9f));
         list.AddRounded({{-32, -32}, {64, 64}}, {.radii = {20, 4, 0, 9}}, kWhite, {pattern});
       }},
      {"grey, a silhouette, nearest texels and repeats",
       [&](DrawList& list) {
         list.AddQuad({{5, 5}, {60, 60}}, kWhite, {pattern, PaintMode::Grey});
         list.AddQuad({{70, 5}, {60, 60}}, kRed, {pattern, PaintMode::Silhouette});
         list.AddQuad({{135, 5}, {60, 60}}, kWhite, {glyphs}, {{-0.3f, -0.2f}, {2.1f, 1.7f}});
       }},
      {"text, tinted",
       [&](DrawList& list) {
         list.AddQuad({{20.5f, 100}, {97, 41}}, Color(0.17f, 0.18f, 0.36f), {glyphs});
       }},
      {"colours that change across a shape, and added light",
       [&](DrawList& list) {
         const DrawVertex corners[] = {{{10, 10, 0}, {0, 0}, kRed},
                                       {{110, 10, 0}, {1, 0}, kGreen.WithAlpha(0.5f)},
                                       {{110, 90, 0}, {1, 1}, kBlue},
                                       {{10, 90, 0}, {0, 1}, kWhite.WithAlpha(0.2f)}};
         list.AddQuads(corners);
         list.AddQuad({{60, 60}, {100, 80}}, Color(0.3f, 0.2f, 0.1f),
                      {.texture = pattern, .additive = true});
       }},
      {"circles, pills and thin shapes, filled, faded and soft, at fractional places",
       [](DrawList& list) {
         list.AddRounded({{10.3f, 12.6f}, {41.9f, 41.9f}}, {.radii = CornerRadii::All(20.95f)},
                         Color(0.36f, 0.27f, 0.67f));
         list.AddRounded({{60.7f, 10.2f}, {77, 19}}, {.radii = CornerRadii::All(9.5f)}, kWhite);
         list.AddRounded({{55.5f, 40.5f}, {90, 30}},
                         {.radii = CornerRadii::All(15), .softness = 4.7f},
                         Color(0.03f, 0.04f, 0.07f, 0.2f));
         list.AddRounded({{150.2f, 20.8f}, {2.6f, 60}}, {.radii = CornerRadii::All(1.3f)}, kBlue);
         list.AddRounded({{160.6f, 20.1f}, {7.3f, 7.3f}}, {.radii = CornerRadii::All(3.65f)},
                         Color(1, 0, 0, 0.6f));
         list.AddRounded({{20.1f, 120.4f}, {97.3f, 29.7f}}, {.radii = {24, 3, 0, 11}},
                         Color(0.2f, 0.6f, 0.3f, 0.9f));
       }},
      {"thick borders, soft and with corners of their own, turned and grown",
       [](DrawList& list) {
         list.AddRounded({{15.3f, 20.6f}, {90.2f, 70.7f}},
                         {.radii = {6, 25, 0, 14}, .border = 11.3f, .softness = 2.5f},
                         Color(0.3f, 0.7f, 0.4f, 0.7f));
         list.SetTransform(Turned({170.2f, 110.4f}, 29, 1.6f));
         list.AddRounded({{-25, -25}, {50, 50}}, {.radii = CornerRadii::All(25), .border = 7},
                         Color(1, 0.83f, 0.31f, 0.11f));
       }},
      {"a ring that fades beneath a veil and the soft shadow of a panel, as beside a window",
       [](DrawList& list) {
         list.AddRounded({{60.5f, 40.5f}, {160, 120}}, {.radii = CornerRadii::All(20)},
                         Color(0.36f, 0.27f, 0.67f));
         list.SetTransform(Turned({150.4f, 120.3f}, 0, 1.43f));
         list.AddRounded({{-30, -30}, {60, 60}}, {.radii = CornerRadii::All(30), .border = 4.5f},
                         Color(0.98f, 0.81f, 0.3f, 0.37f));
         list.SetTransform(Turned({0, 0}, 0));
         list.AddQuad({{0, 0}, {240, 200}}, Color(0.11f, 0.12f, 0.24f, 0.55f));
         list.AddRounded({{10.5f, 20.5f}, {130, 110}},
                         {.radii = CornerRadii::All(18), .border = 9, .softness = 7.3f},
                         Color(0.17f, 0.18f, 0.36f, 0.2f));
       }},
      {"a circle in a ring, turned, as a glowing button",
       [](DrawList& list) {
         list.SetTransform(Turned({150.4f, 120.3f}, 23, 0.92f));
         list.AddRounded({{-21, -21}, {42, 42}}, {.radii = CornerRadii::All(21)},
                         Color(0.46f, 0.31f, 0.84f));
         list.AddRounded({{-27, -27}, {54, 54}}, {.radii = CornerRadii::All(27), .border = 4.1f},
                         Color(0.98f, 0.81f, 0.3f, 0.98f));
       }},
      {"pictures a few pixels wide, clear in places and opaque in others, and turned",
       [&](DrawList& list) {
         list.AddQuad({{3.3f, 7.1f}, {1, 45}}, kWhite, {pattern});
         list.AddQuad({{8.6f, 7.4f}, {3, 45}}, kWhite, {pattern});
         list.AddQuad({{15.2f, 7.9f}, {7, 45}}, kWhite, {pattern});
         list.AddQuad({{30.5f, 7.5f}, {64, 64}}, kWhite, {pattern});
         list.SetTransform(Turned({160.3f, 120.7f}, -11, 0.7f));
         list.AddRounded({{-64, -64}, {128, 128}}, {}, kWhite, {pattern});
       }},
      {"a picture clear about a figure, with rounded corners, upright and turned, larger and "
       "smaller",
       [&](DrawList& list) {
         list.SetTransform(Turned({60.3f, 60.7f}, 14, 1.3f));
         list.AddRounded({{-32, -32}, {64, 64}}, {.radii = CornerRadii::All(10)}, kWhite, {figure});
         list.SetTransform(Turned({170.6f, 70.2f}, -23, 0.8f));
         list.AddRounded({{-32, -32}, {64, 64}}, {.radii = CornerRadii::All(14)}, kWhite, {figure});
         list.SetTransform(Turned({150.2f, 150.4f}, 0, 1.1f));
         list.AddRounded({{-32.3f, -32.6f}, {64, 64}}, {.radii = CornerRadii::All(6)}, kWhite,
                         {figure});
         list.SetTransform(Turned({50.6f, 160.1f}, 90, 0.9f));
         list.AddRounded({{-32, -32}, {64, 64}}, {.radii = {16, 2, 0, 8}}, kWhite, {figure});
       }},
      {"within a clip",
       [&](DrawList& list) {
         list.PushClip({{40.5f, 30.2f}, {90, 70}});
         list.AddQuad({{0, 0}, {240, 200}}, kWhite, {pattern});
         list.AddRounded({{100, 80}, {80, 80}}, {.radii = CornerRadii::All(40)}, kBlue);
         list.PopClip();
         list.AddRounded({{150, 120}, {60, 50}}, {.radii = CornerRadii::All(8)}, kRed);
       }},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Differences(each.draw), "0 pixels differ") << each.what;
  }
}

// What a frame works out of each command of the overlay, and where its triangles fall, is taken
// from the frame before while the command paints the same. Each change below shows in the very
// next frame, as GL paints it: to the pixels of a picture that a command shows, or how it
// repeats, to one corner of a triangle, to the colour of a shape whose corners lie further along
// the list than before, and to the turns of two lists that overlap.
TEST_F(OnProcessor, AChangeThatOnlyACommandsPaintingShowsIsPaintedInTheNextFrame) {
  const Asset<Texture> pattern = Pattern();
  int earlier = 1;
  float tip = 60;
  Color last = kBlue;
  sketch.draw = [&](DrawList& list) {
    for (int each = 0; each < earlier; ++each) {
      list.AddRounded({{10.5f + 14 * each, 10.5f}, {12, 12}}, {.radii = CornerRadii::All(4)}, kRed);
    }
    list.AddQuad({{20.5f, 40.5f}, {64, 64}}, kWhite, {pattern}, {{-0.25f, 0}, {1.5f, 1}});
    const DrawVertex corners[] = {{{100, 40, 0}, {0, 0}, kGreen},
                                  {{140, 40, 0}, {1, 0}, kGreen},
                                  {{120, tip, 0}, {0.5f, 1}, kGreen}};
    const uint32_t triangle[] = {0, 1, 2};
    list.AddTriangles(corners, triangle);
    list.AddRounded({{150.5f, 130.5f}, {50, 40}}, {.radii = CornerRadii::All(6)}, last);
  };
  Sketch& above = Object::Create("Above").Add<Sketch>();
  above.order.sortingOrder = 1;
  above.draw = [](DrawList& list) {
    list.AddRounded({{170.5f, 100.5f}, {50, 60}}, {.radii = CornerRadii::All(10)},
                    Color(0.2f, 0.8f, 0.3f));
  };
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"the picture's pixels",
       [&] {
         const auto pixels = pattern->EditPixels();
         std::fill_n(pixels.begin() + 32 * 64, 64, Pixel{255, 0, 0, 255});
       }},
      {"how the picture repeats", [&] { pattern->wrap = Texture::Wrap::Repeat; }},
      {"one corner of a triangle", [&] { tip = 75; }},
      {"the colour of a shape further along the list",
       [&] {
         earlier = 2;
         last = Color(1, 0.8f, 0.2f);
       }},
      {"the turns of two lists", [&] { above.order.sortingOrder = -1; }},
  };
  Frame::DrawAfresh();
  Frame::Grab();
  // Twice as it is, so that the second frame takes all from the first.
  Frame::Grab();
  for (const auto& [what, change] : changes) {
    change();
    const Asset<Texture> painted = Frame::Grab();
    EXPECT_GT(Frame::LastStats().pixelsDrawn, 0) << what;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << what;
    Frame::Grab();
  }
}

// Still shapes beside one that moves are painted again in each frame, within what changed, from
// what was worked out for them in the frames before, until they change: each frame looks as GL
// paints it.
/// Sixteen pictures of 300 texels square, painted small and smooth: more texels than the processor
/// keeps of the pictures that it samples, each picture's a number of them that is no power of two.
class ManyPictures : public OnProcessor {
 protected:
  ManyPictures() {
    for (int index = 0; index < 16; ++index) {
      auto picture = MakeAsset<Texture>(300, 300);
      std::ranges::fill(picture->EditPixels(),
                        Pixel{static_cast<uint8_t>(index * 15), 90, 40, 255});
      pictures.push_back(picture);
    }
  }

  /// Paints them on the processor: the bytes that the heap then holds more than before.
  size_t Painted() {
    // As at the start of a scene, with nothing kept of the one before.
    Frame::LetGoOfScene();
    sketch.draw = nullptr;
    Frame::DrawAfresh();
    Frame::Grab();
    const size_t before = HeldBytes();
    sketch.draw = [&](DrawList& list) {
      for (int index = 0; index < 16; ++index)
        list.AddQuad({{10.0f + index % 4 * 50, 10.0f + index / 4 * 45}, {30, 30}}, kWhite,
                     {pictures[index]});
    };
    Frame::Grab();
    EXPECT_EQ(Frame::LastStats().pixelsOnProcessor, Frame::LastStats().pixelsDrawn);
    return HeldBytes() - std::min(HeldBytes(), before);
  }

  static constexpr size_t kMostKept = size_t{4} << 20;
  std::vector<Asset<Texture>> pictures;
};

TEST_F(ManyPictures, TheTexelsKeptOfPicturesTheProcessorSamplesStayWithinTheirBound) {
  if (!HeapIsCounted()) GTEST_SKIP() << "the heap does not count what it holds here";
  const size_t held = Painted();
  EXPECT_GT(held, kMostKept / 2);
  EXPECT_LT(held, kMostKept + kMostKept / 8);
}

TEST_F(ManyPictures, TheTexelsKeptOfAScenesPicturesGoWithIt) {
  if (!HeapIsCounted()) GTEST_SKIP() << "the heap does not count what it holds here";
  const size_t held = Painted();
  const size_t before = HeldBytes();
  Frame::LetGoOfScene();
  EXPECT_GT(before - std::min(before, HeldBytes()), held / 2);
}

TEST_F(OnProcessor, StillShapesAroundOneThatMovesLookAsGlPaintsThem) {
  float across = 20;
  Color shadow(0.17f, 0.18f, 0.36f, 0.2f);
  sketch.draw = [&](DrawList& list) {
    list.AddRounded({{20.5f, 50.5f}, {150, 60}}, {.radii = CornerRadii::All(16), .softness = 6},
                    shadow);
    list.AddRounded({{150.3f, 90.6f}, {56, 56}},
                    {.radii = CornerRadii::All(28), .border = 6.5f, .softness = 1.5f}, kWhite);
    list.AddRounded({{156.8f, 97.1f}, {43, 43}}, {.radii = CornerRadii::All(21.5f)},
                    Color(0.46f, 0.31f, 0.84f));
  };
  Object::Create("Moving").Add<Sketch>().draw = [&](DrawList& list) {
    list.AddRounded({{across, 70.4f}, {24, 24}}, {.radii = CornerRadii::All(12)}, kRed);
  };
  Frame::DrawAfresh();
  Frame::Grab();
  for (int frame = 0; frame < 12; ++frame) {
    across += 13.7f;
    if (frame == 6) shadow = shadow.WithAlpha(0.35f);
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_EQ(stats.pixelsOnProcessor, stats.pixelsDrawn) << "frame " << frame;
    if (frame != 6) EXPECT_LT(stats.pixelsDrawn, 40 * 40 * 2) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
}

// Rounded shapes that one command paints, as the buttons of a corner are, with a ring among them
// that grows and slides, as a button's focus does: only where the ring was and is is painted again,
// and a change to how the command paints them all paints all of them again. Each frame looks as GL
// paints it.
TEST_F(OnProcessor, AShapeThatChangesAmongOthersOfItsCommandLooksAsGlPaintsIt) {
  float grown = 0;
  bool additive = false;
  sketch.draw = [&](DrawList& list) {
    const Paint paint{.additive = additive};
    list.AddRounded({{20.5f, 30.5f}, {60, 50}}, {.radii = CornerRadii::All(12)}, kBlue, paint);
    list.AddRounded({{100 + 4 * grown, 90 - grown}, {40 + 2 * grown, 40 + 2 * grown}},
                    {.radii = CornerRadii::All(20 + grown), .border = 3},
                    Color(1, 0.8f, 0.2f, 0.8f), paint);
    list.AddRounded({{30.5f, 130.5f}, {70, 40}}, {.radii = CornerRadii::All(8)},
                    Color(0.46f, 0.31f, 0.84f), paint);
  };
  Frame::DrawAfresh();
  Frame::Grab();
  for (int frame = 0; frame < 8; ++frame) {
    grown += 1.7f;
    if (frame == 5) additive = true;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_EQ(stats.pixelsOnProcessor, stats.pixelsDrawn) << "frame " << frame;
    // About the ring, before and after.
    if (frame != 5) EXPECT_LT(stats.pixelsDrawn, 90 * 80) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
}

// A ring that grows and fades about a button, as a focus does, paints nothing within its hole:
// where that is known, of a ring that stands upright, what lies there is not painted again, the
// button's middle and the picture on it. Each frame looks as GL paints it, turned or not.
TEST_F(OnProcessor, WhatARingThatGrowsHoldsWithinItsHoleIsNotPaintedAgain) {
  const Asset<Texture> picture = Pattern();
  for (const float degrees : {0.0f, 30.0f}) {
    float grown = 0;
    float alpha = 1;
    sketch.draw = [&](DrawList& list) {
      list.SetTransform(Turned({120, 100}, degrees));
      list.AddRounded({{-30, -30}, {60, 60}}, {.radii = CornerRadii::All(30)}, kBlue);
      const float half = 48 + grown;
      list.AddRounded({{-half, -half}, {2 * half, 2 * half}},
                      {.radii = CornerRadii::All(half), .border = 4 + grown / 8, .softness = 2},
                      Color(1, 0.8f, 0.2f, alpha));
      list.AddQuad({{-24, -24}, {48, 48}}, kWhite, {.texture = picture});
    };
    Frame::DrawAfresh();
    Frame::Grab();
    for (int frame = 0; frame < 6; ++frame) {
      grown += 2.3f;
      alpha -= 0.13f;
      const Asset<Texture> painted = Frame::Grab();
      const Frame::Stats stats = Frame::LastStats();
      EXPECT_EQ(stats.pixelsOnProcessor, stats.pixelsDrawn) << degrees << "° frame " << frame;
      // Of the ring's box as it grew, with the margin about it, all but the middle of its hole.
      const int box = static_cast<int>(2 * (48 + grown)) + 12;
      if (degrees == 0) EXPECT_LT(stats.pixelsDrawn, box * box * 17 / 20) << "frame " << frame;
      Frame::DrawAfresh();
      EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ")
          << degrees << "° frame " << frame;
    }
  }
}

// A ring that pulses around a button beside a window, beneath the window's veil and the soft edge
// of its panel's shadow, fading as it grows: each frame the processor paints about the ring, three
// see-through colours deep, and looks as GL paints it.
TEST_F(OnProcessor, ARingThatPulsesBeneathAWindowsVeilLooksAsGlPaintsIt) {
  float phase = 0;
  sketch.draw = [&](DrawList& list) {
    list.AddRounded({{150.5f, 110.5f}, {40, 40}}, {.radii = CornerRadii::All(20)},
                    Color(0.36f, 0.27f, 0.67f));
    list.SetTransform(Turned({170.5f, 130.5f}, 0, 1 + 0.5f * phase));
    list.AddRounded({{-23, -23}, {46, 46}}, {.radii = CornerRadii::All(23), .border = 3},
                    Color(0.98f, 0.81f, 0.3f, 1 - phase * phase));
    list.SetTransform(Turned({0, 0}, 0));
    list.AddQuad({{0, 0}, {240, 200}}, Color(0.11f, 0.12f, 0.24f, 0.55f));
    list.AddRounded({{10.5f, 10.5f}, {135, 105}},
                    {.radii = CornerRadii::All(14), .border = 8, .softness = 7},
                    Color(0.11f, 0.12f, 0.24f, 0.2f));
  };
  Frame::DrawAfresh();
  Frame::Grab();
  for (int frame = 1; frame <= 12; ++frame) {
    phase = frame / 12.0f;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_EQ(stats.pixelsOnProcessor, stats.pixelsDrawn) << "frame " << frame;
    EXPECT_GT(stats.pixelsDrawn, 0) << "frame " << frame;
    EXPECT_LT(stats.pixelsDrawn, 90 * 90) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
}

// A change that only GL paints, within a mask, and three far from it and from each other: GL
// paints the one and the processor the others, each apart, where they are small; where they are
// not, GL paints them all, in as few passes as it can. Every frame looks as GL paints it whole.
TEST_F(OnProcessor, WhereOnlyGlPaintsAChangeTheProcessorStillPaintsSmallOthersApart) {
  float across = 20;
  float side = 12;
  sketch.draw = [&](DrawList& list) {
    list.BeginMask();
    list.AddRounded({{150, 100}, {70, 70}}, {.radii = CornerRadii::All(20)}, kWhite);
    list.EndMask();
    list.AddQuad({{across + 130.5f, 120.5f}, {20, 20}}, kBlue);
    list.PopClip();
    for (const Vec2& at : {Vec2(0, 10.5f), Vec2(0, 150.5f), Vec2(170, 10.5f)})
      list.AddRounded({at + Vec2(across, 0), Vec2(side)}, {.radii = CornerRadii::All(6)}, kRed);
  };
  Frame::DrawAfresh();
  Frame::Grab();
  for (int frame = 0; frame < 6; ++frame) {
    const bool small = frame < 3;
    if (!small) side = 36;
    across += 3.3f;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    if (small) {
      EXPECT_EQ(stats.areasDrawn, 4) << "frame " << frame;
      // The three squares' old and new places.
      EXPECT_GT(stats.pixelsOnProcessor, 3 * 18 * 18) << "frame " << frame;
      EXPECT_LT(stats.pixelsOnProcessor, stats.pixelsDrawn) << "frame " << frame;
    } else {
      EXPECT_LE(stats.areasDrawn, 2) << "frame " << frame;
      EXPECT_EQ(stats.pixelsOnProcessor, 0) << "frame " << frame;
    }
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
}

// Two changes that only GL paints, within masks far apart, and a small one that the processor
// paints, far from both: GL paints them all, in as few passes as it can, and none apart.
TEST_F(OnProcessor, WhereGlPaintsApartTheProcessorPaintsNoneBeside) {
  float across = 20;
  sketch.draw = [&](DrawList& list) {
    for (const Vec2& at : {Vec2(150, 110), Vec2(10, 10)}) {
      list.BeginMask();
      list.AddRounded({at, {70, 70}}, {.radii = CornerRadii::All(20)}, kWhite);
      list.EndMask();
      list.AddQuad({at + Vec2(across - 19.5f, 20.5f), {20, 20}}, kBlue);
      list.PopClip();
    }
    list.AddRounded({{across + 10, 160.5f}, Vec2(12)}, {.radii = CornerRadii::All(6)}, kRed);
  };
  Frame::DrawAfresh();
  Frame::Grab();
  for (int frame = 0; frame < 3; ++frame) {
    across += 3.3f;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_LE(stats.areasDrawn, 2) << "frame " << frame;
    EXPECT_EQ(stats.pixelsOnProcessor, 0) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
}

// A command of rounded shapes, as a board's cards, of which two far apart change: the processor
// paints about each of them, and GL, whose every pass draws every list that meets it, paints the
// command's whole area in one pass where it is small; where it is large, the pixels between them
// cost more than a pass, and GL paints about each. Each frame looks as GL paints it afresh.
TEST_F(OnProcessor, ShapesOfACommandThatChangeFarApartArePaintedOnGlInOnePassWhereItIsSmall) {
  const struct {
    float scale;
    bool onGl;
    int areas;
  } cases[] = {{1, false, 2}, {1, true, 1}, {3.3f, true, 2}};
  for (const auto& [scale, onGl, areas] : cases) {
    SCOPED_TRACE(
        fmt::format("{} times as far apart, {}", scale, onGl ? "on GL" : "on the processor"));
    const Vec2 screen = Vec2(240, 200) * scale;
    Screen::SetShape({{RoundToInt(screen.x), RoundToInt(screen.y)}, 240});
    const Vec2 card(60, 50);
    float lit = 0;
    sketch.draw = [&](DrawList& list) {
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
          const bool changes = row == column && row != 1;
          list.AddRounded({Vec2(10 + 75 * column, 10 + 62 * row) * scale + Vec2(0.5f), card},
                          {.radii = CornerRadii::All(10)},
                          changes ? Color(0.2f + lit, 0.4f, 0.8f) : kBlue);
        }
      }
      if (!onGl) return;
      // Nothing that it shows, within a mask, which only GL paints.
      list.BeginMask();
      list.AddQuad({{0, 0}, {1, 1}}, kWhite);
      list.EndMask();
      list.AddQuad({{0, 0}, screen}, kWhite.WithAlpha(0.001f));
      list.PopClip();
    };
    Frame::DrawAfresh();
    Frame::Grab();
    lit = 0.3f;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_EQ(stats.areasDrawn, areas);
    EXPECT_EQ(stats.pixelsOnProcessor, onGl ? 0 : stats.pixelsDrawn);
    // The changed cards' places, their smoothed edges around them, or the command's whole area.
    EXPECT_LT(stats.pixelsDrawn, areas == 2 ? 3 * card.x * card.y : screen.x * screen.y * 9 / 10);
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ");
  }
}

// A change that only GL paints, within a mask, and far from it a stack of shapes, each its own
// command, that all change: the frame has a pass of GL anyway. The processor paints each layer of
// the stack one by one on the game's thread, where GL's threads share its pixels once: a small
// stack costs GL more in its calls, and the processor paints it beside; a large one costs the
// processor more, and GL paints it too. Each frame looks as GL paints it afresh.
TEST_F(OnProcessor, AStackOfShapesBesideGlIsPaintedWhereItsLayersCostLess) {
  Screen::SetShape({{800, 640}, 240});
  for (const auto& [side, onProcessor] : {std::pair{120.0f, true}, {300.0f, false}}) {
    SCOPED_TRACE(fmt::format("a stack {} pixels wide", side));
    float lit = 0;
    sketch.draw = [&](DrawList& list) {
      list.BeginMask();
      list.AddRounded({{700, 20}, {60, 60}}, {.radii = CornerRadii::All(20)}, kWhite);
      list.EndMask();
      list.AddQuad({{710.5f + 20 * lit, 40.5f}, {20, 20}}, kBlue);
      list.PopClip();
      for (int layer = 0; layer < 5; ++layer) {
        list.AddRounded({Vec2(100.5f + 2 * layer, 200.5f), Vec2(side - 4 * layer)},
                        {.radii = CornerRadii::All(16)}, Color(0.2f + lit, 0.1f * layer, 0.6f));
      }
    };
    Frame::DrawAfresh();
    Frame::Grab();
    lit = 0.3f;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_EQ(stats.areasDrawn, 2);
    // The stack's place and its smoothed edges, or none.
    if (onProcessor) {
      EXPECT_GT(stats.pixelsOnProcessor, side * side);
      EXPECT_LT(stats.pixelsOnProcessor, (side + 20) * (side + 20));
    } else {
      EXPECT_EQ(stats.pixelsOnProcessor, 0);
    }
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ");
  }
}

// A stack of pictures, each its own command, that moves by a pixel: few pixels, many layers deep.
// Shown as they are, the processor copies and blends them and paints the frame; tinted, as text
// is, it works out each pixel on its own, which costs more than GL's passes, and GL paints it.
TEST_F(OnProcessor, AFrameOfFewPixelsManyTintedPicturesDeepIsPaintedOnGl) {
  const std::array<Asset<Texture>, 2> pictures{Glyphs(), Glyphs()};
  for (const Color tint : {kWhite, Color(0.17f, 0.18f, 0.36f)}) {
    const bool tinted = tint != kWhite;
    SCOPED_TRACE(tinted ? "tinted" : "as they are");
    float across = 40.5f;
    sketch.draw = [&](DrawList& list) {
      for (int layer = 0; layer < 50; ++layer)
        list.AddQuad({{across, 60.5f}, {80, 80}}, tint, {pictures[layer % 2]});
    };
    Frame::DrawAfresh();
    Frame::Grab();
    across += 1;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_GT(stats.pixelsDrawn, 80 * 80);
    EXPECT_LT(stats.pixelsDrawn, 90 * 90);
    EXPECT_EQ(stats.pixelsOnProcessor, tinted ? 0 : stats.pixelsDrawn);
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ");
  }
}

// Over a picture that covers the screen, as the main scene's sky does, the processor paints what
// moves from the backdrop kept for it, and a new picture in its place shows from the frame it
// comes in.
TEST_F(OnProcessor, ShapesThatMoveOverABackdropLookAsGlPaintsThem) {
  const Asset<Texture> sky = TwoTone(Color(0.6f, 0.8f, 1), Color(0.3f, 0.5f, 0.9f));
  const Asset<Texture> dusk = TwoTone(Color(0.9f, 0.6f, 0.4f), Color(0.4f, 0.2f, 0.5f));
  camera.background = sky;
  Vec2 corner(20.3f, 30.6f);
  sketch.draw = [&](DrawList& list) {
    list.AddRounded({corner, {40, 30}}, {.radii = CornerRadii::All(8)}, kBlue.WithAlpha(0.7f));
  };
  Frame::DrawAfresh();
  Frame::Grab();
  int onProcessor = 0;
  for (int frame = 0; frame < 8; ++frame) {
    corner += Vec2(17.1f, 11.3f);
    if (frame == 5) camera.background = dusk;
    const Asset<Texture> painted = Frame::Grab();
    onProcessor += Frame::LastStats().pixelsOnProcessor > 0;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
  EXPECT_GE(onProcessor, 5);
}

/// A camera's picture of 64 by 48 texels, of many hues and partly see-through, as one that comes
/// `frame` frames after the first: a bright block moves across it.
void FillAsCameraPicture(Texture& picture, int frame) {
  const std::span<Pixel> pixels = picture.EditPixels();
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool block = x >= 4 + frame * 5 && x < 20 + frame * 5 && y >= 10 && y < 30;
      pixels[y * 64 + x] =
          block ? Pixel{250, 220, 40, 255}
                : Pixel{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(200 - y * 3),
                        static_cast<uint8_t>((x * y + frame * 17) % 256),
                        static_cast<uint8_t>(x % 7 == 0 ? 120 : 255)};
    }
  }
}

// Over a camera's picture, which changes all over from one frame to the next, the processor paints
// all of the screen, the overlay's colours over each other and its text among them; and where only
// the overlay changed, only that part, which the frames that follow show too, as they paint the
// overlay's layer over the next picture.
TEST_F(OnProcessor, WhatLiesOverACamerasMovingPictureLooksAsGlPaintsIt) {
  const Asset<Texture> glyphs = Glyphs();
  const Asset<Texture> figure = Figure();
  auto picture = MakeAsset<Texture>(64, 48);
  FillAsCameraPicture(*picture, 0);
  camera.background = picture;
  Vec2 corner(30.5f, 20.5f);
  sketch.draw = [&](DrawList& list) {
    list.AddRounded({{10.5f, 120.5f}, {120, 60}}, {.radii = CornerRadii::All(12), .softness = 5},
                    Color(0.11f, 0.12f, 0.24f, 0.3f));
    list.AddRounded({{20.5f, 130.5f}, {100, 40}}, {.radii = CornerRadii::All(10)},
                    Color(1, 1, 1, 0.6f));
    list.AddQuad({{30.5f, 135}, {80, 30}}, Color(0.17f, 0.18f, 0.36f), {glyphs});
    list.AddRounded({{150.5f, 20.5f}, {70, 70}}, {.radii = CornerRadii::All(35), .border = 4},
                    Color(0.98f, 0.81f, 0.3f, 0.7f));
    list.AddQuad({{160, 100}, {64, 64}}, kWhite, {figure});
    list.AddRounded({corner, {40, 30}}, {.radii = CornerRadii::All(8)}, kBlue.WithAlpha(0.7f));
  };
  Frame::DrawAfresh();
  Frame::Grab();
  // A picture that stays is kept at the screen's size by GL, and painted from that.
  for (int frame = 0; frame < 3; ++frame)
    Frame::Grab();
  int wholeOnProcessor = 0;
  for (int frame = 1; frame <= 10; ++frame) {
    // Every third frame the camera gives no new picture, and only the blue shape moves; in the
    // next ones the picture changes and the shape stays, then both.
    const bool newPicture = frame % 3 != 0;
    if (newPicture) FillAsCameraPicture(*picture, frame);
    if (frame % 3 != 1) corner += Vec2(13.1f, 7.3f);
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    if (newPicture) {
      EXPECT_EQ(stats.pixelsOnProcessor, 240 * 200) << "frame " << frame;
    } else {
      // Drawn afresh, GL was given the picture, which it now keeps as it stays.
      EXPECT_LT(stats.pixelsDrawn, 80 * 60) << "frame " << frame;
    }
    wholeOnProcessor += stats.pixelsOnProcessor == 240 * 200;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
  EXPECT_EQ(wholeOnProcessor, 7);
}

// A model over a camera's moving picture, as a scene over a printed card shows: GL paints it within
// its area, the picture and all that lies over it there, and the processor the rest of the screen.
TEST_F(OnProcessor, AroundAModelOverACamerasMovingPictureTheProcessorPaintsAsGlWould) {
  const Asset<Texture> glyphs = Glyphs();
  auto picture = MakeAsset<Texture>(64, 48);
  FillAsCameraPicture(*picture, 0);
  camera.background = picture;
  Object& toy = Object::Create("Toy");
  toy.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Material::Unlit(kRed));
  toy.SetPosition({0.5f, -0.3f, 8});
  toy.SetLocalScale(Vec3(1.6f));
  sketch.draw = [&](DrawList& list) {
    list.AddRounded({{10.5f, 10.5f}, {220, 50}}, {.radii = CornerRadii::All(12)},
                    Color(1, 1, 1, 0.6f));
    list.AddQuad({{30.5f, 20}, {80, 30}}, Color(0.17f, 0.18f, 0.36f), {glyphs});
    list.AddRounded({{150.5f, 120.5f}, {70, 60}}, {.radii = CornerRadii::All(20), .border = 4},
                    Color(0.98f, 0.81f, 0.3f, 0.7f));
  };
  Frame::DrawAfresh();
  Frame::Grab();
  for (int frame = 1; frame <= 6; ++frame) {
    FillAsCameraPicture(*picture, frame);
    toy.SetLocalEuler({20, 30 + frame * 11.0f, 5});
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_EQ(stats.pixelsDrawn, 240 * 200) << "frame " << frame;
    EXPECT_GT(stats.pixelsOnProcessor, 240 * 200 / 2) << "frame " << frame;
    EXPECT_LT(stats.pixelsOnProcessor, 240 * 200) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ") << "frame " << frame;
  }
}

// What reads the screen from GL, as a picture asked of a frame does, finds there what the
// processor painted in the frames before.
TEST_F(OnProcessor, APictureAskedOfAFrameHoldsWhatTheProcessorPainted) {
  Vec2 corner(30, 40);
  sketch.draw = [&](DrawList& list) {
    list.AddRounded({corner, {50, 40}}, {.radii = CornerRadii::All(10)}, kBlue);
  };
  Frame::Grab();
  for (int frame = 0; frame < 3; ++frame) {
    corner += Vec2(25, 10);
    const Asset<Texture> painted = Frame::Grab();
    EXPECT_GT(Frame::LastStats().pixelsOnProcessor, 0);
    std::future<Frame::Snapshot> asked = Frame::GrabWhenDrawn();
    world.Step([] { Frame::Draw(); });
    Frame::Snapshot picture = asked.get();
    StraightenAlpha(picture.pixels);
    EXPECT_TRUE(std::ranges::equal(picture.pixels, painted->Pixels())) << "frame " << frame;
  }
}

/// A shape that moves, which the processor paints, and see-through colours over each other, which
/// only GL paints, once they are shown.
class AtRest : public OnProcessor {
 protected:
  AtRest() {
    sketch.draw = [this](DrawList& list) {
      list.AddRounded({{across, 40}, {50, 40}}, {.radii = CornerRadii::All(10)}, kBlue);
    };
    for (int each = 0; each < 4; ++each) {
      Object::Create("Over").Add<Sketch>().draw = [this, each](DrawList& list) {
        if (overlapping)
          list.AddQuad({{150.0f + 8 * each, 100.0f + 6 * each}, {40, 30}}, kRed.WithAlpha(0.5f));
      };
    }
  }

  static bool GlHoldsScreen() {
    return gl::Device::IfMade()->HasTarget(gl::Device::Scratch::Screen, {0, 0, 240, 200});
  }

  /// Moves the shape, frame after frame, until GL's screen target is let go of.
  void RestUntilGlLetsGo() {
    Frame::DrawAfresh();
    Frame::Grab();
    ASSERT_TRUE(GlHoldsScreen());
    constexpr int kFramesAtMost = 300;
    for (int frame = 0; frame < kFramesAtMost && GlHoldsScreen(); ++frame) {
      across = 30 + frame % 20;
      Frame::Grab();
      ASSERT_EQ(Frame::LastStats().pixelsOnProcessor, Frame::LastStats().pixelsDrawn);
    }
    EXPECT_FALSE(GlHoldsScreen());
  }

  /// Shows the see-through colours, which GL draws, making that many targets: the picture must be
  /// the one that GL's screen target holds, as a picture asked of the frame shows, and the one
  /// drawn whole.
  void DrawOnGl(int targetsMade) {
    overlapping = true;
    const Asset<Texture> painted = Frame::Grab();
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_LT(stats.pixelsOnProcessor, stats.pixelsDrawn);
    EXPECT_EQ(stats.targetsMade, targetsMade);
    EXPECT_TRUE(GlHoldsScreen());
    std::future<Frame::Snapshot> asked = Frame::GrabWhenDrawn();
    world.Step([] { Frame::Draw(); });
    Frame::Snapshot picture = asked.get();
    StraightenAlpha(picture.pixels);
    EXPECT_TRUE(std::ranges::equal(picture.pixels, painted->Pixels()));
    Frame::DrawAfresh();
    EXPECT_EQ(Differing(*painted, *Frame::Grab()), "0 pixels differ");
  }

  float across = 30;
  bool overlapping = false;
};

// Frames that the processor paints whole do not use GL's screen target, which is let go of; one
// that must draw on GL again makes it anew with all that the processor painted, as a picture asked
// of the frame shows, and the frame looks as drawn whole.
TEST_F(AtRest, GlsScreenIsLetGoOfAndMadeAgainWithWhatTheProcessorPainted) {
  RestUntilGlLetsGo();
  DrawOnGl(1);
}

// When a change is expected, as a finger comes down, the next frame makes GL's screen target again
// while the processor paints it, and the frame that then draws on GL makes none, with all that the
// processor painted in between in it.
TEST_F(AtRest, GlsScreenIsMadeAgainAheadOfTheFrameThatDrawsOnGlWhenAChangeIsExpected) {
  RestUntilGlLetsGo();
  Frame::ExpectChange();
  across += 3;
  Frame::Grab();
  const Frame::Stats ahead = Frame::LastStats();
  EXPECT_EQ(ahead.pixelsOnProcessor, ahead.pixelsDrawn);
  EXPECT_GT(ahead.pixelsDrawn, 0);
  EXPECT_EQ(ahead.targetsMade, 1);
  EXPECT_TRUE(GlHoldsScreen());
  across += 3;
  Frame::Grab();
  DrawOnGl(0);
}

// While something sure to be drawn on GL is on its way, as a game's next board or its level's
// overlay after seconds of its companion speaking, GL's screen target is kept through any number
// of frames that the processor paints whole, or made again at once if it was let go of; and the
// frame that then draws on GL makes none.
TEST_F(AtRest, GlsScreenIsKeptWhileADrawingOnGlIsOnItsWay) {
  RestUntilGlLetsGo();
  const Frame::KeepingGl keeping;
  across += 3;
  Frame::Grab();
  EXPECT_EQ(Frame::LastStats().targetsMade, 1);
  for (int frame = 0; frame < 300; ++frame) {
    across = 30 + frame % 20;
    Frame::Grab();
    ASSERT_EQ(Frame::LastStats().pixelsOnProcessor, Frame::LastStats().pixelsDrawn);
  }
  EXPECT_TRUE(GlHoldsScreen());
  DrawOnGl(0);
}

// As the companion is shown: its view's picture, a little larger than its texels.
TEST_F(OnProcessor, AViewsPictureLooksAsGlPaintsIt) {
  SquareInAView shown(camera);
  const Camera& view = shown.view;
  shown.square.SetLocalScale(40);
  shown.square.SetLocalEuler({0, 0, 20});
  EXPECT_EQ(Differences([&](DrawList& list) {
              list.AddQuad({{47.61f, 35.58f}, {100.15f, 90.13f}}, kWhite, {view.target});
            }),
            "0 pixels differ");
  // And at its own size on whole pixels, as a 3D view shows it, each texel on a pixel.
  EXPECT_EQ(Differences([&](DrawList& list) {
              list.AddQuad(list.OnWholePixels({{47.61f, 35.58f}, {100.15f, 90.13f}}, {100, 90}),
                           kWhite, {view.target});
            }),
            "0 pixels differ");
  // Its halves apart, the left one above the right: each shows texels of its own.
  EXPECT_EQ(Differences([&](DrawList& list) {
              list.AddQuad({{20, 100}, {70, 190}}, kWhite, {view.target}, {{0, 0}, {0.5f, 1}});
              list.AddQuad({{120, 10}, {170, 100}}, kWhite, {view.target}, {{0.5f, 0}, {1, 1}});
            }),
            "0 pixels differ");
}

// A view that comes back to its pictures, as the companion's idle does, shows them from what it
// kept: the processor paints them over what lies under them, opaque texels as they are and clear
// ones not at all, and a frame drawn on GL, after frames that the processor painted, shows all that
// they put into the view's picture. Each frame looks as GL paints it afresh.
TEST_F(OnProcessor, AViewsKeptPicturesShownAgainLookAsGlPaintsThem) {
  constexpr int kPoses = 6;
  constexpr int kFrames = 4 * kPoses;
  SquareInAView shown(camera);
  Camera& view = shown.view;
  Object& square = shown.square;
  view.keepsPictures = true;
  square.SetLocalScale(30);
  // It turns and slides, left and then right again.
  const auto pose = [&](int frame) {
    const int index = frame % kPoses;
    square.SetLocalEuler({0, 0, 14.0f * index});
    square.SetLocalPosition({index < 3 ? -4.0f * index : 4.0f * index - 24, 2.0f * index, 0});
  };
  sketch.draw = [&](DrawList& list) {
    list.AddQuad(list.OnWholePixels({{47.61f, 35.58f}, {100.15f, 90.13f}}, {100, 90}), kWhite,
                 {view.target});
  };
  // As a window drawn on GL shows it, which is opaque all over, as the processor gives it.
  const auto onGl = [] {
    Frame::DrawAndFindChanges();
    std::vector<Pixel> pixels;
    Frame::ReadDrawn({0, 0, Screen::Width(), Screen::Height()}, pixels);
    auto picture = MakeAsset<Texture>(Screen::Width(), Screen::Height());
    std::ranges::copy(pixels, picture->EditPixels().begin());
    return picture;
  };
  // Each drawn afresh, and so kept after the one before.
  std::vector<Asset<Texture>> afresh;
  for (int frame = 0; frame < kFrames; ++frame) {
    pose(frame);
    Frame::DrawAfresh();
    afresh.push_back(onGl());
  }
  int shownAgain = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    pose(frame);
    // Three frames to be painted by the processor, then one on GL. The first after one on GL is
    // drawn whole, on GL, as what the processor holds was not painted by it.
    const bool onProcessor = frame % 4 == 1 || frame % 4 == 2;
    const Asset<Texture> painted = frame % 4 != 3 ? Frame::Grab() : onGl();
    const Frame::Stats stats = Frame::LastStats();
    if (onProcessor) {
      EXPECT_EQ(stats.pixelsOnProcessor, stats.pixelsDrawn) << "frame " << frame;
      EXPECT_LT(stats.pixelsDrawn, 100 * 90) << "frame " << frame;
    }
    shownAgain += stats.viewsShownAgain;
    EXPECT_EQ(Differing(*painted, *afresh[frame]), "0 pixels differ") << "frame " << frame;
  }
  EXPECT_GE(shownAgain, kFrames - 2);
}

// A part shown apart over a film kept from one start to the next, as the companion's mouth speaks
// over its greeting: each frame that the processor paints shows the view's picture as it is, with
// the part painted over the film at the first start and shown over it from what that start kept at
// the next, and then, the part at rest, the film's picture alone. Each looks as GL paints it
// afresh.
TEST_F(OnProcessor, AViewsPartShownApartOverAStoredFilmLooksAsGlPaintsIt) {
  constexpr int kPoses = 5;
  constexpr float kWeights[kPoses + 1] = {0, 40, 100, 70, 30, 0};
  const TempFolder folder;
  const auto file = folder / "film";
  SquareInAView shown(camera);
  Camera& view = shown.view;
  Object& square = shown.square;
  square.SetLocalScale(30);
  Object& part = Object::Create("Part");
  part.layer = 8;
  part.SetLocalPosition({5, 6, -1});
  part.SetLocalScale(Vec3(12));
  const Asset<Mesh> shape = MakeAsset<Mesh>(PrimitiveMesh(Primitive::Quad)->Data());
  shape->Edit().blendShape.assign(shape->Data().vertices.size(), {0.5f, 0.25f, 0});
  MeshRenderer& mouth = part.Add<MeshRenderer>(shape, Material::Unlit(kBlue));
  const auto pose = [&](int index, float weight) {
    square.SetLocalEuler({0, 0, 14.0f * index});
    square.SetLocalPosition({-4.0f * index, 2.0f * index, 0});
    mouth.blendShapeWeight = weight;
  };
  sketch.draw = [&](DrawList& list) {
    list.AddQuad(list.OnWholePixels({{47.61f, 35.58f}, {100.15f, 90.13f}}, {100, 90}), kWhite,
                 {view.target});
  };
  std::vector<Asset<Texture>> afresh;
  for (int index = 0; index <= kPoses; ++index) {
    pose(index, kWeights[index]);
    Frame::DrawAfresh();
    afresh.push_back(Frame::Grab());
  }
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "a later start" : "the first start");
    // A start of its own: a view that has kept nothing yet.
    view.target = MakeRenderTexture(100, 90);
    view.keepsPictures = true;
    view.shownApart.reset();
    pose(0, 0);
    Frame::DrawAfresh();
    Frame::Grab();
    KeptFilm::Read(*view.target, file, "build 1");
    KeptFilm::AwaitRead(*view.target);
    for (int index = 1; index <= kPoses; ++index) {
      pose(index, 0);
      view.filmsAhead = true;
      view.Render();
      view.filmsAhead = false;
    }
    int onProcessor = 0;
    for (int index = 1; index <= kPoses; ++index) {
      const bool speaks = index < kPoses;
      view.keepsPictures = !speaks;
      if (speaks)
        view.shownApart = Camera::ShownApart{shape.Get(), 0};
      else
        view.shownApart.reset();
      pose(index, kWeights[index]);
      const Asset<Texture> painted = Frame::Grab();
      const Frame::Stats stats = Frame::LastStats();
      if (stats.pixelsDrawn > 0 && stats.pixelsOnProcessor == stats.pixelsDrawn) ++onProcessor;
      EXPECT_EQ(Differing(*painted, *afresh[index]), "0 pixels differ") << "pose " << index;
    }
    EXPECT_EQ(onProcessor, kPoses) << "of the frames, painted by the processor";
    const KeptFilm::Counts counts = KeptFilm::CountsOf(*view.target);
    EXPECT_EQ(counts.read, later ? kPoses : 0);
    EXPECT_EQ(counts.overRead, later ? kPoses - 1 : 0);
    EXPECT_EQ(counts.overPainted, later ? 0 : kPoses - 1);
    KeptFilm::Write(*view.target, file).wait();
  }
}

// A picture made for its place shows at its own size, on whole pixels about the same centre, where
// the overlay draws it upright; turned, or in a camera's world, it stays as laid out.
// A turned picture whose texels near its edges are all clear, as a swinging toy's are, is drawn
// without smoothing its edges, which would change none of its pixels: the processor then paints
// it a row at a time, not working out each pixel at its edges. It looks as it would smoothed.
TEST_F(OnProcessor, ATurnedPictureClearAtItsEdgesLooksAsItWouldWithItsEdgesSmoothed) {
  const Asset<Texture> framed = FramedFigure(12);
  const auto onGl = [&](std::function<void(DrawList&)> draw) {
    sketch.draw = std::move(draw);
    Frame::DrawAfresh();
    return Frame::Grab();
  };
  struct Case {
    Vec2 at;
    float degrees;
    float scale;
  };
  // Larger, smaller, and smaller still, from the levels below its first.
  for (const Case& each : {Case{{80.3f, 90.6f}, 12, 1.3f}, Case{{150.7f, 100.2f}, -10, 0.8f},
                           Case{{60.4f, 150.3f}, 31, 0.45f}}) {
    const auto turned = [&](bool smoothed) {
      return [&, smoothed](DrawList& list) {
        list.SetTransform(Turned(each.at, each.degrees, each.scale));
        if (smoothed) {
          list.AddRounded({{-32, -32}, {64, 64}}, {}, kWhite, {framed});
        } else {
          list.AddQuad({{-32, -32}, {64, 64}}, kWhite, {framed});
          EXPECT_EQ(list.Commands().back().kind, DrawList::Command::Kind::Plain) << each.scale;
        }
      };
    };
    EXPECT_EQ(Differing(*onGl(turned(false)), *onGl(turned(true))), "0 pixels differ")
        << each.scale;
    EXPECT_EQ(Differences(turned(false)), "0 pixels differ") << each.scale;
  }
}

TEST(ClearAtItsEdges, OnlyAWholePictureWhoseBorderIsClearEnoughIsDrawnTurnedWithoutSmoothing) {
  struct Case {
    std::string_view what;
    Asset<Texture> picture;
    float scale;
    Rect uv;
    bool onScreen;
    DrawList::Command::Kind kind;
  };
  using enum DrawList::Command::Kind;
  const Rect whole{{0, 0}, {1, 1}};
  const Case cases[] = {
      {"clear for eight texels", FramedFigure(8), 1, whole, true, Plain},
      {"flipped", FramedFigure(8), 1, {{1, 0}, {-1, 1}}, true, Plain},
      {"clear for one texel", FramedFigure(1), 1, whole, true, Rounded},
      {"clear for four, drawn so small that a pixel spans more", FramedFigure(4), 0.1f, whole, true,
       Rounded},
      {"a part of it, as of an atlas", FramedFigure(8), 1, {{0, 0}, {0.5f, 1}}, true, Rounded},
      {"opaque at its edges", MakeAsset<Texture>(16, 16, kRed), 1, whole, true, Rounded},
      {"in the world, where a pixel's size is only roughly known", FramedFigure(8), 1, whole, false,
       Rounded},
  };
  for (const Case& each : cases) {
    DrawList list(1, each.onScreen);
    list.SetTransform(Turned({100, 100}, 20, each.scale));
    list.AddQuad({{-32, -32}, {64, 64}}, kWhite, {each.picture}, each.uv);
    ASSERT_FALSE(list.Commands().empty()) << each.what;
    EXPECT_EQ(list.Commands().back().kind, each.kind) << each.what;
  }
  // Upright, nothing needs smoothing.
  DrawList upright(1, true);
  upright.AddQuad({{-32, -32}, {64, 64}}, kWhite, {FramedFigure(1)});
  EXPECT_EQ(upright.Commands().back().kind, Plain);
}

TEST(OnWholePixels, PlacesAPictureAtItsOwnSizeOnWholePixelsOnlyUprightOnTheScreen) {
  DrawList overlay(1, true);
  overlay.SetTransform(ComposeMatrix({10.25f, 20.5f, 0}, kNoRotation, Vec3(2)));
  const Rect laidOut{{3.1f, 4.2f}, {50.3f, 45.2f}};
  const Rect placed = overlay.OnWholePixels(laidOut, {100, 90});
  const Vec2 low(overlay.Transform() * Vec4(placed.min, 0, 1));
  const Vec2 high(overlay.Transform() * Vec4(placed.Max(), 0, 1));
  EXPECT_EQ(low, glm::round(low));
  EXPECT_EQ(high - low, Vec2(100, 90));
  EXPECT_NEAR(
      glm::distance((low + high) / 2.0f, Vec2(overlay.Transform() * Vec4(laidOut.Center(), 0, 1))),
      0, 0.71f);
  overlay.SetTransform(ComposeMatrix({10, 20, 0}, Quat(glm::radians(Vec3(0, 0, 10))), Vec3(2)));
  EXPECT_EQ(overlay.OnWholePixels(laidOut, {100, 90}), laidOut);
  DrawList inTheWorld(1);
  EXPECT_EQ(inTheWorld.OnWholePixels(laidOut, {100, 90}), laidOut);
}

// What drifts a fraction of a pixel a frame, turned or not, is drawn the same, bit for bit, while
// its middle stays nearest the same pixel, and a whole pixel on once it comes nearer the next.
TEST(OnWholePixels, MovesWhatDriftsAWholePixelAtATime) {
  const Rect laidOut{{3.1f, 4.2f}, {24.3f, 22.7f}};
  const auto corners = [&](float up, float degrees, float scale, bool onScreen) {
    // Its middle at 300.3 across and 500 + `up` high.
    Mat4 placed = ComposeMatrix(Vec3(0), Quat(glm::radians(Vec3(0, 0, degrees))), Vec3(scale));
    const Vec2 turned(placed * Vec4(laidOut.Center(), 0, 1));
    placed[3] = Vec4(Vec2(300.3f, 500 + up) - turned, 0, 1);
    DrawList list(1, onScreen);
    list.SetTransform(placed);
    list.SetTransform(list.MovedOnWholePixels(laidOut.Center()));
    const Vec2 middle(list.Transform() * Vec4(laidOut.Center(), 0, 1));
    EXPECT_LT(glm::distance(middle, glm::round(middle)), onScreen ? 1e-3f : 1e9f);
    list.AddQuad(laidOut, kWhite);
    std::vector<Vec3> positions;
    for (const DrawList::Vertex& vertex : list.Vertices())
      positions.push_back(vertex.position);
    return positions;
  };
  const std::pair<float, float> placings[] = {{0, 1}, {12, 4.17f}, {-8, 2.6f}, {90, 1.5f}};
  for (const auto [degrees, scale] : placings) {
    SCOPED_TRACE(testing::Message() << degrees << " degrees, " << scale << " times");
    const std::vector<Vec3> first = corners(0.1f, degrees, scale, true);
    for (const float up : {-0.2f, 0.13f, 0.27f, 0.39f})
      EXPECT_TRUE(corners(up, degrees, scale, true) == first) << up;
    const std::vector<Vec3> next = corners(0.8f, degrees, scale, true);
    ASSERT_EQ(next.size(), first.size());
    for (size_t corner = 0; corner < first.size(); ++corner) {
      EXPECT_NEAR(next[corner].x, first[corner].x, 1e-3f);
      EXPECT_NEAR(next[corner].y, first[corner].y + 1, 1e-3f);
    }
  }
  // In the world, it is drawn where it is.
  EXPECT_FALSE(corners(0.1f, 12, 1, false) == corners(0.3f, 12, 1, false));
}

}  // namespace
}  // namespace brinko
