#include <lz4.h>

#include <fstream>
#include <functional>
#include <future>
#include <optional>

#include "platform/base/work_queue.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/environment.h"
#include "platform/render/frame.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/kept_pictures.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/kept_film.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "tests/platform/render/pixels.h"
#include "tests/support/temp_folder.h"

namespace brinko {
namespace {

/// A 3D view as a board has one: a camera that paints a render texture afresh, looking at a lit,
/// textured toy under a lamp, with a ribbon beside it.
struct ViewScene {
  ViewScene() {
    Screen::SetShape({{64, 64}, 64});
    camera.target = MakeRenderTexture(48, 48);
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = kClear;
    camera.object->SetPosition({0, 0, -4});
    toy.SetLocalEuler({20, 30, 0});
    material->texture = TwoTone(kWhite, kGreen);
    material->SetFloat("_Glow", 0);
    lamp.object->SetEuler({50, -30, 0});
    ribbon.points = {{-1, -1, 0}, {1, -1, 0}};
    ribbon.SetWidth(0.1f);
  }

  ~ViewScene() { Screen::SetShape(kTabletScreen); }

  /// Draws a frame, and tells whether the view was kept from the last one.
  bool Kept() {
    Frame::Draw();
    return Frame::LastStats().viewsKept > 0;
  }

