/*
 * Runs a game of feeding a monster: the child drags as many cookies to it as the sign says, or
 * watches it eat and then drops the card with that number on it. Deal picks a feeding of the
 * current level and lays out twenty cookies, with cards if the turn asks. A cookie let go inside
 * the monster's trigger reaches EatCookie and a card over the mouth reaches OnDropCard; both ways
 * of winning meet in OnDropCorrect. The tally of eaten cookies is shared by the demonstration and
 * the child's own feeding, so EatAlone sets it back to 0.
 */
#include "games/numbers/monster_numbers/monster_numbers.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::monster_numbers {
namespace {

using Game = Challenge_MAT_VIS_Monster_Numbers;

/// A card over the numbers of cookies eaten, 2 to 7.
constexpr CardCode kCard{"MVMN"};
constexpr int kNumbers = 6;
// Four rows of five, well above the largest feeding of 7, so the child has to stop at the right
// number.
constexpr int kCookies = 20;
constexpr float kCookieStep = 0.13f;
constexpr float kCookieScale = 0.2f;
/// The world's height that the camera shows, and the monster's place below the cookies.
constexpr float kViewHeight = 2.6f;
constexpr Vec3 kMonsterAt{0, -0.85f, 0};
/// The spin is given for each physics step, which is 50 a second.
constexpr float kStepsPerSecond = 50;

// Lets a cookie reach the game, to which it holds no reference; the result may be null, so the
// caller checks it.
Game* Running() {
  return FindComponent<Game>().Get();
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();
  Camera& camera = board.camera;
  // The height in view grows in step with distance, so dividing by the height at 1 gives how far
  // back to stand: 1.3 at a distance of 1 would put the camera 2 away.
  camera.object->SetPosition({0, -0.15f, -kViewHeight / camera.ViewSizeAt(1).y});
  game.cookieContainer = scene.AddRoot("Cookies");
  Image& sign = theme::AddPanel(board.area, "Sign", {.x = 0.9f, .y = 0.93f, .w = 36, .h = 30},
                                {.color = theme::kYellow, .radius = 10});
  game.sign =
      theme::AddLabel(*sign.object, "Text", "", {}, {.size = 18, .font = Typeface::PrintBold});
  Image& mouth = theme::AddDropZone(board.area, "Monster", {.y = 0.47f, .w = 100, .h = 100});
  // The zone just catches cards over the monster, which is drawn in the world, so the zone and its
  // border are hidden.
  mouth.color = kWhite.WithAlpha(0);
  mouth.object->Find("Border")->SetActive(false);
  game.mouth = mouth.object;
  game.cards = board.Pills({.y = 0.09f, .h = 40}, {.cell = {44, 40}, .columns = 3, .spacing = 8},
                           {.size = 20, .radius = 12});
  kit::Piece& card = kit::MakePiece(*game.cards->model);
  card.onPress.Bind(game, &Game::PlaySound);
  card.onDrop.Bind(game, &Game::OnDropCard);
}

}  // namespace

// Deal takes for granted that each level from 1 to 3 has a feeding here. The wrong numbers become
// cards beside the right one, three in all.
std::vector<Feeding> Feedings() {
  return {{.level = 1, .cookies = 2},
          {.level = 1, .cookies = 3},
          {.level = 1, .cookies = 4},
          {.level = 2, .cookies = 5},
          {.level = 2, .cookies = 6},
          {.level = 2, .cookies = 7},
          {.level = 3, .cookies = 3, .asks = true, .wrong = {2, 5}},
          {.level = 3, .cookies = 4, .asks = true, .wrong = {3, 6}},
          {.level = 3, .cookies = 5, .asks = true, .wrong = {4, 7}}};
}

void MVMN_Cookie::Wake() {
  const std::vector<Object*> pictures = object->Children();
  for (Object* picture : pictures) {
    picture->SetActive(false);
  }
  // The template must have at least one picture as a child; one is picked by chance and the others
  // stay hidden.
  graphic = *pictures[Random::Range(0, Count(pictures))];
  graphic->SetActive(true);
  rotationSpeed = Random::Range(0.3f, 0.6f);
  if (Random::Range(0, 100) <= 50) rotationSpeed = -rotationSpeed;
}

void MVMN_Cookie::Start() {
  // The place a cookie returns to. It has to be read after LayOutCookies has moved the container
  // and nudged the cookies, hence here and not in Wake.
  originalPosition = object->Position();
}

