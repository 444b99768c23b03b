#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/experience.h"

namespace brinko {

/// Where two colours ask for one letter, the later in this order wins.
enum class LetterColor { Red, Blue, Brown, Purple, Green, Pink, White, Golden };

/// The content of one target as the tracking sees it. It is on the target's object from the first
/// sighting until the content is destroyed; the builder of word scenes derives from it.
class TargetScene : public Experience {
 public:
  /// Content was placed, so that a return of the target only resumes it.
  bool generated = false;
  /// The build number, which rises with the launch and with every return of the target.
  int iteration = 0;
  bool wordFinish = false;
  /// Cleared when the target is lost before its word is finished.
  bool continueWord = true;
  /// The name of the target, once it has been lost.
  std::string trackable;
  /// Which letters of the word, counted from 0, take a colour.
  std::map<LetterColor, std::vector<int>> coloredLetters;

  /// The target is back: time to spell the rest of the word.
  virtual void ContinueWord() { continueWord = true; }
};

}  // namespace brinko
