/*
 * Builds and runs a three-level counting activity on bags of ten objects. BuildScene lays out one
 * panel for each level and binds its buttons and draggable bags to the game; for a question, Deal
 * fills the panel, then Ask shows it, speaks and unlocks the answers. On the first and third
 * levels a touched card goes to CheckCorrect; on the second, DropBag moves bags between supply and
 * tray until VerifyCorrect counts the tray. Both checks end in OnCorrect or OnWrong, and the
 * latter uses up the tries that hold back the hand hint.
 */
#include "games/numbers/count_tens/count_tens.h"

#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/session.h"
#include "challenges/kit/turn_game.h"
#include "content/clips.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::count_tens {
namespace {

using Game = Challenge_MAT_VIS_Count_Tens_10;

// Starts the keys of texts and voice clips alike, so a change here has to be matched in both.
constexpr const char* kPrefix = "mvct10_";
/// A card over the right numbers, the tens from 10 to 60.
constexpr CardCode kCard{"MVCT10"};
constexpr int kTens = 6;
constexpr std::array kObjects = {"apple", "orange", "ball", "balloon"};
// One full row of the supply grid, which has four columns. An emptied supply is dealt again, so
// the six bags of 60 come from two deals: four, then two of the next four.
constexpr int kSupplyBags = 4;
// Up to the fourth bag a drop into the tray makes its sound; from the fifth on, DropBag returns
// before PlayDrop.
constexpr int kBagsThatSound = 4;
/// A bag taken back from the tray is put away when the supply holds as many already.
constexpr int kSupplyFull = 3;
constexpr Color kBag = Color::Hex(0xD9A86C);
constexpr Color kYellowTray = Color::Hex(0xFFE08A);
constexpr Color kBlueButton = theme::kBlue;
// The grids use these sizes for their cells too, so a bag and the cell that holds it change
// together.
constexpr float kBagWidth = 40;
constexpr float kBagHeight = 56;

// The size is passed as the upper bound, so this relies on Range leaving that bound out: with four
// objects the index runs from 0 to 3.
std::string RandomObject() {
  return kObjects[Random::Range(0, static_cast<int>(kObjects.size()))];
}

// Without a given object one is drawn here, once, and stored in the question. DealBag reads the
// stored name, so the bags of one question all hold the same object.
QuestionData Ask(int level, int correct, std::vector<int> wrong, std::string object = {}) {
  return {.level = level,
          .correct = correct,
          .wrong = std::move(wrong),
          .object = object.empty() ? RandomObject() : std::move(object)};
}

/// A bag of ten: a sack with ten places for the pictures of its objects.
Object& AddBagModel(Object& parent) {
  Image& bag = theme::AddPanel(parent, "Bag", {.w = kBagWidth, .h = kBagHeight},
                               {.color = kBag, .radius = 12});
  theme::AddPanel(*bag.object, "Knot", {.y = 1, .w = 18, .h = 8, .dy = -2},
                  {.color = theme::Darker(kBag), .radius = 4, .shadow = false});
  // DealBag finds this grid and the pictures in its slots by the names "Objects" and "Picture", so
  // a renaming has to be made there as well.
  Object& slots = *theme::AddGrid(*bag.object, "Objects", {.y = 0.46f, .w = -4, .h = -12},
                                  {.cell = {17, 9}, .columns = 2, .spacing = 1})
                       .object;
  for (int i = 0; i < 10; ++i) {
    Object& slot = theme::AddBox(slots, "Slot");
    theme::AddPicture(slot, "Picture", {}, {.w = 11, .h = 11});
  }
  return *bag.object;
}

Image& Face(Object& object) {
  return *object.Get<Image>();
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  for (int level = 0; level < 3; ++level) {
    Object& panel = theme::AddBox(board.area, "Level" + std::to_string(level + 1));
    game.panels.push_back(panel.Add<CanvasGroup>());
    // The second level has no cards or bag area; its target, tray and supply are built after the
    // loop. So bagAreas and options hold two entries, 0 for the first level and 1 for the third,
    // and the level must be mapped before indexing them.
    if (level == 1) continue;
    Object& bags =
        *theme::AddGrid(panel, "Bags", {.y = level == 0 ? 0.62f : 0.5f, .w = -10, .h = 130},
                        {.cell = {kBagWidth, kBagHeight}, .columns = 3, .spacing = 8})
             .object;
    Object& bag = AddBagModel(bags);
    bag.Add<Button>().onClick.Bind(game, &Game::SayTen, std::string("10"));
    game.bagAreas.push_back(kit::AddDealer(bag));
    Object& row =
        *theme::AddGrid(panel, "Options", {.y = 0.14f, .w = -8, .h = 50},
                        {.cell = {level == 0 ? 48.0f : 54.0f, 44}, .columns = 3, .spacing = 5})
             .object;
    kit::Dealer& cards =
        *game.options.emplace_back(kit::AddDealer(theme::AddCard(row, "Option").object));
    theme::AddLabel(*cards.model, "Text", "", {.w = -4, .h = -4},
                    {.size = level == 0 ? 18.0f : 12.0f, .font = Typeface::PrintBold});
    Button& button = cards.model->Add<Button>();
    button.onClick.Bind(game, &Game::CheckCorrect, cards.model);
    if (level == 2) {
      game.companion = Companion_Tovi::AddView(panel, {.x = 0.13f, .y = 0.87f, .w = 44, .h = 58});
      Image& box = theme::AddPanel(panel, "Question", {.x = 0.62f, .y = 0.88f, .w = 124, .h = 40},
                                   {.color = kWhite.WithAlpha(0.92f)});
      game.question = theme::AddLabel(*box.object, "Text", "", {.w = -10, .h = -4}, {.size = 12});
      box.object->Add<Button>().onClick.Bind(game, &Game::SayQuestion);
    }
  }
  Object& second = *game.panels[1]->object;
  Image& number = theme::AddPanel(second, "Target", {.y = 0.9f, .w = 64, .h = 34},
                                  {.color = kYellowTray, .radius = 10});
  game.target = number.object;
  game.targetText =
      theme::AddLabel(*number.object, "Text", "", {}, {.size = 20, .font = Typeface::PrintBold});
  number.object->Add<Button>().onClick.Bind(game, &Game::SayTarget);
  Image& tray = theme::AddDropZone(second, "Tray", {.y = 0.6f, .w = -8, .h = 120}, theme::kOrange);
  tray.color = kYellowTray;
  Object& trayGrid = *theme::AddGrid(*tray.object, "Bags", {.w = -6, .h = -6},
                                     {.cell = {kBagWidth, kBagHeight}, .columns = 4, .spacing = 2})
                          .object;
  Image& supply =
      theme::AddDropZone(second, "Supply", {.y = 0.26f, .w = -8, .h = 66}, theme::kGreen);
  Object& supplyGrid =
      *theme::AddGrid(*supply.object, "Bags", {.w = -6, .h = -6},
                      {.cell = {kBagWidth, kBagHeight}, .columns = 4, .spacing = 2})
           .object;
  // Tray and supply get the same kind of piece and the same handlers. DropBag tells them apart by
  // the parent of the bag, the grid, and reaches the coloured zone as the parent of that grid.
  for (Object* grid : {&trayGrid, &supplyGrid}) {
    kit::Piece& piece = kit::MakePiece(AddBagModel(*grid));
    piece.onPress.Bind(game, &Game::SayTen);
    piece.onDrop.Bind(game, &Game::DropBag);
    (grid == &trayGrid ? game.tray : game.supply) = kit::AddDealer(*piece.object);
  }
  const theme::TextButton verify =
      theme::AddButton(second, "Verify", Texts::GetTextActivities("mvct10_verify"),
                       {.y = 0.07f, .w = 96, .h = 30}, kBlueButton);
  verify.button.onClick.Bind(game, &Game::VerifyCorrect);
  game.verifyButton = verify.object;
}

}  // namespace

