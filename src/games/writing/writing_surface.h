#pragma once

#include <functional>
#include <string>

#include "content/experience.h"
#include "drawing/engine/stroke_tester.h"
#include "drawing/engine/strokes.h"
#include "platform/assets/text_asset.h"
#include "platform/ui/image.h"

namespace brinko {

class Challenge_C2;
class RTCanvas;

/// Where the child writes one letter, digit or shape, stroke by stroke, over its model picture. It
/// shows an example of the strokes as help allows, waits at a guide point for the finger, judges
/// each stroke as it is drawn and keeps the accepted ones on the base canvas. Positions are in
/// canvas units over the surface's square.
///
///     surface.SetPreWinCallback([this] { ... });   // the item is written
///     surface.SetLetter("B");
class Challenge_C2_Draw final : public Experience {
 public:
  using Callback = std::function<void()>;

  /// After the well-done mark has shown for a while.
  Callback win_callback;
  Callback pre_fail_callback;
  /// When the pause after a rejected stroke ends.
  Callback post_fail_callback;
  /// When the well-done mark shows.
  Callback pre_win_callback;
  Callback segment_completed_callback;

  Pattern points;
  /// The example pen's speed, in canvas units a second.
  float veloc = 1;
  int s_i = 0;
  int s_j = 0;
  float t = 0;
  int w = 256;
  int h = 256;
  float ww = 0;
  float ax = 0;
  float ay = 0;

  Ref<Image> letter_image;
  Color bad_color{1, 0, 0, 1};
  Color good_color{0, 1, 0, 1};
  Color draw_color{0, 0, 1, 1};
  Color example_color{0, 1, 1, 1};
  Color base_color{0, 1, 1, 1};
  /// 0 shows the most examples; 3 or more shows none.
  int difficulty = 0;
  Rect screen_rec;
  Rect world_rec;
  Vec2 ap{0};
  bool drag = false;
  Ref<RTCanvas> draw_canvas;
  Ref<RTCanvas> base_canvas;
  Ref<Object> guide_point;
  /// Around the guide, as a share of the screen's shorter side.
  float guide_radius = 0.1f;
  Ref<Object> bad_object;
  Ref<Object> good_object;
  Ref<Object> good_job;
  float step_time = 2;
  /// What is left of the pause after a judged stroke; owners may lengthen it.
  float acc_time = 0;
  Ref<Object> last_object;
  bool play_all_sample = false;
  bool playing_sample = false;
  /// 2 the last stroke was just accepted, 1 the well-done mark shows.
  int new_letter = 0;
  Vec2 aps{0};
  bool started = false;
  std::string letter = "A";
  Ref<Image> backgroundLetter;
  bool displayBackgroundColor = true;
  DStrokeTester tester;
  Ref<Challenge_C2> challengeC2;
  /// The whole number of which two surfaces write a digit each.
  static inline std::string numCaseNumber;
  bool completedDraw = false;
  bool draw_enabled = true;
  bool last_gp_active = false;
  bool onlyAllTraces = false;
  /// Its whole example plays after this one's, driven from here.
  Ref<Challenge_C2_Draw> sibling;
  bool fail = false;

  /// Once; a second call throws.
  void Init();
  /// Sizes the two canvases to the surface as it is laid out and makes their pictures, once: a
  /// level built ahead, hidden, makes them before it shows.
  void MakeCanvases();
  void SetLetter(std::string name);
  /// The model picture and the strokes of an item of the activity; absent when there are none.
  static Asset<Texture> ModelPicture(std::string_view slug, const std::string& name);
  static Asset<TextAsset> StrokeText(std::string_view slug, const std::string& name);
  /// An item as the surface names it: in Spanish, "NN" for Ñ.
  static std::string ItemName(std::string name);
  /// What says an item of one character, a letter, a digit or a shape (not a digit of a whole
  /// number, which says the number).
  static Asset<AudioClip> VoiceOf(std::string_view slug, const std::string& name);
  /// Throws `StrokeFormatError`.
  static Pattern readStroke(std::string_view text);
  void SetStroke(Pattern pattern);
  void EnableDraw(bool onlySamples);
  void DisableDraw();
  void ShowPoint(bool show);

  void SetPreWinCallback(Callback c) { pre_win_callback = std::move(c); }
  void SetWinCallback(Callback c) { win_callback = std::move(c); }
  void SetPreFailCallback(Callback c) { pre_fail_callback = std::move(c); }
  void SetPostFailCallback(Callback c) { post_fail_callback = std::move(c); }
  void SetSegmentCompletedCallback(Callback c) { segment_completed_callback = std::move(c); }

  void ComputeRE();
  Vec2 cvt(Vec2 screen);
  Vec3 cvtw(Vec2 p, float z);
  bool inGuide(Vec2 p);
  void setGuidePoint(Vec2 p);
  void restartSegment();
  void StartSample();
  void showObject(Ref<Object> o);
  void PlaySoundElement();
  void PlaySoundResult(bool correct);
  void SetSoundLetter(const std::string& l);
  static Vec2 cri(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);

  /// The screen point of a canvas point, for whoever touches the surface.
  Vec2 ScreenPoint(Vec2 p) const;
  /// Whether a stroke is now waited for at the guide.
  bool IsWaitingForStroke() const;

  void Update() override;

 private:
  void UpdateStroke();
  void UpdateExample();
  void Judge(Vec2 p);
  static void Invoke(const Callback& callback) {
    if (callback) callback();
  }
  bool IsGuideShown() const { return guide_point && guide_point->IsActiveSelf(); }
};

}  // namespace brinko
