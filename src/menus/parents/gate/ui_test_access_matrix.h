#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "theme/place.h"

namespace brinko {

class AudioSource;
class Label;
class UITestAccessOption;

/// The gate's question and its nine cards. The first answer decides.
class UITestAccessMatrix final : public Component {
 public:
  static UITestAccessMatrix& AddTo(Object& parent, const theme::Place& place, Label& question);

  void SetInitialProcess();
  void GenerateTestAccess();
  bool IsAnswered() const { return answered; }
  /// Plays the verdict, and closes the gate when it has been seen.
  void Answer(bool right);
  void Close(bool right);

 private:
  std::vector<Ref<UITestAccessOption>> options;
  Ref<Label> textQuestionTest;
  Ref<AudioSource> sound;
  bool answered = false;
};

}  // namespace brinko
