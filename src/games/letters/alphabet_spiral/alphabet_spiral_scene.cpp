/*
 * Assembles the scene of the spiral ride and enters the activity in the catalogue. The Game
 * component sits on the canvas object, and BuildScene fills in the fields it works from: palette,
 * camera offsets, particles, score label, play button and companion view. Building starts no run;
 * the play button is what is bound to BeginGame. Registration happens apart from this, and
 * supplies BuildScene as the builder together with the cards.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "content/vfs.h"
#include "games/letters/alphabet_spiral/alphabet_spiral.h"
#include "platform/audio/audio_source.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::alphabet_spiral {
namespace {

using Game = Challenge_LIN_VIS_1_Alphabet_Spiral;

// "NN" stands for ñ, in its Spanish alphabetical place between N and O. All 27 entries are
// registered whatever the language, though a run outside Spanish collects 26 letters.
constexpr std::string_view kEntries[] = {"A", "B", "C", "D", "E", "F",  "G", "H", "I",
                                         "J", "K", "L", "M", "N", "NN", "O", "P", "Q",
                                         "R", "S", "T", "U", "V", "W",  "X", "Y", "Z"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  Game& game = board.canvas.object->Add<Game>();
  game.canvas = board.canvas;
  game.sounds = Experience::AddAudioSources(*board.canvas.object, 1);
  game.aEnv = board.canvas.object->Add<AudioSource>();
  game.aEnv->playOnWake = false;
  game.colors = {theme::kYellow, theme::kMint,  theme::kSky,
                 theme::kRose,   theme::kLilac, theme::kOrange};
  game.startPosition = {-3, 0.5f, 0};
  game.offsetPosition = {0, 1.3f, -2.7f};
  // Turned towards the axis, where the road ahead bends.
  game.offsetRotation = {22, 4, 0};
  game.spiCamera = board.camera.object->Add<SPI_Camera>();
  board.camera.fieldOfView = 65;

  // A single burst of 16: with looping and play-on-enable both off, the sparkle has to be played
  // by the game through particleEffectLetter.
  Object& sparkle = Object::Create("LetterParticles");
  ParticleSystem& particles = sparkle.Add<ParticleSystem>();
  particles.playOnEnable = false;
  particles.loop = false;
  particles.emission = false;
  particles.burst = 16;
  particles.shape = ParticleSystem::Shape::Sphere;
  particles.speed = {0.6f, 1.4f};
  particles.lifetime = {0.4f, 0.8f};
  particles.startSize = {0.05f, 0.12f};
  particles.palette = {theme::kYellow, kWhite, theme::kOrange};
  game.particleEffectLetter = particles;

  game.scoreText = theme::AddLabel(board.area, "Score", "",
                                   {.x = 1, .y = 1, .w = 40, .h = 24, .dx = -26, .dy = -16},
                                   {.size = 16, .color = theme::kInk, .font = Typeface::PrintBold});
  Button& play = theme::AddIconButton(board.area, "ButtonPlay", "replay",
                                      {.y = 0.5f, .w = 56, .h = 56}, theme::kGreen);
  play.onClick.Bind(game, &Game::BeginGame);
  game.buttonPlay = play;
  // Beside the road, it cheers every jump.
  game.companionInCanvas = Companion_In_Canvas::AddView(
      board.area, {.x = 0, .y = 0, .w = 84, .h = 84, .dx = 48, .dy = 50},
      *VFS::InBundles({"/"}).Require<Model>("prefabs/companion_beside"));
}

}  // namespace

void Register() {
  // One general card for the activity, and a card worth one question per letter: "A" gives
  // "UAC_SPIA" and ñ gives "UAC_SPINN". These ids must keep matching what SpiralCard builds.
  CardRows cards{.general = "CAC_SPI"};
  for (std::string_view entry : kEntries)
    cards.unique.push_back({fmt::format("UAC_SPI{}", entry), 1});
  Activities::Register(
      {.slug = "LIN_VIS_1_Alphabet_Spiral", .build = BuildScene, .cards = std::move(cards)});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::alphabet_spiral
