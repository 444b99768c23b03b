/*
 * Runs a shooting game: a planet's name shows with a syllable missing, and the child aims the
 * camera at the planet that bears it and fires. Prepare makes the ring of planets once and
 * shuffles the targets; NewGame chooses the gap and gives each planet a syllable, with the missing
 * one on the target alone. While canShoot is true, Update follows what is in the sight and
 * OnButtonClick may start ShootGun. ShootGun clears canShoot, and on a hit moves optionIndex on
 * and starts the next round itself; Ask then sets canShoot again.
 */
#include "games/syllable_building/space/space_syllables.h"

#include <numbers>

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/stand_visit.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/templates/capture/capture_game.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "content/word_assets.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::space_syllables {
namespace {

using Game = Challenge_LIN_VIS_Integration_Syllables_Space_1;
using capture::TargetState;

constexpr CardCode kCard{"FPNP"};
constexpr std::string_view kInstruction = "companion_LIN_VIS_Integration_Syllables_Space_1_intro";
// The radius of the ring of planets around the camera, which stands at the origin.
constexpr float kDistance = 7;

// Syllables are in reading order and keep their accents, which BuildSyllable needs to choose
// letters. Each name has at least two, so a planet can always move on to a different one when its
// syllable clashes with the missing one.
const PlanetName kPlanets[] = {
    {"earth", {"TIE", "RRA"}},         {"mars", {"MAR", "TE"}},
    {"mercury", {"MER", "CU", "RIO"}}, {"venus", {"VE", "NUS"}},
    {"jupiter", {"JÚ", "PI", "TER"}},  {"saturn", {"SA", "TUR", "NO"}},
    {"neptune", {"NEP", "TU", "NO"}},  {"uranus", {"U", "RA", "NO"}},
};

// The id must be one of the table's, since the iterator found is read without a check.
const PlanetName& NameOf(std::string_view id) {
  return *std::ranges::find(kPlanets, id, &PlanetName::id);
}

/// The width of two letters, as a share of their height.
constexpr float kLeastLettersWide = 1.8f;

constexpr float kGunDrop = 0.03f;
// Heights relative to the camera, taken in turn around the ring. With an even number of planets,
// no two neighbours share one, the last and the first included.
constexpr float kHigh = -0.4f;
constexpr float kLow = -1.4f;
constexpr float kRingedScale = 1.7f;
/// Narrow enough that a name of three syllables leaves a finger's room at the phone's sides.
constexpr float kPieceWidth = 46;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Space);
  Game& game = board.Add<Game>();
  game.cam = board.camera;
  board.camera.object->SetPosition(Vec3(0));
  board.camera.object->Add<OrientationMan>();
  capture::AddStars();
  game.gun = capture::AddGun(*board.camera.object);
  capture::FitGun(*game.gun, board.camera.fieldOfView);
  // Lower than in the capture games, so that its muzzle stays clear of a planet in the sight.
  game.gun->object->SetLocalPosition(game.gun->object->LocalPosition() - kUp * kGunDrop);
  for (const Ref<capture::GunButton>& button : game.gun->buttons)
    button->onClick.Bind(game, &Game::OnButtonClick);
  game.canvasElements = capture::AddCanvasElements(*board.canvas.object);
  game.canvasElements->HideWord();

  // The name of the target planet, a syllable missing.
  Object& row = *theme::AddRow(board.area, "Syllables", {.y = 0.93f, .h = 44}, 6).object;
  // The text is a placeholder: NewGame sets the syllable of each dealt piece.
  const theme::Pill piece = theme::AddPill(row, "Syllable2D", "MA", {.w = kPieceWidth, .h = 40},
                                           {.color = theme::kPaper, .size = 22});
  Image& line = theme::AddPanel(piece.object, "line", {.y = 0.22f, .w = -16, .h = 4},
                                {.color = theme::kInk, .radius = 2, .shadow = false});
  line.takesTouches = false;
  game.syllablesContainer = kit::AddDealer(piece.object);
  // A child of the camera, so the point a pulled syllable flies to keeps its place in the view
  // while the camera turns.
  game.targetPoint = board.camera.object->AddChild("TargetPoint");
  game.targetPoint->SetLocalPosition({0, 1.1f, 3});
}

}  // namespace

