/*
 * Adds small jittering faces along a trace. Each face is two objects: a holder, which a task flies
 * through the world, and the dot inside it, which shakes in the holder's local space, so that
 * neither motion overwrites the other. `addedDots` lists the holders added since it was last
 * emptied; when a stroke ends, either the list is dropped and they stay, or `Scatter` flies them
 * off and destroys them.
 */
#include "drawing/tracing/funny_dots.h"

#include <numbers>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr char kDotTemplate[] = "Prefabs/Drawing/FunnyDot";
constexpr Color kDotColors[] = {Color::Hex(0xFFB066), Color::Hex(0x8FE3B8), Color::Hex(0xA3D2FF),
                                Color::Hex(0xD3BFFF), Color::Hex(0xFFB8C6)};

Vec3 RandomDirection() {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  return {std::cos(angle), std::sin(angle), 0};
}

void BuildDot(Object& root) {
  root.MakeRect().SetSize(theme::Units(Vec2(12)));
  Image& body = root.Add<Image>(kDotColors[Random::Range(0, 5)]);
  body.SetRadius(theme::kRound);
  body.takesTouches = false;
  for (const float side : {-1.0f, 1.0f}) {
    Object& eye = root.AddRectChild("Eye");
    eye.Rect().SetSize(theme::Units(Vec2(3.2f)));
    eye.Rect().SetAnchoredPosition(theme::Units(Vec2(side * 2.2f, 1.2f)));
    Image& white = eye.Add<Image>(kWhite);
    white.SetRadius(theme::kRound);
    white.takesTouches = false;
    Object& pupil = eye.AddRectChild("Pupil");
    pupil.Rect().SetSize(theme::Units(Vec2(1.6f)));
    Image& dark = pupil.Add<Image>(theme::kInk);
    dark.SetRadius(theme::kRound);
    dark.takesTouches = false;
  }
}

}  // namespace

// `movt` falls from 1 to 0 at 3 to 5 a second, so a new spot is picked about every 0.2 to 0.33 s.
// Each frame mixes from the current place, not from a fixed start: at 0.9 the dot covers a tenth
// of the way left, and the share grows as `movt` falls.
void FunnyDot::Update() {
  movt -= Time::Delta() * Random::Range(3.0f, 5.0f);
  if (movt >= 0) {
    object->SetLocalPosition(glm::mix(movd, object->LocalPosition(), movt));
    return;
  }
  movd = rpos + RandomDirection() * shakeA;
  movt = 1;
}

Asset<ObjectTemplate> FunnyDotTemplate() {
  if (!Templates::Find(kDotTemplate)) Templates::Register(kDotTemplate, BuildDot);
  return Templates::Find(kDotTemplate);
}

void FunnyDots::OnTracePoint(Vec2 p) {
  const Vec2 gap = p - lastDotPoint;
  // Squares are compared, so a least distance of 0.05 is tested as 0.0025 without a root. After
  // `Restart` the last point is (-10, -10), far off the canvas, so the first point of a stroke
  // passes.
  if (glm::dot(gap, gap) <= minDotDistance * minDotDistance) return;
  if (!dynamic) {
    LogInfo("<challenge> - Dynamic NULL");
    return;
  }
  if (!dotsContainer) {
    LogInfo("<challenge> - pf NULL");
    return;
  }
  lastDotPoint = p;
  Object& holder = dotsContainer->AddRectChild("FunnyDot");
  holder.SetPosition(dotsContainer->Position() + RandomDirection() * cradius);
  Object& dot = (funnyDotPrefab ? funnyDotPrefab : FunnyDotTemplate())->Instantiate(holder);
  dot.SetLocalPosition({0, 0, 0});
  dot.Add<FunnyDot>();
  Run(Fly(holder, dynamic->Canvas2World(p), false));
  if (dotScreamClip) {
    AudioSource& voice = holder.Add<AudioSource>();
    voice.pitch = Random::Range(1.0f, 1.6f);
    voice.PlayOneShot(dotScreamClip, Random::Range(0.2f, 0.4f));
  }
  addedDots.push_back(holder);
}

void FunnyDots::Scatter() {
  for (const Ref<Object>& dot : addedDots) {
    if (dot) Run(Fly(dot, dot->Position() + RandomDirection() * cradius, true));
  }
  addedDots.clear();
}

Task FunnyDots::Fly(Ref<Object> dot, Vec3 to, bool thenGo) {
  constexpr float kFlight = 0.4f;
  const Vec3 from = dot->Position();
  for (float flown = 0; flown < kFlight;) {
    co_await NextFrame();
    // A game may clear its dots in mid-flight.
    if (!dot || dot->IsDoomed()) co_return;
    flown += Time::Delta();
    dot->SetPosition(glm::mix(from, to, std::min(flown / kFlight, 1.0f)));
  }
  if (thenGo) dot->Destroy();
}

// Flights are stopped before their holders are destroyed, and `Restart` lets the next trace begin
// with a dot at once.
void FunnyDots::Clear() {
  StopAllTasks();
  addedDots.clear();
  if (dotsContainer) dotsContainer->DestroyChildren();
  Restart();
}

}  // namespace brinko
