/*
 * Plays a three-stage word activity in which the child judges a spelling with two buttons,
 * underlines the accented syllable, and types the word into a gap in a phrase. Deal draws the
 * round's word into `current`, shows the stage of the current level and fills it; Ask then gives
 * the instruction and unlocks the board. The handlers compare the answer with `current`, record it
 * and lock the board before a win or a fresh start is scheduled. The word table also feeds Rounds,
 * which describes the same exercises as plain data under the same slug.
 */
#include "games/reading/sobresdrujulas/sobresdrujulas.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/texts.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::sobresdrujulas {
namespace {

using Game = Challenge_LIN_VIS_Identify_Sobresdrujulas_Words;

// Indexed by level from 0, so Rounds subtracts 1 from a word's level while Ask uses `currentLevel`
// as it stands.
constexpr std::string_view kInstructions[] = {"companion_read_sobresdrujula_word",
                                              "companion_read_subs_sobresdrujula_word",
                                              "companion_listen_sobresdrujula_word"};
constexpr std::string_view kTip = "companion_tip_sobresdrujula_word";
/// The syllables of the second level: the gap between two, the paper's margin beside them, the
/// widest one, and their text's size.
constexpr float kSyllableGap = 5;
constexpr float kSyllableMargin = 10;
constexpr float kWidestSyllable = 46;
constexpr float kSyllableText = 18;

// An id may stand at several levels (compratelo is at 2 and 3), so it takes the level as well to
// single out an entry. On level 3 the phrase lists its keys in reading order and must include the
// word's own id, because that is where the gap is made.
const SobreWord kWords[] = {
    {1, "entregaselo", true},
    {1, "digamelo", true},
    {1, "llevatelo", true},
    {1, "recuerdaselo", true},
    {1, "devuelveselo", false},
    {1, "vendemelo", false},
    {2, "cuentamelo"},
    {2, "escribemela"},
    {2, "leyendoselo"},
    {2, "recuerdaselo"},
    {2, "regalamelo"},
    {2, "compratelo"},
    {3, "escribemelo", true, {"escribemelo", "in_a_paper"}},
    {3, "compratelo", true, {"if_you_like_it", "compratelo"}},
    {3, "cuentamelo", true, {"cuentamelo", "with_all_details"}},
    {3, "entregaselas", true, {"entregaselas", "to_the_teacher"}},
    {3, "explicaselo", true, {"explicaselo", "to_your_friend"}},
};

// Splits the word afresh on each call. Deal names the syllable objects by their index in this list
// and OnUnderlined looks them up by it, so the same id has to give the same split both times.
std::vector<Text> SyllablesOf(std::string_view id) {
  return SylWord(0, std::string(id), false).syllables;
}

// A syllable counts as accented when stripping changes it: "dí" differs from "di", while "ga"
// stays the same.
bool IsAccented(const Text& syllable) {
  return syllable != syllable.StripAccents();
}

/// The teacher's recording of the word's accented syllable, as it sounds there.
kit::Clip AccentedSyllableClip(std::string_view id) {
  // Gathers what comes before the accented syllable, which is handed over with it to find the
  // recording; it is empty when the first syllable has the accent.
  Text before;
  for (const Text& syllable : SyllablesOf(id)) {
    if (IsAccented(syllable)) return kit::WordTable::SyllableClip(syllable, before);
    before += syllable;
  }
  // A word with no accented syllable gives an empty clip.
  return {};
}

/// Where the phrase's words break onto two lines of the label, none alone on a line: the word
/// typed is measured as written and as its gap, whichever is wider, so that the lines stay put
/// while the child types.
int BreakOf(const SobreWord& word, const Label& label) {
  // Measures on a throwaway label with the real one's size and font, so the label on screen is
  // left alone.
  const auto width = [&](const Text& text) {
    Label measure(text, label.fontSize);
    measure.font = label.font;
    return measure.PreferredWidth();
  };
  // Splitting at spaces counts words, not keys, since the text of one key can hold several words.
  // The colour markup in the explained phrase has no space in it, so it doesn't shift the
  // positions of the two lists.
  const Text gaps = word.Completing("");
  const std::vector<Text> shown = gaps.Split(" ");
  const std::vector<Text> written = word.PhraseExplained().Split(" ");
  std::vector<float> widths;
  for (int i = 0; i < Count(shown); ++i)
    widths.push_back(std::max(width(shown[i]), i < Count(written) ? width(written[i]) : 0.f));
  // The width of a space, found as what it adds between two letters.
  const float gap = width("a a") - 2 * width("a");
  return theme::BalancedBreak(widths, gap, label.object->Rect().Width());
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  for (int i = 0; i < 3; ++i)
    game.stages[i] = theme::AddBox(board.area, fmt::format("Stage{}", i + 1));

  Object& first = *game.stages[0];
  game.wordText = theme::AddPill(first, "Word", {}, {.y = 0.64f, .w = 170, .h = 56},
                                 {.color = kWhite, .size = 24})
                      .label;
  theme::AddIconButton(first, "ButtonGood", "check", {.x = 0.3f, .y = 0.3f, .w = 60, .h = 60},
                       theme::kGreen)
      .onClick.Bind(game, &Game::ValidateGood);
  theme::AddIconButton(first, "ButtonBad", "close", {.x = 0.7f, .y = 0.3f, .w = 60, .h = 60},
                       theme::kRed)
      .onClick.Bind(game, &Game::ValidateBad);

  Object& second = *game.stages[1];
  theme::AddPanel(second, "Paper", {.y = 0.55f, .w = -4, .h = 90});
  Object& row =
      *theme::AddRow(second, "Syllables", {.y = 0.55f, .w = -10, .h = 70}, kSyllableGap).object;
  // One syllable is built, with its handler bound, and given to the dealer; Deal asks the dealer
  // for as many as the word has.
  kit::Underline& syllable =
      kit::AddUnderline(row, "Syllable", "", {.w = 31, .h = 64}, kSyllableText);
  syllable.onDrawn.Bind(game, &Game::OnUnderlined);
  game.syllables = kit::AddDealer(*syllable.object);

  Object& third = *game.stages[2];
  Object& paper = *theme::AddPanel(third, "Phrase", {.y = 0.7f, .w = -6, .h = 80}).object;
  game.phraseText = theme::AddLabel(paper, "Text", "", {.w = -14, .h = -8},
                                    {.size = 17, .font = Typeface::PrintBold});
  game.soundButton =
      theme::AddIconButton(third, "ButtonSound", "speaker", {.y = 0.46f, .w = 44, .h = 44}).object;
  game.soundButton->Get<Button>()->onClick.Bind(game, &Game::PlayWord);
  game.input = theme::AddField(third, "Input", "", {.y = 0.26f, .w = 150, .h = 36});
  game.input->onValueChanged.Bind(game, &Game::CheckWordInput);
}

}  // namespace

