/*
 * Runs a game of stages in which clouds with value words are dropped on a land to bring citizens
 * into its community. BuildScene lays out the objects and the hidden models, Prepare fills in
 * pictures and the first citizens, and then each turn goes through Deal, which picks the values,
 * and Ask, which brings in the clouds. A drop on the land moves one citizen between
 * internalCitizen and outsideCitizen, and the size of the first list sets how large the land is.
 * When the turn's good values are all on the land, the game either deals again or, with the
 * community complete, goes on to the next stage.
 */
#include "games/social/inclusion/inclusion.h"

#include <algorithm>
#include <cmath>

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "core/brinko_info.h"
#include "core/complexity.h"
#include "core/texts.h"
#include "games/social/faces.h"
#include "games/social/little_characters.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::inclusion {
namespace {

using Game = Challenge_INTER_LIN_1_Inclusion_Values;
using social::FaceExpressionUIController;

constexpr CardSet kCards{"CAC_RPEIS", {{"UAC_RPES", 28}, {"UAC_RPIS", 28}}};
constexpr std::string_view kIntro = "companion_help_me_create_inclusive_and_diverse_community";
constexpr std::string_view kInstruction = "companion_add_good_values_to_include_citizen";
constexpr std::string_view kLandName = "Land";
constexpr float kPi = 3.14159265f;

// Each name serves as the text id, the cloud's object name and, without "value_", the sound clip,
// so the prefix must stay. A name belongs in one list only, as IsGood looks at this one alone.
constexpr std::string_view kGoodValues[] = {
    "value_give",          "value_help",       "value_empathy",    "value_friendship",
    "value_effort",        "value_will",       "value_fun",        "value_cheer_up",
    "value_friendly",      "value_love",       "value_mercy",      "value_compassionate",
    "value_educated",      "value_honest",     "value_democratic", "value_optimism",
    "value_collaboration", "value_fellowship", "value_team",       "value_dedication",
    "value_planification", "value_objectives", "value_hope",       "value_resilience",
    "value_goals",         "value_optimism",   "value_commitment", "value_confidence",
    "value_motivation"};
constexpr std::string_view kBadValues[] = {
    "value_hate",          "value_envy",          "value_selfishness",
    "value_advantage",     "value_destroy",       "value_violence",
    "value_opportunism",   "value_confrontation", "value_disrespectful",
    "value_insensitive",   "value_gossip",        "value_intrigue",
    "value_annoying",      "value_dishonest",     "value_dictatorship",
    "value_pessimist",     "value_passive",       "value_pessimism",
    "value_irresponsible", "value_aggressive",    "value_procrastination",
    "value_least_effort",  "value_individualism", "value_improvisation",
    "value_disintegrates", "value_isolate",       "value_conflictive",
    "value_laziness"};

/// Where the clouds of a turn rest, as shares of the board: for two, three (two ways) and four.
constexpr Vec2 kTwo[] = {{0.27f, 0.92f}, {0.73f, 0.92f}};
// Places are handed out in order and good values come first in a turn, so the choice between these
// two puts the first good value either at a side of the 0.92 row or in the middle of the 0.07 row.
constexpr Vec2 kThreeV1[] = {{0.24f, 0.92f}, {0.76f, 0.92f}, {0.5f, 0.07f}};
constexpr Vec2 kThreeV2[] = {{0.5f, 0.07f}, {0.24f, 0.92f}, {0.76f, 0.92f}};
constexpr Vec2 kFour[] = {{0.27f, 0.92f}, {0.73f, 0.92f}, {0.27f, 0.07f}, {0.73f, 0.07f}};

/// The land's side, and the inner edge of the ring around the planet, as shares of the width.
constexpr float kInitialLand = 0.5f;
constexpr float kFinalLand = 0.72f;
constexpr float kLandPadding = 0.2f;
constexpr float kOutside = 0.6f;
constexpr float kDistanceBetweenCitizen = 0.1f;
constexpr float kOutsideDistanceBetweenCitizen = 0.15f;
/// The land's shares are of the screen's width, but of no more than this many planets' widths: on a
/// wide screen the planet is as large as the height allows, and the whole land, with its widest
/// glow, still lies on it.
constexpr float kLandUnitInPlanets = 1.2f;
/// How often a spot search draws before it settles for the roomiest spot it found.
constexpr int kSpotTries = 60;
constexpr float kCitizenSize = 19;
constexpr Vec2 kCloudSize{80, 50};
/// The share of its box's height that the cloud's picture fills, in the middle.
constexpr float kCloudDrawn = 0.64f;

// Starts and ends at zero speed: 0.25 gives about 0.10, and 0.5 gives 0.5. The clamp lets callers
// step t past 1 on their last frame and still land exactly on the target.
float Smootherstep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * t * (t * (6 * t - 15) + 10);
}

