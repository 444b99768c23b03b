/*
 * Drives a drawing surface on the UI: a countdown of frames leads to `Init`, after which each
 * update goes to the state on top of the stack. Paint gathers in `drawing_canvas` and reaches the
 * screen only through `UpdateDrawingTexture`, while the base layer goes from `f_pixels` through
 * `UpdateBaseTexture`; both end by deciding which layers are shown. Sizes come from the measured
 * rectangle, so layout has to precede building the canvas. Example strokes and fades run as
 * coroutines beside the states, one step a frame.
 */
#include "drawing/engine/drawer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/resources.h"
#include "platform/base/heap.h"
#include "platform/base/work_queue.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/queries.h"

namespace brinko {
namespace {

// Starts from a real corner, not from zero, so a box far from the origin is not stretched to reach
// it. A rotated element gets the upright box around it.
Rect BoundingBox(const std::array<Vec2, 4>& corners) {
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low, high - low};
}

}  // namespace

Asset<Texture> TextureOf(int width, int height, const std::vector<Pixel>& pixels) {
  const auto fits = [](int side) { return side >= 1 && side <= Texture::kMaxSide; };
  // The sides are checked before the product, so a negative side never reaches the cast to
  // `size_t`.
  if (!fits(width) || !fits(height) || pixels.size() != static_cast<size_t>(width) * height)
    return MakeAsset<Texture>(width, height);
  return MakeAsset<Texture>(width, height, pixels);
}

ElementBounds MeasureElement(const Object& element) {
  const std::array<Vec3, 4> corners = element.Rect().WorldCorners();
  std::array<Vec2, 4> world{};
  std::array<Vec2, 4> screen{};
  for (size_t k = 0; k < corners.size(); ++k) {
    world[k] = Vec2(corners[k]);
    screen[k] = Ui::WorldToScreen(element, corners[k]);
  }
  return {BoundingBox(world), BoundingBox(screen)};
}

void DDrawer::WaitState::Update() {
  t -= Time::Delta();
  if (t >= 0) return;
  // Copied out first because the pop may end this state's life: no member is read after it. The
  // callback then finds the stack already popped and can push the next state.
  const VoidCallback callback = c;
  parent->PopState();
  if (callback) callback();
}

void DDrawer::WaitFramesState::Update() {
  t -= 1;
  if (t > 0) return;
  const VoidCallback callback = c;
  parent->PopState();
  if (callback) callback();
}

void DDrawer::ActionState::Start() {
  if (o) o->SetActive(true);
  t = 1.5f;
}

void DDrawer::ActionState::Update() {
  t -= Time::Delta();
  // The wait runs its full time even without an object to show.
  if (t >= 0) return;
  if (o) o->SetActive(false);
  const VoidCallback callback = c;
  parent->PopState();
  if (callback) callback();
}

void DDrawer::MakeReady() {
  // A second call, or one after `Init`, would replace the canvas and lose what was painted on it.
  if (prepared || hasStarted()) return;
  Ui::LayOutNow();
  Prepare();
}

void DDrawer::Start() {
  Run(PhysicsSteps());
}

Task DDrawer::PhysicsSteps() {
  for (;;) {
    co_await PhysicsStep();
    states->FixedUpdate();
  }
}

void DDrawer::Update() {
  // Those that found every decoding thread busy are tried again.
  for (const Asset<Texture>& picture : ahead)
    picture->DecodeAhead();
  if (started > 0) {
    if (--started == 0) Init();
    return;
  }
  states->Update();
}

// Sizes are cut to whole pixels, so going from 640.2 to 640.7 counts as no change and a canvas
// made ahead is kept.
bool DDrawer::Measure() {
  rtra = object;
  ComputeRE();
  canvas = object->GetInParents<Canvas>();
  if (canvas) canvas_rt = canvas->object;
  const int width = static_cast<int>(screen_rec.size.x);
  const int height = static_cast<int>(screen_rec.size.y);
  const bool changed = width != w || height != h;
  w = width;
  h = height;
  return changed;
}

void DDrawer::Prepare() {
  Measure();
  MakeCanvas();
  prepared = true;
  ShowCanvas();
}

// `Measure` stands first in the test so that it runs in either case; after a short circuit
// `MakeCanvas` would build from an old or zero size.
void DDrawer::Init() {
  // A canvas made ahead at another size is made again.
  if (Measure() || !prepared) {
    MakeCanvas();
    prepared = false;
  }
  ShowCanvas();
}