// Shuffles a copy, so the stored wrong numbers never gain the right one, and a new order is drawn
// at each call.
std::vector<int> QuestionData::GetOptions() const {
  std::vector<int> all = wrong;
  all.push_back(correct);
  Random::Shuffle(all);
  return all;
}

// Names both the text and the clip of a question, so a number and object used on the third level
// need an entry in each.
std::string QuestionData::QuestionKey() const {
  return fmt::format("{}question_{}_{}", kPrefix, correct, object);
}

// Integer division gives the tens: 30 becomes 3 and the key "mvct10_3_ten". It is meant for whole
// tens, since 34 would give the same key.
std::string TensKey(int number) {
  return fmt::format("{}{}_ten", kPrefix, number / 10);
}

// On the first level the wrong numbers share the tens digit of the right one, as 54 and 59 do with
// 50. On the third they are other whole tens, which TensKey can tell apart, and the object is
// fixed because it is part of the question key. The second level offers none, as the child builds
// the number.
std::vector<QuestionData> Questions() {
  return {Ask(1, 50, {54, 59}),
          Ask(1, 30, {38, 34}),
          Ask(1, 40, {47, 42}),
          Ask(1, 20, {25, 23}),
          Ask(1, 60, {61, 65}),
          Ask(1, 10, {14, 11}),
          Ask(2, 10, {}),
          Ask(2, 20, {}),
          Ask(2, 30, {}),
          Ask(2, 40, {}),
          Ask(2, 50, {}),
          Ask(2, 60, {}),
          Ask(3, 20, {10, 30}, "orange"),
          Ask(3, 10, {20, 30}, "balloon"),
          Ask(3, 50, {20, 30}, "ball"),
          Ask(3, 40, {30, 50}, "apple"),
          Ask(3, 30, {10, 20}, "ball"),
          Ask(3, 60, {10, 20}, "ball")};
}

