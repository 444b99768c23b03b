#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "core/modes.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/physics/handlers.h"
#include "platform/render/camera.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/image.h"

namespace brinko {
class Canvas;
class SpaceGuide;
}  // namespace brinko

namespace brinko::space_letters {

/// A letter floating in space: it grows and turns to face the camera while it is aimed at.
class SpaceLetter final : public Component, public PressHandler {
 public:
  bool highlight = false;
  float size_state = 0;
  float size_vel = 0;
  float size_increment = 1;
  float grow_k = 0.1f;
  std::string id;
  bool taken = false;
  Vec3 base_size{1};
  float mdt = 0;
  Quat rest_rot = kNoRotation;
  Quat hl_rot = kNoRotation;
  float rot_mix = 0;
  float rot_mix_k = 0.03f;
  float rot_mix_vel = 0;
  /// Its direction from the centre of the space, where the camera stands.
  Vec3 direction{0, 0, 1};

  /// Where a tap speaks the letter; set by the game.
  Ref<AudioSource> audioNameLetter;

  void Start() override;
  void Update() override;
  /// A tap speaks the letter and makes it pulse; it does not catch it.
  void OnPressClick() override;
  /// It falls away, under gravity, and is gone 3 s later.
  void DestroyLetter();

 private:
  /// A falling letter meets others only where it can be seen.
  void KeepSolidInSight();

  bool started = false;
  bool falling = false;
};

/// A card of the word bar: its letter's outline, filled once the letter is caught.
class SpaceLetterCard final : public Component {
 public:
  std::string letter;
  Asset<Sprite> outline_image;
  Asset<Sprite> filled_image;
  float scaler = 1;
  float P = 0;
  float sv = 0;
  float Sk = 0.3f;
  float Sd = 0.1f;
  float wsize = 0;
  float Tr = 1.1f;
  float to_fall = 0;
  bool falling = false;
  float v = 0;
  float G = 9.8f;
  bool filled = false;

  void Start() override;
  void Update() override;
  void fill();
};

/// Fades its renderer out over a given time and then destroys its object.
class Fadstroy final : public Component {
 public:
  float atime = 0;
  float ttime = 0;

  void Kill(float t);
  void Update() override;
};

/// The aiming circle's feedback: it fills while a letter is held in it, and flashes on a verdict.
class AimCircle final : public Component {
 public:
  Ref<Image> ring;
  Ref<Image> fill;
  bool thinking = false;
  void Correct() { Flash(theme_green); }
  void Wrong() { Flash(theme_red); }
  void Cancel() { flash = 0; }
  /// The share of the wait that has passed.
  void SetProgress(float share);
  Color CurrentColor() const { return ring->color; }

  void Update() override;

  static constexpr Color theme_green = Color::Hex(0x12855B);
  static constexpr Color theme_red = Color::Hex(0xD1432B);

 private:
  void Flash(Color color);
  Color flashColor = kWhite;
  float flash = 0;
};

/// An activity that plays the game over words, levels and a card of its own.
struct LevelOverride {
  int optionCount = 1;
  std::vector<std::string> words;
};
struct SpaceVariant {
  std::string_view slug;
  std::vector<LevelOverride> levelsOverride;
  CardCode achievementCardOverride;
  std::vector<LANGUAGE> languages{LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT};
  /// The workbooks' hubs that lead to it.
  std::vector<ActivityHub> hubs;
};
std::span<const SpaceVariant> Variants();

/// The child hears a word and spells it by holding its letters, in order, in the circle at the
/// middle of the view, turning the view to find them among the letters floating in space.
class SpaceLetters final : public kit::BaseGame, public ReadyAhead {
 public:
  static constexpr CardCode kCard{"RWWS"};

  // In the scene.
  Ref<Camera> cam;
  Ref<Object> mySpace;
  Ref<Object> letterBar;
  Ref<Image> letters_backg;
  Ref<Object> letter_card_prov;
  Ref<AimCircle> circle;
  Ref<Image> letter_view;
  Ref<SpaceGuide> indicator;
  Ref<AudioSource> right_audio;
  Ref<AudioSource> wrong_audio;
  Ref<AudioSource> word_audio;
  Ref<AudioSource> nameLetterInSpace;
  Ref<Canvas> canvas;
  Ref<Object> playArea;