std::span<const PlanetName> PlanetSyllables() {
  return kPlanets;
}

std::string RemoveAccents(std::string_view syllable) {
  return Text(syllable).ToLower().StripAccents().ToUpper().Utf8();
}

// Looks the clip up in lower case without accents, together with the text before it: for index 2
// of "mercury" that is "rio" after "mercu".
Asset<AudioClip> NameSyllableClip(const PlanetName& planet, int index) {
  const auto plain = [](std::string_view syllable) {
    return Text(RemoveAccents(syllable)).ToLower();
  };
  Text before;
  for (int earlier = 0; earlier < index; ++earlier)
    before += plain(planet.syllables[earlier]);
  return kit::WordTable::SyllableClip(plain(planet.syllables[index]), before);
}

// One round for each planet and each place of the gap. The other planets show their first
// syllable, not a random one as in play, so the list is the same at every call.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const PlanetName& target : kPlanets) {
    for (int gap = 0; gap < Count(target.syllables); ++gap) {
      kit::WordRound& round =
          rounds.emplace_back(kit::WordRound{.label = fmt::format("{} {}", target.id, gap)});
      // Another planet that would show the same syllable shows its next one instead.
      for (const PlanetName& planet : kPlanets) {
        std::string_view shown = planet.syllables[0];
        if (planet.id != target.id && shown == target.syllables[gap])
          shown = planet.syllables[1 % planet.syllables.size()];
        if (planet.id == target.id) shown = target.syllables[gap];
        round.options.emplace_back(planet.id);
        // Judged by the syllable shown, not by the planet's id, so a second planet with the same
        // syllable would count as right too.
        if (shown == target.syllables[gap]) round.right.emplace_back(planet.id);
      }
      round.clips = {std::string(kInstruction)};
    }
  }
  return rounds;
}

// Lays the letters along negative x, since LateUpdate turns the whole syllable half round towards
// the camera, and then centres and scales them. Letters 0.6 and 0.4 wide go to -0.3 and -0.8, and
// half the total width moves them to 0.2 and -0.3.
void Syllable3D::BuildSyllable(std::string_view syllable) {
  text = syllable;
  // Each round builds on the same object, so the previous letters go first. The exchange leaves
  // the list empty before any of them is destroyed.
  for (const Ref<Object>& letter : std::exchange(letters, {}))
    letter->Destroy();
  float width = 0;
  float tallest = 0;
  // Back to scale 1 and no rotation before the letters are measured and placed; the scale is set
  // anew at the end and the rotation by LateUpdate.
  object->SetLocalScale(Vec3(1));
  object->SetRotation(Quat(1, 0, 0, 0));
  for (const Text& character : Text(syllable).Characters()) {
    std::string name = character.Utf8();
    // Accented vowels have prefabs named by the doubled letter: "JÚ" uses letter_J and letter_UU.
    if (character == "Í") name = "II";
    if (character == "É") name = "EE";
    if (character == "Á") name = "AA";
    if (character == "Ú") name = "UU";
    // Asked for as a letter, so that the other letters of the later rounds are made ahead.
    const Asset<ObjectTemplate> prefab =
        WordAssets::GetLetterPrefab("letter_" + name, Need::Optional);
    // A character with no letter is left out and takes no width.
    if (!prefab) continue;
    Object& letter = prefab->Instantiate(object);
    const std::optional<Bounds> bounds = theme::DrawnBounds(letter);
    // A letter with no drawn bounds is given a width of 0.6, so that the next one doesn't land on
    // it.
    const float half = bounds ? bounds->Size().x / 2 : 0.3f;
    if (bounds) tallest = std::max(tallest, bounds->Size().y);
    letter.SetLocalPosition({-(width + half), 0, 0});
    width += 2 * half;
    letters.push_back(letter);
  }
  for (const Ref<Object>& letter : letters)
    letter->SetLocalPosition(letter->LocalPosition() + Vec3(width / 2, 0, 0));
  // A syllable of one letter, as Uranus's "U", is set as the letters of a syllable of two, never
  // larger: as wide as two letters of its height at least.
  const float setWidth = std::max(width, kLeastLettersWide * tallest);
  // A lone letter 0.7 wide and 1 high is scaled by size / 1.8, not size / 0.7. With no letters the
  // width is 0, and the scale stays 1 instead of dividing by it.
  if (setWidth > 0) object->SetLocalScale(Vec3(size / setWidth));
}

