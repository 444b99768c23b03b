/*
 * Checks which object a touch reaches, which events it brings and in what order, and when an
 * object counts as drawn, visible or hidden. Event tests attach listeners that append
 * "object.event" to one log, play a touch and compare the whole log, so a missing, extra or
 * misplaced event fails them. The other tests mostly ask for the name of the topmost hit at a
 * point while scales, masks, canvases and images change.
 */
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/mask.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

using enum PointerEventType;

class Pointer : public UiFixture {
 protected:
  void Record(Object& object, std::initializer_list<PointerEventType> types) {
    // Indexed by the event type's value, so the names must stay in the enum's order.
    static constexpr const char* kNames[] = {"enter", "exit", "down", "up",  "click",
                                             "begin", "drag", "end",  "drop"};
    for (const PointerEventType type : types) {
      object.GetOrAdd<EventTrigger>().On(type).Connect([this, &object, type](const PointerEvent&) {
        log += object.name + "." + kNames[static_cast<int>(type)] + " ";
      });
    }
  }
  // Empties the log, so each expectation covers just what came since the last one.
  std::string Heard() { return std::exchange(log, ""); }

  std::string log;
};

TEST_F(Pointer, EventsOfADragComeInOrder) {
  Object& card = Box(root, "card");
  Box(card, "picture");
  Record(card, {Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag});
  Record(Box(root, "slot", {100, 0}), {Enter, Exit, Drop, Up});

  Press({0, 0});
  // Too short a move to begin a drag, so the release still clicks.
  MoveTo({1, 0});
  Release();
  EXPECT_EQ(Heard(), "card.enter card.down card.up card.click card.exit ");

  Press({0, 0});
  MoveTo({100, 0});
  Release();
  // Up goes to the card that was pressed, though the finger is over the slot, which gets the drop
  // instead. The end of the drag comes after the drop.
  EXPECT_EQ(Heard(),
            "card.enter card.down card.exit slot.enter card.begin card.drag card.up slot.drop "
            "card.end slot.exit ");
}

TEST_F(Pointer, ADragCostsTheClickOnlyWhenAnotherObjectTakesIt) {
  Object& list = Box(root, "list");
  Record(Box(list, "row"), {Up, Click});
  // Nothing listens for a drag yet, and the finger is still on the row when it lifts, so this is a
  // click.
  Swipe({-10, 0}, {10, 0});
  EXPECT_EQ(Heard(), "row.up row.click ");

  Record(list, {BeginDrag, EndDrag});
  Swipe({-10, 0}, {10, 0});
  EXPECT_EQ(Heard(), "list.begin row.up list.end ");

  list.Child(0).Get<EventTrigger>()->SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, ATouchStaysOverTheUiThatItClosed) {
  Object& window = Box(root, "window");
  window.Add<EventTrigger>().On(Down).Bind(window, &Object::SetActive, false);
  // The window closes itself under the finger, yet the touch goes on counting as over the UI. The
  // release must then work although the window has been destroyed in between.
  Press({0, 0});
  EXPECT_FALSE(window.IsActive());
  EXPECT_TRUE(Ui::IsPointerOverUi());
  window.Destroy();
  world.Step();
  Release();
  EXPECT_FALSE(Ui::IsPointerOverUi());
}

TEST_F(Pointer, TheThreeSwitchesOfAGroupAreIndependent) {
  Record(Box(root, "behind"), {Down});
  auto& group = root.AddRectChild("board").Add<CanvasGroup>();
  Object& card = Box(*group.object, "card");
  Record(card, {Down});
  card.Add<Button>().onClick.Connect([this] { log += "button "; });

  // Alpha alone hides the card but leaves it open to touches. Below, interactable stops the button
  // but not the card's own event, and blocksTouches lets the touch through to what is behind.
  group.alpha = 0;
  Tap({0, 0});
  EXPECT_EQ(Heard(), "card.down button ");
  EXPECT_FALSE(Ui::IsDrawn(card));

  group.SetShown(true);
  group.interactable = false;
  Tap({0, 0});
  EXPECT_EQ(Heard(), "card.down ");

  group.SetShown(true);
  group.blocksTouches = false;
  Tap({0, 0});
  EXPECT_EQ(Heard(), "behind.down ");
  EXPECT_TRUE(Ui::IsDrawn(card));
}

TEST_F(Pointer, HitTestsCopeWithAnyScale) {
  Object& holder = root.AddRectChild("holder");
  Box(holder, "card", {50, 0});
  holder.SetLocalScale({1, 1, 0});
  EXPECT_EQ(NameAt({65, 0}), "card");
  // The card spans 30 to 70 at scale 1 and -140 to -60 at -2. A z scale of 0 does not matter, but
  // an x scale of 0 leaves nothing to hit.
  holder.SetLocalScale({-2, 1, 1});
  EXPECT_EQ(NameAt({65, 0}), "");
  EXPECT_EQ(NameAt({-135, 0}), "card");
  holder.SetLocalScale({0, 1, 1});
  EXPECT_EQ(NameAt({0, 0}), "");
  EXPECT_FALSE(Ui::VisibleRect(holder.Child(0)));
}

