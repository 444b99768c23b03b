/*
 * Tests finding and following known pictures in camera frames, from photographs of real scenes to
 * staged prints with noise, blur and tilt. Knowing teaches a recognizer some photographs, FrameOf
 * stages a frame, and IsOnly demands one sighting with the right name and no other. ProcessFully
 * is used where a single frame must give the answer, Process where sightings build up or last over
 * several frames. A recognizer carries state from frame to frame, so the order of the frames
 * within a test matters.
 */
#include "platform/tracking/vision/recognizer.h"

#include <gmock/gmock.h>

#include "tools/drive/tracking/staging.h"
#include "tools/drive/tracking/survey.h"

namespace brinko {
namespace {

using drive::Flaws;
using drive::Print;
using drive::SamplePhotograph;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

std::unique_ptr<Recognizer> Knowing(const std::vector<std::string>& photographs) {
  auto database = std::make_shared<TargetDatabase>();
  for (const std::string& name : photographs) {
    database->targets.push_back(TargetModel::Learn(name, GrayImage::From(*SamplePhotograph(name)),
                                                   TargetModel::Detail::Full));
  }
  auto recognizer = Recognizer::Make();
  recognizer->SetDatabases({database});
  return recognizer;
}

// The backdrop is loaded and resized once for all calls, and it is none of the photographs the
// tests teach. Flaws passed by a caller replace the default entirely, including its noise of 3.
GrayImage FrameOf(const std::vector<Print>& prints, const Flaws& flaws = {.noise = 3}) {
  static const Asset<Texture> backdrop = SamplePhotograph("leuvenA.jpg")->Resized(640, 480);
  return GrayImage::From(*drive::Photograph(*backdrop, prints, flaws));
}

auto IsOnly(const std::string& name) {
  return ElementsAre(Field(&Sighting::name, name));
}

TEST(Recognizer, FindsEachRealPictureInItsOwnSceneAlone) {
  const auto recognizer = Knowing({"graf1.png", "box.png"});
  const auto wall = recognizer->ProcessFully(GrayImage::From(*SamplePhotograph("graf3.png")));
  ASSERT_THAT(wall, IsOnly("graf1.png"));

  // The measured homography that comes with the photographs, column by column.
  const glm::mat3 truth(0.76285898, 0.33443473, 3.4663091e-4, -0.29922929, 1.0143901, -1.4364524e-5,
                        225.67123, -76.999973, 1);
  // Corners of the 800 by 640 picture with a third coordinate of 1, in the same order as the
  // corners of a sighting, as they are compared by index.
  const Vec3 corners[] = {{0, 0, 1}, {800, 0, 1}, {800, 640, 1}, {0, 640, 1}};
  float error = 0;
  for (int index = 0; index < 4; ++index) {
    const Vec3 expected = truth * corners[index];
    // Dividing by z completes the projection. The first corner lands at about (225.7, -77), above
    // the frame's top edge, so the recognizer has to place corners it cannot see. The division by
    // 4 makes the sum an average in pixels.
    error += glm::distance(wall[0].corners[index], Vec2(expected) / expected.z) / 4;
  }
  EXPECT_LT(error, 3);

  EXPECT_THAT(recognizer->ProcessFully(GrayImage::From(*SamplePhotograph("box_in_scene.png"))),
              IsOnly("box.png"));
}

TEST(Recognizer, FindsPhotographsThatAreZoomedBlurredDimOrSteep) {
  const std::vector<std::string> names{"starry_night.jpg", "messi5.jpg",   "home.jpg",
                                       "baboon.jpg",       "fruits.jpg",   "building.jpg",
                                       "aero1.jpg",        "butterfly.jpg"};
  // A width of 900 exceeds the frame's 640, so the near print is seen in part. The dim case
  // darkens twice: through its shade, and by a factor of 0.2 that brings white from 255 down to
  // 51.
  const struct {
    const char* what;
    float width;
    float tilt;
    Flaws flaws;
    float dimming = 1;
  } cases[] = {{"far", 150, 10, {.noise = 3}},
               {"near", 900, 10, {.noise = 3}},
               {"blurred", 340, 20, {.blurPasses = 12, .noise = 3}},
               {"dim", 340, 20, {.shade = 0.5f, .noise = 8}, 0.2f},
               {"steep", 340, 62, {.blurPasses = 1, .noise = 3}}};
  const auto recognizer = Knowing(names);
  float angle = 0;
  for (const std::string& name : names) {
    const Asset<Texture> picture = SamplePhotograph(name);
    for (const auto& each : cases) {
      SCOPED_TRACE(name + ", " + each.what);
      // 47 shares no factor with 360, so each of the 40 cases gets a turn of its own.
      angle += 47;
      const Print print = Print::Held(picture, {320, 240}, each.width, each.tilt, 2 * angle, angle);
      GrayImage frame = FrameOf({print}, each.flaws);
      for (uint8_t& pixel : frame.pixels)
        pixel *= each.dimming;
      // Without this, the sighting of the case before could carry over into this frame.
      recognizer->Forget();
      const auto found = recognizer->ProcessFully(frame);
      EXPECT_THAT(found, IsOnly(name));
      // The tolerance grows with the print: 2.875 pixels at a width of 150 and 12.25 at 900. The
      // check for an empty result lets the remaining cases run after a miss.
      if (!found.empty()) EXPECT_LT(print.CornerError(found[0].corners), each.width / 80 + 1);
    }
  }
}

TEST(Recognizer, FollowsFourMovingTargetsWithTwoFacesOfACubeAmongThem) {
  const TargetDatabase ours = drive::PackedTargets();
  ASSERT_GE(ours.targets.size(), 4);
  std::vector<Asset<Texture>> pictures;
  for (int index = 0; index < 4; ++index) {
    pictures.push_back(drive::PackedArtwork(ours.targets[index].name));
  }
  const auto recognizer = Recognizer::Make();
  recognizer->SetDatabases({std::make_shared<TargetDatabase>(ours)});

  for (uint32_t frame = 0; frame < 16; ++frame) {
    const Vec3 cube(-0.8f + 0.03f * frame, 0, 4);
    // Turns the print so that its own up direction points out of the cube's face. The side face is
    // the same turned by 90 degrees about the vertical, and half a unit along each up direction
    // puts both on a cube of edge 1.
    const Quat front = AngleAxis(26 + frame, kUp) * AngleAxis(-90, kRight);
    const Quat side = AngleAxis(-90, kUp) * front;
    const std::vector<Print> prints{
        {pictures[0], cube + front * kUp / 2.0f, front},
        {pictures[1], cube + side * kUp / 2.0f, side},
        Print::Held(pictures[2], {520, 110}, 130 + 2 * frame, 30, 0, 6 * frame),
        Print::Held(pictures[3], {560 - 14.0f * frame, 390}, 130, 3 * frame, 90)};
    // The frame number as seed gives every frame different noise that is the same on each run.
    const auto sightings = recognizer->Process(FrameOf(prints, {.noise = 4, .seed = frame}));
    // Process may take a few frames to find all four, so the first four are not judged.
    if (frame < 4) continue;

    ASSERT_EQ(sightings.size(), 4) << frame;
    for (int index = 0; index < 4; ++index) {
      // Looked up by name, because the order of the sightings need not be that of the prints.
      const auto seen = std::ranges::find(sightings, ours.targets[index].name, &Sighting::name);
      ASSERT_NE(seen, sightings.end());
      EXPECT_LT(prints[index].CornerError(seen->corners), 1.5f) << frame;
      EXPECT_LT(glm::distance(seen->position, prints[index].position), 0.08f) << frame;
      EXPECT_LT(Angle(seen->rotation, prints[index].rotation), 4) << frame;
    }
  }
}

TEST(Recognizer, ASightingSurvivesAFingerAndAShortGapButNotALongOne) {
  const auto recognizer = Knowing({"box.png"});
  const Print box = Print::Held(SamplePhotograph("box.png"), {320, 240}, 300, 20);
  // A plain strip 80 pixels wide across a box of 300. It comes after the box in the list, so it
  // lies on top.
  const Print finger =
      Print::Held(MakeAsset<Texture>(10, 40, Color::Hex(0xE0AC90)), {260, 260}, 80);
  ASSERT_THAT(recognizer->ProcessFully(FrameOf({box})), IsOnly("box.png"));
  // Stops at the first frame without a sighting; true means that the sighting held through all of
  // them.
  const auto lasts = [&](const GrayImage& frame, int count) {
    for (int index = 0; index < count; ++index) {
      if (recognizer->Process(frame).empty()) return false;
    }
    return true;
  };
  EXPECT_TRUE(lasts(FrameOf({box, finger}), 2 * Recognizer::kGraceFrames));
  EXPECT_TRUE(lasts(FrameOf({}), Recognizer::kGraceFrames));
  // One frame with the box renews the grace period. The next gap therefore starts from zero and
  // fails by being a single frame too long.
  EXPECT_TRUE(lasts(FrameOf({box}), 1));
  EXPECT_FALSE(lasts(FrameOf({}), Recognizer::kGraceFrames + 1));
}

TEST(Recognizer, NeitherFindsNorFollowsAnUnknownTargetWithTheSameSubject) {
  const TargetDatabase ours = drive::PackedTargets();
  ASSERT_GE(ours.targets.size(), 24);
  const auto recognizer = Recognizer::Make();
  for (int index = 0; index < 12; ++index) {
    const TargetModel& known = ours.targets[index];
    // The database holds this one target, so the picture behind the twin is unknown to the
    // recognizer.
    recognizer->SetDatabases({std::make_shared<TargetDatabase>("", std::vector{known})});
    const Asset<Texture> picture = drive::PackedArtwork(known.name);
    const int side = picture->Width();
    const Asset<Texture> twin =
        drive::PackedArtwork(ours.targets[index + 12].name)->Resized(side, picture->Height());
    // The twin is another target's artwork with the middle of the known one copied over it. For a
    // side of 400 the plate is 220 wide and starts at x = 90; the loop fills it row by row, so at
    // = 221 is its second pixel in the second row.
    const int plate = side * 0.55f;
    for (int at = 0; at < plate * plate; ++at) {
      const int x = (side - plate) / 2 + at % plate;
      const int y = (picture->Height() - plate) / 2 + at / plate;
      twin->SetPixel(x, y, picture->GetPixel(x, y));
    }
    const auto show = [&](const Asset<Texture>& print) {
      return recognizer->ProcessFully(
          FrameOf({Print::Held(print, {320, 240}, 120 + 25 * index, 20)}));
    };
    // The known print goes first, in the same pose and with no Forget between, so a sighting is
    // there that the twin could wrongly inherit.
    EXPECT_THAT(show(picture), IsOnly(known.name));
    EXPECT_THAT(show(twin), IsEmpty()) << known.name;
  }
}

// A frame is held from one to the next, as a camera's picture is searched and followed: its
// pictures at each halving, and the evened copies that its views search in, but not the gradients
// of its levels, which would take four times the memory of the pictures again.
TEST(Recognizer, HoldsTheLastFrameWithoutItsGradients) {
  const auto recognizer = Knowing({"box.png"});
  const Asset<Texture> box = SamplePhotograph("box.png");
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_THAT(
        recognizer->ProcessFully(FrameOf({Print::Held(box, {320 + 4.0f * frame, 240}, 200, 10)})),
        IsOnly("box.png"));
  }
  constexpr size_t kPixels = 640 * 480;
  // At one byte per pixel the frame takes 307200 bytes, and its halvings add about a third, some
  // 410000 together. Gradients at four times that would go far beyond the limit of 921600.
  EXPECT_GT(recognizer->FrameBytes(), kPixels);
  EXPECT_LT(recognizer->FrameBytes(), 3 * kPixels);
}

// Each frame makes its pyramid, views and their copies again, at the same sizes as the last: the
// large ones are lent from what the frames before let go of, rather than from fresh memory.
TEST(Recognizer, LendsTheLargePicturesOfOneFrameToTheNext) {
  const auto recognizer = Knowing({"box.png"});
  const Asset<Texture> box = SamplePhotograph("box.png");
  std::vector<Recognizer::Keeping> after;
  for (int frame = 0; frame < 3; ++frame) {
    recognizer->Forget();
    EXPECT_THAT(
        recognizer->ProcessFully(FrameOf({Print::Held(box, {300 + 20.0f * frame, 240}, 200, 10)})),
        IsOnly("box.png"));
    after.push_back(recognizer->Kept());
  }
  EXPECT_GT(after[0].made, 0);
  // The first frames may still make pictures of their own; by the third, all large ones must be
  // lent, so the count of made ones stands still.
  EXPECT_EQ(after[2].made, after[1].made);
  EXPECT_GT(after[2].lent, after[1].lent);
  EXPECT_GT(after[2].keptBytes, 640 * 480);
  EXPECT_LE(after[2].keptBytes, 16 << 20);

  // Rest gives back everything kept, and the search after it must work from nothing.
  recognizer->Rest();
  EXPECT_EQ(recognizer->Kept().keptBytes, 0);
  EXPECT_THAT(recognizer->ProcessFully(FrameOf({Print::Held(box, {320, 240}, 200, 10)})),
              IsOnly("box.png"));
}

TEST(Recognizer, CopesWithBlankPicturesAndFramesOfAnySize) {
  const auto blank = [](int width, int height) {
    return GrayImage::From(Texture(width, height, kWhite));
  };
  EXPECT_THAT(TargetModel::Learn("blank", blank(3, 2), TargetModel::Detail::Full).features,
              IsEmpty());
  const auto recognizer = Knowing({"box.png"});
  // Finds the box first, so that the blank frames of other sizes meet a recognizer with a sighting
  // behind it.
  ASSERT_THAT(recognizer->ProcessFully(GrayImage::From(*SamplePhotograph("box.png"))),
              IsOnly("box.png"));
  for (const GrayImage& frame : {blank(1, 1), blank(900, 2), blank(30, 30), blank(1920, 1080)}) {
    EXPECT_THAT(recognizer->ProcessFully(frame), IsEmpty());
  }
}

// `brinko-drive bench targets` shows every one.
TEST(Recognizer, FindsASampleOfOurTargetsInPoorFrames) {
  const drive::Survey survey = drive::SurveyOurTargets(8);
  EXPECT_GE(survey.shown, 50);
  // Whole-number division: 50 prints shown allow one miss, 120 allow two. A mistaken name is not
  // allowed at all.
  EXPECT_LE(survey.missed.size(), survey.shown / 50) << testing::PrintToString(survey.missed);
  EXPECT_THAT(survey.mistaken, IsEmpty());
}

}  // namespace
}  // namespace brinko
