#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/audio/audio_source.h"
#include "platform/base/color.h"
#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko {
class AudioVisualizer;
class PBDSpring;
class Renderer;
class Text3D;
}  // namespace brinko

namespace brinko::xylophone {

class Challenge_MUS_LIN_1_Xylophone;

/// One bar of the xylophone: touched, it sounds its note, springs in and back, and is judged.
/// Its children are "N" (its note's name, the hint of the first level), "L" (the note's letter)
/// and "Checkmark".
class NoteKey final : public Component, public PressHandler {
 public:
  Ref<AudioSource> oas;
  kit::Clip clip;
  float touch_force = 0.1f;
  Ref<Challenge_MUS_LIN_1_Xylophone> challenge;
  /// The bar's own colour, which the visualiser takes.
  Color color{0};
  Ref<PBDSpring> spring;
  Ref<Renderer> body;
  std::string note;
  int index = 0;

  void SetTextNoteInXylophone(const std::string& text);
  void ShowCM() { SetChild("Checkmark", true); }
  void HideCM() { SetChild("Checkmark", false); }
  void ShowN() { SetChild("N", true); }
  void HideN() { SetChild("N", false); }
  void ShowL() { SetChild("L", true); }
  void HideL() { SetChild("L", false); }
  /// Fades the bar to grey in half a second.
  void GoGray();

  void OnPress() override;

 private:
  void SetChild(std::string_view name, bool shown);
  Task FadeToGray();
};

/// The note-recognition game: the xylophone plays a note and the teacher names it; the child
/// touches the bar that makes it. The hints go level by level: the names on the bars, their
/// letters, and in the product's own mode their colours.
class Challenge_MUS_LIN_1_Xylophone final : public kit::TurnGame {
 public:
  struct NoteInfo {
    kit::Clip voice_clip;
    Ref<NoteKey> key;
    std::string note;
  };

  Ref<Object> xylophoneRoot;
  Ref<Object> w3d_o;
  Ref<AudioVisualizer> eq;
  std::vector<NoteInfo> keys;
  std::vector<std::string> notess;
  std::vector<std::string> noteseq;
  int s_i = 0;
  std::string cnote;
  Ref<Object> last_ow;
  /// The first note of a level is introduced by the instruction.
  bool newLevel = true;
  float ww = 1;
  float timeBetweenChooseNoteSound = 0.1f;

  void OnKeyTouch(NoteKey& key);
  /// The 3D word's touch: says the asked note's name again.
  void PlayNote();
  /// The sources: the asked note's name, the touched bar's name, and the notes of the bars.
  Ref<AudioSource> voice_as;
  Ref<AudioSource> teacherVoice;
  std::vector<kit::Clip> answerEffects;
  Ref<AudioSource> notesSource;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task OnLevelWon() override;

  void BuildKeys();
  void SetLevel();
  void ShowWord(const std::string& name);
  Task Judge(Ref<NoteKey> key);
  bool ShowsEveryHint() const;

  bool grey = false;
  NoteInfo* Asked();
};

/// The notes in bar order: solfège in Spanish and Portuguese, letters in English. The high C is
/// "DO_" or "C_".
std::span<const std::string_view> NotesFor(std::string_view language);
/// The Spanish name of an English note, "C_" giving "DO_"; none for a note that is not one.
std::optional<std::string> GetNoteConvert(std::string_view note);
/// The name said: the high C is "DO" or "C".
std::string NameSaid(std::string_view note);
/// The name as the language writes it: Portuguese writes DÓ, RÉ, FÁ and LÁ.
std::string NameWritten(std::string_view note, std::string_view language);
/// The order of the notes asked: the notes, shuffled by as many swaps as there are notes.
std::vector<std::string> GenerateSequence(std::span<const std::string_view> notes);
/// Levels of 3, 3, 2 and 2 right answers in the product's own mode, else 2, 2, 1 and 1.
std::vector<int> WinsByLevel(bool ownMode);

}  // namespace brinko::xylophone
