#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "challenges/kit/state_stack.h"
#include "drawing/engine/canvas.h"
#include "drawing/engine/stroke_tester.h"
#include "drawing/engine/strokes.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/image.h"

namespace brinko {

/// Lets a child trace a pattern over a template picture, stroke by stroke and in order, and judges
/// every movement as it happens. `StartDrawing` first plays the whole pattern as an example with a
/// pointing hand; then the finger must come down near the start of the stroke due, keep close to
/// it, move forwards along it without swinging towards and away from it, and reach its end before
/// lifting. A right stroke flashes `colorRight` and stays; a wrong trace flashes `colorWrong`, is
/// wiped, and the example of that stroke plays again. The callbacks tell the owner.
///
/// Three images lie over each other: `imageBase` shows the template, `imageUnder` the strokes kept
/// and `imageOver` the stroke being drawn or shown. The pen paints white; the colour seen is the
/// tint of the two upper images. Positions are canvas units: 0 to 1 across the template's
/// rectangle, from its lower left corner, y upwards.
///
/// Callers: set the callbacks, call `StartDrawing`, react to the callbacks; call `StartDrawing`
/// again for the next pattern, or `Cancel` when leaving.
class DynamicFreeTracing : public Component, public ReadyAhead {
 public:
  class DrawingState;

  /// Fits a line through the distances fed to it, and keeps the largest distance from that line.
  class LinearErrorCalculator final {
   public:
    float AddValue(float y);
    void Reset();

    int n = 0;
    float meanX = 0;
    float meanY = 0;
    float varX = 0;
    float covXY = 0;
    float error = 0;
    float maxError = 0;
  };

  /// A state of the judge; `dynamic` is the judge that runs it.
  class TracingState : public kit::StateMachine::State {
   public:
    explicit TracingState(DynamicFreeTracing& dynamic) : dynamic(&dynamic) {}
    DynamicFreeTracing* dynamic;
  };

  /// Draws the whole pattern, then changes to a `DrawingState`.
  class ExampleState final : public TracingState {
   public:
    using TracingState::TracingState;
    void Update() override;
    void Start() override;
    void End() override;

    float t = 0;
    int strokeIndex = 0;
    int segmentIndex = 0;
    float segmentLength = 0;
  };

  /// Draws one stroke, then pops back to the state below.
  class StrokeExampleState : public TracingState {
   public:
    StrokeExampleState(DynamicFreeTracing& dynamic, int stroke);
    void Update() override;
    void Start() override;
    void End() override;
    virtual void OnStrokeFinish();
    /// Starts over on another stroke.
    void Restart(int stroke);

    float t = 0;
    int strokeIndex = 0;
    int segmentIndex = 0;
    float segmentLength = 0;
  };

  /// Judges the finger.
  class DrawingState final : public TracingState {
   public:
    using TracingState::TracingState;
    void Update() override;
    void Start() override;
    void End() override;
    void Resume() override;

    int strokeIndex = 0;
    int segmentIndex = 0;
    bool drawing = false;
    Vec2 lastMousePos{0};

   private:
    void Press(Vec2 c);
    /// Whether the frame stopped early.
    bool Move(Vec2 c);
    void StrokeFinished();
    void WrongTrace();
  };

  /// The right tint for `reactionDuration`, then the stroke is kept and the drawing resumes.
  class StrokeFinishedState : public TracingState {
   public:
    using TracingState::TracingState;
    void Update() override;
    void Start() override;
    void End() override;

    float t = 0;
  };

  class PatternFinishedState final : public StrokeFinishedState {
   public:
    using StrokeFinishedState::StrokeFinishedState;
    void Start() override;
    void End() override {}
  };

  /// The wrong tint for `reactionDuration`, then the stroke is wiped and shown again.
  class WrongTraceState final : public TracingState {
   public:
    WrongTraceState(DynamicFreeTracing& dynamic, int stroke)
        : TracingState(dynamic), stroke(stroke) {}
    void Update() override;
    void Start() override;
    void End() override;

    float t = 0;
    int stroke;
  };

  /// Makes the canvas in the frame that builds the scene, at the size that the template takes in
  /// `InitCanvas`, so that its first frame keeps it.
  void MakeReady() override;
  void Start() override;
  void Update() override;

