/*
 * Runs a counting game in which the child sorts number cards into two zones, one for a word's
 * syllables and one for its sounds. BuildScene lays out the board and leaves its rows, zones and
 * dealers in the game's fields; Prepare loads the word list, Deal fills the rows from one unused
 * word, and Ask speaks the task before it lets the cards move. The drop callbacks then come in
 * through OptionRight and OptionWrong, and correctCount decides when the word is won. Rounds
 * describes the same words and answers as plain data, without a scene.
 */
#include "games/phonemes/sound_count_cards/sound_count_cards.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/answers/challenge_letter_block.h"
#include "content/clips.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::sound_count_cards {
namespace {

using Game = Challenge_LIN_VIS_Sound_Consonantal_Cards_1;

constexpr CardCode kCard{"ICSSP1"};
constexpr std::string_view kInstruction = "companion_drag_box_syllables_sounds";
// Each level's list holds four words, so two wins per level leave two words to spare.
constexpr int kWordsPerLevel = 2;
constexpr int kNumbers = 5;
// Caps the draws for one extra number, so that NumbersFor ends even if every draw repeats a number
// it already has.
constexpr int kMostDraws = 1000;
/// The longest word's letters keep a margin of the phone's edges on both sides.
constexpr float kRowWidth = 156;
constexpr float kRowSpacing = 3;
constexpr float kLargestBlock = 24;
constexpr float kBorderWidth = 2;

constexpr std::string_view kWords[][4] = {
    {"grape", "cow", "pineapple", "wolf"},
    {"flute", "dove", "spider", "school"},
    {"banana", "telescope", "ghost", "crocodile"},
};

// The glow is a separate panel with the zone's own position and size, so OptionRight can fade and
// scale it without touching the zone, its caption or the number inside.
Game::Zone AddZone(Object& area, std::string name, std::string_view caption, float dx) {
  Object& glow = *theme::AddPanel(area, name + "Glow", {.y = 0.31f, .w = 50, .h = 50, .dx = dx},
                                  {.color = theme::kYellow, .radius = 14, .shadow = false})
                      .object;
  // Starts invisible; OptionRight fades it in through this same CanvasGroup.
  glow.Add<CanvasGroup>().alpha = 0;
  Object& zone =
      *theme::AddDropZone(area, std::move(name), {.y = 0.31f, .w = 50, .h = 50, .dx = dx}).object;
  theme::AddLabel(zone, "Caption", Texts::GetTextActivities(caption),
                  {.y = 1, .w = 80, .h = 16, .dy = 8}, {.size = 10, .font = Typeface::PrintBold});
  Label& inside = theme::AddLabel(zone, "Inside", {}, {.w = -10, .h = -10},
                                  {.size = 30, .font = Typeface::PrintBold});
  return {zone, inside, glow};
}

// Builds a row with a single block and wraps that block in a dealer; Deal later calls the dealer
// once for each syllable or letter of the word.
kit::Dealer& AddBlockRow(Object& area, std::string name, float y, Color color) {
  Object& row =
      *theme::AddRow(area, std::move(name), {.y = y, .w = 180, .h = 26}, kRowSpacing).object;
  return kit::AddDealer(*AddLetterBlock(row, "Block", color).object);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& stage = *theme::AddPanel(board.area, "ObjectPanel", {.y = 0.88f, .w = 104, .h = 56},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = 16})
                       .object;
  stage.Add<Button>().onClick.Bind(game, &Game::SayWord);
  game.objectView = theme::AddView3D(stage, "Object", {.w = -8, .h = -8});
  game.syllableRow = AddBlockRow(board.area, "Syllables", 0.68f, theme::kMint);
  game.soundRow = AddBlockRow(board.area, "Sounds", 0.56f, theme::kSky);
  // The zone names match the "syllable" and "letter" types that Deal gives to the cards.
  game.syllableZone = AddZone(board.area, "syllable", "syllables_zone", -44);
  game.letterZone = AddZone(board.area, "letter", "sounds_zone", 44);
  Object& row = *theme::AddRow(board.area, "Numbers", {.y = 0.08f, .w = 180, .h = 40}, 6).object;
  kit::Sound_Consonantal_Card_Number& card = kit::AddNumberCard(row, "Number", {.w = 28, .h = 38});
  game.cards = kit::AddDealer(*card.object);
}

// Shares the row's width among the letters after taking off the gaps between them. Five letters
// would get (156 - 12) / 5 = 28.8 and are held to 24; nine get (156 - 24) / 9, about 14.7. Blocks
// start to shrink at six letters, with 23.5.
float BlockSize(const SylWord& word) {
  const int characters = word.word.Length();
  return std::min(kLargestBlock,
                  (kRowWidth - kRowSpacing * (characters - 1)) / static_cast<float>(characters));
}

}  // namespace

