#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brinko {

/// Whole numbers, both ends included.
struct Draw {
  int first = 0;
  int last = 0;
};

/// One sound of the object's list.
struct Cue {
  std::string clip;
  /// Appended to the name.
  std::optional<Draw> variants;
  int source = 0;
  /// In seconds.
  Draw delay;
  /// Added to the delay.
  float lag = 0;
  /// Left out while its source is still playing.
  bool yields = false;
  /// Takes it while its own source is still playing; with both playing it is left out.
  std::optional<int> spare;
  bool loop = false;
  float volume = 1;
};

/// A state whose entry sounds once, and not again until it has been re-armed.
struct StateRule {
  std::string name;
  std::vector<Cue> cues;
  /// The only states that it re-arms, where the behaviour's rule does not hold.
  std::vector<std::string> rearms;
  bool armed = true;
  /// A bool parameter that its entry sets back to false.
  std::string lowers;
};

struct TapRule {
  /// The only state in which a tap counts; empty for any.
  std::string idle;
  bool disarmsIdle = false;
  /// The animations to draw from; without any, none is started.
  std::optional<Draw> animations;
  bool mayRepeat = false;
  std::string parameter = "id";
  /// Fires "go" without a number, where no animations are drawn.
  bool goAlone = false;
  /// A bool parameter that it sets, in place of a number and "go".
  std::string raises;
  std::vector<Cue> cues;
  /// A state that sounds only after a tap.
  std::string arms;
  /// Makes every state sound once more.
  bool armsAll = false;
};

/// One of the clips named `clip` and a number from `first` to `last`.
inline Cue OneOf(std::string clip, int first, int last, int source = 0) {
  return {.clip = std::move(clip), .variants = Draw{first, last}, .source = source};
}

struct BehaviourRules {
  enum class Rearm {
    /// Only a state that sounds re-arms the others.
    BySounding,
    ByEvery,
  };

  std::vector<Cue> firstCues;
  /// Started on the first frame, as a tap would.
  std::optional<int> firstAnimation;
  std::vector<StateRule> states;
  Rearm rearm = Rearm::BySounding;
  TapRule tap;
};

}  // namespace brinko
