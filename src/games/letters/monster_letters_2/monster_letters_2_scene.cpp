/*
 * Builds the scene of the monster letter game and registers it as an activity. BuildScene creates
 * the camera, strip, sound sources and empty containers and fills in the game's references, which
 * MakeReady relies on. The monster, the cookies and their spots are not made here, since their
 * places depend on measured sizes. A static object runs the registration as the program loads.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "games/letters/monster_letters/monster_letters.h"
#include "games/letters/monster_letters_2/monster_letters_2.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::monster_letters_2 {
namespace {

using Game = Challenge_LIN_VIS_1_Monster_Letters_2;

/// A letter card: its capital over three stars.
Object& AddCardModel(Object& parent, float block) {
  // Every measure follows from block, so the card keeps its shape at any size: a block of 45 gives
  // 63 by 81 with corners of 7.5.
  Image& face = theme::AddPanel(parent, "CardModel", {.w = block * 1.4f, .h = block * 1.8f},
                                {.color = kWhite, .radius = block / 6});
  Object& card = *face.object;
  ML_CarouselItem& item = card.Add<ML_CarouselItem>();
  item.rectMain = card;
  theme::AddBorder(card, theme::kMist, block / 6, block / 40);
  item.uiLetterText = theme::AddLabel(card, "Letter", "A", {.y = 0.6f, .w = -8, .h = block},
                                      {.size = block * 0.8f, .font = Typeface::PrintBold});
  RowLayout& row = theme::AddRow(card, "Stars", {.y = 0.16f, .w = -6, .h = block / 4}, block / 20);
  item.starsLayout = row.object;
  for (int i = 1; i <= 3; ++i) {
    Image& star = theme::AddIcon(*row.object, "star", {.w = block / 4, .h = block / 4}, kWhite);
    star.object->name = fmt::format("Star {}", i);
    // Pushed in the order they stand in the row, so stars[0] is "Star 1".
    item.stars.push_back(star);
  }
  item.starBaseColor = theme::kMist;
  item.starCompletedColor = monster_letters::kStarGold;
  // The model serves as the carousel's base item and is not itself shown.
  card.SetActive(false);
  return card;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  // Seen straight on, a cookie lies over the same point of the monster at any depth.
  board.camera.orthographic = true;
  board.camera.orthographicSize = 5;
  Game& game = board.canvas.object->Add<Game>();
  game.cam = board.camera;
  game.playArea = board.area;
  // MakeReady gives sounds[2] the water drop and the voices use sounds[0], so three sources are
  // needed.
  game.sounds = Experience::AddAudioSources(*board.canvas.object, 3);
  game.aEnv = board.canvas.object->Add<AudioSource>();
  game.aEnv->playOnWake = false;
  game.monsterContainer = Object::Create("MonsterContainer");
  Object& cookies = Object::Create("Cookies");
  game.cookieManager = cookies.Add<ML_CookieManager>();
  game.cookieManager->cookieContainer = cookies;
  // A root of its own, apart from the cookies, because the manager takes each child of this object
  // for a spot.
  game.cookieManager->cookieSpots = Object::Create("CookieSpots");

  // The game sizes the cards from the canvas; these are the phone's.
  constexpr float kBlock = 45;
  // The box is 99 high for cards of 81, which leaves 9 above and below a centred card.
  Object& menu = theme::AddBox(board.area, "Menu", {.y = 0.72f, .h = kBlock * 2.2f});
  game.m_canvasGroupMain = menu.Add<CanvasGroup>();
  Object& strip = theme::AddBox(menu, "Strip");
  strip.Add<RowLayout>().childAlignment = Align::Left;
  ML_Carousel& carousel = menu.Add<ML_Carousel>();
  carousel.carouselContainer = strip;
  carousel.baseItem = AddCardModel(menu, kBlock);
  carousel.letterColors = {theme::kBlue,        theme::kGreen,   theme::kRed,
                           theme::kPurple,      theme::kMagenta, Color::Hex(0xE07A10),
                           Color::Hex(0x168C84)};
  game.carousel = carousel;
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_1_Monster_Letters_2",
                        .build = BuildScene,
                        .exitFinishes = true,
                        .cards = monster_letters::MonsterCards()});
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::monster_letters_2
