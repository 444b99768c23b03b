/*
 * Works out what of the live scene shows on the screen and where a touch would land, in pixels
 * from the bottom left. UI elements and 3D objects part at `IsElement`: the first are measured by
 * the canvas, the second by projecting their bounds through the cameras in `Camera::All` order.
 * `SeenRect` gives the rectangle in which `TouchPoint` looks for a pixel that `Reaches` accepts,
 * and `IsReady` and `FindSeen` build on these. The functions that count painted pixels draw the
 * screen with the object and again without it, compare the two, and turn back on what they turned
 * off. `WatchHintHand` is the one that moves the game on, by stepping the driver between looks.
 */
#include "tools/drive/driver/sight.h"

#include <array>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "platform/ui/selectable.h"
#include "tools/drive/driver/driver.h"

namespace brinko::drive {
namespace {

// Samples on each side of the middle one, so `TouchPoint` tries a grid of 9 by 9. On a rectangle
// 90 pixels wide the step is 10 and the outermost samples lie 40 from the middle, 5 inside the
// edge.
constexpr int kSamplesFromMiddle = 4;

bool IsElement(const Object& object) {
  return object.HasRect() && Canvas::RootOf(object);
}

// The overlap is tested first because the subtraction would give a negative size for rectangles
// that lie apart. Spans of 0 to 10 and 6 to 20 give a start of 6 and a size of 4.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
  if (!a.Overlaps(b)) return std::nullopt;
  const Vec2 min = glm::max(a.min, b.min);
  return Rect{min, glm::min(a.Max(), b.Max()) - min};
}

/// Where the camera's picture is on the screen: its own area, or the image that shows its target.
std::optional<Rect> PictureArea(const Camera& camera) {
  if (!camera.target) return camera.PixelArea();
  // A camera with a target draws into a texture, which reaches the screen only through an image.
  // The first drawn image that shows it counts; with none the picture is nowhere, and the result
  // is empty.
  for (const Ref<Image>& image : FindComponents<Image>()) {
    if (image->texture == camera.target && Ui::IsDrawn(*image->object))
      return Ui::ScreenRect(*image->object);
  }
  return std::nullopt;
}

/// The bounds of what an object's live renderers draw, and the layer of the first.
std::optional<Bounds> DrawnBounds(Object& object, int& layer) {
  std::optional<Bounds> bounds;
  // The object's own layer stands when no live renderer is found, so callers can rely on `layer`
  // either way.
  layer = object.layer;
  for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
    if (!renderer->IsLive()) continue;
    // Must come before the next line: empty bounds are what marks the first live renderer.
    if (!bounds) layer = renderer->object->layer;
    if (!bounds) bounds = renderer->WorldBounds();
    bounds->Include(renderer->WorldBounds());
  }
  return bounds;
}

/// The bounds in full on the screen, where the camera's picture shows them in part at least.
std::optional<Projected> ProjectWhole(const Camera& camera, const Bounds& bounds) {
  std::optional<Bounds> box;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose the low or high side on x, y and z. Corner 5, binary 101,
    // gives (1, 0, 1): high x, low y, high z.
    const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec3 point = camera.WorldToViewport(bounds.min + bounds.Size() * share);
    // A corner behind the camera has no meaningful place in the picture, so the box is built from
    // the corners in front alone. With none in front it stays empty.
    if (point.z <= 0) continue;
    if (!box) box = Bounds{point, point};
    box->Include(point);
  }
  // `z` is the depth from the camera, so this drops bounds whose nearest corner is already past
  // the far plane.
  if (!box || box->min.z > camera.farClip) return std::nullopt;
  const Rect inView{Vec2(box->min), Vec2(box->Size())};
  if (!inView.Overlaps({Vec2(0), Vec2(1)})) return std::nullopt;
  const std::optional<Rect> area = PictureArea(camera);
  if (!area) return std::nullopt;
  // Viewport shares become pixels of the picture. With a picture that starts at 100 and is 400
  // wide, a box from 0.25 with size 0.5 starts at 200 and is 200 wide.
  return Projected{{area->min + inView.min * area->size, inView.size * area->size}, *area};
}