// Copies the camera's rotation with a half turn about y, so the letters stay level in the view and
// read from left to right.
void Syllable3D::LateUpdate() {
  if (cam) object->SetRotation(cam->Rotation() * FromEuler({0, 180, 0}));
}

void Game::AddPlanets() {
  // The planets around, each with its syllable before it.
  for (int index = 0; index < Count(kPlanets); ++index) {
    // Eight planets stand 45 degrees apart: the first at z = 7, the third at x = 7.
    const float angle = index * 2 * std::numbers::pi_v<float> / Count(kPlanets);
    Object& body = Object::Create(std::string(kPlanets[index].id));
    // A planet and its syllable stand about the eye's height, so that the first view shows both in
    // the sight, below the name.
    body.SetPosition(
        {kDistance * std::sin(angle), index % 2 == 0 ? kHigh : kLow, kDistance * std::cos(angle)});
    Planet& planet = body.Add<Planet>();
    planet.id = kPlanets[index].id;
    // The rings take most of the ringed planet's picture: it is fitted bigger, so that its globe
    // is as big as the others.
    const float fit = planet.id == "saturn" ? planet.radius * kRingedScale : planet.radius;
    WordObjects::CreateExperience(
        planet.id, {.vfs = &vfs, .container = body, .normalizeId = false, .fitSphereRadio = fit});
    // A planet cut out of its picture faces the middle; its syllable stands over it.
    body.LookAt({0, body.Position().y, 0});
    // Not a child of the planet, so ShootGun can move it and BuildSyllable can scale it without
    // touching the planet. It stands 0.4 nearer the middle than its planet, 6.6 instead of 7 away,
    // and above it.
    Object& syllable = Object::Create("Syllable");
    syllable.SetPosition(body.Position() * (1 - 0.4f / kDistance) +
                         Vec3(0, planet.radius + 0.3f, 0));
    planet.syllable = syllable.Add<Syllable3D>();
    planet.syllable->cam = cam->object;
    planets.push_back(planet);
  }
}

void Game::Prepare() {
  // The planets outlast a play and are made once; the targets are chosen afresh each time.
  if (planets.empty()) AddPlanets();
  targets.clear();
  for (const PlanetName& planet : kPlanets)
    targets.emplace_back(planet.id);
  Random::Shuffle(targets);
  // Reading the flag also clears it, so a visit from the stand shapes one play only: three targets
  // and a prize at the end.
  needShowCanvasPrize = std::exchange(kit::fromStandVORA, false);
  if (needShowCanvasPrize) targets.resize(3);
  // A single level, with one win for each target.
  levels = {Count(targets)};
  optionIndex = 0;
  PlayMusic("background_music_game_bits_1");
}

Ref<Planet> Game::Target() const {
  for (const Ref<Planet>& planet : planets) {
    if (planet->id == targetPlanet) return planet;
  }
  return {};
}

void Game::Deal() {
  NewGame();
}