// ValuesForStage writes the same two ids by hand, so the pairing has to change in both places.
UniqueCard CardFor(bool good) {
  return good ? kCards["UAC_RPIS"] : kCards["UAC_RPES"];
}

// The pictures stay empty here and get their sprites in Prepare. The citizen and the cloud are
// inactive models that NewCitizen and Ask copy, so their child names "Visual" and "Text" must
// match the lookups there.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Space);
  Game& game = board.Add<Game>();
  Image& planet = theme::AddPicture(board.area, "Planet", {}, {.w = 150, .h = 150});
  game.planet = planet.object;
  // Two soft glows behind the land, which grow with it.
  for (const char* glow : {"Glow1", "Glow2"})
    theme::AddPicture(board.area, glow, {}, {.w = 80, .h = 80});
  // The drop handler knows the land by this name, which must equal kLandName.
  Image& land = theme::AddPicture(board.area, "Land", {}, {.w = 80, .h = 80});
  land.object->Add<BoxCollider2D>();
  game.planetLand = land.object;
  game.citizens = theme::AddBox(board.area, "Citizens");

  Object& citizen =
      theme::AddBox(*game.citizens, "Citizen", {.w = kCitizenSize, .h = kCitizenSize});
  // The faces and the leg animations sit on this child while the game moves its parent, so a jump
  // and a walk do not overwrite each other's position. Code that holds a face therefore reaches
  // the citizen's place through Parent().
  Object& visual = theme::AddBox(citizen, "Visual");
  visual.Add<social::UILittleCharacterAnimations>();
  social::AddFaces(visual, kCitizenSize);
  citizen.SetActive(false);
  game.citizenModel = citizen;

  Object& clouds = theme::AddBox(board.area, "Clouds");
  Image& cloud = theme::AddPicture(clouds, "Cloud", {}, {.w = kCloudSize.x, .h = kCloudSize.y});
  cloud.preserveAspect = false;
  cloud.takesTouches = true;
  theme::AddLabel(*cloud.object, "Text", {}, {.y = 0.42f, .w = -18, .h = -22},
                  {.size = 11, .font = Typeface::PrintBold});
  kit::Piece& piece = kit::MakePiece(*cloud.object);
  // Bound once on the model; Ask binds nothing on its copies and relies on them carrying these
  // handlers.
  piece.onPress.Bind(game, &Game::PlayWord);
  piece.onDrop.Bind(game, &Game::OptionDroppedOnLand);
  cloud.object->SetActive(false);
  game.cloudModel = cloud.object;

  for (Ref<social::UIStarParticlesGenerator>* emitter : {&game.starParticles, &game.badParticles}) {
    *emitter = theme::AddBox(board.area, "Stars", {.w = 0, .h = 0})
                   .Add<social::UIStarParticlesGenerator>();
  }
}

}  // namespace

std::span<const std::string_view> GoodValues() {
  return kGoodValues;
}

std::span<const std::string_view> BadValues() {
  return kBadValues;
}

// Puts the good values first and fills up with bad ones to the stage's number of options. The
// cursors outlive the turn, so the next turn goes on down the lists instead of repeating words.
// The stage must be a valid index, which Deal ensures by clamping.
std::vector<CitizenValue> ValuesForStage(int stage, Cursors& cursors) {
  const auto take = [](std::span<const std::string_view> list, int& cursor) {
    // A cursor past the end starts over: after the last of the 29 good values it stands at 29, and
    // the next draw gives the first again.
    if (cursor < 0 || cursor >= static_cast<int>(list.size())) cursor = 0;
    return std::string(list[cursor++]);
  };
  std::vector<CitizenValue> values;
  const int good = Game::kGoodValuesToAddByLevel[stage];
  for (int i = 0; i < good; ++i)
    values.push_back({take(kGoodValues, cursors.good), "UAC_RPIS"});
  for (int i = good; i < Game::kOptionsByLevel[stage]; ++i)
    values.push_back({take(kBadValues, cursors.bad), "UAC_RPES"});
  return values;
}

