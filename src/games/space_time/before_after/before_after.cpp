/*
 * Runs an ordering game on sequences of three pictures. The scene builder binds a drop on a slot
 * to CheckCorrect and the check button to SendAnswer; each question is copied into
 * _currentQuestion, dealt into tray and slots, read aloud and unlocked. Slots and tray pictures
 * carry picture ids as names, so a drop is judged by comparing two names. The first level answers
 * at once, while the later ones note each slot in Answers and judge the whole row on the button.
 */
#include "games/space_time/before_after/before_after.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Orientation_Before_After_1;
using enum AchievementCards;

constexpr CardSet kCards{"CAC_OTNR", {{"UAC_OTNR_ANT", 10}, {"UAC_OTNR_DES", 14}}};
constexpr std::string_view kPrefix = "mvoba1";

// Has to stay above kQuestions, whose rows copy these strings while the program starts: objects in
// one file are set up in the order of their definition.
const std::array<std::string, 3> kSequences[] = {
    {"apple_complete", "apple_bitten", "apple_eaten"},
    {"sunflower_seed", "sprout", "sunflower"},
    {"egg", "egg_crack", "egg_hatched"},
    {"glass_full", "glass_half", "glass_empty"},
    {"companion_old_man", "companion_adult_man", "companion_baby_boy"},
    {"companion_old_woman", "companion_adult_woman", "companion_baby_girl"},
    {"companion_old_woman", "companion_girl", "companion_baby_girl"},
};

// In the first list the hint needs a neighbour on the side asked for: index 1 or 2 when reversed,
// 0 or 1 otherwise. The row with kSequences[3], reversed with hint 1, gives glass_half and asks
// for glass_full.
const std::vector<SequenceQuestion> kQuestions[] = {
    {
        {true, kSequences[0], 2, UAC_OTNR_ANT},
        {false, kSequences[1], 0, UAC_OTNR_DES},
        {false, kSequences[2], 0, UAC_OTNR_DES},
        {true, kSequences[1], 2, UAC_OTNR_ANT},
        {false, kSequences[2], 1, UAC_OTNR_DES},
        {true, kSequences[3], 1, UAC_OTNR_ANT},
    },
    {
        {true, kSequences[1], -1, UAC_OTNR_DES},
        {true, kSequences[2], -1, UAC_OTNR_DES},
        {true, kSequences[3], -1, UAC_OTNR_DES},
        {true, kSequences[0], -1, UAC_OTNR_DES},
    },
    {
        {true, kSequences[4], -1, UAC_OTNR_ANT},
        {true, kSequences[5], -1, UAC_OTNR_ANT},
        {true, kSequences[6], -1, UAC_OTNR_ANT},
    },
};

std::string Id(std::string_view rest) {
  return fmt::format("{}_{}", kPrefix, rest);
}

UniqueCard CardOf(AchievementCards card) {
  return card == UAC_OTNR_ANT ? kCards["UAC_OTNR_ANT"] : kCards["UAC_OTNR_DES"];
}

/// Lays a row out for so many cells of that size.
void Shape(const kit::Dealer& row, int count, float cell) {
  GridLayout& grid = *row.object->Get<GridLayout>();
  grid.constraintCount = count;
  grid.cellSize = theme::Units(Vec2(cell));
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();

  Object& slots = *theme::AddGrid(board.area, "DropZone", {.y = 0.7f, .w = 180, .h = 90},
                                  {.cell = {54, 54}, .columns = 3, .spacing = 6})
                       .object;
  Image& slot = theme::AddDropZone(slots, "Slot", {}, theme::kGreen);
  // ShowInSlot looks this child up by the name "Image", so the two must change together.
  theme::AddPicture(*slot.object, "Image", {}, {.w = -8, .h = -8});
  game.DropZone = kit::AddDealer(*slot.object);

  Object& numbers = *theme::AddGrid(board.area, "Texts", {.y = 0.5f, .w = 180, .h = 26},
                                    {.cell = {54, 24}, .columns = 3, .spacing = 6})
                         .object;
  Label& number = theme::AddLabel(numbers, "Number", "", {}, theme::kTitle);
  game.Texts = kit::AddDealer(*number.object);

  const theme::TextButton check =
      theme::AddButton(board.area, "AnswerButton", "", {.y = 0.39f, .w = 110, .h = 34});
  check.button.onClick.Bind(game, &Game::SendAnswer);
  game.AnswerButton = check.object;

  Object& tray = *theme::AddGrid(board.area, "DragZone", {.y = 0.16f, .w = 180, .h = 90},
                                 {.cell = {54, 54}, .columns = 3, .spacing = 6})
                      .object;
  Object& picture = theme::AddCard(tray, "Picture").object;
  kit::MakePiece(picture).onDrop.Bind(game, &Game::CheckCorrect);
  game.DragZone = kit::AddDealer(picture);
}

}  // namespace

