/*
 * Runs a game in which sentences are completed with one of three words, first by dragging tiles
 * and, on the last level, by typing. BuildScene lays out both forms at once, and Deal draws a
 * sentence and switches on the form that the level needs. Ask then speaks the instruction and the
 * sentence, and answers arrive through OnDrop or CheckInputField. Both end in OnDropCorrect or
 * OnDropWrong, and a right answer runs ShowImage, which uncovers the picture card and wins the
 * round. IsTyping, read from the level, decides in each step which form is live.
 */
#include "games/reading/correct_use_aha/correct_use_aha.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/keyboard/screen_keyboard.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::correct_use_aha {
namespace {

using Game = Challenge_LIN_VIS_Correct_Use_AHA;

constexpr std::string_view kSlug = "LIN_VIS_Correct_Use_AHA";
// Keys, not display text: the same string names a tile, its sound and the right answer, while
// WordOf supplies what the child reads.
constexpr std::string_view kWords[] = {"hay", "ay", "ahi"};
constexpr std::string_view kInstructions[] = {"companion_read_and_complete_each_phrase_dragging",
                                              "companion_read_and_complete_each_phrase_dragging",
                                              "companion_ay-ahi-hay"};

// Each level holds six sentences, two for each word. The level minus 1 also indexes kInstructions
// in Rounds, so it has to stay between 1 and 3.
constexpr AHAWord kSentences[] = {
    {1, "aha_tree", "hay"},    {1, "aha_fall", "ay"},    {1, "aha_house", "ahi"},
    {1, "aha_picture", "ahi"}, {1, "aha_ant", "ay"},     {1, "aha_apple", "hay"},
    {2, "aha_flowers", "hay"}, {2, "aha_noon", "ahi"},   {2, "aha_sad", "ay"},
    {2, "aha_glasses", "ahi"}, {2, "aha_head", "ay"},    {2, "aha_fish", "hay"},
    {3, "aha_koala", "hay"},   {3, "aha_chair", "ahi"},  {3, "aha_bee", "ay"},
    {3, "aha_kid", "ahi"},     {3, "aha_apples", "hay"}, {3, "aha_pot", "ay"}};

// The empty text is returned as it is, so First is asked only of a text that has a character.
Text Capitalized(const Text& text) {
  return text.IsEmpty() ? text : text.First().ToUpper() + text.Substring(1);
}

Text WordOf(std::string_view key) {
  return Texts::GetTextNameCharacter(key);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.uiPhrase = board.DropText({.y = 0.62f, .w = -16, .h = 80});
  // Narrower than the board, so that on the phone the row stands clear of its sides.
  game.tiles = board.Pills({.y = 0.25f, .h = 40}, {.cell = {48, 36}, .columns = 3, .spacing = 6},
                           {.size = 18});
  // The model tile is set up once here; Deal afterwards gives each dealt tile just its word.
  kit::Piece& tile = kit::MakePiece(*game.tiles->model);
  tile.judgedByLastTouched = true;
  tile.onPress.Bind(game, &Game::PlayWord);
  tile.onDrop.Bind(game, &Game::OnDrop);

  // One box holds the sentence, the field and the keys, so that a single SetActive shows or hides
  // the whole typing form.
  Object& typing = theme::AddBox(board.area, "Typing");
  Image& sentence = theme::AddPanel(typing, "Sentence", {.y = 0.62f, .w = -16, .h = 80});
  game.uiPhraseToInput = theme::AddLabel(*sentence.object, "Text", Text(), {.w = -12, .h = -8},
                                         {.size = 15, .font = Typeface::PrintBold});
  game.hintSpot = theme::AddBox(*sentence.object, "HintSpot", {.y = 0, .w = 1, .h = 1, .dy = -10});
  InputField& field = theme::AddField(typing, "Input", Text(), {.w = 1, .h = 1});
  // Scaled to nothing, the field takes the typing without being seen. What the child reads is
  // uiPhraseToInput, which CheckInputField rewrites at each change.
  field.object->SetLocalScale(0);
  field.onValueChanged.Bind(game, &Game::CheckInputField);
  game.uiInput = field;
  game.keyboard = AddScreenKeyboard(typing, {.y = 0, .w = -4, .h = 84, .dy = 44});
  game.keyboard->target = field;
  game.typing = typing;

  Image& card = theme::AddPanel(board.area, "ImageOf", {.y = 0.5f, .w = -16, .h = 230});
  game.uiImageOf = theme::AddPicture(*card.object, "Picture", {}, {.y = 0.62f, .w = 150, .h = 140});
  game.uiImageOfText =
      theme::AddLabel(*card.object, "Text", Text(), {.y = 0.14f, .w = -16, .h = 50},
                      {.size = 14, .font = Typeface::PrintBold});
  game.uiImageOfContainer = card.object;
  card.object->SetActive(false);
}

}  // namespace

