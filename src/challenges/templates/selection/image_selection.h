#pragma once

#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"
#include "challenges/templates/selection/selection_card.h"

namespace brinko {

/// The child taps every picture that belongs with the main one. Too many wrong taps put the
/// question off until later.
class ImageImageMultipleSelectionDynamic : public ChallengeDynamic {
 public:
  Banks<Question> banks;
  /// For the cards that a question leaves empty.
  Banks<Choice> fillerOptionBank;
  /// The question follows the instruction, or takes its place.
  bool useSubtext = true;
  bool optionTextInstruction = false;
  int maxMistakes = 2;
  std::vector<Ref<SelectionCard>> cards;

  /// Cards of two pictures are laid out in one column, to give them room.
  void Build(int cardCount, bool twoPictures = false);
  int GetTotalOptions() override;
  void Init() override;

 protected:
  virtual Task OnWin();

  SpeakingPicture mainImage;
  std::optional<Question> question;
  Ref<SelectionCard> selectedCard;

 private:
  std::vector<Choice> Choices() const;
  void SelectCard(SelectionCard& card);
  Task OnLose();
  Wait AfterCardSound() const;

  int missingOptions = 0;
  int mistakes = 0;
};

/// The main picture is a shadow until the right card has flown onto it.
class ImageFusionDynamic final : public ImageImageMultipleSelectionDynamic {
 public:
  void Init() override;

 private:
  Task OnWin() override;
};

/// The child taps the caption that goes with a picture, and may try until it is right.
class ImageTextSelectionDynamic final : public ChallengeDynamic {
 public:
  /// Each question has as many options as there are cards.
  Banks<Question> banks;
  /// The question takes the place of the instruction.
  bool optionTextInstruction = false;
  std::vector<Ref<SelectionCard>> cards;

  void Build(int cardCount);
  int GetTotalOptions() override { return 1; }
  void Init() override;

 private:
  Task Judge(Ref<SelectionCard> card);
  void FadeOthers(Ref<SelectionCard> card, float alpha);

  SpeakingPicture image;
  Question question;
};

}  // namespace brinko