std::optional<Rect> Project(const Camera& camera, const Bounds& bounds) {
  const std::optional<Projected> projected = ProjectWhole(camera, bounds);
  return projected ? Intersection(projected->whole, projected->picture) : std::nullopt;
}

/// A touch area is often an object with a collider and nothing to draw, on a model that is drawn.
std::optional<Rect> SeenRect3D(Object& object) {
  int layer = object.layer;
  std::optional<Bounds> bounds = DrawnBounds(object, layer);
  const Ref<Collider> collider = object.Get<Collider>();
  // The collider stands in only when nothing live is drawn. `DrawnBounds` has then left the
  // object's own layer in `layer`, which is the one the cameras are asked about.
  if (!bounds && collider && collider->IsLive()) bounds = collider->WorldBounds();
  if (!bounds) return std::nullopt;

  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->Sees(layer)) continue;
    if (const std::optional<Rect> rect = Project(*camera, *bounds)) return rect;
  }
  return std::nullopt;
}

/// The two outermost rows or columns along each edge of a frame, as drawn now: left, right,
/// bottom and top.
std::array<std::vector<Pixel>, 4> EdgeLines(const Rect& frame) {
  Frame::Draw();
  const Asset<Texture> shot = Frame::Grab();
  const int width = shot->Width();
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(frame.min)), 0, width - 1);
  // The upper bound is inclusive, hence the 1 taken off: a frame from 0 to 100 ends at pixel 99.
  const glm::ivec2 high =
      glm::min(glm::ivec2(glm::round(frame.Max())) - 1, glm::ivec2(width, shot->Height()) - 1);
  std::array<std::vector<Pixel>, 4> lines;
  const auto at = [&](int x, int y) { return shot->Pixels()[x + y * width]; };
  // The order of the pixels depends on the frame alone, so two calls with the same frame can be
  // compared index by index. A pixel near a corner goes into a side list and also into a bottom or
  // top list.
  for (int y = low.y; y <= high.y; ++y) {
    for (const int x : {low.x, low.x + 1})
      lines[0].push_back(at(x, y));
    for (const int x : {high.x - 1, high.x})
      lines[1].push_back(at(x, y));
  }
  for (int x = low.x; x <= high.x; ++x) {
    for (const int y : {low.y, low.y + 1})
      lines[2].push_back(at(x, y));
    for (const int y : {high.y - 1, high.y})
      lines[3].push_back(at(x, y));
  }
  return lines;
}

Rect ScreenArea() {
  return {Vec2(0), Screen::Size()};
}

bool ShowsSomething(Object& element) {
  if (std::ranges::any_of(element.Subtree(Search::Active), [](Object* each) {
        return each->HasRect() ? Ui::IsDrawn(*each) : each->As<Renderer>() != nullptr;
      })) {
    return true;
  }
  // A clear touch area is as visible as the widget that it lies on.
  const Ref<Graphic> area = element.Get<Graphic>();
  const Ref<Object> parent = element.Parent();
  return area && area->IsLive() && area->takesTouches && parent &&
         std::ranges::any_of(parent->Subtree(Search::Active),
                             [](Object* each) { return each->HasRect() && Ui::IsDrawn(*each); });
}

// Holds in both directions: a touch may land on a part of the object or on something that contains
// it.
bool Related(const Object& a, const Object& b) {
  return a.IsWithin(b) || b.IsWithin(a);
}

/// Whether the touch falls on the image that shows a 3D view.
bool IsView(const Object& element) {
  const Ref<Image> image = element.Get<Image>();
  return image && image->texture && image->texture->GetFormat() == Texture::Format::RenderTarget;
}

