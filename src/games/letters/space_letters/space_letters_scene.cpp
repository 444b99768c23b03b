#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/cameras/sensor_cameras.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/letters/space_letters/space_letters.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::space_letters {
namespace {

AudioSource& AddSource(Object& object, Asset<AudioClip> clip = {}) {
  AudioSource& source = object.Add<AudioSource>();
  source.playOnWake = false;
  source.clip = std::move(clip);
  return source;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Space);
  Camera& camera = board.camera;
  // The camera stands in the middle of the space, and is turned by dragging where the device
  // cannot turn it.
  camera.object->SetPosition(Vec3(0));
  camera.farClip = 40;
  camera.object->Add<OrientationMan>();
  SpaceLetters& game = camera.object->Add<SpaceLetters>();
  game.cam = camera;
  game.canvas = board.canvas;
  game.playArea = board.area;
  game.sounds = Experience::AddAudioSources(*board.canvas.object, 1);
  game.aEnv = board.canvas.object->Add<AudioSource>();
  game.mySpace = Object::Create("Space");
  Object& sounds = Object::Create("Sounds");
  game.right_audio = AddSource(sounds, kit::Effect("Touch/card_success"));
  game.wrong_audio = AddSource(sounds, kit::Effect("Touch/card_wrong"));
  game.word_audio = AddSource(sounds);
  game.nameLetterInSpace = AddSource(sounds.AddChild("NameLetterInSpace"));

  // The aiming circle in the middle of the screen, with the letter to find over it.
  Object& aim = theme::AddBox(*board.canvas.object, "Circle", {.w = 84, .h = 84});
  AimCircle& circle = aim.Add<AimCircle>();
  circle.fill =
      theme::AddPanel(aim, "Fill", {.w = -10, .h = -10},
                      {.color = kWhite.WithAlpha(0.35f), .radius = theme::kRound, .shadow = false});
  circle.ring = theme::AddBorder(aim, kWhite, theme::kRound, 4);
  game.circle = circle;
  game.letter_view =
      theme::AddPicture(*board.canvas.object, "NextLetter", {}, {.w = 46, .h = 46, .dy = 78});

  // The word's cards, in a bar above the level bar.
  Image& bar =
      theme::AddPanel(board.area, "WordBar", {.y = 0, .w = 120, .h = 36, .dy = 22},
                      {.color = theme::kInk.WithAlpha(0.9f), .radius = 12, .shadow = false});
  game.letters_backg = bar;
  game.letterBar = theme::AddBox(*bar.object, "Cards");
  Image& card = theme::AddPicture(*bar.object, "CardModel", {}, {.w = 30, .h = 30});
  card.object->Add<SpaceLetterCard>();
  card.object->SetActive(false);
  game.letter_card_prov = card.object;
  game.indicator = AddSpaceGuide(board.area);
  Image& picture = theme::AddPicture(board.area, "WordPicture", {},
                                     {.x = 0, .y = 1, .w = 56, .h = 56, .dx = 36, .dy = -36});
  picture.object->SetActive(false);
  game.spriteImage = picture;
  // The partner workbook's families of words, over the whole screen until one is chosen.
  game.gridGeneric = AddGridGeneric(*board.canvas.object);
  game.gridGeneric->ShowGrid(false);
}

void Register() {
  CardRows cards = OneCard(SpaceLetters::kCard, 27);
  Activities::Register({.slug = "LIN_VIS_2_Space",
                        .build = BuildScene,
                        .cards = std::move(cards),
                        .cameraTiltsFreely = true,
                        .hubs = {{CatalogueList::hubsTQ, "LettersSpace"}}});
  kit::RegisterVariants(
      Variants(), &SpaceVariant::slug,
      {.scene = "Challenge_LIN_VIS_2_Space", .cameraTiltsFreely = true},
      [](const SpaceVariant& variant, Activity& entry) {
        entry.languages = variant.languages;
        entry.hubs = variant.hubs;
        entry.cards = OneCard(variant.achievementCardOverride, 5);
        // Played in another language, the words go on the card of the game's own words.
        if (variant.languages.size() > 1)
          entry.cards.unique.push_back(OneCard(SpaceLetters::kCard, 27).unique[0]);
      });
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::space_letters
