#include "games/art/ar_coloring/ar_coloring.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_trackable_event_handler.h"
#include "core/texts.h"
#include "games/art/album.h"
#include "platform/device/gallery.h"
#include "platform/render/image_codec.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "platform/tracking/tracker.h"
#include "theme/palette.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko::art {
namespace {

constexpr char kSlug[] = "VIS_NAT_3D_Coloring_Zeppelin";

/// Of the pixels of the album's only photo within `radius` of `at`, the share that wear the exit
/// button's red. Both the picture's rows and the screen's points run from the bottom.
float ShareOfExitRed(Vec2 at, int radius) {
  std::vector<std::filesystem::path> photos;
  for (const auto& entry : std::filesystem::directory_iterator(Gallery::Folder() / kAlbum))
    photos.push_back(entry.path());
  if (photos.size() != 1) throw std::runtime_error("the album holds no single photo");
  std::ifstream file(photos.front(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const std::optional<ImageCodec::Picture> photo = ImageCodec::Decode(bytes);
  if (!photo) throw std::runtime_error("the photo is not a picture");
  const Pixel red = Pixel::From(theme::kRed);
  int reds = 0;
  int all = 0;
  for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y) {
    for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= photo->width || y >= photo->height) continue;
      const Pixel& p = photo->pixels[size_t(y) * size_t(photo->width) + size_t(x)];
      ++all;
      if (std::abs(p.r - red.r) + std::abs(p.g - red.g) + std::abs(p.b - red.b) < 60) ++reds;
    }
  }
  return all ? float(reds) / float(all) : 0;
}

/// Opens the zeppelin and shows it its page, coloured in and photographed so, until it has grabbed
/// the page. Gives the page as the child coloured it.
Asset<Texture> ShowColouredPage(drive::AppDriver& driver, const drive::PaperPhoto& photo) {
  drive::EnterActivity(driver, kSlug);
  driver.Wait(1);
  const ARColoringObjectView& view = *FindComponent<ARColoringObjectView>();
  drive::ShowColouredTargets(driver, {view.sheetName}, photo);
  driver.Until([&] { return view.drawingTarget->captured; }, "the capture");
  return drive::ColouredIn(*drive::PackedArtwork(view.sheetName), photo.crayons, photo.strokes,
                           photo.flaws.seed);
}

TEST(ArColoring, OpeningTheZeppelinIsItsSuccessAndItsPageComesAliveWithoutTheMainContent) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  driver.Wait(1);
  EXPECT_THAT(drive::LoggedAnswers(),
              testing::ElementsAre(drive::LoggedAnswer{"UAC_3DCZ", "STATIC_OPT", 1, 1}));

  const ARColoringObjectView& view = *FindComponent<ARColoringObjectView>();
  EXPECT_TRUE(view.reminderTarget->IsActive());
  drive::ShowTargets(driver, {view.sheetName});
  driver.Until([&] { return view.drawingTarget->captured; }, "the capture");
  EXPECT_FALSE(view.reminderTarget->IsActive());
  EXPECT_TRUE(view.drawingTarget->baseObj->IsActive());
  // The page is the activity's alone: the main scene's content does not answer it.
  const Ref<ImageTarget> page = Tracker::Instance().FindTarget(view.sheetName);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->object->Get<BrinkoTrackableEventHandler>());
  EXPECT_THAT(BrinkoARController::Instance()->currentTrackablesNames,
              testing::ElementsAre(view.sheetName));

  // The photo holds the camera's picture and the model, without the buttons: neither the view's
  // nor the exit button, which is back once it is taken.
  const Vec2 exit = drive::Driver::PointOn(driver.UntilReady("ButtonExitChallenge"));
  driver.Tap("ButtonPhoto");
  driver.Wait(0.3f);
  EXPECT_EQ(view.canvasGroup->alpha, 0);
  driver.Wait(1);
  EXPECT_EQ(view.canvasGroup->alpha, 1);
  EXPECT_EQ(view.picturesTaken, 1);
  EXPECT_LT(ShareOfExitRed(exit, 6), 0.05f);
  EXPECT_NO_THROW(driver.Tap("ButtonExitChallenge")) << "the exit button is back";
  drive::ShowTargets(driver, {});
}

TEST(ArColoring, APageWhoseLinesTheCameraBlursAwayStillGivesTheZeppelinItsColours) {
  // Felt tip in a poor photo: the small drawing's outline is lost in places, which lets the paper
  // round it into the drawing. The colours stay, and do not all become the one that was nearest.
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  driver.Wait(1);
  const ARColoringObjectView& view = *FindComponent<ARColoringObjectView>();
  drive::ShowColouredTargets(driver, {view.sheetName},
                             {.strokes = drive::Strokes::FeltTip,
                              .flaws = {.blurPasses = 1,
                                        .noise = 6,
                                        .whiteBalance = drive::kWarmLight,
                                        .shadow = 0.45f,
                                        .jpegQuality = 50},
                              .wooden = true});
  driver.Until([&] { return view.drawingTarget->captured; }, "the capture");
  const std::span<const Pixel> texels = view.drawingTarget->Capture()->Pixels();
  std::map<std::tuple<int, int, int>, int> hues;
  for (const Pixel pixel : texels)
    ++hues[{pixel.r / 64, pixel.g / 64, pixel.b / 64}];
  const int most = std::ranges::max(hues | std::views::values);
  EXPECT_LT(most, std::ssize(texels) / 2) << hues.size() << " colours";
  drive::ShowTargets(driver, {});
}

