/*
 * Runs a spelling game in which a word appears with its vowels missing, and the child picks each
 * vowel in turn and rubs its circle until it is painted. Deal builds one circle per character and
 * five vowel buttons; a button leads to ValidateVowel, a right choice to OptionGood, which opens
 * one circle for rubbing, and the finished circle calls back into OptionFillGood. There the game
 * either opens the choice of vowels again or wins the word. paintMode, currentCircleToPaint and
 * fillColor tie the buttons to the circles, and ClearGame takes both down.
 */
#include "games/phonemes/vowel_filling/vowel_filling.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/queries.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::vowel_filling {
namespace {

using Game = Challenge_LIN_VIS_Vocal_Medial_Final_Filling_1;

constexpr CardCode kCard{"CPISV1"};
constexpr std::string_view kInstruction = "companion_select_vocals_and_paint_circles";
constexpr std::string_view kVowels[] = {"A", "E", "I", "O", "U"};
// Runs parallel to kVowels: Deal reads both with the same index, so they must keep the same length
// and order.
constexpr Color kVowelColors[] = {theme::kBlue, theme::kRed, theme::kGreen, theme::kPurple,
                                  theme::kMagenta};
constexpr float kSpacing = 4;
constexpr float kHandTilt = 25;

struct Row {
  int level;
  std::string_view id;
};
constexpr Row kWords[] = {{1, "flower"},    {1, "boat"},  {1, "wood_stick"}, {1, "zebra"},
                          {2, "bee"},       {2, "lemon"}, {2, "cookie"},     {2, "drum"},
                          {3, "butterfly"}, {3, "apple"}, {3, "tambourine"}, {3, "caterpillar"}};

// Turns the area's width back into the layout units that sizes such as kSpacing are given in.
float AreaWidth(const Object& area) {
  return area.Rect().Width() / theme::Units(1);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& stage = *theme::AddPanel(board.area, "ObjectPanel", {.y = 0.77f, .w = 140, .h = 108},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = 16})
                       .object;
  stage.Add<Button>().onClick.Bind(game, &Game::PlayExperienceName);
  game.objectView = theme::AddView3D(stage, "Object", {.w = -8, .h = -8});
  // Both rows stay empty here, because the size and number of their pieces depend on the word;
  // Deal fills them.
  game.rectOptions = theme::AddRow(board.area, "Circles", {.y = 0.44f, .h = 60}, kSpacing).object;
  game.rectVowels = theme::AddRow(board.area, "Vowels", {.y = 0.15f, .h = 60}, kSpacing).object;
}

}  // namespace

// The name is looked up from the member id, since wordId has already been moved from; id must
// therefore be declared before word. letters matches charArray place by place, with a space for
// each vowel: "mesa" becomes m, space, s, space.
VocalWord::VocalWord(int lv, std::string wordId)
    : level(lv), id(std::move(wordId)), word(kit::WordGame::Name(id)) {
  charArray = word.Characters();
  for (const Text& c : charArray)
    letters.push_back(IsVowel(c.ToLower()) ? Text(" ") : c);
}

// Expects a lower-case character. Accented vowels count too, while "ü" is not in the list and
// would stay visible in the word.
bool VocalWord::IsVowel(const Text& c) {
  static const std::vector<Text> vowels{"a", "e", "i", "o", "u", "á", "é", "í", "ó", "ú"};
  return std::ranges::find(vowels, c) != vowels.end();
}

std::vector<VocalWord> WordsOf(bool chile) {
  std::vector<VocalWord> words;
  for (const Row& row : kWords) {
    // Only this word differs by country; all the others are shared.
    const bool caterpillar = row.id == "caterpillar" && chile;
    words.emplace_back(row.level, caterpillar ? "caterpillar_cl" : std::string(row.id));
  }
  return words;
}

// Brings letters to one form for comparison, so "É" in a word matches the button "E".
Text Plain(const Text& c) {
  return c.ToLower().StripAccents();
}

// Builds rounds for both country lists. "mesa" would give two: index 1 with E as the right answer
// and index 3 with A.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (const VocalWord& word : WordsOf(chile)) {
      // Each blank is a round of its own: its vowel among the five.
      for (int i = 0; i < Count(word.letters); ++i) {
        if (word.letters[i] != Text(" ")) continue;
        kit::WordRound& round = rounds.emplace_back(
            kit::WordRound{.label = fmt::format("{} level {} {} {}", chile ? "CL" : "latam",
                                                word.level, word.id, i)});
        for (const std::string_view vowel : kVowels) {
          round.options.emplace_back(vowel);
          if (Plain(Text(vowel)) == Plain(word.charArray[i])) round.right.emplace_back(vowel);
        }
        round.clips = {word.id, std::string(kInstruction)};
      }
    }
  }
  return rounds;
}

