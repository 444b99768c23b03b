/*
 * Puts the game's scene together in code and registers it as an activity. BuildScene lays out the
 * board, adds the game component to its canvas, and then has helpers build the stars bar and the
 * letter menu. The helpers write what they make straight into the component's public fields, so
 * the component has to exist before they run. The card that they build is a model, kept inactive
 * and handed to the game through cardModel.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/widgets/feedback/fading_ui.h"
#include "games/letters/monster_letters/monster_letters.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/endless_scroll.h"
#include "platform/ui/fitters.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::monster_letters {
namespace {

using Game = Challenge_LIN_VIS_1_Monster_Letters;

constexpr float kCardWidth = 64;
constexpr float kCardHeight = 84;

/// A letter card: a white panel with the letter's picture and three stars under it.
Object& AddCardModel(Object& parent) {
  Image& face = theme::AddPanel(parent, "CardModel", {.w = kCardWidth, .h = kCardHeight},
                                {.color = kWhite, .radius = 12});
  Object& card = *face.object;
  card.Add<ScrollRectSnapItem>();
  MenuCardItem& item = card.Add<MenuCardItem>();
  item.backgroundImage = face;
  item.activeColor = kWhite;
  item.inactiveColor = theme::kPaper;
  item.outlineColor = theme::kYellow;
  // Alpha 0 keeps the yellow border invisible at first, while the item holds both the border and
  // its full colour for showing it later.
  item.outline = theme::AddBorder(card, theme::kYellow.WithAlpha(0), 12, 3);
  item.iconImage = theme::AddPicture(card, "Icon", {}, {.y = 0.6f, .w = 50, .h = 50});
  RowLayout& row = theme::AddRow(card, "Stars", {.y = 0.14f, .w = -8, .h = 14}, 2);
  // The stars are stored in the order of their names, so stars[0] is "Star 1", matching a letter's
  // record, where index 0 is the star of level 1.
  for (int i = 1; i <= 3; ++i) {
    Image& star = theme::AddIcon(*row.object, "star", {.w = 14, .h = 14}, kStarDim);
    star.object->name = fmt::format("Star {}", i);
    item.stars.push_back(star);
  }
  card.SetActive(false);
  return card;
}

void AddMenu(Game& game, Object& area) {
  Object& menu = theme::AddBox(area, "LettersMenu", {.y = 0.52f, .w = 0, .h = 130, .spanX = 0});
  game.lettersMenuGroup = menu.Add<CanvasGroup>();
  game.lettersMenuFading = menu.Add<FadingUI>(300, 0);
  Object& view = theme::AddBox(menu, "Carousel");
  ScrollView& scroll = ScrollView::AddTo(view, kHorizontal);
  scroll.vertical = false;
  RowLayout& row = scroll.content->Add<RowLayout>();
  row.spacing = theme::Units(10.f);
  // The width of the content follows its row of cards, so it need not be known here, where the
  // carousel is still empty.
  scroll.content->Add<ContentFitter>(kHorizontal);
  view.Add<EndlessScroll>();
  view.Add<UIInfiniteScrollSiblingsStarter>().scrollRect = scroll;
  ScrollRectSnap& snap = view.Add<ScrollRectSnap>();
  snap.scrollRect = scroll;
  snap.content = scroll.content;
  // At this scale a card 84 high measures 84 * 1.3 = 109.2, which still fits the menu's height of
  // 130. Raise the scale or the card's height only with that limit in mind.
  snap.itemMaxScale = 1.3f;
  snap.selectionSound = view.Add<AudioSource>();
  snap.selectionSound->playOnWake = false;
  game.lettersMenu = snap;
  // The model hangs from the menu and not from the scroll content, so the row does not lay it out
  // as one of the carousel's cards.
  game.cardModel = AddCardModel(menu);
}

// Fills barStars and starAudioSources in the same pass, so one index serves both: index 0 is the
// star of level 1 and the source that belongs to it. Adding a star to one list alone would break
// that pairing.
void AddStarsBar(Game& game, Object& area) {
  RowLayout& row = theme::AddRow(area, "Stars", {.y = 1, .w = 100, .h = 26, .dy = -16}, 8);
  game.starsBar = row.object;
  for (int i = 1; i <= 3; ++i) {
    Image& back = theme::AddPanel(*row.object, fmt::format("Star {}", i), {.w = 26, .h = 26},
                                  {.color = kWhite, .radius = theme::kRound, .shadow = false});
    back.object->Add<CanvasGroup>();
    Image& shape = theme::AddIcon(*back.object, "star", {.w = 20, .h = 20}, kStarDim);
    shape.object->name = "Image";
    game.barStars.push_back({back, shape, back.object->Add<FadingUI>()});
    game.starAudioSources.push_back(back.object->Add<AudioSource>());
    game.starAudioSources.back()->playOnWake = false;
  }
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  // Seen straight on, a cookie lies over the same point of the monster at any depth.
  board.camera.orthographic = true;
  board.camera.orthographicSize = 5;
  // The component's scene fields are still empty at this point and are filled by the lines below,
  // so nothing that runs on adding it may rely on them.
  Game& game = board.canvas.object->Add<Game>();
  game.cam = board.camera;
  game.sounds = Experience::AddAudioSources(*board.canvas.object, 1);
  game.aEnv = board.canvas.object->Add<AudioSource>();
  game.aEnv->playOnWake = false;
  game.playArea = board.area;
  // The world is created without a parent, unlike the bar and the menu, which hang from the
  // board's area. CookiesSpace is its child, so moving or scaling the world carries that space
  // along.
  game.world = Object::Create("World");
  game.cookiesSpace = Object::Create("CookiesSpace", game.world);
  game.colors = {theme::kBlue,    theme::kGreen,        theme::kRed,         theme::kPurple,
                 theme::kMagenta, Color::Hex(0xE07A10), Color::Hex(0x168C84)};
  AddStarsBar(game, board.area);
  AddMenu(game, board.area);
}

// BuildScene is passed as a function, so registering builds no scene. MonsterCards is called right
// here, and its rows are handed over with the entry.
void Register() {
  Activities::Register({.slug = "LIN_VIS_1_Monster_Letters",
                        .build = BuildScene,
                        .exitFinishes = true,
                        .cards = MonsterCards()});
}

// Constructed along with the program's static objects, it hands Register over without other code
// having to name it, which the unnamed namespace would not allow.
const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::monster_letters