int Game::BagsIn(const kit::Dealer& dealer) const {
  return Count(dealer.Dealt());
}

void Game::Prepare() {
  levels = {3, 3, 3};
  questions = kit::Deck<QuestionData>(Questions());
  firstDelay = 1;
}

// Undoes what an answered question leaves behind: the green tints and the supply zone that
// VerifyCorrect hides. The verify button stays hidden until a bag reaches the tray.
void Game::ClearGame() {
  TurnGame::ClearGame();
  HideHint();
  for (const Ref<CanvasGroup>& panel : panels) {
    panel->SetShown(false);
  }
  Face(*tray->object->Parent()).color = kYellowTray;
  Face(*target).color = kYellowTray;
  Face(*verifyButton).color = kBlueButton;
  verifyButton->SetActive(false);
  supply->object->Parent()->SetActive(true);
}

// Reads the object from current, which must be set first. The pictures are set at each deal
// because the object changes with the question; the random tilt, up to 10 degrees either way, and
// the small shift vary the bags.
Object& Game::DealBag(kit::Dealer& into) {
  Object& bag = into.Deal("10");
  const Asset<Sprite> picture = Picture(current.object + "_1");
  for (Object* slot : bag.Find("Objects")->Children()) {
    Object& image = *slot->Find("Picture");
    image.Get<Image>()->sprite = picture;
    image.SetLocalEuler({0, 0, Random::Range(-10.0f, 10.0f)});
    image.SetLocalPosition({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0});
    image.SetLocalScale(current.object == "balloon" ? 1.5f : 1.0f);
  }
  return bag;
}

// Question levels count from 1 and currentLevel from 0, hence the added 1. An answer of 40 deals
// four bags on the first and third levels; the second gets a stocked supply instead, and the child
// fills the tray.
void Game::Deal() {
  current = questions.Take(currentLevel + 1);
  tries = 2;
  if (currentLevel != 1) {
    const int area = currentLevel == 0 ? 0 : 1;
    for (const int n : current.GetOptions()) {
      Object& option = options[area]->Deal(std::to_string(n));
      kit::SetText(option, currentLevel == 0 ? Text(std::to_string(n))
                                             : Texts::GetTextActivities(TensKey(n)).ToLower());
    }
    for (int i = 0; i < current.correct / 10; ++i) {
      DealBag(*bagAreas[area]);
    }
    if (currentLevel == 2) {
      question->text = Texts::GetTextActivities(current.QuestionKey());
      question->object->Parent()->name = current.QuestionKey();
    }
  } else {
    targetText->text = std::to_string(current.correct);
    target->name = std::to_string(current.correct);
    RefillSupply();
  }
}

