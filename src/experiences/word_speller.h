#pragma once

#include <map>
#include <optional>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace brinko {

/// Lays out a text as its object's children, from x = 0, popping one letter up after another.
class WordSpeller final : public Component {
 public:
  static constexpr float INTERVAL_LETTER = 0.12f;

  Text text;
  /// Where it takes two lines, each centred on the longer.
  std::optional<std::pair<Text, Text>> lines;
  /// By the index of the character, blanks counted.
  std::map<int, Color> colors;

  /// While this gives false, spelling breaks off at the next letter.
  std::function<bool()> mayGoOn;
  Signal<> begun;
  Signal<> finished;

  /// Goes on from the first letter that is still missing.
  void Spell(float delay);
  float Width() const;

 private:
  Task AddLetters(float delay);
  void BeginLine(const Text& line, float height);
  void AddLetterInWord(int index);

  int next = 0;
  Vec2 cursor{0};
  float lastWidth = 0;
  TaskHandle spelling;
};

}  // namespace brinko
