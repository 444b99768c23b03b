#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Joystick;
class Texture;
}  // namespace brinko

namespace brinko::kit {
class ClawMachine;
}

namespace brinko::machine_words {

/// A word of the machine, at a level counted from 1, and the consonant group whose box takes it:
/// empty for a word that no box of its level takes.
struct MachineClawWord {
  int level = 0;
  std::string_view id;
  std::string_view group;
};

std::span<const MachineClawWord> Words();
/// The groups that a level's boxes take, from 1.
std::vector<std::string> TargetGroups(int level);
/// The box of a level that a word's Spanish name goes into: the first target group that it
/// holds, or empty.
std::string GroupOf(std::string_view id, int level);
/// The right catches that end a level, from 1.
int CatchesToWin(int level);
std::vector<kit::WordRound> Rounds();
/// A level's words in the order in which they drop into the machine, from 1: shuffled, those of
/// no box first, so that the pit has more than a row of figures, none lies on a figure that a box
/// takes and the child can reach each of those.
std::vector<MachineClawWord> DropOrder(int level);

/// The child steers the claw of a machine full of word figures with the stick, and sends it down
/// over a word with the level's consonant group, which the claw takes into that group's box.
class Challenge_LIN_KIN_Machine_Words_1 final : public kit::WordGame {
 public:
  Ref<kit::ClawMachine> machine;
  Ref<Joystick> stick;
  Ref<Object> launchButton;
  /// The words of the level.
  std::vector<MachineClawWord> current;
  /// Right catches in the level.
  int count = 0;

  void Update() override;
  void LaunchClaw();
  void OnCorrect(const std::string& id, const std::string& group);
  void OnIncorrect(const std::string& id, const std::string& group);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  /// Shows and says a line of the level, followed by its letters.
  float Say(std::string_view id, bool hideWhenDone);
  Asset<Texture> NextSkin();

  std::vector<Asset<Texture>> skins;
  int skinIndex = 0;
  int steering = 0;
};

}  // namespace brinko::machine_words