  Color Middle() { return Frame::ReadBack(*camera.target)->GetPixel(24, 24); }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  Object& toy = Object::Create("Toy");
  Asset<Mesh> mesh = MakeAsset<Mesh>(PrimitiveMesh(Primitive::Cube)->Data());
  MeshRenderer& renderer = toy.Add<MeshRenderer>(mesh, Material::Lit(kWhite));
  Asset<Material> material = renderer.GetMaterial();
  Light& lamp = Object::Create("Lamp").Add<Light>();
  LineRenderer& ribbon = Object::Create("Ribbon").Add<LineRenderer>();
};

// A screen at rest draws nothing for many frames; what it drew with is still there for the next
// change, and goes only after frames that draw without it.
TEST(KeptPicture, OutlastsFramesThatDrawNothing) {
  const World world;
  gl::Device& device = gl::Device::Get();
  const PixelRect size{0, 0, 8, 8};
  const auto keep = [&](bool drew) {
    bool fresh = false;
    device.BeginFrame();
    EXPECT_TRUE(device.Keep(7, size, fresh, true));
    device.EndFrame(drew);
    return fresh;
  };
  const auto pass = [&](int frames, bool drew) {
    for (int frame = 0; frame < frames; ++frame) {
      device.BeginFrame();
      device.EndFrame(drew);
    }
  };
  EXPECT_TRUE(keep(true));
  pass(30, false);
  EXPECT_FALSE(keep(true));
  // Kept when asked for in a frame that draws nothing, too.
  EXPECT_FALSE(keep(false));
  pass(30, true);
  EXPECT_TRUE(keep(true));
}

TEST(KeptView, StillViewIsPaintedOnceAndKept) {
  ViewScene view;
  EXPECT_FALSE(view.Kept());
  const Color painted = view.Middle();
  EXPECT_GT(painted.a, 0.9f);
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_TRUE(view.Kept()) << frame;
  EXPECT_THAT(view.Middle(), Shows(painted, 0));
  // Frames in which nothing moves keep it too.
  view.world.StepFrames(2);
  EXPECT_TRUE(view.Kept());
}

// A frame counts the pixels of the views that it paints again: none while all stays as it was.
TEST(KeptView, ViewPixelsDrawnAreThoseOfTheViewsPaintedAgain) {
  ViewScene view;
  view.Kept();
  EXPECT_EQ(Frame::LastStats().viewPixelsDrawn, 48 * 48);
  EXPECT_TRUE(view.Kept());
  EXPECT_EQ(Frame::LastStats().viewPixelsDrawn, 0);
  view.toy.Translate({0.1f, 0, 0});
  EXPECT_FALSE(view.Kept());
  EXPECT_EQ(Frame::LastStats().viewPixelsDrawn, 48 * 48);
}

TEST(KeptView, EveryChangeToWhatItShowsPaintsItAgain) {
  using Change = std::function<void(ViewScene&)>;
  const std::pair<const char*, Change> changes[] = {
      {"camera moved", [](ViewScene& v) { v.camera.object->Translate({0, 0.1f, 0}); }},
      {"camera turned", [](ViewScene& v) { v.camera.object->SetLocalEuler({0, 2, 0}); }},
      {"field of view", [](ViewScene& v) { v.camera.fieldOfView = 40; }},
      {"background colour", [](ViewScene& v) { v.camera.backgroundColor = kBlue; }},
      {"clear to sky", [](ViewScene& v) { v.camera.clear = Camera::Clear::Sky; }},
      {"culling mask", [](ViewScene& v) { v.camera.cullingMask = 0; }},
      {"target resized", [](ViewScene& v) { v.camera.target = MakeRenderTexture(40, 48); }},
      {"object moved", [](ViewScene& v) { v.toy.Translate({0.1f, 0, 0}); }},
      {"object turned", [](ViewScene& v) { v.toy.SetLocalEuler({20, 40, 0}); }},
      {"object scaled", [](ViewScene& v) { v.toy.SetLocalScale(0.9f); }},
      {"parent moved",
       [](ViewScene& v) {
         Object& stage = Object::Create("Stage");
         v.toy.SetParent(&stage, Keep::World);
         v.Kept();
         stage.Translate({0, 0.1f, 0});
       }},
      {"mesh edited", [](ViewScene& v) { v.mesh->Edit().vertices[0] += Vec3(0.2f); }},
      {"mesh replaced", [](ViewScene& v) { v.renderer.mesh = MakeAsset<Mesh>(v.mesh->Data()); }},
      {"blend shape weight",
       [](ViewScene& v) {
         v.mesh->Edit().blendShape.assign(v.mesh->Data().vertices.size(), Vec3(0.1f));
         v.Kept();
         v.renderer.blendShapeWeight = 50;
       }},
      {"material colour", [](ViewScene& v) { v.material->color = kRed; }},
      {"material emission", [](ViewScene& v) { v.material->emission = kBlue; }},
      {"material property", [](ViewScene& v) { v.material->SetFloat("_Glow", 1); }},
      {"material blend", [](ViewScene& v) { v.material->blend = BlendMode::Fade; }},
      {"material replaced", [](ViewScene& v) { v.renderer.SetMaterial(Material::Lit(kWhite)); }},
      {"texture pixels", [](ViewScene& v) { v.material->texture->SetPixel(3, 3, kRed); }},
      {"texture filter",
       [](ViewScene& v) { v.material->texture->filter = Texture::Filter::Nearest; }},
      {"light colour", [](ViewScene& v) { v.lamp.color = kRed; }},
      {"light intensity", [](ViewScene& v) { v.lamp.intensity = 0.5f; }},
      {"light turned", [](ViewScene& v) { v.lamp.object->SetEuler({10, 60, 0}); }},
      {"light off", [](ViewScene& v) { v.lamp.SetEnabled(false); }},
      {"light added",
       [](ViewScene&) { Object::Create("Lamp 2").Add<Light>().kind = Light::Kind::Point; }},
      {"ambient light", [](ViewScene&) { Environment::Current().ambientAbove = kRed; }},
      {"fog", [](ViewScene&) { Environment::Current().fog = true; }},
      {"object added", [](ViewScene& v) { v.toy.Copy().Translate({0.5f, 0, 0}); }},
      {"object hidden", [](ViewScene& v) { v.toy.SetActive(false); }},
      {"renderer off", [](ViewScene& v) { v.renderer.SetEnabled(false); }},
      {"object destroyed", [](ViewScene& v) { v.toy.Destroy(); }},
      {"ribbon moved", [](ViewScene& v) { v.ribbon.SetPosition(1, {1, 1, 0}); }},
      {"ribbon colour", [](ViewScene& v) { v.ribbon.SetColor(kRed); }},
      {"bloom", [](ViewScene& v) { v.camera.object->Add<Bloom>().threshold = 0.1f; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    ViewScene view;
    view.Kept();
    ASSERT_TRUE(view.Kept());
    change(view);
    view.world.StepFrames(1);
    EXPECT_FALSE(view.Kept());
    EXPECT_TRUE(view.Kept());
  }
}

// What the camera cannot see is not in its picture: as a thing on another view's stage, far off,
// which moves and changes in every frame without the view being painted again, until it comes
// into sight.
TEST(KeptView, AThingOutOfItsSightChangesNothingThatItPaintsWhereItSeesOnlyWhatIsInSight) {
  ViewScene view;
  view.camera.seesOnlyInSight = true;
  Object& far = view.toy.Copy();
  far.SetPosition({200, 0, -1500});
  Asset<Material> farPaint = Material::Lit(kWhite);
  far.Get<MeshRenderer>()->SetMaterial(farPaint);
  view.Kept();
  ASSERT_TRUE(view.Kept());
  for (int frame = 0; frame < 3; ++frame) {
    far.Translate({0, 0.1f, 0});
    far.SetLocalEuler({0, 10.0f * frame, 0});
    farPaint->color = frame % 2 ? kRed : kBlue;
    view.world.StepFrames(1);
    EXPECT_TRUE(view.Kept()) << frame;
    EXPECT_EQ(Frame::LastStats().viewPixelsDrawn, 0) << frame;
  }
  far.SetPosition({0.5f, 0, 0});
  view.world.StepFrames(1);
  EXPECT_FALSE(view.Kept());
}

// A camera lit alone, as a figure on an overlay, is lit as a scene without lights or surroundings
// of its own would light it, whatever the scene under it turns on or off: none of that paints it
// again or changes its picture.
TEST(KeptView, ACameraLitAloneIsLitAsAnEmptySceneWhateverTheScenesLightsDo) {
  Color unlit;
  {
    ViewScene view;
    view.lamp.SetEnabled(false);
    view.Kept();
    unlit = view.Middle();
  }
  const std::vector<std::pair<const char*, std::function<void(ViewScene&)>>> changes = {
      {"light colour", [](ViewScene& v) { v.lamp.color = kRed; }},
      {"light off", [](ViewScene& v) { v.lamp.SetEnabled(false); }},
      {"light added",
       [](ViewScene&) { Object::Create("Lamp 2").Add<Light>().kind = Light::Kind::Point; }},
      {"ambient light", [](ViewScene&) { Environment::Current().ambientAbove = kRed; }},
      {"fog", [](ViewScene&) { Environment::Current().fog = true; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    ViewScene view;
    view.lamp.color = kBlue;
    view.camera.litAlone = true;
    view.Kept();
    ASSERT_TRUE(view.Kept());
    EXPECT_THAT(view.Middle(), Shows(unlit));
    change(view);
    view.world.StepFrames(1);
    EXPECT_TRUE(view.Kept());
    EXPECT_THAT(view.Middle(), Shows(unlit));
  }
}

TEST(KeptView, ParticlesInFlightArePaintedInEveryFrame) {
  ViewScene view;
  view.Kept();
  auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
  sparks.Emit(5);
  for (int frame = 0; frame < 3; ++frame) {
    view.world.StepFrames(1);
    EXPECT_FALSE(view.Kept()) << frame;
  }
}

TEST(KeptView, PictureFollowsTheChange) {
  ViewScene view;
  view.Kept();
  view.camera.backgroundColor = kBlue;
  view.toy.SetActive(false);
  view.Kept();
  EXPECT_THAT(view.Middle(), Shows(kBlue));
}

TEST(KeptView, TargetSharedWithAnotherCameraIsPaintedInEveryFrame) {
  ViewScene view;
  Camera& over = Object::Create("Over").Add<Camera>();
  over.CopyFrom(view.camera);
  over.depth = 1;
  over.clear = Camera::Clear::Nothing;
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_FALSE(view.Kept()) << frame;
}

TEST(KeptView, ViewOfAnotherViewFollowsIt) {
  ViewScene view;
  // A second view shows the first one's picture on a quad that only it sees.
  Camera& outer = Object::Create("Outer").Add<Camera>();
  outer.target = MakeRenderTexture(32, 32);
  outer.clear = Camera::Clear::Color;
  outer.depth = -1;
  outer.cullingMask = 1 << 5;
  outer.object->SetPosition({0, 100, -2});
  Object& screen = Object::Create("Screen");
  screen.layer = 5;
  screen.SetPosition({0, 100, 0});
  screen.Add<MeshRenderer>(PrimitiveMesh(Primitive::Quad),
                           Material::Unlit(kWhite, view.camera.target));
  view.camera.cullingMask = ~(1u << 5);
  const auto keptAfterFrame = [] {
    Frame::Draw();
    return Frame::LastStats().viewsKept;
  };
  keptAfterFrame();
  keptAfterFrame();
  ASSERT_EQ(keptAfterFrame(), 2);
  view.camera.backgroundColor = kBlue;
  view.toy.SetActive(false);
  // The outer view draws first: it keeps its picture of the inner one's last, then follows it.
  EXPECT_EQ(keptAfterFrame(), 1);
  EXPECT_EQ(keptAfterFrame(), 1);
  EXPECT_EQ(keptAfterFrame(), 2);
  EXPECT_THAT(Frame::ReadBack(*outer.target)->GetPixel(16, 16), Shows(kBlue));
}

// A change one pixel wide, as a mouth that has all but closed leaves, is shown again as it was
// kept, and leaves the other pictures kept: a run of one pixel takes more room than one of two.
TEST(KeptPicture, AChangeOnePixelWideIsShownAgain) {
  const World world;
  gl::Device::Get();
  constexpr int kSide = 8;
  const gl::Target target(kSide, kSide, gl::Target::Kind::Color);
  const std::vector<Pixel> plain(kSide * kSide, Pixel{40, 80, 120, 255});
  std::vector<Pixel> marked = plain;
  marked[3 * kSide + 5] = {250, 10, 10, 255};
  marked[4 * kSide + 5] = {10, 250, 10, 255};
  std::vector<Pixel> wider = marked;
  wider[4 * kSide + 6] = {10, 10, 250, 255};
  gl::KeptPictures kept;
  const auto keep = [&](const std::vector<Pixel>& picture, std::string_view key) {
    target.Write(target.Area(), picture.data(), kSide);
    kept.Keep(target, key);
  };
  keep(plain, "plain");
  keep(marked, "marked");
  keep(wider, "wider");
  keep(plain, "plain");
  const std::pair<std::string_view, const std::vector<Pixel>*> shown[] = {
      {"marked", &marked}, {"wider", &wider}, {"plain", &plain}, {"marked", &marked}};
  for (const auto& [key, picture] : shown) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(kept.Show(target, key));
    kept.WriteOut(target);
    EXPECT_TRUE(target.ReadPremultiplied() == *picture);
  }
}

// Changes are added a few pixels at a time: runs of every length, at the left and right edges of
// what changed, three pixels apart, and at the picture's very last pixel, in views whose rows end
// anywhere among those few, are shown again as kept, with the pixels about them as they were.
TEST(KeptPicture, RunsOfAnyLengthAndPlaceAreShownAgainAsKept) {
  const World world;
  gl::Device::Get();
  constexpr int kHeight = 7;
  for (const int width : {1, 6, 17, 45}) {
    SCOPED_TRACE(width);
    const gl::Target target(width, kHeight, gl::Target::Kind::Color);
    const auto at = [&](std::vector<Pixel>& picture, int x, int y) -> Pixel& {
      return picture[static_cast<size_t>(y) * width + x];
    };
    // Premultiplied, with each byte of a pixel its own.
    const auto tone = [](int x, int y, int by) {
      const auto alpha = static_cast<uint8_t>(200 + (x + y + by) % 56);
      return Pixel{static_cast<uint8_t>((x * 7 + by) % (alpha + 1)),
                   static_cast<uint8_t>((y * 11 + 3 * by) % (alpha + 1)),
                   static_cast<uint8_t>((x * y + 5 * by) % (alpha + 1)), alpha};
    };
    std::vector<Pixel> plain(static_cast<size_t>(width) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < width; ++x)
        at(plain, x, y) = tone(x, y, 0);
    }
    // Along each row, runs from its first pixel on, one longer than the one before, three apart.
    std::vector<Pixel> runs = plain;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0, length = 1 + 3 * y; x < width; x += length + 3, ++length) {
        for (int run = x; run < std::min(x + length, width); ++run)
          at(runs, run, y) = tone(run, y, 1);
      }
    }
    // The first and the last pixel of a row, and the last run of the picture up to its end.
    std::vector<Pixel> edges = plain;
    for (int y = 0; y < kHeight; ++y) {
      at(edges, 0, y) = tone(0, y, 2);
      at(edges, width - 1, y) = tone(width - 1, y, 3);
    }
    for (int x = std::max(width - 19, 0); x < width; ++x)
      at(edges, x, kHeight - 1) = tone(x, kHeight - 1, 4);
    gl::KeptPictures kept;
    const auto keep = [&](const std::vector<Pixel>& picture, std::string_view key) {
      target.Write(target.Area(), picture.data(), width);
      kept.Keep(target, key);
    };
    keep(plain, "plain");
    keep(runs, "runs");
    keep(edges, "edges");
    keep(plain, "plain");
    keep(edges, "edges");
    const std::pair<std::string_view, const std::vector<Pixel>*> shown[] = {{"plain", &plain},
                                                                            {"runs", &runs},
                                                                            {"edges", &edges},
                                                                            {"plain", &plain},
                                                                            {"edges", &edges}};
    for (const auto& [key, picture] : shown) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(kept.Show(target, key));
      kept.WriteOut(target);
      EXPECT_TRUE(target.ReadPremultiplied() == *picture);
    }
  }
}

// A view whose toy turns through the same poses again and again, as an idle loops: once a lap has
// been drawn, each pose shows again the very picture that drawing it gave; what was not kept
// after the picture it holds (out of turn, after a change, unasked) is drawn.
TEST(KeptView, AViewThatComesBackToItsPicturesShowsThemAgainAsDrawn) {
  constexpr int kPoses = 6;
  ViewScene view;
  view.camera.keepsPictures = true;
  const auto pose = [&](int index) { view.toy.SetLocalEuler({20, 30.0f + 12 * index, 0}); };
  const auto draw = [&](int index) {
    pose(index);
    Frame::Draw();
    return std::pair(Frame::LastStats().viewsShownAgain, Frame::ReadBack(*view.camera.target));
  };
  std::vector<Asset<Texture>> drawn;
  for (int index = 0; index < kPoses; ++index) {
    auto [again, picture] = draw(index);
    EXPECT_EQ(again, 0) << index;
    drawn.push_back(std::move(picture));
  }
  const auto expectAsDrawn = [&](int index, int shownAgain) {
    const auto [again, picture] = draw(index);
    EXPECT_EQ(again, shownAgain) << index;
    EXPECT_TRUE(std::ranges::equal(picture->Pixels(), drawn[index]->Pixels())) << index;
  };
  for (int lap = 0; lap < 2; ++lap) {
    for (int index = 0; index < kPoses; ++index)
      expectAsDrawn(index, index == 0 && lap == 0 ? 0 : 1);
  }
  // Out of turn, through the pictures kept after the one shown, and then on from there.
  expectAsDrawn(3, 1);
  expectAsDrawn(4, 1);
  // Drawn afresh, it is drawn, to the same picture.
  Frame::DrawAfresh();
  expectAsDrawn(4, 0);
  expectAsDrawn(5, 1);
  // A light that changes changes every picture.
  view.lamp.intensity = 0.5f;
  for (int index = 0; index < kPoses; ++index) {
    const auto [again, picture] = draw(index);
    EXPECT_EQ(again, 0) << index;
    EXPECT_FALSE(std::ranges::equal(picture->Pixels(), drawn[index]->Pixels())) << index;
  }
  view.lamp.intensity = 1;
  // Unasked, it keeps nothing and shows nothing again.
  view.camera.keepsPictures = false;
  for (int index = 0; index < kPoses; ++index)
    EXPECT_EQ(draw(index).first, 0) << index;
}

// Pictures that a view will show later, painted between two frames ahead of them, are shown by the
// frames that come to them as drawing them would; a frame shown in between puts back all of its
// own picture over the one filmed last.
TEST(KeptView, PicturesFilmedAheadAreShownByTheFramesThatComeToThemAsDrawn) {
  ViewScene view;
  view.camera.keepsPictures = true;
  // It turns and moves along: a picture differs from the next but one where the next is as before.
  const auto pose = [&](int index) {
    view.toy.SetLocalEuler({20, 30.0f + 12 * index, 0});
    view.toy.SetLocalPosition({0.5f * index - 1.2f, 0, 0});
  };
  const auto film = [&](int index) {
    pose(index);
    view.camera.filmsAhead = true;
    view.camera.Render();
    view.camera.filmsAhead = false;
  };
  const auto expectAsDrawnAfresh = [&](int index, int shownAgain) {
    pose(index);
    Frame::Draw();
    EXPECT_EQ(Frame::LastStats().viewsShownAgain, shownAgain) << index;
    const Asset<Texture> shown = Frame::ReadBack(*view.camera.target);
    Frame::DrawAfresh();
    Frame::Draw();
    EXPECT_TRUE(std::ranges::equal(shown->Pixels(), Frame::ReadBack(*view.camera.target)->Pixels()))
        << index;
  };
  expectAsDrawnAfresh(0, 0);
  film(1);
  film(2);
  // The film leads on from the picture that the view holds: this frame shows its first.
  expectAsDrawnAfresh(1, 1);
  film(3);
  expectAsDrawnAfresh(2, 1);
  film(4);
  film(5);
  film(6);
  expectAsDrawnAfresh(3, 1);
  expectAsDrawnAfresh(4, 1);
  // Past a picture, as after a frame that went by undrawn.
  expectAsDrawnAfresh(6, 1);
  // Back and forth between its first two poses, long enough for the film to be over, it is filmed
  // again from the first: through the pictures kept before, and on from the last of them to one
  // that it paints, which the frames that come to it show too.
  expectAsDrawnAfresh(0, 0);
  for (int frame = 1; frame <= 64; ++frame) {
    pose(frame % 2);
    Frame::Draw();
  }
  for (int index = 1; index <= 6; ++index)
    film(index);
  for (int index = 1; index <= 6; ++index)
    expectAsDrawnAfresh(index, 1);
}

/// A toy filmed turning and moving along ahead of the frames, with a part in front of it and over
/// its edge that moves otherwise, as a mouth speaks over a figure's idle: its blend shape takes it
/// up and to the side.
struct PartOverAFilm {
  static constexpr int kSide = 128;