void DDrawer::ShowCanvas() {
  if (drawing_over) drawing_over->texture = drawing_texture;
  if (drawing_under) drawing_under->texture = finished_texture;
  ShowLayers();
}

void DDrawer::ShowLayers() {
  // A transparent layer adds nothing to the picture: it is left out of the frame, so that its
  // texture goes to the GPU only once something is painted on it.
  if (drawing_over) drawing_over->SetEnabled(!drawing_canvas.IsBlank());
  if (drawing_under) drawing_under->SetEnabled(!baseBlank);
}

DDrawer::~DDrawer() {
  // Capacity is what the vector really holds, whatever its size. A smaller buffer is simply freed
  // here with the other members.
  if (f_pixels.capacity() * sizeof(Pixel) >= kOwnBlockBytes) LetGoBeside(std::move(f_pixels));
}

// The order matters: the texture copies the canvas's pixels, so `Resize` comes before it, and the
// new `DCanvas` has no pen, without which drawing a line throws.
void DDrawer::MakeCanvas() {
  f_pixels.assign(static_cast<size_t>(w * h), Pixel{});
  drawing_canvas = DCanvas();
  drawing_canvas.Resize(w, h);
  // Made with the canvas's pixels, in place of zeros that the first copy would overwrite.
  drawing_texture = TextureOf(w, h, drawing_canvas.pixels);
  drawing_texture->name = object->name + " drawing";
  // The pen takes the same share of each side: with `thick` 0.1, a canvas of 800 by 600 gets a pen
  // of 80 by 60.
  drawing_canvas.pen.emplace(static_cast<int>(thick * static_cast<float>(w)),
                             static_cast<int>(thick * static_cast<float>(h)), 1.0f);
  drawing_canvas.pen_color = {255, 255, 255, 255};
  finished_texture = MakeAsset<Texture>(w, h);
  finished_texture->name = object->name + " finished";
  // A new texture is transparent black, as the base is.
  baseBlank = true;
  // Uses up the whole-picture change left by `Resize`, so later copies carry only what is painted.
  // It also sets the layers' visibility, which is why `baseBlank` is set before it.
  UpdateDrawingTexture();
}

void DDrawer::Wait(float seconds, VoidCallback cb) {
  PushState(std::make_unique<WaitState>(seconds, std::move(cb)));
}

void DDrawer::WaitFrames(int n, VoidCallback cb) {
  PushState(std::make_unique<WaitFramesState>(n, std::move(cb)));
}

void DDrawer::ShowImage(Ref<Image> image) {
  Run(Fade(image, true));
}

void DDrawer::HiddeImage(Ref<Image> image) {
  Run(Fade(image, false));
}

Task DDrawer::Fade(Ref<Image> image, bool in) {
  float alpha = in ? 0.0f : 1.0f;
  if (in) image->object->SetActive(true);
  // Set in the same step as the activation, with no wait between, so the image never shows a frame
  // at its old alpha.
  image->color.a = alpha;
  for (;;) {
    if (in && alpha >= 1) co_return;
    if (!in && alpha <= 0) {
      image->object->SetActive(false);
      co_return;
    }
    // At a velocity of 2 a full fade takes half a second. The clamp below makes alpha land exactly
    // on 0 or 1, which the tests above see after one more frame.
    const float step = Time::Delta() * af_velocity;
    alpha = in ? std::min(alpha + step, 1.0f) : std::max(alpha - step, 0.0f);
    image->color.a = alpha;
    co_await EndOfFrame();
  }
}

void DDrawer::clearDrawing() {
  drawing_canvas.Clear();
  UpdateDrawingTexture();
}

void DDrawer::clearBase() {
  if (baseBlank) return;
  std::ranges::fill(f_pixels, Pixel{});
  UpdateBaseTexture();
  // Has to follow `UpdateBaseTexture`, which marks the base as painted and shows its layer;
  // `ShowLayers` then hides it again.
  baseBlank = true;
  ShowLayers();
}

void DDrawer::clear() {
  clearDrawing();
  clearBase();
}

void DDrawer::UpdateDrawingTexture() {
  if (!drawing_texture) return;
  drawing_canvas.CopyTo(*drawing_texture);
  ShowLayers();
}

void DDrawer::UpdateBaseTexture() {
  if (finished_texture) finished_texture->SetPixels(f_pixels);
  baseBlank = false;
  ShowLayers();
}

// The drawing is blended by its alpha, so pasting it twice without clearing makes its
// half-transparent edges denser in the base.
void DDrawer::pasteDrawing() {
  ComposeOver(f_pixels, drawing_canvas.pixels);
  UpdateBaseTexture();
}