TEST(ArColoring, EachColourOfThePageLiesOnTheZeppelinWhereTheChildPutIt) {
  // The page is small in the photo, and its thin lines fade away in places. Of the points of the
  // picture that the zeppelin wears where the child's colour fills all round, at least four in
  // five are nearest in hue to the crayon that the child put there.
  const drive::PaperPhoto kPhotos[] = {
      {.strokes = drive::Strokes::FeltTip,
       .flaws = {.shade = 0.6f, .blurPasses = 1},
       .wooden = true},
      {.flaws = {.noise = 4, .jpegQuality = 70}},
  };
  const auto hue = [](Color c) { return Vec3(c.r, c.g, c.b) / std::max(c.r + c.g + c.b, 1e-3f); };
  for (const drive::PaperPhoto& photo : kPhotos) {
    const auto crayonOf = [&](Color c) {
      return std::ranges::min(
          std::views::iota(size_t{0}, photo.crayons.size()), {},
          [&](size_t at) { return glm::distance(hue(c), hue(photo.crayons[at])); });
    };
    drive::AppDriver driver;
    const Asset<Texture> painted = ShowColouredPage(driver, photo);
    const ARColoringObjectView& view = *FindComponent<ARColoringObjectView>();
    const Texture& worn = *view.drawingTarget->Capture();
    const Rect area = view.drawingTarget->sideView.sheet;
    int coloured = 0, unlike = 0;
    for (int y = 0; y < worn.Height(); ++y) {
      for (int x = 0; x < worn.Width(); ++x) {
        // The page is one unit wide and square, its middle at the target's origin.
        const Vec2 onPage = area.min + (Vec2(x, y) + 0.5f) / worn.Size() * area.size + 0.5f;
        const Color put = painted->Sample(onPage);
        bool even = glm::distance(hue(put), Vec3(1 / 3.0f)) > 0.05f;
        for (const Vec2& step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
          const Color near = painted->Sample(onPage + 4.0f * step / painted->Size());
          even = even && glm::distance(hue(near), hue(put)) < 0.03f;
        }
        if (!even) continue;
        ++coloured;
        unlike += crayonOf(worn.GetPixel(x, y)) != crayonOf(put);
      }
    }
    ASSERT_GT(coloured, 200);
    EXPECT_LT(unlike, coloured / 5) << unlike << " of " << coloured;
    drive::ShowTargets(driver, {});
  }
}