// Keeps the true character in letter and the shown one, a space for a blank, in vowel. uiText and
// background must be assigned before this call.
void Medial_Final_Filling_Letter::Set(const VocalWord& word, int index, float ratio,
                                      int totalToFillOverdrive) {
  circlePosition = index;
  letter = word.charArray[index];
  vowel = word.letters[index];
  uiText->text = IsBlank() ? Text() : letter.ToUpper();
  background->color = IsBlank() ? theme::kMist : kWhite;
  holeRatio = ratio;
  // The brush is a quarter of the circle's width: a circle of 40 gets a brush of 10.
  brushSize = ratio * 0.25f;
  // The number of stamps that finish the circle. Zero asks for the default, 59 on a tablet and 43
  // elsewhere; Deal passes 10 for long words, which have more circles to rub.
  totalToFill =
      totalToFillOverdrive != 0 ? totalToFillOverdrive : (BrinkoInfo::IsTablet() ? 59 : 43);
  object->name = fmt::format("Letter{}", index);
}

void Medial_Final_Filling_Letter::ShowHint() {
  // Stops a tween still running on the ring, such as ShowGlow's, so that two do not scale it at
  // once.
  Tween::Cancel(hint);
  hint->SetActive(true);
  hint->SetLocalScale(Vec3(1));
  Tween::Scale(hint, Vec3(1.25f, 1.25f, 1), 0.25f).PingPong(2);
}

void Medial_Final_Filling_Letter::ShowGlow() {
  Tween::Cancel(hint);
  hint->SetActive(true);
  hint->SetLocalScale(Vec3(1.3f, 1.3f, 1));
  // Hides the ring once it has shrunk back, which also ends a hint left visible by ShowHint.
  Tween::Scale(hint, Vec3(1), 0.4f).Then(*this, [this] { hint->SetActive(false); });
}

void Medial_Final_Filling_Letter::OnPointerDown(const PointerEvent& event) {
  // A circle to paint of -1 means no vowel has been chosen yet, and touches on circles are then
  // ignored without a penalty.
  if (complete || game->currentCircleToPaint < 0 || !game->IsAsking()) return;
  // Only the circle whose vowel was chosen is rubbed.
  if (circlePosition != game->currentCircleToPaint) {
    // Touching another circle counts as a mistake and makes the chosen one pulse.
    game->OptionBad("vowel_incorrect_order", game->currentCircleToPaint);
    return;
  }
  drag = true;
  lastPos = Ui::ScreenToLocal(*object, event.position).value_or(Vec2(0));
}

// Each move that passes the tests below leaves one stamp and counts one step. Progress is the
// number of stamps, not the area covered, so rubbing the same spot back and forth also finishes
// the circle.
void Medial_Final_Filling_Letter::OnDrag(const PointerEvent& event) {
  if (!drag || complete) return;
  const Vec2 at = Ui::ScreenToLocal(*object, event.position).value_or(lastPos) / theme::Units(1);
  // Moves farther from the centre than twice the circle's width are ignored; nearer ones still
  // paint, and Stamp pulls them inside.
  if (glm::length(at) > 2 * holeRatio) return;
  // Tiny moves are dropped, so a resting finger makes no progress: a brush of 10 needs more than
  // 2.5 units.
  if (glm::distance(at, lastPos) <= brushSize * 0.25f) return;
  lastPos = at;
  game->PlayePencilSound();
  Stamp(at);
  // Tested after the stamp is placed, because Complete destroys all the stamps, the last one
  // included.
  if (++progressFill >= totalToFill) Complete();
}

// progressFill is kept, so the child can lift the finger and go on later from the same point.
void Medial_Final_Filling_Letter::OnPointerUp(const PointerEvent&) {
  if (complete || !drag) return;
  game->StopPencilSound();
  drag = false;
}