// The wait after each spoken part is the length it returns, so the parts follow one another, and
// Unlock comes after the last.
Task Game::Ask() {
  co_await Seconds(0.1f);
  for (int i = 0; i < Count(panels); ++i) {
    panels[i]->SetShown(i == currentLevel);
  }
  for (const Ref<kit::Dealer>& dealer : bagAreas) {
    dealer->Freeze();
  }
  ShowBoard(1);
  co_await Seconds(Instruct(fmt::format("{}instruction_{}", kPrefix, currentLevel)));
  if (currentLevel == 1)
    co_await Seconds(Say({Clips::GetAudioClipTeacherNumber(std::to_string(current.correct))}));
  if (currentLevel == 2) {
    const kit::Clip question = Sound(current.QuestionKey());
    companion->AnimateTalk(LengthOf(question));
    co_await Seconds(Say({question}));
  }
  Unlock();
  // std::exchange reads the flag and clears it in one step, so the next question of the level goes
  // without the hand until OnLevelWon sets the flag again.
  if (std::exchange(levelHint, false)) {
    if (currentLevel == 1) {
      ShowHint(supply->object->Parent(), tray->object->Parent());
    } else {
      ShowHint(options[currentLevel == 0 ? 0 : 1]->Find(std::to_string(current.correct)), {});
    }
  }
}

Task Game::OnLevelWon() {
  levelHint = true;
  if (Controller().finishChallenge) {
    co_await Seconds(Instruct(std::string(kPrefix) + "congratulations", true) + 1);
  }
}

void Game::PlayDrop() {
  sounds[1]->PlayOneShot(kit::Effect("Effects/water_drop"));
}

// An empty "to" keeps the hand on "from", for something to touch and not to drag. An empty "from",
// as when no card is found, shows no hand, but the earlier one is still taken away.
void Game::ShowHint(Ref<Object> from, Ref<Object> to) {
  HideHint();
  if (!from) return;
  hand = UIViewsController::ShowHandHint(from, to ? to : from, 2, 25, true, HHMode::DRAG);
}

// Emptying the handle lets this be called again with no hand in view, as many callers do.
void Game::HideHint() {
  if (hand) UIViewsController::HideHandHint(hand);
  hand = {};
}

void Game::SayTen(const std::string&) {
  Say({Clips::GetAudioClipTeacherNumber("10")}, 0);
}

void Game::SayQuestion() {
  Say({Sound(current.QuestionKey())}, 0);
}

void Game::SayTarget() {
  Say({Clips::GetAudioClipTeacherNumber(std::to_string(current.correct))}, 0);
}

// The card's name is read as its number, so cards need numeric names: std::stoi throws on others.
// Lock comes before the judging, and after a wrong answer OnWrong unlocks again once its sound has
// ended.
void Game::CheckCorrect(Ref<Object> option) {
  if (!IsAsking()) return;
  HideHint();
  Lock();
  const int n = std::stoi(option->name);
  const kit::Clip clip =
      currentLevel == 0 ? Clips::GetAudioClipTeacherNumber(option->name) : Sound(TensKey(n));
  const std::vector<Ref<Image>> images = {option->Get<Image>()};
  if (n != current.correct) {
    OnWrong(clip, images);
    return;
  }
  for (const Ref<kit::Dealer>& dealer : options) {
    for (const Ref<Object>& other : dealer->Dealt()) {
      if (other != option) other->SetActive(false);
    }
  }
  OnCorrect(clip, images);
}

// The bag is not handed over but destroyed, and a new one is dealt to the other side, so a caller
// must not use it afterwards. Both dealers are frozen because one lost a bag and the other gained
// one.
void Game::MoveBag(kit::Piece& bag, kit::Dealer& into) {
  bag.object->SetActive(false);
  bag.object->Destroy();
  DealBag(into);
  for (kit::Dealer* dealer : {tray.Get(), supply.Get()}) {
    dealer->Freeze();
  }
}

void Game::RefillSupply() {
  for (int i = 0; i < kSupplyBags; ++i) {
    DealBag(*supply);
  }
  supply->Freeze();
}

// The bag's origin is read from its parent before the bag is destroyed. Two moves count, supply to
// tray and tray to supply; a drop anywhere else changes nothing.
void Game::DropBag(kit::Piece& bag, Object& zone) {
  const bool fromSupply = bag.object->Parent() == supply->object.Get();
  Object& trayZone = *tray->object->Parent();
  Object& supplyZone = *supply->object->Parent();
  if (fromSupply && &zone == &trayZone) {
    MoveBag(bag, *tray);
    verifyButton->SetActive(true);
    HideHint();
    ShowQuestionAnswer();
    // Bags taken back while the supply is full are put away, so a tray of five may empty the
    // supply: it is refilled whenever it is empty, or sixty could not be made.
    if (BagsIn(*supply) == 0) RefillSupply();
    if (BagsIn(*tray) > kBagsThatSound) return;
    PlayDrop();
  } else if (!fromSupply && &zone == &supplyZone) {
    // With three bags in the supply, one taken back is put away; with two, it is added as the
    // third.
    if (BagsIn(*supply) >= kSupplyFull) {
      bag.object->SetActive(false);
      bag.object->Destroy();
      tray->Freeze();
    } else {
      MoveBag(bag, *supply);
    }
    // No question has 0 as its answer, so an empty tray is not offered for checking.
    if (BagsIn(*tray) == 0) verifyButton->SetActive(false);
    PlayDrop();
    HideHint();
    ShowQuestionAnswer();
  }
}

