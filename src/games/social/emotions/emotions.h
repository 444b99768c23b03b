#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/scene/object.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class Camera;
class Canvas;
}  // namespace brinko

namespace brinko::INTRA_LIN_1_Emotions {

inline constexpr std::string_view kSlug = "INTRA_LIN_1_Emotions";

/// The emotion situations: a room, a park, a street and a party, each a scene of its own, in which
/// the child says how the boy feels or chooses what he does.
class Challenge_INTRA_LIN_1_Emotions final : public kit::BaseGame, public ReadyAhead {
 public:
  enum class SCENE : int32_t { room, park, street, party };
  SCENE currentScene = SCENE::room;
  VFS vfs;

  /// Places the scene's content behind the loader, so that its first frames only draw.
  void MakeReady() override;
  void Start() override;
};

/// The template of a scene's content, such as "RoomLv01"; empty for a value out of range.
std::string_view TemplateOf(Challenge_INTRA_LIN_1_Emotions::SCENE scene);
std::string SceneName(Challenge_INTRA_LIN_1_Emotions::SCENE scene);

/// One choice of a situation: the name it is recorded under, the text it shows, and whether it is
/// a right one.
struct Choice {
  std::string_view name;
  std::string_view text;
  bool right;
};

/// What the boy lives through, and what the child may say of it.
struct Situation {
  /// The line that tells it, and asks.
  std::string_view line;
  std::vector<Choice> choices;
  /// What he holds or what stands by him, a picture of the flat set.
  std::string_view prop;
};

/// The situations of a scene, one task each.
const std::vector<Situation>& SituationsOf(Challenge_INTRA_LIN_1_Emotions::SCENE scene);
/// The card that a scene's answers are recorded on.
std::string_view CardOf(Challenge_INTRA_LIN_1_Emotions::SCENE scene);

/// Tells a scene's situations one after another: the boy, the line, and the choices to tap. A
/// right choice counts the task; after the last the scene hands over.
class Situations final : public Component {
 public:
  Challenge_INTRA_LIN_1_Emotions::SCENE scene = Challenge_INTRA_LIN_1_Emotions::SCENE::room;
  Ref<Object> choices;
  Ref<Object> boy;
  /// What stands by him in each situation, made with the scene and shown in its turn.
  std::vector<Ref<Object>> props;
  int current = 0;
  /// The choices can be tapped.
  bool asking = false;

  void Tap(int choice);
  void Start() override;

 private:
  Task Ask();
  Task Answered(bool right);
};

}  // namespace brinko::INTRA_LIN_1_Emotions
