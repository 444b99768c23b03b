/*
 * Runs rounds in which a child picks the picture whose word is judged by the letter on show.
 * Prepare files the words by letter, Deal draws a letter and its cards, and Ask reveals the board
 * and unlocks it. The two card handlers record each touch and pass it to the shared
 * AdaptiveController, and ApplyStep carries out the Step it returns a moment later. That
 * controller outlives a single game, so the moment at which a handler reads SR_MODE, before or
 * after Answer, decides how the round goes on.
 */
#include "games/letters/letter_cards/letter_cards.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/words/letters_3d.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "content/clips.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::letter_cards {
namespace {

using Game = Challenge_LIN_VIS_1_Cards;
using Step = AdaptiveController::Step;

constexpr char kInstruction[] = "companion_found_figure_initial_letter";
constexpr char kWorkbookInstruction[] = "companion_found_figure_final_letter";
constexpr char kRepetitionSound[] = "Effects/magic_effect_intro";
/// Cards per level; levels 3 and 4 of the workbook have six.
constexpr int kCards[] = {2, 4, 9, 9};
constexpr int kWorkbookCards[] = {2, 4, 6, 6};
/// After a press, the hints and the repetition mode wait that long.
constexpr float kStepDelay = 1.25f;
constexpr float kHintSeconds = 5;
/// Every letter that has a card, in any language.
constexpr std::string_view kAlphabet[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "Ñ", "O", "P", "Q",
                                          "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// The 3D view and the flat picture share the header, and ShowLetter switches on the one that the
// edition uses. The hint is built empty here; Deal gives it a picture and hides it.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& header = theme::AddBox(board.area, "Letter", {.y = 0.86f, .w = 96, .h = 78});
  header.Add<Image>(kClear);
  header.Add<Button>().onClick.Bind(game, &Game::TouchLetter);
  game.letterView = theme::AddView3D(header, "LetterView");
  game.letterPicture = theme::AddPicture(header, "LetterPicture", {}, {.w = -8, .h = -8});
  game.letterPicture->preserveAspect = true;
  game.hint =
      theme::AddCard(board.area, "Hint", {.x = 1, .y = 0.86f, .w = 52, .h = 52, .dx = -30}).object;
  theme::AddBorder(*game.hint, theme::kYellow, 10, 3);
  game.hint->Add<Button>().onClick.Bind(game, &Game::TouchHint);
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.37f, .w = -8, .spanY = 0.72f}, *game.object);
}

}  // namespace

std::string Game::QuestionOf(const Text& letter) {
  // Upper-casing first lets callers pass the lower-case letter of a round as well as the capitals
  // of kAlphabet.
  const Text upper = letter.ToUpper();
  return upper == "Ñ" ? "NN" : upper.Utf8();
}

std::string Game::CardOf(const Text& letter) {
  return "UAC_COL" + QuestionOf(letter);
}

CardRows Game::Cards() {
  CardRows rows{.general = "CAC_COL"};
  // The names come from CardOf, which the answer handlers also use when they record, so both sides
  // agree on them. All 27 letters are listed, whatever the language.
  for (const std::string_view letter : kAlphabet) {
    rows.unique.push_back({CardOf(Text(letter)), 1});
  }
  return rows;
}

void Game::Prepare() {
  workbook = !AppModes::IsNormalMode();
  levels = workbook ? Levels{1, 1, 2, 2} : Levels{3, 3, 4, 5};
  complexity = Complexity::Low;
  std::vector<CardWord> words;
  for (const std::string& id : WordIds(Language::Current(), workbook)) {
    words.push_back({id, Texts::GetTextNameCharacter(id)});
  }
  optionsToPlay = FileByLetter(words, workbook);
  std::vector<Text> letters;
  const std::vector<Text> all =
      workbook ? std::vector<Text>{"A", "E", "I", "O", "U"} : Glyphs::GetAllLetters();
  for (const Text& each : all) {
    // FileByLetter keeps its letters in lower case, so the capitals of the vowel list would match
    // no record without this.
    const Text lower = each.ToLower();
    // Only letters with at least one word enter the order. Deal relies on that when it looks up
    // the record of the letter it draws.
    if (std::ranges::find(optionsToPlay, lower, &LetterWords::letter) != optionsToPlay.end()) {
      letters.push_back(lower);
    } else {
      LogError("{} - no word for the letter {}", Slug(), lower);
    }
  }
  order.Begin(std::move(letters));
  // The workbook carries the mode over from its last game, as its pages are played one by one.
  if (!workbook) AdaptiveController::Instance().InitializeParameters();
  // Only the workbook can arrive here with the mode on, since the normal edition has just reset
  // it. With both counters at zero, the first ++iterSR gives 1 and never meets numIter, so no
  // missed letter is brought back until the mode is entered anew.
  if (AdaptiveController::Instance().SR_MODE) {
    numIter = iterSR = 0;
    LevelBar().HideLevelBar();
  }
}

