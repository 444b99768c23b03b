/*
 * Runs the first group of scenes as timed sequences: a Start sets up the scene and its opening,
 * and the child's answer or drag then sets off what follows. Spoken lines are picked by their
 * index in an audio manager, so the order of the clips matters to the code here. BalloonWish and
 * TimeOfDayBedroom poll in Update instead, the latter choosing Level1d's room and calling its
 * answer handlers. Flags such as finished, caught and greeted are set before the closing steps, so
 * those run once.
 */
#include "games/social/magic_words/level1.h"

#include "challenges/kit/scene_chain.h"
#include "core/language.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/answer_bubbles.h"
#include "games/social/courtesy/balloons.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/scene_audio.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

using courtesy::BrinqoCharacter;

}  // namespace

// Level 1a

void Level1a::MovS::Start() {
  if (ch.anim) ch.anim->SetBool("walking", true);
}

void Level1a::MovS::End() {
  if (ch.anim) ch.anim->SetBool("walking", false);
}

void Level1a::MovS::Update() {
  // Scaled by the frame's time, so the pace does not hang on the frame rate: at a vel of 0.6, half
  // a second covers 0.3 units.
  ch.object->Translate(ch.object->Forward() * ch.vel * Time::Delta(), Space::World);
}

void Level1a::Start() {
  // onBump fires between the push and the pop of MovS, so comp is still in its walk when the bump
  // comes.
  a.On(0, [this] { comp->PushState(std::make_unique<MovS>(*comp)); })
      .On(2.6f,
          [this] {
            if (onBump) onBump();
          })
      .On(3, [this] { comp->PopState(); })
      .On(3.1f, [this] { comp->LookTo(cubes_c); })
      .On(3.5f,
          [this] {
            comp->GoSad();
            comp2->GoSad();
            comp2->LookTo(down_obj);
            comp->LookTo(cubes_c);
          })
      .On(5, [this] { comp->LookTo({}); })
      .On(6, [this] { companionAudio->PlayAudio(0); })
      .On(6.5f, [this] {
        comp2->LookTo(comp_look);
        comp->LookTo(mini_look);
        if (bubbles) bubbles->SetActive(true);
      });
  question->callback = [this] { Answered(); };
  PlaySequence(a);
}

void Level1a::Answered() {
  comp->GoHappy();
  comp2->GoHappy();
  mwutil->sorry->Play();
  // Emptied first, so that a further answer refills the sequence instead of adding a second
  // onAnswered to it.
  after.Clear();
  // The companion's line ends before the scene goes on.
  after.On(2, [] {}).On(2, [this] {
    if (onAnswered) onAnswered();
  });
  PlaySequence(after);
}

// Level 1b

void Level1b::Start() {
  kit::DisplayBarInStart(3.5f);
  // Dragging stays off while the chair moves to the first point by itself; Arrived turns it on.
  // The path needs at least one point, as both its ends are read here.
  chaircont->SetEnabled(false);
  target_e->Rect().SetAnchoredPosition(w2canvas(chaircont->points.back()->Position()));
  chairmov->GoTo(chaircont->points.front()->Position(), [this] { Arrived(); });
  chaircont->on_md = [this] { helpme_e->SetActive(false); };
  chaircont->on_mu = [this] {
    // Reached has hidden the call for help by then, and letting go afterwards must not bring it
    // back.
    if (finished) return;
    helpme_e->SetActive(true);
    PlaceOver(*helpme_e, bubble_src->Position());
  };
  chaircont->cb = [this] { Reached(); };
}

void Level1b::Arrived() {
  helpme_e->SetActive(true);
  chaircont->SetEnabled(true);
  PlaceOver(*helpme_e, bubble_src->Position());
  if (boyVoices) boyVoices->PlayAudio(0);
}

void Level1b::Update() {
  CLevel::Update();
  // The chair moves under the child's finger, so the bubble is placed anew each frame while it
  // shows.
  if (helpme_e && helpme_e->IsActive()) {
    PlaceOver(*helpme_e, bubble_src->Position());
  }
}

void Level1b::Reached() {
  if (finished) return;
  // Set before anything else: a second call would count the task again and replay the ending.
  finished = true;
  chaircont->SetEnabled(false);
  chaircont->drag = false;
  helpme_e->SetActive(false);
  target_e->SetActive(false);
  PlaceOver(*thanks_e, bubble_src->Position());
  success->Play();
  actionManager->AddTaskCompleted();
  if (const Ref<courtesy::OptionInfo> option = object->Get<courtesy::OptionInfo>()) {
    option->ProcessOption();
  } else {
    LogWarning("Not have OptionInfo added");
  }
  done.Clear();
  done.On(0.8f,
          [this] {
            thanks_e->SetActive(true);
            if (boyVoices) boyVoices->PlayAudio(1);
            if (totemAnimator) totemAnimator->SetEnabled(true);
            totem->SetActive(true);
            // The level comes in as a parameter, not a capture: parameters are kept in the
            // coroutine's frame, while captures would die with this temporary lambda at the first
            // co_await. The five seconds do not hold up LoadNextScene below.
            Run([](Level1b& self) -> Task {
              co_await Seconds(5);
              self.totem->SetActive(false);
            }(*this));
            kit::LoadNextScene();
          })
      .On(3, [] {});
  PlaySequence(done);
}