// False means only "not in the good list"; the drop handler checks the bad list itself before it
// counts a mistake.
bool Game::IsGood(std::string_view name) const {
  return std::ranges::find(kGoodValues, name) != std::end(kGoodValues);
}

float Game::Width() const {
  return board->object->Rect().Width();
}

void Game::Prepare() {
  complexity = Complexity::High;
  levels = {kStages};
  planet->Get<Image>()->sprite = Picture("inclusion_planet");
  planetLand->Get<Image>()->sprite = Picture("inclusion_land");
  cloudModel->Get<Image>()->sprite = Picture("inclusion_cloud");
  const Vec2 area = board->object->Rect().Size();
  // On a board of 1000 by 600 the height decides: the planet is 372 wide and landUnit is 446.4. On
  // one of 400 by 800 the width does: 328 and 393.6.
  const float side = std::min(area.x * 0.82f, area.y * 0.62f);
  planet->Rect().SetSize(Vec2(side));
  planetBaseScale = planet->LocalScale();
  landUnit = std::min(Width(), side * kLandUnitInPlanets);
  // The share and landUnit must be set before CreateRandomHappyCitizen below, which draws its
  // spots from both.
  currentPlanetScreenPercentage = kInitialLand;
  planetLand->Rect().SetSize(Vec2(kInitialLand * landUnit));
  const float spread[] = {1.12f, 1.24f};
  for (int i = 0; i < 2; ++i) {
    Image& glow = *board->object->Find(fmt::format("Glow{}", i + 1))->Get<Image>();
    glow.sprite = Picture("inclusion_land");
    glow.color = Color(1, 1, 0.75f, 0.35f - 0.12f * i);
    // Only the size differs from the land's, by 12 and 24 percent; UpdateLandSize gives glows and
    // land the same scale, so these margins grow in proportion.
    glow.object->Rect().SetSize(Vec2(kInitialLand * landUnit * spread[i]));
    landGlows[i] = glow.object;
  }
  for (Ref<social::UIStarParticlesGenerator> emitter : {starParticles, badParticles}) {
    emitter->SetStar(Picture("inclusion_star"));
  }
  starParticles->colors = {theme::kYellow, theme::kOrange, theme::kMint, theme::kSky};
  badParticles->colors = {theme::kShade, Color::Hex(0x8A6FB0)};
  PlayMusic("babys_adventure");
  // One looping source serves all the walking citizens: MoveCitizenToNewPosition starts it over at
  // each departure and stops it at an arrival.
  squeak = object->Add<AudioSource>();
  squeak->clip = Sound("squeak");
  squeak->loop = true;
  squeak->volume = 0.3f;
  squeak->playOnWake = false;
  CreateRandomHappyCitizen();
}

// Returns the face on "Visual", not the citizen itself. The copy comes from an inactive model and
// has to be switched on.
Ref<FaceExpressionUIController> Game::NewCitizen() {
  Object& citizen = citizenModel->Copy(citizens);
  citizen.name = "Citizen";
  citizen.SetActive(true);
  social::FaceParts parts;
  for (const social::FaceExpression emotion : social::kFaceExpressions) {
    parts.features[static_cast<int>(emotion)] =
        Picture(fmt::format("features_{}", social::LowerName(emotion)));
  }
  for (int i = 0; i < 3; ++i)
    parts.hair[i] = Picture(fmt::format("citizen_hair_{}", i + 1));
  parts.star = Picture("inclusion_star");
  FaceExpressionUIController& faces = *citizen.Find("Visual")->Get<FaceExpressionUIController>();
  faces.Init(parts);
  return faces;
}

