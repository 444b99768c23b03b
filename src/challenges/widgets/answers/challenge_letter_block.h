#pragma once

#include "content/vfs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "theme/palette.h"

namespace brinko {

/// A letter or syllable that says itself when tapped.
class ChallengeLetterBlock final : public Component {
 public:
  Text str;
  /// Without marks; it names the sound.
  Text strNormalized;
  /// The word that the block belongs to.
  std::string i18;
  /// Free for the game to use.
  std::string type;
  Ref<Label> uiText;
  Ref<Button> uiButton;

  /// `ratio` is the block's height and its width for each character, in canvas units.
  void Set(std::string wordId, Text text, Text normalized, std::string kind, float ratio,
           std::optional<VFS> sounds);
  /// A letter with several sounds takes the one that it has in the word.
  std::string SoundName() const;

  void Wake() override;

 private:
  Task Say();

  std::optional<VFS> vfs;
};

/// Child 0 is "Text". `Set` gives it its size.
ChallengeLetterBlock& AddLetterBlock(Object& parent, std::string name = "Block",
                                     Color color = theme::kYellow);

}  // namespace brinko
