/*
 * Runs a spelling game in which a word is shown with one letter too many and the child drags that
 * letter into a bin. A fixed table of rows becomes WordMixed values; Prepare shuffles pointers to
 * them, Deal takes an unused one of the present level and lays out its letters, and Ask speaks the
 * instruction before the cards can be moved. A right drop locks the board, writes the true word
 * and starts the animation that ends in Win. Ask and the handlers read currentWord, so Deal has to
 * run before them.
 */
#include "games/phonemes/phonemic_analysis/phonemic_analysis.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_pieces/char_card.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::phonemic_analysis {
namespace {

using Game = Challenge_LIN_VIS_Phonemic_Analysis_1;

constexpr CardCode kCard{"PAPNS1"};
constexpr std::string_view kInstruction = "companion_discover_extra_sound_and_drag_to_bin";
// Names the drop zone in BuildScene and is handed to the mixed cards in ShowLetters, so both must
// use this one string.
constexpr std::string_view kBinName = "drop_area";
// Turns to win in levels 1, 2 and 3. A number may not exceed the words that kWords holds for its
// level (3, 4 and 3), because Deal takes a word once.
constexpr int kWinsPerLevel[] = {2, 2, 2};
// Used both by the row that lays out the cards and by the width sum in ShowLetters; if the two
// differ, a full row no longer measures kRowWidth.
constexpr float kLetterSpacing = 4;
/// The widest row of letters, five cards, keeps a margin of the phone's edges on both sides.
constexpr float kRowWidth = 156;
constexpr float kLargestLetter = 40;
constexpr float kLetterSize = 24;
constexpr float kTrembleSeconds = 1;

// The position is the index that the letter has in the mixed word: {3, "bear", 0, "u"} puts the u
// in front of the whole name. The level needs an entry in kWinsPerLevel.
struct Row {
  int level;
  std::string_view id;
  int position;
  std::string_view letter;
};

constexpr Row kWords[] = {
    {1, "wood_stick", 4, "e"}, {1, "table", 3, "e"}, {1, "mime", 1, "a"}, {2, "weight", 2, "u"},
    {2, "salt", 3, "i"},       {2, "hair", 1, "u"},  {2, "map", 3, "e"},  {3, "mate_herb", 2, "o"},
    {3, "cougar", 2, "i"},     {3, "bear", 0, "u"},
};
/// In place of mate, outside Chile.
constexpr Row kLatamWord{3, "monkey", 0, "o"};

// Makes the parts once and hands them to the game; what changes from word to word is left to
// Prepare and Deal. Picture, object panel and burst share one centre, so the thing appears where
// the picture was.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  const theme::Card picture = theme::AddCard(board.area, "Picture", {.y = 0.8f, .w = 96, .h = 96});
  picture.object.Add<Button>().onClick.Bind(game, &Game::OnTouchCard);
  game.picture = picture.object;
  game.pictureFace = picture.face;
  Object& stage = *theme::AddPanel(board.area, "ObjectPanel", {.y = 0.8f, .w = 130, .h = 110},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = 16})
                       .object;
  game.objectView = theme::AddView3D(stage, "Object", {.w = -8, .h = -8});
  game.burst = AddStarBurst(theme::AddBox(board.area, "Burst", {.y = 0.8f, .w = 110, .h = 110}));

  Object& row = *theme::AddRow(board.area, "Letters", {.y = 0.5f, .h = 56}, kLetterSpacing).object;
  // The model for the row's cards. Its handlers are bound here because ShowLetters sets only size,
  // letter, target and mark on the cards it deals.
  kit::SimpleCharCard& card = kit::AddCharCard(row, "Letter", {.w = 36, .h = 46});
  card.onTouch.Bind(game, &Game::OnTouchCharCard);
  card.onReleaseCorrect.Bind(game, &Game::OnReleaseCharCardCorrect);
  card.onReleaseWrong.Bind(game, &Game::OnReleaseCharCardWrong);
  game.letters = kit::AddDealer(*card.object);

  Object& bin = *theme::AddDropZone(board.area, std::string(kBinName),
                                    {.y = 0.17f, .w = 84, .h = 84}, theme::kGreen)
                     .object;
  game.binPicture = theme::AddPicture(bin, "Bin", {}, {.w = -14, .h = -14});
  game.bin = bin;
  game.binCheck =
      theme::AddPicture(bin, "Check", {}, {.x = 1, .y = 1, .w = 34, .h = 34, .dx = -6, .dy = -6});
}

WordMixed MixedOf(const Row& row) {
  return WordMixed(row.level, std::string(row.id), {{row.position, Text(row.letter)}});
}

}  // namespace

