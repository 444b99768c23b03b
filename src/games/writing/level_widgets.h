#pragma once

#include <string>
#include <vector>

#include "content/experience.h"
#include "platform/scene/object_template.h"
#include "platform/ui/image.h"

namespace brinko {

class Challenge_C2_Level;

/// Places a copy of a template within its own rectangle.
class Instancer final : public Component {
 public:
  Asset<ObjectTemplate> tmpl;
  Ref<Object> ob;

  /// Once: a level built ahead has its copy from then on.
  void Load();
};

/// Makes the writing surface a square as high as its container, and starts it.
class LetterCanvas final : public Component {
 public:
  Ref<Object> rectImageLetter;
  Ref<Object> rectDrawCanvas;
  Ref<Object> rectBaseCanvas;
  Ref<Object> container;

  /// Sizes the surface and makes its canvases, as a level built ahead does before it shows.
  void MakeReady();
  void Start() override;
};

/// The model card beside the surface. Touched, it springs once and says the item.
class Challenge_C2_Card final : public Experience {
 public:
  /// Nothing changes it, so a touch always plays the correct spring.
  bool isCorrect = true;
  /// A spring has begun and not yet ended.
  bool firstCardTouch = false;

  void CardTouch();
  void PlaySoundNameCard();
  Task PlayNumSides(Ref<Challenge_C2_Level> level);

  void Wake() override;
  void Update() override;

 private:
  Vec3 rest{1};
};

/// The strip of letter tiles of the word level: the letter being written is coloured and those
/// written are greyed.
class Chall2Word final : public Component {
 public:
  Asset<ObjectTemplate> tmpl;
  std::vector<Ref<Image>> imgs;
  std::string wd;
  int cc = 0;

  void SetWord(const std::string& s);
  void Advance();

  /// The tile's side, for a strip of that size and a word of n letters.
  static float TileSide(Vec2 strip, int n);
};

}  // namespace brinko