std::vector<CardWord> Game::Distractors(const Text& forLetter, const CardWord& right) const {
  std::vector<CardWord> pool;
  for (const LetterWords& record : optionsToPlay) {
    // Words are filed by the letter of their names, which is what a touched card is judged by:
    // any word of the round's letter would be a second right answer.
    if (record.letter == forLetter) continue;
    for (const CardWord& word : record.words) {
      // The id test runs one way: it drops a word whose id contains the right word's id, equal ids
      // included. LookAlike then keeps out pictures that are easily confused, such as the jaguar
      // when the cat is right.
      if (word.id.find(right.id) != std::string::npos || LookAlike(word.id, right.id)) continue;
      pool.push_back(word);
    }
  }
  return pool;
}

void Game::Deal() {
  AdaptiveController& adaptive = AdaptiveController::Instance();
  const bool repetition = adaptive.SR_MODE;
  letter = order.Next(repetition);
  // The result is used without a comparison with end(), because Prepare queued only letters that
  // it had found in optionsToPlay.
  const auto record = std::ranges::find(optionsToPlay, letter, &LetterWords::letter);
  correctOption = Random::Pick(record->words);
  // Both tables are indexed by level from zero: at index 2 the normal edition deals nine cards and
  // the workbook six. A repetition round has two at any level.
  const int count = repetition ? 2 : (workbook ? kWorkbookCards : kCards)[currentLevel];

  std::vector<CardWord> pool = Distractors(letter, correctOption);
  Random::Shuffle(pool);
  std::vector<std::string> ids{correctOption.id};
  // iterSR counts rounds dealt, not answers, as a wrong touch leaves the same round on the board.
  // With numIter at 2, the second repetition round swaps a word of the missed letter to the front
  // of the pool, and so onto the one free place of the two-card board.
  if (repetition && ++iterSR == numIter) {
    // The missed letter comes back once, as the other card.
    const auto missed = std::ranges::find_if(pool, [&](const CardWord& word) {
      return JudgedLetter(word.name, workbook) == order.Missed();
    });
    if (missed != pool.end()) std::iter_swap(pool.begin(), missed);
  }
  // The right card is already in ids, so a count of 4 takes three words from the pool. A pool that
  // runs out earlier simply gives a smaller board.
  for (const CardWord& word : pool) {
    if (Count(ids) == count) break;
    ids.push_back(word.id);
  }
  // A card is right by the judged letter of its name, not by its id, which is why Distractors has
  // to keep the round's letter out of the pool.
  cards->Deal(ids, vfs, [this](const std::string& id) {
    return JudgedLetter(Texts::GetTextNameCharacter(id), workbook) == letter;
  });
  kit::SetPicture(*hint, Picture(correctOption.id + "_1"));
  hint->SetActive(false);
  ShowLetter();
  if (repetition) LevelBar().HideLevelBar();
}

void Game::ShowLetter() {
  // Removes the model of the previous round before a new one is made.
  letterView->Stage().DestroyChildren();
  letterPicture->object->SetActive(workbook);
  letterView->object->SetActive(!workbook);
  if (workbook) {
    const std::string name = "activity_trace_letter_cursive_fill_lowercase_" + letter.Utf8();
    const VFS cursive = VFS::InBundles(
        {"/Letters/CursiveTQ/Lowercase/", "AssetBundle/Letters/CursiveTQ/Lowercase/"});
    // The MXTQ mode tries its own drawing first, for instance the name ending in "a_mx" for the
    // letter a. If there is none, or in another mode, the plain name is loaded below.
    letterPicture->sprite =
        AppModes::IsMXTQ() ? cursive.Get<Sprite>(name + "_mx") : Asset<Sprite>();
    if (!letterPicture->sprite) letterPicture->sprite = cursive.Require<Sprite>(name);
    return;
  }
  const Ref<Object> model = Letters3D::Make(letter.ToUpper());
  if (!model) return;
  model->SetParent(letterView->Stage(), Keep::Local);
  letterView->FrameThing(0.8f);
}

kit::Clip Game::LetterClip() const {
  return Clips::GetAudioClipTeacherLetter(Letters3D::CodeOf(letter));
}

float Game::SayInstruction() {
  const char* id = workbook ? kWorkbookInstruction : kInstruction;
  const Text text = fmt::format("{} {}.", Texts::GetTextActivities(id), letter.ToUpper());
  // The first call of a game plays the whole instruction with the letter. Later calls show the
  // same text but say only the letter, so rounds after the first start sooner. Both paths return
  // the seconds that Ask waits.
  if (std::exchange(instructed, true)) {
    Banner().SetLinesByLeght(text);
    Banner().ShowMessage();
    return Say({LetterClip()});
  }
  return Banner().ShowMessageWithAudio(text, {Sound(id), LetterClip()}, false);
}