/// A view passes a touch on to a collider on its stage only where its camera's ray meets that
/// collider first; what has no collider is reached wherever it shows.
bool ReachesThroughView(Object& object, const Object& view, Vec2 pixel) {
  if (!object.GetInChildren<Collider>() && !object.GetInParents<Collider>()) return true;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->target || camera->target != view.Get<Image>()->texture) continue;
    // The reverse of the mapping in `ProjectWhole`: the pixel becomes a share of the view's
    // rectangle, from which the camera casts its ray. The mask keeps to layers that this camera
    // shows and that rays may hit.
    const Rect area = Ui::ScreenRect(view);
    const std::optional<RayHit> hit =
        Physics::Raycast(camera->ViewportRay((pixel - area.min) / area.size), camera->farClip,
                         camera->cullingMask & kRaycastLayers);
    // The first camera that draws into this view decides, and a ray that hits nothing counts as
    // not reached.
    return hit && Related(*hit->object, object);
  }
  return true;
}

// UI is asked first, then physics. Each branch settles the answer for its kind of object, so their
// order matters.
bool Reaches(Object& object, Vec2 pixel) {
  const Ref<Object> element = Ui::Raycast(pixel);
  if (IsElement(object)) {
    // With no UI under the pixel, a plain graphic still counts as reached, but an object that
    // holds a control does not, since a control has to receive the touch itself.
    if (!element) return object.GetInChildren<Graphic>() && !object.GetInChildren<Selectable>();
    // A hit on the object or inside it counts. A hit on something that contains it counts only if
    // the object is no control: a label is reached through its button, but a button is not reached
    // through the panel behind it.
    return Related(*element, object) && (element->IsWithin(object) || !object.Get<Selectable>());
  }
  // Must come before the test for covering UI, because the view's image is itself drawn UI and
  // would otherwise hide the 3D object that it shows.
  if (element && IsView(*element)) return ReachesThroughView(object, *element, pixel);
  // Drawn UI hides what is behind it, unless it is a backdrop that the 3D object stands before.
  if (element && Ui::IsDrawn(*element) && Canvas::RootOf(*element)->IsOverlay()) return false;
  if (!object.GetInChildren<Collider>() && !object.GetInParents<Collider>()) return true;
  const Ref<Object> pressed = Physics::PressTargetAt(pixel);
  return pressed && Related(*pressed, object);
}

/// The screen drawn now, row 0 at the bottom.
struct Drawn {
  int width = 0;
  std::vector<Pixel> pixels;
};
// The pixels are copied out of the grabbed texture, so one picture can be kept while the next is
// drawn.
Drawn DrawnPixels() {
  Frame::Draw();
  const Asset<Texture> shot = Frame::Grab();
  return {shot->Width(), {shot->Pixels().begin(), shot->Pixels().end()}};
}

/// Turns off what an object draws, renderers and graphics, or back on what it turned off.
class Hidden final {
 public:
  explicit Hidden(Object& object) {
    for (Object* each : object.Subtree(Search::Active)) {
      for (const Ref<Renderer>& renderer : each->GetAll<Renderer>())
        Off(*renderer);
      for (const Ref<Graphic>& graphic : each->GetAll<Graphic>())
        Off(*graphic);
    }
  }
  ~Hidden() {
    // Only what this instance turned off comes back on; a reference that no longer holds a
    // component is skipped.
    for (const Ref<Component>& component : off) {
      if (component) component->SetEnabled(true);
    }
  }
  Hidden(const Hidden&) = delete;
  Hidden& operator=(const Hidden&) = delete;

 private:
  void Off(Component& component) {
    // Leaves out what was already off, which the destructor would otherwise switch on. It also
    // lets two instances nest: the inner one records nothing that the outer one has hidden.
    if (!component.IsEnabled()) return;
    component.SetEnabled(false);
    off.emplace_back(component);
  }
  std::vector<Ref<Component>> off;
};

