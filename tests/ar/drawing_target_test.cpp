#include "ar/coloring/drawing_target.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

Asset<Material> Paint(Color color, std::string name) {
  Asset<Material> material = Material::Unlit(color);
  material->name = std::move(name);
  return material;
}

/// A camera looks straight down at a sheet, one unit square, red on its left half and blue on its
/// right. A white cube stands on it, and its side view is the whole sheet.
class SheetColours : public testing::Test {
 protected:
  SheetColours() {
    Screen::SetShape({{200, 200}, 200});
    camera.object->tag = Camera::kMainTag;
    camera.object->SetPosition({0, 1.5f, 0});
    camera.object->SetEuler({90, 0, 0});
    camera.backgroundColor = kBlack;
    for (const float side : {-1.0f, 1.0f}) {
      Object& half = sheet.object->AddChild("half");
      half.Add<MeshRenderer>(PrimitiveMesh(Primitive::Plane),
                             Paint(side < 0 ? kRed : kBlue, "paper"));
      half.SetLocalPosition({side * 0.25f, 0, 0});
      half.SetLocalScale({0.05f, 1, 0.1f});
    }
    Object& cube = sheet.object->AddChild("model");
    cube.SetLocalPosition({0, 0.3f, 0});
    cube.SetLocalScale(Vec3(0.4f));
    cube.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Paint(kWhite, "body_coloring"));
    Object& keel = cube.AddChild("keel");
    keel.SetLocalPosition({0, -0.6f, 0});
    keel.SetLocalScale(Vec3(0.2f));
    keel.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube), Paint(kGreen, "keel"));
    sheet.materialNameFilter = "coloring";
    sheet.SetObject(cube);
  }

  ~SheetColours() override { Screen::SetShape(kTabletScreen); }

  /// Steps whole frames, drawn, for that long.
  void Run(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * Time::kFramesPerSecond); ++frame)
      world.Step([] { Frame::Draw(); });
  }

  World world;
  Camera& camera = Object::Create("Camera").Add<Camera>();
  DrawingTarget& sheet = Object::Create("sheet").Add<DrawingTarget>();
};

TEST_F(SheetColours, TheModelWearsThePaperItStandsOnAfterTwoSeconds) {
  ASSERT_EQ(sheet.targetRenderers.size(), 1u);
  sheet.EnableObject();
  Run(1.9f);
  EXPECT_FALSE(sheet.captured || sheet.baseObj->IsActive());
  Run(0.3f);
  ASSERT_TRUE(sheet.captured && sheet.baseObj->IsActive());

  // From above, the cube's top lies over the top edge of the sheet: red on the left, blue on the
  // right. The filtered-out keel keeps its own look.
  EXPECT_FALSE(
      sheet.baseObj->Find("keel")->Get<MeshRenderer>()->SharedMaterial()->GetTexture("_Capture"));
  const Asset<Texture> seen = Frame::Grab();
  const Color left = seen->GetPixel(80, 100), right = seen->GetPixel(120, 100);
  EXPECT_GT(left.r, 0.6f);
  EXPECT_LT(left.b, 0.2f);
  EXPECT_GT(right.b, 0.6f);
  EXPECT_LT(right.r, 0.2f);
  const Vec2 topLeft = sheet.corners[0], bottomRight = sheet.corners[2];
  EXPECT_LT(topLeft.x, bottomRight.x);
  EXPECT_GT(topLeft.y, bottomRight.y);
}