// The tray is judged by its count alone: three bags make 30. A right answer hides the supply and
// leaves the filled tray in view; a wrong one tints the button along with tray and target.
void Game::VerifyCorrect() {
  if (!IsAsking()) return;
  HideHint();
  Lock();
  const std::vector<Ref<Image>> images = {tray->object->Parent()->Get<Image>(),
                                          target->Get<Image>()};
  if (BagsIn(*tray) * 10 == current.correct) {
    supply->object->Parent()->SetActive(false);
    verifyButton->SetActive(false);
    OnCorrect(Clips::GetAudioClipTeacherNumber(std::to_string(current.correct)), images);
    return;
  }
  std::vector<Ref<Image>> tinted = images;
  tinted.push_back(verifyButton->Get<Image>());
  OnWrong({}, tinted);
}

void Game::OnCorrect(kit::Clip clip, const std::vector<Ref<Image>>& images) {
  if (currentLevel == 2) companion->AnimateCorrectOption();
  Record(std::to_string(current.correct), true, kCard.Unique());
  for (const Ref<Image>& image : images) {
    image->color = theme::kGreen;
  }
  Win(PlayRight({clip}) + 1);
}

void Game::OnWrong(kit::Clip clip, const std::vector<Ref<Image>>& images) {
  Record(std::to_string(current.correct), false, kCard.Unique());
  --tries;
  if (currentLevel == 2) companion->AnimateIncorrectOption();
  std::vector<kit::Clip> clips = {clip};
  // The tries were lowered just above: from 2, the first wrong answer leaves 1 and the second
  // leaves 0, which adds this clip. The count may fall below zero: -1 % 2 is -1 in C++, so the
  // third goes without the clip and the fourth has it again.
  if (currentLevel == 2 && tries % 2 == 0) clips.push_back(Sound(std::string(kPrefix) + "tens"));
  const float seconds = PlayWrong(clips);
  std::vector<Color> before;
  for (const Ref<Image>& image : images) {
    // The colours are saved one by one because they differ: on the second level the zones are
    // yellow and the button is blue.
    before.push_back(image->color);
    image->color = theme::kRose;
  }
  // The data goes in as parameters, which are kept in the coroutine's frame. Captures would belong
  // to the lambda, a temporary that is gone before the wait ends. The game is passed by reference
  // and has to outlive the wait.
  Run([](Game& game, std::vector<Ref<Image>> images, std::vector<Color> before,
         float seconds) -> Task {
    co_await Seconds(seconds);
    for (int i = 0; i < Count(images); ++i) {
      if (images[i]) images[i]->color = before[i];
    }
    game.ShowQuestionAnswer();
    game.Unlock();
  }(*this, images, std::move(before), seconds));
}

// Gives no help until two wrong answers have brought tries to 0. DropBag calls it after a move, so
// the hand follows the tray: for 30, two bags point from supply to tray, three to the verify
// button, and four back to the supply.
void Game::ShowQuestionAnswer() {
  if (tries > 0) return;
  if (currentLevel != 1) {
    ShowHint(options[currentLevel == 0 ? 0 : 1]->Find(std::to_string(current.correct)), {});
    return;
  }
  const int bags = BagsIn(*tray);
  const int wanted = current.correct / 10;
  if (bags < wanted) {
    ShowHint(supply->object->Parent(), tray->object->Parent());
  } else if (bags == wanted) {
    ShowHint(verifyButton, {});
  } else {
    ShowHint(tray->object->Parent(), supply->object->Parent());
  }
}

void Register() {
  Activities::Register({.slug = "MAT_VIS_Count_Tens_10",
                        .build = BuildScene,
                        .cards = OneCard(kCard, kTens),
                        .hubs = {{CatalogueList::hubsTQ, "CountingKVY2"}}});
}

// Nothing here calls Register directly; this object receives it when it is constructed during
// static initialisation.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::count_tens
