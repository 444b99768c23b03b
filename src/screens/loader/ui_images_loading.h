#pragma once

#include "platform/base/text.h"
#include "platform/scene/object.h"

namespace brinko {

/// What a child looks at while waiting: the logo, a picture, and its word, whose letters swell in
/// turn.
class UIImagesLoading final : public Component {
 public:
  static void AddTo(Object& canvas);

  void Start() override { Run(PulseLetters()); }

 private:
  void LayOutWord(Object& container, const Text& word, float sizeLetter);
  Task PulseLetters();

  std::vector<Ref<Object>> letters;
};

}  // namespace brinko
