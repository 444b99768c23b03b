#include <chrono>
#include <thread>

#include "platform/render/ahead.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/frame.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_queue.h"
#include "platform/render/shape_style.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"
#include "tests/support/expected_errors.h"
#include "tests/support/resident_code.h"

namespace brinko {
namespace {

constexpr Rect kAll{{0, 0}, {200, 200}};

struct Sketch final : Drawable {
  void Draw(RenderQueue& queue) override {
    if (inWorld) draw(queue.AddList(order));
  }
  void DrawOverlay(RenderQueue& queue) override {
    if (!inWorld) draw(queue.AddList(order));
  }

  std::function<void(DrawList&)> draw;
  DrawOrder order;
  bool inWorld = false;
};

/// A white screen of 200 pixels square, whose camera sees one world unit as one pixel.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Screen::SetShape({{200, 200}, 200});
    camera.object->SetPosition({100, 100, -100});
    camera.orthographic = true;
    camera.orthographicSize = 100;
    camera.backgroundColor = kWhite;
  }

  ~Drawing() override {
    Ahead::LetGo();
    Screen::SetShape(kTabletScreen);
  }

  Sketch& AddSketch(std::function<void(DrawList&)> draw) {
    auto& sketch = Object::Create("Sketch").Add<Sketch>();
    sketch.draw = std::move(draw);
    return sketch;
  }

  MeshRenderer& AddSquare(Vec3 position, float side, Asset<Material> material) {
    Object& object = Object::Create("Square");
    object.SetPosition(position);
    object.SetLocalScale(side);
    return object.Add<MeshRenderer>(PrimitiveMesh(Primitive::Quad), std::move(material));
  }

  /// A camera that draws what is on layer 8 into a picture of its own, which the screen's camera
  /// leaves out.
  Camera& AddViewOfLayer8(int width, int height) {
    auto& view = camera.object->AddChild("View").Add<Camera>();
    view.CopyFrom(camera);
    view.depth = 5;
    view.target = MakeRenderTexture(width, height);
    view.backgroundColor = kClear;
    view.cullingMask = 1 << 8;
    camera.cullingMask = 1;
    return view;
  }

  static Color At(int x, int y) { return Frame::Grab()->GetPixel(x, y); }

  /// The pixels of the picture as kept that differ from a fresh draw by more than rounding.
  static int Differing() {
    const Asset<Texture> kept = Frame::Grab();
    Frame::DrawAfresh();
    const Asset<Texture> fresh = Frame::Grab();
    int differing = 0;
    for (size_t index = 0; index < fresh->Pixels().size(); ++index) {
      const Pixel one = kept->Pixels()[index];
      const Pixel other = fresh->Pixels()[index];
      differing += std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                             std::abs(one.b - other.b), std::abs(one.a - other.a)}) > 2;
    }
    return differing;
  }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(Drawing, BlendModes) {
  camera.backgroundColor = kBlue;
  const auto material = Material::Unlit(kRed.WithAlpha(0.25f));
  AddSquare({100, 100, 0}, 50, material);
  const std::pair<BlendMode, Color> cases[] = {{BlendMode::Opaque, kRed},
                                               {BlendMode::Cutout, kBlue},
                                               {BlendMode::Fade, {0.25f, 0, 0.75f}},
                                               {BlendMode::Transparent, {0.25f, 0, 0.75f}},
                                               {BlendMode::Additive, {0.25f, 0, 1}}};
  for (const auto& [blend, expected] : cases) {
    material->blend = blend;
    EXPECT_THAT(At(100, 100), Shows(expected)) << static_cast<int>(blend);
  }
}

TEST_F(Drawing, PaintModesAndGlyphs) {
  const auto picture = TwoTone(kClear, kGreen);
  const auto atlas = MakeAsset<Texture>(3, 3, Texture::Format::Alpha);
  atlas->Fill(kWhite.WithAlpha(0.5f));
  AddSketch([&](DrawList& list) {
    list.AddQuad({{0, 0}, {50, 200}}, kWhite, {picture, PaintMode::Grey});
    list.AddQuad({{50, 0}, {50, 200}}, kRed, {picture, PaintMode::Silhouette});
    list.AddQuad({{100, 0}, {50, 200}}, kBlue, {atlas});
    list.AddQuad({{150, 0}, {50, 200}}, kWhite, {picture});
  });
  EXPECT_THAT(At(25, 150), Shows({0.59f, 0.59f, 0.59f}));
  EXPECT_THAT(At(75, 150), Shows(kRed));
  EXPECT_THAT(At(75, 50), Shows(kWhite));
  EXPECT_THAT(At(125, 50), Shows({0.5f, 0.5f, 1}));
  EXPECT_NEAR(At(175, 100).g, 1, 0.02f) << "transparent black must not darken an edge";

  picture->SetPixel(8, 2, kBlue);
  picture->filter = Texture::Filter::Nearest;
  EXPECT_THAT(At(176, 31), Shows(kBlue));
}

