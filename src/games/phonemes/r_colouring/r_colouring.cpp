/*
 * Lets the child sort words by the sound of their r through colouring, red for strong and blue for
 * soft. Choosing a colour unlocks the page's canvases; the end of a stroke measures how much of
 * the word is covered, and a covered word is judged against that colour. A page is won when all
 * its words are right, while one wrong word brings a new page. The slots share one brush, held in
 * colorMode and brushColor. A canvas's locked flag bars paint and, once a colour has been chosen,
 * also marks its word as done.
 */
#include "games/phonemes/r_colouring/r_colouring.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "drawing/surfaces/brush_drawer.h"
#include "platform/base/random.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::r_colouring {
namespace {

using Game = Challenge_LIN_VIS_Recognize_Strong_Soft_R_1;

constexpr CardSet kCards{"CAC_RESSR1", {{"UAC_RESSR1STR"}, {"UAC_RESSR1SOF"}}};
constexpr std::string_view kInstruction = "LIN_VIS_Recognize_Strong_Soft_R_1_Instruction";
constexpr int kPagesPerLevel[] = {3, 3, 3};
// The share of a word that a single stroke must cover: 0.85 is wiped, and exactly 0.9 passes.
constexpr float kCovered = 0.9f;
constexpr Color kStrongColor = theme::kRed;
constexpr Color kWeakColor = theme::kBlue;
constexpr Color kButtonSelectColor = theme::kYellow;

// A strong r trills: at the start of a word and as rr. A soft one taps, between vowels.
constexpr Option kOptions[] = {
    {"rose", "rose", true, 0},     {"frog", "frog", true, 0},
    {"dog", "dog", true, 0},       {"pear", "pear", false, 0},
    {"bull", "bull", false, 0},    {"blackberry", "blackberry", false, 0},
    {"mouse", "mouse", true, 1},   {"queen", "queen", true, 1},
    {"jar_2", "jar_2", true, 1},   {"earring", "earring", false, 1},
    {"coral", "coral", false, 1},  {"spider", "spider", false, 1},
    {"robot", "robot", true, 2},   {"wheel", "wheel", true, 2},
    {"guitar", "guitar", true, 2}, {"crown", "crown", false, 2},
    {"snail", "snail", false, 2},  {"heart", "heart", false, 2},
};

// The card goes by the word's own r, whichever colour was used, so a mistake is recorded against
// the sound that was missed.
UniqueCard CardOf(const Option& option) {
  return option.strong ? kCards["UAC_RESSR1STR"] : kCards["UAC_RESSR1SOF"];
}

/// A round button of the brush's colour over a background that shows when it is chosen.
Object& AddColorButton(Object& row, std::string name, Color color, Text caption, float dx) {
  Object& button = *theme::AddPanel(row, std::move(name), {.w = 56, .h = 56, .dx = dx},
                                    {.color = kClear, .radius = theme::kRound, .shadow = false})
                        .object;
  // SelectButton finds this child by the name "Color" and takes the brush's colour from its image,
  // so both matter to the game and not only to the look.
  theme::AddPanel(button, "Color", {.w = 40, .h = 40}, {.color = color, .radius = theme::kRound});
  theme::AddLabel(button, "Caption", std::move(caption), {.y = 0, .w = 70, .h = 16, .dy = -8},
                  {.size = 11, .font = Typeface::PrintBold});
  button.Add<theme::PressEffect>();
  return button;
}

constexpr theme::Place kMarkPlace{.x = 1, .y = 1, .w = 20, .h = 20, .dx = -10, .dy = 5};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  for (int i = 0; i < Game::kSlots; ++i) {
    Object& row = theme::AddBox(board.area, fmt::format("Slot{}", i),
                                {.y = i == 0 ? 0.8f : 0.5f, .w = 168, .h = 54});
    Game::Slot slot;
    const theme::Card picture =
        theme::AddCard(row, fmt::format("Picture{}", i), {.x = 0, .w = 54, .h = 54, .dx = 27});
    picture.object.Add<Button>().onClick.Bind(game, &Game::SayWord, i);
    slot.picture = picture.object;
    Object& sheet =
        *theme::AddPanel(row, fmt::format("Word{}", i), {.x = 1, .w = 108, .h = 54, .dx = -54},
                         {.color = kWhite, .radius = 12})
             .object;
    // Paint and outline fill the same area, both without keeping their aspect, so that the colour
    // and the drawn lines stay aligned.
    Image& paint = theme::AddPicture(sheet, "Paint", {}, {.w = -8, .h = -8});
    paint.preserveAspect = false;
    paint.takesTouches = true;
    DrawingCanvas& canvas = paint.object->Add<DrawingCanvas>();
    canvas.imageView = paint;
    canvas.penThickness = 0.12f;
    // The pen stays white for good; the colour comes from the image's own colour, which
    // OnOptionSelectStart sets.
    canvas.penColor = kWhite;
    slot.canvas = canvas;
    Image& outline = theme::AddPicture(sheet, "Outline", {}, {.w = -8, .h = -8});
    outline.preserveAspect = false;
    slot.outline = outline;
    // The mark stands over the sheet's corner, clear of the word.
    slot.checkmark = theme::AddIcon(sheet, "check", kMarkPlace, theme::kGreen).object;
    slot.checkmark->name = "Checkmark";
    slot.cross = theme::AddIcon(sheet, "close", kMarkPlace, theme::kRed).object;
    slot.cross->name = "X";
    game.slots.push_back(slot);
  }
  Object& buttons = theme::AddBox(board.area, "Colours", {.y = 0.16f, .w = 180, .h = 70});
  Object& strong =
      AddColorButton(buttons, "Strong", kStrongColor, Texts::GetTextActivities("r_strong"), -40);
  strong.Add<Button>().onClick.Bind(game, &Game::OnStrongSelect);
  game.buttonStrong = strong;
  Object& weak =
      AddColorButton(buttons, "Weak", kWeakColor, Texts::GetTextActivities("r_soft"), 40);
  weak.Add<Button>().onClick.Bind(game, &Game::OnWeakSelect);
  game.buttonWeak = weak;
}

}  // namespace

