#pragma once

#include <string>
#include <vector>

#include "games/pets/topic_intro/topic_intro.h"
#include "platform/base/text.h"
#include "theme/layouts.h"

namespace brinko {
class Button;
class Image;
class Label;
class PetRealistic;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::kit {
class Board;
}  // namespace brinko::kit

namespace brinko::pets {

/// One answer to a question of a pet care quiz.
struct PetCareOption {
  /// Its place in its question's text ids, from 1.
  int number = 1;
  std::string icon;
  bool correct = false;
  /// Added to its text id: empty, or "_cat".
  std::string variant;
  std::string AC;
};

/// An answer card: the first tap reads it, the next one, once the reading is over, answers.
class DCCard final : public Component {
 public:
  std::string id;
  Ref<Object> checkmark;
  Ref<Object> wrongmark;
  Ref<Image> icon;
  Ref<Label> tx;
  bool correct = false;
  bool touched = false;
  Ref<Button> m_button;
  std::string AC;

  void Set(std::string i, Text t, Asset<Sprite> s, bool c, std::string ac);
  void RestoreMarks();
  void OnClick();
  void Update() override;
};

/// What the pet care quizzes share: the screen of topics first, a 3D pet over a grid of answer
/// cards, and what a card's answer does.
class PetQuizGame : public IntroducedPetGame {
 public:
  /// The quiz that is open, which its cards answer to.
  static Ref<PetQuizGame> instance;

  Ref<Object> gridContainerOptions;
  Ref<Object> optionCardPrefab;
  Ref<UIParticleSystemFX> uiParticles;
  std::string currentAC;
  std::vector<Ref<DCCard>> optionsInGame;
  int correctsByLevelCount = 0;
  int correctsByLevelTotal = 0;
  /// 0 before the hint, 1 while it shows, 2 once a right card has been found.
  int handHint = 0;

  /// The question on the board, from 1.
  int Question() const { return question; }
  bool VoicePlaying() const;
  void PlayVoice(const std::string& id);
  virtual void OnTouchCorrectCard(const std::string& id) = 0;
  /// Records a failure on the card's question, and says "try again".
  virtual void OnTouchIncorrectCard();

  void Wake() override;

 protected:
  void ClearGame() override;
  void OnIntroduced() override;
  /// Lays out a card for each option, in the order given, each with its text id; the first right
  /// card of the game gets the hand.
  void DealCards(const std::vector<PetCareOption>& options,
                 const std::function<std::string(const PetCareOption&)>& idOf);
  /// Shows the hand on the card it was given to, once.
  void ShowHand();
  /// The question's success: recorded, celebrated by the pet and the particles, and said.
  float CelebrateRight();

  int question = 1;

 private:
  Ref<Object> handTarget;
  Ref<Object> hand;
};

/// The topics, the grid of cards and the particles, for the game that the board holds.
void AddPetQuizBoard(const kit::Board& board, PetQuizGame& game, const theme::Place& place,
                     const theme::GridStyle& grid);

}  // namespace brinko::pets
