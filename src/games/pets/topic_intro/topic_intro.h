#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {
class Button;
class PetRealistic;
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

/// A pet game that first shows its topics: until the child goes on, then its pet in 3D.
class IntroducedPetGame : public kit::TurnGame {
 public:
  Ref<TopicIntro> intro;
  Ref<Object> container3d;
  Ref<PetRealistic> obj3dPet;
  /// While set, what the child touches does nothing.
  bool blockInteraction = true;

 protected:
  /// The first time, the topics, until the child goes on; then the board, locked.
  Task IntroduceOnce(std::string_view welcome);
  /// The pet, once, in the container: one of these, fitted to a sphere and turned.
  void SpawnPet(const std::vector<std::string>& pets, float turn);
  virtual void OnIntroduced() {}

 private:
  bool introduced = false;
};

}  // namespace brinko::pets