// The level must be 1, 2 or 3, as it indexes the table without a check. Outside Chile "banana"
// gives way to "apple", so level 3 there is apple, telescope, ghost, crocodile.
std::vector<std::string> WordsOf(int level, bool chile) {
  std::vector<std::string> words;
  for (const std::string_view id : kWords[level - 1]) {
    words.emplace_back(id == "banana" && !chile ? "apple" : id);
  }
  return words;
}

// Begins with the two right counts and draws until there are five numbers. For 2 syllables and 4
// letters, draws of 7, 4, 1 and 9 drop the repeated 4 and give 1, 2, 4, 7, 9.
std::vector<int> NumbersFor(int syllables, int letters) {
  std::vector<int> numbers{syllables, letters};
  while (Count(numbers) < kNumbers) {
    int drawn = 0;
    for (int draw = 0; draw < kMostDraws; ++draw) {
      drawn = Random::Range(1, 10);
      if (std::ranges::find(numbers, drawn) == numbers.end()) break;
    }
    numbers.push_back(drawn);
  }
  // Sorting hides which two numbers came first, so callers must recognise the right ones by value
  // and not by position.
  std::ranges::sort(numbers);
  return numbers;
}

// Gives two rounds per word, one for syllables and one for sounds, for both country lists: 2 x 3 x
// 4 x 2 = 48 rounds.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    for (int level = 1; level <= 3; ++level) {
      for (const std::string& id : WordsOf(level, chile)) {
        const SylWord word = kit::WordTable::SpanishSylWord(level, id);
        for (const auto& [type, count] : {std::pair{"syllables", word.GetSyllablesCount()},
                                          std::pair{"sounds", word.word.Length()}}) {
          kit::WordRound& round = rounds.emplace_back(kit::WordRound{
              .label = fmt::format("{} level {} {} {}", chile ? "CL" : "latam", level, id, type),
              .right = {std::to_string(count)},
              .clips = {id, std::string(kInstruction)}});
          // The other numbers are drawn afresh for each round, so the two rounds of one word may
          // offer different ones; both right counts are among them either way.
          for (const int number : NumbersFor(word.GetSyllablesCount(), word.word.Length()))
            round.options.push_back(std::to_string(number));
        }
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  levels = brinko::Levels(std::vector<int>(3, kWordsPerLevel));
  // The teacher's letters and syllables, from the activity's bundles or else built in.
  for (const std::string_view folder :
       {kit::WordTable::kTeacherLetterSounds, kit::WordTable::kSyllables})
    soundsVfs.AddLocation(fmt::format("/{}", folder));
  for (const std::string_view folder :
       {kit::WordTable::kTeacherLetterSounds, kit::WordTable::kSyllables})
    soundsVfs.AddLocation(fmt::format("AssetBundle/{}", folder));
  // Emptied first so that another Prepare neither doubles the words nor keeps their picked marks.
  words.clear();
  for (int level = 1; level <= 3; ++level) {
    for (const std::string& id : WordsOf(level, Country::FromChile()))
      words.push_back(kit::WordTable::SpanishSylWord(level, id));
  }
}

// Takes a random word of the current level that has not been used, then sets up everything that
// depends on it: blocks, cards, zones and the 3D thing.
void Game::Deal() {
  // Pointers into words, not copies, so that the picked mark below lands on the stored word and
  // lasts until the next Prepare.
  std::vector<SylWord*> candidates;
  for (SylWord& word : words) {
    if (word.level == LevelNumber() && !word.picked) candidates.push_back(&word);
  }
  // Every deal uses up a word, won or not, so a fifth deal in one level would end here.
  if (candidates.empty()) throw std::logic_error("no word left for the level");
  SylWord& word = *Random::Pick(candidates);
  word.picked = true;
  currentWord = word;
  countSyllables = word.GetSyllablesCount();
  countLetters = word.word.Length();
  correctCount = 0;

  // One size, taken from the number of letters, serves both rows.
  const float size = BlockSize(word);
  for (const Text& syllable : word.syllables) {
    syllableRow->Deal(syllable.Utf8(), [&](Object& block) {
      block.Get<ChallengeLetterBlock>()->Set(word.id, syllable, syllable.StripAccents(), "syllable",
                                             theme::Units(size), soundsVfs);
    });
  }
  for (const Text& letter : word.word.Characters()) {
    soundRow->Deal(letter.Utf8(), [&](Object& block) {
      block.Get<ChallengeLetterBlock>()->Set(word.id, letter, letter.StripAccents(), "letter",
                                             theme::Units(size), soundsVfs);
    });
  }
  for (const int number : NumbersFor(countSyllables, countLetters)) {
    // The type tells a card's role when it is dropped. With counts 2 and 4, card 2 is "syllable",
    // card 4 is "letter" and card 7 has an empty type.
    const std::string type = number == countSyllables ? "syllable"
                             : number == countLetters ? "letter"
                                                      : "";
    cards->Deal(std::to_string(number), [&](Object& card) {
      auto& numberCard = *card.Get<kit::Sound_Consonantal_Card_Number>();
      numberCard.Set(number, type, kBorderWidth);
      // Cards stay still until Ask has finished speaking.
      numberCard.SetInteractable(false);
    });
  }
  // The zones outlive the word, so the last word's number and glow are cleared here.
  for (const Zone* zone : {&syllableZone, &letterZone}) {
    zone->inside->object->SetActive(false);
    zone->glow->Get<CanvasGroup>()->alpha = 0;
  }
  objectView->ClearStage();
  currentObject = WordObjects::CreateExperience(
      word.id, {.vfs = &vfs,
                .container = objectView->Stage(),
                .placement = ExperienceDataObj{.scale = Vec3(1), .rotation = {0, 160, 0}}});
  objectView->FrameThing(0.85f);
}