TEST_F(Drawing, RoundedShapesHaveSmoothEdgesAndNoSeams) {
  RoundedShape shape{{.topLeft = 80}};
  AddSketch([&](DrawList& list) {
    list.AddRounded({{10.5f, 10}, {179.5f, 180}}, shape, kBlack.WithAlpha(0.5f));
  });
  const auto picture = Frame::Grab();
  EXPECT_THAT(picture->GetPixel(20, 180), Shows(kWhite));
  EXPECT_THAT(picture->GetPixel(10, 50), Shows({0.75f, 0.75f, 0.75f}));
  for (int at = 12; at < 188; ++at)
    ASSERT_THAT(picture->GetPixel(at, at), Shows({0.5f, 0.5f, 0.5f})) << at;

  shape.border = 5;
  EXPECT_THAT(At(100, 14), Shows({0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At(100, 15), Shows(kWhite));
}

TEST_F(Drawing, APictureAskedOfAFrameIsGivenByItsDrawingOrAtItsEndAndIsTheGrabbedOne) {
  AddSketch([&](DrawList& list) {
    list.AddRounded({{10.5f, 10}, {179.5f, 180}}, RoundedShape{{.topLeft = 80}},
                    kRed.WithAlpha(0.5f));
  });
  const auto grabbed = Frame::Grab();
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "drawn" : "not drawn");
    std::future<Frame::Snapshot> asked = Frame::GrabWhenDrawn();
    EXPECT_NE(asked.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    if (drawn) {
      world.Step([] {
        Frame::Draw();
        EXPECT_EQ(Frame::GrabWhenDrawn().wait_for(std::chrono::seconds(0)),
                  std::future_status::timeout)
            << "asked after the drawing, it waits for the frame's end";
      });
    } else {
      world.Step();
    }
    ASSERT_EQ(asked.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    Frame::Snapshot picture = asked.get();
    EXPECT_EQ(picture.width, grabbed->Width());
    EXPECT_EQ(picture.height, grabbed->Height());
    StraightenAlpha(picture.pixels);
    EXPECT_TRUE(std::ranges::equal(picture.pixels, grabbed->Pixels()));
  }

  std::vector<Pixel> pixels = {{64, 32, 0, 128}, {10, 20, 30, 0}, {1, 2, 3, 255}, {9, 9, 9, 9}};
  StraightenAlpha(pixels);
  EXPECT_EQ(pixels, (std::vector<Pixel>{
                        {127, 63, 0, 128}, {10, 20, 30, 0}, {1, 2, 3, 255}, {255, 255, 255, 9}}));
}

TEST_F(Drawing, SlicedBordersKeepTheirSize) {
  Sprite sprite(TwoTone(kRed, kGreen));
  sprite.border.bottom = 10;
  AddSketch([&](DrawList& list) { list.AddSliced(kAll, sprite, 2, kWhite); });
  EXPECT_THAT(At(100, 13), Shows(kRed));
  EXPECT_THAT(At(100, 18), Shows(kGreen));
}

TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsTexelsAndFollowsEdits) {
  // Stripes one texel wide, which a picture without its smaller levels shows as one colour or the
  // other; the odd height makes a level of odd size.
  const auto striped = [](Color one, Color other) {
    const auto stripes = MakeAsset<Texture>(64, 63);
    for (int y = 0; y < stripes->Height(); ++y) {
      for (int x = 0; x < stripes->Width(); ++x)
        stripes->SetPixel(x, y, x % 2 ? one : other);
    }
    stripes->mipmaps = true;
    return stripes;
  };
  const auto stripes = striped(kRed, kBlue);
  const auto halfClear = striped(kGreen, kClear);
  AddSketch([&](DrawList& list) {
    list.AddQuad({{0, 0}, {8, 8}}, kWhite, {stripes});
    list.AddQuad({{20, 0}, {8, 8}}, kWhite, {halfClear});
  });
  EXPECT_THAT(At(4, 4), Shows({0.5f, 0, 0.5f}));
  EXPECT_THAT(At(24, 4), Shows({0.5f, 1, 0.5f})) << "transparent black must not darken";

  stripes->Fill(kGreen);
  EXPECT_THAT(At(4, 4), Shows(kGreen));
}

TEST_F(Drawing, SpritesLinesAndParticlesShowWhereTheyAre) {
  auto& sprite =
      Object::Create("Sprite").Add<SpriteRenderer>(MakeAsset<Sprite>(TwoTone(kRed, kGreen)));
  sprite.object->SetPosition({50, 50, 0});
  sprite.sprite->pixelsPerUnit = 0.25f;
  sprite.flipY = true;
  auto& line = Object::Create("Line").Add<LineRenderer>();
  line.points = {{20, 150, 0}, {180, 150, 0}, {180, 190, 0}};
  line.SetWidth(10);
  line.SetColor(kBlue);
  auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
  sparks.object->SetPosition({150, 50, 0});
  sparks.startSize = 30;
  sparks.startColor = kBlack;
  sparks.Emit(1);

  EXPECT_THAT(At(50, 75), Shows(kRed));
  EXPECT_THAT(At(183, 146), Shows(kBlue));
  EXPECT_THAT(At(100, 156), Shows(kWhite));
  EXPECT_THAT(At(150, 50), Shows(kBlack));
}

TEST_F(Drawing, ASceneWithoutLightsIsLitAndALightTakesOver) {
  auto& ball = AddSquare({100, 100, 0}, 0, Material::Lit({0.8f, 0.8f, 0.8f}));
  ball.mesh = PrimitiveMesh(Primitive::Sphere);
  // Small enough to be lit at its corners, and large enough to be lit in each pixel.
  for (float diameter : {60.0f, 190.0f}) {
    ball.object->SetLocalScale(diameter);
    const int reach = RoundToInt(diameter * 0.4f);
    EXPECT_NEAR(At(100, 100).g, 0.8f, 0.1f);
    EXPECT_GT(At(100 - reach, 100).g, At(100 + reach, 100).g + 0.1f);

    Object& sun = Object::Create("Sun");
    sun.Add<Light>();
    sun.LookAt(-kRight);
    EXPECT_GT(At(100 + reach, 100).g, At(100 - reach, 100).g + 0.1f);
    sun.SetActive(false);
  }
}

TEST_F(Drawing, FlatFacesLitAtTheirCornersLookAsIfLitInEachPixel) {
  // A glossy block, large on the screen and turned to show three faces to a sun.
  const auto material = Material::Lit({0.8f, 0.5f, 0.3f});
  material->gloss = 1;
  auto& block = AddSquare({100, 100, 0}, 100, material);
  block.mesh = PrimitiveMesh(Primitive::Cube);
  block.object->SetLocalEuler({30, 40, 0});
  Object::Create("Sun").Add<Light>().object->LookAt({0.3f, -0.5f, 1});

  const Asset<Texture> cornersLit = Frame::Grab();
  EXPECT_EQ(Frame::LastStats().litInPixels, 0);
  // Seen from both sides, a face is lit in each pixel.
  material->doubleSided = true;
  const Asset<Texture> pixelsLit = Frame::Grab();
  EXPECT_EQ(Frame::LastStats().litInPixels, 12);
  int differing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color one = cornersLit->GetPixel(x, y);
      const Color other = pixelsLit->GetPixel(x, y);
      const float step = std::max(
          {std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
      differing += step > 1.5f / 255;
    }
  }
  EXPECT_EQ(differing, 0);

  // A ball has no flat face.
  material->doubleSided = false;
  block.mesh = PrimitiveMesh(Primitive::Sphere);
  block.object->SetLocalScale(190);
  Frame::Grab();
  EXPECT_EQ(Frame::LastStats().litInPixels, Count(block.mesh->Data().triangles) / 3);
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd) {
  const auto topHalf = TwoTone(kClear, kBlack);
  AddSketch([&](DrawList& list) {
    list.PushClip({{0, 0}, {150, 200}});
    list.PushClip(kAll, CornerRadii::All(100));
    list.BeginMask();
    list.AddQuad(kAll, kWhite, {topHalf});
    list.EndMask();
    list.AddQuad(kAll, kRed);
    list.PopClip();
    list.AddQuad({{0, 0}, {200, 30}}, kGreen);
    list.PopClip();
    list.PopClip();
    list.AddQuad({{190, 0}, {10, 10}}, kBlue);
  });
  EXPECT_THAT(At(149, 150), Shows(kRed));
  EXPECT_THAT(At(150, 150), Shows(kWhite));
  EXPECT_THAT(At(10, 190), Shows(kWhite));
  EXPECT_THAT(At(100, 60), Shows(kWhite));
  EXPECT_THAT(At(100, 20), Shows(kGreen));
  EXPECT_THAT(At(10, 20), Shows(kWhite));
  EXPECT_THAT(At(195, 5), Shows(kBlue));
}

TEST_F(Drawing, OrderGoesByDepthThenSortingOrderQueueAndDistance) {
  auto& near = AddSquare({100, 100, 0}, 80, Material::Unlit(kRed, {}, BlendMode::Fade));
  auto& far = AddSquare({100, 100, 10}, 80, Material::Unlit(kGreen, {}, BlendMode::Fade));
  EXPECT_THAT(At(100, 100), Shows(kRed));
  far.GetMaterial()->renderQueue = kTransparentQueue + 1;
  EXPECT_THAT(At(100, 100), Shows(kGreen));
  near.sortingOrder = 1;
  EXPECT_THAT(At(100, 100), Shows(kRed));

  auto& canvas = AddSketch([](DrawList& list) { list.AddQuad(kAll, kBlue); });
  canvas.inWorld = true;
  canvas.order.sortingOrder = 2;
  AddSquare({100, 100, -10}, 20, Material::Unlit(kBlack));
  EXPECT_THAT(At(100, 100), Shows(kBlack));
  EXPECT_THAT(At(130, 100), Shows(kBlue));

  canvas.inWorld = false;
  AddSketch([](DrawList& list) { list.AddQuad(kAll, kGreen); });
  EXPECT_THAT(At(100, 100), Shows(kBlue));
}

TEST_F(Drawing, OnlyFrontFacesShowEvenWhenMirrored) {
  Object& square = *AddSquare({100, 100, 0}, 50, Material::Unlit(kRed)).object;
  square.SetLocalScale({-50, 50, 50});
  EXPECT_THAT(At(100, 100), Shows(kRed));
  square.SetEuler({0, 180, 0});
  EXPECT_THAT(At(100, 100), Shows(kWhite));
}

TEST_F(Drawing, ACameraDrawsItsLayersIntoATextureForTheOverlay) {
  Camera& second = AddViewOfLayer8(64, 64);
  camera.background = TwoTone(kGreen, kBlue);
  AddSquare({150, 150, 0}, 80, Material::Unlit(kRed)).object->layer = 8;
  AddSketch([&](DrawList& list) { list.AddQuad({{0, 0}, {100, 100}}, kWhite, {second.target}); });

  EXPECT_THAT(At(75, 75), Shows(kRed));
  EXPECT_THAT(At(25, 25), Shows(kGreen));
  EXPECT_THAT(At(150, 150), Shows(kBlue));
}

// The compiler of software GL's programs runs in the first frames, and its code is held no longer
// than half a second after them, not through the scene's first seconds.
TEST_F(Drawing, TheCodeOfLibrariesIsLetGoOfHalfASecondIntoAScene) {
  AddSquare({150, 150, 0}, 80, Material::Unlit(kRed));
  AddSketch([](DrawList& list) { list.AddQuad({{10, 10}, {30, 30}}, kBlue); });
  // Kilobytes of code resident of the libraries but those that every frame runs.
  const auto unkept = [] {
    long kilobytes = 0;
    for (const auto& [path, resident] : ResidentCode()) {
      if (!Named(path, "_dri.so") && !Named(path, "libgallium") && !Named(path, "libc.so") &&
          !Named(path, "libstdc++") && !Named(path, "libm.so"))
        kilobytes += resident;
    }
    return kilobytes;
  };
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      world.Step();
      Frame::Draw();
    }
  };
  frames(24);
  const long drawn = unkept();
  EXPECT_GT(drawn, 1024);
  frames(9);
  // On a thread of its own.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (unkept() >= drawn / 2 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_LT(unkept(), drawn / 2);
}

