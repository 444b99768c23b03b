#pragma once

#include "challenges/templates/parts/word_finder.h"
#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"
#include "challenges/templates/selection/selection_card.h"

namespace brinko {

/// The child finds a question's options in its text, by dragging across each place where one
/// stands.
class TextSelectionDynamic final : public ChallengeDynamic {
 public:
  Banks<Question> banks;
  Ref<TMP_Selector> textSelector;
  WordFinder finder;

  void Build();
  int GetTotalOptions() override;
  void Init() override;

 private:
  void OnTextSelect(int first, int last);

  Ref<Image> image;
  std::optional<Question> option;
};

/// A paragraph is read out, and the child has one tap to choose its word. A wrong one puts the
/// question off until later.
class ParagraphWordSelectionDynamic final : public ChallengeDynamic {
 public:
  Banks<Question> banks;
  std::vector<Ref<SelectionCard>> cards;

  void Build(int cardCount);
  int GetTotalOptions() override { return 1; }
  void Init() override;

 private:
  Task InitCR();
  Task SelectCard(Ref<SelectionCard> card);

  SpeakingPicture image;
  Ref<Label> paragraph;
  std::optional<Question> question;
};

}  // namespace brinko