  PartOverAFilm() {
    view.camera.target = MakeRenderTexture(kSide, kSide);
    view.camera.keepsPictures = true;
    part.SetLocalPosition({0.45f, 0.5f, -0.8f});
    part.SetLocalScale(Vec3(0.3f));
    part.SetLocalEuler({10, 20, 0});
    shape->Edit().blendShape.assign(shape->Data().vertices.size(), {0.8f, 1.2f, 0});
  }

  // Values that a float holds exactly, so that the frames' poses are the very ones filmed.
  void Pose(int index, float tilt = 20) {
    view.toy.SetLocalEuler({tilt, 30.0f + 12 * index, 0});
    view.toy.SetLocalPosition({0.125f * index - 0.25f, 0, 0});
  }

  void Film(int index) {
    Pose(index);
    renderer.blendShapeWeight = 0;
    view.camera.filmsAhead = true;
    view.camera.Render();
    view.camera.filmsAhead = false;
  }

  /// From here on the frames show the part apart from the pictures kept.
  void ShowPartApart() {
    view.camera.keepsPictures = false;
    view.camera.shownApart = Camera::ShownApart{shape.Get(), 0};
  }

  /// Draws a frame with the part at `weight`: painted only around the part where `apart`, else
  /// whole, and as drawing it afresh paints it.
  void ExpectAsDrawnAfresh(int index, float weight, bool apart, float tilt = 20) {
    Pose(index, tilt);
    renderer.blendShapeWeight = weight;
    Frame::Draw();
    const int painted = Frame::LastStats().viewPixelsDrawn;
    if (apart) {
      EXPECT_GT(painted, 0) << index;
      EXPECT_LT(painted, kSide * kSide / 2) << index;
    } else {
      EXPECT_EQ(painted, kSide * kSide) << index;
    }
    const Asset<Texture> shown = Frame::ReadBack(*view.camera.target);
    Frame::DrawAfresh();
    Frame::Draw();
    EXPECT_TRUE(std::ranges::equal(shown->Pixels(), Frame::ReadBack(*view.camera.target)->Pixels()))
        << index;
  }