// Level 1c

void Level1c::Start() {
  kit::DisplayBarInStart(3);
  // Read before any turn, so that the later steps can bring comp back from towardsStand to the way
  // it faced.
  homeYaw = comp->object->Euler().y;
  comp->LookTo(mini_etg);
  opening
      .On(0,
          [this] {
            jumpAudio->Play();
            comp2->Jump();
            comp2->Reach();
          })
      .On(1,
          [this] {
            jumpAudio->Play();
            comp2->Jump();
          })
      .On(2,
          [this] {
            jumpAudio->Play();
            comp2->Jump();
          })
      .On(4, [this] { companionVoices->PlayAudio(3); });
  // This first step serves both variants. If the colour is asked, the sequence stops at the colour
  // buttons and setBalloonSelectedId plays the next one; if not, it runs on to FloatFromStand by
  // itself.
  b.On(2, [this] {
    Tween::Rotate(comp->object, {0, towardsStand, 0}, 0.3f);
    comp->mov = 1;
    comp->LookTo(bgen->object);
  });
  if (ask_balloon) {
    b.On(3.4f, [this] {
      comp->mov = 0;
      comp->LookTo(mini_etg);
      Tween::Rotate(comp->object, {0, homeYaw, 0}, 0.3f);
      companionVoices->PlayAudio(1);
      if (colours) colours->SetShown(true);
    });
    c.On(1.5f, [this] { comp->Reach(); }).On(2.4f, [this] { FloatChosen(); }).On(2.9f, [this] {
      comp2->anim->SetTrigger("reach_always");
    });
  } else {
    b.On(3.4f,
         [this] {
           comp->mov = 0;
           Tween::Rotate(comp->object, {0, homeYaw, 0}, 0.3f);
           comp->Reach();
         })
        .On(4.4f, [this] { FloatFromStand(); })
        .On(4.9f, [this] { comp2->anim->SetTrigger("reach_always"); });
  }
  PlaySequence(opening);
}

void Level1c::FillColourButtons() {
  const std::string language = Language::Code();
  // Button i stands for the balloon sel[i], and the shorter list sets the end: three buttons and
  // two balloons fill two buttons. The generator must have made its selection before this is
  // called.
  for (size_t i = 0; i < balloon_bubbles.size() && i < bgen->sel.size(); ++i) {
    courtesy::BalloonBubble& button = *balloon_bubbles[i];
    const courtesy::BalloonMagicWords& s = *bgen->sel[i];
    const courtesy::BalloonGenerator::ColorDef& d = bgen->colors[s.color_id];
    const std::string folder =
        d.word == courtesy::Phrases::Light_Blue && language == "ES" ? "ES" : language;
    button.audio->clip = Resources::Load<AudioClip>("Sounds/" + folder + "/C1/Colour/" +
                                                    std::string(courtesy::PhraseName(d.word)));
    button.word->SetWord(d.word);
    button.icon->sprite = bgen->balloon_def[s.shape_id].shape_icon;
    const Color normal = d.color.WithAlpha(1);
    // The button's colours tint its face; its word stays readable on it.
    button.object->Get<Image>()->color = kWhite;
    // Weighted brightness picks the word's colour: a yellow of (1, 0.9, 0.2) gives about 0.85 and
    // takes dark ink, a blue of (0.2, 0.4, 0.9) gives about 0.40 and takes white.
    const float light = 0.299f * d.color.r + 0.587f * d.color.g + 0.114f * d.color.b;
    if (const Ref<Label> label = button.word->object->Get<Label>()) {
      label->color = light > 0.6f ? theme::kInk : kWhite;
    }
    if (const Ref<Button> pressable = button.object->Get<Button>()) {
      pressable->colors.normal = normal;
      pressable->colors.pressed = {d.color.r - 0.1f, d.color.g - 0.1f, d.color.b - 0.1f, 1};
    }
    // FloatChosen uses this id as the index into sel, so it has to be the loop's own index.
    button.id = static_cast<int>(i);
  }
}

bool Level1c::AsksColour() const {
  return colours && colours->blocksTouches && balloon_selected_id < 0;
}

