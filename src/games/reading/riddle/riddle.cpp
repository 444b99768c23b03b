/*
 * Plays riddles in front of a small 3D park built from plain shapes. Prepare starts the camera's
 * glide and lifts a white veil, Deal draws a riddle and lays out its answer with one wrong
 * picture, hidden at first, and Ask has the companion tell the riddle before the cards appear. A
 * right touch locks the board and wins it; a wrong one makes the companion sad and leaves the same
 * cards to choose from.
 */
#include "games/reading/riddle/riddle.h"

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/modes.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::riddle {
namespace {

using Game = Challenge_LIN_VIS_Riddle_1;

constexpr CardCode kCard{"CTARD1"};
constexpr std::string_view kGreeting = "companion_lets_play_riddles";
constexpr std::string_view kListen = "companion_lets_play_riddles_listen";
constexpr Vec3 kStartCamera{0, 4.5f, -16};
constexpr Vec3 kEndCamera{0, 1.2f, -10};

const Riddle kRiddles[] = {
    {1, "clock", {"needle", "wool", "calculator", "book"}},
    {1, "pear", {"watermelon", "avocado", "lettuce"}},
    {2, "chair", {"cat", "dog", "koala"}},
    {2, "phone", {"microphone", "radio", "ear"}},
    {3, "frog", {"caterpillar", "crocodile", "iguana"}},
    {3, "bat", {"butterfly", "bee", "dove"}},
};

// Place and scale are relative to the parent, so parts built under one object, such as a tree or
// the bench, move and turn with it.
Object& Solid(Object& parent, std::string name, Primitive shape, Vec3 at, Vec3 scale, Color color) {
  Object& solid = parent.AddChild(std::move(name));
  solid.SetLocalPosition(at);
  solid.SetLocalScale(scale);
  solid.Add<MeshRenderer>(PrimitiveMesh(shape), Material::Lit(color));
  return solid;
}

void AddTree(Object& park, Vec3 at, float size) {
  Object& tree = park.AddChild("Tree");
  tree.SetLocalPosition(at);
  // Size multiplies the heights as well as the scales, which keeps the tree's proportions: at 1.3
  // the crown sits at 2 * 1.3 = 2.6 and is 1.6 * 1.3 = 2.08 across.
  Solid(tree, "Trunk", Primitive::Cylinder, {0, 0.7f * size, 0},
        {0.3f * size, 0.7f * size, 0.3f * size}, Color::Hex(0x8D5A34));
  Solid(tree, "Crown", Primitive::Sphere, {0, 2 * size, 0}, Vec3(1.6f * size),
        Color::Hex(0x4CAF50));
}

/// A park of painted wooden toys: a lawn with a path, trees, a bench, a pond and flowers.
void BuildPark(Object& park) {
  Solid(park, "Lawn", Primitive::Cylinder, {0, -0.05f, 6}, {40, 0.05f, 40}, Color::Hex(0x8BC34A));
  Solid(park, "Path", Primitive::Cube, {0, 0.01f, 4}, {2.4f, 0.02f, 20}, Color::Hex(0xE8D3A2));
  Solid(park, "Pond", Primitive::Cylinder, {4.5f, 0.02f, 7}, {4, 0.02f, 2.6f},
        Color::Hex(0x4FA3DF));
  // Only the first entry names the tuple type; the braces after it are converted to that type.
  for (const auto [x, z, size] : {std::tuple{-3.5f, 3.0f, 1.0f},
                                  {-6.0f, 8.0f, 1.3f},
                                  {3.0f, 13.0f, 1.2f},
                                  {-2.5f, 14.0f, 0.9f},
                                  {7.5f, 3.5f, 1.1f}}) {
    AddTree(park, {x, 0, z}, size);
  }
  Object& bench = park.AddChild("Bench");
  bench.SetLocalPosition({-2.4f, 0, 7});
  // The quarter turn lays the seat, which is long in x, along z, the direction in which the path
  // runs.
  bench.SetLocalEuler({0, 90, 0});
  Solid(bench, "Seat", Primitive::Cube, {0, 0.5f, 0}, {1.8f, 0.12f, 0.5f}, Color::Hex(0xC0563A));
  Solid(bench, "Back", Primitive::Cube, {0, 0.85f, 0.22f}, {1.8f, 0.45f, 0.1f},
        Color::Hex(0xC0563A));
  for (const float x : {-0.75f, 0.75f}) {
    Solid(bench, "Leg", Primitive::Cube, {x, 0.25f, 0}, {0.1f, 0.5f, 0.4f}, Color::Hex(0x5A3A22));
  }
  for (int i = 0; i < 9; ++i) {
    // The flowers stand at three distances from the middle, 1.6, 1.95 and 2.3, and change sides
    // each time, even ones at negative x. So i = 0 gives x = -1.6 and z = 2, and i = 1 gives x =
    // 1.95 and z = 3.1.
    const float x = -1.6f - 0.35f * static_cast<float>(i % 3);
    const float z = 2.0f + 1.1f * static_cast<float>(i);
    Solid(park, "Flower", Primitive::Cylinder, {i % 2 == 0 ? x : -x, 0.1f, z}, {0.25f, 0.1f, 0.25f},
          theme::kLightColors[i % theme::kLightColors.size()]);
  }
  Object& sun = park.AddChild("Sun");
  sun.SetEuler({50, -30, 0});
  sun.Add<Light>().intensity = 0.9f;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.Add<Game>();
  game.eye = board.camera.object;
  BuildPark(Object::Create("Park"));
  game.companion =
      Companion_In_Canvas::AddView(board.area, {.x = 0.5f, .y = 0.72f, .w = 96, .h = 96});
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.24f, .w = -20, .h = 110}, *game.object);
  Image& veil = theme::AddPanel(*board.canvas.object, "Fader", {.spanX = 1, .spanY = 1},
                                {.color = kWhite, .radius = 0, .shadow = false});
  // The veil covers the whole canvas and stays there after it has faded, so it must let touches
  // through to the cards.
  veil.takesTouches = false;
  game.fader = veil.object->Add<CanvasGroup>();
  game.fader->blocksTouches = false;
}

}  // namespace

