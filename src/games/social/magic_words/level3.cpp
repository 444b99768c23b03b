/*
 * Runs two scenes: cubes stacked in turn on a tower, and two talkers who clear the way for a
 * chair. In the first, NextCube passes the turn on, and both the child's drag and a partner's
 * flight end in OnCubePositioned, which counts the cube and calls NextCube again until
 * `cubesToPlace` is reached. The cubes and the level share `turn`, `ctarget` and each cube's
 * `posed` flag, which decide who may move what and where. In the second, the chair's arrival
 * brings up the question, and the answer sends the talkers off before the chair rolls on.
 */
#include "games/social/magic_words/level3.h"

#include <algorithm>

#include "challenges/kit/scene_chain.h"
#include "games/social/courtesy/actions.h"
#include "games/social/courtesy/characters.h"
#include "games/social/courtesy/scene_audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace brinko::INTER_LIN_1_Magic_Words {
namespace {

/// Where the top of a figure's head, hair and ears shows on the level's canvas, over its middle.
Vec2 HeadTop(const courtesy::CLevel& level, Object& figure) {
  const Ref<Object> head = figure.FindDeep("skull");
  // The height comes from the highest box corner as seen on the canvas, which under a tilted
  // camera need not be the highest in the world. The x is the mean of the boxes' centres, so that
  // a corner to one side does not pull the result off the middle.
  float middle = 0;
  int parts = 0;
  Vec3 highest{0};
  float highestY = -1e9f;
  for (const Ref<Renderer>& part : (head ? *head : figure).GetAllInChildren<Renderer>()) {
    const Bounds bounds = part->WorldBounds();
    middle += bounds.Center().x;
    ++parts;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose between min and max: 5, binary 101, takes max x, min y
      // and max z.
      const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x,
                    corner & 2 ? bounds.max.y : bounds.min.y,
                    corner & 4 ? bounds.max.z : bounds.min.z};
      const float y = level.w2canvas(at).y;
      if (y > highestY) {
        highestY = y;
        highest = at;
      }
    }
  }
  if (parts > 0) highest.x = middle / static_cast<float>(parts);
  return {level.w2canvas(highest).x, highestY};
}

}  // namespace

void PopCard::Show() {
  // Shrunk before it is made active, so the card does not appear at full size first.
  object->SetLocalScale(0.2f);
  object->SetActive(true);
  Tween::Scale(object, Vec3(1), 0.35f).Easing(Ease::OutBack);
  onShown.Emit();
}

void PopCard::ConvertAndDestroy() {
  if (!object->IsActive()) return;
  // The card stays active while it shrinks, so IsShown is still true for these 0.3 seconds.
  Tween::Scale(object, Vec3(0.01f), 0.3f).Easing(Ease::InBack).Then(*this, [this] {
    object->SetActive(false);
  });
}

// Level 3a

void Level3a::Start() {
  kit::DisplayBarInStart(1);
  turn = -1;
  for (const Ref<Object>& cube : cube_set) {
    Level3aCube& drag = cube->Add<Level3aCube>();
    drag.lev = *this;
    c_set.push_back(drag);
  }
  ctarget = cube_root->Position();
  tcube->SetPosition(ctarget);
  PlaceOver(*lets_share->object, bubble_src->Position());
  // NextCube advances the turn before it acts, so from 0 the first move goes to player 1. Two
  // players give 1, 0, 1, 0 for four cubes; three give 1, 2, 0, 1.
  turn = 0;
  if (boyVoices) boyVoices->PlayAudio(0);
  Fresh().On(0.1f, [this] { NextCube(true); });
  PlaySequence(*seq);
}

// Gives out seq1, then seq2, then seq1 again, each emptied. The steps themselves build what
// follows, as NextCube does, and clearing the sequence they run from would destroy the step in
// progress.
courtesy::ESequence& Level3a::Fresh() {
  // The sequence that runs is never the one being rebuilt.
  courtesy::ESequence& next = useFirst ? seq1 : seq2;
  useFirst = !useFirst;
  next.Clear();
  seq = &next;
  return next;
}