void Level1c::QuestionAnswered() {
  // Where the colour is asked, the reach and the child's voice wait for setBalloonSelectedId, so
  // they are not played twice.
  if (!ask_balloon) {
    comp2->Reach();
    childVoice->Play();
  }
  PlaySequence(b);
}

void Level1c::setBalloonSelectedId(courtesy::BalloonBubble& bb) {
  // A negative id means nothing is chosen yet. Only the first press counts; another would restart
  // the sequence and send a second balloon over.
  if (balloon_selected_id >= 0) return;
  balloon_selected_id = bb.id;
  if (colours) colours->SetShown(false);
  comp2->Reach();
  childVoice->Play();
  PlaySequence(c);
}

void Level1c::FloatChosen() {
  telekinesisAudio->Play();
  Object& g = *bgen->sel.at(balloon_selected_id)->object;
  courtesy::MovTo& mover = g.Add<courtesy::MovTo>();
  mover.vel = 10;
  // Kinematic, the body is left to the mover, and gravity does not pull against it on the way.
  if (const Ref<Rigidbody> body = g.Get<Rigidbody>()) body->isKinematic = true;
  mover.GoTo(balloon_target->Position(), [this, held = Ref<Object>(g)] {
    held->SetParent(companionMiniLeftHand, Keep::World);
    companionVoices->PlayAudio(2);
  });
}

void Level1c::FloatFromStand() {
  telekinesisAudio->Play();
  // Takes the balloon a quarter of the way into the list: 12 balloons give index 3, and fewer than
  // four give index 0. At least one must have been generated, or at() throws.
  const int k = static_cast<int>(bgen->generated.size()) / 4;
  Object& g = *bgen->generated.at(k)->object;
  courtesy::MovTo& mover = g.Add<courtesy::MovTo>();
  mover.vel = 10;
  // Kinematic, it keeps upright as it floats over.
  g.SetRotation(Quat(1, 0, 0, 0));
  comp->LookTo(g);
  if (const Ref<Rigidbody> body = g.Get<Rigidbody>()) body->isKinematic = true;
  mover.GoTo(balloon_target->Position(), [this, held = Ref<Object>(g)] {
    comp->LookTo(mini_etg);
    held->SetParent(companionMiniLeftHand, Keep::World);
    if (const Ref<courtesy::MovTo> done = held->Get<courtesy::MovTo>()) done->DestroyComponent();
    companionVoices->PlayAudio(2);
  });
}

// The balloon wished for

void BalloonWish::Begin() {
  if (begun) return;
  begun = true;
  // The phrases not given are gone by then.
  for (const Ref<Object>& gone : replaced)
    if (gone) gone->SetActive(false);
  // The catcher is moved to the companion's hand before the set-up is switched on, so it is in
  // place when the balloons appear.
  catcher->object->SetPosition(comp->object->Position() + hand);
  setUp->SetActive(true);
  voices->PlayAudio(askLine);
}

Ref<courtesy::BalloonDrag> BalloonWish::Chosen() const {
  for (const Ref<courtesy::BalloonDrag>& balloon : setUp->GetAllInChildren<courtesy::BalloonDrag>())
    if (balloon->isChosenOne) return balloon;
  return {};
}

std::vector<Ref<courtesy::BalloonDrag>> BalloonWish::Others() const {
  std::vector<Ref<courtesy::BalloonDrag>> others;
  for (const Ref<courtesy::BalloonDrag>& balloon : setUp->GetAllInChildren<courtesy::BalloonDrag>())
    if (!balloon->isExample && !balloon->isChosenOne) others.push_back(balloon);
  return others;
}

void BalloonWish::Update() {
  // snappingObject also marks that the handlers are connected: it is set once the chosen balloon
  // is found, so the connections below are made a single time.
  if (!begun || catcher->snappingObject) return;
  const Ref<courtesy::BalloonDrag> chosen = Chosen();
  if (!chosen) return;
  // The zone has set the balloons out: the hand catches the one wished for, as it is let go.
  catcher->snappingObject = chosen->object;
  chosen->OnReleased.Connect(*this, [this, chosen] {
    // A release counts as a catch only if the balloon has been marked as an example by then; let
    // go anywhere else, it changes nothing here.
    if (chosen->isExample) Caught();
  });
  for (const Ref<courtesy::BalloonDrag>& other : Others()) {
    // One taken to the companion is sent back to its place.
    other->OnReleased.Connect(*this, [this, other] {
      // The exact comparison holds only for a balloon put back on its very starting point, so one
      // dropped elsewhere makes no sound.
      if (!caught && other->object->Position() == other->initialPosition && wrong) wrong->Play();
    });
  }
}

