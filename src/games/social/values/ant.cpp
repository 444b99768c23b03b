#include <cmath>

#include "games/social/values/values.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "theme/place.h"

namespace brinko::values {
namespace {

/// How high the body bobs as the legs go, in design units, and how many steps a second.
constexpr float kBob = 2;
constexpr float kSteps = 4.5f;
constexpr float kPi = 3.14159265f;

}  // namespace

void Ant::Set(std::vector<Vec3> waypoints, Ref<Leaf> carried, Asset<AudioClip> walk,
              Asset<AudioClip> stand) {
  path = std::move(waypoints);
  index = 1;
  t = 0;
  // A copy that was stopped, or hurried on, when it last walked starts afresh.
  touched = false;
  speed = kSpeed;
  pace = 1;
  object->SetLocalPosition(path.front());
  Face(path[1]);
  leaf = std::move(carried);
  audioWalk = std::move(walk);
  audioTouch = std::move(stand);
  if (!audio) {
    audio = object->Add<AudioSource>();
    audio->volume = 0.2f;
    audio->playOnWake = false;
  }
}

void Ant::Stop() {
  touched = true;
  if (audio) {
    audio->Stop();
    audio->PlayOneShot(audioTouch);
  }
}

void Ant::Continue(float speedMultiplier) {
  touched = false;
  speed *= speedMultiplier;
  pace = speedMultiplier;
}

void Ant::Face(Vec3 towards) {
  const Vec3 way = towards - object->LocalPosition();
  if (way.x == 0 && way.y == 0) return;
  // The picture looks to the left; it turns to the side that it walks to, and leans up or down.
  const bool right = way.x > 0;
  const float lean = std::atan2(way.y, std::abs(way.x)) * 180 / kPi;
  Object& body = object->Child(0);
  body.SetLocalScale(Vec3(right ? -1 : 1, 1, 1));
  body.SetLocalEuler(Vec3(0, 0, (right ? 1 : -1) * std::clamp(lean, -35.0f, 35.0f)));
}

void Ant::Update() {
  if (path.empty() || touched) return;
  if (audio && !audio->IsPlaying()) {
    audio->clip = audioWalk;
    audio->loop = true;
    audio->Play();
  }
  const float delta = Time::Delta();
  t += delta * speed;
  const Vec3 from = path[index - 1];
  const Vec3 to = path[index];
  object->SetLocalPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
  Face(to);
  stride += delta * kSteps * pace;
  object->Child(0).SetLocalPosition(
      Vec3(0, std::abs(std::sin(stride * kPi)) * theme::Units(kBob), 0));
  if (t > 1) {
    if (index < static_cast<int>(path.size()) - 1) {
      t = 0;
      ++index;
    } else {
      object->SetActive(false);
      if (leaf) leaf->object->Destroy();
      leaf = {};
      path.clear();
      return;
    }
  }
  if (leaf) leaf->UpdatePosition(*this);
}

}  // namespace brinko::values