void Medial_Final_Filling_Letter::Stamp(Vec2 at) {
  // The paint stays within the circle.
  const float room = holeRatio / 2 - brushSize / 2;
  // Moves a point outside the limit back along its direction. A circle of 40 and a brush of 10
  // leave room for 15, so (0, 30) becomes (0, 15). The centre has length 0 and never reaches the
  // division.
  if (glm::length(at) > room) at *= room / glm::length(at);
  Image& stamp =
      theme::AddPanel(*object, "Stamp", {.w = brushSize, .h = brushSize, .dx = at.x, .dy = at.y},
                      {.color = game->fillColor, .radius = brushSize / 2, .shadow = false});
  // Otherwise the stamps would lie over the circle and take the touches meant for it.
  stamp.takesTouches = false;
  stamp.object->SetLocalEuler({0, 0, static_cast<float>(Random::Range(0, 360))});
  // Takes the text's place among the children and pushes the text one up, so paint stays beneath
  // the letter.
  stamp.object->SetSiblingIndex(uiText->object->SiblingIndex());
  stamps.emplace_back(stamp.object);
}

// Swaps the stamps for the finished letter and reports to the game.
void Medial_Final_Filling_Letter::Complete() {
  complete = true;
  drag = false;
  background->color = kWhite;
  for (const Ref<Object>& stamp : stamps) {
    if (stamp) stamp->Destroy();
  }
  stamps.clear();
  // The space is replaced before OptionFillGood runs, because that method looks for the next blank
  // and must not find this circle again.
  vowel = letter;
  uiText->text = letter.ToUpper();
  uiText->color = theme::Darker(game->fillColor, 0.1f);
  game->StopPencilSound();
  game->OptionFillGood(circlePosition);
}

void Medial_Final_Filling_Vowel::Set(const Text& v, Color c) {
  vowel = v;
  // The button's own colour is kept apart from the background, which SetDisabled lightens and
  // Restore sets back.
  col = c;
  m_imageBackground->color = c;
  object->Find("Text")->Get<Label>()->text = v;
  object->name = v.Utf8();
}

void Medial_Final_Filling_Vowel::Restore() {
  checkMark->SetActive(false);
  button->interactable = true;
  m_imageBackground->color = col;
}

void Medial_Final_Filling_Vowel::SetCorrect() {
  checkMark->SetActive(true);
  checkMark->SetLocalScale(Vec3(0));
  Tween::Scale(checkMark, Vec3(1), 0.5f).Easing(Ease::OutBounce);
  // Stamp and Complete paint with this colour, so it has to be set before the rubbing starts.
  game->fillColor = col;
}

void Medial_Final_Filling_Vowel::SetDisabled() {
  button->interactable = false;
  m_imageBackground->color = theme::Lighter(col, 0.6f);
}

void Medial_Final_Filling_Vowel::OnClick() {
  if (game->IsAsking()) game->ValidateVowel(vowel);
}

void Game::Prepare() {
  // Three wins per level out of four words.
  levels = {3, 3, 3};
  words = WordsOf(Country::FromChile());
}