void BalloonWish::Caught() {
  if (caught) return;
  caught = true;
  if (caughtSound) caughtSound->Play();
  comp->GoHappy();
  voices->PlayAudio(thanksLine);
  // The wish has come true: the thought goes.
  if (thought) thought->SetActive(false);
  for (const Ref<courtesy::BalloonDrag>& example : zone->balloonExamples)
    example->object->SetActive(false);
  // Others() returns a list of its own, so marking balloons as examples does not disturb the loop,
  // though a later call would leave them out. Each goes straight to awayHeight, with x and z kept.
  for (const Ref<courtesy::BalloonDrag>& other : Others()) {
    other->isExample = true;
    const Vec3 from = other->object->Position();
    courtesy::MovTo& away = other->object->Add<courtesy::MovTo>();
    away.vel = awaySpeed;
    away.GoTo({from.x, awayHeight, from.z}, [] {});
  }
}

// Level 1d

void Level1d::Start() {
  kit::DisplayBarInStart(3);
  init();
  SetAllActive(answers, false);
  if (night) {
    opening.On(3, [this] { companionAudio->PlayAudio(4); });
  } else {
    opening.On(wait_time, [this] {
      flashIn([this] {
        change();
        flashOut([this] { companionAudio->PlayAudio(4); });
      });
    });
  }
  PlaySequence(opening);
}

void Level1d::init() {
  // The flags are crossed: the room starts as the opposite of night, and change() comes later.
  // With night false, the night objects show first and the day objects are hidden.
  SetAllActive(objects_day, night);
  SetAllActive(objects_night, !night);
}

void Level1d::QuestionAnswered() {
  companionAudio->PlayAudioWithDelay(0);
  cha->Reach();
}

void Level1d::QuestionAnsweredNight() {
  flashIn([this] {
    change();
    flashOut([this] {
      companionAudio->PlayAudio(1);
      sleepingP->Slept();
    });
  });
}

bool TimeOfDayBedroom::Night() const {
  return target->timeOfDay() == courtesy::TimeOfDay::Night;
}

void TimeOfDayBedroom::Start() {
  // Level1d::Start reads night for its objects and its opening, so this has to be set before that
  // runs.
  level->night = level->skyNight = Night();
  level->UseRoom(Night() ? *nightRoom : *dayRoom);
  if (Night()) {
    // Both lines show the question as they end: only what is said changes places.
    courtesy::AudioArrayI18N& awake = level->companionAudio->audioClips.at(awakeLine);
    // With awakeLine at 4, PlayAudio(4) then says what stood at 5, while each clip keeps its own
    // finish event. Both clips must exist, or at() throws.
    courtesy::AudioArrayI18N& sleepy = level->companionAudio->audioClips.at(awakeLine + 1);
    std::swap(awake.languages, sleepy.languages);
    std::swap(awake.caption, sleepy.caption);
    std::swap(awake.speaker, sleepy.speaker);
  }
}

Ref<courtesy::BtnDragable> TimeOfDayBedroom::Right() const {
  for (const Ref<courtesy::BtnDragable>& bubble : bubbles)
    if (bubble && bubble->timeOfDay == target->timeOfDay()) return bubble;
  return {};
}

void TimeOfDayBedroom::Update() {
  if (greeted) return;
  heldAt.resize(bubbles.size());
  const Ref<courtesy::BtnDragable> right = Right();
  const Ref<courtesy::OptionInfo> option =
      right ? right->object->Get<courtesy::OptionInfo>() : Ref<courtesy::OptionInfo>();
  for (size_t i = 0; i < bubbles.size(); ++i) {
    courtesy::BtnDragable& bubble = *bubbles[i];
    if (bubble.isSelected) {
      // Remembered while held, because once let go the bubble may already have been sent back, and
      // its position would no longer tell where it was dropped.
      heldAt[i] = bubble.object->Position();
      continue;
    }
    // Taking the value empties the slot, so one release is judged once and not again in each later
    // frame.
    const std::optional<Vec3> dropped = std::exchange(heldAt[i], std::nullopt);
    if (!dropped || bubble.placed || bubble.timeOfDay == target->timeOfDay()) continue;
    // The other time's greeting, let go on the target: the target sends it back, and the scene
    // records the mistake on its question.
    const Vec3 at = target->answerBubble->object->Position();
    if (option && glm::distance(*dropped, at) < target->maxDistance) {
      // The mistake is recorded on the right greeting's option, which is marked wrong just for
      // this call. The flag must be restored, as the same option is processed again when the right
      // greeting is placed.
      option->optionCorrect = false;
      option->ProcessOption();
      option->optionCorrect = true;
    }
  }
  if (!right || !right->placed) return;
  greeted = true;
  if (option) option->ProcessOption();
  if (Night()) {
    level->QuestionAnsweredNight();
  } else {
    level->QuestionAnswered();
  }
  onGreeted.Emit();
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
