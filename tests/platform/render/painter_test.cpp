// Who paints the frames is chosen by what GL is: the processor beside software GL, GL alone on a
// GPU, where a frame must never wait to read its pixels back.

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/processor_painter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"
#include "tests/platform/render/square_in_a_view.h"

namespace brinko {
namespace {

TEST(Painter, IsChosenByWhatGlNamesItselfUnlessOneIsAskedFor) {
  using enum Frame::Painter;
  struct Case {
    std::string_view renderer;
    std::string_view wanted;
    Frame::Painter painter;
    std::string_view reason;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "", Mixed, "GL rasterises on the processor"},
      {"softpipe", "", Mixed, "GL rasterises on the processor"},
      {"Google SwiftShader", "", Mixed, "GL rasterises on the processor"},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "", GlAlone, "GL has a GPU of its own"},
      {"Mali-G52 (Panfrost)", "", GlAlone, "GL has a GPU of its own"},
      // Forced either way, for a driver that misreports itself.
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "gl", GlAlone, "\"gl\" was asked for"},
      {"AMD Radeon RX 6600 (radeonsi, navi23)", "processor", Mixed, "\"processor\" was asked for"},
      // What is not understood changes nothing, and says so.
      {"Mali-G52 (Panfrost)", "GL", GlAlone,
       "GL has a GPU of its own (\"GL\", asked for, is neither \"processor\" nor \"gl\")"},
  };
  for (const Case& each : cases) {
    const Frame::PainterChoice choice = Frame::ChoosePainter(each.renderer, each.wanted);
    EXPECT_EQ(choice.painter, each.painter) << each.renderer << ", " << each.wanted;
    EXPECT_EQ(choice.reason, each.reason) << each.renderer << ", " << each.wanted;
    EXPECT_EQ(choice.renderer, each.renderer);
  }
}

/// The lines that the renderer logs while it lives.
struct RenderLog final {
  std::vector<std::string> lines;
  LogListener listener{[this](LogLevel, std::string_view message) {
    if (message.starts_with("<render>")) lines.emplace_back(message);
    return false;
  }};
};

/// Whether GL is Debian's software rasteriser, as on every machine that builds the project now.
bool OnSoftwareGl() {
  const auto* named = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return named && std::string_view(named).starts_with("llvmpipe");
}

// With nothing asked for, the painter goes by the renderer that the context names, read once as it
// is first made, and the choice is logged once: which renderer, which painter and why. Where GL
// has a GPU, the other branch is taken; the table above gives the names that lead to it.
TEST(Painter, GoesByTheRendererThatTheContextNamesAndSaysSoOnce) {
  unsetenv("BRINKO_PAINTER");
  const World world;
  const RenderLog log;
  const Frame::PainterChoice& choice = Frame::Painting();
  const auto* named = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(choice.renderer, named);
  const bool software = OnSoftwareGl();
  EXPECT_EQ(choice.painter, software ? Frame::Painter::Mixed : Frame::Painter::GlAlone) << named;
  Frame::Draw();
  EXPECT_EQ(&Frame::Painting(), &choice);
  EXPECT_THAT(log.lines,
              testing::ElementsAre(fmt::format(
                  "<render> - GL is {}: frames are painted {}", named,
                  software ? "by the processor where it can, and GL the rest, as GL rasterises on "
                             "the processor"
                           : "by GL alone, as GL has a GPU of its own")));
}

// A window that shows only what GL draws has no pixels for the processor to paint into.
TEST(Painter, IsGlAloneBesideSoftwareGlWhereTheWindowShowsOnlyWhatGlDraws) {
  unsetenv("BRINKO_PAINTER");
  gl::Device::Get();
  if (!OnSoftwareGl()) GTEST_SKIP() << "GL has a GPU here";
  const RenderLog log;
  const Frame::PainterChoice& choice = Frame::Painting(false);
  EXPECT_EQ(choice.painter, Frame::Painter::GlAlone);
  EXPECT_EQ(choice.reason,
            "GL rasterises on the processor, but the window shows only what GL draws");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], testing::HasSubstr(": frames are painted by GL alone, as GL "
                                               "rasterises on the processor, but the window"));
}