// Chooses a word of the level not yet in picked, then builds its circles and buttons from nothing.
// It expects empty rows and an empty stage, which ClearGame leaves behind.
void Game::Deal() {
  std::vector<VocalWord> candidates;
  for (const VocalWord& word : words) {
    if (word.level == LevelNumber() && std::ranges::find(picked, word.id) == picked.end())
      candidates.push_back(word);
  }
  currentWord = At(candidates, Random::Range(0, Count(candidates)));
  picked.push_back(currentWord.id);
  currentCircleToPaint = -1;
  paintMode = false;

  WordObjects::CreateExperience(
      currentWord.id,
      {.vfs = &vfs,
       .container = objectView->Stage(),
       .placement = ExperienceDataObj{.scale = Vec3(1),
                                      .rotation = WordObjects::FacingChild(currentWord.id, 160)}});
  objectView->FrameThing(0.9f);

  // The buttons take the board's width and the circles no more than a button.
  const float area = AreaWidth(*board->object);
  const int n = Count(currentWord.charArray);
  // Five buttons and four gaps fill nine tenths of the board, up to 44 units each. A board 200
  // wide gives (180 - 16) / 5 = 32.8.
  const float button = std::min((0.9f * area - kSpacing * 4) / 5, 44.0f);
  // A long word closes its gaps so that its circles stay as wide as a finger can rub.
  const float gap = n >= 7 ? kSpacing / 2 : kSpacing;
  rectOptions->Get<RowLayout>()->spacing = gap;
  // On a board 200 wide, five letters would get (190 - 16) / 5 = 34.8 and are held to the button's
  // 32.8; eight letters with the gap of 2 get (190 - 14) / 8 = 22.
  const float circle = std::min((0.95f * area - gap * (n - 1)) / n, button);
  for (int i = 0; i < n; ++i) {
    Image& face = theme::AddPanel(*rectOptions, "Letter", {.w = circle, .h = circle},
                                  {.color = kWhite, .radius = circle / 2});
    theme::AddBorder(*face.object, theme::kSoftInk, circle / 2, 1.5f);
    Image& hint = theme::AddPanel(*face.object, "Hint", {.w = circle + 6, .h = circle + 6},
                                  {.color = kClear, .radius = circle / 2 + 3, .shadow = false});
    theme::AddBorder(*hint.object, theme::kYellow, circle / 2 + 3, 3);
    // The ring is larger than the circle and lies on it, so it must let touches through.
    hint.takesTouches = false;
    hint.object->SetActive(false);
    Label& text = theme::AddLabel(*face.object, "Text", {}, {.w = -4, .h = -4},
                                  {.size = 0.6f * circle, .font = Typeface::PrintBold});
    Medial_Final_Filling_Letter& letter = face.object->Add<Medial_Final_Filling_Letter>();
    // The references come first, since Set writes to the text and the background at once.
    letter.game = this;
    letter.uiText = text;
    letter.background = face;
    letter.hint = hint.object;
    letter.Set(currentWord, i, circle, n >= 6 ? 10 : 0);
    // Added in the word's order, so circlePosition is also the index in this list, which the At
    // calls on charsInGame rely on.
    charsInGame.emplace_back(letter);
  }
  for (int i = 0; i < std::ssize(kVowels); ++i) {
    theme::Pill pill =
        theme::AddPill(*rectVowels, "Vowel", {}, {.w = button, .h = button * 1.2f},
                       {.color = kVowelColors[i], .size = 0.6f * button, .radius = 10});
    Medial_Final_Filling_Vowel& vowel = pill.object.Add<Medial_Final_Filling_Vowel>();
    vowel.game = this;
    vowel.m_imageBackground = pill.face;
    vowel.button = pill.object.Add<Button>();
    vowel.button->onClick.Bind(vowel, &Medial_Final_Filling_Vowel::OnClick);
    Image& check = theme::AddPanel(pill.object, "Check",
                                   {.x = 1, .y = 1, .w = 18, .h = 18, .dx = -2, .dy = -2},
                                   {.color = theme::kGreen, .radius = theme::kRound});
    theme::AddIcon(*check.object, "check", {.w = -5, .h = -5});
    vowel.checkMark = check.object;
    check.object->SetActive(false);
    vowel.Set(Text(kVowels[i]), kVowelColors[i]);
    vowelsInGame.emplace_back(vowel);
  }
}

// Speaks the instruction and the word, and unlocks only at the end, after the hand is in place.
Task Game::Ask() {
  ShowBoard(0.3f);
  Banner().SetLinesByLeght(
      fmt::format("{} {}", Texts::GetTextActivities(kInstruction), currentWord.word.ToLower()));
  Banner().ShowMessage(0);
  co_await Seconds(Say({Sound(kInstruction)}) + 0.1f);
  co_await Seconds(Say({Sound(currentWord.id)}) + 0.1f);
  // The hand helps until the first word has been completed, and points at the vowel of the first
  // blank. The five vowels differ in plain form, so one button matches.
  if (showHand) {
    const Ref<Medial_Final_Filling_Letter> blank = FirstBlank();
    for (const Ref<Medial_Final_Filling_Vowel>& vowel : vowelsInGame) {
      if (blank && Plain(vowel->vowel) == Plain(blank->letter))
        hand = UIViewsController::ShowHandHint(vowel->object, vowel->object, 1, kHandTilt, true,
                                               HHMode::CLICK);
    }
  }
  Unlock();
}

// The lists of references are emptied before their objects are destroyed, so no later call goes
// through them to a removed circle or button.
void Game::ClearGame() {
  WordGame::ClearGame();
  if (hand) UIViewsController::HideHandHint(hand);
  currentCircleToPaint = -1;
  paintMode = false;
  charsInGame.clear();
  vowelsInGame.clear();
  rectOptions->DestroyChildren();
  rectVowels->DestroyChildren();
  objectView->ClearStage();
}

// Searches from left to right, which is what makes the child fill the vowels in reading order.
Ref<Medial_Final_Filling_Letter> Game::FirstBlank() const {
  for (const Ref<Medial_Final_Filling_Letter>& circle : charsInGame) {
    if (circle->IsBlank()) return circle;
  }
  return {};
}

bool Game::ValidateVowelAtLoad(const Text& v) const {
  const Ref<Medial_Final_Filling_Letter> blank = FirstBlank();
  return blank && Plain(blank->letter) == Plain(v);
}

