#pragma once

#include <array>
#include <string>
#include <vector>

#include "experiences/letter.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/text.h"
#include "platform/physics/handlers.h"

// Workbook pages that open a small narrated scene: a blackboard and a few things, and buttons that
// the child taps to hear one explanation at a time. They show no word.
namespace brinko {

class Text3D;

/// The flat figures and the solid ones: a button shows one of them, and the blackboard says what
/// it is.
class Figures2d3d final : public Experience {
 public:
  std::array<Ref<Object>, 4> figures2D;
  std::array<Ref<Object>, 4> figures3D;
  std::array<Text, 4> text2D;
  std::array<Text, 4> text3D;
  /// The text on the blackboard.
  Ref<Text3D> tmp;

  void Start() override;
  void HideAllFigures();
  /// Figure `n`, from 1 to 4: flat for "2D", solid otherwise.
  void DisplayFigure(int n, const std::string& f);
};

/// One of the scene's buttons, in its template.
class Figures2d3dButton final : public Component, public PressHandler {
 public:
  Figures2d3dButton(int fn, std::string type) : fn(fn), type(std::move(type)) {}

  int fn;
  std::string type;
  Ref<Figures2d3d> f;

  void OnPress() override;
};

class Figures2d3dExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

class Companion_In_Cube;

/// The room of the clocks: the companion tells of the analogue and the digital clock, and a
/// button for each tells of it again.
class TypesClocks final : public Experience {
 public:
  Ref<Companion_In_Cube> companion;
  Ref<Object> info_initial;
  Ref<Object> info_ana;
  Ref<Object> info_dig;
  /// The line being spoken.
  Asset<AudioClip> ai;
  /// The narration, which a button stops for good.
  TaskHandle n;
  /// Its four lines, read ahead so that each is made before it is said.
  std::array<Asset<AudioClip>, 4> lines;

  void Start() override;
  void PlayAna();
  void PlayDig();

 private:
  Task Narrate();
  /// Line 1 to 4.
  void Say(int line);
  void ShowPanel(bool analogue);
};

class TypesClocksButton final : public Component, public PressHandler {
 public:
  explicit TypesClocksButton(int caseButton) : caseButton(caseButton) {}

  /// 1 for the analogue clock, anything else for the digital one.
  int caseButton;
  Ref<TypesClocks> main;

  void OnPress() override;
};

/// The alarm clock rings at a tap, and stops at the next.
class TypesClocksClock final : public Experience, public PressHandler {
 public:
  bool inRing = false;

  void Start() override;
  void OnPress() override;
};

class TypesClocksExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Four legends, one for each button, with its title on the blackboard.
class LatinLegends final : public Experience {
 public:
  Ref<Text3D> tmp;
  /// The legend told last, or the greeting.
  Asset<AudioClip> ac;
  Text textBlackboard;

  void Start() override;
  /// The legend of that name; any other tells the last one again.
  void PlayLegend(const std::string& t);
};

class LatinLegendsButton final : public Component, public PressHandler {
 public:
  explicit LatinLegendsButton(std::string type) : type(std::move(type)) {}

  std::string type;
  Ref<LatinLegends> ll;

  void OnPress() override;
};

class LatinLegendsExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

class Speak;

/// Tolvin, who tells stories: he looks at the child, and at a tap from rest makes a gesture and
/// says something.
class Tolvin final : public Experience, public PressHandler {
 public:
  /// Moves his mouth with his voice.
  Ref<Speak> speak;
  int lastN = -1;

  void Start() override;
  void OnPress() override;
  void PlayClip(Asset<AudioClip> clip);
};

/// Tolvin names the four elements of a story, and the button of each appears as he names it.
class TolvinStory final : public Experience {
 public:
  Ref<Tolvin> tolvin;
  Ref<Text3D> tmp;
  std::vector<Ref<Object>> buttons;
  Asset<AudioClip> ai;

  void Start() override;

 private:
  Task Narrate();
};

class TolvinStoryButton final : public Component, public PressHandler {
 public:
  explicit TolvinStoryButton(std::string typebutton) : typebutton(std::move(typebutton)) {}

  std::string typebutton;
  /// The explanation said last.
  std::string nameAudioClip;
  Ref<TolvinStory> tolvin_story;

  void OnPress() override;
};

class TolvinStoryExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// A page read aloud by the companion, which the child pauses, goes on with or starts again.
class VKTVocalizedReading final : public Experience {
 public:
  Ref<Companion_In_Cube> cic;

  void Start() override;
  /// The page of the target in view, from its start.
  void SetAudio();
  void PlayAudio();
  void PauseAudio();
  void ResetAudio();
  bool IsReading() const;
};

class VKTVocalizedReadingButton final : public Component, public PressHandler {
 public:
  explicit VKTVocalizedReadingButton(int typeButton) : typeButton(typeButton) {}

  /// 1 to pause or go on, anything else to start again.
  int typeButton;
  /// The pictures of pausing and of going on, one shown at a time.
  Ref<Object> iconPause;
  Ref<Object> iconPlay;
  Ref<VKTVocalizedReading> vocaReading;

  void Start() override;
  void OnPress() override;
};

class VKTVocalizedReadingExperience final : public Letter {
 public:
  Ref<Object> GetCharacter(const Asset<ObjectTemplate>& model) override;
};

/// Writes on a blackboard: a wrapped, centred text in the node's plane, in chalk, with letters
/// `letter` high in the units of the node's parent.
Text3D& AddChalkText(Object& node, float width, float height, float letter = 0.12f);

void RegisterGroupScenes();

}  // namespace brinko