  ViewScene view;
  Object& part = Object::Create("Part");
  const Asset<Mesh> shape = MakeAsset<Mesh>(PrimitiveMesh(Primitive::Cube)->Data());
  MeshRenderer& renderer = part.Add<MeshRenderer>(shape, Material::Lit(kRed));
};

// Each frame shows the picture filmed of all the rest, painted again only around the part, and
// looks as drawing it afresh would, through pictures that frames went by too. A frame whose rest
// was not filmed is drawn whole, and the next takes up the film again.
TEST(KeptView, APartShownApartFromPicturesFilmedAheadLooksAsDrawnAfresh) {
  constexpr int kFilmed = 8;
  PartOverAFilm scene;
  scene.ExpectAsDrawnAfresh(0, 0, false);
  for (int index = 1; index <= kFilmed; ++index)
    scene.Film(index);
  scene.ShowPartApart();
  scene.ExpectAsDrawnAfresh(1, 40, true);
  scene.ExpectAsDrawnAfresh(2, 100, true);
  // Still at rest, it is as filmed.
  scene.ExpectAsDrawnAfresh(3, 0, true);
  // Past a picture.
  scene.ExpectAsDrawnAfresh(5, 70, true);
  // Otherwise than filmed, and on.
  scene.ExpectAsDrawnAfresh(6, 70, false, 24);
  scene.ExpectAsDrawnAfresh(7, 30, true);
  // Beyond what was filmed.
  scene.ExpectAsDrawnAfresh(kFilmed + 1, 70, false);
}

// The picture that a film leads on from leads on to another too, kept by a frame that came to it
// before the film began, as a figure's idle comes round to its poses again: the frames that show
// the part apart find their way through either to the pictures filmed, as drawn afresh.
TEST(KeptView, APartShownApartFindsItsWayThroughPicturesThatLeadOnToSeveral) {
  PartOverAFilm scene;
  // Kept: 0, 2 after it, and 0 after that.
  for (const int pose : {0, 2, 0})
    scene.ExpectAsDrawnAfresh(pose, 0, false);
  // Filmed on from 0, which so leads on to 2 and to 1.
  for (int index = 1; index <= 4; ++index)
    scene.Film(index);
  scene.ShowPartApart();
  scene.ExpectAsDrawnAfresh(3, 40, true);
  scene.ExpectAsDrawnAfresh(4, 70, true);
}

// A part placed otherwise than in the pictures kept, as an eye that blinks over a figure's idle:
// the frame shows the picture kept with it in its place, painted again only around where it is and
// where it was, and the next frame, which shows a kept picture again, puts back what was painted
// there, though the idle changes elsewhere; each as drawing it afresh would.
TEST(KeptView, APartPlacedApartFromThePicturesKeptLooksAsDrawnAfresh) {
  constexpr int kSide = 128;
  ViewScene view;
  view.camera.target = MakeRenderTexture(kSide, kSide);
  view.camera.keepsPictures = true;
  view.toy.SetLocalPosition({0.8f, -0.8f, 0});
  view.toy.SetLocalScale(Vec3(0.6f));
  Object& eye = Object::Create("Eye");
  eye.SetLocalPosition({-0.7f, 0.7f, -0.5f});
  const Vec3 open{0.5f, 1, 0.2f};
  const Vec3 shut{0.5f, 0.05f, 0.2f};
  const Asset<Mesh> shape = MakeAsset<Mesh>(PrimitiveMesh(Primitive::Cube)->Data());
  eye.Add<MeshRenderer>(shape, Material::Lit(kRed));
  struct Shown {
    int pose;
    bool shut;
    Asset<Texture> picture;
  };
  std::vector<Shown> shown;
  const auto draw = [&](int pose, bool blinking) {
    view.toy.SetLocalEuler({20, 30.0f + 12 * pose, 0});
    eye.SetLocalScale(open);
    const Mat4 kept = eye.WorldMatrix();
    eye.SetLocalScale(blinking ? shut : open);
    view.camera.shownApart.reset();
    if (blinking)
      view.camera.shownApart =
          Camera::ShownApart{.moved = {{shape.Get(), eye.WorldMatrix(), kept}}};
    Frame::Draw();
    shown.push_back({pose, blinking, Frame::ReadBack(*view.camera.target)});
    return Frame::LastStats();
  };
  // A lap of the idle, kept, and round to its start.
  for (const int pose : {0, 1, 2, 3, 0})
    EXPECT_EQ(draw(pose, false).viewPixelsDrawn, kSide * kSide) << pose;
  const Frame::Stats blinks = draw(1, true);
  EXPECT_GT(blinks.viewPixelsDrawn, 0);
  EXPECT_LT(blinks.viewPixelsDrawn, kSide * kSide / 4);
  EXPECT_EQ(draw(2, false).viewsShownAgain, 1);
  const Frame::Stats shutAgain = draw(3, true);
  EXPECT_GT(shutAgain.viewPixelsDrawn, 0);
  EXPECT_LT(shutAgain.viewPixelsDrawn, kSide * kSide / 4);
  EXPECT_EQ(draw(0, false).viewsShownAgain, 1);
  view.camera.keepsPictures = false;
  view.camera.shownApart.reset();
  for (const auto& [pose, isShut, picture] : shown) {
    view.toy.SetLocalEuler({20, 30.0f + 12 * pose, 0});
    eye.SetLocalScale(isShut ? shut : open);
    Frame::DrawAfresh();
    Frame::Draw();
    EXPECT_TRUE(
        std::ranges::equal(picture->Pixels(), Frame::ReadBack(*view.camera.target)->Pixels()))
        << pose << (isShut ? " shut" : " open");
  }
}

/// A view that films a toy turning ahead of the frames, as at a start of the app: the film is read
/// from `file` under `identity` where it fits, and written there once filmed.
struct FilmedStart {
  static constexpr int kFilmed = 6;