TEST_F(Pointer, MasksCanvasesAndClearPixelsDecideWhatIsHit) {
  Object& window = Box(root, "window");
  window.Add<Mask>();
  Object& wide = Box(window, "wide", {0, 0}, {200, 20});
  Box(root, "later");
  EXPECT_EQ(NameAt({0, 0}), "later");
  // The mask cuts the wide box to the window's -20 to 20.
  EXPECT_EQ(NameAt({50, 0}), "");
  EXPECT_NEAR(Ui::VisibleRect(wide)->size.x, 40 * Screen::PixelsPerUnit(), 0.01f);

  // Its own canvas lifts the wide box above its sibling and out of the mask, so the point at 50
  // can be hit until that canvas is disabled.
  Canvas& sorted = Canvas::AddSorted(wide, 1);
  EXPECT_EQ(NameAt({0, 0}), "wide");
  EXPECT_EQ(Ui::RaycastAll(PixelOf({0, 0})).size(), 3u);

  Image& image = *wide.Get<Image>();
  // The left half is clear and the right half white, so the threshold leaves only the right half
  // to hit.
  image.texture = MakeAsset<Texture>(2, 1, kClear);
  image.texture->SetPixel(1, 0, kWhite);
  image.alphaHitThreshold = 0.5f;
  EXPECT_EQ(NameAt({50, 0}), "wide");
  EXPECT_EQ(NameAt({-50, 0}), "");

  sorted.SetEnabled(false);
  EXPECT_EQ(NameAt({50, 0}), "");
  canvas.SetEnabled(false);
  EXPECT_EQ(NameAt({0, 0}), "");
}

TEST_F(Pointer, ACameraCanvasFollowsItsCameraAndLiesUnderOverlays) {
  Object& eye = Object::Create("Camera");
  Object& scene = *Canvas::CreateForCamera("Scene", eye.Add<Camera>(), 10).object;
  const Object& card = Box(scene, "card", {60, 100});
  eye.SetPosition({3, 4, 5});
  eye.SetEuler({20, 70, 0});
  // The canvas follows its camera in a step, so the card still spans 40 to 80 across on the
  // screen.
  world.Step();
  EXPECT_EQ(NameAt({75, 115}), "card");
  EXPECT_EQ(NameAt({85, 115}), "");
  EXPECT_LT(glm::distance(Ui::ScreenRect(card).Center(), PixelOf({60, 100})), 0.5f);

  // Even with a lower sorting order, the overlay stays above the camera's canvas.
  canvas.sortingOrder = -1;
  Box(root, "overlay", {60, 100});
  EXPECT_EQ(NameAt({60, 100}), "overlay");
}

TEST_F(Pointer, AViewIsHiddenOnlyUnderOnePlainOpaqueRectangleAboveIt) {
  // A view of 40 by 40 units at the centre, and a window over it whose panel is the cover.
  struct Case {
    const char* what;
    Vec2 size;
    Color color;
    float radius;
    bool picture;
    bool hidden;
  };
  // The view reaches 20 from the centre. A panel of 44 with radius 10 has its corner arcs centred
  // at 12, and the view's corner is about 11.3 from there, so it shows. At 80 the arcs are centred
  // at 30, clear of the view. A texture rules a panel out even when it is all white.
  const Case cases[] = {
      {"a plain opaque panel over it", {80, 80}, kWhite, 0, false, true},
      {"rounded well clear of it", {80, 80}, kWhite, 10, false, true},
      {"rounded over its corners", {44, 44}, kWhite, 10, false, false},
      {"smaller than it", {36, 80}, kWhite, 0, false, false},
      {"see-through", {80, 80}, Color(1, 1, 1, 0.9f), 0, false, false},
      {"a picture, which may have clear pixels", {80, 80}, kWhite, 0, true, false},
  };
  Object& view = Box(root, "view");
  for (const Case& each : cases) {
    Object& panel = Box(root, "panel", Vec2(0), each.size, each.color);
    panel.Get<Image>()->SetRadius(each.radius);
    if (each.picture) panel.Get<Image>()->texture = MakeAsset<Texture>(4, 4, kWhite);
    // The panel itself lets touches through, but what it holds takes them.
    panel.Get<Image>()->takesTouches = false;
    Box(panel, "button", Vec2(0), Vec2(10));
    EXPECT_EQ(Ui::IsHidden(view), each.hidden) << each.what;
    // Left in place, this panel could hide the view in the next case too.
    panel.Destroy();
    world.Step();
  }
  // What lies beneath it, or within it, does not hide it.
  Object& beneath = Box(root, "beneath", Vec2(0), Vec2(80));
  beneath.SetSiblingIndex(0);
  Box(view, "inside", Vec2(0), Vec2(80));
  EXPECT_FALSE(Ui::IsHidden(view));
}

}  // namespace
}  // namespace brinko
