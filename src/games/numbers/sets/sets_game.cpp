/*
 * Lays out sets of objects in 3D views, each above a number box, and deals the number cards that
 * answer them. BuildSetsParts comes first, as it fills the references that the rest uses. A
 * question then runs through Set, Fill and Frame on a group, with the cards beside it. Touching a
 * set starts CountAloud, and ShowTotal finally replaces the sets with one larger set. The
 * `animating` flag keeps a second count from starting, and ClearGame stops the running count and
 * empties everything for the next question.
 */
#include "games/numbers/sets/sets_game.h"

#include <numbers>

#include "challenges/kit/banner.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::sets {
namespace {

constexpr int kRingLimit = 20;
constexpr int kRowLength = 10;
constexpr float kColumnStep = 0.22f;
constexpr float kRowStep = 0.26f;
constexpr float kCountPulse = 1.3f;
constexpr float kCheckSize = 0.09f;

/// How much larger than their size elsewhere the objects of a set of `amount` are drawn, so that
/// a few are easy to count and many still stand apart.
float Enlargement(int amount) {
  return amount <= 6 ? 1.5f : amount <= 14 ? 1.3f : 1.0f;
}

/// The box of a set's place, for any number of objects up to `amount`.
Bounds PlaceBox(int amount) {
  // A set of one, or an empty one, needs only the space round the centre.
  if (amount <= 1) return {{-0.3f, -0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}};
  if (amount <= kRingLimit) {
    // The 0.6 is the outer ring's 0.55 plus the largest jitter that Fill gives, 0.05. The rest
    // leaves room for the objects' own size: six objects get a half side of 0.75, twenty get 0.7.
    const float half = 0.6f + 0.1f * Enlargement(amount);
    return {{-half, -half, -0.3f}, {half, half, 0.3f}};
  }
  // Rounds up, so that a part row counts as a row: 21 objects take (21 + 9) / 10 = 3 rows, and
  // half the height is then 0.39 + 0.05 = 0.44.
  const int rows = (amount + kRowLength - 1) / kRowLength;
  const float halfHeight = rows * kRowStep / 2 + 0.05f;
  const float halfWidth = kRowLength * kColumnStep / 2 + 0.05f;
  return {{-halfWidth, -halfHeight - 0.1f, -0.3f}, {halfWidth, halfHeight - 0.1f, 0.3f}};
}

}  // namespace

void NumberEquation::Swap() {
  if (canSwap) std::swap(first, second);
}

Vec3 SetPlace(int index, int amount, float jitter) {
  if (amount > kRingLimit) {
    const int rows = (amount + kRowLength - 1) / kRowLength;
    const int row = index / kRowLength;
    const int column = index % kRowLength;
    // Rows fill from the top, left to right, centred on the origin, and jitter is not used. With
    // 25 objects, index 10 begins the middle of three rows, at x = -4.5 * 0.22 = -0.99 and y = 0.
    return {(column - (kRowLength - 1) / 2.0f) * kColumnStep, ((rows - 1) / 2.0f - row) * kRowStep,
            0};
  }
  // The first object takes the centre. Returning here also keeps an `amount` of zero out of the
  // division below when the index is 0.
  if (index == 0) return Vec3(0);
  // The step is in whole degrees, so that a set of seven leaves a small gap where it began.
  const float step = static_cast<float>(360 / amount);
  // Odd indexes go to the outer ring and even ones to the inner, so that neighbours in angle
  // differ in radius. With four objects and no jitter the step is 90 degrees: index 1 stands at
  // 180 on the outer ring, index 2 at 270 on the inner, index 3 at 360 on the outer.
  const float radius = (index % 2 == 1 ? 0.55f : 0.35f) + jitter;
  const float angle = glm::radians((index + 1) * step);
  return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}

// `amount` must be no less than the number of answers. From 0 to 5 with the answer 3 and an amount
// of 4, the others are 0, 1, 2, 4 and 5, of which three stay. A short range gives a smaller pool,
// and an answer outside the range is still added.
std::vector<int> OptionsPool(int from, int to, const std::vector<int>& answers, int amount) {
  std::vector<int> others;
  for (int n = from; n <= to; ++n) {
    if (std::ranges::find(answers, n) == answers.end()) others.push_back(n);
  }
  // Shuffled before the cut, so that chance decides which numbers stay. The second shuffle hides
  // the answers, which were put at the end.
  Random::Shuffle(others);
  if (Count(others) > amount - Count(answers)) others.resize(amount - Count(answers));
  std::vector<int> pool = others;
  pool.insert(pool.end(), answers.begin(), answers.end());
  Random::Shuffle(pool);
  return pool;
}