void DDrawer::FillDrawingTexture() {
  if (!drawing_canvas.HasMask()) throw ScriptError("a drawer fills its template before it has one");
  const Pixel pen = drawing_canvas.pen_color;
  for (size_t index = 0; index < drawing_canvas.pixels.size(); ++index) {
    // The colour is the pen's but the alpha is the template's, which keeps the soft edges of the
    // shape.
    drawing_canvas.pixels[index] = {pen.r, pen.g, pen.b, drawing_canvas.vali_color[index].a};
  }
  // The loop wrote the pixels directly: without this the copy would not know of them, and a canvas
  // still counted as blank would stay hidden.
  drawing_canvas.TouchAll();
  UpdateDrawingTexture();
}

// `thick` is kept as well, so a canvas built later by `MakeCanvas` gets the same pen.
void DDrawer::ChangeThick(float tk) {
  thick = tk;
  drawing_canvas.pen.emplace(static_cast<int>(static_cast<float>(w) * tk),
                             static_cast<int>(static_cast<float>(h) * tk), 1.0f);
}

void DDrawer::LoadAhead(const std::string& path) {
  if (Asset<Texture> picture = Resources::Load<Texture>(path)) {
    picture->DecodeAhead();
    ahead.push_back(std::move(picture));
  }
}

void DDrawer::TraceStroke(const Stroke& points, Callback cb, Ref<Object> ob, float speed) {
  tpoints = points;
  tcb = std::move(cb);
  tob = ob;
  tvel = speed;
  Run(DrawExample());
}

Task DDrawer::DrawExample() {
  // The canvas is built on the drawer's second frame; a scene may start its example before that.
  if (!hasStarted()) co_await Until([this] { return hasStarted(); });
  // Local copies keep a stroke under way unaffected when the members are set for another; only the
  // speed is read afresh each frame.
  const Stroke points = tpoints;
  const Callback callback = tcb;
  const Ref<Object> argument = tob;
  if (points.empty()) throw ScriptError("an example stroke has no points");
  Vec2 a = points.front();
  for (size_t k = 1; k < points.size(); ++k) {
    const Vec2 b = points[k];
    const float l = glm::distance(a, b);
    // Repeated points have no length to divide by: they paint a dot and take no frame.
    if (l > 0) {
      Vec2 pa = a;
      float t = 0;
      while (t < 1) {
        // `t` is the share of this segment covered: 0.6 units at a speed of 0.3 take two seconds,
        // whatever the frame rate.
        t += tvel * Time::Delta() / l;
        const Vec2 p = a + (b - a) * t;
        drawing_canvas.DrawLineF(pa, p);
        pa = p;
        co_await EndOfFrame();
      }
    } else {
      drawing_canvas.DrawLineF(b, b);
    }
    a = b;
  }
  if (callback) callback(argument);
}

void DDrawer::ComputeRE() {
  const ElementBounds bounds = MeasureElement(rtra ? *rtra : *object);
  world_rec = bounds.world;
  screen_rec = bounds.screen;
}

// Measures again at each call, so it follows an element that moves. With `ax` 2 and `ay` 1, the
// middle of the rectangle gives (1, 0.5).
Vec2 DDrawer::cvt(Vec2 p) {
  ComputeRE();
  return screen_rec.ShareOf(p) * Vec2(ax, ay);
}

// The inverse of `cvt`, through the world rectangle; `ax` and `ay` must not be zero.
Vec3 DDrawer::cvtw(Vec2 p, float z) {
  ComputeRE();
  return Vec3(world_rec.At(p / Vec2(ax, ay)), z);
}

// `rt` must not be null, as it is measured at once. The canvas size is fixed here; later
// measurements refresh only the rectangles.
void DDrawingArea::SetRectTransform(Ref<Object> rt) {
  imageRT = rt;
  ComputeScreenRect();
  canvasWidth = static_cast<int>(screenRec.size.x);
  canvasHeight = static_cast<int>(screenRec.size.y);
}

void DDrawingArea::ComputeScreenRect() {
  const ElementBounds bounds = MeasureElement(*imageRT);
  screenRec = bounds.screen;
  worldRec = bounds.world;
}

Vec2 DDrawingArea::Screen2Canvas(Vec2 p) {
  ComputeScreenRect();
  return screenRec.ShareOf(p);
}

Vec3 DDrawingArea::Canvas2World(Vec2 p, float z) {
  ComputeScreenRect();
  return Vec3(worldRec.At(p), z);
}

}  // namespace brinko