// Gives every planet a new syllable so that the target alone shows the missing one, then deals the
// name with its gap.
void Game::NewGame() {
  targetPlanet = targets[optionIndex];
  const std::vector<std::string_view>& name = NameOf(targetPlanet).syllables;
  missing = Random::Range(0, Count(name));
  for (const Ref<Planet>& planet : planets) {
    const std::vector<std::string_view>& own = NameOf(planet->id).syllables;
    int index = Random::Range(0, Count(own));
    if (planet->id == targetPlanet) {
      index = missing;
    } else if (own[index] == name[missing]) {
      // If Saturn lacks "NO" and Neptune has drawn its own "NO", at index 2, Neptune moves to (2 +
      // 1) % 3 = 0 and shows "NEP".
      index = (index + 1) % Count(own);
    }
    planet->syllableIndex = index;
    const std::string_view shown = planet->id == targetPlanet ? name[missing] : own[index];
    planet->syllable->BuildSyllable(shown);
    planet->syllable->object->SetActive(true);
    planet->syllableClip = NameSyllableClip(NameOf(planet->id), index);
  }
  for (int index = 0; index < Count(name); ++index) {
    Object& piece = syllablesContainer->Deal(std::string(name[index]));
    kit::SetText(piece, Text(name[index]));
    const bool gap = index == missing;
    piece.Find("line")->SetActive(gap);
    // The missing syllable is already in its piece, only transparent; ShootGun reveals it by
    // setting the alpha to 1.
    piece.Find("Text")->Get<Label>()->color.a = gap ? 0 : 1;
  }
  syllablesContainer->Freeze();
  // Forgets the last focus, so a planet still in the sight counts as new and says its new
  // syllable.
  current = {};
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  // The introduction comes before the first target only, and nothing can be aimed at or shot until
  // it is over.
  if (optionIndex == 0) co_await Seconds(Instruct(kInstruction, true));
  canShoot = true;
}

// Gives the cosine of the angle between the view and the object, or 0 outside the sight, so a
// larger result is nearer the centre. If the sight's limit came to 6 degrees, an object 4 degrees
// off would give about 0.998 and one 10 degrees off would give 0. The clamp keeps rounding from
// taking acos out of its range.
float Game::Aim(const Object& object) const {
  const Vec3 way = Normalized(object.Position() - cam->object->Position());
  const float cosine = glm::dot(way, cam->object->Forward());
  const float degrees = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
  return degrees < circle_angle * cam->fieldOfView && cosine > 0 ? cosine : 0;
}

// Looks at the syllables first and then the bodies, with one running best for both. A body wins
// only when it is strictly nearer the centre than every syllable.
Ref<Planet> Game::findBubbleInFocus() const {
  Ref<Planet> best;
  float bestCosine = 0;
  for (const bool bodies : {false, true}) {
    for (const Ref<Planet>& planet : planets) {
      const float cosine = Aim(bodies ? *planet->object : *planet->syllable->object);
      if (cosine > bestCosine) {
        best = planet;
        bestCosine = cosine;
      }
    }
  }
  return best;
}

// Only the target can be hit, by its syllable or its body, and it need not be the nearest to the
// centre. Aiming at any other planet gives an empty Ref, which ShootGun treats as a miss.
Ref<Planet> Game::objectInFocus() const {
  const Ref<Planet> target = Target();
  if (target && (Aim(*target->syllable->object) > 0 || Aim(*target->object) > 0)) return target;
  return {};
}

void Game::Update() {
  if (!canShoot) return;
  const Ref<Planet> focus = findBubbleInFocus();
  // A change of focus says the new syllable and restarts the thinking time, so a verdict needs an
  // unbroken look at one planet.
  if (focus != current) {
    if (focus && focus->syllableClip) Say({focus->syllableClip});
    current = focus;
    thinkingTime = thinkTime;
    canvasElements->SetTargetState(focus ? TargetState::Thinking : TargetState::Nothing);
  }
  if (thinkingTime > 0 && focus) {
    thinkingTime -= Time::Delta();
    // Reached once for each focus: the time is then no longer above 0, and the block is skipped
    // until the focus changes.
    if (thinkingTime <= 0)
      canvasElements->SetTargetState(focus->id == targetPlanet ? TargetState::Right
                                                               : TargetState::Wrong);
  }
}

void Game::OnButtonClick() {
  if (canShoot) Run(ShootGun());
}

