/*
 * Runs a game of picking, by ear, the English word that matches a Spanish one shown as a dark 3D
 * shape. Deal makes the shape, a hidden coloured copy and two boxes, and Ask names the word and
 * plays each box's English clip before input opens. The first press on a box repeats its clip and
 * a second one chooses it. A right choice runs Reveal, which flies the coloured copy from the box
 * onto the shape and then wins the turn.
 */
#include "games/grammar/cognates/cognates.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/tween.h"
#include "theme/art.h"
#include "theme/view_3d.h"

namespace brinko::cognates {
namespace {

constexpr CardCode kCard{"APCOG1"};

using Game = Challenge_LIN_VIS_Apply_Cognates_1;

const WordCognate kWords[] = {
    {1, "crocodile", "coconut"}, {1, "banana_2", "bathroom"}, {2, "gorilla", "gorgeous"},
    {2, "rock", "rocket"},       {2, "sun", "salt"},          {3, "lake", "late"},
    {3, "plant", "plan"},        {3, "flower", "flock"},
};
constexpr std::string_view kInstruction = "companion_select_cognate_that_corresponds_to_word";
constexpr float kWordSize = 3.6f;
constexpr float kBoxSize = 1.6f;
constexpr float kBoxSpacing = 2.5f;

/// A word's second name shares the object and the English name of its first.
std::string FirstName(const std::string& id) {
  // "banana_2" becomes "banana", the name used for both the model and the English clip.
  return ReplaceAll(id, "_2", "");
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  game.containerExperience = Object::Create("Word");
  game.containerExperience->SetPosition({0, 1, 0});
  game.containerBoxes = Object::Create("Boxes");
  game.containerBoxes->SetPosition({0, -2.6f, 0});
}

}  // namespace

std::span<const WordCognate> Words() {
  return kWords;
}

void Game::Prepare() {
  levels = {2, 3, 3};
  words = kit::Deck<WordCognate>(kWords, kit::WhenSpent::KeepLast);
  // The boxes' clips are looked up here and not in `vfs`, which serves the models.
  soundsVfsEN = VFS::InBundles({"/EN/"});
  aEnv = object->Add<AudioSource>();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // CreateBoxes positions each box by the size of this list, so it has to be emptied along with
  // the objects.
  boxes.clear();
  containerBoxes->DestroyChildren();
  containerExperience->DestroyChildren();
}

void Game::Deal() {
  current = words.Take(currentLevel + 1);
  experience3d = CreateWord();
  WordObjects::ColorizeExperience(*experience3d, kBlack, true);
  // The second copy keeps its colours and waits hidden for Reveal, because the first has been
  // blackened.
  revealed = CreateWord();
  revealed->SetActive(false);
  CreateBoxes();
}

Task Game::Ask() {
  ShowBoard();
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction) + " " +
                           kit::WordText(current.id) + ".");
  Banner().ShowMessage(0);
  co_await Seconds(Say({Sound(kInstruction), Sound(current.id)}) + 1);
  for (const Ref<LVAC_Box>& box : boxes) {
    Animate(*box);
    // Waiting for the clip's length and a second more keeps the two English words apart.
    co_await Seconds(LengthOf(box->audioClip) + 1);
  }
  Unlock();
}

/// Gives a holder, in whose middle the word's object is child 0.
Object& Game::CreateWord() {
  Object& holder = containerExperience->AddChild("Holder");
  Object& word =
      WordObjects::CreateExperience(FirstName(current.id), {.vfs = &vfs, .container = holder});
  // Fits the larger of the drawn width and height to kWordSize and moves the middle of the drawing
  // to the holder's. Bounds of 1.8 by 1.2 give a scale of 2, so the word is drawn 3.6 by 2.4. The
  // bounds predate the scaling, so the offset is scaled as well. A word without bounds stays as it
  // was created.
  if (const std::optional<Bounds> bounds = theme::DrawnBounds(word)) {
    const float scale = kWordSize / std::max(bounds->Size().x, bounds->Size().y);
    word.SetLocalScale(word.LocalScale() * scale);
    word.SetLocalPosition((word.Position() - bounds->Center()) * scale);
  }
  return holder;
}

void Game::CreateBoxes() {
  std::vector options{current.distractor, current.id};
  Random::Shuffle(options);
  for (const std::string& id : options) {
    Object& holder = containerBoxes->AddChild(id);
    // The list grows only at the end of each pass, so the boxes land at -0.5 * 2.5 = -1.25 and 0.5
    // * 2.5 = 1.25, evenly about the middle.
    holder.SetLocalPosition({(Count(boxes) - 0.5f) * kBoxSpacing, 0, 0});
    Object& model = vfs.Require<ObjectTemplate>("incognito_box")->Instantiate(holder);
    model.SetLocalEuler({0, 180, 0});
    model.SetLocalScale(kBoxSize);
    holder.Add<BoxCollider>(Vec3(kBoxSize));
    LVAC_Box& box = holder.Add<LVAC_Box>();
    box.audioClip = soundsVfsEN.Require<AudioClip>(FirstName(id));
    box.onPress.Bind(*this, &Game::OnPress);
    boxes.emplace_back(box);
  }
}

void Game::Animate(const LVAC_Box& box) {
  aEnv->Stop();
  aEnv->PlayOneShot(box.audioClip);
  // A pulse cut off halfway would leave the box enlarged, so the tween is cancelled and the scale
  // reset before the next one.
  Tween::Cancel(box.object);
  box.object->SetLocalScale(1);
  Tween::Scale(box.object, Vec3(1.2f), 0.5f).Easing(Ease::InOutSine).PingPong(1);
}

void Game::OnPress(LVAC_Box& box) {
  if (!IsAsking()) return;
  for (const Ref<LVAC_Box>& other : boxes) {
    // Pressing one box withdraws the first press on the other. Pressing A, B, A, A plays three
    // clips, and only the last press is judged.
    if (other->object != box.object) other->touched = false;
  }
  // exchange returns the old flag while setting it, so only a first press enters here. The flag
  // stays set after a wrong choice, so pressing that box again at once is judged again.
  if (!std::exchange(box.touched, true)) {
    Animate(box);
    return;
  }
  const bool correct = box.object->name == current.id;
  Record(box.object->name, correct, kCard.Unique());
  if (!correct) {
    PlayWrong();
    ShakeExperience(box.object->Child(0), true, 0.1f, 0.2f);
    return;
  }
  Lock();
  PlayRight();
  Run(Reveal(box.object->Position()));
}

Task Game::Reveal(Vec3 from) {
  const Vec3 place = experience3d->Position();
  const Ref<Object> flying = revealed;
  flying->SetActive(true);
  flying->SetPosition(from);
  // The holder is scaled, not the word in it, so the fitting done by CreateWord survives the
  // growth from 0 to 1.
  flying->SetLocalScale(0);
  Tween::Move(flying, place, 1).Easing(Ease::InOutSine);
  Tween::Scale(flying, Vec3(1), 1);
  // The dark shape shifts slightly in depth so that the two copies don't coincide when the
  // coloured one arrives.
  Tween::Move(experience3d, place + Vec3(0, 0, 0.1f), 0.5f);
  co_await Seconds(1);
  experience3d->SetActive(false);
  Win(WordObjects::AnimateExperience(flying->Child(0)) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Apply_Cognates_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kWords))});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::cognates