  /// Ends whatever tracing runs and starts on this pattern over the template. Strokes of no
  /// points are left out; at least one stroke must have a point.
  void StartDrawing(const Pattern& pattern, Asset<Texture> templateTexture);
  /// Ends every state; nothing happens until the next `StartDrawing`.
  void Cancel();
  void SetShowDrawIndicator(bool show);
  /// Whether a pattern is being shown, traced or reacted to.
  bool IsRunning() const { return stateMachine->state() != nullptr; }
  /// The state being run; null when none.
  kit::StateMachine::State* CurrentState() const;

  // The surface.

  Vec2 Screen2Canvas(Vec2 s);
  Vec3 Canvas2World(Vec2 p, float z = 0);
  float Canvas2WorldSize(float size);
  void Clear();
  void ClearOver();
  void ClearUnder();
  /// Moves the over layer into the under one.
  void PasteDrawing();
  void UpdateTextureOver();
  void UpdateTextureUnder();
  void StartPointRecording();
  void RecordPoint(Vec2 p);

  // Set in the scene.

  float maxError = 0.1f;
  int maxCurvatureChanges = 4;
  /// The pen's width and height as shares of the canvas's: its radius is twice that.
  float penThickness = 0.1f;
  /// How near a stroke's last point completes it; 0 stands for `penThickness`.
  float endingDistance = 0;
  bool isCursive = true;
  float animationVel = 1;
  float reactionDuration = 0;
  Color colorStroke = kWhite;
  Color colorRight = kWhite;
  Color colorWrong = kWhite;
  Ref<AudioSource> audioRight;
  Ref<AudioSource> audioWrong;
  int maxPoints = 50;
  bool showDrawIndicator = true;
  bool aspectRatioFix = false;
  /// The pointing hand of the example, placed by its pivot.
  Ref<Object> exampleHand;
  /// On the first point of the stroke due.
  Ref<Object> drawIndicator;
  /// On the last point of the stroke being traced; an animator on it hears the trigger "end".
  Ref<Object> helperCircle;
  /// Made where the circle is when a stroke is completed.
  Asset<ObjectTemplate> helperCircleEffect;
  /// Follows the nearest point of the stroke, for developers.
  Ref<Object> debugPoint;
  Ref<Image> imageBase;
  Ref<Image> imageUnder;
  Ref<Image> imageOver;

  // Set by the owner; each may be empty.

  std::function<void()> onStrokeRightCallback;
  std::function<void()> onStrokeWrongCallback;
  std::function<void()> onStrokeImmediateWrongCallback;
  std::function<void()> onPathFinishCallback;
  std::function<void(Vec2)> onTracePoint;

  // While it runs.

  Pattern pattern;
  Vec2 lastStrokePoint{0};
  bool started = false;
  Uncopied<kit::StateMachine> stateMachine;
  LinearErrorCalculator linearErrorCalculator;
  LimitedCurvatureCalculator limitedCurvatureCalculator;
  DCanvas drawingCanvas;
  int canvasWidth = 0;
  int canvasHeight = 0;
  Asset<Texture> textureOver;
  Asset<Texture> textureUnder;
  std::vector<Pixel> pixelsUnder;
  /// `pixelsUnder` and `textureUnder` are all transparent black: clearing them does nothing.
  bool underBlank = false;
  /// The canvas was made once the scene was built, before the first frame, for `InitCanvas` to
  /// keep.
  bool canvasReady = false;
  Rect screenRec;
  Rect worldRec;
  std::vector<Vec2> pointCache;
  int pointCount = 0;
  int pointStep = 1;
  int pointWait = 0;

 protected:
  /// Runs when the component starts and from the first `StartDrawing`.
  virtual void SetUp();
  /// Once a frame.
  virtual void Frame();

  void InitCanvas();
  /// The buffers and textures for a template of that size on the screen, unless they were made
  /// ahead at the same size.
  void MakeCanvas(Vec2 size);
  void ComputeRects();
  void ShowMarker(Ref<Object> marker, bool shown);
  void PlaceMarker(Ref<Object> marker, Vec2 at);
  void TintOver(Color color);
  void EndTrigger();
};

}  // namespace brinko