Task Game::ShootGun() {
  // Cleared before the first wait, so another press during the shot starts nothing.
  canShoot = false;
  gun->HoldButtons(true);
  co_await gun->Shot(true);
  // Looked up after the shot has played, so it is the aim at that moment that counts.
  const Ref<Planet> hit = objectInFocus();
  if (!hit) {
    gun->StopShot();
    Record(targetPlanet, false, kCard.Unique());
    co_await Seconds(Say({kit::Effect("Touch/card_wrong")}) + 1);
    gun->StopShot();
    // After a miss the same target stays, with its gap where it was, and the child may fire again.
    canShoot = true;
    gun->HoldButtons(false);
    co_return;
  }
  Record(targetPlanet, true, kCard.Unique());
  // The syllable is pulled out of its planet into the gap of the name.
  Object& syllable = *hit->syllable->object;
  // Kept because the syllable object is used again in later rounds and has to return to its
  // planet.
  const Vec3 home = syllable.Position();
  gun->target = syllable;
  // The target point moves with the camera, so the way to it is worked out anew each frame. The
  // step is held to the whole distance: with 0.1 left and a step of 0.5, the factor is 1 and the
  // syllable lands on the point without passing it.
  while (glm::distance(syllable.Position(), targetPoint->Position()) > 0.01f) {
    const Vec3 to = targetPoint->Position() - syllable.Position();
    syllable.SetPosition(syllable.Position() +
                         to * std::min(1.0f, Time::Delta() * dragVelocity / glm::length(to)));
    co_await NextFrame();
  }
  gun->target = {};
  gun->StopShot();
  syllable.SetActive(false);
  const std::vector<Ref<Object>> pieces = syllablesContainer->Dealt();
  pieces[missing]->Find("line")->SetActive(false);
  pieces[missing]->Find("Text")->Get<Label>()->color.a = 1;
  CountWin();
  // Says the whole name, waiting for each clip so that a piece pulses with its own syllable.
  for (int index = 0; index < Count(pieces); ++index) {
    Tween::Scale(pieces[index], Vec3(1.15f), 0.15f).PingPong(1);
    co_await Seconds(Say({NameSyllableClip(NameOf(targetPlanet), index)}));
  }
  canvasElements->ShowMark(*hit->object, true);
  co_await Seconds(Say({kit::Effect("Touch/card_success")}));
  canvasElements->HideMark();
  co_await Seconds(Say({Congratulations::GetAudioClipRandomCongratulation()}) + 1);
  // Moved back while still hidden, so the return isn't seen.
  syllable.SetPosition(home);
  syllable.SetActive(true);
  gun->HoldButtons(false);
  // The next planet, or the end: the bar has counted the hit.
  ++optionIndex;
  // The buttons are released by now, but canShoot stays false until Ask sets it, so a press in
  // between does nothing.
  StartGame(0.5f);
}

Task Game::CelebrateLevel(bool last) {
  if (aEnv) aEnv->Stop();
  co_await WordGame::CelebrateLevel(last);
  // The prize window comes after the usual celebration, and only at the end of a play begun from
  // the stand.
  if (!last || !needShowCanvasPrize) co_return;
  // The book-fair stand's prize.
  co_await Seconds(2);
  const theme::Window window = theme::AddWindow(*canvas->object, "WindowWinVORA");
  theme::AddPicture(window.panel, "Prize", WordPicture("trophy"), {.y = 0.6f, .w = 100, .h = 100});
  theme::AddLabel(window.panel, "Text", Texts::GetTextActivities("companion_space_prize"),
                  {.y = 0.2f, .w = -20, .h = 40}, {.size = 14});
  window.group.SetShown(true);
}

namespace {

void Register() {
  Activities::Register({.slug = "LIN_VIS_Integration_Syllables_Space_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 8),
                        .cameraTiltsFreely = true,
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_ISS1"}}});
  kit::WordRounds::Register("LIN_VIS_Integration_Syllables_Space_1", Rounds);
}

// Defined at namespace scope, so Register is handed over as the program starts, without a call
// from the game.
const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::space_syllables
