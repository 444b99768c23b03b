#pragma once

#include <functional>
#include <vector>

#include "platform/base/text.h"
#include "theme/place.h"
#include "theme/view_3d.h"

namespace brinko {

/// A road down which a toy car drives, past the words of a sample spelt in toy letters. Along its
/// own x axis the start is at 0, word i at `roadSeparation` × (i + 1), and the goal at the last
/// word.
class WordRoad final : public Component {
 public:
  /// Any of them may be empty.
  struct Callbacks {
    std::function<void(int word)> onWord;
    std::function<void()> onGoal;
    std::function<void()> onEnd;
  };

  Ref<Object> carObject;
  Ref<Object> endRoad;
  Ref<theme::View3D> view;
  /// The asphalt, as long as the last build needs.
  Ref<Object> surface;
  float roadSeparation = 3.5f;
  /// Words a second.
  float speed = 1;

  /// In place of the words before.
  void Build(const std::vector<Text>& words);
  /// Keeps, hidden, a toy letter of each character of these words, which later builds spell: made
  /// as the first board is dealt, they are decoded and sent to the GPU with it, so that no build
  /// pays for its letters.
  void HoldReady(const std::vector<Text>& words);
  /// In place of a drive that is under way. The car waits at the goal, and goes back to the start.
  TaskHandle StartPlay(Callbacks callbacks);
  void StopPlay();
  bool IsDriving() const { return playCR.IsRunning(); }

  const std::vector<Ref<Object>>& Words() const { return rwords; }

 private:
  Task Play(Callbacks callbacks);
  void PutCar(float place);
  void LayRoad(int words);

  std::vector<Ref<Object>> rwords;
  TaskHandle playCR;
};

WordRoad& AddWordRoad(Object& parent, const theme::Place& place);

}  // namespace brinko