void Game::CreateRandomHappyCitizen() {
  for (int i = 0; i < kInitialHappyCitizen; ++i) {
    const Ref<FaceExpressionUIController> citizen = NewCitizen();
    // Placed before it joins internalCitizen, so that its own starting point does not count as a
    // taken spot.
    citizen->object->Parent()->SetLocalPosition(Vec3(GetLandFreeSpace(), 0));
    internalCitizen.push_back(citizen);
    citizen->SetAGoodExpression();
  }
}

/// Draws spots until one keeps `room` from every citizen of `crowd` and every point of `exclude`.
/// A land or a ring may be too full for that: after a while the roomiest spot drawn will do.
template <class Draw>
Vec2 FreeSpot(Draw draw, const std::vector<Ref<FaceExpressionUIController>>& crowd,
              std::span<const Vec2> exclude, float room) {
  Vec2 best{0};
  // Below any distance, so the first draw always becomes the best so far and a real spot is
  // returned even when none is roomy enough.
  float bestRoom = -1;
  for (int attempt = 0; attempt < kSpotTries; ++attempt) {
    const Vec2 spot = draw();
    // With nobody in the crowd and nothing excluded this stays huge, and the first draw is
    // accepted.
    float nearest = 1e9f;
    for (const Ref<FaceExpressionUIController>& citizen : crowd)
      nearest =
          std::min(nearest, glm::length(Vec2(citizen->object->Parent()->LocalPosition()) - spot));
    for (const Vec2& point : exclude)
      nearest = std::min(nearest, glm::length(point - spot));
    // Citizens are measured where they stand now, not where they are walking to; a caller that
    // sends out several at once passes their targets in `exclude`.
    if (nearest >= room) return spot;
    if (nearest > bestRoom) {
      bestRoom = nearest;
      best = spot;
    }
  }
  return best;
}

// Draws in a square around the land's centre, its side growing from 0.3 to 0.52 land units as the
// share goes from 0.5 to 0.72.
Vec2 Game::GetLandFreeSpace() const {
  const float d = (currentPlanetScreenPercentage - kLandPadding) * landUnit;
  const Vec2 centre(planetLand->LocalPosition());
  return FreeSpot(
      [&] { return centre + Vec2(Random::Range(-d / 2, d / 2), Random::Range(-d / 2, d / 2)); },
      internalCitizen, {}, kDistanceBetweenCitizen * landUnit);
}

Vec2 Game::GetOutsideFreeSpace(std::span<const Vec2> exclude) const {
  const float w = Width();
  const bool tablet = BrinkoInfo::IsTablet();
  // Half the ring's inner width: for a board 400 wide, x is drawn from 120 to 164 off the centre,
  // or to 172 on a tablet.
  const float inner = kOutside * w * 0.5f;
  const float outerX = (tablet ? 0.86f : 0.82f) * w * 0.5f;
  const Vec2 centre(planetLand->LocalPosition());
  // Clear of the rows where the clouds rest: a newcomer walks in at its spot's height, and would
  // pass under them. On a screen as wide as the tablet that leaves the ring little height.
  const float rows = std::min(kTwo[0].y - 0.5f, 0.5f - kFour[2].y) * board->object->Rect().Height();
  // Nor may a citizen's hair reach under them, as an angry star's tuft, high above its head, would;
  // a jump lifts it, and swells it a little.
  const Ref<social::UILittleCharacterAnimations> legs =
      citizenModel->GetInChildren<social::UILittleCharacterAnimations>(Search::All);
  const float reach = social::HighestReach(kCitizenSize) * legs->scaleMultiplier;
  // What is left of the height between the land's centre and the clouds' row, after half a drawn
  // cloud, the tallest hair and a jump. The centre's own offset is taken off because spots are
  // mirrored to both sides of it.
  const float clear = rows - std::abs(centre.y) -
                      theme::Units(kCloudSize.y * kCloudDrawn / 2 + reach + legs->jumpingDistance);
  const float outerY = std::min((tablet ? 0.95f : 1.05f) * w * 0.5f, clear);
  // When the clouds leave less height than the inner edge, this keeps the range from turning
  // upside down: with outerY at 100 and inner at 120, y is always 100 off the centre and x alone
  // keeps the ring's distance.
  const float innerY = std::min(inner, outerY);
  return FreeSpot(
      [&] {
        // The two coin throws choose a quarter, so spots fall in four corner patches rather than
        // all around the ring.
        const int sx = Random::Range(0, 2);
        const float rx = Random::Range(inner, outerX);
        const int sy = Random::Range(0, 2);
        const float ry = Random::Range(innerY, outerY);
        return Vec2(sx == 0 ? centre.x + rx : centre.x - rx,
                    sy == 0 ? centre.y + ry : centre.y - ry);
      },
      outsideCitizen, exclude, kOutsideDistanceBetweenCitizen * w);
}

