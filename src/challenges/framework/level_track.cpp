/*
 * Builds a rounded panel with a progress bar, puts stars along the bar, and fades the whole in or
 * out. `SetPoints` fills the list that the star methods index, so it must run before them. Whether
 * a star is lit is kept only as the active state of its "Lit" child, while callers show the track
 * by setting `visible`, which `Update` follows.
 */
#include "challenges/framework/level_track.h"

#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPointSize = 17;
/// Of a track that has room for only so many stars at full size.
constexpr float kPointsThatFit = 8;

}  // namespace

LevelTrack& LevelTrack::AddTo(Object& parent, std::string name, const Place& place) {
  Object& frame = *AddPanel(parent, std::move(name), place, {.radius = kRound}).object;
  LevelTrack& track = frame.Add<LevelTrack>();
  track.group = frame.Add<CanvasGroup>();
  track.group->SetShown(false);
  track.bar = AddProgressBar(frame, "Track", {.w = -3.5f, .h = -3.5f}, Color::Hex(0x35C486));
  return track;
}

void LevelTrack::SetPoints(const std::vector<float>& shares) {
  for (const Ref<Object>& point : std::exchange(points, {})) {
    point->Destroy();
  }
  for (const float share : shares) {
    // Up to 8 stars keep the full 17; with 16 the factor is 8 / 16, so each is 8.5.
    const float size = kPointSize * std::min(1.0f, kPointsThatFit / Count(shares));
    // The new star is not in the list yet, so the first is "pointLvl2".
    Object& point = *AddPanel(*bar->object, fmt::format("pointLvl{}", PointCount() + 2),
                              {.x = share, .w = size, .h = size}, {.radius = kRound})
                         .object;
    AddIcon(point, "star", {.spanX = 0.8f, .spanY = 0.8f}, Darker(kMist, 0.12f));
    AddPicture(point, "Lit", Picture("Images/Challenges/star"), {.spanX = 1.15f, .spanY = 1.15f})
        .object->SetActive(false);
    points.emplace_back(point);
  }
}

bool LevelTrack::IsLit(int index) const {
  return Point(index).Find("Lit")->IsActiveSelf();
}

void LevelTrack::SetLit(int index, bool lit) {
  // Without this, lighting a lit star would restart its pop.
  if (IsLit(index) == lit) return;
  Object& star = *Point(index).Find("Lit");
  star.SetActive(lit);
  if (!lit) return;
  star.SetLocalScale(0);
  Tween::Scale(star, Vec3(1), 0.7f).Easing(Ease::OutElastic);
}

float LevelTrack::Fill() const {
  return bar->Share();
}

void LevelTrack::SetFill(float share) {
  bar->SetShare(share);
}

void LevelTrack::Update() {
  // Moves from the present alpha, so a change of `visible` halfway does not jump.
  group->alpha = MoveTowards(group->alpha, visible ? 1.0f : 0.0f, Time::kFrame / kFadeSeconds);
}

}  // namespace brinko