// The environment stands above the settings.
TEST(Painter, AskedForInTheEnvironmentStandsAboveTheSettings) {
  setenv("BRINKO_PAINTER", "processor", 1);
  Frame::WantPainter("gl");
  EXPECT_FALSE(Frame::GlAloneForced());
  EXPECT_EQ(Frame::Painting().painter, Frame::Painter::Mixed);
  EXPECT_EQ(Frame::Painting().reason, "\"processor\" was asked for");
  unsetenv("BRINKO_PAINTER");
}

// The processor paints only the kinds of command that it names, and GL all others: a kind, a mode
// or a picture that it does not know is not painted wrong, but left to GL.
TEST(Painter, LeavesToTheProcessorOnlyTheKindsOfCommandThatItNames) {
  using Kind = DrawList::Command::Kind;
  auto picture = MakeAsset<Texture>(4, 4, kRed);
  auto glyphs = MakeAsset<Texture>(4, 4, Texture::Format::Alpha);
  auto glyphsWithLevels = MakeAsset<Texture>(4, 4, Texture::Format::Alpha);
  glyphsWithLevels->mipmaps = true;
  struct Case {
    std::string_view what;
    Kind kind;
    Paint paint;
    bool onProcessor;
  };
  const Case cases[] = {
      {"a flat shape", Kind::Plain, {}, true},
      {"a rounded picture, greyed",
       Kind::Rounded,
       {.texture = picture, .mode = PaintMode::Grey},
       true},
      {"text that adds light", Kind::Plain, {.texture = glyphs, .additive = true}, true},
      {"an upright clip", Kind::ClipRect, {}, true},
      {"its end", Kind::PopClip, {}, true},
      {"a mask", Kind::BeginMask, {}, false},
      {"a special effect", Kind::Plain, {.effect = Material::Unlit(kRed)}, false},
      {"glyphs sampled between their levels", Kind::Plain, {.texture = glyphsWithLevels}, false},
      {"a kind of command that it does not name", static_cast<Kind>(99), {}, false},
      {"a mode that it does not name", Kind::Rounded, {.mode = static_cast<PaintMode>(7)}, false},
  };
  for (const Case& each : cases) {
    DrawList::Command command{.kind = each.kind, .paint = each.paint};
    EXPECT_EQ(gl::PaintsOnProcessor(command), each.onProcessor) << each.what;
  }
}

/// A screen of a plain camera with shapes that the processor paints, one of which moves, and a
/// 3D view whose pictures come back and would be kept.
class Painting : public testing::Test {
 protected:
  struct Sketch final : Drawable {
    void DrawOverlay(RenderQueue& queue) override { draw(queue.AddList({})); }
    std::function<void(DrawList&)> draw;
  };

  explicit Painting(const char* painter) {
    setenv("BRINKO_PAINTER", painter, 1);
    Screen::SetShape({{240, 200}, 240});
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = Color(0.9f, 0.95f, 0.8f);
    shown.view.keepsPictures = true;
    shown.square.SetLocalScale(30);
    sketch.draw = [this](DrawList& list) {
      list.AddRounded({{20.5f, 150.5f}, {200, 30}}, {.radii = CornerRadii::All(8)},
                      Color(1, 1, 1, 0.7f));
      list.AddRounded({{across, 40}, {50, 40}}, {.radii = CornerRadii::All(10)}, kBlue);
      list.AddQuad({{110, 60}, {210, 150}}, kWhite, {shown.view.target});
    };
  }
  ~Painting() override {
    Screen::SetShape(kTabletScreen);
    unsetenv("BRINKO_PAINTER");
  }

