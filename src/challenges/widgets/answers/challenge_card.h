#pragma once

#include "platform/base/asset.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/place.h"

namespace brinko {

class ChallengeCard;
class Image;
class Sprite;
class Tween;
class VFS;

/// A component of a card's owner hears of its touches by deriving from this.
class CardOwner {
 public:
  virtual void OnTouchCorrectCard(ChallengeCard&) {}
  virtual void OnTouchIncorrectCard(ChallengeCard&) {}
  /// From a card that is sound only.
  virtual void OnTouchCard(ChallengeCard&) {}
  /// From a card that asks for confirmation. After the second touch the owner judges it, with
  /// `AnimateCorrect` or `AnimateIncorrect`.
  virtual void OnFirstTouchCard(ChallengeCard&) {}
  virtual void OnSecondTouchCard(ChallengeCard&) {}

 protected:
  ~CardOwner() = default;
};

/// A picture to touch as an answer. A touch makes it the last of its siblings, so disable the
/// layout that dealt it.
class ChallengeCard final : public Component, public PointerDownHandler {
 public:
  /// The id of the word that it shows.
  std::string i18id;
  Ref<Image> icon;
  Ref<Object> checkmark;
  bool correct = false;
  bool soundOnly = false;
  bool confirmation = false;
  /// Whether it takes touches.
  bool interaction = false;
  /// 1 before the first touch, 2 after it.
  int confirmationPhase = 1;
  /// Its owner.
  Ref<Object> instance;

  /// Takes the present scale as the one that it rests at.
  void Set(Ref<Object> owner, std::string id, Asset<Sprite> picture, bool isCorrect,
           bool isSoundOnly = false, bool needsConfirmation = false);
  /// Finds the picture "<id>_1" or "<id>_01".
  void Set(Ref<Object> owner, std::string id, const VFS& vfs, bool isCorrect,
           bool isSoundOnly = false);
  /// Hides the check mark.
  void Reset();

  /// A small pulse.
  void Animate();
  /// The same, with the animator held meanwhile.
  void Pin();
  /// Stops its own tweens, and takes it back to its first phase; other cards go on moving.
  void ResetTween();
  void SetAnimatorEnabled(bool value);
  void AnimateCorrect();
  void AnimateIncorrect();

  bool IsCorrect() const { return correct; }
  bool IsDone() const { return done; }

  void Wake() override { Reset(); }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Judge();
  void Confirm();
  void MarkDone();
  void RaiseFlag(std::string_view flag);
  Tween Pulse();
  void Tell(void (CardOwner::*message)(ChallengeCard&));

  bool done = false;
  Vec3 initialScale{1};
};

/// A white card whose child 0 is "Picture" and child 1 "Checkmark".
ChallengeCard& AddAnswerCard(Object& parent, std::string name = "Card",
                             const theme::Place& place = {.w = 60, .h = 60});
/// A green tick for the top right corner of a card, inactive at first.
Object& AddCheckmark(Object& card);
/// Makes an answer of a card of any other look, by giving it the check mark and the animations.
ChallengeCard& MakeAnswerCard(Object& card, Ref<Image> picture);

}  // namespace brinko