TEST(ArColoring, TheFinsWearTheCrayonOfTheFinTheyStandOver) {
  // The fins are the smallest areas of the page, and it is small in the photo. Of the faces of the
  // fins and the tail planes that stand clear of the hull, nine in ten by area lean the way of the
  // crayon on the fin they stand over: the upper one above the hull's middle, the lower one below,
  // either between. So do nine in ten of the narrow band where they leave the hull, along the
  // outline that the page draws between the hull and the fins.
  // In the model's own units, its tail to -x: the hull, and a point of each fin clear of it.
  constexpr Vec3 kHullMiddle{0, 0.315f, 0}, kHullRadii{0.315f, 0.126f, 0.126f};
  constexpr Vec2 kUpperFin{-0.324f, 0.414f}, kLowerFin{-0.324f, 0.216f};
  const drive::PaperPhoto kPhotos[] = {
      {.flaws = {.blurPasses = 1, .noise = 3, .jpegQuality = 80}},
      {.strokes = drive::Strokes::Crayon,
       .flaws = {.shade = 0.7f, .blurPasses = 1, .noise = 4, .jpegQuality = 70},
       .wooden = true},
  };
  // Which way a colour leans from grey: the paper between the strokes, the lens's blur into a
  // line and the light leave that as it is, so a light red and a pink are alike.
  const auto lean = [](Vec3 rgb) {
    return glm::normalize(rgb - Vec3((rgb.x + rgb.y + rgb.z) / 3) + 1e-6f);
  };
  const auto alike = [&](Vec3 a, Vec3 b) {
    return glm::dot(lean(a), lean(b)) > std::cos(glm::radians(25.0f));
  };
  for (const drive::PaperPhoto& photo : kPhotos) {
    drive::AppDriver driver;
    const Asset<Texture> painted = ShowColouredPage(driver, photo);
    const ARColoringObjectView& view = *FindComponent<ARColoringObjectView>();
    const Texture& worn = *view.drawingTarget->Capture();
    ASSERT_EQ(view.drawingTarget->targetRenderers.size(), 1u);
    Renderer& hull = *view.drawingTarget->targetRenderers[0];
    const Mat4 toSheet = hull.GetMaterial()->GetMatrix("_ToSheet");
    const Vec4 area = hull.GetMaterial()->GetVector("_SheetArea");
    // The page is one unit wide and square, its middle at the target's origin.
    const auto onSheet = [&](Vec3 point) {
      const Vec4 flat = toSheet * Vec4(point, 1);
      return Vec2(flat.x, flat.z);
    };
    // What the crayon left round a point inside the fin, the paper between its strokes aside.
    const auto put = [&](Vec2 fin) {
      const Vec2 middle = (onSheet(Vec3(fin, 0)) + 0.5f) * painted->Size();
      Vec3 sum(0);
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const Color texel = painted->Sample((middle + Vec2(dx, dy)) / painted->Size());
          if (std::min({texel.r, texel.g, texel.b}) < 0.85f) sum += Vec3(texel.r, texel.g, texel.b);
        }
      }
      EXPECT_GT(glm::length(sum - Vec3((sum.x + sum.y + sum.z) / 3)),
                0.1f * (sum.x + sum.y + sum.z) / 3)
          << "a fin is coloured";
      return sum;
    };
    const Vec3 upper = put(kUpperFin), lower = put(kLowerFin);

    const MeshData& mesh = dynamic_cast<const MeshRenderer&>(hull).mesh->Data();
    float fins = 0, unlike = 0, root = 0, unlikeAtRoot = 0;
    for (size_t corner = 0; corner + 2 < mesh.triangles.size(); corner += 3) {
      const Vec3 a = mesh.vertices[mesh.triangles[corner]];
      const Vec3 b = mesh.vertices[mesh.triangles[corner + 1]];
      const Vec3 c = mesh.vertices[mesh.triangles[corner + 2]];
      // The middles of the triangles of a grid laid over it, each of the same area.
      constexpr int kSteps = 8;
      const float share = glm::length(glm::cross(b - a, c - a)) / 2 / (kSteps * kSteps);
      for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; i + j < kSteps; ++j) {
          for (const float third : {1 / 3.0f, 2 / 3.0f}) {
            if (third > 0.5f && i + j == kSteps - 1) continue;
            const Vec3 point =
                a + (b - a) * ((i + third) / kSteps) + (c - a) * ((j + third) / kSteps);
            const Vec3 inHull = (point - kHullMiddle) / kHullRadii;
            // Right up to where they leave the hull.
            if (point.x > -0.2f || glm::dot(inHull, inHull) < 1) continue;
            const Color texel =
                worn.Sample((onSheet(point) - Vec2(area.x, area.y)) / Vec2(area.z, area.w));
            const Vec3 seen(texel.r, texel.g, texel.b);
            const float off = point.y - kHullMiddle.y;
            const bool right = off > 0.01f    ? alike(seen, upper)
                               : off < -0.01f ? alike(seen, lower)
                                              : alike(seen, upper) || alike(seen, lower);
            fins += share;
            if (!right) unlike += share;
            if (glm::dot(inHull, inHull) < 1.05f) {
              root += share;
              if (!right) unlikeAtRoot += share;
            }
          }
        }
      }
    }
    ASSERT_GT(fins, 0);
    EXPECT_LT(unlike, fins / 10) << unlike / fins * 100 << " % of the fins' faces";
    ASSERT_GT(root, 0);
    EXPECT_LT(unlikeAtRoot, root / 10)
        << unlikeAtRoot / root * 100 << " % where they leave the hull";
    drive::ShowTargets(driver, {});
  }
}

TEST(ArColoring, EachFactComesOnceBeforeAnyComesAgain) {
  ARColoringObjectView::SequenceGenerator facts(3);
  for (int round = 0; round < 4; ++round) {
    std::vector<int> heard;
    for (int fact = 0; fact < 3; ++fact)
      heard.push_back(facts.Next());
    EXPECT_THAT(heard, testing::UnorderedElementsAre(0, 1, 2));
  }
}

TEST(ArColoring, TheZeppelinsFactsAndLinesAreThereInEveryLanguage) {
  for (const std::string language : {"ES", "EN", "PT"}) {
    drive::AppDriver driver({.language = language});
    drive::EnterActivity(driver, kSlug);
    driver.Wait(0.5f);
    const ARColoringObjectView& view = *FindComponent<ARColoringObjectView>();
    EXPECT_TRUE(view.instructionClip) << language;
    EXPECT_TRUE(view.imgObject->sprite) << language;
    for (int fact = 0; fact < ARColoringObjectView::kFacts; ++fact) {
      const std::string name = "zeppelin_didyouknow_" + std::to_string(fact);
      EXPECT_TRUE(view.vfs.Get<AudioClip>("Sounds/DidYouKnow/" + name)) << name << language;
      const Text line = Texts::GetTextActivities(name);
      EXPECT_FALSE(line.IsEmpty() || line.Utf8() == name) << name << language;
    }
  }
}

}  // namespace
}  // namespace brinko::art
