#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "drawing/engine/drawer.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko::shapes {

class ShapeFillC;
class ShapeFillLB;

/// A shape to colour in: its coloured-in look is `template_path` + `fill_base` + "_prefill", and
/// the mask of where paint may go `patterns_path` + `fill_base` + "_fill".
struct SFPattern {
  std::string fill_base;
  /// The card picture shown beside the shape.
  std::string card;
  /// The palette offered, in order.
  std::vector<Color> colors;
};

/// A colour of the palette; its colour is its button's.
class FillColorItem final : public Component, public PointerDownHandler {
 public:
  Ref<ShapeFillC> cha;
  Ref<Image> bo;
  Color color = kWhite;

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void SetColor(Color c);
  Color getColor() const { return color; }
  /// Shows or hides the selection mark, the child "c".
  void highl(bool h);
};

/// Grows in when shown and shrinks away when hidden; its press ends the shape.
class NextButton final : public Component {
 public:
  /// Seconds to grow or shrink.
  float ad = 1;
  float at = 0;
  Ref<LayoutElement> le;
  Ref<ShapeFillC> par;
  bool st = false;
  /// What grows: the button's face.
  Ref<Object> face;
  float fullWidth = 0;

  void Start() override;
  void Update() override;
  void Show();
  void Hide() { st = false; }
  void Action();

 private:
  void Apply();
};

/// Colour-in with a palette: the paint stays inside the shape, a stroke that leaves it flashes the
/// shape, and once more than `min_per` of it is covered a check mark and a Next button appear.
class ShapeFillC final : public DDrawer {
 public:
  class EvalState final : public DState {
   public:
    explicit EvalState(Asset<Texture> mask) : mask(std::move(mask)) {}
    void Start() override;
    void Update() override;

    Asset<Texture> mask;
    bool drag = false;
    Vec2 previous{0};
    /// The last segment painted inside the shape.
    bool wasInside = true;
  };

  std::string patterns_path = "Challenges/Patterns/Drawings/";
  std::string template_path = "Images/Challenges/Drawings/";
  std::string card_path = "AssetBundle/Cards/Letters/";
  std::vector<SFPattern> patterns;
  float min_per = 0.9f;
  Color h_color1 = Color::Hex(0xFFD34E);
  Color h_color2 = Color::Hex(0xFFFFFF);
  /// Shows the mask in the chosen colour (its "_Color"), with the error flash over it ("_HL").
  Ref<Image> fill_hl;
  Ref<Image> fill_hl_flash;
  /// Shows the coloured-in look.
  Ref<Image> template_image;
  Ref<Image> card_image;
  Ref<Image> check_mark;
  Asset<ObjectTemplate> colorb;
  Ref<Object> buttons;
  Ref<Object> next_button;
  Ref<AudioSource> errs;
  Ref<ShapeFillLB> sfl;

  std::vector<Ref<FillColorItem>> cbs;
  Ref<FillColorItem> aci;
  Asset<Texture> fill_base;
  EvalState* eval = nullptr;
  VoidCallback fcallb;
  bool on_error = false;

  void Prepare() override;
  void Init() override;
  /// What a shape shows: its card, its coloured-in look and its mask.
  std::vector<Asset<Texture>> PicturesOf(const SFPattern& p) const;
  void StartPattern(const SFPattern& p, VoidCallback finish);
  using Experience::SetColor;
  void SetColor(FillColorItem& item);
  void EndPattern();
  void showNextB();
  void ErrorC();
  static Color c8(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Color::Bytes(r, g, b, a); }
  /// Whether the Next button is offered.
  bool IsNextShown() const;

 private:
  void SetColors(const std::vector<Color>& colors);

  bool toldNext = false;
  /// The texture whose mask the canvas already holds, made before the first shape started.
  Asset<Texture> preparedMask;
};

/// The shell: four levels of four shapes each, in random order.
class ShapeFillLB final : public kit::BaseGame {
 public:
  Ref<ShapeFillC> filler;
  Ref<Object> canvasObject;
  Levels levels{4, 4, 4, 4};
  int currentLevel = 0;
  Ref<Object> levelsBar;

  void Start() override;
  void dStart();
  void FCompleted();
  bool IsFinished() const { return finished; }

 private:
  Task EndGame();
  /// Picks the shape that follows the one on show, whose pictures are made ready meanwhile.
  void PickNext();
  bool finished = false;
  int next = 0;
};

}  // namespace brinko::shapes
