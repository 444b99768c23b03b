#pragma once

#include <optional>
#include <vector>

#include "challenges/kit/state_stack.h"
#include "games/social/courtesy/sequence.h"
#include "games/social/magic_words/bedroom_level.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {
class Animator;
class CanvasGroup;
class AudioSource;
}  // namespace brinko

namespace brinko::courtesy {
class ActionManager;
class ActivityAnswerBubble;
class BtnDragable;
class ChallengeInterLin1;
class AudioManager;
class BalloonBubble;
class BalloonDrag;
class BalloonGenerator;
class ChallengeLevel1c;
class ChallengeLevel3a;
class BrinqoCharacter;
class BrinqoMiniCharacter;
class MovControll1;
class MovTo;
class MWUtil;
class ValidateDraggedAnswer;
}  // namespace brinko::courtesy

namespace brinko::INTER_LIN_1_Magic_Words {

/// The companion walks in and knocks the boy's tower down; the child gives them the phrase that
/// makes it right.
class Level1a final : public courtesy::CLevel {
 public:
  Ref<courtesy::BrinqoCharacter> comp;
  Ref<courtesy::BrinqoMiniCharacter> comp2;
  Ref<Object> cubes_c;
  Ref<Object> down_obj;
  Ref<Object> comp_look;
  Ref<Object> mini_look;
  Ref<courtesy::ActivityAnswerBubble> question;
  Ref<courtesy::AudioManager> companionAudio;
  Ref<courtesy::MWUtil> mwutil;
  courtesy::ESequence a;
  courtesy::ESequence after;
  /// The bubbles, shown once the companion has asked.
  Ref<Object> bubbles;
  /// What the companion bumps into as it comes.
  std::function<void()> onBump;
  /// What the right answer leads to: the task counted and the next scene.
  std::function<void()> onAnswered;

  class MovS final : public kit::OWS::State {
   public:
    explicit MovS(courtesy::BrinqoCharacter& c) : ch(c) {}
    courtesy::BrinqoCharacter& ch;
    void Start() override;
    void End() override;
    void Update() override;
  };

  void Start() override;

 private:
  void Answered();
};

/// A help-me bubble over the boy; the child drags his chair along its path to him, a thank-you
/// bubble follows, and the scene moves on.
class Level1b final : public courtesy::CLevel {
 public:
  Ref<courtesy::MovTo> chairmov;
  Ref<courtesy::MovControll1> chaircont;
  Ref<Object> target_e;
  Ref<Object> helpme_e;
  Ref<Object> thanks_e;
  Ref<Object> bubble_src;
  Ref<AudioSource> success;
  Ref<Object> totem;
  Ref<Animator> totemAnimator;
  Ref<courtesy::ActionManager> actionManager;
  /// The boy asks for help as his chair comes, and thanks the child at the end.
  Ref<courtesy::AudioManager> boyVoices;
  courtesy::ESequence done;
  bool finished = false;

  void Start() override;
  void Update() override;

 private:
  void Arrived();
  void Reached();
};

/// The boy jumps for a balloon; after the child's answer the companion goes to the stand and
/// floats one into his hand, of the colour that the child chose when it is asked.
class Level1c final : public courtesy::CLevel {
 public:
  Ref<courtesy::BrinqoCharacter> comp;
  Ref<courtesy::BrinqoMiniCharacter> comp2;
  Ref<Object> mini_etg;
  Ref<Object> companionMiniLeftHand;
  Ref<courtesy::BalloonGenerator> bgen;
  std::vector<Ref<courtesy::BalloonBubble>> balloon_bubbles;
  Ref<Object> balloon_target;
  bool ask_balloon = true;
  Ref<courtesy::AudioManager> companionVoices;
  Ref<AudioSource> jumpAudio;
  Ref<AudioSource> telekinesisAudio;
  Ref<AudioSource> childVoice;
  courtesy::ESequence opening;
  courtesy::ESequence b;
  courtesy::ESequence c;
  int balloon_selected_id = -1;
  /// The colour buttons' panel, shown once the companion stands at the stand; it is there from the
  /// start, unseen, so that its pictures are ready.
  Ref<CanvasGroup> colours;
  /// The colours can be tapped.
  bool AsksColour() const;
  /// Which way the companion turns to walk to the stand and back.
  float towardsStand = 60;
  /// The way it faced as the scene began, which it turns back to.
  float homeYaw = 180;
  /// The slot of the child's answer, for the player.
  Ref<courtesy::ValidateDraggedAnswer> question;

