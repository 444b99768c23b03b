#pragma once

#include <string>
#include <vector>

#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/task.h"

namespace brinko::cognates {

struct WordCognate {
  int level = 0;
  std::string id;
  /// A word whose English name only begins alike.
  std::string distractor;
};

/// A closed box that says an English word. It is named by that word's id.
class LVAC_Box final : public Component, public PressHandler {
 public:
  Event<LVAC_Box&> onPress;
  kit::Clip audioClip;
  /// It has been heard, and the next tap chooses it.
  bool touched = false;

  void OnPress() override { onPress.Emit(*this); }
};

/// The child hears a word, and chooses the box whose English word resembles it.
class Challenge_LIN_VIS_Apply_Cognates_1 final : public kit::TurnGame {
 public:
  Ref<Object> containerExperience;
  Ref<Object> containerBoxes;
  WordCognate current;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Object& CreateWord();
  void CreateBoxes();
  void Animate(const LVAC_Box& box);
  void OnPress(LVAC_Box& box);
  Task Reveal(Vec3 from);

  kit::Deck<WordCognate> words;
  VFS soundsVfsEN;
  std::vector<Ref<LVAC_Box>> boxes;
  Ref<Object> experience3d;
  /// The word's object in its colours, which flies out of the right box: dealt hidden with the
  /// board.
  Ref<Object> revealed;
};

std::span<const WordCognate> Words();

}  // namespace brinko::cognates
