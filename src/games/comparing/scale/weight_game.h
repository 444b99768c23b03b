#pragma once

#include <memory>
#include <string>
#include <vector>

#include "challenges/kit/board.h"
#include "challenges/kit/hand.h"
#include "challenges/kit/turn_game.h"
#include "games/comparing/scale/scale_pieces.h"

namespace brinko {
class AudioSource;
class CanvasGroup;
}  // namespace brinko
namespace brinko::theme {
class View3D;
}

namespace brinko::scale {

/// What the two weight games share: two bubbles beside the robot scale, a card for each thing
/// whose meter fills as it is weighed, and a question about the two once both are weighed.
class WeightGame : public kit::TurnGame, public WeightHost {
 public:
  Ref<WeightRobot> robot;
  /// Hides the robot while the result picture shows over it, which is smaller than the robot.
  Ref<CanvasGroup> robotGroup;
  Ref<WeightBubble> bubbleLeft;
  Ref<WeightBubble> bubbleRight;
  Ref<WeightCard> cardA;
  Ref<WeightCard> cardB;
  /// The two things side by side, with the sign between them, once the question is answered.
  Ref<Object> greaterThanImage;
  /// The heavier thing's model and the lighter one's, each at its place in the bubble.
  Ref<theme::View3D> resultLeft;
  Ref<theme::View3D> resultRight;
  /// What films the thing on the robot's plate.
  Ref<theme::View3D> plateView;
  /// Templates and places of the bubbles.
  Ref<Object> bubbleModel;
  Ref<Object> bubbleContainerLeft;
  Ref<Object> bubbleContainerRight;

  std::shared_ptr<Pool> pool;
  std::vector<ScaleObjectPair> pairs;
  int currentPair = -1;
  ScaleObject currentObjectInScale;
  int placedObjects = 0;
  bool showHandHint = true;

  const ScaleObjectPair& Pair() const { return pairs.at(currentPair); }
  /// The card that answers the question.
  Ref<WeightCard> Answer() const { return IsRight(cardA->obj) ? cardA : cardB; }

  void PlacedOnScale(const ScaleObject& object) override;
  void WeightCompleted() override;
  void PlaySoundScale(const std::string& clip) override;
  void StopAllSounds() override;
  bool CheckCard(const ScaleObject& object) override;

 protected:
  /// Builds the pool and the pairs.
  virtual void MakePairs() = 0;
  virtual std::string Instruction() const = 0;
  /// What is said once the first thing is weighed, and once both are.
  virtual Task OnFirstWeighed() = 0;
  virtual Task OnBothWeighed() = 0;
  virtual bool IsRight(const ScaleObject& object) const = 0;
  virtual void RecordTap(bool right) = 0;
  /// What a tap is answered with: a message to show, or none, and then the result.
  virtual Task AnswerTap(bool right) = 0;

  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  /// Shows and says a message, and gives the seconds that takes.
  float ShowMessageCompanion(std::string_view id, bool autoHide);
  /// The two things side by side and the sentence that compares them, said in three parts; then
  /// the next question. `lighterFirst` mirrors the picture, so that the lighter one comes first.
  Task ShowResult(std::string_view comparison, bool lighterFirst);
  void EnableCards();
  /// The card that carries this thing.
  Ref<WeightCard> CardOf(const ScaleObject& object) const;

  kit::Hand hand;

 private:
  Task EndWeightSequence();
  Ref<WeightBubble> SpawnBubble(Object& container, const ScaleObject& object);

  Ref<AudioSource> audioSourceScale;
};

/// The robot, the bubbles' places, the cards and the result picture, on a game's board.
void BuildWeightScene(const kit::Board& board, WeightGame& game);

/// Frames a thing so that it looks as large as a ball that takes up `share` of the view across, and
/// a little less: views of one size then show which of two things is the bigger, whatever their
/// shapes. A thing that covers less of its box than a ball, as a bunch of bananas, stands nearer,
/// though never so near that its larger side would leave the view. On the plate its foot is at the
/// foot of the view, where the plate is; elsewhere it is in the middle.
void FrameAtItsSize(theme::View3D& view, Object& thing, float share, bool onPlate);

/// The sentence that compares two weighed things, as a parent says it: each thing with its article,
/// and between them the comparison, its verb agreeing with the first ("Los plátanos pesan más que
/// la naranja").
struct ComparisonSentence {
  Text shown;
  /// The clips of the game's sounds that say it, part by part.
  std::vector<std::string> clips;
};
/// `comparison` names the activity text of a single thing, as "heavier_than"; that of several
/// adds "_plural". Each thing is the text "scale_the_" and its word.
ComparisonSentence CompareThings(const ScaleObject& first, std::string_view comparison,
                                 const ScaleObject& second);

}  // namespace brinko::scale