void Level3a::NextCube(bool first) {
  // A touch out of turn is noted by the cube and recorded here, when the turn next passes.
  // `optionCorrect` is false just for that record and then true again, so that the finished tower
  // still counts as a right answer.
  if (outOfTurn && oneTime) {
    if (const Ref<courtesy::OptionInfo> option = object->Get<courtesy::OptionInfo>()) {
      option->optionCorrect = false;
      option->ProcessOption();
      option->optionCorrect = true;
    } else {
      LogWarning("Not have OptionInfo added");
    }
    oneTime = false;
  }
  tcube->SetActive(false);
  if (t_id < cubesToPlace) {
    // The first cube goes on the root itself; with the default offset the next ones aim 0.22, 0.44
    // and 0.66 above it.
    if (!first) ctarget += cube_offset;
    turn = (turn + 1) % players;
    if (turn == 0) {
      PlaySequence(Fresh().On(1, [this] { your_turn->Show(); }));
      mini->LookTo(cam->object);
      if (ple) ple->LookTo(cam->object);
    } else {
      if (your_turn->IsShown()) your_turn->ConvertAndDestroy();
      PlaySequence(Fresh().On(1.2f, [this] { PartnersMove(); }));
    }
    tcube->SetPosition(ctarget);
    return;
  }
  your_turn->ConvertAndDestroy();
  sau->Play();
  if (ple) ple->Congratulations();
  actionManager->AddTaskCompleted();
  if (const Ref<courtesy::OptionInfo> option = object->Get<courtesy::OptionInfo>()) {
    option->ProcessOption();
  } else {
    LogWarning("Not have OptionInfo added");
  }
  mini->Congratulations();
  PlaySequence(Fresh().On(2, [this] { end_card->Show(); }).On(4, [] { kit::LoadNextScene(); }));
}

void Level3a::PartnersMove() {
  if (turn == 1) {
    mini->Reach();
  } else if (ple) {
    ple->Reach();
  }
  telekinesisAudio->Play();
  Ref<Level3aCube> g;
  // The loop does not stop at a match, so the last free cube of the set is taken. With none free
  // the method returns and the turn stays where it is.
  for (const Ref<Level3aCube>& cube : c_set)
    if (!cube->posed) g = cube;
  if (!g) return;
  if (turn == 1) {
    mini->LookTo(g->object);
  } else if (ple) {
    ple->LookTo(g->object);
  }
  // Marked before the flight, because a cube that is not posed is pulled back home by its own
  // Update.
  g->posed = true;
  PlaySequence(Fresh().On(0.6f, [this, g] {
    courtesy::MovToQ& flight = g->object->Add<courtesy::MovToQ>();
    flight.vel = 1;
    const Vec3 from = g->object->Position();
    // Three points: straight up or down to one unit above the spot's height, across at that
    // height, then down onto the spot, so the cube comes to the tower from above.
    flight.GoTo({from.x, ctarget.y + 1, from.z}, {ctarget.x, ctarget.y + 1, ctarget.z}, ctarget,
                [this, g] {
                  OnCubePositioned(*g);
                  lets_share->ConvertAndDestroy();
                });
  }));
}

bool Level3a::ChildsTurn() const {
  return turn == 0 && t_id < cubesToPlace && your_turn && your_turn->IsShown();
}

void Level3a::OnCubePositioned(Level3aCube& c) {
  c.posed = true;
  success->Play();
  // Counted before NextCube, which compares `t_id` with the number to place: the fourth of four
  // cubes makes it 4 and ends the game.
  t_id += 1;
  NextCube(false);
}

void Level3aCube::Start() {
  ini_p = object->Position();
  // The depth of the cube's home is kept for FingerPoint, so a drag moves the cube in a plane at
  // that distance from the camera.
  prev_z = Camera::Main()->WorldToScreen(ini_p).z;
}

Vec3 Level3aCube::FingerPoint() const {
  return Camera::Main()->ScreenToWorld(Vec3(Input::PointerPosition(), prev_z));
}

void Level3aCube::OnPress() {
  if (!posed && lev->turn == 0) {
    drag = true;
    lev->tcube->SetActive(true);
    // The drag adds up differences from this point, so the cube keeps its offset from the finger
    // and does not jump to it.
    lp = FingerPoint();
  } else {
    // A touch on a cube already placed comes here too, even in the child's own turn.
    lev->outOfTurn = true;
  }
}