  void QuestionAnswered();
  void setBalloonSelectedId(courtesy::BalloonBubble& bb);
  /// The colour buttons take the colours of the balloons offered; the scene calls it as it is made.
  void FillColourButtons();
  void Start() override;

 private:
  void FloatChosen();
  void FloatFromStand();
};

/// Once the boy has his balloon, the companion wishes for one like the one it thinks of: the child
/// drags that one to it from among others, which float away once it has it.
class BalloonWish final : public Component {
 public:
  /// The wish, the balloons and where they go, shown as it begins.
  Ref<Object> setUp;
  /// What the companion thinks of, which goes once it has it.
  Ref<Object> thought;
  /// Keeps only the balloon wished for, and catches it in the companion's hand.
  Ref<courtesy::ChallengeLevel1c> zone;
  Ref<courtesy::ChallengeLevel3a> catcher;
  Ref<courtesy::BrinqoCharacter> comp;
  Ref<courtesy::AudioManager> voices;
  int askLine = 0;
  int thanksLine = 0;
  /// What the wish takes the place of on the screen.
  std::vector<Ref<Object>> replaced;
  /// A balloon let go where it does not belong.
  Ref<AudioSource> wrong;
  Ref<AudioSource> caughtSound;
  /// Where the companion's hand holds the balloon, from where the companion stands.
  Vec3 hand{-0.3f, 0.4f, -0.15f};
  /// How high the others float away, and how fast.
  float awayHeight = 6;
  float awaySpeed = 1.6f;
  bool begun = false;
  bool caught = false;

  void Begin();
  /// The balloon wished for, once the zone has set it out.
  Ref<courtesy::BalloonDrag> Chosen() const;
  /// The others that the child may drag.
  std::vector<Ref<courtesy::BalloonDrag>> Others() const;
  void Update() override;

 private:
  void Caught();
};

/// The bedroom by day or by night: a white flash turns it between awake and asleep, and the
/// companion answers the child's greeting.
class Level1d final : public BedroomLevel {
 public:
  Ref<courtesy::BrinqoCharacter> cha;
  Ref<courtesy::BrinqoCharacter> sleepingP;
  Ref<courtesy::AudioManager> companionAudio;
  courtesy::ESequence opening;

  void QuestionAnswered();
  void QuestionAnsweredNight();
  /// The room starts in the state opposite to the one it ends in: awake at night, asleep by day.
  void init();
  void Start() override;
};

/// The bedroom whose time of day its greeting's target draws as the scene starts. The level takes
/// the room of that time and what the companion says in it; once a greeting is taken on the
/// target, the scene records it and the companion answers, by day or by night; the other one,
/// dropped on the target, is recorded there as a wrong answer. Its first frame comes after the
/// target's and before the level's.
class TimeOfDayBedroom final : public Component {
 public:
  Ref<courtesy::ChallengeInterLin1> target;
  Ref<Level1d> level;
  Ref<Object> dayRoom;
  Ref<Object> nightRoom;
  std::vector<Ref<courtesy::BtnDragable>> bubbles;
  /// The companion's line as the question shows, by day; the next one is that of the night.
  int awakeLine = 4;
  Event<> onGreeted;
  bool greeted = false;

  bool Night() const;
  void Start() override;
  void Update() override;

 private:
  /// The greeting of the time drawn, whose option the scene's answers are recorded on.
  Ref<courtesy::BtnDragable> Right() const;
  /// Where each bubble was while held, in the last frame it was.
  std::vector<std::optional<Vec3>> heldAt;
};

}  // namespace brinko::INTER_LIN_1_Magic_Words
