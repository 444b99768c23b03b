#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {

class AnimateScaleUpDown;
class AudioSource;
class Material;
class Renderer;

Asset<AudioClip> TeacherLetter(std::string_view letter);
Asset<AudioClip> TeacherNumber(std::string_view number);

/// A letter or a number on a cover that says itself, with a pulse, each time it is touched.
/// `Voice` gives the teacher's recording of it.
template <auto Voice>
class TapToHear : public Component, public PressHandler {
 public:
  std::string letter;
  /// A clip set here is said in place of the teacher's.
  Ref<AudioSource> audioLetter;
  Ref<AnimateScaleUpDown> anim;

  void OnPressClick() override;
};

class Cover_ZUQ2_Letter final : public TapToHear<TeacherLetter> {};
class Cover_QZTMX_Number final : public TapToHear<TeacherNumber> {};
class Stand_VORA_2024_Letter final : public TapToHear<TeacherLetter> {};

/// A puzzle piece of the first phonological cover: it takes one of six colours and shows and
/// says its syllable.
class Cover_ZUQ1_Puzzle_Piece final : public Component, public PressHandler {
 public:
  /// May be empty.
  std::string syllable;
  Ref<Renderer> piece;
  Ref<Renderer> syllableFront;
  Ref<Renderer> syllableBack;
  Ref<AudioSource> audioPiece;
  Color brown{0.36f, 0.22f, 0.12f};
  std::vector<Asset<Material>> materialsPiece;
  bool white = false;

  /// The art of `syllable`, or, without one, of `name`.
  void SetSyllable(std::string_view name);
  void SetColorPiece();
  /// For the template's own use: white or brown letters.
  void SetColorSyllable();
  void SetAudioSyllabe();

  void Start() override;
  void OnPressClick() override;
};

/// Gives the pieces of a cover's template their behaviours.
void RegisterTapToHear();

}  // namespace brinko