  int letter_count = 10;
  int letter_rep = 2;
  float min_dis = 11;
  float max_dis = 15;
  float jitter = 1;
  float max_rot = 1;
  float rangeRotY = 0.7f;
  float circle_angle = 0.212f;
  float think_time = 2;
  float next_letter_delay = 0.3f;

  std::vector<std::vector<std::string>> wordsByLevelES;
  std::vector<std::vector<std::string>> wordsByLevelENPT;
  std::vector<std::vector<std::string>> levels_words;
  std::vector<std::string> words;
  Levels challengeLevels{3, 3, 2, 2};
  int word_id = 0;
  std::string currentSlugWord;
  Text wordInSpace;
  int char_idx = 0;
  std::vector<Ref<SpaceLetterCard>> letters_card;
  std::vector<Ref<SpaceLetter>> generated_letters;
  Ref<SpaceLetter> current;
  Ref<SpaceLetter> last;
  float remttime = 0;
  bool wo = false;
  bool firtsLetterCorrect = false;
  float next_letter = 0;
  bool closing = false;
  bool playingInstruction = false;
  std::vector<Ref<Fadstroy>> caps;
  int numLv = 0;
  /// The activity's own words, levels and card; absent for the game's own four levels.
  const SpaceVariant* overrideMode = nullptr;
  /// In the override set-up, the word's picture flashes as the word is said.
  Ref<Image> spriteImage;

  // The partner workbook's edition: a word family is picked on a grid, and then spelt.
  bool partner = false;
  Ref<UIGridGeneric> gridGeneric;
  std::vector<std::vector<std::string>> level_words_tq;
  std::vector<std::string> optionsGrid;
  std::string optionSelected;
  /// 0 on the family grid, 1 while a family is played.
  int numView = 0;
  /// The normal word that a partner word is recorded as, drawn once for the word.
  std::string wordForAC;

  void HandleAction(const std::string& option);
  std::vector<std::string> GetWordsString(const std::string& family) const;
  static std::string GetSlugQuestionData(const std::string& family);
  std::string GetRandomWordForAC() const;
  static std::string PrepareWord(const std::string& word);

  /// The character that the word waits for; empty once it is spelt.
  Text NextCharacter() const;
  /// The letter that the guide would point at: the nearest free one of the next character.
  Ref<SpaceLetter> GuideTarget() const;

  void MakeReady() override;
  void Start() override;
  void Update() override;

  void GenerateSpace();
  Ref<SpaceLetter> GetLetter(const Text& character);
  void SetWord(const std::string& w, bool play);
  void PlayWord();
  void ClearWord();
  void DestroySpace();
  void DestroyWorldBar();
  void ResetAll();
  std::string GetWordInEnglish(const std::string& w) const;
  Text SpelledForm(const std::string& w) const;

 private:
  void BuildWordsLevel(int n);
  Task LevelStart(std::vector<std::string> ws);
  Task CloseWord();
  void AimSelection();
  void MarkCaught(SpaceLetter& letter);
  void Record(bool success);
  Asset<AudioClip> LetterName(const Text& character) const;
  void SetUpFamilies();
  Task EnableChallenge();
  void LeaveFamily();
  void ProcessValuesTQ();
  /// What the later words and levels show and say, made ready behind the loader: a hidden copy of
  /// each letter that their spaces hold and of a caught letter's halo and trail, the pictures of
  /// their cards and words, and the names of their letters, held while the game lasts.
  void HoldLaterRounds();
  /// `characters` and after them the letters of `words` that it lacks, once each.
  std::vector<Text> LettersOf(const std::vector<std::string>& words,
                              std::vector<Text> characters) const;
  /// The outline and filled pictures of the cards of `characters`.
  std::vector<Asset<Sprite>> CardPictures(const std::vector<Text>& characters);
  /// The cards of every family's words, held with the family grid, so that the board of the
  /// family chosen shows them filled without sending them.
  void HoldFamilyCards();

  VFS vfs;
  std::vector<Asset<AudioClip>> heldVoices;
};

/// The name part of a letter's template and of its card pictures.
std::string LetterPrefabName(const Text& character);
std::string LetterCharForImage(const Text& character);
Text GetLetterCharReviewed(const Text& character);

}  // namespace brinko::space_letters