std::string SobreWord::ShownId() const {
  return correct ? std::string(id) : fmt::format("bad_{}", id);
}

Text SobreWord::Explained() const {
  Text explained;
  for (const Text& syllable : SyllablesOf(id)) {
    explained += IsAccented(syllable)
                     ? Text(fmt::format("<color=#{}>{}</color>", theme::kGreen.ToHex(), syllable))
                     : syllable;
  }
  return explained;
}

// With a name of 9 letters and 3 typed, the gap reads as those 3 followed by 6 underscores; with
// nothing typed it is 9 underscores.
Text SobreWord::Completing(const Text& typed) const {
  std::vector<Text> pieces;
  for (const std::string_view key : phrase) {
    const Text text = Texts::GetTextNameCharacter(key);
    if (key != id) {
      pieces.push_back(text);
      continue;
    }
    // Held at 0 because a negative count would turn into a huge length when the string of
    // underscores is made.
    const int missing = std::max(text.Length() - typed.Length(), 0);
    pieces.push_back(typed + Text(std::string(missing, '_')));
  }
  return Text::Join(pieces, " ");
}

Text SobreWord::PhraseExplained() const {
  std::vector<Text> pieces;
  for (const std::string_view key : phrase)
    pieces.push_back(key == id ? Explained() : Texts::GetTextNameCharacter(key));
  return Text::Join(pieces, " ");
}