bool Matches(const Object& object, std::string_view wanted) {
  if (object.name == wanted || TextOf(object) == wanted) return true;
  // The added slashes make the match start at a whole name: "Window/ButtonClose" fits
  // "Main/Window/ButtonClose" but not "Main/MyWindow/ButtonClose". Without a slash in `wanted`,
  // paths are not tried.
  return wanted.find('/') != wanted.npos &&
         ("/" + object.Path()).ends_with(fmt::format("/{}", wanted));
}

}  // namespace

std::optional<Rect> SeenRect(Object& object) {
  if (!object.IsActive()) return std::nullopt;
  if (!IsElement(object)) return SeenRect3D(object);
  const std::optional<Rect> rect = Ui::VisibleRect(object);
  return rect && ShowsSomething(object) ? rect : std::nullopt;
}

size_t PaintedAtTheSides(Object& object) {
  const EdgePixels painted = PaintedAtTheEdges(object);
  return painted.left + painted.right;
}

EdgePixels PaintedAtTheEdges(Object& object, std::optional<Rect> frame) {
  const Rect area = frame ? *frame : ScreenArea();
  const std::array<std::vector<Pixel>, 4> with = EdgeLines(area);
  // The object's own switch is kept, not whether it is active in the tree, so an object that was
  // off by itself stays off afterwards.
  const bool active = object.IsActiveSelf();
  object.SetActive(false);
  const std::array<std::vector<Pixel>, 4> without = EdgeLines(area);
  object.SetActive(active);
  std::array<size_t, 4> painted{};
  for (size_t edge = 0; edge < 4; ++edge) {
    for (size_t k = 0; k < with[edge].size(); ++k)
      painted[edge] += with[edge][k] == without[edge][k] ? 0 : 1;
  }
  return {painted[0], painted[1], painted[2], painted[3]};
}

// Unlike `SeenRect` it does not fall back on a collider, and it goes on to the next camera when a
// picture lies wholly off the screen. Only `picture` is cut to the screen; `whole` may run past
// it.
std::optional<Projected> ProjectedRect(Object& object) {
  if (!object.IsActive() || IsElement(object)) return std::nullopt;
  int layer = object.layer;
  const std::optional<Bounds> bounds = DrawnBounds(object, layer);
  if (!bounds) return std::nullopt;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera->Sees(layer)) continue;
    std::optional<Projected> projected = ProjectWhole(*camera, *bounds);
    if (!projected) continue;
    const std::optional<Rect> shown = Intersection(projected->picture, ScreenArea());
    if (!shown) continue;
    projected->picture = *shown;
    return projected;
  }
  return std::nullopt;
}

std::vector<Rect> MeshBoxes(Object& object) {
  std::vector<Rect> boxes;
  if (!object.IsActive() || IsElement(object)) return boxes;
  for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
    if (!renderer->IsLive()) continue;
    for (const Ref<Camera>& camera : Camera::All()) {
      // Each renderer is tested by its own layer, whereas `DrawnBounds` takes the first one's
      // layer for the whole object.
      if (!camera->Sees(renderer->object->layer)) continue;
      const std::optional<Rect> rect = Project(*camera, renderer->WorldBounds());
      if (!rect) continue;
      if (const std::optional<Rect> shown = Intersection(*rect, ScreenArea()))
        boxes.push_back(*shown);
      // The first camera whose picture holds the mesh settles it, so a renderer adds one box at
      // most, and none if that box lies off the screen.
      break;
    }
  }
  return boxes;
}