// Fills the community up to the stage's number: with 8 wanted, 4 inside and 1 outside, 3 newcomers
// come. At zero or below nobody is made.
void Game::CreateRandomOutsideCitizen() {
  int n = kCommunityByLevel[level] - static_cast<int>(internalCitizen.size()) -
          static_cast<int>(outsideCitizen.size());
  std::vector<Vec2> chosen;
  const float half = Width() / 2;
  while (n-- > 0) {
    const Ref<FaceExpressionUIController> citizen = NewCitizen();
    // Newcomers are still off to the side when the next spot is drawn, so their targets are passed
    // along to keep two from sharing one.
    const Vec2 spot = GetOutsideFreeSpace(chosen);
    chosen.push_back(spot);
    outsideCitizen.push_back(citizen);
    citizen->SetABadExpression();
    Object& body = *citizen->object->Parent();
    // Starts half a board further out on the spot's own side: on a board 400 wide, a spot at 130
    // is reached from 330, past the edge at 200.
    body.SetLocalPosition(Vec3(spot.x + (spot.x > 0 ? half : -half), spot.y, 0));
    Run(MoveCitizenToNewPosition(body, spot));
  }
}

void Game::MakeAHappyCitizen() {
  Move(outsideCitizen, internalCitizen, true);
}

void Game::RemoveACitizenFromLand() {
  Move(internalCitizen, outsideCitizen, false);
}

// Hands a random citizen from one list to the other, with a face to match, and sends it walking.
// The lists change at once, before the walk ends, so checks of the community's size do not wait
// for it.
void Game::Move(std::vector<Ref<FaceExpressionUIController>>& from,
                std::vector<Ref<FaceExpressionUIController>>& to, bool happy) {
  // With nobody to move, as when a bad value falls on an empty land, the land keeps its size too.
  if (from.empty()) return;
  const int pick = Random::Range(0, static_cast<int>(from.size()));
  const Ref<FaceExpressionUIController> citizen = from[pick];
  from.erase(from.begin() + pick);
  to.push_back(citizen);
  if (happy) {
    citizen->SetAGoodExpression();
  } else {
    citizen->SetABadExpression();
  }
  // The land grows or shrinks at once, so that the spot is sought on the land as it now is.
  Run(UpdateLandSize());
  Run(MoveCitizenToNewPosition(citizen->object->Parent(),
                               happy ? GetLandFreeSpace() : GetOutsideFreeSpace({})));
}

// Walks for 4 seconds. The target is taken by value because the coroutine outlives the caller's
// temporary.
Task Game::MoveCitizenToNewPosition(Ref<Object> citizen, Vec2 target) {
  const Vec3 start = citizen->LocalPosition();
  const Ref<social::UILittleCharacterAnimations> legs =
      citizen->Find("Visual")->Get<social::UILittleCharacterAnimations>();
  legs->AnimateMove();
  squeak->Stop();
  squeak->Play();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / 4;
    citizen->SetLocalPosition(start + (Vec3(target, 0) - start) * Smootherstep(t));
  }
  legs->AnimateSporadicJump();
  squeak->Stop();
}

Task Game::UpdateLandSize() {
  // The level can already stand one past the last stage here, once the final one is won.
  const int stage = std::min(level, kStages - 1);
  // The part of the community that is inside, or 0 until there are more than at the start. If 6 of
  // 10 are inside and that is above the start, f is 0.6, the share 0.632 and the scale 1.24.
  const float f = static_cast<int>(internalCitizen.size()) > kInitialHappyCitizen
                      ? static_cast<float>(internalCitizen.size()) / kCommunityByLevel[stage]
                      : 0;
  // Set before the first wait, so Move can draw a spot for the new size while the picture takes 2
  // seconds to follow.
  currentPlanetScreenPercentage = kInitialLand + (kFinalLand - kInitialLand) * f;
  const Vec3 from = planetLand->LocalScale();
  const Vec3 to(1 + 0.4f * f, 1 + 0.4f * f, 1);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / 2;
    planetLand->SetLocalScale(from + (to - from) * Smootherstep(t));
    for (const Ref<Object>& glow : landGlows)
      glow->SetLocalScale(planetLand->LocalScale());
  }
}