TEST_F(Drawing, WhatAGoneSceneHeldIsMadeAgainForTheNextFrame) {
  camera.background = TwoTone(kGreen, kBlue);
  AddSquare({150, 150, 0}, 80, Material::Unlit(kRed));
  AddSketch([](DrawList& list) { list.AddQuad({{10, 10}, {30, 30}}, kRed); });
  // The second frame copies the backdrop that the first one kept.
  const std::string first = Frame::Grab()->EncodePng();
  EXPECT_EQ(Frame::Grab()->EncodePng(), first);
  Frame::LetGoOfScene();
  EXPECT_EQ(Frame::Grab()->EncodePng(), first);
  EXPECT_EQ(Frame::Grab()->EncodePng(), first);
}

TEST_F(Drawing, ALaterCameraDrawsInFrontOnlyWhenItClearsDepth) {
  auto& second = camera.object->AddChild("Second").Add<Camera>();
  second.CopyFrom(camera);
  second.depth = 5;
  second.cullingMask = 1 << 8;
  camera.cullingMask = 1;
  AddSquare({100, 100, 0}, 80, Material::Unlit(kRed));
  AddSquare({100, 100, 10}, 40, Material::Unlit(kBlue)).object->layer = 8;
  const std::pair<Camera::Clear, Color> cases[] = {{Camera::Clear::Depth, kBlue},
                                                   {Camera::Clear::Nothing, kRed}};
  for (const auto& [clear, expected] : cases) {
    second.clear = clear;
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_THAT(At(100, 100), Shows(expected)) << static_cast<int>(clear) << " " << frame;
    EXPECT_THAT(At(130, 100), Shows(kRed));
  }
}

