/*
 * Plays three levels in which a pronoun replaces the subject of a sentence: chosen from buttons,
 * dragged onto the subject, or typed. Each level has its own panel, and Deal takes a sentence from
 * the deck, shows the panel of the level and fills it. Ask gives the instructions and then unlocks
 * the board. The three Validate methods judge the answer in their own way, show the finished
 * sentence, and meet in OnDropCorrect or OnDropWrong, which record it and play the sounds.
 */
#include "games/agreement/subject_pronoun/subject_pronoun.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/input_field.h"
#include "platform/ui/linear_layout.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::subject_pronoun {
namespace {

using Game = Challenge_LIN_VIS_Replace_Subject_Personal_Pronoun;

constexpr std::string_view kIntro = "companion_lvrspp_intro";
constexpr std::string_view kHint = "companion_lvrspp_error";
// Counted over the whole game and not in a row: right answers and new sentences leave wrongCount
// as it is.
constexpr int kWrongBeforeHint = 3;
constexpr float kPieceWidth = 80;

// Level and id together name a sentence, as the same pronoun is the answer to several. Where there
// are options, the right pronoun must be among them, or the board could not be solved. The last
// level has none because its answer is typed.
const PPWord kWords[] = {
    {1, 0, "ella", {"tu", "ella", "el", "yo"}, "witch"},
    {1, 1, "el", {"tu", "ella", "el", "yo"}, "airplane"},
    {1, 2, "ellos", {"ellos", "ella", "nosotros", "tu"}, "twins"},
    {1, 3, "yo", {"el", "tu", "yo", "ellos"}, "skater"},
    {1, 4, "nosotras", {"ellos", "nosotras", "ellas", "tu"}, "girls"},
    {1, 5, "tu", {"el", "yo", "tu", "nosotros"}, "karate"},
    {2, 0, "ella", {"tu", "ella"}, ""},
    {2, 1, "el", {"yo", "el"}, ""},
    {2, 2, "ella", {"ellas", "ella"}, ""},
    {2, 3, "el", {"el", "tu"}, ""},
    {2, 4, "ellos", {"ellos", "nosotros"}, ""},
    {2, 5, "nosotros", {"nosotros", "ellas"}, ""},
    {3, 0, "ellas", {}, ""},
    {3, 1, "ellos", {}, ""},
    {3, 2, "nosotros", {}, ""},
    {3, 3, "el", {}, ""},
    {3, 4, "ella", {}, ""},
    {3, 5, "tu", {}, ""},
};

/// A pronoun to choose in the first level.
class RSPP_Option final : public Component {
 public:
  Ref<Game> game;

  // The button's name is the pronoun that Deal gave it, so the whole object is handed over: the
  // game reads the name and colors the button.
  void OnPress() { game->ValidateOption(*object); }
};

/// The subject and the rest of the sentence, side by side.
std::pair<Ref<Object>, Ref<Object>> AddPieces(Object& panel, float y) {
  // No spacing, so that the two pills read as one sentence. A right answer later makes the spacing
  // negative, and Deal sets it back to 0.
  Object& row = *theme::AddRow(panel, "Pieces", {.y = y, .h = 40}, 0).object;
  const theme::Pill left = theme::AddPill(row, "Left", {}, {.w = kPieceWidth, .h = 36},
                                          {.color = theme::kGreen, .size = 12, .radius = 8});
  const theme::Pill right = theme::AddPill(row, "Right", {}, {.w = 100, .h = 36},
                                           {.color = kWhite, .size = 12, .radius = 8});
  return {left.object, right.object};
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card", {.y = 0.8f, .w = 90, .h = 90}).object;
  game.sentence = board.DropText({.y = 0.54f, .w = -16, .h = 48}, 15);

  Object& choose = theme::AddBox(board.area, "Choose");
  Object& grid = *theme::AddGrid(choose, "Options", {.y = 0.2f, .w = -16, .h = 76},
                                 {.cell = {78, 32}, .columns = 2, .spacing = 8})
                      .object;
  const theme::Pill option = theme::AddPill(grid, "Option", {}, {}, {.size = 15});
  // The game is set and the press bound on the model itself, before the dealer gets it.
  option.object.Add<RSPP_Option>().game = game;
  option.object.Add<Button>().onClick.Bind(*option.object.Get<RSPP_Option>(),
                                           &RSPP_Option::OnPress);
  game.options = kit::AddDealer(option.object);

  Object& puzzle = theme::AddBox(board.area, "Puzzle");
  std::tie(game.pieceLeft, game.pieceRight) = AddPieces(puzzle, 0.34f);
  // Only the subject of the dragging level gets a collider here; the rest of the sentence and the
  // typing panel's pieces go without. Deal names this piece after the right pronoun for
  // ValidateDrag.
  game.pieceLeft->Add<BoxCollider2D>();
  Object& row = *theme::AddRow(puzzle, "Pronouns", {.y = 0.12f, .h = 34}, 16).object;
  const theme::Pill piece = theme::AddPill(row, "Pronoun", {}, {.w = 70, .h = 30}, {.size = 15});
  kit::Piece& drag = kit::MakePiece(piece.object);
  drag.judgedByLastTouched = true;
  drag.onDrop.Bind(game, &Game::ValidateDrag);
  game.pieces = kit::AddDealer(piece.object);

  Object& type = theme::AddBox(board.area, "Type");
  std::tie(game.pieceLeft2, game.pieceRight2) = AddPieces(type, 0.34f);
  game.uiInput = theme::AddField(type, "Input", {}, {.y = 0.14f, .w = 110, .h = 32});
  game.uiInput->onSubmit.Bind(game, &Game::ValidateTextInput);
  // The order is that of the levels: Deal shows the panel whose index equals currentLevel.
  game.panels = {choose, puzzle, type};
}

Text WithoutMarks(Text text) {
  return text.Replace("(", "").Replace(")", "");
}

}  // namespace

