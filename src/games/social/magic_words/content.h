#pragma once

#include <string>
#include <vector>

#include "games/social/magic_words/magic_words.h"
#include "platform/base/math.h"
#include "platform/scene/event.h"
#include "theme/place.h"

namespace brinko {
class AudioSource;
class BoxCollider;
class ObjectTemplate;
}  // namespace brinko

namespace brinko::courtesy {
class AudioManager;
class BrinqoCharacter;
class BrinqoMiniCharacter;
class DragUIButton;
class ValidateDraggedAnswer;
}  // namespace brinko::courtesy

namespace brinko::INTER_LIN_1_Magic_Words {
class BedroomLevel;
}  // namespace brinko::INTER_LIN_1_Magic_Words

namespace brinko::INTER_LIN_1_Magic_Words {

/// Registers the templates of the sixteen scenes' contents.
void RegisterContents();

// What the contents of the scenes are made of.

/// A model of the activity's bundle, as a child of `parent`, at that place and turned about y.
Object& AddModel(Object& parent, std::string_view name, Vec3 at, float yaw = 0);
courtesy::BrinqoCharacter& AddCompanion(Object& parent, Vec3 at, float yaw = 0);
courtesy::BrinqoMiniCharacter& AddBoy(Object& parent, Vec3 at, float yaw = 0);
/// An empty point of the scene, to look at or walk through.
Object& Marker(Object& parent, std::string name, Vec3 at);
/// A box to touch on a model, round what its meshes draw, in its own space. A box added bare to a
/// model's root, which draws nothing itself, is a unit one however small the model: the boxes of
/// things that stand near one another would then take each other's touches.
BoxCollider& AddTouchBox(Object& model);
/// A source on the object that plays a clip of the activity's.
AudioSource& AddVoice(Object& on, std::string_view key);
/// A companion line to be played by the manager's number, written on the banner as it is said.
void AddLine(courtesy::AudioManager& manager, std::string_view key);

/// Where answer `index` of `count` lies on the board: two to a row about its middle, apart on
/// every screen, the last alone in the middle of its row, the first row highest.
theme::Place AnswerPlace(int index, int count);

/// A question answered by dragging one of the phrase buttons onto the slot; the first phrase is
/// the right one. Each drop is recorded under the question's name on its card.
struct PhraseQuestion {
  courtesy::ValidateDraggedAnswer& slot;
  std::vector<Ref<courtesy::DragUIButton>> buttons;
};
PhraseQuestion AddPhraseQuestion(Object& parent, std::vector<courtesy::Phrases> phrases,
                                 std::string_view question, std::string_view card);

/// The question's buttons, in their boxes, and its slot: what shows it.
std::vector<Ref<Object>> PartsOf(const PhraseQuestion& question);

/// The bedroom's cast: the companion awake by the bed and asleep in it, the room, and the white
/// flash over the screen. Gives the companion asleep.
Object& AddBedroomCast(Object& root, BedroomLevel& level);

/// The room's own animation, whose events the bedroom relays to the scene: once the child's
/// greeting is taken, light sparkles over the bed for a moment.
void AddRoomBloom(BedroomLevel& level, courtesy::ValidateDraggedAnswer& slot);
/// The same, for each of the rooms made, at that event.
void AddRoomBloom(BedroomLevel& level, Event<>& answered, const std::vector<Ref<Object>>& rooms);

/// A speech bubble with a phrase, on the stage's canvas, hidden until shown.
Object& AddSpeechBubble(Object& parent, std::string name, Text text);

}  // namespace brinko::INTER_LIN_1_Magic_Words

namespace brinko::INTER_LIN_1_Magic_Words {

/// Counts the scene's task, once, and hands over to the next scene; scene events call it.
class TaskDone final : public Component {
 public:
  bool done = false;
  void Finish();
};

/// The scene's end, on the content's root.
TaskDone& AddTaskDone(Object& root);
/// The wrong sound, which a phrase slot plays at a wrong drop.
void SoundWrongDrops(courtesy::ValidateDraggedAnswer& slot);
/// Builds each scene's content; registered by the scene's name.
using ContentBuilder = void (*)(Object& root);
void RegisterContent(ActivityLevel level, ContentBuilder build);

void RegisterFirstContents();
void RegisterLastContents();
void RegisterThirdContents();
void RegisterSecondContents();

}  // namespace brinko::INTER_LIN_1_Magic_Words
