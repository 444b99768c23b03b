/*
 * Plays a subtraction as a story: a set is shown whole, some of its objects are marked as gone,
 * and the child drops the card of what remains on it. Deal fills the board, Ask tells the story,
 * marks the objects and unlocks the cards, and OnDrop or OnMiss judges the answer. A right card
 * starts FinalPhase, which tells the ending, shows the remainder as a set of its own and wins the
 * question. The variant chosen in Prepare steers all of these, so it must be set first.
 */
#include "games/numbers/subtraction_sets/subtraction_sets.h"

#include <set>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "content/word_objects.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/object_template.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"

namespace brinko::subtraction_sets {
namespace {

using Game = Challenge_MAT_VIS_1_Subtraction_Sets;

constexpr const char* kScene = "Challenge_MAT_VIS_1_Subtraction_Sets";
constexpr Color kSpoiled{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 100 / 255.0f};
constexpr Color kStrike{1, 0, 0, 1};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  sets::BuildSetsParts(board, game, 1);
  // Comes after BuildSetsParts, which creates the cards' model and binds its press; dropping and
  // missing are added to that same model.
  kit::Piece& card = kit::MakePiece(*game.cards->model);
  card.onDrop.Bind(game, &Game::OnDrop);
  card.onMiss.Bind(game, &Game::OnMiss);
}

/// A card for each activity, which expects a question for each number that its recorded
/// questions hold.
int Questions(const Variant& variant) {
  std::set<int> numbers;
  for (const NumberEquation& equation : variant.equations) {
    // The set keeps each number once: 5 - 2 and 5 - 3 give 2, 3 and 5, so three questions. Both
    // numbers count because OnDrop and OnMiss record both.
    if (variant.Records(equation)) numbers.insert({equation.first, equation.second});
  }
  return Count(numbers);
}

}  // namespace

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = {3, 3, 4};
  equations = kit::Deck<NumberEquation>(variant->equations);
  // The puff that rises from a vehicle taken away is made ready behind the loader, hidden.
  if (variant->kind == Kind::Vehicles)
    vfs.Require<ObjectTemplate>("smoke")->Instantiate(object).SetActive(false);
}

void Game::ClearGame() {
  SetsGame::ClearGame();
  phase.Stop();
  oneTime = false;
}

void Game::Deal() {
  // Levels in the equations count from 1.
  current = equations.Take(currentLevel + 1);
  NextObject(variant->objects);
  // The set is named for what remains but filled with what there was: for 5 - 2 it waits for the
  // card 3 and shows five objects. Set goes first because it empties the group.
  groups[0]->Set(current.GetResponse());
  groups[0]->Fill(objectId, current.first, vfs, true);
  // The story spoils some of the fruits as it is told: one spoiled already stands hidden in the
  // first, and goes with it, so that the board is made ready with the look that they take then.
  if (variant->kind == Kind::Fruits && !groups[0]->objects.empty()) {
    Object& look = WordObjects::CreateExperience(
        objectId, {.vfs = &vfs, .container = *groups[0]->objects.front(), .normalizeId = true});
    WordObjects::ColorizeExperience(look, kSpoiled, true);
    look.SetActive(false);
  }
  DealCards(OptionsPool(*variant, current.GetResponse()));
}

float Game::Tell(const Spoken& spoken, float delay) {
  std::vector<kit::Clip> clips;
  for (const std::string& clip : spoken.clips) {
    // A name such as "#7" stands for the teacher saying 7; other names are looked up as sounds.
    clips.push_back(clip.starts_with('#') ? NumberClip(std::stoi(clip.substr(1))) : Sound(clip));
  }
  if (!spoken.text.IsEmpty()) {
    Banner().SetLinesByLeght(spoken.text);
    Banner().ShowMessage(0);
  }
  if (delay <= 0) return Say(clips, 0);
  float length = 0;
  for (const kit::Clip& clip : clips) {
    // A clip that is missing adds no time.
    if (clip) length += clip->Length();
  }
  // The lambda captures nothing and takes all it needs as parameters, which live in the
  // coroutine's frame. Captures would be gone with the temporary lambda once the task first waits.
  Run([](Game& game, std::vector<kit::Clip> clips, float delay) -> Task {
    co_await Seconds(delay);
    game.Say(clips, 0);
  }(*this, std::move(clips), delay));
  // The length of the clips alone, without the delay.
  return length;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  groups[0]->Frame();
  cards->Freeze();
  ShowBoard(0.5f);
  co_await Seconds(Tell(Story(*variant, current, objectId)));
  // Only once the story is told. From here a touch on the set counts just the objects that remain,
  // since CountAloud skips the marked ones.
  Mark();
  Spoken question = Question(*variant, current, objectId);
  // With no text, Tell leaves the banner alone, and the question is only spoken.
  question.text = {};
  co_await Seconds(Tell(question, 0.5f));
  Unlock();
}