TEST_F(Drawing, CopiesOfAMeshAreOneCallWithTheirOwnColors) {
  for (int index = 0; index < 10; ++index) {
    AddSquare({10 + index * 20, 100, 0}, 16, Material::Unlit(index % 2 ? kRed : kBlue));
  }
  EXPECT_THAT(At(10, 100), Shows(kBlue));
  // A frame like the last is not drawn at all.
  Frame::DrawAfresh();
  EXPECT_THAT(At(190, 100), Shows(kRed));
  EXPECT_EQ(Frame::LastStats().drawCalls, 3)
      << "the meshes, then the marking and the smoothing of their edges";
}

TEST_F(Drawing, AtRestNothingIsDrawnAndAChangeIsDrawnOnlyWhereItIs) {
  // Squares of 10 pixels along the diagonal, each moved from one frame to the next by a pixel or
  // not at all.
  constexpr int kSquares = 8;
  std::vector<Vec2> corners;
  for (int index = 0; index < kSquares; ++index) {
    corners.emplace_back(10 + index * 24);
    AddSketch(
        [&corners, index](DrawList& list) { list.AddQuad({corners[index], {10, 10}}, kRed); });
  }
  Frame::Grab();
  Frame::Grab();
  EXPECT_TRUE(Frame::LastStats().unchanged);
  EXPECT_EQ(Frame::LastStats().pixelsDrawn, 0);

  // A square's old and new places, with the few pixels of soft edge around them.
  constexpr int64_t kAroundOne = 20 * 20;
  struct Case {
    std::string_view what;
    std::vector<int> moved;
    int areas;
    int64_t mostPixels;
    /// With something over all of the screen that only GL paints.
    bool onGl = false;
  };
  const Case cases[] = {
      {"one square", {2}, 1, kAroundOne},
      {"two far apart", {0, 7}, 2, 2 * kAroundOne},
      // The processor paints them, each apart.
      {"all of them", {0, 1, 2, 3, 4, 5, 6, 7}, 8, 8 * kAroundOne},
      {"one square, on GL", {2}, 1, kAroundOne, true},
      // Fewer areas than squares, joined where that adds the fewest pixels: still far less than
      // the whole screen.
      {"all of them, on GL", {0, 1, 2, 3, 4, 5, 6, 7}, 2, 200 * 200 / 2, true},
  };
  bool masked = false;
  // Nothing that it shows, within a mask.
  AddSketch([&](DrawList& list) {
    if (!masked) return;
    list.BeginMask();
    list.AddQuad({{0, 0}, {1, 1}}, kWhite);
    list.EndMask();
    list.AddQuad(kAll, kWhite.WithAlpha(0.001f));
    list.PopClip();
  });
  for (const Case& each : cases) {
    if (each.onGl && !masked) {
      masked = true;
      Frame::Grab();
    }
    const std::vector<Vec2> before = corners;
    for (const int index : each.moved)
      corners[index] += Vec2(1, 0);
    EXPECT_THAT(At(0, 0), Shows(kWhite)) << each.what;
    const Frame::Stats stats = Frame::LastStats();
    EXPECT_FALSE(stats.unchanged) << each.what;
    EXPECT_EQ(stats.areasDrawn, each.areas) << each.what;
    EXPECT_LE(stats.pixelsDrawn, each.mostPixels) << each.what;
    EXPECT_EQ(stats.pixelsOnProcessor, each.onGl ? 0 : stats.pixelsDrawn) << each.what;
    // Each area paints only the squares that reach it, and the backdrop behind them.
    EXPECT_LE(stats.drawCalls, 2 * Count(each.moved)) << each.what;
    for (const int index : each.moved) {
      // The first column that it left is white again, and the one that it took is red.
      const glm::ivec2 left(before[index] + Vec2(0.5f, 5));
      EXPECT_THAT(At(left.x, left.y), Shows(kWhite)) << each.what << ", square " << index;
      EXPECT_THAT(At(left.x + 10, left.y), Shows(kRed)) << each.what << ", square " << index;
    }
  }
}

// Squares that come, or go, at once beneath a bar that stays and above it: only their places are
// painted again, not the bar's between them.
TEST_F(Drawing, PiecesThatComeAndGoOnBothSidesOfOneThatStaysPaintOnlyWhereTheyAre) {
  bool shown = false;
  AddSketch([&](DrawList& list) {
    if (shown) list.AddQuad({{20, 20}, {10, 10}}, kRed);
  }).order.sortingOrder = -1;
  AddSketch([](DrawList& list) { list.AddQuad({{0, 100}, {200, 60}}, kGreen.WithAlpha(0.5f)); });
  AddSketch([&](DrawList& list) {
    if (shown) list.AddQuad({{170, 20}, {10, 10}}, kBlue);
  }).order.sortingOrder = 1;
  // A square's place, with the few pixels of soft edge around it.
  constexpr int64_t kAroundOne = 20 * 20;
  Frame::Grab();
  for (const bool show : {true, false}) {
    shown = show;
    Frame::Grab();
    EXPECT_EQ(Frame::LastStats().areasDrawn, 2) << show;
    EXPECT_LE(Frame::LastStats().pixelsDrawn, 2 * kAroundOne) << show;
    EXPECT_EQ(Differing(), 0) << show;
    EXPECT_THAT(At(25, 25), Shows(show ? kRed : kWhite)) << show;
  }
}

// Rounded squares of one command, within a mask that only GL paints: one that moves is all that
// GL paints again, not the command's whole area.
TEST_F(Drawing, AShapeOfManyThatChangesAloneOnGlIsPaintedAgainAlone) {
  std::vector<Vec2> corners;
  for (int index = 0; index < 8; ++index)
    corners.emplace_back(10 + index * 24);
  AddSketch([&](DrawList& list) {
    list.BeginMask();
    list.AddQuad(kAll, kWhite);
    list.EndMask();
    for (const Vec2& corner : corners)
      list.AddRounded({corner, {10, 10}}, {.radii = CornerRadii::All(2)}, kRed);
    list.PopClip();
  });
  Frame::Grab();
  corners[3] += Vec2(1, 0);
  Frame::Grab();
  const Frame::Stats stats = Frame::LastStats();
  EXPECT_EQ(stats.areasDrawn, 1);
  EXPECT_EQ(stats.pixelsOnProcessor, 0);
  // Its old and new places, with the few pixels of soft edge around them.
  EXPECT_LE(stats.pixelsDrawn, 24 * 24);
  EXPECT_EQ(Differing(), 0);
}