void SetGroup::Set(int newValue) {
  Clear();
  value = newValue;
  answered = false;
  // The same digits that DealCards gives to the card of this number, so zone and card can be
  // matched by name.
  zone->name = std::to_string(value);
  number->text = "?";
  // The total's group is built without a line.
  if (line) line->SetActive(false);
}

void SetGroup::ShowLine(const Object& target) {
  if (!line) return;
  // Rect sizes are local while positions are in the world. This factor turns half the zone's
  // height into a world distance, and below it turns the world length of the line back into a
  // local size.
  const float unit = zone->WorldScale().y;
  const Vec3 from = zone->Position() - Vec3(0, zone->Rect().Size().y / 2 * unit, 0);
  const Vec2 way = Vec2(target.Position() - from);
  RectTransform& rect = line->Rect();
  rect.SetPivot({0.5f, 1});
  rect.SetSize({3, 0.8f * glm::length(way) / unit});
  line->SetPosition(from);
  // The line hangs from the set, and swings toward the box.
  line->SetEuler({0, 0, glm::degrees(std::atan2(way.x, -way.y))});
  line->SetActive(true);
}

void SetGroup::Fill(std::string_view wordId, int amount, const VFS& vfs, bool normalizeId) {
  Object& stage = view->Stage();
  for (int i = 0; i < amount; ++i) {
    Object& thing = WordObjects::CreateExperience(
        wordId, {.vfs = &vfs, .container = stage, .normalizeId = normalizeId});
    // Added to the position that the object was created with, so that any offset of its own is
    // kept.
    thing.SetLocalPosition(thing.LocalPosition() +
                           SetPlace(i, amount, Random::Range(-0.05f, 0.05f)));
    thing.SetLocalScale(thing.LocalScale() * Enlargement(amount));
    objects.push_back(thing);
  }
}

void SetGroup::Frame(int largest) {
  // With no argument `largest` is 0 and the set's own count decides, so Fill has to come before
  // Frame.
  const Bounds box = PlaceBox(std::max(largest, Count(objects)));
  const Vec3 at = view->Stage().Position();
  view->FrameBounds({box.min + at, box.max + at}, 0.92f);
}

void SetGroup::ShowAnswer() {
  answered = true;
  number->text = std::to_string(value);
  // A second card of the same number, when both sets hold as many, belongs to the other set.
  zone->name = "answered";
  Tween::Scale(number->object, Vec3(1.25f), 0.2f).Easing(Ease::OutBack).PingPong(1);
}

void SetGroup::Clear() {
  for (const Ref<Object>& thing : objects) {
    if (thing) thing->Destroy();
  }
  objects.clear();
  view->Stage().DestroyChildren();
}

void SetsGame::ClearGame() {
  TurnGame::ClearGame();
  // Stopped before its objects are destroyed. A stopped count does not reach its last line, so the
  // flag is reset here by hand.
  counting.Stop();
  animating = false;
  for (const Ref<SetGroup>& group : groups) {
    group->Clear();
    // ShowTotal hides the zones, and the next question needs them again.
    group->zone->SetActive(true);
  }
  finalSet->Clear();
  finalPanel->alpha = 0;
}

void SetsGame::NextObject(std::span<const std::string> objects) {
  // The index starts at -1, so the first question takes entry 0. With three objects it goes 0, 1,
  // 2, 0. The list must not be empty.
  objectIndex = (objectIndex + 1) % Count(objects);
  objectId = At(objects, objectIndex);
}

void SetsGame::DealCards(const std::vector<int>& numbers) {
  for (const int n : numbers) {
    kit::SetText(cards->Deal(std::to_string(n)), std::to_string(n));
  }
}

kit::Clip SetsGame::NumberClip(int number) {
  return Clips::GetAudioClipTeacherNumber(std::to_string(number));
}

void SetsGame::OnPressCard(const std::string& name) {
  numCard = std::stoi(name);
  Say({NumberClip(numCard)});
}

void SetsGame::OnTouchedGroup(int gid) {
  // `gid` counts from 1, as bound in BuildSetsParts.
  if (animating || gid < 1 || gid > Count(groups)) return;
  animating = true;
  counting = Run(CountAloud(groups[gid - 1]));
}