void Game::Mark() {
  const std::vector<Ref<Object>>& objects = groups[0]->objects;
  // Marks from the front of the list, where the object in the centre comes first. The second bound
  // keeps the index inside the list.
  for (int i = 0; i < current.second && i < Count(objects); ++i) {
    Object& thing = *objects[i];
    thing.name = "rotten";
    switch (variant->kind) {
      case Kind::Fruits:
        WordObjects::ColorizeExperience(thing, kSpoiled, true);
        break;
      case Kind::Balls: {
        WordObjects::CrossOutExperience(thing, kStrike, 0.1f);
        Vec3 scale = thing.LocalScale();
        scale.x /= 2;
        thing.SetLocalScale(scale);
        break;
      }
      case Kind::Vehicles: {
        // A puff as large as the vehicle, rising from it.
        Object& smoke = vfs.Require<ObjectTemplate>("smoke")->Instantiate(thing);
        smoke.SetLocalPosition({0, 0.3f, 0});
        smoke.SetLocalScale(0.9f);
        smoke.name = "Smoke";
      }
        WordObjects::CrossOutExperience(thing, kStrike, 0.1f);
        break;
    }
  }
}

void Game::OnDrop(kit::Piece& card, Object& zone) {
  // A drop anywhere but on the set counts as a miss, just like a wrong number.
  if (&zone != groups[0]->zone.Get() || !card.Fits(zone)) {
    OnMiss();
    return;
  }
  Lock();
  // Keeps touches from starting a count during the ending; ClearGame resets it.
  animating = true;
  groups[0]->ShowAnswer();
  card.object->Destroy();
  if (variant->Records(current)) {
    Record(std::to_string(current.first), true, kit::CardNamed(variant->Card()));
    Record(std::to_string(current.second), true, kit::CardNamed(variant->Card()));
  }
  PlayRight();
  phase = Run(FinalPhase());
}

void Game::OnMiss() {
  // Misses outside the asking, such as during the story, have no effect.
  if (!IsAsking()) return;
  Say({kit::Effect("Touch/card_wrong")});
  // The sound comes at each miss, but only the first of a question is recorded. ClearGame allows
  // it again.
  if (oneTime || !variant->Records(current)) return;
  oneTime = true;
  Record(std::to_string(current.first), false, kit::CardNamed(variant->Card()));
  Record(std::to_string(current.second), false, kit::CardNamed(variant->Card()));
}

Task Game::FinalPhase() {
  co_await Seconds(2);
  co_await Seconds(Tell(Ending(*variant, current, objectId)) + 1);
  co_await ShowTotal(current.GetResponse(), true);
  // With a remainder of zero there is nothing to animate, and the phase goes straight on to the
  // pause.
  for (const Ref<Object>& thing : finalSet->objects) {
    co_await Seconds(0.2f);
    WordObjects::AnimateExperience(thing, 0, false);
  }
  co_await Seconds(3);
  Ui::FadeGroup(finalPanel, 0, 1);
  Win(1.5f);
}

void Register() {
  // All variants share one scene; each entry gets its own card with the number of questions
  // expected on it.
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.scene = std::string(kScene), .build = BuildScene},
                        [](const Variant& variant, Activity& entry) {
                          entry.cards = OneCard(variant.cardCode, Questions(variant));
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::subtraction_sets
