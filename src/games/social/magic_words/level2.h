#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "challenges/kit/state_stack.h"
#include "games/social/courtesy/sequence.h"
#include "platform/base/asset.h"
#include "platform/physics/handlers.h"
#include "platform/scene/object.h"

namespace brinko {
class AudioSource;
class ObjectTemplate;
}  // namespace brinko

namespace brinko::courtesy {
class ActionManager;
class AudioManager;
class BrinqoCharacter;
class BrinqoMiniCharacter;
class SetAnimatorParameter;
class ValidateDraggedAnswer;
}  // namespace brinko::courtesy

namespace brinko::INTER_LIN_1_Magic_Words {

class Level2a;

/// A letter cube on the table, which hops when tapped and tells its level whether it shows the
/// letter asked for.
class BrinkoFCube final : public Component, public PressHandler {
 public:
  struct Face {
    /// Empty for the blank face.
    std::string word;
    std::string audio;
    /// Turned towards the camera.
    bool visible = false;
  };
  /// In the order of `face_normals`.
  std::array<Face, 6> faces;
  static constexpr std::array<Vec3, 6> face_normals{Vec3{-1, 0, 0}, Vec3{1, 0, 0},  Vec3{0, -1, 0},
                                                    Vec3{0, 1, 0},  Vec3{0, 0, -1}, Vec3{0, 0, 1}};
  Ref<Level2a> lev;
  Vec3 spos{0};
  float jump = 0;
  float js = 0.4f;

  Vec3 WorldNormal(int face) const;
  void computeVisiblity();
  void Start() override;
  void Update() override;
  void OnPressClick() override;
};

/// How many random turns a cube may take to settle before it is given the first pose of the
/// twenty-four that holds.
inline constexpr int kMostSettlingTurns = 64;

/// The rules of a cube's pose: its blank face not on top, and the face that must not look at the
/// camera, if any, turned away.
struct PoseRule {
  int blank = -1;
  std::optional<int> forbidden;
  Vec3 toward{0, 0, -1};
};
/// Whether a rotation holds the rules.
bool Holds(const Quat& rotation, const PoseRule& rule);
/// Turns the rotation at random, a quarter about x or y at a time, until it holds, for at most
/// `turns` turns; then, if it still does not, gives the first of the twenty-four square poses that
/// does, or the rotation as it is when none does.
Quat Settle(Quat rotation, const PoseRule& rule, int turns = kMostSettlingTurns);

/// The cube search: six letter cubes on a table; the boy asks for help, a letter is announced, and
/// the child taps the cube that shows it on top.
class Level2a final : public courtesy::CLevel {
 public:
  std::vector<Asset<ObjectTemplate>> cubes;
  int num_cubes = 6;
  float cube_sep = 0.3f;
  float randp = 0.1f;
  Ref<Object> cubes_cen;
  Ref<courtesy::BrinqoMiniCharacter> mini;
  Ref<Object> mini_down;
  std::vector<Ref<BrinkoFCube>> gen_cubes;
  std::set<std::string> pos_w;
  std::string correctLetter;
  Ref<AudioSource> letter_aso;
  Ref<AudioSource> correct_s;
  Ref<AudioSource> incorrect_s;
  Ref<Object> checkmark_rt;
  Ref<courtesy::SetAnimatorParameter> helpmeDialog;
  Ref<Object> repButton;
  Ref<courtesy::ActionManager> actionManager;
  Ref<courtesy::AudioManager> companionAudio;
  bool playing = false;
  bool finished = false;
  courtesy::ESequence a;
  int ccse = 0;
  /// The help-me bubble, which goes once the letter is found.
  Ref<Object> helpBubble;
  /// Where the cubes are made.
  Ref<Object> cubesParent;
  /// What finding the letter leads to.
  std::function<void()> onFound;

  void PlayHelpMe();
  void PlayAudioOfLetterToFind();
  void CorrectSelected(Object& o);
  void IncorrectSelected();
  void CallSetOption();
  bool isReadySelected(const std::string& l) const { return pos_w.contains(l); }
  static std::vector<int> GenPerm(int n);
  static std::vector<int> Shuffle(std::vector<int> perm_v);
  void GenCubes();
  void Start() override;

 private:
  std::vector<int> perm;
};

/// The chair: the boy's chair rolls to the foot of a ramp; after the child's answer the companion
/// walks over and pushes it up.
class Level2b final : public courtesy::CLevel {
 public:
  Ref<courtesy::BrinqoMiniCharacter> mini;
  Ref<courtesy::BrinqoCharacter> ple;
  Ref<Object> chair;
  std::vector<Ref<Object>> pre_path;
  std::vector<Ref<Object>> pre_path2;
  std::vector<Ref<Object>> ple_path;
  float mini_vel = 2;
  Ref<AudioSource> please_audio;
  /// The boy, who asks to be taken up the ramp.
  Ref<courtesy::AudioManager> guideVoices;
  Ref<courtesy::AudioManager> companionVoices;
  Ref<courtesy::ActionManager> actionManager;
  /// Switches the companion into its pushing pose and out of it.
  Ref<courtesy::SetAnimatorParameter> pushPose;
  courtesy::ESequence after;
  Ref<courtesy::ValidateDraggedAnswer> question;
  std::vector<Ref<Object>> answers;

  class WalkaState final : public kit::OWS::State {
   public:
    explicit WalkaState(courtesy::BrinqoCharacter& c) : ch(c) {}
    courtesy::BrinqoCharacter& ch;
    void Start() override;
    void End() override;
  };

  void QuestionAnswered();
  void Start() override;
};

}  // namespace brinko::INTER_LIN_1_Magic_Words