Task SetsGame::CountAloud(Ref<SetGroup> group) {
  int said = 0;
  // A copy, because the count pauses between objects and the group's own list may be emptied
  // meanwhile.
  const std::vector<Ref<Object>> objects = group->objects;
  // Nothing left to count, in an empty set or one wholly marked "rotten", is said as zero.
  if (std::ranges::none_of(objects, [](const Ref<Object>& o) { return o->name != "rotten"; })) {
    Say({NumberClip(0)});
  }
  for (const Ref<Object>& thing : objects) {
    if (!thing || thing->name == "rotten") continue;
    if (!Tween::IsTweening(thing)) Say({NumberClip(++said)});
    Tween::Scale(thing, thing->LocalScale() * kCountPulse, 0.5f).PingPong(1);
    // A set can be counted again, and a mark left by an earlier count is kept instead of doubled.
    if (!thing->Find("Check")) {
      Object& mark = vfs.Require<ObjectTemplate>("check_mark")->Instantiate(thing);
      mark.name = "Check";
      mark.SetPosition(thing->Position() + Vec3(0, 0.13f, -0.15f));
      mark.SetEuler({0, 180, 0});
      // Divides out the object's own scale, so that marks look alike on all sizes: at a world
      // scale of 1.5 the local scale is 0.09 / 1.5 = 0.06.
      mark.SetLocalScale(Vec3(kCheckSize) / thing->WorldScale());
    }
    co_await Seconds(1.1f);
  }
  animating = false;
}

Task SetsGame::ShowTotal(int total, bool normalizeId) {
  Banner().HideMessageNow();
  Say({NumberClip(total)});
  // The total takes the place of the sets, in front of all that the question showed.
  for (const Ref<SetGroup>& group : groups) {
    group->Clear();
    group->zone->SetActive(false);
  }
  cards->Clear();
  finalPanel->object->SetAsLastSibling();
  // The order matters: Set empties the group and writes "?", Fill adds the objects, Frame measures
  // by their number, and ShowAnswer replaces the "?".
  finalSet->Set(total);
  finalSet->Fill(objectId, total, vfs, normalizeId);
  finalSet->Frame();
  finalSet->ShowAnswer();
  Ui::FadeGroup(finalPanel, 1, 1);
  sparkle->Play();
  // Nothing is awaited above, so a caller that awaits this goes on while the panel is still fading
  // in.
  co_return;
}

void BuildSetsParts(const kit::Board& board, SetsGame& game, int setCount) {
  const float width = setCount == 1 ? 120 : 80;
  for (int gid = 1; gid <= setCount; ++gid) {
    // One set stands in the middle, two stand left and right. A third would share the second's
    // place.
    const float x = setCount == 1 ? 0.5f : (gid == 1 ? 0.24f : 0.76f);
    Image& zone = theme::AddDropZone(
        board.area, "Set", {.x = x, .y = 0.7f, .w = width, .h = width + 26}, theme::kGreen);
    SetGroup& group = zone.object->Add<SetGroup>();
    group.zone = zone.object;
    group.view = theme::AddView3D(*zone.object, "Objects", {.y = 0.6f, .w = -8, .h = width - 8});
    Image& box = theme::AddPanel(*zone.object, "NumberBox", {.y = 0.12f, .w = 40, .h = 26},
                                 {.color = theme::kYellow, .radius = 8, .shadow = false});
    group.number =
        theme::AddLabel(*box.object, "Number", "?", {}, {.size = 16, .font = Typeface::PrintBold});
    group.line = theme::AddPanel(*zone.object, "Line", {.w = 3, .h = 10},
                                 {.color = theme::kGreen, .radius = 1, .shadow = false})
                     .object;
    group.line->SetActive(false);
    Button& button = zone.object->Add<Button>();
    button.onClick.Bind(game, &SetsGame::OnTouchedGroup, gid);
    game.groups.push_back(group);
  }
  Object& panel = *theme::AddPanel(board.area, "Total", {.y = 0.64f, .w = 170, .h = 150},
                                   {.color = kWhite.WithAlpha(0.95f)})
                       .object;
  game.finalPanel = panel.Add<CanvasGroup>();
  game.finalPanel->alpha = 0;
  // The panel lies over the sets even while invisible, so it must let touches through.
  game.finalPanel->blocksTouches = game.finalPanel->interactable = false;
  SetGroup& total = panel.Add<SetGroup>();
  total.zone = panel;
  total.view = theme::AddView3D(panel, "Objects", {.y = 0.58f, .w = -10, .h = 112});
  total.number = theme::AddLabel(panel, "Number", "", {.y = 0.1f, .w = 60, .h = 26},
                                 {.size = 20, .font = Typeface::PrintBold});
  game.finalSet = total;
  game.sparkle = AddStarBurst(panel);
  game.cards = board.Pills({.y = 0.1f, .h = 36}, {.cell = {30, 34}, .columns = 5, .spacing = 5},
                           {.size = 18, .radius = 10});
  kit::Piece& card = kit::MakePiece(*game.cards->model);
  card.onPress.Bind(game, &SetsGame::OnPressCard);
}

}  // namespace brinko::sets
