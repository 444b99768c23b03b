/*
 * Runs the pieces that the child handles in the recycling game and reports what was done with them
 * to the game. A tapped Trash passes itself to the game. A Trash2D collects the bins it touches in
 * each frame and, while dragged, keeps the nearest as its choice; letting go turns that choice
 * into a right or wrong answer. Bins share their counts by material in one static map, and the
 * copy holds the shared NoGyro lock during a drag. Displacer and Arrow25D handle movement and
 * pointing.
 */
#include "games/nature/recycling/recycle_pieces.h"

#include "challenges/widgets/cameras/touch_cameras.h"
#include "games/nature/recycling/recycle.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

/// Highlights draw after everything else that is see-through.
constexpr int kHighlightQueue = 3299;

Vec3 Flat(Vec3 v) {
  return {v.x, 0, v.z};
}

}  // namespace

void Trash::Start() {
  if (hl_mat) hl_mat->renderQueue = kHighlightQueue;
}

// One pulse runs `emr` down from `em_time` to 0, and the sine takes the alpha from 0 up to its
// peak and back to 0. With the defaults, that is 0.5 s of pulse, then a wait of 0.5 s. Clearing
// `hl_active` stops new pulses but lets a running one fade out.
void Trash::Update() {
  if (!hl_mat) return;
  if (emr > 0) {
    emr = std::max(emr - Time::Delta(), 0.0f);
    hl_mat->color = em_color.WithAlpha(std::sin(emr / em_time * kPi) * em_amount * em_color.a);
    if (emr == 0) emt = 1 / em_freq;
  } else if (par && par->hl_active) {
    emt -= Time::Delta();
    if (emt <= 0) emr = em_time;
  }
}

// The count is shared by all pieces. Starting from 0, taps one and two speak, the third is silent
// and leaves the count at 1, so from then on speech and silence alternate.
void Trash::OnPressClick() {
  if (!par) return;
  if (numAudio == 2) {
    numAudio = 0;
  } else if (par->compSound) {
    par->compSound->clip = par->SoundOf(par->soundsProEnvironment[Random::Range(0, 2)]);
    par->compSound->Play();
  }
  ++numAudio;
  par->OnTrashTouched(*this);
}

Vec3 Trash2D::projectPointer(const Camera& c) const {
  const Ray ray = c.ScreenRay(Input::PointerPosition());
  const Vec3 normal = c.object->Forward();
  const float along = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would divide by nearly zero, so the copy stays where it is.
  if (std::abs(along) < 1e-6f) return object->Position();
  const float distance = glm::dot(object->Position() - ray.origin, normal) / along;
  return ray.At(distance);
}

void Trash2D::Start() {
  start_scale = object->LocalScale();
}

void Trash2D::OnPress() {
  drag = true;
  NoGyro::locked = true;
  if (arrows_go) arrows_go->SetActive(false);
}

void Trash2D::Touching() {
  currentCollisions.clear();
  // The radius is turned into world units and shrinks along with the copy.
  const float reach = radius * object->Parent()->WorldScale().x * object->LocalScale().x;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(object->Position(), reach)) {
    // A bin may have several colliders but is listed once.
    if (const Ref<Container> container = collider->object->GetInParents<Container>();
        container && std::ranges::find(currentCollisions, container) == currentCollisions.end())
      currentCollisions.push_back(container);
  }
}

void Trash2D::Choose() {
  Ref<Container> nearest;
  float least = std::numeric_limits<float>::infinity();
  for (const Ref<Container>& container : currentCollisions) {
    // The bin's x is scaled by its parent to compare with the copy's: bins at 0.1 and 0.5 under a
    // scale of 0.5 count as 0.05 and 0.25, so a copy at 0.2 picks the second.
    const float across = std::abs(container->object->LocalPosition().x *
                                      container->object->Parent()->LocalScale().x -
                                  object->LocalPosition().x);
    if (across < least) {
      least = across;
      nearest = container;
    }
  }
  // Without this return the bin's name would restart in every frame of the drag.
  if (nearest == cur) return;
  if (nearest) nearest->PlayContainerName();
  if (cur) cur->Deselect();
  cur = nearest;
  if (cur) cur->Select();
}

