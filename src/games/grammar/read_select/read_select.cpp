/*
 * Shows a picture with two written words and judges which word is tapped. Prepare fills the word
 * list, and DealOption draws an unused word of the current level, stores its id in current and
 * binds both buttons to OnPressButton. A right tap ends in Win. A miss runs CreateOptionCR, which
 * deals and opens another board itself, without Win. The picked flags in words carry over between
 * boards and keep a won word from being drawn again.
 */
#include "games/grammar/read_select/read_select.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/word_assets.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::read_select {
namespace {

using Game = Challenge_LIN_KIN_Read_Understand_Select_1;

constexpr CardCode kCard{"REUSE1"};

Object& AddMark(Object& parent, std::string name, std::string_view icon, Color color,
                const theme::Place& place) {
  Object& mark =
      *theme::AddPanel(parent, std::move(name), place, {.color = color, .radius = theme::kRound})
           .object;
  theme::AddIcon(mark, icon, {.w = -7, .h = -7});
  mark.SetActive(false);
  return mark;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.uiImageCard = theme::AddCard(board.area, "Card", {.y = 0.71f, .w = 125, .h = 125}).object;
  game.checkMark = AddMark(*game.uiImageCard, "CheckMark", "check", theme::kGreen,
                           {.x = 0.95f, .y = 0.95f, .w = 30, .h = 30});
  game.buttons = board.Pills({.y = 0.23f, .h = 84},
                             {.cell = {130, 36}, .columns = 1, .spacing = 10}, {.size = 19});
  // Button and WrongMark go on the model, and OnPressButton later looks the mark up by name on a
  // dealt button, so the name must stay the same in both places.
  game.buttons->model->Add<Button>();
  AddMark(*game.buttons->model, "WrongMark", "close", theme::kRed, {.x = 1, .w = 24, .h = 24});
}

}  // namespace

// The member id is copied from the parameter before options moves that parameter away. This relies
// on id being declared ahead of options in the struct.
WordObject::WordObject(int level, std::string id, std::string distractor)
    : level(level), id(id), options{std::move(id), std::move(distractor)} {
  Random::Shuffle(options);
}

// Within an entry the first id is both the picture and the right answer. Ids must stay unique,
// because picked is cleared by id. There are 8 words for each of the levels 1 to 3.
std::vector<WordObject> Words() {
  return {
      {1, "mom", "map"},          {1, "sun", "salt"},          {1, "monkey", "hand"},
      {1, "nest", "boy"},         {1, "car", "classroom"},     {1, "table", "dough"},
      {1, "bear", "donkey_f"},    {1, "shovel", "wood_stick"}, {2, "banana", "ironer"},
      {2, "rabbit", "conch_2"},   {2, "sheep", "bee"},         {2, "coin", "mountain"},
      {2, "tomato", "towel"},     {2, "paint", "penguin"},     {2, "ball_pelota", "fuzzy"},
      {2, "shirt", "chicken_cl"}, {3, "shoe", "carrot"},       {3, "giraffe", "rider"},
      {3, "island", "islander"},  {3, "fox", "thrush"},        {3, "fiddle", "violet"},
      {3, "egg", "bone"},         {3, "star", "stadium"},      {3, "ghost", "fantasy"},
  };
}

void Game::Prepare() {
  levels = {2, 3, 3};
  words = Words();
}

void Game::Deal() {
  DealOption("");
}

Task Game::Ask() {
  ShowBoard();
  Unlock();
  PlayInstruction();
  co_return;
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  // The mark belongs to the picture card, which stays from board to board, so a tick from the last
  // win would otherwise show on the next picture.
  checkMark->SetActive(false);
}

// restore is taken by value: DealOption overwrites current before it compares ids, so a reference
// to current would free the new word instead of the missed one.
Task Game::CreateOptionCR(float delay, std::string restore) {
  co_await Seconds(delay);
  ClearGame();
  DealOption(restore);
  ShowBoard();
  Unlock();
  PlayInstruction();
}

void Game::DealOption(const std::string& restore) {
  Random::Shuffle(words);
  // A level has more words than it needs wins, so one is always free.
  WordObject& word = *std::ranges::find_if(words, [this](const WordObject& each) {
    return !each.picked && each.level == currentLevel + 1;
  });
  word.picked = true;
  current = word.id;
  kit::SetPicture(*uiImageCard, WordAssets::GetExperienceCard(current, vfs));
  for (const std::string& id : word.options) {
    Object& button = buttons->Deal(id);
    kit::SetText(button, Texts::GetTextNameCharacter(id));
    button.Get<Button>()->onClick.Bind(*this, &Game::OnPressButton, id);
  }
  buttons->Freeze();
  // The missed word is freed only after the draw, so it can't follow itself. If "sun" is missed,
  // it is still picked while the next word is chosen, and may return on a later board.
  for (WordObject& each : words) {
    if (each.id == restore) each.picked = false;
  }
}

void Game::PlayInstruction() {
  // A board dealt after a quick miss doesn't restart the speech. If a 4 second instruction began
  // at 10, calls before 14 return here.
  if (timeInstruction > Time::Now()) return;
  timeInstruction = Time::Now() + Instruct("companion_select_word_that_corresponds_this_object");
}

void Game::OnPressButton(const std::string& id) {
  // Locking comes first, so that a second tap can't be judged while the sound plays. A miss is
  // unlocked again by CreateOptionCR.
  Lock();
  Object& button = *buttons->Find(id);
  Record(id, id == current, kCard.Unique());
  if (id != current) {
    button.Find("WrongMark")->SetActive(true);
    Run(CreateOptionCR(PlayWrong({Sound(id)}) + 0.5f, current));
    return;
  }
  checkMark->SetActive(true);
  kit::SetColor(button, theme::kGreen);
  for (const Ref<Object>& other : buttons->Dealt()) {
    if (other->name != id) other->Destroy();
  }
  Win(PlayRight({Sound(id)}) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_KIN_Read_Understand_Select_1",
                        .languages = {LANGUAGE::ES},
                        .build = BuildScene,
                        .cards = OneCard(kCard, 8)});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_select