std::span<const PPWord> Words() {
  return kWords;
}

Text PronounText(const std::string& pronoun) {
  return Texts::GetTextNameCharacter("pronoun_" + pronoun);
}

// Level 2 with id 3 gives "rspp_23". This one name finds the text, the sound and, unless another
// is set, the picture.
std::string PPWord::GetSlug() const {
  return fmt::format("rspp_{}{}", level, id);
}

Text PPWord::Marked() const {
  return Texts::GetTextActivities(GetSlug());
}

// "(Ana) corre" becomes "Ana corre".
Text PPWord::GetPhrase() const {
  return WithoutMarks(Marked());
}

// Puts one "_" for each character between the marks. In "(Ana) corre" they stand at 0 and 4, so
// the gap has 4 - 0 - 1 = 3 and the result is "___ corre". The text needs both marks, in this
// order, for the length to make sense.
Text PPWord::GetPhraseIncomplete() const {
  const Text marked = Marked();
  const int open = marked.IndexOf("(");
  const int close = marked.IndexOf(")");
  const std::string gap(close - open - 1, '_');
  return WithoutMarks(marked.Substring(0, open) + Text(gap) + marked.Substring(close + 1));
}

// Splitting "(Ana) corre" at ")" gives "(Ana" and " corre". Dropping the "(" leaves "Ana" as
// segment 0 and " corre" as segment 1.
Text PPWord::GetPhraseSegment(int segment) const {
  const std::vector<Text> pieces = Marked().Split(")");
  return At(pieces, segment).Replace("(", "");
}

Text PPWord::GetCorrect() const {
  return PronounText(correct);
}

// Nothing is trimmed or folded here: for "ella", both "ella" and "Ella" pass, but "ELLA" or "ella"
// with a blank after it do not.
bool PPWord::IsTyped(const Text& typed) const {
  return typed == GetCorrect() || typed == GetCorrect().Capitalized();
}

void Game::Prepare() {
  Banner().SetQueluBanner();
  levels = {3, 3, 3};
  words = kit::Deck(Words(), kit::WhenSpent::KeepLast);
  // Makes Ask give the intro again once in each prepared game.
  firstInstructionOnly = true;
  wrongCount = 0;
}

void Game::Deal() {
  current = words.Take(LevelNumber());
  for (int each = 0; each < Count(panels); ++each) {
    panels[each]->SetActive(each == currentLevel);
  }
  // A picture under the plain name comes first; if there is none, the name with "_1" added is
  // used.
  Asset<Sprite> picture =
      vfs.Get<Sprite>(current.spriteReplace.empty() ? current.GetSlug() : current.spriteReplace);
  if (!picture)
    picture =
        Picture((current.spriteReplace.empty() ? current.GetSlug() : current.spriteReplace) + "_1");
  kit::SetPicture(*card, picture);
  sentence->text = current.GetPhraseIncomplete();
  std::vector<std::string> shuffled = current.options;
  Random::Shuffle(shuffled);
  if (currentLevel == 0) {
    for (const std::string& id : shuffled) {
      kit::SetText(options->Deal(id), PronounText(id));
    }
  } else {
    const Ref<Object>& left = currentLevel == 1 ? pieceLeft : pieceLeft2;
    const Ref<Object>& right = currentLevel == 1 ? pieceRight : pieceRight2;
    // Color, text and spacing are all set anew, because a right answer changed them on these same
    // pieces in the round before.
    kit::SetColor(*left, currentLevel == 1 ? theme::kGreen : kWhite);
    kit::SetText(*left, current.GetPhraseSegment(0));
    kit::SetText(*right, current.GetPhraseSegment(1));
    left->Parent()->Get<RowLayout>()->spacing = 0;
    if (currentLevel == 1) {
      // ValidateDrag compares this name with the dragged pronoun's, so it must follow the sentence
      // on each deal.
      left->name = current.correct;
      for (const std::string& id : shuffled) {
        kit::SetText(pieces->Deal(id), PronounText(id));
      }
    } else {
      // ValidateTextInput hides and disables the field after a right answer, so both have to be
      // undone for the next sentence.
      uiInput->object->SetActive(true);
      uiInput->interactable = true;
      uiInput->SetText({});
    }
  }
}