void Level3aCube::OnRelease() {
  if (posed) return;
  lev->tcube->SetActive(false);
  drag = false;
}

void Level3aCube::Update() {
  if (posed) return;
  if (drag) {
    const Vec3 p = FingerPoint();
    object->SetPosition(object->Position() + p - lp);
    lp = p;
    const Camera& camera = *Camera::Main();
    const Vec2 here(camera.WorldToViewport(object->Position()));
    const Vec2 spot(camera.WorldToViewport(lev->ctarget));
    // Nearness is measured on the screen, without depth: (0.50, 0.40) and (0.56, 0.46) are about
    // 0.085 apart, within the default 0.1, so the cube snaps to the spot.
    if (glm::distance(here, spot) < lev->cdis_2d) {
      object->SetPosition(lev->ctarget);
      drag = false;
      lev->OnCubePositioned(*this);
    }
    return;
  }
  const Vec3 home = ini_p - object->Position();
  const float step = max_cube_Vel * Time::Delta();
  const float length = glm::length(home);
  // When the way left is no longer than one step, the cube is set exactly on its home. This also
  // covers a cube already there, whose length of 0 must not be divided by.
  object->SetPosition(length <= step ? ini_p : object->Position() + home / length * step);
}

// Level 3b

void Level3b::Start() {
  kit::DisplayBarInStart(4.5f);
  // The two clouds stand side by side over the tallest head of the scene, the boy's too, each over
  // its talker, or as near over it as leaves a gap between them.
  constexpr float kOverHeads = 3;
  constexpr float kBetween = 4;
  Vec2 first = HeadTop(*this, *ple1->object);
  Vec2 second = HeadTop(*this, *ple2->object);
  const float above = std::max({first.y, second.y, HeadTop(*this, *mini->object).y}) + kOverHeads;
  const float apart = talkingCloud1->object->Rect().LocalRect().size.x + kBetween;
  // References, so that moving the left or right place moves the cloud of the talker it belongs
  // to.
  Vec2& left = first.x <= second.x ? first : second;
  Vec2& right = first.x <= second.x ? second : first;
  if (right.x - left.x < apart) {
    // Both are spread evenly about their middle: with a cloud 20 wide, `apart` is 24, and places
    // at 10 and 20 become 3 and 27.
    const float middle = (left.x + right.x) / 2;
    left.x = middle - apart / 2;
    right.x = middle + apart / 2;
  }
  PlaceAt(*talkingCloud1->object, {first.x, above});
  PlaceAt(*talkingCloud2->object, {second.x, above});
  for (const Ref<Object>& shown : answers)
    shown->SetActive(false);
  auto come = std::make_unique<courtesy::PathFollow>(chair, toV3(mini_path1), mini_vel);
  come->callback = [this] {
    for (const Ref<Object>& shown : answers)
      shown->SetActive(true);
    companionVoices->PlayAudio(0);
  };
  mini->PushState(std::move(come));
}

void Level3b::QuestionAnswered() {
  Run([](Level3b& self) -> Task {
    co_await Seconds(0.5f);
    self.perm->Play();
  }(*this));
  after.Clear();
  after.On(1.4f, [] {})
      .On(1,
          [this] {
            talkingCloud1->ConvertAndDestroy();
            talkingCloud2->ConvertAndDestroy();
            ple2->PushState(std::make_unique<courtesy::PathFollow>(
                ple2->object, toV3(ple_path2), ple2->vel, ple2->anim, "walking"));
          })
      .On(2.4f,
          [this] {
            ple1->PushState(std::make_unique<courtesy::PathFollow>(
                ple1->object, toV3(ple_path1), ple1->vel, ple1->anim, "walking"));
          })
      .On(4, [this] {
        auto roll = std::make_unique<courtesy::PathFollow>(chair, toV3(mini_path2), mini_vel);
        // The last action and line wait for the chair to reach the end of its second path, however
        // long that takes.
        roll->callback = [this] {
          actionManager->ActivateAction(1);
          companionVoices->PlayAudio(1);
        };
        mini->PushState(std::move(roll));
      });
  PlaySequence(after);
}

}  // namespace brinko::INTER_LIN_1_Magic_Words
