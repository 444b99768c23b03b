#pragma once

#include <optional>

#include "ar/target_records.h"
#include "ar/target_scene.h"
#include "experiences/letter.h"
#include "platform/audio/audio_clip.h"

namespace brinko {

class AsyncExperienceLoader;
class WordSpeller;

struct TextOptions {
  /// The scene stands on a cube, which on a page lifts it.
  bool withCube = true;
  /// The initial, or the highlighted syllable, stands over the word.
  bool firstLetter = true;
  /// The word is spoken and not spelt.
  bool onlySound = false;
  std::optional<InfoTypeLetters> highlight;
  /// A text of more than twelve characters may take two lines.
  bool forceTwoLines = false;
  bool addWord = true;
};

/// Builds the scene over one target, as the nodes "Text", "Character" and "Environment" of its own
/// object.
class BrinkoGeneration final : public TargetScene {
 public:
  /// The one on that target, which is always of this class.
  static BrinkoGeneration& Of(TargetScene& scene) { return dynamic_cast<BrinkoGeneration&>(scene); }
  /// How far a node that stands on a cube is raised: a page has no cube of its own, so the scene
  /// brings one and stands on it.
  static float Lift(bool withCube);
  /// How far up a print that stands a word's scene stands, and with it the word that keeps to its
  /// scene, in widths of the print. The scene comes out of the print towards the child, and seen
  /// from a little above, its front would sink under the play button at the foot of the screen.
  static constexpr float kUprightRise = 0.2f;
  /// The share of its full size at which a scene stands over a target, a page's or a cube's, on
  /// this screen. The camera's picture is cropped to cover the screen, so a screen narrower than
  /// the tablet's, as a phone's, sees less of the table on each side of the target: its scenes,
  /// the word with them, are made smaller by as much about the target's middle, so that what the
  /// tablet shows whole stays whole there too. No screen shows them at more than 0.85 of their
  /// size, so that the back of a tall scene stays clear of the buttons at the top of the tablet.
  static float Fit();

  /// The source of the spoken name.
  Ref<AsyncExperienceLoader> asynExpLoader;
  Ref<Letter> letterScript;
  /// The newest node of each kind.
  Ref<Object> text;
  Ref<Object> word;
  Ref<Object> character;
  Ref<Object> environment;

  /// Each call makes a new node; the object keeps its local values.
  void AddCharacterExp(Object& content, bool withCube);
  void AddEnvironment(Object& content, bool withCube);

  /// Writes and speaks the experience's word, under its initial.
  void AddText3D(Letter& experience, const TextOptions& options);
  /// Places "Text" again, after the experience's offsets have changed.
  void MoveText3D(bool withCube);
  /// Replaces the word of an earlier `AddText3D`, and plays the clip.
  void CreateWord3D(const Text& wordText, Asset<AudioClip> clip);
  /// Writes and speaks the word again in the app's language.
  void RewriteWord();
  void ContinueWord() override;

 private:
  Object& AddNode(std::string name, Object& content, bool withCube);
  /// Where the word rests, and its size, as the scene at full size has them.
  void RestWord(Vec3 position, std::optional<Vec3> inFront = std::nullopt, Vec3 up = kUp);
  WordSpeller& CreateWord(const Text& wordText, bool mayTakeTwoLines, bool withCube);
  void Spell(float delay);
  /// The initial over the word, said as it sounds in `word`.
  void AddCharacter(const Text& initial, const Text& word);
  void CreateSyllables(const Text& letters);
  Asset<AudioClip> SpokenWord() const;
  Task FetchNameAndRewrite();

  TextOptions lastOptions;
  float wordLength = 0;
  /// Absent for a word that is only spoken.
  Ref<WordSpeller> speller;
  TaskHandle rewriting;
};

}  // namespace brinko