// Waits out the instruction and then the word before it unlocks the game, so the child hears the
// whole task first.
Task Game::Ask() {
  syllableRow->Freeze();
  soundRow->Freeze();
  cards->Freeze();
  Banner().SetLinesByLeght(fmt::format("{} {}.", Texts::GetTextActivities(kInstruction),
                                       Name(currentWord.id).ToLower()));
  Banner().ShowMessage(0);
  ShowBoard(0.5f);
  co_await Seconds(Say({Sound(kInstruction)}) + 0.3f);
  co_await Seconds(Say({Sound(currentWord.id)}));
  Unlock();
  SetCardsInteractable(true);
  // Deal named the cards by their number, so the count as text finds the right one. The hint shows
  // only the syllables' card and leaves the sounds for the child to work out.
  if (const Ref<Object> from = cards->Find(std::to_string(countSyllables)))
    Hint(from, syllableZone.zone);
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  correctCount = 0;
}

void Game::SetCardsInteractable(bool on) {
  for (const Ref<Object>& card : cards->Dealt())
    card->Get<kit::Sound_Consonantal_Card_Number>()->SetInteractable(on);
}

void Game::SayWord() {
  if (IsAsking()) PlaySound(currentWord.id);
}

// Returns false, and says nothing, while the voice source is still busy, so a number never cuts
// into other speech.
bool Game::PlayNumberSound(int number) {
  if (sounds[0]->IsPlaying()) return false;
  Say({Clips::GetAudioClipTeacherNumber(std::to_string(number))});
  return true;
}

// Called once for each number placed right. The first gets a short sound; the second ends the
// word.
void Game::OptionRight(int number, std::string_view type) {
  const Zone& zone = type == "syllable" ? syllableZone : letterZone;
  zone.inside->text = std::to_string(number);
  zone.inside->object->SetActive(true);
  const Ref<CanvasGroup> glow = zone.glow->Get<CanvasGroup>();
  glow->alpha = 0;
  // The last animation left the glow at 1.8 times its size and Deal resets only its alpha, so the
  // scale has to be put back here.
  zone.glow->SetLocalScale(Vec3(1));
  // Half a second to fade in, half a second held, half a second to fade out. The lambda copies the
  // glow because it runs after this method has returned.
  Ui::FadeGroup(glow, 0.7f, 0.5f).Then(*this, [glow] { Ui::FadeGroup(glow, 0, 0.5f).Delay(0.5f); });
  Tween::Scale(zone.glow, Vec3(1.8f, 1.8f, 1), 1).Easing(Ease::InOutSine);
  EndHint();
  if (++correctCount < 2) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  // A success is recorded once per word, when both numbers are in place.
  Record(currentWord.idNormalized, true, kCard.Unique());
  Lock();
  SetCardsInteractable(false);
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  const float animation =
      WordObjects::AnimateExperience(currentObject, currentWord.GetRandomAnimationId(), true);
  Win(animation + 1);
}

// Each wrong drop is recorded, but correctCount stays, so a number already placed still counts.
void Game::OptionWrong() {
  if (!IsAsking()) return;
  Record(currentWord.idNormalized, false, kCard.Unique());
  Say({kit::Effect("Touch/card_wrong")});
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Sound_Consonantal_Cards_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_SCC1"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Sound_Consonantal_Cards_1", Rounds);
}

// Built during static initialization, which hands Register over without a call from elsewhere in
// this code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::sound_count_cards
