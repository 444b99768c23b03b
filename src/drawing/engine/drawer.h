#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenges/kit/state_stack.h"
#include "content/experience.h"
#include "drawing/engine/canvas.h"
#include "drawing/engine/strokes.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {

class Canvas;
class DDrawer;
class Image;

/// A step of a drawer's play; `parent` is the drawer that runs it, set before it starts.
class DState : public kit::StackedState {
 public:
  DDrawer* parent = nullptr;
};

/// A scene component that is itself a stack of states and owns a drawing canvas of its own size in
/// screen pixels. The canvas shows in `drawing_over`, above the base layer `f_pixels` in
/// `drawing_under`: two images that cover the drawer's rectangle, each drawn only while it is not
/// wholly transparent. For its first frame nothing runs; on its second `Init` builds the canvas;
/// from its third the current state is updated. A drawer built with its scene makes its canvas as
/// soon as the scene is built and laid out (`Prepare`), behind the loader, and `Init` keeps it.
///
/// Positions in canvas units run from (0, 0) at the rectangle's lower left corner to (`ax`, `ay`)
/// at its upper right one.
class DDrawer : public Experience, public ReadyAhead {
 public:
  using VoidCallback = std::function<void()>;
  using FloatCallback = std::function<void(float)>;
  using Callback = std::function<void(Ref<Object>)>;

  /// The base picture goes back to the system beside the game, as the canvas's pictures do.
  ~DDrawer() override;

  /// Waits for seconds of frame time, pops itself and then calls back.
  class WaitState final : public DState {
   public:
    WaitState(float seconds, VoidCallback callback) : t(seconds), c(std::move(callback)) {}
    void Update() override;
    float t;
    VoidCallback c;
  };
  /// Calls back in its n-th update, after popping itself; in the first when n is 1 or less.
  class WaitFramesState final : public DState {
   public:
    WaitFramesState(int frames, VoidCallback callback) : t(frames), c(std::move(callback)) {}
    void Update() override;
    int t;
    VoidCallback c;
  };
  /// Shows an object for 1.5 s, hides it, pops itself and calls back.
  class ActionState final : public DState {
   public:
    ActionState(Ref<Object> shown, VoidCallback callback) : o(shown), c(std::move(callback)) {}
    void Start() override;
    void Update() override;
    float t = 0;
    Ref<Object> o;
    VoidCallback c;
  };

  /// Prepares the canvas in the frame that builds the scene; its first frame comes next.
  void MakeReady() override;
  /// Overrides call these first: they run the physics steps and the frame of the states.
  void Start() override;
  void Update() override;

  // The stack: pushing pauses the current state, popping resumes the one below.
  template <class State>
  State& PushState(std::unique_ptr<State> state) {
    state->parent = this;
    return states->PushState(std::move(state));
  }
  void PopState() { states->PopState(); }
  template <class State>
  State& ChangeState(std::unique_ptr<State> state) {
    state->parent = this;
    return states->ChangeState(std::move(state));
  }
  void ClearState() { states->Clear(); }
  /// Null when there is none.
  DState* state() const { return states->Current(); }

  /// Whether `Init` has run.
  bool hasStarted() const { return started < 1; }
  /// Builds the canvas, pen and textures, unless `Prepare` made them at the drawer's present size.
  /// An override calls this first.
  virtual void Init();
  /// Makes the canvas, pen and textures at the drawer's laid-out size, transparent, before `Init`.
  /// An override calls this first, and makes ahead what its first frame needs of them.
  virtual void Prepare();
  /// Whether `Prepare` made the canvas that `Init` keeps.
  bool IsPrepared() const { return prepared; }

  void Wait(float seconds, VoidCallback cb = {});
  void WaitFrames(int n, VoidCallback cb = {});

  /// Fade an image in from nothing, or out and then deactivate it, at `af_velocity`.
  void ShowImage(Ref<Image> image);
  void HiddeImage(Ref<Image> image);

  void clearDrawing();
  void clearBase();
  void clear();
  void UpdateDrawingTexture();
  void UpdateBaseTexture();
  /// Lays the drawing over the base layer; the drawing itself stays.
  void pasteDrawing();
  /// Shows the whole template shape in the pen's colour. Needs the canvas's mask.
  void FillDrawingTexture();
  void ChangeThick(float tk);
  /// Loads a picture that a pattern will show and starts decoding it on another thread, so that
  /// the frame that starts the pattern does not wait for it. It is kept while the drawer lives; one
  /// that finds every decoding thread busy is tried again in the frames that follow.
  void LoadAhead(const std::string& path);

  /// Draws `points` (canvas units, at least one) one frame at a time at `speed` canvas units a
  /// second with the canvas's pen, then calls `cb` with `ob`. It waits for `Init` if need be, and
  /// leaves uploading to the current state.
  void TraceStroke(const Stroke& points, Callback cb, Ref<Object> ob, float speed);

  void ComputeRE();
  /// From a screen pixel to canvas units.
  Vec2 cvt(Vec2 p);
  /// From canvas units to the world, at depth z.
  Vec3 cvtw(Vec2 p, float z);

  Ref<Object> rtra;
  Rect screen_rec;
  Rect world_rec;
  float ax = 1;
  float ay = 1;
  int w = 0;
  int h = 0;
  DCanvas drawing_canvas;
  Asset<Texture> drawing_texture;
  Asset<Texture> finished_texture;
  /// The pen's size as a share of the canvas: its radius is twice that.
  float thick = 0.1f;
  Ref<Image> drawing_over;
  Ref<Image> drawing_under;
  std::vector<Pixel> f_pixels;
  /// `f_pixels` and `finished_texture` are all transparent black: clearing the base does nothing.
  bool baseBlank = false;
  float af_velocity = 2;
  Ref<Canvas> canvas;
  Ref<Object> canvas_rt;
  int started = 2;
  Stroke tpoints;
  Callback tcb;
  Ref<Object> tob;
  float tvel = 0.3f;
  std::vector<Asset<Texture>> ahead;

 private:
  /// Sets the rectangle and the canvas's size from the layout; whether the size changed.
  bool Measure();
  void MakeCanvas();
  /// Gives the layers their textures.
  void ShowCanvas();
  void ShowLayers();
  Task PhysicsSteps();
  Task DrawExample();
  Task Fade(Ref<Image> image, bool in);

  Uncopied<kit::StateStack<DState>> states;
  bool prepared = false;
};

/// Maps screen pixels onto a rectangle of the UI, for the painting surfaces.
class DDrawingArea final {
 public:
  void SetRectTransform(Ref<Object> rt);
  void ComputeScreenRect();
  Vec2 Screen2Canvas(Vec2 p);
  Vec3 Canvas2World(Vec2 p, float z);

  Rect screenRec;
  Rect worldRec;
  Ref<Object> imageRT;
  int canvasWidth = 0;
  int canvasHeight = 0;
};

/// A texture with a copy of the pixels, as its first picture; of transparent black when the sides
/// are not those of the pixels or out of a texture's range.
Asset<Texture> TextureOf(int width, int height, const std::vector<Pixel>& pixels);

/// The bounds of an element's rectangle in the world and on the screen.
struct ElementBounds {
  Rect world;
  Rect screen;
};
ElementBounds MeasureElement(const Object& element);

}  // namespace brinko