// The name is looked up from `id`, since `sw` has been moved from by then; this needs `id` to stay
// declared before `word`.
WordMixed::WordMixed(int lv, std::string sw, std::map<int, Text> insert)
    : level(lv),
      id(std::move(sw)),
      word(kit::WordGame::Name(id).ToLower()),
      insertData(std::move(insert)) {}

// Letters go in by rising position, so a later one cannot shift an earlier one and each ends at
// the index of its key. With "mesa" and {3, "e"} the result is "mesea".
Text WordMixed::GetMixed() const {
  Text mixed = word;
  for (const auto& [position, letter] : insertData)
    mixed = mixed.Insert(std::clamp(position, 0, mixed.Length()), letter);
  return mixed;
}

// Place and letter must both match: in "mesea" the e at 3 is the extra one, the e at 1 is not. The
// key is compared unclamped, so it must lie within the word for its letter to be found.
bool WordMixed::IsMixedChar(int pos, const Text& c) const {
  const auto found = insertData.find(pos);
  return found != insertData.end() && found->second.EqualsIgnoreCase(c);
}

// The replacement keeps the row's place and level, so both lists have ten words and level 3 keeps
// three.
std::vector<WordMixed> WordsOf(bool chile) {
  std::vector<WordMixed> words;
  for (const Row& row : kWords)
    words.push_back(MixedOf(row.id == "mate_herb" && !chile ? kLatamWord : row));
  return words;
}

// Covers both word lists, whatever the app's country. The index in front of a letter tells equal
// letters apart: "mesea" gives the options "1 e" and "3 e", and only "3 e" is right.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (const WordMixed& word : WordsOf(chile)) {
      kit::WordRound& round = rounds.emplace_back(kit::WordRound{
          .label = fmt::format("{} level {} {}", chile ? "CL" : "latam", word.level, word.id)});
      const std::vector<Text> letters = word.GetMixed().Characters();
      for (int i = 0; i < Count(letters); ++i) {
        round.options.push_back(fmt::format("{} {}", i, letters[i]));
        if (word.IsMixedChar(i, letters[i])) round.right.push_back(round.options.back());
      }
      round.pictures.push_back(word.id + "_1");
      round.clips = {word.id, std::string(kInstruction)};
    }
  }
  return rounds;
}

std::vector<Ref<kit::SimpleCharCard>> Game::Cards() const {
  std::vector<Ref<kit::SimpleCharCard>> cards;
  for (const Ref<Object>& card : letters->Dealt()) {
    cards.push_back(card->Get<kit::SimpleCharCard>());
  }
  return cards;
}

// The mark is set by ShowLetters. Once the true word is written no card carries it, and the result
// is empty.
Ref<kit::SimpleCharCard> Game::ExtraCard() const {
  for (const Ref<kit::SimpleCharCard>& card : Cards()) {
    if (card->correctOption) return card;
  }
  return {};
}

// Builds the words afresh, which also drops their picked marks. wordsShuffle points into `words`,
// so that vector must not grow or be replaced without filling the pointers again.
void Game::Prepare() {
  levels = brinko::Levels(std::vector<int>(std::begin(kWinsPerLevel), std::end(kWinsPerLevel)));
  words = WordsOf(Country::FromChile());
  wordsShuffle.clear();
  for (WordMixed& word : words)
    wordsShuffle.push_back(&word);
  // The shuffle mixes the levels; Deal skips the words of other levels, which leaves a random
  // order within the present one.
  Random::Shuffle(wordsShuffle);
  binPicture->sprite = Picture("textures/recycle-bin-19");
  binCheck->sprite = Picture("textures/bin_check");
}

void Game::Deal() {
  currentWord = nullptr;
  for (WordMixed* word : wordsShuffle) {
    if (word->picked || word->level != LevelNumber()) continue;
    word->picked = true;
    currentWord = word;
    break;
  }
  // Each level has more words than the turns it takes, so one is always left.
  if (!currentWord) throw std::logic_error("no word left for the level");
  // Undoes what the last CorrectAnimation left: a hidden, enlarged and yellowed picture and an
  // open object panel.
  picture->SetActive(true);
  picture->SetLocalScale(Vec3(1));
  binCheck->object->SetActive(false);
  objectView->object->Parent()->SetActive(false);
  pictureFace->color = kWhite;
  kit::SetPicture(*picture, WordPicture(currentWord->id));
  ShowLetters(currentWord->GetMixed(), true);
  // The thing comes out of the picture later, but is made with the board.
  objectView->ClearStage();
  WordObjects::CreateExperience(currentWord->id, {.vfs = &vfs, .container = objectView->Stage()});
}

