/*
 * Opens the widget sampler scenes on a phone and a tablet screen and works them as a player would,
 * with drags and taps. The test parameter is the screen shape, which the fixture hands to the
 * driver. The fixture also registers the sampler scenes, which must happen before a test loads one
 * by name.
 */
#include <gmock/gmock.h>

#include "challenges/widgets/answers/order_words_slot.h"
#include "challenges/widgets/drag/universal_drag_n_drop.h"
#include "challenges/widgets/matching/paired_terms_controller.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "screens/sampler/widget_sampler.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using testing::ElementsAre;

class Samplers : public testing::TestWithParam<ScreenShape> {
 protected:
  // The driver member is already built when this body runs, so the scenes are registered with it
  // in place.
  Samplers() { RegisterWidgetSamplers(); }

  drive::Driver driver{{.screen = GetParam()}};
  TempFolder shots;
};

TEST_P(Samplers, AWordDroppedOnItsSlotFillsIt) {
  driver.LoadScene("WidgetSampler");
  driver.Wait(1.6f);
  const Ref<Order_Words_Slot> slot = FindComponent<Order_Words_Slot>();
  driver.Drag(FindComponent<UniversalDragNDrop>()->object, slot->object);
  driver.Wait(0.2f);
  // The slot takes over the word's text, and the dragged word itself is gone, as the next check
  // shows.
  EXPECT_EQ(slot->text->text, "vuela");
  EXPECT_FALSE(FindComponent<UniversalDragNDrop>());
}

TEST_P(Samplers, OnlyAMatchingPairKeepsItsLine) {
  driver.LoadScene("PairsSampler");
  driver.Wait(1);
  auto& pairs = *FindComponent<PairedTerms::PairedTermsController>();
  std::vector<bool> results;
  std::vector<std::string> ids;
  // The id is read inside the callback because the controller clears it afterwards, as the check
  // for an empty pairId shows.
  pairs.OnCorrectPair.Connect([&] {
    results.push_back(true);
    ids.push_back(pairs.pairId);
  });
  pairs.OnFailedPair.Connect([&] {
    results.push_back(false);
    ids.push_back(pairs.pairId);
  });

  const Ref<Object> three = FindObject("L")->FindDeep("three");
  // Four gestures give three results. The tap fails with no partner, so its id is empty, the wrong
  // picture fails under its own id, and the right pair is reported once although it is dragged
  // twice.
  driver.Tap(three);
  driver.Drag(three, FindObject("R")->FindDeep("picture_0"));
  driver.Drag(three, FindObject("R")->FindDeep("three"));
  driver.Drag(three, FindObject("R")->FindDeep("three"));
  EXPECT_THAT(results, ElementsAre(false, false, true));
  EXPECT_THAT(ids, ElementsAre("", "picture_0", "three"));
  EXPECT_EQ(pairs.pairId, "");
  // The two failed tries leave no line behind, only the matching pair does.
  EXPECT_EQ(pairs.lines->ChildCount(), 1);

  pairs.Clear();
  pairs.Show(0, 2);
  driver.Step();
  EXPECT_EQ(pairs.lines->ChildCount(), 0);
  EXPECT_EQ(pairs.containerR->ChildCount(), 2);
}

// Cards fill their column beside its dots, so that a word or a picture reads at a glance, yet
// their rows still fit in the board's height.
TEST_P(Samplers, PairCardsFillTheirColumnAndTheirRowsFitTheBoard) {
  driver.LoadScene("PairsSampler");
  driver.Wait(1);
  const auto& pairs = *FindComponent<PairedTerms::PairedTermsController>();
  for (const Ref<Object>& column : {pairs.containerL, pairs.containerR}) {
    const Vec2 room = column->Rect().Size();
    float heights = 0;
    for (Object* card : column->Children()) {
      const Vec2 size = card->Rect().Size();
      EXPECT_GE(size.x, 0.8f * room.x);
      // A card 200 wide must be at least 120 high, which rules out thin strips.
      EXPECT_GE(size.y, 0.6f * size.x);
      heights += size.y;
    }
    EXPECT_EQ(column->ChildCount(), 3);
    // The sum of the three card heights must fit in the column, whatever the gaps between them.
    EXPECT_LE(heights, room.y);
  }
}

TEST_P(Samplers, TheMirrorShowsWhatStandsBeforeItAndGrassCoversTheGround) {
  driver.LoadScene("EffectSampler");
  driver.Wait(0.2f);
  driver.Shot(shots.Path() / "effects.png");
  // The mirror's camera is on the first child of the object that carries the camera found first.
  const Camera& mirror = *FindComponent<Camera>()->object->Child(0).Get<Camera>();
  const Vec3 ball = mirror.WorldToViewport(FindObject("Ball")->Position());
  // Viewport coordinates run from 0 to 1 across the picture, so lying in the unit square means
  // that the mirror's view takes in the ball.
  EXPECT_TRUE((Rect{Vec2(0), Vec2(1)}.Contains(ball)));
  EXPECT_GT(FindObject("Grass 0")->Get<MeshRenderer>()->WorldBounds().Size().x, 9);
}

// Runs each of the tests above twice, once for each screen shape.
INSTANTIATE_TEST_SUITE_P(Screens, Samplers, testing::Values(kPhoneScreen, kTabletScreen));

}  // namespace
}  // namespace brinko