std::span<const SobreWord> Words() {
  return kWords;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const SobreWord& word : kWords) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{
        .label = fmt::format("level {} {}", word.level, word.id),
        .clips = {word.ShownId(), std::string(kInstructions[word.level - 1]), std::string(kTip)}});
    if (word.level == 2) {
      for (const Text& syllable : SyllablesOf(word.id)) {
        // The options lose their accents, as they do on the board, where an accent would give the
        // answer away. The right answer is stripped too, so that it equals one of the options.
        round.options.push_back(syllable.StripAccents());
        if (IsAccented(syllable)) round.right.push_back(syllable.StripAccents());
      }
    } else if (word.level == 1) {
      round.options = {"good", "bad"};
      round.right = {word.correct ? "good" : "bad"};
    } else {
      // Typing offers no choice, so the full name, accent included, is both the one option and the
      // right answer.
      round.options = {Game::Name(word.id)};
      round.right = round.options;
    }
  }
  return rounds;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {3, 2, 2};
  words = kit::Deck<SobreWord>(kWords);
}

void Game::Deal() {
  // Words count their levels from 1, unlike `currentLevel`, which picks the stage and the case
  // below from 0.
  current = words.Take(LevelNumber());
  failCount = 0;
  for (int i = 0; i < 3; ++i)
    stages[i]->SetActive(i == currentLevel);
  switch (currentLevel) {
    case 0:
      wordText->text = Texts::GetTextNameCharacter(current.ShownId()).ToLower();
      break;
    case 1: {
      const std::vector<Text> parts = SyllablesOf(current.id);
      // The paper shared out among the syllables, each a gap apart, and one text size for all.
      const int count = Count(parts);
      // On a stage 200 units wide the room is 190: five syllables get (190 - 4 * 5) / 5 = 34 each,
      // and three would get 60 but are held at 46.
      const float room = stages[1]->Rect().Width() - theme::Units(kSyllableMargin);
      const float width = std::min(theme::Units(kWidestSyllable),
                                   (room - (count - 1) * theme::Units(kSyllableGap)) / count);
      std::vector<Ref<Label>> labels;
      for (int i = 0; i < count; ++i) {
        // The index becomes the object's name, which OnUnderlined turns back into a number.
        syllables->Deal(fmt::format("{}", i), [&](Object& syllable) {
          kit::Underline& underline = *syllable.Get<kit::Underline>();
          syllable.Rect().SetSize({width, syllable.Rect().Size().y});
          underline.label->text = parts[i].StripAccents();
          underline.label->color = theme::kInk;
          underline.Clear();
          labels.push_back(underline.label);
        });
      }
      // Done after the loop, since the common size depends on the texts of all the labels.
      theme::OneTextSize(labels, kSyllableText);
      break;
    }
    default:
      // Set silently because CheckWordInput is bound to changes of this field, and emptying it is
      // not an answer.
      input->SetTextSilently("");
      // The limit equals the length at which CheckWordInput judges, so the last letter that fits
      // is also the one that submits the word.
      input->characterLimit = Name(current.id).Length();
      input->SetEnabled(true);
      // Must come before Lined, which reads `phraseBreak`. It is worked out once per word and kept
      // while the child types.
      phraseBreak = BreakOf(current, *phraseText);
      phraseText->text = Lined(current.Completing(""));
  }
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  // The other two stages deal no syllables, so there is nothing to freeze there.
  if (currentLevel == 1) syllables->Freeze();
  ShowBoard();
  co_await Seconds(Instruct(kInstructions[currentLevel]));
  // The first stage says the word as it is shown, misspelt or not, and the second says the right
  // one. The third says nothing by itself and leaves that to the sound button.
  if (currentLevel < 2) PlaySound(currentLevel == 0 ? current.ShownId() : std::string(current.id));
  Unlock();
  if (currentLevel == 2) input->Focus();
}