SequenceQuestion::SequenceQuestion(bool reverse, std::array<std::string, 3> objects, int hint,
                                   AchievementCards ac)
    : ReverseSequence(reverse), Objects(std::move(objects)), Hint(hint), AC(ac) {
  ClearAnswers();
}

// Without the hint two options remain, the asked picture and a wrong one: hint 2 yields pictures 0
// and 1, shuffled. A hint of -1 matches no index, so all three come back.
std::vector<std::string> SequenceQuestion::GetOptions(bool includeHint) const {
  std::vector<std::string> options;
  for (int i = 0; i < Count(Objects); ++i) {
    if (includeHint || i != Hint) options.push_back(Objects[i]);
  }
  Random::Shuffle(options);
  return options;
}

int SequenceQuestion::GetObjectPos(std::string_view id) const {
  for (int i = 0; i < Count(Objects); ++i) {
    if (Objects[i] == id) return i;
  }
  LogError("<challenge> no picture {} in the sequence", id);
  return -1;
}

// The id is that of the slot's expected picture, not of the picture dropped there, because Answers
// follows Objects. An unknown id changes nothing.
void SequenceQuestion::SetAnswer(std::string_view id, bool correct) {
  const int at = GetObjectPos(id);
  if (at >= 0) Answers[at] = correct ? 1 : -1;
}

// Ready means filled, not right: {1, -1, -1} is ready, {1, 0, 1} is not.
bool SequenceQuestion::IsAnswerReady() const {
  return std::ranges::none_of(Answers, [](int answer) { return answer == 0; });
}

void SequenceQuestion::ClearAnswers() {
  Answers.fill(0);
  // The given picture counts as placed from the start, so hint 2 leaves {0, 0, 1}.
  if (Hint != -1) Answers[Hint] = 1;
}

const std::string& SequenceQuestion::Asked() const {
  return Objects[ReverseSequence ? Hint - 1 : Hint + 1];
}

std::span<const SequenceQuestion> QuestionsOf(int level) {
  return At(kQuestions, level);
}

std::vector<Ref<Object>> Game::Slots() const {
  return DropZone->Dealt();
}

void Game::Prepare() {
  levels = {3, 3, 2};
  firstDelay = 1;
  for (int level = 0; level < Count(questions); ++level) {
    questions[level] = kQuestions[level];
    Random::Shuffle(questions[level]);
  }
  showHandHint = true;
  AnswerButton->SetActive(false);
}

void Game::Deal() {
  std::vector<SequenceQuestion>& list = questions[currentLevel];
  // Takes the first unused question, marks it in the list and plays on a copy. Once all are used,
  // _currentQuestion still holds the last one, which is dealt again with its answers cleared.
  const auto next = std::ranges::find(list, false, &SequenceQuestion::Picked);
  if (next != list.end()) {
    next->Picked = true;
    _currentQuestion = *next;
  }
  _currentQuestion.ClearAnswers();
  if (currentLevel == 0) {
    GenerateLvl1();
  } else {
    GenerateLvl2();
  }
}

void Game::GenerateLvl1() {
  const SequenceQuestion& question = _currentQuestion;
  Shape(*DragZone, 2, 72);
  Shape(*DropZone, 2, 80);
  for (const std::string& id : question.GetOptions(false)) {
    kit::SetPicture(DragZone->Deal(id), Picture(fmt::format("sticker_{}_1", id)));
  }
  const int given = question.Hint;
  // Reversed with hint 1, given is 1 and empty is 0. Going from the smaller index to the larger
  // keeps the row in the order of the sequence, whichever side is asked.
  const int empty = question.ReverseSequence ? given - 1 : given + 1;
  for (const int i : {std::min(given, empty), std::max(given, empty)}) {
    Object& slot = DropZone->Deal(question.Objects[i]);
    // The open slot already holds its picture, only fully transparent. The given slot's collider
    // is off, so nothing can be dropped on it.
    ShowInSlot(slot, question.Objects[i], i == given ? 1.0f : 0.0f);
    slot.Get<Collider2D>()->SetEnabled(i != given);
  }
  // Each mistake takes one off; ShowQuestionAnswer holds back while any are left.
  _attempts = 2;
}

