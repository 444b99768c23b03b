#pragma once

#include <vector>

#include "experiences/catalogue/behaviour_rules.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/letter.h"
#include "platform/audio/audio_clip.h"

// Workbook pages that show a word or an idea as a small group of things: the group is the
// environment, an empty object named "Group" that the scene fills with built-in copies, and its
// main object carries a small controller that narrates the page and answers its taps.
namespace brinko {

class BrinkoGeneration;
class Turtle;

class TableChairsExperience final : public Letter {
 public:
  void Wake() override { SetNamedWord("table_chairs"); }
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Shows no word: the cow says her own name.
class CowNotebookExperience final : public Letter {
 public:
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

class TurtleSandExperience final : public Letter {
 public:
  void Wake() override { SetNamedWord("turtle_sand"); }
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// One sheep, or a flock of six, for the individual and the collective noun.
class SheepNounExperience final : public Letter {
 public:
  /// The five that join the first in the flock.
  std::vector<Ref<Object>> sheeps;

  void Wake() override { SetNamedWord("sheep"); }
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
  void ShowSheeps(bool shown);
};

/// The giraffe beside a height chart, for "tall".
class GiraffeTallExperience final : public Letter {
 public:
  void Wake() override;
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// Two ducks on the water; the first pushes the water as it moves.
class DucksExperience final : public Letter {
 public:
  Ref<Object> controller;

  void Wake() override { SetNamedWord("ducks"); }
  Ref<Object> GetEnvironment(const Asset<ObjectTemplate>& model) override;
};

/// The controllers of the groups' main objects. Their lines are the teacher's, in the app's
/// language.
class TableChairs final : public Experience {
 public:
  void Start() override;
};

class CowNotebook final : public Experience, public PressHandler {
 public:
  void Start() override;
  void OnPress() override;
};

class TurtleSand final : public Experience {
 public:
  Ref<Turtle> turtle;
  /// The line said last.
  Asset<AudioClip> ai;

  void Start() override;
  /// Tells the page again, from its first line.
  void Go();

 private:
  Task Narrate();
};

class SheepNoun final : public Experience, public PressHandler {
 public:
  Ref<BrinkoGeneration> pg;
  Ref<SheepNounExperience> sne;
  /// The flock is shown.
  bool aux = false;

  void Start() override;
  void OnPress() override;

 private:
  void Say(bool flock);
};

class GiraffeTall final : public Experience, public PressHandler {
 public:
  Ref<WordBehaviour> giraffe;
  /// The next tap says the second line.
  bool aux = false;

  void Start() override;
  void OnPress() override;
};

/// The behaviours of the pieces that have no word scene of their own.
namespace GroupPieces {
/// Ducks dive or turn round at a tap, in turn, and quack.
BehaviourRules DuckRules();
/// A table knocks at a tap.
BehaviourRules TableRules();
/// A chair scoots at a tap, and scrapes.
BehaviourRules ChairRules();
}  // namespace GroupPieces

void RegisterWordGroups();

}  // namespace brinko