void Game::PlayWord() {
  PlaySound(std::string(current.id));
}

void Game::ValidateGood() {
  ValidateButtonPress(true);
}

void Game::ValidateBad() {
  ValidateButtonPress(false);
}

void Game::ValidateButtonPress(bool good) {
  // Pressing "bad" on a misspelt word is right, as false equals false.
  const bool right = good == current.correct;
  Record(current.id, right, kNoCard);
  Lock();
  if (right) {
    Win(PlayRight({Sound(current.id)}) + 1);
    return;
  }
  // Built from the id and not from ShownId, so a misspelt word is replaced by its right spelling.
  wordText->text = current.Explained();
  ShowTip(Say({kit::Effect("Touch/card_wrong")}));
}

// With a break of 2, "a b c d" becomes "a b" over "c d". A break of 0, or one at or past the last
// word's end, leaves the phrase on one line, so neither line is ever empty.
Text Game::Lined(const Text& phrase) const {
  std::vector<Text> words = phrase.Split(" ");
  if (phraseBreak <= 0 || phraseBreak >= Count(words)) return phrase;
  // The tail is copied out before the resize below drops it.
  std::vector<Text> second(words.begin() + phraseBreak, words.end());
  words.resize(phraseBreak);
  return Text::Join(words, " ") + "\n" + Text::Join(second, " ");
}

// Waits for the longer of the two sounds and one second more: a wrong sound of 0.5 s and a tip of
// 4 s bring the new word after 5 s.
void Game::ShowTip(float wrongSeconds) {
  const float tip = Banner().ShowMessageByID(kTip, soundsVfs, false);
  StartGame(std::max(wrongSeconds, tip) + 1);
}

// The first miss wipes the line and leaves the board unlocked for another try. The second locks
// it, turns the syllables blue and starts a new word. Each attempt is recorded.
void Game::OnUnderlined(kit::Underline& underline) {
  const std::vector<Text> parts = SyllablesOf(current.id);
  const Text& syllable = At(parts, std::stoi(underline.object->name));
  const bool right = IsAccented(syllable);
  Record(current.id, right, kNoCard);
  if (right) {
    Lock();
    // The label was dealt without its accent; the right answer now shows it.
    underline.label->text = syllable;
    Win(PlayRight({AccentedSyllableClip(current.id)}) + 1);
    return;
  }
  underline.Clear();
  if (++failCount < 2) {
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  Lock();
  for (const Ref<Object>& each : syllables->Dealt())
    each->Get<kit::Underline>()->label->color = theme::kBlue;
  StartGame(PlayWrong() + 1);
}

void Game::CheckWordInput(const Text& typed) {
  // The field can report changes at other times too, such as while the board is locked; those must
  // not be judged.
  if (currentLevel != 2 || !IsAsking()) return;
  phraseText->text = Lined(current.Completing(typed));
  const Text word = Name(current.id);
  // Until the full length is reached only the phrase is refreshed, so the child can still delete
  // and correct letters.
  if (typed.Length() < word.Length()) return;
  // The comparison is exact, so a word typed without its accent has the right length and still
  // counts as wrong.
  const bool right = typed == word;
  Record(current.id, right, kNoCard);
  Lock();
  input->SetEnabled(false);
  if (right) {
    Win(PlayRight({Sound(current.id)}) + 1);
    return;
  }
  phraseText->text = Lined(current.PhraseExplained());
  ShowTip(Say({kit::Effect("Touch/card_wrong")}));
}

namespace {

void Register() {
  Activities::Register({.slug = "LIN_VIS_Identify_Sobresdrujulas_Words",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
  kit::WordRounds::Register("LIN_VIS_Identify_Sobresdrujulas_Words", Rounds);
}

// Built during static initialisation, which hands Register over without a call from elsewhere.
const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::sobresdrujulas
