#pragma once

#include <array>
#include <string>
#include <string_view>

#include "experiences/catalogue/behaviour_rules.h"
#include "experiences/letter.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/handlers.h"

// The workbook scenes of the book characters: the character beside a few props, quiet of its own
// accord, while the scene says its lines through the character's mouth, one at each tap.
namespace brinko {

class BookCharacterHub;
class Speak;

/// What the scenes share: their voice, on the scene object, and the character it belongs to.
class CharacterScene : public Experience, public PressHandler {
 public:
  /// The character's hub, keeping quiet; set by the scene's builder.
  Ref<BookCharacterHub> character;
  /// The line said last.
  Asset<AudioClip> ai;

 protected:
  /// One source on the scene object, that moves the character's mouth.
  void SetAudio();
  /// Cuts off the line being said, and says the character's line of that name.
  void Say(std::string_view line);
  /// Starts the character's gesture of that number.
  void Gesture(int id);
  /// From `from` to `to`, never `last`, which it becomes.
  static int DrawAgain(int& last, int from, int to);

 private:
  Ref<Speak> voice;
};

/// Pumbi and hearts of friendship: a line and a gesture at each tap.
class FriendshipPumbi final : public CharacterScene {
 public:
  int lastNS = -1;
  int lastNA = -1;

  void Start() override;
  void OnPress() override;
};

/// Pumbi with a wrench beside a robot that lies in pieces.
class PumbiRobot final : public CharacterScene {
 public:
  int lastNS = -1;
  int lastNA = -1;

  void Start() override;
  void OnPress() override;
};

/// The robot of Pumbi's scene: it beeps a few words of its own when tapped.
class PumbiRobotRobot final : public Experience, public PressHandler {
 public:
  Ref<PumbiRobot> pumbiRobot;

  void Start() override;
  void OnPress() override;
};

/// Quelu paints at an easel, with a brush and a palette in its hands.
class QueluPaint final : public CharacterScene {
 public:
  int lastNS = -1;

  void Start() override;
  void OnPress() override;

 private:
  Task Play();
};

/// Pumbi and Drabex beside a rocket: Pumbi introduces Drabex, then says where they are at each
/// tap.
class PumbiDrabex final : public CharacterScene {
 public:
  int lastNS = -1;
  int lastNA = -1;

  void Start() override;
  void OnPress() override;

 private:
  Task Introduce();
};

/// Drabex, Pumbi's flying cat: it waves or loops at a tap, by the state it is in, and always
/// squeaks.
class Drabex final : public Experience, public PressHandler {
 public:
  int lastN = -1;

  void Start() override;
  void OnPress() override { PlayInteraction(); }
  void PlayInteraction();
};

/// On a part of Drabex's model, so that a tap there reaches Drabex too.
class DrabexFlyCat final : public Component, public PressHandler {
 public:
  Ref<Drabex> drabex;

  void OnPress() override;
};

class PumbiDrabexExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The rocket pack that flies Pumbi about: it hums all the time, and whooshes at each flight.
class PumbiRocketJetpack final : public Experience {
 public:
  void Start() override;
  void PlayEffect();
  /// Each back to its first flight; for the flights' own ends.
  void SetFly1() { Fly(0); }
  void SetFly2() { Fly(0); }
  void SetFly3() { Fly(0); }

 private:
  void Fly(int id);
};

/// Pumbi flies with a rocket pack: once it has said what it knows of rockets, each tap sends it on
/// a flight with a line.
class PumbiRocket final : public CharacterScene {
 public:
  Ref<PumbiRocketJetpack> brj;
  Ref<Object> planeText;
  bool canTouch = false;
  int lastNS = -1;
  int lastNA = -1;

  void Start() override;
  void OnPress() override;

 private:
  Task Introduce();
};

class PumbiRocketExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Quelu introduces itself and its friends Wenna and Kupo, saying the pronouns.
class QueluPronouns final : public CharacterScene {
 public:
  void Start() override;
  void OnPress() override;

 private:
  Task Play();
};

/// The behaviour of Quelu's small friends: from rest a tap makes them pop up and jump in turn,
/// with a squeak.
BehaviourRules SpriteRules(const std::string& name);

class QueluPronounsExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// A speech cloud that opens over its character and closes again, by the state machine of its
/// first child, which it finds on its first frame.
class CloudComic final : public Component {
 public:
  Ref<Animator> anim;

  void Start() override;
  void ShowCloud() { Go(0); }
  void HideCloud() { Go(1); }

 private:
  void Go(int id);
};

/// Pumbi asks about a word: a picture shows up in its speech cloud for five seconds, then Pumbi
/// says the word and it is written under the picture. A tap after that asks again, with another
/// picture.
class PumbiPictureWord : public CharacterScene {
 public:
  /// The words, each with its picture node "plane_object_<word>" in the scene object.
  struct Words {
    const char* question;
    const char* answer;
    std::array<const char*, 3> options;
  };

  explicit PumbiPictureWord(const Words& words) : words(&words) {}

  Ref<CloudComic> cloud;
  std::string currentOption;
  Ref<Object> currentPlaneOption;
  /// The written word, under the picture.
  Ref<Object> currentWord;
  bool canTouch = false;
  int lastNS = -1;

  void Start() override;
  void OnPress() override;

 private:
  void SetRandomObject();
  void SetObject();
  /// One turn: the question, the picture, then its word.
  Task Turn();

  const Words* words;
};

/// Words with two vowels in one syllable.
class PumbiDiphthong final : public PumbiPictureWord {
 public:
  static const Words kWords;
  PumbiDiphthong() : PumbiPictureWord(kWords) {}
};

/// Words with two vowels side by side in two syllables.
class PumbiHiatus final : public PumbiPictureWord {
 public:
  static const Words kWords;
  PumbiHiatus() : PumbiPictureWord(kWords) {}
};

class FriendshipPumbiExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

class PumbiRobotExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

class QueluPaintExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Pumbi and its speech cloud, for the words with a diphthong or, `hiatus`, with a hiatus.
class PumbiPictureWordExperience final : public Letter {
 public:
  explicit PumbiPictureWordExperience(bool hiatus) : hiatus(hiatus) {}
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;

 private:
  bool hiatus;
};

void RegisterBookScenes();

}  // namespace brinko
