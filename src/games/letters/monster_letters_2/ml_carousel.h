#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class AudioSource;
class Image;
}  // namespace brinko

namespace brinko::monster_letters_2 {

/// One letter card of the strip, with the best number of cookies eaten for it as stars.
class ML_CarouselItem final : public Component, public ClickHandler {
 public:
  /// The running game's handler of a tapped card.
  static inline std::function<void(ML_CarouselItem&)> tapped;

  Ref<Label> uiLetterText;
  Ref<Object> rectMain;
  Ref<Object> starsLayout;
  std::vector<Ref<Image>> stars;
  Color starBaseColor = kWhite;
  Color starCompletedColor = kWhite;
  std::string letter;
  /// Drawn larger, as the card nearest the middle.
  bool centred = false;
  /// Its carousel's unit and the source of the sound of a card arriving in the middle.
  float block = 1;
  Ref<AudioSource> dropSound;

  void ConfigureData(const std::string& l);
  void GetStars();
  /// Once a physics step: enlarges the card while it is in the middle of the screen.
  void Step();

  void OnClick(const PointerEvent& event) override;
};

/// A strip of the letters that a finger held on it keeps running, faster the further the finger is
/// from where it came down.
class ML_Carousel final : public Component {
 public:
  /// The strip, whose children are laid in a row.
  Ref<Object> carouselContainer;
  Ref<Object> baseItem;
  std::vector<Color> letterColors;
  int colorIndex = 0;
  std::vector<Ref<ML_CarouselItem>> items;
  float cardWidth = 0;
  std::vector<std::string> letters;
  float carouselX = 0;
  float carouselXlimitRight = 0;
  float carouselXlimitLeft = 0;
  bool touching = false;
  Vec2 touchPosition{0};
  float startFingerPosition = 0;
  float swipeDetectedSpeed = 1;
  /// Set by the game: whether its menu shows, and the card being played.
  bool inMenu = true;
  Ref<ML_CarouselItem> current;
  Ref<AudioSource> dropSound;

  /// Builds the strip; `block` is the layout unit, in canvas units.
  /// A card for each letter, each `block` high.
  void Init(float block, std::vector<std::string> cardLetters);
  void UpdateStars();
  std::string GetRandomLetter() const;
  Ref<ML_CarouselItem> GetNextLetter() const;
  /// The strip's place, in canvas units.
  float StripX() const;
  void SetStripX(float x);

  /// Reads the finger every frame; the strip runs and eases once a physics step.
  void Start() override;
  void Update() override;

 private:
  Task PhysicsSteps();
  void Step();
  float block = 1;
};

/// The settings key of a letter's best: "PREF_SAVED_STARS_ML" and the capital.
std::string StarsKey(const std::string& letter);

}  // namespace brinko::monster_letters_2
