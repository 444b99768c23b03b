#pragma once

#include "challenges/templates/parts/word_finder.h"
#include "games/capture/words_game.h"

namespace brinko::capture {

/// The text of a paragraph level and the ids of the words that it asks for.
struct CapitalParagraph {
  Text text;
  Words words;

  WordFinder Finder() const;
};

/// Of the child's language; levels count from 1.
const CapitalParagraph& CapitalParagraphOf(int level);

/// The child captures the words that begin with a capital, and then marks them in paragraphs.
class CapitalLetterGame final : public Challenge_Capture_Words_Generic {
 public:
  CapitalLetterGame();

  Ref<TMP_Selector> textSelector;
  WordFinder finder;

  void Build(const kit::Board& scene) override;
  std::vector<std::string> IntegrityCheck() const override;

 private:
  void Prepare() override;
  /// The first level is a capture's; the others are paragraphs.
  void Deal() override;
  Task Ask() override;
  Task PlayIncorrectInstruction() override { return PlayInstruction(Slug() + "_intro"); }
  void OnTextSelect(int first, int last);

  Ref<Object> textCanvas;
  Ref<Image> textImage;
  /// The first while the child looks for the words of a paragraph, the second once all are found.
  Ref<Object> textStep1;
  Ref<Object> textStep2;
  std::string lastWord;
};

}  // namespace brinko::capture
