#pragma once

#include "platform/scene/object.h"

namespace brinko {

class CanvasGroup;
class Label;
class UIContinueChallenge;

/// The end of a finished challenge: its coins and times, and the ways on. A new best time brings a
/// bonus, in a chest that the child opens.
class ResultsView final : public Component {
 public:
  /// Also keeps the play time as the best one, when it is the first or beats it.
  static ResultsView& Show(Object& canvas);

  /// As in "00:45 s" and "01:05 m".
  static std::string FormatTime(int minutes, int seconds);

 private:
  void AddBanner();
  void AddScores(float y);
  void AddButtons();
  Task CelebrateRecord();
  void ReturnFromChest();

  Ref<Object> scores;
  Ref<Label> textCube;
  Ref<CanvasGroup> buttons;
  Ref<UIContinueChallenge> continueChallenge;
};

}  // namespace brinko