/// A red square on the overlay, a panel over it, a blue square over that, and a mesh beneath all
/// three.
class UnderAPanel : public Drawing {
 protected:
  UnderAPanel() {
    AddSketch([&](DrawList& list) { list.AddQuad({below, {10, 10}}, kRed); });
    panelSketch = &AddSketch([&](DrawList& list) {
      if (panel) panel(list);
    });
    AddSketch([&](DrawList& list) { list.AddQuad({above, {10, 10}}, kBlue); });
  }

  Vec2 below{95};
  Vec2 above{55};
  std::function<void(DrawList&)> panel;
  Sketch* panelSketch = nullptr;
  Object& mesh = *AddSquare({90, 90, 0}, 8, Material::Unlit(kGreen)).object;
};

TEST_F(UnderAPanel, WhatChangesBeneathAnOpaquePanelThatStaysIsNotPaintedAgain) {
  const auto plain = [](DrawList& list) { list.AddQuad({{50, 50}, {100, 100}}, kBlack); };
  struct Case {
    std::string_view what;
    std::function<void(DrawList&)> panel;
    /// What moves: the square beneath it, the mesh, or the square above it.
    enum { Below, Mesh, Above } moves = Below;
    int sortingOrder = 0;
    /// The most pixels painted again; none where the frame is unchanged.
    int64_t mostPixels = 0;
  };
  const Case cases[] = {
      {"a plain panel", plain},
      {"a rounded panel, by its middle",
       [](DrawList& list) {
         list.AddRounded({{50, 50}, {100, 100}}, {.radii = CornerRadii::All(20)}, kBlack);
       }},
      {"a mesh beneath the overlay's panel", plain, Case::Mesh},
      // Its edges are smoothed from what lies around them, as it is.
      {"a mesh partly beneath it",
       [](DrawList& list) { list.AddQuad({{50, 50}, {42, 100}}, kBlack); }, Case::Mesh, 0, 34 * 33},
      {"what a panel of shapes see-through and opaque hides",
       [](DrawList& list) {
         list.AddQuad({{40, 40}, {120, 120}}, kBlue.WithAlpha(0.5f));
         list.AddQuad({{50, 50}, {100, 100}}, kBlack);
         list.AddQuad({{40, 40}, {120, 120}}, kBlue.WithAlpha(0.5f));
       }},
      // The strip that it leaves, with the soft edge around it, from the first column whose
      // centre the panel leaves out: where the square's left edge passes.
      {"a panel over part of it",
       [](DrawList& list) { list.AddQuad({{50, 50}, {46.5f, 100}}, kBlack); }, Case::Below, 0,
       16 * 20},
      {"a see-through panel",
       [](DrawList& list) { list.AddQuad({{50, 50}, {100, 100}}, kBlack.WithAlpha(0.99f)); },
       Case::Below, 0, 20 * 20},
      {"a panel clipped away from it",
       [](DrawList& list) {
         list.PushClip({{50, 50}, {40, 100}});
         list.AddQuad({{50, 50}, {100, 100}}, kBlack);
         list.PopClip();
       },
       Case::Below, 0, 20 * 20},
      {"a panel that paints first, by its sorting order", plain, Case::Below, -1, 20 * 20},
      {"a square above the panel", plain, Case::Above, 0, 20 * 20},
  };
  for (const Case& each : cases) {
    panel = each.panel;
    panelSketch->order.sortingOrder = each.sortingOrder;
    below = Vec2(95);
    above = Vec2(55);
    Frame::Grab();
    for (int step = 0; step < 3; ++step) {
      if (each.moves == Case::Below) below.x += 1;
      if (each.moves == Case::Above) above.x += 1;
      if (each.moves == Case::Mesh) mesh.Translate({1, 0, 0});
      Frame::Grab();
      const Frame::Stats stats = Frame::LastStats();
      EXPECT_EQ(stats.unchanged, each.mostPixels == 0) << each.what << ", step " << step;
      EXPECT_LE(stats.pixelsDrawn, each.mostPixels) << each.what << ", step " << step;
      EXPECT_EQ(Differing(), 0) << each.what << ", step " << step;
    }
  }
}

// What moved beneath a panel while it stayed shows where it is once the panel moves, fades or goes.
TEST_F(UnderAPanel, WhatChangedBeneathAPanelShowsWhenThePanelMovesFadesOrGoes) {
  struct Case {
    std::string_view what;
    Rect panelAfter;
    float alphaAfter = 1;
  };
  const Case cases[] = {
      {"moves aside", {{120, 50}, {100, 100}}},
      {"moves by a pixel", {{51, 50}, {100, 100}}},
      {"fades", {{50, 50}, {100, 100}}, 0.6f},
      {"goes", {{50, 50}, {0, 0}}},
  };
  for (const Case& each : cases) {
    below = Vec2(95);
    Rect shown{{50, 50}, {100, 100}};
    float alpha = 1;
    panel = [&](DrawList& list) { list.AddQuad(shown, kBlack.WithAlpha(alpha)); };
    Frame::Grab();
    for (int step = 0; step < 3; ++step) {
      below += Vec2(2, 1);
      mesh.Translate({0, 1, 0});
      Frame::Grab();
      EXPECT_TRUE(Frame::LastStats().unchanged) << each.what;
    }
    shown = each.panelAfter;
    alpha = each.alphaAfter;
    EXPECT_EQ(Differing(), 0) << each.what;
    if (each.alphaAfter == 1 && each.panelAfter.min.x > 100) {
      EXPECT_THAT(At(105, 101), Shows(kRed)) << each.what;
    }
    panel = nullptr;
    Frame::Grab();
  }
}