Text AHAWord::GetPhrase() const {
  return Capitalized(Texts::GetTextActivities(id));
}

// The capital is applied after the word is blanked: a sentence that opens with the gap keeps its
// underscore in front, and GetAHA carries the capital instead.
Text AHAWord::GetPhraseToComplete() const {
  const Text word = WordOf(correct);
  return Capitalized(kit::WithGap(Texts::GetTextActivities(id), word, kit::Gap(word)));
}

// The place of the word is read off the blanked sentence: a gap at the front gives "Hay", one
// further in gives "hay".
Text AHAWord::GetAHA() const {
  const Text blanked = GetPhraseToComplete();
  // The sentence opens with the word, or with ¡ or ¿ and then the word.
  const bool opens =
      blanked.StartsWith("_") || blanked.StartsWith("¡_") || blanked.StartsWith("¿_");
  return opens ? Capitalized(WordOf(correct)) : WordOf(correct);
}

std::span<const AHAWord> Words() {
  return kSentences;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const AHAWord& sentence : kSentences) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{
        .label = fmt::format("level {} {}", sentence.level, sentence.id),
        .pictures = {std::string(sentence.id)},
        .clips = {std::string(sentence.id), std::string(kInstructions[sentence.level - 1])}});
    for (std::string_view word : kWords) {
      round.options.emplace_back(word);
      round.clips.emplace_back(word);
      // A word counts as right only if blanking it really left a gap in the text. A sentence whose
      // text lacks its word therefore gets a round with no right answer, rather than one that
      // looks playable.
      if (word == sentence.correct &&
          sentence.GetPhraseToComplete().Contains(kit::Gap(WordOf(word)))) {
        round.right.emplace_back(word);
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {3, 3, 3};
  sentences = kit::Deck<AHAWord>(kSentences);
}

void Game::Deal() {
  current = sentences.Take(LevelNumber());
  uiPhrase->text = current.GetPhraseToComplete();
  // The panel round the sentence is renamed each round to the right word's key, in step with the
  // keys that the tiles are dealt under.
  uiPhrase->object->Parent()->name = std::string(current.correct);
  uiImageOfText->text = current.GetPhrase();
  uiImageOf->sprite = Picture(current.id);
  uiPhraseToInput->text = current.GetPhraseToComplete();
  // Emptied silently, so that clearing the last round's word is not taken for typing by
  // CheckInputField.
  uiInput->SetTextSilently(Text());
  uiPhrase->object->Parent()->SetActive(!IsTyping());
  tiles->object->SetActive(!IsTyping());
  typing->SetActive(IsTyping());
  if (!IsTyping()) {
    // A copy is shuffled, as kWords is constant and Rounds relies on its order.
    std::vector<std::string_view> words(std::begin(kWords), std::end(kWords));
    Random::Shuffle(words);
    for (std::string_view word : words) {
      kit::SetText(tiles->Deal(std::string(word)), WordOf(word));
    }
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  tiles->Freeze();
  ShowBoard();
  // Undoes the read-only state that a rightly typed word leaves behind.
  uiInput->readOnly = false;
  Unlock();
  // Instruct gives the length of its speech, so the sentence is read just after it. The board is
  // already unlocked by then, and an answer can come while the instruction is still being spoken.
  co_await Seconds(Instruct(kInstructions[currentLevel]) + 0.1f);
  Say({Sound(current.id)});
  if (!IsTyping()) co_return;
  // In every round of typing, a hand goes from the keys up to the sentence that they fill, until
  // the first key. It stops at the sentence's lower edge, so the words stay in sight.
  HintEveryRound(keyboard->object, hintSpot, HHMode::DRAG);
  uiInput->Focus();
}

// Deal does not touch the card's visibility, so without this the last picture would stay over the
// next board.
void Game::ClearGame() {
  kit::WordGame::ClearGame();
  uiImageOfContainer->SetActive(false);
}

void Game::PlayWord(const std::string& id) {
  PlaySound(id);
}

void Game::OnDrop(kit::Piece& tile, Object& target) {
  if (!tile.Fits(target)) {
    // The dropped tile's own word is passed on, so the child hears the word that was chosen, not
    // the right one.
    OnDropWrong(tile.object->name);
    return;
  }
  // The tile goes because the completed sentence, set in OnDropCorrect, now shows its word.
  tile.object->Destroy();
  OnDropCorrect();
}

// Rebuilds the sentence from its blanked form at every change, one underscore for each typed
// character. With a gap of three, "ha" shows as "ha_" and waits; going back to "h" shows "h__"
// again, since nothing is kept from the last call. The word is judged once no underscore is left.
void Game::CheckInputField(const Text& typed) {
  if (!IsTyping() || !IsAsking()) return;
  HideHint();
  Text shown = current.GetPhraseToComplete();
  for (const Text& character : typed.Characters()) {
    const int gap = shown.IndexOf("_");
    // Characters beyond the gaps are not shown, but they still count in the comparison below.
    if (gap < 0) break;
    shown = shown.Remove(gap, 1).Insert(gap, character);
  }
  if (shown.Contains("_")) {
    uiPhraseToInput->text = shown;
    return;
  }
  // The comparison is with the exact text, capital included: where the word opens the sentence,
  // "hay" is wrong and "Hay" is right.
  if (typed == current.GetAHA()) {
    uiInput->readOnly = true;
    uiPhraseToInput->text = shown;
    OnDropCorrect();
    return;
  }
  // A wrong word is wiped from both the field and the shown sentence, so the next try starts from
  // the full gap. The silent form keeps this handler from being entered again from within itself.
  uiInput->SetTextSilently(Text());
  uiPhraseToInput->text = current.GetPhraseToComplete();
  OnDropWrong(std::string(current.correct));
}

// Locks before anything else, so that no second answer comes in while the praise plays. ShowImage
// is started with the length of the praise plus one second and runs on after this returns.
void Game::OnDropCorrect() {
  Lock();
  Record(current.id, true, kNoCard);
  uiPhrase->text = current.GetPhrase();
  const float said = PlayRight();
  Banner().HideMessageNow();
  Run(ShowImage(said + 1));
}

void Game::OnDropWrong(const std::string& id) {
  Record(current.id, false, kNoCard);
  // With typing there is no wrong tile to name, so the whole sentence is read again; with tiles
  // the word that was dropped is heard.
  PlayWrong({Sound(IsTyping() ? std::string(current.id) : id)});
}

Task Game::ShowImage(float wait) {
  co_await Seconds(wait);
  uiImageOfContainer->SetActive(true);
  // The picture stands alone: the tiles and the keys would show round it. The next board brings
  // them back.
  tiles->object->SetActive(false);
  typing->SetActive(false);
  // The win waits for the reading of the sentence and one second more, so the picture is not taken
  // away in mid-sentence.
  Win(Say({Sound(current.id)}) + 1);
}

void Register() {
  Activities::Register({.slug = std::string(kSlug),
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
  kit::WordRounds::Register(std::string(kSlug), Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::correct_use_aha