Task Game::AnimateNegativeLand() {
  const Ref<Image> land = planetLand->Get<Image>();
  land->color = Color(1, 0.45f, 0.45f, 1);
  co_await Ui::Recolor(land, kWhite, 0.5f);
}

// Swells by 7.5 percent in an eighth of a second and sinks back over 1.25. The sine arrives at the
// peak with no speed and the cosine leaves it with none, so the halves join smoothly.
Task Game::ScaleUpPlanet() {
  const Vec3 base = planet->LocalScale();
  const Vec3 peak = base * Vec3(1.075f, 1.075f, 1);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / 0.125f;
    planet->SetLocalScale(base + (peak - base) * std::sin(std::min(t, 1.0f) * kPi / 2));
  }
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / 1.25f;
    planet->SetLocalScale(peak + (base - peak) * (1 - std::cos(std::min(t, 1.0f) * kPi / 2)));
  }
}

// The level may equal kStages after the last win, hence the clamp.
void Game::Deal() {
  currentGoodValuesAddedOnLevel = 0;
  currentClouds = ValuesForStage(std::min(level, kStages - 1), cursors);
}

Task Game::Ask() {
  ShowBoard();
  // The exchange marks the introduction as said before the first wait, so later turns skip it.
  if (!std::exchange(introSaid, true)) {
    co_await Seconds(0.5f);
    co_await Seconds(Instruct(kIntro) + 1);
    co_await Seconds(Instruct(kInstruction) + 0.1f);
  }
  co_await Seconds(1);
  // A stage can take several turns; newcomers join only on its first.
  if (level != newLevel) {
    newLevel = level;
    CreateRandomOutsideCitizen();
    // The newcomers walk in before the clouds come.
    co_await Seconds(2);
  }
  co_await Seconds(2);
  const int n = static_cast<int>(currentClouds.size());
  // Only 2, 3 or 4 options fit: any other number would fall back on these two places.
  std::span<const Vec2> slots = kTwo;
  if (n == 4) slots = kFour;
  if (n == 3) slots = Random::Value() > 0.5f ? std::span<const Vec2>(kThreeV1) : kThreeV2;
  const Vec2 area = board->object->Rect().Size();
  const float w = area.x;
  for (int i = 0; i < n; ++i) {
    const CitizenValue& value = currentClouds[i];
    Object& cloud = cloudModel->Copy(cloudModel->Parent());
    // PlayWord and OptionDroppedOnLand learn the value from the object's name.
    cloud.name = value.name;
    cloud.Find("Text")->Get<Label>()->text = Texts::GetTextActivities(value.name).Capitalized();
    // Shares become offsets from the board's middle: on a width of 400, 0.27 is -92.
    const Vec3 slot((slots[i] - Vec2(0.5f)) * area, 0);
    float fromX = 0;
    if (i == 0) fromX = -w;
    // With two clouds the second always comes from the side opposite the first; with more it comes
    // from either.
    if (i == 1) fromX = n == 2 || Random::Value() > 0.5f ? w : -w;
    if (i == 2) fromX = w;
    cloud.SetLocalPosition(Vec3(slot.x + fromX, slot.y, 0));
    cloud.SetActive(true);
    currentButtons.push_back(cloud);
    Run(CloudIn(cloud, slot, IsGood(value.name)));
  }
  // As long as the slide in CloudIn, so the turn unlocks when the clouds have come to rest.
  co_await Seconds(1);
  Unlock();
}

