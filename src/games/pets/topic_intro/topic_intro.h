#pragma once

#include <string>
#include <vector>

#include "content/vfs.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {
class Button;
class Companion_In_Canvas;
class Image;
}  // namespace brinko

namespace brinko::kit {
class Board;
}  // namespace brinko::kit

namespace brinko::pets {

/// The screen before a pet game: the companion over a row of topics, each of which it explains
/// when touched, and a button to begin.
class TopicIntro final : public Component {
 public:
  Ref<Companion_In_Canvas> companion;
  Ref<Object> grid;
  Ref<Button> continueButton;
  /// The color of the topic last touched.
  Color highlight = Color::Hex(0xFFD166);
  bool continued = false;
  /// Where the topics' voices are.
  VFS sounds;

  /// Lays out one button for each topic, with the picture "icon_" + topic from the lookup.
  void SetTopics(const std::vector<std::string>& topics, const VFS& vfs);
  /// Says "intro_" + the topic, without a "_cat" at its end, and marks its button.
  void OnIntroductoryButton(std::string name);
  void OnContinue() { continued = true; }
  std::vector<Ref<Object>> Buttons() const;

 private:
  std::vector<Ref<Image>> buttonsGridImagesBase;
};

TopicIntro& AddTopicIntro(const kit::Board& board);

}  // namespace brinko::pets