  explicit FilmedStart(const std::filesystem::path& file, std::string identity = "build 1",
                       int side = 48)
      : file(file) {
    view.camera.target = MakeRenderTexture(side, side);
    view.camera.keepsPictures = true;
    Pose(0);
    Frame::Draw();
    KeptFilm::Read(*view.camera.target, file, std::move(identity));
    KeptFilm::AwaitRead(*view.camera.target);
  }

  void Pose(int index) {
    view.toy.SetLocalEuler({20, 30.0f + 12 * index, 0});
    view.toy.SetLocalPosition({0.25f * index - 0.75f, 0, 0});
  }

  /// Films its poses; what it read and painted.
  KeptFilm::Counts Film() {
    for (int index = 1; index <= kFilmed; ++index) {
      Pose(index);
      if (part) part->blendShapeWeight = 0;
      view.camera.filmsAhead = true;
      view.camera.Render();
      view.camera.filmsAhead = false;
    }
    return KeptFilm::CountsOf(*view.camera.target);
  }

  /// Writes the film where it painted any picture, and tells what it read and painted.
  KeptFilm::Counts Write() {
    const KeptFilm::Counts counts = KeptFilm::CountsOf(*view.camera.target);
    KeptFilm::Write(*view.camera.target, file).wait();
    return counts;
  }

  /// A part in front of the toy, moved by its blend shape otherwise than in the film, as a mouth
  /// that speaks over a figure's idle.
  void AddPart() {
    Object& object = Object::Create("Part");
    object.SetLocalPosition({0.45f, 0.5f, -0.8f});
    object.SetLocalScale(Vec3(0.3f));
    const Asset<Mesh> shape = MakeAsset<Mesh>(PrimitiveMesh(Primitive::Cube)->Data());
    shape->Edit().blendShape.assign(shape->Data().vertices.size(), {0.8f, 1.2f, 0});
    part = &object.Add<MeshRenderer>(shape, Material::Lit(kRed));
    partMesh = shape;
  }

