#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko::subject_predicate {

struct SubjectPredicateWord {
  int level = 0;
  std::string id;
  /// Which of the first two segments is the subject. A third one is a decoy.
  int subjectPosition = 0;
  bool picked = false;

  std::vector<Text> GetPhraseSegments() const;
};

struct SubjectPredicatJoin {
  /// The phrase of the piece that was dragged.
  SubjectPredicateWord phrase;
  Text textA;
  Text textB;
  bool correct = false;
};

/// The child taps the subjects of three phrases, and then joins subjects to their predicates.
class Challenge_LIN_VIS_Identify_Subject_Predicate final : public kit::TurnGame {
 public:
  /// A row has a picture and the parts "Part0" and "Part1".
  Ref<kit::Dealer> rows;
  Ref<Object> joinPanel;
  /// Named "s_" or "p_" and the phrase's id, or "bad_" and that id for a decoy.
  Ref<kit::Dealer> pieces;
  Ref<Button> uiButtonReady;
  Ref<Object> summary;
  Ref<Label> uiTextStars;
  std::vector<Ref<Image>> stars;
  Ref<Button> uiButtonRetry;
  Ref<Button> uiButtonEnd;
  std::vector<SubjectPredicateWord> wordsInGame;
  std::vector<SubjectPredicatJoin> joined;
  int correctCount = 0;

  void OnDrop(kit::Piece& dragged, Object& target);
  void ShowStats();
  void OnRetry();
  void OnContinue();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Asset<Sprite> PictureOf(const SubjectPredicateWord& phrase) const;
  Object& DealRow(const SubjectPredicateWord& phrase, const Text& first, const Text& second);
  void DealSubjectRows();
  void DealPieces();
  void CheckSubject(Object& part, const std::string& id, bool isSubject);

  std::vector<SubjectPredicateWord> words;
};

std::span<const SubjectPredicateWord> Phrases();

}  // namespace brinko::subject_predicate