// Sorts a choice into three cases. For "mesa" with nothing filled, O is not in the word and is a
// plain mistake; A is in the word but comes later, so circle 1 pulses as a hint; E is the next
// blank and opens circle 1 for rubbing.
void Game::ValidateVowel(const Text& v) {
  // A vowel is already chosen and its circle unfinished, so further choices wait. The right button
  // itself stays enabled, which makes this test necessary.
  if (paintMode) return;
  const bool inWord = std::ranges::any_of(currentWord.charArray,
                                          [&](const Text& c) { return Plain(c) == Plain(v); });
  if (!inWord) {
    OptionBad("vowel_not_in_word", 0);
    return;
  }
  const Ref<Medial_Final_Filling_Letter> blank = FirstBlank();
  if (!blank) {
    OptionBad("vowel_incorrect_order", 0);
  } else if (Plain(blank->letter) == Plain(v)) {
    OptionGood(blank->circlePosition);
  } else {
    OptionBad("vowel_incorrect_order", blank->circlePosition);
  }
}

void Game::OptionGood(int pos) {
  paintMode = true;
  currentCircleToPaint = pos;
  Medial_Final_Filling_Letter& circle = *At(charsInGame, pos);
  if (showHand) {
    // The hand on the button is taken away before a new one shows the rubbing on the circle.
    if (hand) UIViewsController::HideHandHint(hand);
    hand = UIViewsController::ShowHandHint(circle.object, circle.object, 1, kHandTilt, true,
                                           HHMode::SCRAP);
  }
  for (const Ref<Medial_Final_Filling_Vowel>& vowel : vowelsInGame) {
    if (Plain(vowel->vowel) == Plain(circle.letter)) {
      vowel->SetCorrect();
    } else {
      vowel->SetDisabled();
    }
  }
  // Uses the plain letter, so an accented vowel plays the clip of the unaccented one.
  Say({kit::Effect("Touch/card_success"), kit::WordTable::LetterSoundClip(Plain(circle.letter))});
}

// A wrong choice counts against the word; a blank filled on the way to the last one does not.
void Game::OptionBad(std::string_view error, int pos) {
  Record(WordObjects::NormalizeId(currentWord.id), false, kCard.Unique());
  Say({kit::Effect("Touch/card_wrong")});
  // A vowel missing from the word gets no hint, as no circle belongs to it.
  if (error == "vowel_incorrect_order" && pos < Count(charsInGame))
    At(charsInGame, pos)->ShowHint();
}

// Called by a circle that has just been completed. While blanks remain, the buttons come back and
// choosing opens again; after the last one the word is recorded as right and won.
void Game::OptionFillGood(int pos) {
  if (hand) UIViewsController::HideHandHint(hand);
  At(charsInGame, pos)->ShowGlow();
  // Back to "none chosen", so touches on circles are ignored until the next vowel is picked.
  currentCircleToPaint = -1;
  if (FirstBlank()) {
    for (const Ref<Medial_Final_Filling_Vowel>& vowel : vowelsInGame)
      vowel->Restore();
    paintMode = false;
    Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
    return;
  }
  showHand = false;
  Record(WordObjects::NormalizeId(currentWord.id), true, kCard.Unique());
  Lock();
  const float said = PlayRight({Sound(currentWord.id)});
  // Deal does not keep the created object, so it is taken from the stage as its first child; an
  // empty stage adds no time.
  const float animation =
      objectView->Stage().ChildCount() > 0
          ? WordObjects::AnimateExperience(objectView->Stage().Child(0), 0, true)
          : 0;
  Win(said + animation);
}

// Called for every stamp, so it leaves a running noise alone instead of starting it over. It has
// its own source, sounds[1], apart from the voice in sounds[0], and StopPencilSound can cut it off
// without silencing speech.
void Game::PlayePencilSound() {
  AudioSource& pencil = *sounds[1];
  if (pencil.IsPlaying()) return;
  pencil.PlayOneShot(kit::Effect("Effects/Pencil_Noise2"));
}

void Game::StopPencilSound() {
  sounds[1]->Stop();
}

void Game::PlayExperienceName() {
  // Repeated touches on the thing do not restart or interrupt speech that is still playing.
  if (IsAsking() && !sounds[0]->IsPlaying()) PlaySound(currentWord.id);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Vocal_Medial_Final_Filling_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 9),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_VMF1"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Vocal_Medial_Final_Filling_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::vowel_filling