// The same panel, which a clip shows more of and then less: it hides only what it shows in both
// frames.
TEST_F(UnderAPanel, APanelThatAClipShowsMoreOrLessOfHidesOnlyWhatItShowsInBoth) {
  Rect clip{{0, 150}, {200, 50}};
  panel = [&](DrawList& list) {
    list.PushClip(clip);
    list.AddQuad({{0, 100}, {200, 100}}, kBlack);
    list.PopClip();
  };
  below = Vec2(95, 120);
  Frame::Grab();
  clip = {{0, 100}, {200, 100}};
  EXPECT_EQ(Differing(), 0);
  EXPECT_THAT(At(100, 125), Shows(kBlack));
  clip = {{0, 160}, {200, 40}};
  EXPECT_EQ(Differing(), 0);
  EXPECT_THAT(At(100, 125), Shows(kRed));
}

// A view whose picture is shown over the whole screen at twice its size: a square that moves in it
// changes a few of its pixels, and only their place on the screen is painted again.
TEST_F(Drawing, AViewThatChangesInAPartIsPaintedAgainOnlyThereOnTheScreen) {
  auto& view = camera.object->AddChild("View").Add<Camera>();
  view.CopyFrom(camera);
  view.target = MakeRenderTexture(100, 100);
  view.backgroundColor = kClear;
  view.cullingMask = 1 << 8;
  view.keepsPictures = true;
  camera.cullingMask = 1;
  Object& square = *AddSquare({50, 50, 0}, 10, Material::Unlit(kRed)).object;
  square.layer = 8;
  AddSketch([&](DrawList& list) { list.AddQuad(kAll, kWhite, {view.target}); });
  Frame::Grab();
  square.Translate({4, 0, 0});
  const Asset<Texture> kept = Frame::Grab();
  const Frame::Stats stats = Frame::LastStats();
  EXPECT_EQ(stats.viewPixelsDrawn, 100 * 100);
  // The square's old and new places, at twice the size, with the texels that filtering blends in
  // at their edges.
  EXPECT_LE(stats.pixelsDrawn, 48 * 40);
  EXPECT_THAT(kept->GetPixel(53, 49), Shows(kRed));
  EXPECT_THAT(kept->GetPixel(46, 49), Shows(kWhite));
  Frame::DrawAfresh();
  EXPECT_TRUE(WithinLevels(*kept, *Frame::Grab(), kGlRoundsWithinScissor));
}

TEST_F(Drawing, EdgesAreSmoothedAlikeWhetherTheBackdropIsKeptOrNot) {
  // A busy backdrop whose every pixel has edges to smooth, and two tilted squares far apart: the
  // first frames draw the backdrop afresh, the later ones take it and its smoothed copy as kept.
  auto backdrop = MakeAsset<Texture>(50, 50);
  const auto pixels = backdrop->EditPixels();
  for (size_t index = 0; index < pixels.size(); ++index)
    pixels[index] = Pixel::From(Color((index * 7 % 5) / 4.0f, (index * 13 % 3) / 2.0f, 0.5f));
  camera.background = backdrop;
  for (Vec3 place : {Vec3(30, 30, 0), Vec3(170, 165, 0)}) {
    AddSquare(place, 20, Material::Unlit(kRed)).object->SetLocalEuler({0, 0, 30});
  }
  const auto first = Frame::Grab();
  for (int frame = 1; frame < 5; ++frame) {
    const auto later = Frame::Grab();
    int differing = 0;
    for (size_t index = 0; index < first->Pixels().size(); ++index)
      differing += first->Pixels()[index] != later->Pixels()[index];
    EXPECT_EQ(differing, 0) << "frame " << frame;
  }
  // A blend shape takes a square far beyond its own bounds, where it must still show.
  auto& shaped = AddSquare({100, 100, 0}, 10, Material::Unlit(kRed));
  shaped.mesh = MakeAsset<Mesh>(*shaped.mesh);
  shaped.mesh->Edit().blendShape.assign(4, {8, 0, 0});
  shaped.blendShapeWeight = 100;
  for (int frame = 0; frame < 4; ++frame)
    EXPECT_THAT(At(180, 100), Shows(kRed)) << "frame " << frame;
}

TEST_F(Drawing, AMeshMovedByItsBlendShapeHasItsEdgesSmoothedAsIfItsVerticesWereThere) {
  // A tilted square taken far beyond its own bounds by its blend shape, then the same square with
  // its vertices moved as far: on the screen, and in a view that the overlay shows.
  const Vec3 shift(8, 0, 0);
  Camera& view = AddViewOfLayer8(200, 200);
  AddSketch([&](DrawList& list) { list.AddQuad({{0, 0}, {200, 200}}, kWhite, {view.target}); });
  for (const int layer : {0, 8}) {
    auto& square = AddSquare({60, 100 + layer, 0}, 10, Material::Unlit(kRed));
    square.object->layer = layer;
    square.mesh = MakeAsset<Mesh>(*square.mesh);
    for (Vec3& vertex : square.mesh->Edit().vertices)
      vertex = glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1)) * vertex;
    square.mesh->Edit().blendShape.assign(square.mesh->Data().vertices.size(), shift);
    square.blendShapeWeight = 100;
    const auto shaped = Frame::Grab();
    EXPECT_THAT(shaped->GetPixel(140, 100 + layer), Shows(kRed));
    MeshData& data = square.mesh->Edit();
    data.blendShape.clear();
    for (Vec3& vertex : data.vertices)
      vertex += shift;
    square.blendShapeWeight = 0;
    const auto moved = Frame::Grab();
    int differing = 0;
    for (size_t index = 0; index < moved->Pixels().size(); ++index)
      differing += shaped->Pixels()[index] != moved->Pixels()[index];
    EXPECT_EQ(differing, 0) << (layer ? "in a view" : "on the screen");
    square.object->Destroy();
  }
}