  /// Draws frames as the window does while the shape slides and the square turns back and forth:
  /// the read-backs, the pixels that the processor painted and the pictures shown again, of all
  /// of them; and each frame as grabbed, within rounding of the same frame drawn afresh.
  Frame::Stats Slide(int frames) {
    Frame::Stats all;
    Frame::DrawAfresh();
    world.Step([] { Frame::Draw(); });
    for (int frame = 0; frame < frames; ++frame) {
      across = 33 + 3.0f * static_cast<float>(frame);
      shown.square.SetLocalEuler({0, 0, 15.0f * static_cast<float>((frame + 1) % 2)});
      world.Step([] { Frame::Draw(); });
      const Frame::Stats drawn = Frame::LastStats();
      EXPECT_GT(drawn.pixelsDrawn, 0) << "frame " << frame;
      EXPECT_LT(drawn.pixelsDrawn, 240 * 200) << "frame " << frame;
      all.readBacks += drawn.readBacks;
      all.pixelsOnProcessor += drawn.pixelsOnProcessor;
      all.viewsShownAgain += drawn.viewsShownAgain;
    }
    // Each moment is as it would be drawn whole.
    const Asset<Texture> painted = Frame::Grab();
    Frame::DrawAfresh();
    const Asset<Texture> fresh = Frame::Grab();
    EXPECT_TRUE(std::ranges::equal(painted->Pixels(), fresh->Pixels(), [](Pixel a, Pixel b) {
      return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    }));
    return all;
  }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  SquareInAView shown{camera};
  Sketch& sketch = Object::Create("Sketch").Add<Sketch>();
  float across = 30;
};

struct ByGlAlone : Painting {
  ByGlAlone() : Painting("gl") {}
};

struct Mixed : Painting {
  Mixed() : Painting("processor") {}
};

TEST_F(ByGlAlone, FramesReadNothingBackAndKeepNoPictures) {
  EXPECT_EQ(Frame::Painting().painter, Frame::Painter::GlAlone);
  EXPECT_EQ(Frame::Painting().reason, "\"gl\" was asked for");
  const Frame::Stats all = Slide(8);
  EXPECT_EQ(all.readBacks, 0);
  EXPECT_EQ(all.pixelsOnProcessor, 0);
  EXPECT_EQ(all.viewsShownAgain, 0);
  // A picture asked of a frame is read back from GL, the one read of its frame.
  Frame::Grab();
  EXPECT_EQ(Frame::LastStats().readBacks, 1);
}

// Pixels asked for, as a window that shows what is copied into it would, are read back from GL:
// the whole screen at first, with black around it, and then what changed.
TEST_F(ByGlAlone, PixelsOfAWindowAreReadBackFromGl) {
  constexpr int kAround = 3;
  std::vector<uint8_t> rows(size_t{240 + 2 * kAround} * (200 + 2 * kAround) * 4, 0x55);
  const Frame::WindowPixels window{rows.data(),
                                   (240 + 2 * kAround) * 4,
                                   240 + 2 * kAround,
                                   200 + 2 * kAround,
                                   {kAround, kAround, 240, 200}};
  const auto expectAsGrabbed = [&](std::string_view when) {
    const Asset<Texture> grabbed = Frame::Grab();
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 240; ++x) {
        // The window's rows go down from its top, in the order blue, green and red.
        const uint8_t* at = rows.data() + ((199 - y + kAround) * window.pitch) + (x + kAround) * 4;
        const Pixel shown = grabbed->Pixels()[static_cast<size_t>(y) * 240 + x];
        differing += at[0] != shown.b || at[1] != shown.g || at[2] != shown.r;
      }
    }
    EXPECT_EQ(differing, 0) << when;
  };
  Frame::DrawAfresh();
  EXPECT_EQ(Frame::DrawIntoWindow(window).size(), 1u);
  EXPECT_EQ(rows[0], 0) << "black around the screen";
  expectAsGrabbed("drawn whole");
  across += 20;
  EXPECT_EQ(Frame::DrawIntoWindow(window).size(), 1u);
  EXPECT_GT(Frame::LastStats().readBacks, 0);
  expectAsGrabbed("drawn where it changed");
}

// The same frames, painted as on software GL: the processor paints the shapes, GL the view, whose
// picture is read back to be kept, and the pictures that come back are shown from what was kept.
TEST_F(Mixed, FramesPaintOnTheProcessorAndCountWhatTheyReadBack) {
  EXPECT_EQ(Frame::Painting().painter, Frame::Painter::Mixed);
  const Frame::Stats all = Slide(8);
  EXPECT_GT(all.readBacks, 0);
  EXPECT_GT(all.pixelsOnProcessor, 0);
  EXPECT_GT(all.viewsShownAgain, 0);
}

}  // namespace
}  // namespace brinko