std::span<const Option> Options() {
  return kOptions;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  // One round for each word, with the two colours as its options: rose has "strong" as its right
  // answer and pear has "weak". Each word needs three pictures: the plain one, the mask and the
  // outline.
  for (const Option& option : kOptions) {
    rounds.push_back({.label = fmt::format("level {} {}", option.level + 1, option.sprite_id),
                      .options = {"strong", "weak"},
                      .right = {option.strong ? "strong" : "weak"},
                      .pictures = {fmt::format("{}_1", option.sprite_id),
                                   fmt::format("{}_fill", option.sprite_id),
                                   fmt::format("{}_outline", option.sprite_id)},
                      .clips = {std::string(option.sound_id), std::string(kInstruction)}});
  }
  return rounds;
}

void Game::Prepare() {
  levels = brinko::Levels(std::vector<int>(std::begin(kPagesPerLevel), std::end(kPagesPerLevel)));
  // The masks are read as the game opens, behind the loader, not as their pages come.
  for (const Option& option : kOptions) {
    const std::string name = fmt::format("{}_fill", option.sprite_id);
    if (const Asset<Texture> fill = vfs.Require<Texture>(name)) {
      // The pixel's value is not used; asking for it makes the mask be read now. A mask that did
      // not load stays out of fills, and Deal checks for that.
      fill->GetPixel(0, 0);
      fills[name] = fill;
    }
  }
  for (int i = 0; i < kSlots; ++i) {
    // The slot's number is captured by value, so each canvas reports its own index after the loop
    // has ended.
    slots[i].canvas->onStrokeStart = [this, i] { OnOptionSelectStart(i); };
    slots[i].canvas->onStrokeEnd = [this, i] { OnOptionSelectEnd(i); };
  }
}

void Game::Deal() {
  // The list is built once per level. Later pages of the level go on from optionCounter, so its
  // words do not repeat until the list starts over.
  if (optionsLevel != currentLevel) {
    optionsLevel = currentLevel;
    optionCounter = 0;
    levelOptions.clear();
    for (const Option& option : kOptions) {
      if (option.level == currentLevel) levelOptions.push_back(option);
    }
    Random::Shuffle(levelOptions);
  }
  // Deselecting unlocks nothing and leaves the brush's colour alone. With colorMode then back at
  // NONE, the next choice opens the new page.
  SelectButton(*buttonStrong, false);
  SelectButton(*buttonWeak, false);
  colorMode = ColorMode::NONE;
  // Going past this test means that at least two words are left. Of a level's six, a counter of 4
  // goes on to the words at 4 and 5, while 6 shuffles and starts over.
  if (optionCounter >= Count(levelOptions) - 1) {
    optionCounter = 0;
    Random::Shuffle(levelOptions);
  }
  // Each page judges its own words.
  currentOptions.clear();
  for (Slot& slot : slots) {
    const Option& option = At(levelOptions, optionCounter++);
    kit::SetPicture(*slot.picture, WordPicture(option.sprite_id));
    if (const auto fill = fills.find(fmt::format("{}_fill", option.sprite_id)); fill != fills.end())
      slot.canvas->SetTemplate(*fill->second);
    slot.outline->sprite = Picture(fmt::format("{}_outline", option.sprite_id));
    slot.canvas->Clear();
    // Locked until a colour is chosen, so that no word is painted before there is an answer to
    // judge.
    slot.canvas->locked = true;
    slot.canvas->imageView->color = kWhite;
    slot.checkmark->SetActive(false);
    slot.cross->SetActive(false);
    // Pushed in the order of the slots, because OnOptionSelectEnd and SayWord look up a slot's
    // word by the slot's index.
    currentOptions.push_back(option);
  }
}