TEST_F(Drawing, AMeshThatMovesOverAKeptBackdropIsPaintedAgainAloneAndSmoothedAsAWholeFrameWouldBe) {
  // A busy backdrop kept from the first frame, two tilted squares far apart that stay, and one
  // that moves between them.
  auto backdrop = MakeAsset<Texture>(50, 50);
  const auto pixels = backdrop->EditPixels();
  for (size_t index = 0; index < pixels.size(); ++index)
    pixels[index] = Pixel::From(Color((index * 7 % 5) / 4.0f, (index * 13 % 3) / 2.0f, 0.5f));
  backdrop->mipmaps = true;
  camera.background = backdrop;
  for (Vec3 place : {Vec3(30, 30, 0), Vec3(170, 165, 0)}) {
    AddSquare(place, 20, Material::Unlit(kRed)).object->SetLocalEuler({0, 0, 30});
  }
  Object& moving = *AddSquare({90, 100, 0}, 16, Material::Unlit(kBlue)).object;
  moving.SetLocalEuler({0, 0, 20});
  Frame::Grab();
  for (int frame = 1; frame <= 4; ++frame) {
    moving.SetPosition({90 + 3.5f * frame, 100, 0});
    const auto drawn = Frame::Grab();
    EXPECT_LT(Frame::LastStats().pixelsDrawn, 200 * 200 / 4) << "frame " << frame;
    Frame::DrawAfresh();
    const auto fresh = Frame::Grab();
    int differing = 0;
    for (size_t index = 0; index < fresh->Pixels().size(); ++index)
      differing += drawn->Pixels()[index] != fresh->Pixels()[index];
    EXPECT_EQ(differing, 0) << "frame " << frame;
  }
}

TEST_F(Drawing, EdgesAreMarkedInTheStencilThatClearingTheViewClearedWhereAMeshMoved) {
  // Software GL clears a stencil alone pixel by pixel; the camera's own clearing of the part that
  // changed has cleared it already, over a plain colour and over a kept picture alike. Stale marks
  // would smooth pixels that a frame drawn afresh leaves sharp.
  auto picture = TwoTone(kGreen, kBlue);
  picture->mipmaps = true;
  for (const Asset<Texture>& backdrop : {Asset<Texture>(), picture}) {
    SCOPED_TRACE(backdrop ? "over a kept picture" : "over a plain colour");
    camera.background = backdrop;
    Object& moving = *AddSquare({60, 100, 0}, 30, Material::Unlit(kRed)).object;
    moving.SetLocalEuler({0, 0, 20});
    Frame::Grab();
    Frame::Grab();
    for (int frame = 1; frame <= 4; ++frame) {
      moving.SetPosition({60 + 9.5f * frame, 100, 0});
      const auto drawn = Frame::Grab();
      EXPECT_LT(Frame::LastStats().pixelsDrawn, 200 * 200 / 2) << "frame " << frame;
      EXPECT_EQ(Frame::LastStats().stencilClears, 0) << "frame " << frame;
      Frame::DrawAfresh();
      EXPECT_TRUE(std::ranges::equal(drawn->Pixels(), Frame::Grab()->Pixels()))
          << "frame " << frame;
    }
    moving.Destroy();
    Frame::Grab();
  }
}

TEST_F(Drawing, AMeshThatABlendShapeTakesBeyondItsBoundsShowsOverAKeptBackdrop) {
  // Over a kept backdrop the edges are smoothed only near the meshes, and elsewhere the backdrop's
  // smoothed copy is put back: a blend shape, as a mouth's, reaches beyond the mesh's bounds, and
  // what it reaches is near the mesh too, at any weight, in frames drawn whole and in part.
  auto backdrop = TwoTone(kGreen, kBlue);
  backdrop->mipmaps = true;
  camera.background = backdrop;
  AddSquare({30, 30, 0}, 20, Material::Unlit(kRed)).object->SetLocalEuler({0, 0, 30});
  auto& shaped = AddSquare({100, 100, 0}, 10, Material::Unlit(kRed));
  shaped.mesh = MakeAsset<Mesh>(*shaped.mesh);
  shaped.mesh->Edit().blendShape.assign(4, {8, 0, 0});
  for (const float weight : {100.0f, 100.0f, 60.0f, 60.0f, 100.0f}) {
    shaped.blendShapeWeight = weight;
    const int reached = 100 + static_cast<int>(80 * weight / 100);
    const auto drawn = Frame::Grab();
    EXPECT_THAT(drawn->GetPixel(reached, 100), Shows(kRed)) << "weight " << weight;
    EXPECT_THAT(drawn->GetPixel(100, 100), testing::Not(Shows(kRed))) << "weight " << weight;
    Frame::DrawAfresh();
    EXPECT_TRUE(std::ranges::equal(drawn->Pixels(), Frame::Grab()->Pixels()))
        << "weight " << weight;
  }
  // A square that passes over where the blend shape took the other: the part painted again there
  // paints the shaped one too.
  Object& passing = *AddSquare({160, 108, 0}, 8, Material::Unlit(kBlue)).object;
  Frame::Grab();
  for (int frame = 1; frame <= 3; ++frame) {
    passing.SetPosition({160 + 8.0f * frame, 108, 0});
    const auto drawn = Frame::Grab();
    EXPECT_THAT(drawn->GetPixel(180, 100), Shows(kRed)) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_TRUE(std::ranges::equal(drawn->Pixels(), Frame::Grab()->Pixels())) << "frame " << frame;
  }
}

TEST_F(Drawing, ABackdropsSmoothedCopyOutlastsFramesThatSmoothAllOfTheScreen) {
  // Over a kept backdrop, a small square has the squares near it smoothed, and the backdrop's
  // smoothed copy put back elsewhere; a large one that comes for some frames has all of the screen
  // smoothed. When it has gone, the copy is taken again as it was kept: a frame that made a target
  // would have smoothed all of the backdrop again first. Each frame looks as one drawn afresh.
  auto backdrop = TwoTone(kGreen, kBlue);
  backdrop->mipmaps = true;
  camera.background = backdrop;
  Object& small = *AddSquare({30, 30, 0}, 10, Material::Unlit(kRed)).object;
  small.SetLocalEuler({0, 0, 30});
  Object& large = *AddSquare({100, 100, 0}, 150, Material::Unlit(kRed)).object;
  large.SetLocalEuler({0, 0, 10});
  large.SetActive(false);
  Frame::Grab();
  Frame::Grab();
  for (int frame = 0; frame < 12; ++frame) {
    large.SetActive(frame >= 2 && frame < 7);
    large.SetPosition({100 + frame, 100, 0});
    small.SetPosition({30 + frame, 30, 0});
    const auto drawn = Frame::Grab();
    EXPECT_EQ(Frame::LastStats().targetsMade, 0) << "frame " << frame;
    Frame::DrawAfresh();
    EXPECT_TRUE(std::ranges::equal(drawn->Pixels(), Frame::Grab()->Pixels())) << "frame " << frame;
  }
}