void MVMN_Cookie::Update() {
  if (rotationSpeed == 0) return;
  // Speeds of 0.3 to 0.6 make 15 to 30 degrees a second, whatever the frame rate.
  const float degrees = rotationSpeed * kStepsPerSecond * Time::Delta();
  graphic->SetLocalEuler(graphic->LocalEuler() + Vec3(degrees));
}

// Meets the pointer's ray with the plane through planePoint that faces the camera. The distance
// along the ray is the plane's distance divided by how directly the ray faces it: 2 ahead with a
// facing of 0.5 gives 4. There is no point if the ray runs along the plane or the plane lies
// behind.
std::optional<Vec3> MVMN_Cookie::OnPlane() const {
  const Ref<Camera> camera = Camera::Main();
  const Ray ray = camera->ScreenRay(Input::PointerPosition());
  const Vec3 normal = camera->object->Forward();
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-5f) return std::nullopt;
  const float distance = glm::dot(planePoint - ray.origin, normal) / facing;
  if (distance < 0) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

void MVMN_Cookie::OnPress() {
  isDragging = true;
  // Fixed for the whole drag, so the cookie slides on one plane instead of drifting in depth.
  planePoint = object->Position();
  // Keeps the cookie where it was gripped instead of jumping its centre to the pointer.
  if (const std::optional<Vec3> at = OnPlane()) offset = object->Position() - *at;
}

void MVMN_Cookie::OnPressDrag() {
  if (!isDragging) return;
  if (const std::optional<Vec3> at = OnPlane()) {
    // Holds the cookie 0.1 nearer the camera than the plane, in front of the others. It is set,
    // not added, so it does not build up.
    offset.z = -0.1f;
    object->SetPosition(*at + offset);
  }
}

void MVMN_Cookie::OnRelease() {
  // Let go inside the monster's trigger it is eaten; anywhere else it goes back to its place.
  if (cookieToEat) {
    if (Game* game = Running()) game->EatCookie(*this);
    return;
  }
  isDragging = false;
  object->SetPosition(originalPosition);
}

// The collider is not looked at: the monster's sphere is the one this code makes a trigger.
void MVMN_Cookie::OnTriggerEnter(Collider&) {
  cookieToEat = true;
}

void MVMN_Cookie::OnTriggerExit(Collider&) {
  cookieToEat = false;
}

std::vector<Ref<MVMN_Cookie>> Game::Cookies() const {
  std::vector<Ref<MVMN_Cookie>> cookies;
  for (Object* child : cookieContainer->Children()) {
    // Destroyed cookies can still be listed as children for a while, so those of the last turn are
    // passed over. Eaten ones are merely inactive and are included.
    if (!child->IsDoomed()) cookies.push_back(child->Get<MVMN_Cookie>());
  }
  return cookies;
}

void Game::Prepare() {
  complexity = Complexity::Moderate;
  Banner().SetPumbiBanner();
  levels = {2, 2, 2};
  feedings = Feedings();
  Random::Shuffle(feedings);
  Object& made = vfs.Require<ObjectTemplate>("mvmn_monster")->Instantiate();
  made.SetPosition(kMonsterAt);
  made.SetEuler({0, 180, 0});
  SphereCollider& body = made.Add<SphereCollider>();
  body.isTrigger = true;
  body.radius = 0.32f;
  body.center = {0, 0.3f, 0};
  // Kinematic, so the monster stays where it is put and does not fall.
  made.Add<Rigidbody>().isKinematic = true;
  monster = made;
  firstDelay = 0.5f;
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // A turn brings its own twenty cookies: those of the turn before go.
  for (Object* child : cookieContainer->Children()) {
    // Hidden at once, as the destroyed object may linger until later.
    child->SetActive(false);
    child->Destroy();
  }
  eaten = 0;
}

void Game::LayOutCookies() {
  const Asset<ObjectTemplate> cookie = vfs.Require<ObjectTemplate>("mvmn_cookie");
  for (int i = 0; i < kCookies; ++i) {
    Object& copy = cookie->Instantiate(cookieContainer);
    copy.name = std::to_string(i % 5);
    copy.SetLocalScale(kCookieScale);
    // Cookie 7 stands in column 2 of row 1, at 0.26 and -0.13.
    copy.SetLocalPosition({kCookieStep * (i % 5), -kCookieStep * (i / 5), 0});
    copy.Add<BoxCollider>();
    copy.Add<Rigidbody>().isKinematic = true;
    copy.Add<MVMN_Cookie>();
  }
  // The columns run from 0 to 0.52, so moving back by two steps centres them.
  cookieContainer->SetPosition({-2 * kCookieStep, 0.4f, 0});
  for (const Ref<MVMN_Cookie>& cookie : Cookies()) {
    Object& copy = *cookie->object;
    copy.SetLocalPosition(copy.LocalPosition() +
                          Vec3(Random::Range(-0.003f, 0.003f), Random::Range(-0.003f, 0.003f), 0));
  }
}

