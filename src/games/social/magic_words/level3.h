#pragma once

#include <vector>

#include "games/social/courtesy/sequence.h"
#include "platform/physics/handlers.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace brinko {
class Animator;
class AudioSource;
}  // namespace brinko

namespace brinko::courtesy {
class ActionManager;
class AudioManager;
class BrinqoCharacter;
class BrinqoMiniCharacter;
class ValidateDraggedAnswer;
}  // namespace brinko::courtesy

namespace brinko::INTER_LIN_1_Magic_Words {

/// A card of the interface that pops in and goes: what the scene's "convert" and "destroy"
/// animations would do.
class PopCard final : public Component {
 public:
  /// As it begins to pop in.
  Event<> onShown;

  void Show();
  /// Shrinks it away; nothing when it is not shown.
  void ConvertAndDestroy();
  bool IsShown() const { return object->IsActive(); }
};

class Level3a;

/// A cube of the tower that the child drags onto the spot in its turn.
class Level3aCube final : public Component, public PressHandler {
 public:
  Ref<Level3a> lev;
  Vec3 ini_p{0};
  float prev_z = 0;
  bool posed = false;
  bool drag = false;
  Vec3 lp{0};
  float max_cube_Vel = 15.1f;

  void Start() override;
  void Update() override;
  void OnPress() override;
  void OnRelease() override;

 private:
  Vec3 FingerPoint() const;
};

/// Taking turns: the child, the boy and perhaps the companion stack cubes on a tower, one each in
/// turn. A touch out of turn is recorded once as a wrong answer.
class Level3a final : public courtesy::CLevel {
 public:
  std::vector<Ref<Object>> cube_set;
  int cubesToPlace = 4;
  std::vector<Ref<Level3aCube>> c_set;
  Ref<Object> cube_root;
  Vec3 cube_offset{0, 0.22f, 0};
  Vec3 ctarget{0};
  Ref<Object> tcube;
  int t_id = 0;
  int turn = -1;
  int players = 2;
  float cdis_2d = 0.1f;
  Ref<courtesy::BrinqoMiniCharacter> mini;
  Ref<courtesy::BrinqoCharacter> ple;
  Ref<PopCard> your_turn;
  Ref<PopCard> lets_share;
  /// Over the boy's head, where his offer to share shows.
  Ref<Object> bubble_src;
  Ref<PopCard> end_card;
  Ref<AudioSource> success;
  Ref<AudioSource> sau;
  Ref<AudioSource> telekinesisAudio;
  Ref<courtesy::ActionManager> actionManager;
  /// The boy's proposal to share, said as the scene begins.
  Ref<courtesy::AudioManager> boyVoices;
  bool outOfTurn = false;
  bool oneTime = true;
  courtesy::ESequence seq1;
  courtesy::ESequence seq2;

  void NextCube(bool first);
  void OnCubePositioned(Level3aCube& c);
  /// The child's turn has begun: its card shows.
  bool ChildsTurn() const;
  void Start() override;

 private:
  void PartnersMove();
  courtesy::ESequence& Fresh();
  bool useFirst = true;
};

/// The chat in the way: the boy's chair rolls up to two who are chatting; once the child has
/// answered, they stop, step aside, and the chair rolls on.
class Level3b final : public courtesy::CLevel {
 public:
  Ref<courtesy::BrinqoMiniCharacter> mini;
  Ref<courtesy::BrinqoCharacter> ple1;
  Ref<courtesy::BrinqoCharacter> ple2;
  Ref<Object> chair;
  std::vector<Ref<Object>> mini_path1;
  std::vector<Ref<Object>> mini_path2;
  std::vector<Ref<Object>> ple_path1;
  std::vector<Ref<Object>> ple_path2;
  float mini_vel = 2;
  Ref<PopCard> talkingCloud1;
  Ref<PopCard> talkingCloud2;
  Ref<AudioSource> perm;
  Ref<courtesy::AudioManager> companionVoices;
  Ref<courtesy::ActionManager> actionManager;
  courtesy::ESequence after;
  Ref<courtesy::ValidateDraggedAnswer> question;
  /// The question, shown once the chair has stopped.
  std::vector<Ref<Object>> answers;

  void QuestionAnswered();
  void Start() override;
};

}  // namespace brinko::INTER_LIN_1_Magic_Words