void Game::GenerateLvl2() {
  Shape(*DragZone, 3, 50);
  Shape(*DropZone, 3, 50);
  for (const std::string& id : _currentQuestion.GetOptions(true)) {
    kit::SetPicture(DragZone->Deal(id), Picture(fmt::format("sticker_{}_1", id)));
  }
  // Slots must be dealt in the order of Objects, because RetryQuestion pairs slot i with
  // Answers[i]. Each is named after the picture it expects and starts out transparent.
  for (int i = 0; i < Count(_currentQuestion.Objects); ++i) {
    const std::string& id = _currentQuestion.Objects[i];
    ShowInSlot(DropZone->Deal(id), id, 0);
    Texts->Deal(std::to_string(i + 1)).Get<Label>()->text = std::to_string(i + 1);
  }
  kit::SetText(*AnswerButton, Texts::GetTextActivities(Id("check")));
  AnswerButton->SetActive(false);
  _attempts = 3;
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  DragZone->Freeze();
  ShowBoard(0.5f);
  co_await Seconds(Instruct(Id(fmt::format("instruction_{}", currentLevel))));
  if (currentLevel == 0) {
    const std::string clip = Id(_currentQuestion.ReverseSequence ? "before" : "after");
    co_await Seconds(Say({Sound(clip)}) + 0.5f);
  }
  co_await Seconds(Say({Sound(Id(fmt::format("drag_{}", currentLevel)))}));
  // The exchange shows the hand at most once a level, as OnLevelWon sets the flag again. Unlock
  // waits until everything has been said.
  if (std::exchange(showHandHint, false)) hand.Show(DragZone->object, DropZone->object);
  Unlock();
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  hand.Hide();
  resume = {};
  AnswerButton->SetActive(false);
  _currentQuestion.ClearAnswers();
}

Task Game::OnLevelWon() {
  showHandHint = true;
  if (currentLevel < levels.Count()) co_return;
  co_await Seconds(Instruct(Id("congratulations_0")));
}

void Game::CheckCorrect(kit::Piece& picture, Object& slot) {
  showHandHint = false;
  if (!IsAsking()) return;
  hand.Hide();
  const std::string name = picture.object->name;
  if (slot.name == name) {
    ShowInSlot(slot, name, 1);
    slot.Get<Collider2D>()->SetEnabled(false);
    SetPictureInTray(*picture.object, false);
    if (currentLevel == 0) {
      OnCorrect(name);
      RegisterAC(name, true);
      return;
    }
    _currentQuestion.SetAnswer(name, true);
    if (_currentQuestion.IsAnswerReady()) {
      Say({Sound(Id("verify"))});
      AnswerButton->SetActive(true);
    }
    ShowQuestionAnswer();
    return;
  }
  if (currentLevel == 0) {
    OnWrong(name);
    RegisterAC(name, false);
    return;
  }
  // A picture in the wrong slot stays there until the row is checked.
  _currentQuestion.SetAnswer(slot.name, false);
  // The mark goes to the slot: egg dropped on the slot egg_crack has made Answers[1] -1, which
  // counts as filled.
  if (_currentQuestion.IsAnswerReady()) AnswerButton->SetActive(true);
  ShowInSlot(slot, name, 1);
  slot.Get<Collider2D>()->SetEnabled(false);
  SetPictureInTray(*picture.object, false);
}

void Game::SendAnswer() {
  if (!IsAsking() || currentLevel == 0 || !_currentQuestion.IsAnswerReady()) return;
  AnswerButton->SetActive(false);
  bool misplaced = false;
  for (int i = 0; i < Count(_currentQuestion.Objects); ++i) {
    const bool right = _currentQuestion.Answers[i] == 1;
    RegisterAC(_currentQuestion.Objects[i], right);
    misplaced = misplaced || !right;
  }
  if (!misplaced) {
    // The id matters only for the first level's clip, so here any picture of the row would do.
    OnCorrect(_currentQuestion.Objects[0]);
    return;
  }
  // Comes before OnWrong, whose ShowQuestionAnswer looks for entries of 0 and for pictures active
  // in the tray; the wrong ones must have been sent back by then.
  RetryQuestion();
  OnWrong(_currentQuestion.Objects[0]);
}