TEST_F(SheetColours, FacesOnTheRimOfTheDrawingTakeTheColourInsideItNotTheLineOrThePaper) {
  // White paper with a square drawn in a dark line round green, where the cube stands.
  const auto drawing = MakeAsset<Texture>(100, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const float out = std::max(std::abs(x + 0.5f - 50), std::abs(y + 0.5f - 50)) / 100;
      drawing->SetPixel(x, y,
                        out < 0.19f   ? kGreen
                        : out < 0.21f ? Color{0.1f, 0.1f, 0.12f, 1}
                                      : kWhite);
    }
  }
  for (Object* half : sheet.object->Children()) {
    if (half->name == "half") half->SetActive(false);
  }
  Object& paper = sheet.object->AddChild("paper");
  paper.Add<MeshRenderer>(PrimitiveMesh(Primitive::Plane), Material::Unlit(kWhite, drawing));
  paper.SetLocalScale({0.1f, 1, 0.1f});
  const Ref<Object> cube = sheet.baseObj;
  cube->SetLocalPosition({0, 0, 0});
  cube->SetActive(true);
  sheet.SetObject(cube);
  // The drawing lies within the paper, as on a printed sheet.
  sheet.sideView = {.model = {{-0.45f, -0.45f}, {0.9f, 0.9f}},
                    .sheet = {{-0.45f, -0.45f}, {0.9f, 0.9f}}};
  sheet.EnableObject();
  Run(2.2f);
  ASSERT_TRUE(sheet.captured);

  // From above, the cube's top, whose side view is the top edge of the square, lies on the line:
  // it is green, if a little darker where the line's soft rim meets the green, not grey or white.
  const Asset<Texture> seen = Frame::Grab();
  for (const float x : {-0.4f, 0.0f, 0.4f}) {
    const Vec3 top = camera.WorldToScreen(cube->ToWorld({x, 0.5f, 0}));
    const Color colour = seen->GetPixel(RoundToInt(top.x), RoundToInt(top.y));
    EXPECT_GT(colour.g, 0.5f) << x;
    EXPECT_LT(colour.r + colour.b, 0.2f) << x;
  }
}

TEST_F(SheetColours, APartThatMovesAfterTheCaptureTakesItsColoursAlong) {
  Object& toy = sheet.object->AddChild("toy");
  const Ref<Object> cube = sheet.baseObj;
  cube->SetParent(toy, Keep::World);
  cube->SetActive(true);
  sheet.SetObject(toy);
  sheet.EnableObject();
  Run(2.2f);
  ASSERT_TRUE(sheet.captured);

  // Flown to the right by most of its width, its left side is still red, over the blue paper.
  cube->Translate({0.3f, 0, 0}, Space::World);
  Run(0.05f);
  const Vec3 leftSide = camera.WorldToScreen(cube->ToWorld({-0.25f, 0.5f, 0}));
  ASSERT_GT(cube->ToWorld({-0.25f, 0.5f, 0}).x, 0);
  const Color seen = Frame::Grab()->GetPixel(RoundToInt(leftSide.x), RoundToInt(leftSide.y));
  EXPECT_GT(seen.r, 0.6f);
  EXPECT_LT(seen.b, 0.2f);
}

TEST_F(SheetColours, ASheetPartlyOutOfViewIsNotTakenUntilItIsAllIn) {
  sheet.object->SetPosition({0.6f, 0, 0});
  sheet.EnableObject();
  Run(4);
  EXPECT_FALSE(sheet.captured || sheet.baseObj->IsActive());
  EXPECT_FALSE(sheet.Capture());

  sheet.object->SetPosition({0, 0, 0});
  Run(0.1f);
  EXPECT_TRUE(sheet.captured && sheet.baseObj->IsActive());
}

TEST_F(SheetColours, ALostSheetWaitsAgainAndLetsGoOfItsOldPicture) {
  sheet.EnableObject();
  Run(2.2f);
  ASSERT_TRUE(sheet.Capture());
  const std::weak_ptr<Texture> first = sheet.Capture().Shared();

  sheet.DisableObject();
  Run(0.05f);
  EXPECT_FALSE(sheet.captured || sheet.baseObj->IsActive());
  sheet.EnableObject();
  Run(1.5f);
  EXPECT_FALSE(sheet.captured);
  Run(0.7f);
  ASSERT_TRUE(sheet.captured);
  EXPECT_NE(sheet.Capture().Shared(), first.lock());
  EXPECT_TRUE(first.expired());

  const std::weak_ptr<Texture> second = sheet.Capture().Shared();
  sheet.object->Destroy();
  Run(0.05f);
  EXPECT_TRUE(second.expired());
}

}  // namespace
}  // namespace brinko
