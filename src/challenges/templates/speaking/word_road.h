#pragma once

#include <functional>
#include <vector>

#include "theme/theme.h"

namespace brinko {

/// A road down which a car drives, past a sign for each word.
class WordRoad final : public Component {
 public:
  /// Any of them may be empty.
  struct Callbacks {
    std::function<void(int word)> onWord;
    std::function<void()> onGoal;
    std::function<void()> onEnd;
  };

  Ref<Object> carObject;
  Ref<Object> signs;
  /// Words a second.
  float speed = 1;

  /// In place of the words before.
  void Build(const std::vector<Text>& words);
  /// In place of a drive that is under way. The car waits at the goal, and goes back to the start.
  TaskHandle StartPlay(Callbacks callbacks);
  void StopPlay();

 private:
  Task Play(Callbacks callbacks);
  /// The start is 0, and the first word 1.
  float HeightOf(float place) const;
  void PutCar(float place);

  std::vector<Ref<Object>> rwords;
  TaskHandle playCR;
};

WordRoad& AddWordRoad(Object& parent, const theme::Place& place);

}  // namespace brinko