// The piece is retired while it slides, so that a drag cannot fight the tween, and revived in its
// slot.
Task Game::CloudIn(Ref<Object> cloud, Vec3 slot, bool good) {
  cloud->Get<kit::Piece>()->Retire();
  co_await Tween::MoveLocal(cloud, slot, 1).Easing(Ease::OutSine);
  cloud->Get<kit::Piece>()->Revive();
  // `good` is tested first, so a bad cloud that lands earlier does not use up the one hint.
  if (good && std::exchange(showHandHint, false)) Hint(cloud, planetLand);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // The community lives on from turn to turn, so the board is shown again right after the base has
  // cleared.
  ShowBoard();
}

void Game::PlayWord(const std::string& name) {
  PlaySound(name.substr(std::string_view("value_").size()));
}

void Game::OptionDroppedOnLand(kit::Piece& cloud, Object& target) {
  // A cloud that comes down as the last stage ends finds no stage left to count on.
  if (target.name != kLandName || level >= kStages || !IsAsking()) return;
  const std::string name = cloud.object->name;
  if (IsGood(name)) {
    EndHint();
    // Equality holds for one drop only, the turn's last good one: with 2 to add, the first makes 1
    // and the second 2, which clears the clouds.
    if (++currentGoodValuesAddedOnLevel == kGoodValuesToAddByLevel[level]) Run(CleanButtons());
    cloud.Retire();
    // Hidden, not destroyed: its position is still read below, and CleanButtons destroys it with
    // the others.
    cloud.object->SetActive(false);
    ProcessConceptsInClouds(true);
    kit::RecordSuccess(name, CardFor(true));
    starParticles->object->SetPosition(cloud.object->Position());
    starParticles->Emit();
    // A quick second good drop replaces the task of the first. Nothing is lost, since that one
    // moved its citizen before its wait, and the newer task makes the check at the end.
    animatingCorrect.Stop();
    animatingCorrect = Run(AnimateCorrectAnswer());
    return;
  }
  if (std::ranges::find(kBadValues, name) == std::end(kBadValues)) return;
  EndHint();
  // A bad value leaves the count of good ones alone and does not retire its cloud, so the turn
  // goes on with one citizen fewer on the land.
  RemoveACitizenFromLand();
  badParticles->object->SetPosition(planetLand->Position());
  badParticles->Emit();
  Run(AnimateNegativeLand());
  ProcessConceptsInClouds(false);
  PlayWrong();
}

Task Game::AnimateCorrectAnswer() {
  PlayRight();
  planetScale.Stop();
  planetScale = Run(ScaleUpPlanet());
  MakeAHappyCitizen();
  co_await Seconds(1);
  // Good values are still to be added, so the turn stays open.
  if (currentGoodValuesAddedOnLevel != kGoodValuesToAddByLevel[level]) co_return;
  // Mistakes send citizens out, so a finished turn may leave the community short; the same stage
  // is then dealt again.
  if (static_cast<int>(internalCitizen.size()) >= kCommunityByLevel[level]) {
    ++level;
    Win(1);
  } else {
    StartGame(1);
  }
}

// Waits a second after the last good drop, then sends the clouds out. The list is empty again well
// before the next Ask, which waits at least 3 seconds, adds to it.
Task Game::CleanButtons() {
  co_await Seconds(1);
  const float w = board->object->Rect().Width();
  for (const Ref<Object>& cloud : currentButtons) {
    if (!cloud) continue;
    cloud->Get<kit::Piece>()->Retire();
    // Each cloud leaves by its own side; one in the exact middle goes left.
    const float x = cloud->LocalPosition().x > 0 ? w : -w;
    Tween::MoveLocal(cloud, Vec3(x, cloud->LocalPosition().y, 0), 0.4f)
        .Easing(Ease::OutSine)
        .Then(*cloud->Get<kit::Piece>(), [cloud] { cloud->Destroy(); });
  }
  currentButtons.clear();
}

// Three values and two drops make six records, each on the card of its own value and with the
// result of the drop.
void Game::ProcessConceptsInClouds(bool result) {
  // Every value of the turn answers for each drop, those already on the land too.
  for (const CitizenValue& value : currentClouds)
    Record(value.name, result, CardFor(IsGood(value.name)));
}

void Register() {
  Activities::Register(
      {.slug = "INTER_LIN_1_Inclusion_Values", .build = BuildScene, .cards = kCards});
}

// Built while the program starts, so nothing has to call Register by name; kCards is constexpr and
// therefore ready by then.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::inclusion