void Game::Deal() {
  int level = currentLevel + 1;
  // The first feeding of this level in the shuffled list.
  const auto next = std::ranges::find(feedings, level, &Feeding::level);
  current = *next;
  feedings.erase(next);
  // Put at the back after use, so the other feedings of the level come up before this one returns.
  feedings.push_back(current);
  LayOutCookies();
  // On an asking turn the sign hides the number until OnDropCorrect writes it.
  sign->text = current.asks ? "?" : std::to_string(current.cookies);
  if (current.asks) {
    std::vector<int> options = current.wrong;
    options.push_back(current.cookies);
    Random::Shuffle(options);
    for (const int n : options)
      kit::SetText(cards->Deal(std::to_string(n)), std::to_string(n));
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  cards->Freeze();
  ShowBoard(1);
  if (current.asks) {
    // The child must see the whole meal before being asked how many were eaten, so this is waited
    // for.
    co_await EatAlone(current.cookies);
    co_await Seconds(Instruct("companion_instruction_ask"));
  } else {
    co_await Seconds(Instruct("companion_instruction"));
    co_await Seconds(Say({Clips::GetAudioClipTeacherNumber(std::to_string(current.cookies))}));
  }
  Unlock();
}

Task Game::EatAlone(int cookies) {
  // A list taken once: eaten cookies are hidden but not removed, so the indexes hold. Shuffling
  // makes the monster take them from anywhere.
  std::vector<Ref<MVMN_Cookie>> table = Cookies();
  Random::Shuffle(table);
  for (int i = 0; i < cookies && i < Count(table); ++i) {
    // Half a second to move and half a second to pause, so five cookies take about five seconds.
    // The goal is the height of the trigger's centre, a little nearer the camera.
    co_await Tween::Move(table[i]->object, monster->Position() + Vec3(0, 0.3f, -0.2f), 0.5f);
    EatCookie(*table[i]);
    co_await Seconds(0.5f);
  }
  // EatCookie has counted these too; the tally is cleared before the child's turn.
  eaten = 0;
}

void Game::EatCookie(MVMN_Cookie& cookie) {
  if (const Ref<Animator> animator = monster->Children().front()->Get<Animator>()) {
    animator->SetTrigger("like");
  }
  cookie.object->SetActive(false);
  ++eaten;
  // In a demonstration, or while the game is locked, a cookie is still hidden and tallied but is
  // not counted aloud and cannot win.
  if (current.asks || !IsAsking()) return;
  Say({Clips::GetAudioClipTeacherNumber(std::to_string(eaten))});
  // With 3 on the sign, the third cookie wins and OnDropCorrect locks the game.
  if (eaten == current.cookies) OnDropCorrect(std::to_string(eaten));
}

void Game::OnDropCard(kit::Piece& card, Object& zone) {
  // A card dropped on some other zone is neither right nor wrong.
  if (&zone != mouth.Get()) return;
  if (card.object->name == std::to_string(current.cookies)) {
    card.object->Destroy();
    OnDropCorrect(card.object->name);
  } else {
    OnDropWrong(card.object->name);
  }
}

void Game::OnDropCorrect(const std::string& id) {
  Record(id, true, kCard.Unique());
  Lock();
  // Replaces the question mark with the answer; on a feeding turn the sign shows this number
  // already.
  sign->text = id;
  Win(PlayRight({Clips::GetAudioClipTeacherNumber(id)}) + 1);
}

void Game::OnDropWrong(const std::string& id) {
  // Recorded under the number wanted, while the child hears the one dropped. The game is not
  // locked, so another card can be tried.
  Record(std::to_string(current.cookies), false, kCard.Unique());
  PlayWrong({Clips::GetAudioClipTeacherNumber(id)});
}

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Monster_Numbers", .build = BuildScene, .cards = OneCard(kCard, kNumbers)});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::monster_numbers