// Rebuilds the row from nothing. With `mixed`, cards get their index and the extra letter its
// mark; without it they just spell the word, with index -1 and no card marked.
void Game::ShowLetters(const Text& word, bool mixed) {
  letters->Clear();
  const std::vector<Text> characters = word.Characters();
  // The width left after the gaps is shared out, up to kLargestLetter. Five letters give (156 -
  // 16) / 5 = 28, four give 36, and three would give over 49 but are held to 40.
  const float side =
      std::min(kLargestLetter, (kRowWidth - kLetterSpacing * (Count(characters) - 1)) /
                                   static_cast<float>(Count(characters)));
  for (int i = 0; i < Count(characters); ++i) {
    letters->Deal("Letter", [&](Object& copy) {
      copy.Rect().SetSize(theme::Units(Vec2(side, side * 1.25f)));
      kit::SimpleCharCard& card = *copy.Get<kit::SimpleCharCard>();
      card.Set(mixed ? std::string(kBinName) : std::string(), characters[i], theme::kInk,
               mixed && currentWord->IsMixedChar(i, characters[i]), mixed ? i : -1);
      // A wide letter, as m, stays inside a narrow card.
      card.uiText->fontSize = theme::Units(std::min(kLetterSize, side * 0.75f));
    });
  }
  letters->Freeze();
}

Task Game::Ask() {
  Banner().SetLinesByLeght(
      fmt::format("{} {}", Texts::GetTextActivities(kInstruction), currentWord->word));
  Banner().ShowMessage(0);
  const float said = Say({Sound(kInstruction), Sound(currentWord->id)}, 0);
  ShowBoard(0.5f);
  // The cards stay still while the lines are spoken, so the child hears the word before moving a
  // letter.
  co_await Seconds(said);
  for (const Ref<kit::SimpleCharCard>& card : Cards())
    card->SetInteractable(true);
  Unlock();
  Hint(ExtraCard()->object, bin);
}

void Game::OnTouchCharCard(const Text& c) {
  if (!IsAsking()) return;
  Say({kit::WordTable::LetterSoundClip(c)});
}

// Records the miss and leaves the board as it is, so the child can try again; a further wrong drop
// in the same turn is recorded too.
void Game::OnReleaseCharCardWrong(const Text&) {
  if (!IsAsking()) return;
  Record(WordObjects::NormalizeId(currentWord->id), false, kCard.Unique());
  Say({kit::Effect("Touch/card_wrong")});
}

// The board is locked and the hint, which was given the extra card, is ended before ShowLetters
// clears the row that held it.
void Game::OnReleaseCharCardCorrect(const Text&) {
  Record(WordObjects::NormalizeId(currentWord->id), true, kCard.Unique());
  Lock();
  EndHint();
  binCheck->object->SetActive(true);
  binCheck->object->SetLocalScale(Vec3(0));
  Tween::Scale(binCheck->object, Vec3(1), 0.5f).Easing(Ease::OutBounce);
  ShowLetters(currentWord->word, false);
  Banner().HideMessageNow();
  Say({kit::Effect("Touch/card_success"), Sound(currentWord->id)});
  Run(CorrectAnimation());
}

void Game::OnTouchCard() {
  if (IsAsking()) PlaySound(currentWord->id);
}

Task Game::CorrectAnimation() {
  co_await Seconds(1);
  Say({Sound("experience_explosion")});
  const Vec3 start = picture->LocalPosition();
  for (float t = 0; t < kTrembleSeconds; t += Time::Delta()) {
    const float share = t / kTrembleSeconds;
    picture->SetLocalScale(Vec3(Lerp(1.0f, 1.1f, share), Lerp(1.0f, 1.1f, share), 1));
    // The offset is taken from `start`, not from the last frame's place, so the trembling cannot
    // drift.
    picture->SetLocalPosition(start + Vec3(Random::Range(-2, 2), Random::Range(-2, 2), 0));
    pictureFace->color = kWhite + (theme::kYellow - kWhite) * share;
    co_await NextFrame();
  }
  // Deal resets scale and colour but not position, so it has to be restored here.
  picture->SetLocalPosition(start);
  picture->SetActive(false);
  burst->Play();
  objectView->object->Parent()->SetActive(true);
  const float praise = Say({Congratulations::GetAudioClipRandomCongratulation()});
  objectView->FrameThing(0.85f);
  // Child 0 is the thing that Deal made on the cleared stage; it has waited there, unseen, since
  // the turn began.
  const float animation = WordObjects::AnimateExperience(objectView->Stage().Child(0), 0, true);
  // With 2 seconds of praise and 3 of animation, Win is given 6.
  Win(praise + animation + 1);
}

// The 6 is the sum of kWinsPerLevel, 2 + 2 + 2, and has to change with it. Both registrations must
// use the same slug.
void Register() {
  Activities::Register({.slug = "LIN_VIS_Phonemic_Analysis_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_PHA1"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Phonemic_Analysis_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::phonemic_analysis