  /// Each frame that comes to a filmed pose shows it as drawing it afresh would, with the part at
  /// `weight` of its blend shape, if there is one, but for the frame `asFilmed`, where it stands as
  /// the film holds it, and from what was kept, where `kept`; and tells how many pixels the frames
  /// painted.
  /// A first start that films the view with its part apart, its weight from `weight` on, shows
  /// the film's frames as drawn and writes the film.
  static void WriteWithPart(const std::filesystem::path& file, float weight = 40) {
    FilmedStart first(file);
    first.AddPart();
    first.Film();
    first.ExpectFramesAsDrawnAfresh(weight);
    first.Write();
  }

  /// Each frame's view, or that of every `readEvery`th, the frames between left unread.
  int ExpectFramesAsDrawnAfresh(float weight = 0, bool kept = true, int asFilmed = 0,
                                int readEvery = 1) {
    int painted = 0;
    if (part) {
      view.camera.keepsPictures = false;
      view.camera.shownApart = Camera::ShownApart{partMesh.Get(), 0};
    }
    for (int index = 1; index <= kFilmed; ++index) {
      Pose(index);
      if (part) part->blendShapeWeight = index == asFilmed ? 0 : weight + index;
      Frame::Draw();
      painted += Frame::LastStats().viewPixelsDrawn;
      if (!part && kept) EXPECT_EQ(Frame::LastStats().viewsShownAgain, 1) << index;
      if (index % readEvery != 0) continue;
      const Asset<Texture> shown = Frame::ReadBack(*view.camera.target);
      Frame::DrawAfresh();
      Frame::Draw();
      EXPECT_TRUE(
          std::ranges::equal(shown->Pixels(), Frame::ReadBack(*view.camera.target)->Pixels()))
          << index;
    }
    return painted;
  }