Task Game::Ask() {
  ShowBoard(0.3f);
  // Each model starts almost at nothing and springs to full size. In the workbook the stage is
  // empty after ShowLetter, so the loop does nothing.
  for (Object* model : letterView->Stage().Children()) {
    model->SetLocalScale(Vec3(0.01f));
    Tween::Scale(model, Vec3(1), 0.5f).Easing(Ease::OutBack);
  }
  co_await Seconds(0.4f);
  co_await Seconds(SayInstruction());
  // Comes after the instruction has been waited for, so cards cannot be answered while it is still
  // being said.
  Unlock();
  // The handle is kept so that the first touch or ClearGame can cut the preview short.
  if (workbook && AppModes::IsMXTQ()) preview = Run(Preview());
}

Task Game::Preview() {
  co_await Seconds(2.5f);
  co_await cards->NameEach(soundsVfs, sounds[1]);
}

void Game::ClearGame() {
  TurnGame::ClearGame();
  preview.Stop();
  // A stopped ShowHintAWhile never reaches its own last line, so the hint has to be hidden here by
  // hand.
  hintShown.Stop();
  hint->SetActive(false);
}

void Game::TouchLetter() {
  if (IsAsking()) Say({LetterClip()});
}

void Game::TouchHint() {
  Say({Sound(correctOption.id)});
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  // The first touch of a round ends its preview.
  preview.Stop();
  Lock();
  const std::string question = QuestionOf(letter);
  Record(question, true, kit::CardNamed(CardOf(letter)));
  // Read before Answer, which may switch the mode off. The right answer that ends the repetition
  // still belongs to a short round, so it must lead to StartGame and not to Win.
  const bool repetition = AdaptiveController::Instance().SR_MODE;
  const float seconds = PlayRight({Sound(card.i18id)}) + 0.5f;
  AfterAnswer(AdaptiveController::Instance().Answer(true));
  if (repetition) {
    // The short rounds of the repetition mode fill no level.
    Banner().HideMessageNow();
    StartGame(seconds);
  } else {
    Win(seconds);
  }
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  preview.Stop();
  // What is recorded is the card of the letter asked, not of the word that was touched.
  Record(QuestionOf(letter), false, kit::CardNamed(CardOf(letter)));
  // The normal edition's levels need their wins in a row.
  if (!workbook) LevelBar().ResetLevelBar();
  const float seconds = PlayWrong({Sound(card.i18id)});
  AfterAnswer(AdaptiveController::Instance().Answer(false));
  // Read after Answer, unlike in the correct handler. The miss that starts the repetition mode
  // therefore does not repeat the instruction over the change of rounds.
  if (workbook && !AdaptiveController::Instance().SR_MODE) {
    After(seconds, [this] {
      Banner().ShowMessageWithAudio(Banner().textMessage->text,
                                    {Sound(kWorkbookInstruction), LetterClip()}, false);
    });
  }
}

void Game::AfterAnswer(Step answered) {
  if (answered == Step::EnterRepetition) {
    // The board waits for the short rounds, which start in a moment.
    Lock();
    order.EnterRepetition(letter);
    iterSR = 0;
    numIter = Random::Range(1, AdaptiveController::Instance().SR_NCA + 1);
    LogInfo("{} - Setting to SR Mode", Slug());
  } else if (answered == Step::LeaveRepetition) {
    order.LeaveRepetition();
    LevelBar().ShowLevelBar();
    LogInfo("{} - Restablishing SR mode to false", Slug());
  }
  // Drops a step still waiting out its delay, so that a hint due for an earlier miss cannot appear
  // after a newer answer.
  step.Stop();
  step = Run(ApplyStep(answered));
}

Task Game::ApplyStep(Step answered) {
  co_await Seconds(kStepDelay);
  switch (answered) {
    case Step::GiveHints:
      // Without this, the timer of an earlier hint would hide the new one before its five seconds
      // are over.
      hintShown.Stop();
      hintShown = Run(ShowHintAWhile());
      break;
    case Step::EnterRepetition:
      LevelBar().HideLevelBar();
      object->GetOrAdd<AudioSource>().PlayOneShot(kit::Effect(kRepetitionSound));
      // The round in which the miss happened is given up for a short one. The fallthrough then
      // clears any hint left from it.
      StartGame(0.5f);
      [[fallthrough]];
    case Step::HideHints:
    case Step::LeaveRepetition:
      hintShown.Stop();
      hint->SetActive(false);
      break;
  }
}

Task Game::ShowHintAWhile() {
  hint->SetActive(true);
  hint->SetLocalScale(Vec3(0.01f));
  Tween::Scale(hint, Vec3(1), 0.3f).Easing(Ease::OutBack);
  co_await Seconds(kHintSeconds);
  hint->SetActive(false);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_1_Cards",
                        .build = BuildScene,
                        .cards = Game::Cards(),
                        .hubs = {{CatalogueList::hubsTQ, "Cards"}}});
}

// Being a namespace-scope object, it is constructed during static initialisation, so the game
// registers without an explicit call.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::letter_cards
