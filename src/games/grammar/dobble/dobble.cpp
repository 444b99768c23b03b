/*
 * Runs a search game: nine stickers lie scattered in a circle, and one of them also appears under
 * a magnifying glass. Prepare shuffles the whole list once, and each turn deals the next nine from
 * it. Ask then arranges them, picks the target from those on the board and opens input. A tap is
 * judged by comparing the tile's word with current; wrong taps leave the board open, and the right
 * one ends the turn.
 */
#include "games/grammar/dobble/dobble.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::dobble {
namespace {

constexpr CardCode kCard{"DOBB1"};

using Game = Challenge_LIN_VIS_Dobble_1;

// Words must differ, since a tile is found by its word. Any nine in a row are then distinct, even
// where the list wraps. Six turns use 54 of the 70, so a full game need not repeat one.
constexpr std::string_view kStickers[] = {
    "airplane", "alien",       "ant",        "ball",       "bee",        "blackboard", "boat",
    "bone",     "bottle",      "bread",      "brush",      "camel",      "canoe",      "car",
    "cat",      "caterpillar", "chair",      "clover",     "cookie",     "crab",       "cube",
    "dinosaur", "dolphin",     "dove",       "drop",       "fish",       "fist",       "fly",
    "ghost",    "giraffe",     "grapefruit", "hat",        "heart",      "hose",       "ice_cream",
    "library",  "lifesaver",   "magnifier",  "motorcycle", "nail_clavo", "nose",       "octopus",
    "palace",   "palm",        "penguin",    "rabbit",     "rainbow",    "rhino",      "rocket",
    "rose",     "shark",       "sheep",      "butterfly",  "sled",       "spider",     "submarine",
    "sun",      "sunflower",   "sunscreen",  "telescope",  "thread",     "tree",       "twins",
    "unicorn",  "wave",        "whale",      "witch",      "yeti",       "zebra",      "paw",
};
constexpr int kSide = 3;
// The largest comes last, because AdjustPosition takes the last one for the centre tile.
constexpr std::array kScaleAmplifiers{0.8f, 1.0f, 1.2f};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();
  game.circle = theme::AddPanel(board.area, "Circle", {.w = 174, .h = 174, .dy = -41},
                                {.radius = theme::kRound})
                    .object;
  theme::AddBorder(*game.circle, theme::kLilac, theme::kRound, 3);
  Object& grid =
      *theme::AddGrid(*game.circle, "Tiles", {}, {.cell = {38, 38}, .columns = kSide, .spacing = 3})
           .object;
  Image& tile = theme::AddPicture(grid, "Tile");
  tile.takesTouches = true;
  tile.object->Add<Button>();
  game.tiles = kit::AddDealer(*tile.object);

  game.magnifier =
      theme::AddPicture(board.area, "Magnifier", {}, {.w = 92, .h = 92, .dx = 9, .dy = 84});
  // A child of the glass, placed by fractions of its size, so the sticker stays in the lens
  // wherever the glass is put.
  game.target = theme::AddPicture(*game.magnifier->object, "Target", {},
                                  {.x = 0.4f, .y = 0.6f, .w = 44, .h = 44});
}

/// Pushes the middle of each side outwards, so that the outer eight lie on a ring.
void AdjustPosition(Object& tile, int index) {
  // Column and row become -1, 0 or 1 from the centre: index 1 gives (0, 1), index 3 gives (-1, 0)
  // and index 4 gives (0, 0). Corners have two non-zero parts and stay where they are.
  const glm::ivec2 side{index % kSide - 1, 1 - index / kSide};
  if (side.x == 0 && side.y == 0) tile.SetLocalScale(kScaleAmplifiers.back());
  if (side.x != 0 && side.y != 0) return;
  // With cells of 38 and gaps of 3, a side tile is 41 from the centre and moves out by about 12.7
  // to 53.7, close to the corners' 58. The centre tile moves by zero.
  tile.SetLocalPosition(tile.LocalPosition() + Vec3(side, 0) * tile.Rect().Size().y / 3.0f);
}

}  // namespace

std::span<const std::string_view> Stickers() {
  return kStickers;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  stickers.assign(std::begin(kStickers), std::end(kStickers));
  Random::Shuffle(stickers);
  magnifier->sprite = Picture("magnifying_glass");
  PlayMusic("babys_adventure");
}

void Game::Deal() {
  for (int index = 0; index < kSide * kSide; ++index) {
    DealTile();
  }
}

Task Game::Ask() {
  co_await Seconds(0.2f);
  tiles->Freeze();
  const std::vector<Ref<Object>> images = tiles->Dealt();
  for (int index = 0; index < Count(images); ++index) {
    // The shift is added to the tile's present position, so it must run once per deal, after the
    // grid has placed the tiles.
    AdjustPosition(*images[index], index);
  }
  // This turn adds to each tile's own tilt. The glass is not inside the circle, so its sticker
  // stays upright.
  circle->SetLocalEuler({0, 0, Random::Range(-30, 30)});
  // Picked from the dealt tiles, so the target is sure to be on the board.
  current = Random::Pick(images)->name;
  target->sprite = Sticker(current);
  ShowBoard();
  co_await Seconds(Instruct("companion_search_and_find_in_group"));
  Unlock();
  for (int index = 0; index < Count(images); ++index) {
    // Starts from the scale each tile has by now, so the different sizes survive the pulse. The
    // delays grow by 0.2, so the ninth tile starts 1.6 seconds in.
    Tween::Scale(images[index], images[index]->LocalScale() * 1.05f, 1)
        .Easing(Ease::InOutSine)
        .Delay(0.2f * index)
        .PingPong();
  }
}

void Game::DealTile() {
  const std::string& word = stickers[stickerIndex];
  // Carries on across turns and wraps to the start: after index 69 comes 70 % 70 = 0.
  stickerIndex = (stickerIndex + 1) % Count(stickers);
  Object& tile = tiles->Deal(word);
  tile.Get<Image>()->sprite = Sticker(word);
  tile.SetLocalEuler({0, 0, Random::Range(-20, 20)});
  tile.SetLocalScale(Random::Pick(kScaleAmplifiers));
  tile.Get<Button>()->onClick.Bind(*this, &Game::OnClick, word);
}

void Game::OnClick(const std::string& word) {
  // Every tap is recorded under the same question, which is why Register gives the card a count of
  // 1.
  Record("UNIQUE_OPTION", word == current, kCard.Unique());
  if (word != current) {
    theme::MarkWrong(*tiles->Find(word));
    PlayWrong({Sound(word)});
    return;
  }
  Lock();
  PlayRight({Sound(word)});
  Win(3);
}

Asset<Sprite> Game::Sticker(std::string_view word) const {
  return Picture(fmt::format("sticker_{}_1", word));
}

void Register() {
  Activities::Register(
      {.slug = "LIN_VIS_Dobble_1", .build = BuildScene, .cards = OneCard(kCard, 1)});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::dobble