  ViewScene view;
  std::filesystem::path file;
  MeshRenderer* part = nullptr;
  Asset<Mesh> partMesh;
};

// A film written by one start is read by the next, whose frames show its pictures as drawing them
// would, with none painted; and it is not written again.
TEST(KeptView, AFilmWrittenByOneStartIsShownByTheNextAsDrawn) {
  const TempFolder folder;
  const auto file = folder / "Cache" / "film";
  {
    FilmedStart first(file);
    const KeptFilm::Counts counts = first.Film();
    EXPECT_EQ(counts.painted, FilmedStart::kFilmed);
    EXPECT_EQ(counts.read, 0);
    first.ExpectFramesAsDrawnAfresh();
    first.Write();
  }
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto written = std::filesystem::last_write_time(file);
  FilmedStart next(file);
  const KeptFilm::Counts counts = next.Film();
  EXPECT_EQ(counts.painted, 0);
  EXPECT_EQ(counts.read, FilmedStart::kFilmed);
  next.ExpectFramesAsDrawnAfresh();
  next.Write();
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

// A stored film's pictures stay in its file, and each frame that shows one reads it from there: a
// start that writes the film lets go of their bytes once it is written, one that reads it holds
// none, and another film written in its place, as the next start writes one, leaves the pictures
// of the film that was read as they were.
TEST(KeptView, AStoredFilmsPicturesStayInItsFileAndAreReadFromItAsShown) {
  const TempFolder folder;
  const auto file = folder / "Cache" / "film";
  const size_t heldBefore = gl::PackedChange::BytesHeld();
  {
    FilmedStart first(file);
    first.Film();
    // The last changes may still be packing on another thread: this is at most what was filmed.
    const size_t filmed = gl::PackedChange::BytesHeld() - heldBefore;
    first.Write();
    const size_t written = std::filesystem::file_size(file);
    // But for the change from the view's picture before the film to the film's first, which the
    // film holds whole. The file, written once all is packed, tells what was filmed.
    EXPECT_LT(gl::PackedChange::BytesHeld() - heldBefore, written / 4);
    EXPECT_GT(written, filmed / 2);
    first.ExpectFramesAsDrawnAfresh();
  }
  FilmedStart next(file);
  EXPECT_EQ(next.Film().read, FilmedStart::kFilmed);
  EXPECT_EQ(gl::PackedChange::BytesHeld(), heldBefore);
  const auto other = folder / "Cache" / "other";
  std::ofstream(other) << std::string(4096, 'x');
  std::filesystem::rename(other, file);
  next.ExpectFramesAsDrawnAfresh();
}

// A film is read by a view while it is still being written, as the one that a figure filmed as
// the app opened is by the view that shows it: from memory, whole, and only that once; and the
// head of what is stored tells whether a view of that identity and size may read it.
TEST(KeptView, AFilmBeingWrittenIsReadFromMemoryAndItsHeadTellsWhomItFits) {
  const TempFolder folder;
  const auto file = folder / "Cache" / "film";
  std::optional<FilmedStart> first(file);
  EXPECT_FALSE(KeptFilm::Fits(*first->view.camera.target, file, "build 1"));
  first->Film();
  // The threads that write are held until the next view has read it.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<void>> held;
  for (int thread = 0; thread < WorkQueue::kAheadThreads; ++thread)
    held.push_back(WorkQueue::Ahead().Submit([released] { released.wait(); }));
  std::future<bool> written = KeptFilm::Write(*first->view.camera.target, file);
  EXPECT_TRUE(KeptFilm::Fits(*first->view.camera.target, file, "build 1"));
  first.reset();
  {
    FilmedStart next(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    const KeptFilm::Counts counts = next.Film();
    EXPECT_EQ(counts.read, FilmedStart::kFilmed);
    EXPECT_EQ(counts.painted, 0);
    release.set_value();
    next.ExpectFramesAsDrawnAfresh();
  }
  EXPECT_TRUE(written.get());
  ASSERT_TRUE(std::filesystem::exists(file));

  FilmedStart again(file);
  const Texture& target = *again.view.camera.target;
  EXPECT_TRUE(KeptFilm::Fits(target, file, "build 1"));
  EXPECT_FALSE(KeptFilm::Fits(target, file, "build 2"));
  EXPECT_FALSE(KeptFilm::Fits(*MakeRenderTexture(40, 48), file, "build 1"));
  EXPECT_FALSE(KeptFilm::Fits(target, folder / "none", "build 1"));
  // Cut short within its head.
  const auto shortened = folder / "short";
  std::filesystem::copy_file(file, shortened);
  std::filesystem::resize_file(shortened, 24);
  EXPECT_FALSE(KeptFilm::Fits(target, shortened, "build 1"));
}

// The frames that show a part apart over the film, as a mouth that speaks over a figure's idle,
// are kept with it: the next start that shows the part as the last did paints none of them, and
// one that shows it otherwise paints them, each as drawing it afresh would.
TEST(KeptView, FramesShownApartOverAStoredFilmAreStoredWithIt) {
  const TempFolder folder;
  const auto file = folder / "film";
  const auto start = [&](float weight) {
    FilmedStart each(file);
    each.AddPart();
    each.Film();
    const int painted = each.ExpectFramesAsDrawnAfresh(weight);
    const KeptFilm::Counts counts = each.Write();
    return std::tuple(painted, counts.overRead, counts.overPainted);
  };
  const auto [firstPainted, firstRead, firstKept] = start(40);
  EXPECT_GT(firstPainted, 0);
  EXPECT_EQ(firstRead, 0);
  EXPECT_EQ(firstKept, FilmedStart::kFilmed);
  EXPECT_EQ(start(40), std::tuple(0, FilmedStart::kFilmed, 0));
  const auto [otherPainted, otherRead, otherKept] = start(60);
  EXPECT_GT(otherPainted, 0);
  EXPECT_EQ(otherRead, 0);
  EXPECT_EQ(otherKept, FilmedStart::kFilmed);
}

// A frame whose part stands as the film holds it, as a mouth that comes to rest, is the film's own
// picture: it is shown with nothing painted, and a start that shows the rest as the last did does
// not write the film again.
TEST(KeptView, AFrameShownApartAsTheFilmHoldsItPaintsNothingAndWritesNothing) {
  const TempFolder folder;
  const auto file = folder / "film";
  FilmedStart::WriteWithPart(file);
  const auto written = std::filesystem::last_write_time(file);
  FilmedStart next(file);
  next.AddPart();
  next.Film();
  EXPECT_EQ(next.ExpectFramesAsDrawnAfresh(40, true, 3), 0);
  const KeptFilm::Counts counts = next.Write();
  EXPECT_EQ(counts.overPainted, 0);
  EXPECT_EQ(counts.overRead, FilmedStart::kFilmed);
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

// The target of a view shown apart over a stored film is given its pictures only as it is read:
// one read after frames that went by unread holds the last of them, as drawing it afresh would.
TEST(KeptView, FramesShownApartOverAStoredFilmAndReadNowAndThenHoldTheLastAsDrawn) {
  const TempFolder folder;
  const auto file = folder / "film";
  FilmedStart::WriteWithPart(file);
  for (const int readEvery : {2, 3}) {
    FilmedStart next(file);
    next.AddPart();
    next.Film();
    EXPECT_EQ(next.ExpectFramesAsDrawnAfresh(40, true, 0, readEvery), 0) << readEvery;
    EXPECT_EQ(next.Write().overRead, FilmedStart::kFilmed) << readEvery;
  }
}

// Over a stored film, a frame that shows the part apart from a picture read tells where the view
// changed, so that only that is shown again: all that differs from the frame before lies within it,
// and from the second on, not all of the view.
TEST(KeptView, FramesShownApartOverAStoredFilmChangeTheViewOnlyWhereTheyDiffer) {
  const TempFolder folder;
  const auto file = folder / "film";
  FilmedStart::WriteWithPart(file);
  FilmedStart next(file);
  next.AddPart();
  next.Film();
  next.view.camera.keepsPictures = false;
  next.view.camera.shownApart = Camera::ShownApart{next.partMesh.Get(), 0};
  const Texture& target = *next.view.camera.target;
  const PixelRect whole{0, 0, target.Width(), target.Height()};
  const Asset<Texture> first = Frame::ReadBack(target);
  std::vector<Pixel> before(first->Pixels().begin(), first->Pixels().end());
  for (int index = 1; index <= FilmedStart::kFilmed; ++index) {
    next.Pose(index);
    next.part->blendShapeWeight = 40.0f + index;
    const uint64_t stamp = target.Stamp();
    Frame::Draw();
    const std::optional<PixelRect> part = gl::TextureStore::ChangedSince(target, stamp);
    ASSERT_TRUE(part) << index;
    // After the first, which comes from a picture that the film does not hold.
    if (index > 1) EXPECT_NE(part->Intersection(whole), whole) << index;
    const Asset<Texture> now = Frame::ReadBack(target);
    for (int y = 0; y < whole.height; ++y) {
      for (int x = 0; x < whole.width; ++x) {
        const size_t at = static_cast<size_t>(y) * whole.width + x;
        if (now->Pixels()[at] == before[at]) continue;
        EXPECT_EQ(part->Intersection({x, y, 1, 1}), (PixelRect{x, y, 1, 1}))
            << index << " at " << x << ", " << y;
      }
    }
    before.assign(now->Pixels().begin(), now->Pixels().end());
  }
  EXPECT_EQ(KeptFilm::CountsOf(target).overRead, FilmedStart::kFilmed);
}

// A frame shown apart that comes to the stored film's first picture before the film has named it,
// as the frame that a film begins with does, or one on a machine that is slow to start filming,
// names that picture and shows it from what was read, with the part over it; the frames after it
// take up the film from there, and none of them paints, each as drawing it afresh would.
TEST(KeptView, FramesShownApartThatCameToAStoredFilmBeforeItTakeItUpFromItsFirstPicture) {
  const TempFolder folder;
  const auto file = folder / "film";
  constexpr float kWeight = 40;
  FilmedStart::WriteWithPart(file, kWeight);
  FilmedStart next(file);
  next.AddPart();
  next.view.camera.keepsPictures = false;
  next.view.camera.shownApart = Camera::ShownApart{next.partMesh.Get(), 0};
  const auto frame = [&](int index) {
    next.Pose(index);
    next.part->blendShapeWeight = kWeight + index;
    Frame::Draw();
    EXPECT_EQ(Frame::LastStats().viewPixelsDrawn, 0) << index;
    const Asset<Texture> shown = Frame::ReadBack(*next.view.camera.target);
    Frame::DrawAfresh();
    Frame::Draw();
    EXPECT_TRUE(
        std::ranges::equal(shown->Pixels(), Frame::ReadBack(*next.view.camera.target)->Pixels()))
        << index;
  };
  frame(1);
  next.view.camera.keepsPictures = true;
  next.Film();
  next.view.camera.keepsPictures = false;
  for (int index = 2; index <= FilmedStart::kFilmed; ++index)
    frame(index);
  const KeptFilm::Counts counts = KeptFilm::CountsOf(*next.view.camera.target);
  EXPECT_EQ(counts.painted, 0);
  EXPECT_EQ(counts.overRead, FilmedStart::kFilmed);
  EXPECT_EQ(counts.overPainted, 0);
}

// A film stored for another build, or for a view of another size, and a file cut short, damaged or
// of another format, is not used: the film is painted, shown as drawn, and written again for the
// start after.
TEST(KeptView, AFilmStoredOtherwiseOrDamagedIsPaintedAndWrittenAgain) {
  const auto cut = [](const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) * 2 / 3);
  };
  const auto flip = [](size_t at) {
    return [at](const std::filesystem::path& file) {
      std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
      bytes.seekg(static_cast<std::streamoff>(std::min(at, std::filesystem::file_size(file) - 1)));
      const char was = static_cast<char>(bytes.get());
      bytes.seekp(static_cast<std::streamoff>(std::min(at, std::filesystem::file_size(file) - 1)));
      bytes.put(static_cast<char>(was ^ 0x10));
    };
  };
  // As a run of an earlier build left it, its changes packed otherwise: the format follows the
  // file's first eight bytes.
  const auto earlierFormat = [](const std::filesystem::path& file) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(8);
    const uint32_t format = 2;
    bytes.write(reinterpret_cast<const char*>(&format), sizeof format);
  };
  struct Case {
    std::string_view name;
    std::function<void(const std::filesystem::path&)> harm;
    std::string identity = "build 1";
    int side = 48;
  };
  const Case cases[] = {
      {"another build", nullptr, "build 2"},
      {"another size", nullptr, "build 1", 40},
      {"cut short", cut},
      {"emptied", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
      {"another format", flip(8)},
      {"an earlier format", earlierFormat},
      {"a byte of a name", flip(120)},
      {"a byte of a picture", flip(size_t{1} << 30)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const TempFolder folder;
    const auto file = folder / "film";
    {
      FilmedStart first(file);
      first.Film();
      first.Write();
    }
    if (each.harm) each.harm(file);
    {
      FilmedStart next(file, each.identity, each.side);
      const KeptFilm::Counts counts = next.Film();
      EXPECT_EQ(counts.painted, FilmedStart::kFilmed);
      EXPECT_EQ(counts.read, 0);
      next.ExpectFramesAsDrawnAfresh();
      next.Write();
    }
    FilmedStart after(file, each.identity, each.side);
    EXPECT_EQ(after.Film().painted, 0);
  }
}

// A stored film whose changes, once unpacked, do not fit the pictures that they change, as one
// that a faulty build wrote: a run that reaches beyond its row, or more pixels said than held. A
// frame that comes to one lets go of the film and is painted, as drawing it afresh would.
TEST(KeptView, AStoredFilmWhoseChangesDoNotFitItsPicturesIsPaintedInstead) {
  using Stored = gl::KeptPictures::Stored;
  // The count of the bytes unpacked, as 32 bits, then the packed bytes.
  const auto unpacked = [](const std::vector<char>& packed) {
    uint32_t size = 0;
    std::memcpy(&size, packed.data(), sizeof size);
    std::vector<uint8_t> bytes(size);
    bytes.resize(std::max(
        0, LZ4_decompress_safe(packed.data() + sizeof size, reinterpret_cast<char*>(bytes.data()),
                               static_cast<int>(packed.size() - sizeof size),
                               static_cast<int>(size))));
    return bytes;
  };
  const auto repacked = [](const std::vector<uint8_t>& bytes) {
    const auto size = static_cast<uint32_t>(bytes.size());
    std::vector<char> packed(sizeof size + LZ4_compressBound(static_cast<int>(size)));
    std::memcpy(packed.data(), &size, sizeof size);
    packed.resize(sizeof size +
                  LZ4_compress_default(reinterpret_cast<const char*>(bytes.data()),
                                       packed.data() + sizeof size, static_cast<int>(size),
                                       static_cast<int>(packed.size() - sizeof size)));
    return packed;
  };
  // Each change begins with the count of its table's numbers and of its pixels, then the table:
  // of each row, its count of runs, then each run's start and length; then the pixels' bytes.
  const auto runBeyondItsRow = [](std::vector<uint8_t>& bytes) {
    for (size_t at = 8; at + 6 <= bytes.size(); at += 2) {
      uint16_t runs = 0;
      std::memcpy(&runs, &bytes[at], sizeof runs);
      if (runs == 0) continue;
      bytes[at + 3] = 0x40;
      return;
    }
  };
  // A pixel more than its runs take, at the end.
  const auto aPixelMore = [](std::vector<uint8_t>& bytes) {
    ++bytes[4];
    bytes.resize(bytes.size() + 4);
  };
  const auto unpackedAndHarmed = [&](const std::function<void(std::vector<uint8_t>&)>& harm) {
    return [&, harm](std::vector<char>& packed) {
      std::vector<uint8_t> bytes = unpacked(packed);
      harm(bytes);
      packed = repacked(bytes);
    };
  };
  // Packed bytes that end before they unpack to as many as they say.
  const auto cutShort = [](std::vector<char>& packed) { packed.resize(packed.size() / 2 + 2); };
  for (const auto& [what, harm] :
       {std::pair<std::string_view, std::function<void(std::vector<char>&)>>{
            "a run beyond its row", unpackedAndHarmed(runBeyondItsRow)},
        {"a pixel more than its runs take", unpackedAndHarmed(aPixelMore)},
        {"packed bytes cut short", cutShort}}) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    std::optional<Stored> film;
    {
      FilmedStart first(folder / "none");
      first.Film();
      const Texture& target = *first.view.camera.target;
      film = gl::TextureStore::KeptOf(target, false)->TakeFilm(gl::TextureStore::TargetOf(target));
    }
    ASSERT_TRUE(film);
    for (Stored::Step& step : film->steps) {
      if (step.from < 0) continue;
      std::vector<char> packed;
      ASSERT_TRUE(step.packed->Read(packed));
      harm(packed);
      step.packed = std::make_shared<const gl::PackedChange>(std::move(packed));
    }
    FilmedStart next(folder / "none");
    const Texture& target = *next.view.camera.target;
    std::promise<std::optional<Stored>> read;
    read.set_value(std::move(film));
    gl::TextureStore::KeptOf(target, true)->StoresFilm("build 1", read.get_future());
    // Where the film is found not to fit, as it is filmed or as a frame shows it, the pictures
    // from there on are painted.
    next.Film();
    next.ExpectFramesAsDrawnAfresh(0, false);
  }
}

}  // namespace
}  // namespace brinko