Task Game::Ask() {
  ShowBoard(0.3f);
  co_await Seconds(0.1f);
  // The instruction is heard to its end before the board unlocks.
  co_await Seconds(Instruct(kInstruction));
  Unlock();
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  for (Slot& slot : slots)
    slot.canvas->locked = true;
}

void Game::OnStrongSelect() {
  if (!IsAsking()) return;
  SelectButton(*buttonStrong, true);
  SelectButton(*buttonWeak, false);
  // Set after SelectButton, which unlocks the canvases only while the mode is still NONE. Set
  // before it, the page would stay locked.
  colorMode = ColorMode::STRONG;
}

void Game::OnWeakSelect() {
  if (!IsAsking()) return;
  SelectButton(*buttonWeak, true);
  SelectButton(*buttonStrong, false);
  colorMode = ColorMode::WEAK;
}

void Game::SelectButton(Object& button, bool selected) {
  // The first colour of a page opens its words to the brush.
  if (selected && colorMode == ColorMode::NONE) {
    for (Slot& slot : slots) {
      // A later change of brush skips this loop, so a finished word is not opened again: with rose
      // done in red, choosing blue leaves it locked.
      if (!slot.checkmark->IsActiveSelf()) slot.canvas->locked = false;
    }
  }
  if (selected) brushColor = button.Find("Color")->Get<Image>()->color;
  button.Get<Image>()->color = selected ? kButtonSelectColor : kClear;
}

void Game::OnOptionSelectStart(int index) {
  // This colours all the paint on the sheet, not just the new stroke.
  slots[index].canvas->imageView->color = brushColor;
}

void Game::OnOptionSelectEnd(int index) {
  Slot& slot = slots[index];
  // A stroke that covers too little is wiped, so strokes do not add up: two that cover half the
  // word each leave an empty sheet.
  if (slot.canvas->GetProgress() < kCovered) {
    slot.canvas->Clear();
    return;
  }
  slot.canvas->Fill();
  const Option& option = At(currentOptions, index);
  // Pear is not strong, so WEAK is right for it and STRONG is wrong. NONE would count as weak
  // here, so the canvases must not open before a colour is chosen.
  const bool right = option.strong == (colorMode == ColorMode::STRONG);
  Record(option.sprite_id, right, CardOf(option));
  if (!right) {
    slot.cross->SetActive(true);
    Lock();
    // The whole page is given up, with any word already right on it, so no slot may take paint
    // until the next Deal.
    for (Slot& each : slots)
      each.canvas->locked = true;
    Say({kit::Effect("Touch/card_wrong")});
    // A new page of the level's next words: a level takes three right pages.
    StartGame(1);
    return;
  }
  // Locked before AllLocked is asked, or the last word would never complete the page.
  slot.canvas->locked = true;
  slot.checkmark->SetActive(true);
  Say({kit::Effect("Touch/card_success")});
  if (!AllLocked()) return;
  Lock();
  Win(Say({kit::Effect("Touch/card_success"),
           Congratulations::GetAudioClipRandomCongratulation()}) +
      1);
}

bool Game::AllLocked() const {
  // Means that every word is right only after a colour was chosen; on a fresh page it is true as
  // well, which is why only OnOptionSelectEnd asks.
  return std::ranges::all_of(slots, [](const Slot& slot) { return slot.canvas->locked; });
}

void Game::SayWord(int index) {
  // The pictures can be pressed from the moment the scene is built, while currentOptions is empty
  // until the first Deal.
  if (index < Count(currentOptions)) PlaySound(std::string(currentOptions[index].sound_id));
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Recognize_Strong_Soft_R_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = kCards,
                        .hubs = {{CatalogueList::hubsWYJ11, "LIN_VIS_Recognize_Strong_Soft_R_1"}},
                        .books = {TQMODE::WYJ11}});
  kit::WordRounds::Register("LIN_VIS_Recognize_Strong_Soft_R_1", Rounds);
}

// Hands Register over as this constant is constructed, so it has to stay although no other line
// uses it.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::r_colouring
