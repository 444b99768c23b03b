#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/physics/handlers.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/object_template.h"

namespace brinko {

class AudioSource;
class Cover_DXQ1_Grid;
class Image;
class Renderer;

/// A spot of the DXQ1 cover that sends out sheets of paper, every three to five seconds each at a
/// new place near it: one in every five shows a number, the others a cursive vowel.
class Cover_DXQ1_PaperGenerator final : public Component {
 public:
  Asset<ObjectTemplate> sheet;
  Vec3 originalPos{0};
  Ref<AudioSource> audio;
  Ref<AudioSource> audioEffect;
  Asset<AudioClip> clipWrong;
  Asset<AudioClip> clipCorrect;
  /// The place of the number sheet in every run of five.
  int timeNumber = 0;
  int timeRunning = 0;
  std::vector<std::string> vocals{"a", "e", "i", "o", "u"};
  std::vector<std::string> numbersWrong{"1", "2", "3", "4", "5"};
  std::vector<std::string> type{"lower", "number"};

  void Start() override;
  void Continue();
  /// Back at the first place, then a few of its parent's units further on.
  void ChangePosition();

 private:
  Task Run();
  Task Generator();
};

/// One sheet: it grows out of nothing to a third of the page, says its letter or number when
/// touched, and goes after ten seconds, or with the cover.
class Cover_DXQ1_Paper final : public Component, public PressHandler {
 public:
  static constexpr float TIME_LIFE = 10;
  /// Shared by every sheet; cleared when the cover goes.
  static inline Ref<Cover_DXQ1_Grid> grid;

  Ref<Renderer> letterFront;
  Ref<Renderer> letterBack;
  Ref<Renderer> numberFront;
  Ref<Renderer> numberBack;
  std::string letter;
  std::string type;
  Asset<AudioClip> clip;
  Ref<Cover_DXQ1_PaperGenerator> generator;
  /// Its size in world units, where the page is sixty wide.
  float scale = 0;

  void SetTextureLetter(std::string letter, std::string type);
  void SetTextureNumber(std::string letter, std::string type);
  void LoadClip();
  Asset<Texture> GetTexture(std::string_view letter) const;

  void Start() override;
  void Update() override;
  void OnPressClick() override;

 private:
  Task DestroyPaper();
};

/// One card of the vowel strip over the camera's view.
class Cover_DXQ1_VocalGrid final : public Component {
 public:
  /// In capitals.
  std::string letter;
  Ref<AudioSource> audio;
  Color colorCardIdle = kWhite;
  Color colorLetterIdle{0.75f, 0.75f, 0.78f};
  Color colorCardActive = Color::Hex(0xffd166);
  Color colorLetterActive = Color::Hex(0x3d348b);
  Ref<Image> imgLetter;
  Ref<Image> imgCard;

  void SetActive();
  void SetIdle();
  void Touch();
  void LoadClip();
};

/// The strip of the five vowel cards: a vowel's card lights up when one of its sheets is touched,
/// and with all five found the child is congratulated.
class Cover_DXQ1_Grid final : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/UI/UICover_dxq1_canvas";
  /// The overlay's template: the strip along the bottom of the screen.
  static void Build(Object& root);

  std::vector<Ref<Cover_DXQ1_VocalGrid>> lowerVocals;
  Ref<Image> letter_a;
  Ref<Image> letter_e;
  Ref<Image> letter_i;
  Ref<Image> letter_o;
  Ref<Image> letter_u;
  Ref<AudioSource> audioIntro;
  bool doneA = false;
  bool doneE = false;
  bool doneI = false;
  bool doneO = false;
  bool doneU = false;

  void Init(Asset<AudioClip> clip);
  void ActiveLower(std::string_view letter);
  void ReviewIfFinish(std::string_view letter);
  void PlayCongrats();
};

/// Gives the spawners of the cover's ground their sheets and sounds, and registers the overlay.
void RegisterDxq1Paper();

/// "_mx" or "_co" for the country's own cursive letters, or nothing.
std::string RegionSuffix();

}  // namespace brinko