void Trash2D::Update() {
  Touching();
  if (drag) {
    object->SetPosition(projectPointer(*cam));
    Choose();
  } else {
    object->Rotate(rot_vel * Time::Delta(), Space::World);
    const Vec3 d = src_pos - object->LocalPosition();
    if (glm::length(d) > 0.000001f) {
      object->SetLocalPosition(object->LocalPosition() +
                               glm::normalize(d) *
                                   std::min(glm::length(d), Time::Delta() * ret_vel));
    } else if (!std::exchange(in_place, true)) {
      // Reached once per arrival, because `in_place` stays set until the next release.
      if (par && par->timesIncorrect != 2) {
        if (const Ref<AudioSource> voice = object->Get<AudioSource>()) voice->Play();
      }
    }
  }
  if (cset && cset->ground_line) {
    const float ground = cset->ground_line->LocalPosition().y;
    const float home = src_pos.y - ground;
    if (std::abs(home) > 1e-6f) {
      // Full size at home and half at the ground line: with home 0.4 above the line, a copy 0.2
      // above it gets 0.75. Scaling from `start_scale` keeps the frames from compounding.
      object->SetLocalScale(start_scale *
                            ((object->LocalPosition().y - ground) / home * 0.5f + 0.5f));
    }
  }
}

void Trash2D::OnRelease() {
  if (arrows_go) arrows_go->SetActive(true);
  drag = false;
  in_place = false;
  NoGyro::locked = false;
  if (!cur) return;
  // The choice is cleared before the game is told, so the next drag starts with none.
  const Ref<Container> chosen = std::exchange(cur, {});
  chosen->Deselect();
  if (!par) return;
  if (chosen->type == type) {
    chosen->SetCount(chosen->Count() + 1);
    par->OnCorrectContainer();
  } else {
    par->OnIncorrectContainer();
  }
}

void Trash2D::Kill() {
  object->Destroy();
  NoGyro::locked = false;
}

void Trash2D::OnDestroy() {
  // Releases the lock only if this copy's own drag took it.
  if (drag) NoGyro::locked = false;
}

void Container::Start() {
  // Picks up the count left by an earlier bin of the same material; with none stored, the current
  // count is kept.
  if (const auto found = counts.find(type); found != counts.end()) count = found->second;
  SetCount(count);
}

void Container::SetCount(int value) {
  counts[type] = value;
  count = value;
  if (count_display) count_display->text = Text(std::to_string(value));
}

void Container::SetAudioContainer(Asset<AudioClip> clip) {
  object->GetOrAdd<AudioSource>().clip = std::move(clip);
}

void Container::PlayContainerName() {
  if (const Ref<AudioSource> voice = object->Get<AudioSource>()) voice->Play();
}

void Container::Glow(Color color) {
  for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>()) {
    // The count's text keeps its own look.
    if (renderer.As<Text3D>()) continue;
    renderer->GetMaterial()->emission = color;
  }
}

void Container::Select() {
  Glow(em_color);
}

void Container::Deselect() {
  Glow(kBlack);
}

void Displacer::Update() {
  Vec3 d = target - object->Position();
  if (glm::length(d) > near_th) {
    // Stops at `near_th` from the target rather than on it: at 1.05 away with a threshold of 1,
    // the step is at most 0.05.
    const Vec3 step =
        glm::normalize(d) * std::min(glm::length(d) - near_th, max_vel * Time::Delta());
    object->SetPosition(object->Position() + step);
    d = step;
  }
  // For a level `d` this is a quarter turn about the vertical, the way to step aside. A zero `d`
  // can't be normalized and gives no sidestep.
  const Vec3 q =
      glm::length(Vec3(d.z, d.y, -d.x)) > 0 ? glm::normalize(Vec3(d.z, d.y, -d.x)) : Vec3(0);
  const float minDistance = par ? par->min_residue_distance : 1;
  for (const Ref<Trash>& residue : residues) {
    if (!residue) continue;
    const Vec3 away = object->Position() - residue->object->Position();
    if (glm::length(Flat(away)) >= minDistance) continue;
    // Picks the side that leads away from the waste; waste dead ahead gives 0 and counts as
    // positive, so a side is still chosen.
    const float sign = glm::dot(q, away) < 0 ? -1.0f : 1.0f;
    object->SetPosition(object->Position() + q * sign * sep_vel * Time::Delta());
  }
}

void Arrow25D::SetPoints(Vec3 A, Vec3 B, float fac, Ref<Object> cam) {
  if (!cam && Camera::Main()) cam = Camera::Main()->object;
  // Both ends move toward the middle: points 0 and 10 with 0.8 become 1 and 9.
  if (fac < 1) {
    const Vec3 middle = (A + B) / 2.0f;
    A = middle + (A - middle) * fac;
    B = middle + (B - middle) * fac;
  }
  object->SetPosition(A);
  const Vec3 toCamera = cam ? cam->Position() - A : -kForward;
  object->LookAt(B, glm::length(toCamera) > 0 ? glm::normalize(toCamera) : kUp);
  object->SetLocalScale(1);
  const float length = glm::distance(A, B) * scale + offset;
  if (const Ref<Object> shaft = object->FindDeep("shaft")) shaft->SetLocalScale({1, 1, length});
  if (const Ref<Object> tip = object->FindDeep("tip")) tip->SetLocalPosition({0, 0, length});
}

}  // namespace brinko::NAT_KIN_1_Recycle
