#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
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

class TopicIntro;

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
class PetQuizGame : public kit::TurnGame {
 public:
  /// The quiz that is open, which its cards answer to.
  static Ref<PetQuizGame> instance;

  Ref<TopicIntro> intro;
  Ref<Object> container3d;
  Ref<Object> gridContainerOptions;
  Ref<Object> optionCardPrefab;
  Ref<UIParticleSystemFX> uiParticles;
  std::string currentAC;
  std::vector<Ref<DCCard>> optionsInGame;
  int correctsByLevelCount = 0;
  int correctsByLevelTotal = 0;
  bool blockInteraction = true;
  Ref<PetRealistic> obj3dPet;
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
  /// Lays out a card for each option, in the order given, each with its text id; the first right
  /// card of the game gets the hand.
  void DealCards(const std::vector<PetCareOption>& options,
                 const std::function<std::string(const PetCareOption&)>& idOf);
  /// The first time, the topics, until the child goes on; then the board.
  Task IntroduceOnce(std::string_view welcome);
  /// Shows the hand on the card it was given to, once.
  void ShowHand();
  /// The pet, once, in the container: one of these, fitted to a sphere and turned.
  void SpawnPet(const std::vector<std::string>& pets, float turn);
  /// The question's success: recorded, celebrated by the pet and the particles, and said.
  float CelebrateRight();

  int question = 1;

 private:
  Ref<Object> handTarget;
  Ref<Object> hand;
  bool introduced = false;
};

/// The topics, the grid of cards and the particles, for the game that the board holds.
void AddPetQuizBoard(const kit::Board& board, PetQuizGame& game, const theme::Place& place,
                     const theme::GridStyle& grid);

}  // namespace brinko::pets
