#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "drawing/engine/drawer.h"
#include "drawing/engine/stroke_tester.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"

namespace brinko::shapes {

class ShapeDrawLB;

/// A drawing to join dot to dot: its stroke text is `patterns_path` + `pattern` + "_line", and its
/// picture `template_path` + `pattern` + "_outline".
struct SDPattern {
  std::string pattern;
};

/// Dot to dot: each stroke starts at a numbered point, and the last one ends at one more. The
/// child draws them in order; a right stroke stays, a wrong one flashes and is erased.
class ShapeDrawC final : public DDrawer {
 public:
  class EvalState final : public DState {
   public:
    explicit EvalState(Pattern strokes) : points(std::move(strokes)) {}
    void Start() override;
    void Update() override;

    Pattern points;
    DStrokeTester tester;
    int s = 0;
    bool drawing = false;
    /// The stroke in progress began where the last one ended, without a new press.
    bool continued = false;
    Vec2 last_end{0};
    Vec2 last{0};

   private:
    void BeginNext(Vec2 p);
  };

  /// Tints the live stroke red for 1.5 s, erases it, and gives the stroke back to the child.
  class ErrorState final : public DState {
   public:
    void Start() override;
    void Update() override;
    float timer = 1.5f;
  };

  std::string patterns_path = "Challenges/Patterns/Drawings/";
  std::string template_path = "Images/Challenges/Drawings/";
  std::vector<SDPattern> patterns;
  Color wrong_color{1, 0, 0, 1};
  Color normal_color{0, 0, 0, 1};
  Color guide_visited{0.2f, 1, 0.2f, 1};
  Color guide_unvisited{0.5f, 0.5f, 1, 1};
  /// Renders a dotted picture of the drawing into `template_texture`.
  bool generate_guide = false;
  int sample_res = 64;
  /// Half the side of a dot, as a share of the canvas.
  float sample_size = 0.001f;
  /// In canvas units.
  float point_line_sep = 0.01f;
  float point_number_sep = 0.01f;
  Asset<ObjectTemplate> guide_point_prefab;
  Asset<ObjectTemplate> guide_number_prefab;
  /// Shows the drawing's picture.
  Ref<Image> template_image;
  /// Shows the dotted guide over the picture.
  Ref<Image> guide_image;
  Ref<AudioSource> bad_sound;
  /// Speaks the numbers.
  Ref<AudioSource> aso;
  /// Shown when a drawing is done.
  Ref<Object> good_object;
  Ref<ShapeDrawLB> sdl;

  /// Entry i speaks i + 1.
  std::vector<Asset<AudioClip>> number_sounds;
  std::vector<Ref<Object>> guide_points;
  std::vector<Ref<Object>> guide_numbers;
  /// Coverage only, drawn white for `guide_image` to tint: a quarter of the bytes to send.
  Asset<Texture> template_texture;
  /// The guide's coverage at the canvas's size: full on a dot, none between.
  std::vector<uint8_t> template_colors;
  int n_i = 1;
  Pattern points;
  EvalState* eval = nullptr;
  VoidCallback fcallb;

  void Prepare() override;
  void Init() override;
  /// The picture that a drawing shows under its dots.
  Asset<Texture> OutlineOf(const SDPattern& p) const;
  void StartPattern(const SDPattern& p, VoidCallback finish);
  void EndPattern();
  void PlayNumber(int i);
  /// The last stroke begins: its end point's number takes the place of the first one's.
  void aboutToEnd();
  void SetGuideColor(int entry, Color color);
  void ShowGuide(int entry, bool shown);

 private:
  /// The numbers' voices, and the guide's texture at the canvas's size.
  void MakeGuide();
  void SetDrawing(const Pattern& strokes);
  void AddGuide(Vec2 b, Vec2 v, const Pattern& strokes);
  void DrawSamplePoint(Vec2 p);
};

/// The shell of the dot-to-dot game: it plays one drawing after another for as long as the child
/// likes.
class ShapeDrawLB final : public kit::BaseGame {
 public:
  Ref<ShapeDrawC> drawer;
  Ref<Object> canvasObject;
  Levels levels{4, 4, 4, 4};
  int currentLevel = 0;
  /// How many drawings were finished.
  int finished = 0;
  /// The index of the drawing on show, and of the one that follows it, picked as it starts.
  int current = 0;
  int next = 0;

  void Start() override;
  void dStart();
  void FCompleted();

 private:
  /// Picks the drawing that follows the one on show, whose picture is made ready meanwhile.
  void PickNext();
};

}  // namespace brinko::shapes
