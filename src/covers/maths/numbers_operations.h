#pragma once

#include <string>
#include <vector>

#include "challenges/kit/base_game.h"
#include "content/experience.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"

namespace brinko {

class Animator;
class EqualObjects;
class Image;
class Label;

/// The cube maths overlay that a maths sign of the cubes opens over the camera's view. The child
/// shows number cubes: with an operator the first two fill the operands and the overlay says and
/// shows the result, with the equals sign each one fills the card and counts itself out as a grid
/// of animals on the lower half of the screen. It keeps no score and records nothing.
class NumbersOperationsInCanvas final : public kit::BaseGame {
 public:
  static constexpr char kTemplate[] = "Prefabs/Challenges/CanvasChallengeEmptyView";
  static constexpr char kObjectName[] = "CanvasChallengeEmptyView(Clone)";
  static constexpr char kNumberCard[] = "Prefabs/Challenges/NumberCard";
  static constexpr char kNumberSymbol[] = "Prefabs/Challenges/NumberSymbol";
  static constexpr char kCamera[] = "Prefabs/Challenges/CameraChallenge3D";
  static constexpr char kPlaceholder[] = "Prefabs/UI/NumbersOperationsTexture";
  static constexpr char kQuestionCard[] = "symbol_question_transparent_outline";
  static constexpr char kResultAnimation[] = "Animations/Challenges/C1/card_challenge_c1";

  /// Written by the sign that opens the overlay, before its first frame: * + - / or =.
  static inline char16_t symbol = '+';
  /// The operands, from 0 to 9.
  static inline int n1 = 0;
  static inline int n2 = 0;
  static inline float result = 0;
  /// Operands taken in the current operation: 0 to 2, or 0 to 1 with the equals sign.
  static inline int trackingTimes = 0;

  Ref<EqualObjects> equalObjects;
  bool invalidResult = false;
  /// The side of a card and of the decimal separator, and the gap around the separator.
  float sC = 0;
  float sP = 0;
  float sPR = 0;
  std::string symbolName;

  Ref<Object> gridCards;
  Ref<Object> cardOne;
  Ref<Object> cardTwo;
  Ref<Image> imgNumberOne;
  Ref<Image> imgNumberTwo;
  Ref<Animator> animCardOne;
  Ref<Animator> animCardTwo;
  Ref<Object> symbolOperation;
  Ref<Object> equal;
  Ref<Object> contCardResult;
  Ref<Object> cardAux;
  Ref<Label> textSymbolOperation;
  Ref<Label> textEqual;
  /// The result cards in reading order; a slot may stay empty.
  std::vector<Ref<Object>> cardsResult;
  Ref<Canvas> canvasRaycaster;

  /// Builds the template: a screen canvas whose "ContainerButton" holds the close button.
  static void Build(Object& root);

  /// Takes the target that was found last as the next operand.
  void ProcessTracking();
  void CloseThis();
  void ShowResult();

  /// The result in its shortest decimal form with "." for the separator, or "x" when it is none.
  static std::string ResultText(float value);
  /// The characters that the result cards show: at most the integer part, the separator and two
  /// decimals, cut rather than rounded.
  static std::string ShownCharacters(float value);
  /// The digit that a number target shows: the last character of its name, when it is one.
  static std::optional<int> DigitOf(std::string_view targetName);

  void Start() override;
  void OnDestroy() override;

 private:
  float CalculateResult() const;
  void SetUpElementsUI();
  void ResetCardToQuestion();
  void PlayIndicationFindCube();
  void SetSizesCards();
  Object& PrepareContainer(std::string name);
  void SetSymbolOperation();
  void AddCardAux();
  void SetCameraElements3D(float x, float y, float w, float h);
  void SetDataNumberCard(const std::string& text, Object& card);
  void SetInfoNumberCard(const std::string& text, Image& cardImage);
  Task PutObjects();
  Task ShowResultOperation();
  Task PlaySoundResult();
  Task PlaySoundWrong();
  Task PlaySoundIntegerResult(std::string text);
  Task PlaySoundDecimalResult();
  bool SeveralDigitsResult() const;
  Object& NumberCard(Object& parent, std::string name);
  Label& SymbolText(Object& parent, std::string name, std::string text);
  /// Plays on the overlay's voice and gives the clip's length, or 0 when it is missing.
  float Say(Asset<AudioClip> clip, float delay = 0);

  Ref<AudioSource> voice;
  Ref<Object> canvas;
  std::string resultText;
  TaskHandle resultTask;
  TaskHandle speakingTask;
  std::string playedBefore;
};

/// An operand card, or a result of a single card: it says its number on its first frame and again
/// at each touch, and plays its answer animation once a touch.
class NumbersOperationsCard final : public Experience {
 public:
  bool isCorrect = true;
  bool firstCardTouch = false;

  void Start() override;
  void Update() override;
  void CardTouch();

 private:
  void PlaySoundNameCard();
  Ref<Animator> animator;
  Ref<AudioSource> voice;
  std::string stateInfoCardState;
};

/// The row of a result of several cards: a touch plays its animation; the row's own click entry
/// says the result.
class NumbersOperationsResultCards final : public Experience {
 public:
  bool firstCardTouch = false;

  void Start() override;
  void Update() override;
  void CardTouch();

 private:
  Ref<Animator> animator;
  std::string stateInfoCardState;
};

/// The overlay's templates.
void RegisterNumbersOperations();

}  // namespace brinko