namespace {

/// How many pixels of a screen's area, as `width` pixels a row of `count`, `differs` holds.
template <typename Differs>
size_t CountIn(const Rect& area, int width, size_t count, Differs differs) {
  // The rows follow from the pixel count: 6 pixels at width 3 make 2 rows. The floor of 1 avoids a
  // division by zero for an empty picture.
  const int height = static_cast<int>(count) / std::max(width, 1);
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(area.min)), 0, width - 1);
  // Rounding outwards takes in pixels that the area covers in part: 2.3 to 5.1 gives pixels 2 to
  // 5. If the upper end falls below the lower, the loops do not run and the count is 0.
  const glm::ivec2 high =
      glm::min(glm::ivec2(glm::ceil(area.Max())), glm::ivec2(width, height)) - 1;
  size_t painted = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      if (differs(static_cast<size_t>(x + y * width))) ++painted;
    }
  }
  return painted;
}

}  // namespace

size_t PaintedIn(Object& object, const Rect& area) {
  const Drawn drawn = DrawnPixels();
  std::vector<Pixel> without;
  {
    // Lives only for this block, so the object draws again before the pixels are compared.
    const Hidden hidden(object);
    without = DrawnPixels().pixels;
  }
  return CountIn(area, drawn.width, without.size(),
                 [&](size_t at) { return drawn.pixels[at] != without[at]; });
}

size_t PaintedOver(Object& over, Object& under, const Rect& area) {
  const Drawn drawn = DrawnPixels();
  const std::vector<Pixel>& both = drawn.pixels;
  std::vector<Pixel> withoutOver;
  std::vector<Pixel> withoutEither;
  {
    const Hidden hiddenOver(over);
    withoutOver = DrawnPixels().pixels;
    // `over` must still be hidden here, so that this picture differs from the last by `under`
    // alone. At the end of the block the two are restored in reverse order.
    const Hidden hiddenUnder(under);
    withoutEither = DrawnPixels().pixels;
  }
  return CountIn(area, drawn.width, both.size(), [&](size_t at) {
    // Red over blue on grey counts, since red differs from blue and blue from grey. Where `under`
    // paints nothing, the last two pictures are both grey and the pixel is left out.
    return both[at] != withoutOver[at] && withoutOver[at] != withoutEither[at];
  });
}

size_t PaintedPastCorners(Object& object, const Image& panel) {
  const std::optional<Rect> seen = SeenRect(*panel.object);
  if (!seen) return 0;
  const Drawn drawn = DrawnPixels();
  std::vector<Pixel> without;
  {
    const Hidden hidden(object);
    without = DrawnPixels().pixels;
  }
  // The panel's radii are in its own units; half a pixel more leaves its smoothed edge alone.
  const float pixels = seen->size.x / std::max(panel.object->Rect().Size().x, 1e-4f);
  const int height = static_cast<int>(without.size()) / std::max(drawn.width, 1);
  const auto past = [&](Vec2 at) {
    const auto outside = [&](Vec2 corner, Vec2 inward, float radius) {
      const float r = radius * pixels;
      const Vec2 centre = corner + inward * r;
      // Multiplying by `inward` turns all four corners the same way, with negative meaning towards
      // the corner. For a top left corner at (0, 100) with radius 20 the centre is (20, 80); the
      // pixel at (2.5, 97.5) gives (-17.5, -17.5), whose length of about 24.7 is past 20.5, so it
      // is outside.
      const Vec2 from = (at - centre) * inward;
      return from.x < 0 && from.y < 0 && glm::length(from) > r + 0.5f;
    };
    const Vec2 low = seen->min;
    const Vec2 high = seen->Max();
    // Rows count from the bottom: the top corners are at the rectangle's high y.
    return outside({low.x, high.y}, {1, -1}, panel.radii.topLeft) ||
           outside(high, {-1, -1}, panel.radii.topRight) ||
           outside({high.x, low.y}, {-1, 1}, panel.radii.bottomRight) ||
           outside(low, {1, 1}, panel.radii.bottomLeft);
  };
  size_t painted = 0;
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(seen->min)), 0, drawn.width - 1);
  const glm::ivec2 high =
      glm::min(glm::ivec2(glm::ceil(seen->Max())), glm::ivec2(drawn.width, height)) - 1;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const size_t at = static_cast<size_t>(x + y * drawn.width);
      // Half a pixel is added to measure from the pixel's centre rather than its corner.
      if (drawn.pixels[at] != without[at] && past(Vec2(x, y) + 0.5f)) ++painted;
    }
  }
  return painted;
}