TEST_F(Drawing, APictureBackdropKeptFromItsFirstFrameIsDrawnAgainWhenItChanges) {
  // A picture with levels is kept, with its smoothed copy, from the first frame on; between the two
  // squares lies that copy.
  auto backdrop = TwoTone(kGreen, kBlue);
  backdrop->mipmaps = true;
  camera.background = backdrop;
  for (Vec3 place : {Vec3(30, 30, 0), Vec3(170, 165, 0)}) {
    AddSquare(place, 20, Material::Unlit(kRed)).object->SetLocalEuler({0, 0, 30});
  }
  const std::string first = Frame::Grab()->EncodePng();
  EXPECT_EQ(Frame::Grab()->EncodePng(), first);
  EXPECT_THAT(At(100, 60), Shows(kGreen));
  backdrop->Fill(kBlack);
  for (int frame = 0; frame < 2; ++frame) {
    for (glm::ivec2 place : {glm::ivec2(100, 60), {100, 140}, {5, 195}})
      EXPECT_THAT(At(place.x, place.y), Shows(kBlack)) << "frame " << frame;
  }
}

TEST_F(Drawing, WhatWasSentAheadShowsItsEditsWhenItAppears) {
  auto picture = TwoTone(kGreen, kGreen);
  auto& square = AddSquare({50, 100, 0}, 40, Material::Unlit(kWhite, picture));
  square.mesh = MakeAsset<Mesh>(*square.mesh);
  Object& gone = Object::Create("Gone");
  Ahead::ForBoards();
  for (Object* object : {square.object.Get(), &gone}) {
    object->SetActive(false);
    Ahead::Send(*object);
  }
  gone.Destroy();
  World::Current().StepFrames(1);
  EXPECT_THAT(At(50, 100), Shows(kWhite)) << "sent, and not shown";

  picture->Fill(kBlue);
  for (Vec3& vertex : square.mesh->Edit().vertices)
    vertex.x += 2;
  square.object->SetActive(true);
  EXPECT_THAT(At(130, 100), Shows(kBlue));
  EXPECT_THAT(At(50, 100), Shows(kWhite));
}

TEST_F(Drawing, ASmallCrowdLosesTrianglesButNotItsShape) {
  const auto sphere = PrimitiveMesh(Primitive::Sphere);
  for (int index = 0; index < 8; ++index) {
    AddSquare({12 + index * 24, 100, 0}, 20, Material::Unlit(kRed)).mesh = sphere;
  }
  for (Vec2 way : {Vec2(0), {1, 0}, {-1, 0}, {0, 1}, {0.7f, -0.7f}}) {
    const glm::ivec2 inside = Vec2(108, 100) + way * 7.0f;
    EXPECT_THAT(At(inside.x, inside.y), Shows(kRed, 0.1f));
  }
  EXPECT_LT(Frame::LastStats().triangles, 8 * Count(sphere->Data().triangles) / 3 / 2);
}

TEST_F(Drawing, ACameraThatSimplifiesDrawsALoneSmallMeshWithFewerTrianglesInItsShape) {
  const auto sphere = PrimitiveMesh(Primitive::Sphere);
  AddSquare({50, 50, 0}, 20, Material::Unlit(kRed)).mesh = sphere;
  At(50, 50);
  const int whole = Frame::LastStats().triangles;
  EXPECT_GE(whole, Count(sphere->Data().triangles) / 3);
  // Another, alone where the screen changes.
  camera.simplifies = true;
  AddSquare({140, 140, 0}, 20, Material::Unlit(kRed)).mesh = sphere;
  for (Vec2 way : {Vec2(0), {1, 0}, {-1, 0}, {0, 1}, {0.7f, -0.7f}}) {
    const glm::ivec2 inside = Vec2(140, 140) + way * 7.0f;
    EXPECT_THAT(At(inside.x, inside.y), Shows(kRed, 0.1f));
  }
  EXPECT_THAT(At(140, 152), Shows(kWhite, 0.1f));
  AddSquare({140, 60, 0}, 20, Material::Unlit(kRed)).mesh = sphere;
  At(140, 60);
  EXPECT_GT(Frame::LastStats().triangles, 0);
  EXPECT_LT(Frame::LastStats().triangles, whole / 2);
}

TEST_F(Drawing, MeshesFollowEditsAndBlendShapesAndRefuseBadIndices) {
  auto& square = AddSquare({50, 50, 0}, 50, Material::Unlit(kRed));
  square.mesh = MakeAsset<Mesh>(*square.mesh);
  EXPECT_THAT(At(50, 50), Shows(kRed));
  square.mesh->Edit().blendShape.assign(4, {4, 0, 0});
  square.blendShapeWeight = 50;
  EXPECT_THAT(At(150, 50), Shows(kRed));

  ExpectedErrors errors;
  square.mesh->Edit().triangles[0] = 4;
  EXPECT_THAT(At(150, 50), Shows(kWhite));
  EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(Drawing, SurfacesFogAndCameraEffects) {
  camera.backgroundColor = kBlack;
  const auto material = Material::Unlit();
  material->surface =
      "uniform vec4 _A; uniform float _Cut; vec4 Surface(vec4 paint) { return uv.y < _Cut ? _A : "
      "paint; }";
  material->SetColor("_A", kRed);
  material->SetFloat("_Cut", 0.5f);
  AddSquare({100, 100, 0}, 100, material);
  EXPECT_THAT(At(100, 70), Shows(kRed));
  EXPECT_THAT(At(100, 130), Shows(kWhite));

  camera.object->Add<Bloom>().threshold = 0;
  EXPECT_GT(At(45, 70).r, 0.1f);
  camera.object->Get<Bloom>()->threshold = 1.5f;

  Environment& environment = Environment::Current();
  environment.fog = true;
  environment.fogColor = kBlue;
  environment.fogStart = 50;
  environment.fogEnd = 150;
  EXPECT_THAT(At(100, 70), Shows({0.5f, 0, 0.5f}));
  camera.object->Add<ColorGrade>().saturation = 0;
  EXPECT_THAT(At(100, 70), Shows({0.21f, 0.21f, 0.21f}));
}

}  // namespace
}  // namespace brinko