// Keeps what is right and reopens the rest. With the last two pictures of the apple row swapped,
// Answers goes from {1, -1, -1} to {1, 0, 0}, kept holds apple_complete, and the other two return
// to the tray.
void Game::RetryQuestion() {
  const std::vector<Ref<Object>> slots = Slots();
  std::vector<std::string> kept;
  for (int i = 0; i < Count(slots); ++i) {
    int& answer = _currentQuestion.Answers[i];
    if (answer == 1) {
      kept.push_back(slots[i]->name);
      continue;
    }
    answer = 0;
    ShowInSlot(*slots[i], slots[i]->name, 0);
    slots[i]->Get<Collider2D>()->SetEnabled(true);
  }
  for (const Ref<Object>& picture : DragZone->Dealt()) {
    if (std::ranges::find(kept, picture->name) == kept.end()) SetPictureInTray(*picture, true);
  }
  // Returned pictures keep their world position, so the layout has to run again to put them into
  // cells before the tray is frozen.
  DragZone->object->Get<LayoutGroup>()->SetEnabled(true);
  DragZone->Freeze();
}

void Game::OnCorrect(const std::string& id) {
  Lock();
  std::vector<kit::Clip> clips;
  if (currentLevel == 0) clips.push_back(Sound(Id(id)));
  Win(PlayRight(std::move(clips)) + 1);
}

void Game::OnWrong(const std::string& id) {
  Lock();
  board->alpha = 0.8f;
  std::vector<kit::Clip> clips;
  if (currentLevel == 0) clips.push_back(Sound(Id(id)));
  const float said = PlayWrong(std::move(clips));
  // Counted before ShowQuestionAnswer runs, so that the mistake which uses up the last attempt
  // already gets past its check.
  --_attempts;
  ShowQuestionAnswer();
  resume = Run(Resume(said));
}

Task Game::Resume(float seconds) {
  co_await Seconds(seconds);
  board->alpha = 1;
  Unlock();
}

void Game::ShowQuestionAnswer() {
  hand.Hide();
  // Reached after a mistake and, in the later levels, after each right drop, but nothing is
  // revealed while attempts remain.
  if (_attempts > 0) return;
  const std::vector<Ref<Object>> slots = Slots();
  for (int i = 0; i < Count(slots); ++i) {
    if (_currentQuestion.Answers[i] != 0) continue;
    const Ref<Object> picture = DragZone->Find(slots[i]->name);
    if (!picture || !picture->IsActiveSelf()) return;
    // The solution shows through the empty slot.
    ShowInSlot(*slots[i], slots[i]->name, 0.5f);
    hand.Show(picture, slots[i]);
    return;
  }
}

void Game::RegisterAC(const std::string& id, bool correct) {
  Record(id, correct, CardOf(_currentQuestion.AC));
}

// Changes only the image, never the slot's name, so the slot still tells what it expects while
// showing a wrong picture. Alpha 0 means empty, 0.5 a hint and 1 placed.
void Game::ShowInSlot(Object& slot, std::string_view picture, float alpha) {
  Image& image = *slot.Find("Image")->Get<Image>();
  image.sprite = Picture(fmt::format("sticker_{}_1", picture));
  image.color = kWhite.WithAlpha(alpha);
}

// Taking a picture out only hides it, so it can come back later; it is then put under the tray and
// revived before it is shown.
void Game::SetPictureInTray(Object& picture, bool enabled) {
  kit::Piece& piece = *picture.Get<kit::Piece>();
  if (enabled) {
    picture.SetParent(DragZone->object, Keep::World);
    piece.Revive();
  } else {
    piece.Retire();
  }
  picture.SetActive(enabled);
}

namespace {

void Register() {
  Activities::Register(
      {.slug = "MAT_VIS_Orientation_Before_After_1", .build = BuildScene, .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace

}  // namespace brinko::space_time
