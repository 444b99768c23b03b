#pragma once

#include <functional>
#include <string>
#include <vector>

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"

// The colour row and the region painter of the colour-by-region games.
namespace brinko::Challenge_VIS_NAT_1 {

class ColorPalette;

/// One colour of the row; on a wrong press it shakes, and it springs back to rest.
class ColorButton final : public PhysicsStepped, public ClickHandler {
 public:
  Ref<ColorPalette> parent;
  Ref<Image> image;
  /// Shown when the right button is pressed.
  Ref<Object> check_mark;
  bool correct = false;
  bool enabledB = true;
  float shake = 0;
  float shake_time = 1;
  /// Per axis, in world units (pixels of an overlay canvas).
  float shake_amount = 10;
  float shake_wave_preiod = 0.2f;
  float period = 0;
  float spring_strength = 0.05f;
  float shake_strength = 0.5f;
  float damping = 0.15f;
  Vec3 V{0};
  Vec3 init_pos{0};
  Vec3 target_pos{0};

  void Start() override;
  void OnClick(const PointerEvent& event) override;
  void SetColor(Color c);
  void SetAudio(Asset<AudioClip> a);
  /// Both the rest and the target position.
  void MoveTo(Vec3 p);

 protected:
  void FixedUpdate() override;
};

/// A row of colour buttons of which exactly one is right.
class ColorPalette final : public Component {
 public:
  using VoidCallback = std::function<void()>;

  struct ColorDef {
    /// Also the name of its spoken clip.
    std::string color_name;
    Color color;
    Asset<AudioClip> audio_clip;

    void setAudioClip(Asset<AudioClip> clip) { audio_clip = std::move(clip); }
    const Asset<AudioClip>& getAudioClip() const { return audio_clip; }
  };

  /// A colour's index here is its id.
  std::vector<ColorDef> colors;
  /// Sizes the buttons.
  Ref<Object> canvas;
  Asset<ObjectTemplate> button_prefab;
  float button_sep = 0.3f;
  float button_size = 0.1f;
  float color_sound_delay = 0.5f;
  Ref<AudioSource> good_audio;
  Ref<AudioSource> bad_audio;

  Ref<ColorButton> correct_button;
  std::vector<Ref<ColorButton>> incorrect_buttons;
  /// The spoken name of the right colour.
  Asset<AudioClip> colorNameCorrect;
  VoidCallback correct_callb;
  VoidCallback incorrect_callb;

  void Start() override;

  /// n buttons from the ids `cols`, one of which, `correct_color_index`, is right.
  void GenerateColors(int correct_color_index, int n, const std::vector<int>& cols, VoidCallback c,
                      VoidCallback ic);
  Color GetColor(int id) const;

  void OnCorrectColorPressed();
  void OnIncorrectColorPressed();
  /// The colours' spoken names, taken once; a board that deals its palette ahead takes them then.
  void LoadColorNames();

 private:
  bool namesLoaded = false;
};

/// A round swatch with a check mark: the default button of a palette.
ObjectTemplate ColorButtonTemplate();

}  // namespace brinko::Challenge_VIS_NAT_1