Task Game::Ask() {
  ShowBoard(1);
  // The exchange reads the flag and clears it in one step, so later rounds skip the intro.
  // Instruct gives the length of what it says, and waiting for it keeps the two instructions from
  // overlapping.
  if (std::exchange(firstInstructionOnly, false)) co_await Seconds(Instruct(kIntro));
  co_await Seconds(Instruct(fmt::format("companion_lvrspp_{}", currentLevel)));
  // In the first level the sentence is not heard here but in OnDropCorrect, after the answer.
  if (currentLevel > 0) Say({Sound(current.GetSlug())});
  if (currentLevel == 1) pieces->Freeze();
  Unlock();
  if (currentLevel == 2) {
    uiInput->Focus();
    Hint(uiInput->object, uiInput->object, HHMode::CLICK);
    Tween::Timer(object, 3).Then(*this, [this] { EndHint(); });
  }
}

void Game::ValidateOption(Object& option) {
  if (!IsAsking()) return;
  if (option.name != current.correct) return OnDropWrong(option.name);
  sentence->text = current.GetPhrase();
  kit::SetColor(option, theme::kGreen);
  OnDropCorrect(option.name);
}

void Game::ValidateDrag(kit::Piece& piece, Object& target) {
  if (!IsAsking()) return;
  if (target.name != piece.object->name) return OnDropWrong(target.name);
  kit::SetColor(*pieceLeft, theme::kBlue);
  kit::SetText(*pieceLeft, current.GetCorrect().Capitalized());
  // A quarter of the left piece's width, 80 / 4 = 20 units, is taken away between the pieces, so
  // that they overlap and look joined.
  pieceLeft->Parent()->Get<RowLayout>()->spacing = -theme::Units(kPieceWidth) / 4;
  pieces->Clear();
  // The target's name is passed on, not the piece's, since the pieces have just been cleared. The
  // two are equal at this point.
  OnDropCorrect(target.name);
}

void Game::ValidateTextInput(Text typed) {
  if (!IsAsking()) return;
  const bool right = current.IsTyped(typed);
  // Emptied after judging, whatever the outcome, so a wrong answer leaves a blank field for the
  // next try.
  uiInput->SetText({});
  if (!right) return OnDropWrong(current.correct);
  kit::SetColor(*pieceLeft2, theme::kGreen);
  kit::SetText(*pieceLeft2, current.GetCorrect().Capitalized());
  uiInput->interactable = false;
  uiInput->object->SetActive(false);
  pieceLeft2->Parent()->Get<RowLayout>()->spacing = -theme::Units(kPieceWidth) / 4;
  OnDropCorrect(current.correct);
}

void Game::OnDropCorrect(const std::string& id) {
  // Comes first, so that no second answer is taken while the sounds play.
  Lock();
  // This activity keeps no cards.
  Record(id, true, kNoCard);
  std::vector<kit::Clip> clips;
  if (currentLevel == 0) {
    clips = {kit::Effect("Touch/card_success"), Sound("pronoun_" + id), Sound(current.GetSlug())};
  } else {
    // These two levels end with the "i_" clip of the sentence, where the first plays the plain
    // one.
    clips = {Sound("switch22"), kit::Effect("Touch/card_success"), Sound("pronoun_" + id),
             Sound("i_" + current.GetSlug())};
  }
  clips.push_back(Congratulations::GetAudioClipRandomCongratulation());
  Win(Say(clips) + 1);
}

void Game::OnDropWrong(const std::string& id) {
  Record(id, false, kNoCard);
  // The first two wrong answers get the usual sound. The third starts the count again and brings
  // the spoken hint instead.
  if (++wrongCount >= kWrongBeforeHint) {
    wrongCount = 0;
    Say({kit::Effect("Touch/card_wrong")});
    Instruct(kHint);
    return;
  }
  if (currentLevel == 0) {
    PlayWrong({Sound("pronoun_" + id)});
  } else {
    PlayWrong();
  }
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const PPWord& word : kWords) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{.label = word.GetSlug()});
    // Sentences to be typed have no options, so the right pronoun stands as the only one.
    round.options = word.options.empty() ? std::vector{word.correct} : word.options;
    round.right = {word.correct};
    for (const std::string& id : round.options)
      round.clips.push_back("pronoun_" + id);
    round.clips.push_back(word.GetSlug());
    if (word.level > 1) round.clips.push_back("i_" + word.GetSlug());
    // Levels count from 1 in the table but from 0 in the clip names, as in Ask: level 3 uses
    // "companion_lvrspp_2".
    round.clips.push_back(fmt::format("companion_lvrspp_{}", word.level - 1));
    round.pictures = {word.spriteReplace.empty() ? word.GetSlug() : word.spriteReplace};
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Replace_Subject_Personal_Pronoun", Rounds);
  Activities::Register({.slug = "LIN_VIS_Replace_Subject_Personal_Pronoun",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::subject_pronoun