std::optional<Vec2> TouchPoint(Object& object) {
  const std::optional<Rect> rect = SeenRect(object);
  if (!rect) return std::nullopt;
  const Vec2 step = rect->size / (2.0f * kSamplesFromMiddle + 1);
  // Square rings grow from the middle, so the first hit is in the innermost ring that has one. The
  // object can be partly covered and still be touchable.
  for (int ring = 0; ring <= kSamplesFromMiddle; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; ++x) {
        const Vec2 pixel = rect->Center() + step * Vec2(x, y);
        // Only the border of the ring's square is tried, as the inside was covered by smaller
        // rings: 1, 8, 16, 24 and 32 samples, 81 in all. The cheap ring test also spares the
        // raycasts in `Reaches`.
        if (std::max(std::abs(x), std::abs(y)) == ring && Reaches(object, pixel)) return pixel;
      }
    }
  }
  return std::nullopt;
}

std::string WhyUntouchable(Object& object) {
  const std::optional<Rect> rect = SeenRect(object);
  if (!rect) return "it is invisible or off the screen";
  // Looks at the middle alone, and asks the UI before physics, in the same order as `Reaches`.
  Ref<Object> cover = Ui::Raycast(rect->Center());
  if (!cover) cover = Physics::PressTargetAt(rect->Center());
  return cover ? "the touch would reach " + cover->Path() : "it takes no touches";
}

bool IsReady(Ref<Object> object) {
  if (!object || object->IsDoomed() || !object->IsActive()) return false;
  const Ref<Selectable> control = object->GetInParents<Selectable>();
  // A control on the way up decides by its own state; only without one is the canvas group's
  // effect asked directly. Both come before `TouchPoint`, which may cast many rays.
  if (control ? !control->IsInteractable() : !CanvasGroup::EffectOn(*object).interactable)
    return false;
  return TouchPoint(*object).has_value();
}

std::string TextOf(const Object& object) {
  const Ref<Label> label = object.Get<Label>();
  return label ? std::string(label->PlainText()) : std::string();
}

std::vector<Ref<Object>> SeenObjects() {
  std::vector<Ref<Object>> seen;
  for (Object* object : AllObjects()) {
    if (SeenRect(*object)) seen.emplace_back(object);
  }
  return seen;
}

std::vector<Ref<Object>> FindSeen(std::string_view nameOrText) {
  std::vector<Ref<Object>> found;
  for (Object* object : AllObjects()) {
    // The name is compared first, so that only matching objects are projected.
    if (Matches(*object, nameOrText) && SeenRect(*object)) found.emplace_back(object);
  }
  return found;
}

HandWatch WatchHintHand(Driver& driver, const Rect& keepClear, int frames) {
  HandWatch watch;
  // A look comes before each five frames, so 150 frames give 30 looks, the first before any frame
  // has run. Frames run in whole fives, and a count of zero gives an empty watch.
  for (int frame = 0; frame < frames; frame += 5) {
    // Both are looked up again for each look, since the hint may appear or go while the driver
    // steps. A missing hint or hand counts as not seen.
    const Ref<Object> hints = FindObject("BrinkoCanvasHandHint");
    const Ref<Object> hand = hints ? hints->FindDeep("HHINT_Brinko_Hint") : nullptr;
    if (const std::optional<Rect> seen = hand ? SeenRect(*hand) : std::nullopt) {
      ++watch.seen;
      if (seen->Overlaps(keepClear)) ++watch.covering;
    }
    driver.Step(5);
  }
  return watch;
}

}  // namespace brinko::drive
