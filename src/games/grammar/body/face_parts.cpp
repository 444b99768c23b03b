/*
 * Runs a game of touching the named part of a boy's face. Deal queues the level's words in random
 * order, and RequestFacePartCR takes one, shows and speaks it, then unlocks input. A touch goes
 * through FacePartAt to CheckFacePart, which either leaves the question open or marks the part and
 * moves on. The level is won once the queue is empty; until then each right answer starts the next
 * request.
 */
#include "games/grammar/body/face_parts.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::body {
namespace {

constexpr CardCode kCard{"FAPA1"};

using Game = Challenge_LIN_VIS_Face_Parts_1;

// The levels hold 3, 3 and 4 words, matching Prepare, since every word of a level is asked once.
const FaceWord kWords[] = {
    {1, "eye", {0.1f, 0.1f}},     {1, "eyebrow", {0.11f, 0.06f}}, {1, "nose", {0.09f, 0.09f}},
    {2, "ear", {0.1f, 0.13f}},    {2, "mouth", {0.14f, 0.08f}},   {2, "eyelash", {0.11f, 0.06f}},
    {3, "cheek", {0.11f, 0.11f}}, {3, "chin", {0.14f, 0.08f}},    {3, "forehead", {0.24f, 0.08f}},
    {3, "hair", {0.45f, 0.18f}},
};

/// The two of a pair end in "_left" and "_right".
std::string IdOf(const Object& facePart) {
  // "eye_left" gives "eye". Without an underscore find returns npos, and substr then keeps the
  // whole name, as for "nose".
  return facePart.name.substr(0, facePart.name.find('_'));
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  Object& frame = *theme::AddPanel(board.area, "Frame", {.w = 172, .h = 206, .dy = 22},
                                   {.color = theme::Lighter(theme::kSky, 0.4f)})
                       .object;
  game.boy = AddBoyView(frame, "Boy", {});
  Object& marker = theme::AddBox(frame, "Indicator", {.w = 30, .h = 30});
  // The border hangs under the marker, so code that holds only partIndicator reaches the marker as
  // its parent and the frame one step further up.
  game.partIndicator = theme::AddBorder(marker, kWhite, theme::kRound, 3);
  game.uiParticleSystemFX = AddStarBurst(marker);
  game.plate =
      theme::AddPill(board.area, "Name", {}, {.w = 130, .h = 34, .dy = -105}, {.size = 19}).object;
}

}  // namespace

std::span<const FaceWord> FaceWords() {
  return kWords;
}

void Game::Prepare() {
  levels = {3, 3, 4};
  colorIndex = Random::Range(0, Count(theme::kStrongColors) - 1);
  boy->Load(vfs);
  boy->Focus({0, 1.66f}, 0.98f);
  faceParts = boy->Body().FindDeep("face_parts");
  const Ref<Object> container = boy->Body().Parent();
  // The model starts 0.6 too high, and Ask slides it down to 0. The slight swing in its height
  // scale also moves the face, so positions of parts can't be stored.
  container->SetLocalPosition({0, 0.6f, 0});
  Tween::ScaleAxis(container, 1, 0.99f, 1).Easing(Ease::InOutSine).PingPong();
}

void Game::Deal() {
  for (const FaceWord& word : kWords) {
    if (word.level == currentLevel + 1) currentWords.push_back(word.id);
  }
  Random::Shuffle(currentWords);
  plate->SetActive(false);
  partIndicator->SetEnabled(false);
}

// This is no coroutine itself: it starts the slide, shows the board and returns the request's
// task, delayed by the instruction's length and half a second.
Task Game::Ask() {
  Tween::MoveLocalAxis(boy->Body().Parent(), 1, 0, 1).Easing(Ease::OutSine);
  ShowBoard(1);
  return RequestFacePartCR(Instruct("companion_touch_requested_face_part") + 0.5f);
}

Task Game::RequestFacePartCR(float delay) {
  co_await Seconds(delay);
  // The queue must not be empty here. Deal fills it, and CheckFacePart asks for another word only
  // while some are left.
  currentWord = currentWords.back();
  currentWords.pop_back();
  const Color color = theme::kStrongColors[colorIndex];
  colorIndex = (colorIndex + 1) % Count(theme::kStrongColors);
  kit::SetText(*plate, Texts::GetTextNameCharacter(currentWord));
  kit::SetColor(*plate, color);
  plate->SetActive(true);
  plate->SetLocalScale(0.5f);
  Tween::Scale(plate, Vec3(1), 0.5f).Easing(Ease::OutElastic);
  partIndicator->color = color;
  partIndicator->SetEnabled(false);
  // Forgetting the last part stops Update from moving the marker.
  touchedFacePart = nullptr;
  PlaySound(currentWord);
  Unlock();
}

Object& Game::FacePart(std::string_view id) const {
  const Ref<Object> single = faceParts->Find(id);
  // One of a pair has no object under the bare id, so "eye" falls back to "eye_left".
  return single ? *single : *faceParts->Find(fmt::format("{}_left", id));
}

/// The parts lie closer together than a finger is wide, so the nearest takes the touch.
Ref<Object> Game::FacePartAt(Vec2 pixel) const {
  Ref<Object> nearest;
  // Distances are measured in reaches, so 1 is the edge of a part's ellipse and a touch beyond
  // every edge gives null. A touch 0.05 from the eye scores 0.05 / 0.1 = 0.5 and beats an eyebrow
  // 0.045 above it, which scores 0.045 / 0.06 = 0.75.
  float least = 1;
  for (Object* part : faceParts->Children()) {
    // Each child of the face needs an entry in kWords under its id, because the result of the
    // search is used without a check.
    const Vec2 reach = std::ranges::find(kWords, IdOf(*part), &FaceWord::id)->reach;
    const Vec2 offset = (pixel - Vec2(boy->PlaceOf(*part))) / boy->PixelsPerUnit();
    const float distance = glm::length(offset / reach);
    if (distance >= least) continue;
    least = distance;
    nearest = *part;
  }
  return nearest;
}

void Game::OnPointerDown(const PointerEvent& event) {
  if (!IsAsking()) return;
  if (const Ref<Object> part = FacePartAt(event.position)) CheckFacePart(*part);
}

void Game::CheckFacePart(Object& facePart) {
  const std::string id = IdOf(facePart);
  Record(id, id == currentWord, kCard.Unique());
  if (id != currentWord) {
    ShakeExperience(boy->Body(), true, 0.01f, 1);
    // The marker's twin, on the part that was touched.
    Object& frame = *partIndicator->object->Parent()->Parent();
    theme::FlashCross(frame, {.w = 20, .h = 20}).SetPosition(boy->PlaceOf(facePart));
    PlayWrong();
    return;
  }
  Lock();
  touchedFacePart = facePart;
  // Placing the marker now, before it is enabled, keeps it from flashing up at its previous place
  // until the next update.
  Update();
  partIndicator->SetEnabled(true);
  uiParticleSystemFX->Play();
  const float delay = PlayRight({Sound(id)}) + 1;
  if (currentWords.empty()) {
    Win(delay);
  } else {
    LevelBar().IncreaseLevelBar();
    Run(RequestFacePartCR(delay));
  }
}

// Follows the touched part for as long as it is set, as the face keeps moving under the marker.
void Game::Update() {
  if (touchedFacePart) partIndicator->object->Parent()->SetPosition(boy->PlaceOf(*touchedFacePart));
}

void RegisterFaceParts() {
  Activities::Register({.slug = "LIN_VIS_Face_Parts_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, Count(kWords))});
}

const Activities::Registration kRegistration(RegisterFaceParts);

}  // namespace brinko::body