std::span<const Riddle> Riddles() {
  return kRiddles;
}

void Game::Prepare() {
  // kRiddles has two riddles for each level, just as many as the wins asked for here.
  levels = {2, 2, 2};
  riddles = kit::Deck<Riddle>(kRiddles);
  // The camera glides into the park while the white lifts.
  eye->SetPosition(kStartCamera);
  // The glide takes 5 seconds and the fade 2, so the camera is still moving once the park is
  // clear.
  Tween::Move(eye, kEndCamera, 5).Easing(Ease::OutSine);
  fader->alpha = 1;
  Ui::FadeGroup(fader, 0, 2);
  PlayMusic("babys_adventure");
}

void Game::Deal() {
  // currentLevel counts from 0, the rows from 1.
  current = riddles.Take(currentLevel + 1);
  // A copy is shuffled and its first entry used, so the frog comes with a caterpillar, a crocodile
  // or an iguana. A riddle needs at least one option.
  std::vector<std::string_view> wrong = current.options;
  Random::Shuffle(wrong);
  // The answer would always stand second: the cards are dealt in a shuffled order.
  cards->Deal({std::string(wrong[0]), std::string(current.questionId)}, vfs,
              [this](const std::string& id) { return id == current.questionId; });
  // Hidden until Ask has told the riddle, so that no picture is seen before the question is heard.
  cards->object->SetActive(false);
}

float Game::Line(std::string_view key) {
  return Instruct(key);
}

Task Game::Ask() {
  ShowBoard();
  // As long as the veil's fade, so on the first board the companion starts to speak when the white
  // has lifted.
  co_await Seconds(2);
  // The flag is not set again, so the greeting is said on the first board and later ones begin
  // with the call to listen.
  if (firstTime) {
    firstTime = false;
    companion->SetHello();
    co_await Seconds(Line(kGreeting));
  }
  co_await Seconds(Line(kListen));
  // Each line is waited for in turn; for the pear the key is companion_riddle_pear.
  co_await Seconds(Line(current.Key()));
  cards->object->SetActive(true);
  Unlock();
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Record(current.questionId, true, kCard.Unique());
  Lock();
  companion->SetCelebration();
  PlayRight({Sound(card.i18id)});
  Win(3);
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  // The record takes the riddle's id and the sound the card's: touching the dog for the chair
  // riddle records chair as missed and says dog.
  Record(current.questionId, false, kCard.Unique());
  companion->SetSad();
  PlayWrong({Sound(card.i18id)});
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Riddle_1",
                        .build = BuildScene,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsJQV1, "LIN_VIS_Riddle_1"}},
                        .books = {TQMODE::JQV1}});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::riddle
