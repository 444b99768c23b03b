/*
 * Deals written words as coloured pills over a row of buckets labelled with syllable counts, and
 * wins a level once its dealt pills are all sorted. A table describes the variants, and Prepare
 * picks one by the activity's slug, then flattens its words into one shuffled list. Deal takes a
 * level's pills from that list and sets out its buckets, and Ask unlocks the board and hints at
 * one right pair. Drops come back through OnDropCorrect and OnDropWrong, and wordCount against
 * pillsDealt decides when the level ends. Rounds derives question and answer lists from the same
 * table.
 */
#include "games/syllable_building/classify_words/classify_words.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "games/syllable_building/word_levels.h"
#include "platform/base/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::classify_words {
namespace {

using Game = Challenge_LIN_KIN_Classify_Words_Syllables_1;

constexpr std::string_view kInstruction = "companion_classify_words_by_syllable";
/// The side of a bucket, by how many a level has: three fill the phone's width.
constexpr float kBucketSide[] = {0, 0, 72, 57};

// The third value is the number of pills dealt, and the word lists are longer than that: 12, 11
// and 13 words for 6 pills, then 8, 7 and 7 for 4. A word's syllable count has to be among its
// level's buckets, or no bucket accepts its pill.
const Variant kVariants[] = {
    {"LIN_KIN_Classify_Words_Syllables_1",
     "UAC_CAWSY1",
     6,
     {{{2, 3},
       {"volcano", "glass", "green", "wind", "summer", "kite", "deer", "vaccine", "travel", "dress",
        "sailboat", "vessel"}},
      {{2, 4},
       {"candle", "glass_vidrio", "life", "flight", "fan", "neighborhood", "vitamin", "vain",
        "fiddle", "twenty", "vegetables_2"}},
      {{3, 4},
       {"window", "victory", "brave", "holiday", "violinist", "venomous", "vegetation",
        "embarrassing", "vegetables", "dress", "viper", "violet", "living_place"}}}},
    {"LIN_KIN_Classify_Words_Syllables_2",
     "UAC_CAWSY2",
     4,
     {{{2, 3}, {"yoga", "yatch", "clown", "yolk", "ray", "yesterday", "jewel", "mare"}},
      {{2, 3, 4}, {"cast", "papaya", "coyote", "mayonnaise", "beach", "legend", "injection"}},
      {{2, 3, 4}, {"to_help", "stream", "yogurt", "breakfast", "essay", "parrot_2", "papaya"}}}},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Home);
  Game& game = board.Add<Game>();
  // The pills come after the buckets, so that they draw over them as they go in.
  SyllableBucket& bucket =
      AddSyllableBucket(*theme::AddRow(board.area, "Buckets", {.y = 0.2f, .h = 80}, 4).object);
  bucket.onTouch.Bind(game, &Game::PlayBucketSound);
  game.buckets = kit::AddDealer(*bucket.object);

  // Two pills and their gap leave a finger's room at the phone's sides.
  game.pills = &board.Pills({.y = 0.68f, .h = 120}, {.cell = {76, 34}, .columns = 2, .spacing = 8},
                            {.size = 13});
  WordPill& pill = MakeWordPill(*game.pills->model);
  pill.onPress.Bind(game, &Game::PlayWordAudio);
  BindAnswers(pill, game);
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

// Makes the level's bucket numbers the options and the one equal to the word's count the answer.
// In a level with buckets 2 and 4, a word of four syllables gets the options "2" and "4" and the
// answer "4". Levels arrive here counted from 1, hence the subtraction.
std::vector<kit::WordRound> Rounds(const Variant& variant) {
  syllable_building::WordLevels words;
  for (const Level& level : variant.levels)
    words.push_back(level.words);
  return syllable_building::RoundPerWord(
      words, [&](int level, const SylWord& word, kit::WordRound& round) {
        for (const int bucket : variant.levels[level - 1].buckets) {
          round.options.push_back(std::to_string(bucket));
          if (bucket == word.GetSyllablesCount()) round.right.push_back(std::to_string(bucket));
        }
        round.clips = {word.id, std::string(kInstruction), "syllables"};
      });
}

// Must run before Deal, Card and Ask, which read the variant and the words set here.
void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  // One turn per level: three levels give {1, 1, 1}, and a turn is a whole board of pills.
  levels = Levels(std::vector<int>(variant->levels.size(), 1));
  // Emptied first, so that preparing again does not add the same words twice.
  words.clear();
  for (int level = 1; level <= Count(variant->levels); ++level) {
    for (const std::string_view id : variant->levels[level - 1].words)
      words.push_back(kit::WordTable::SpanishSylWord(level, std::string(id), false));
  }
  // Shuffling the whole list is what varies the pills, since Deal takes the first words of a level
  // that it meets.
  Random::Shuffle(words);
  colors.assign(std::begin(theme::kLightColors), std::end(theme::kLightColors));
  Random::Shuffle(colors);
}

UniqueCard Game::Card() const {
  return kit::CardNamed(variant->card);
}

// Skips words of other levels and stops adding pills at the variant's number. A pill is dealt
// under its word's id, by which OnDropCorrect finds it, so an id may occur once in a level;
// "dress" can be in levels 1 and 3.
void Game::Deal() {
  wordCount = 0;
  pillsDealt = 0;
  for (const SylWord& word : words) {
    if (word.level != LevelNumber() || pillsDealt == variant->pills) continue;
    WordPill& pill = *pills->Deal(word.id).Get<WordPill>();
    pill.Set(word.id, Name(word.idNormalized), word.GetSyllablesCount(), 34, colors[colorIndex]);
    // The index is not reset between levels, so the next level goes on with the following colour
    // and wraps round at the end of the list.
    colorIndex = (colorIndex + 1) % Count(colors);
    ++pillsDealt;
  }
  pills->Freeze();
  const std::vector<int>& labels = variant->levels[currentLevel].buckets;
  for (const int label : labels) {
    Object& bucket = buckets->Deal("bucket");
    bucket.Get<SyllableBucket>()->Set(label, Picture("textures/bucket"));
    // The side is looked up by the number of buckets: two give 72 and three give 57. The table
    // ends at three, so a level with more buckets needs another entry there.
    bucket.Rect().SetSize(theme::Units(Vec2(kBucketSide[labels.size()])));
  }
  buckets->Freeze();
}

// The board is unlocked before the instruction starts, so the child can begin while it is spoken.
// The hint needs at least one dealt pill; it pairs the first one with the bucket that has its
// count.
Task Game::Ask() {
  ShowBoard(0.2f);
  Unlock();
  Instruct(kInstruction);
  const Ref<Object> first = pills->Dealt().front();
  for (const Ref<Object>& bucket : buckets->Dealt()) {
    if (bucket->Get<SyllableBucket>()->value == first->Get<WordPill>()->count) Hint(first, bucket);
  }
  co_return;
}

void Game::PlayWordAudio(const WordPill& pill) {
  PlaySound(pill.id);
}

// Says the bucket's number and then "syllables", so a touch on bucket 3 plays the two clips in
// turn.
void Game::PlayBucketSound(int number) {
  Say({Clips::GetAudioClipTeacherNumber(std::to_string(number)), Sound("syllables")}, 0);
}

// Compares with the pills really dealt, not with the length of the word list. With six pills, the
// first five play the success sound and the sixth locks the board and wins the level.
void Game::OnDropCorrect(const std::string& id) {
  Record(id, true, Card());
  EndHint();
  // It has flown into its bucket.
  pills->Find(id)->SetActive(false);
  if (++wordCount < pillsDealt) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  Lock();
  PlayRight();
  Win(3);
}

// The mistake is recorded and wordCount stays as it was; the hint is not ended here, as it is
// after a right drop.
void Game::OnDropWrong(const std::string& id) {
  Record(id, false, Card());
  PlayWrong();
}

// Turns an index into a plain function without arguments, the same form in which the rounds are
// registered below.
template <int index>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(kVariants[index]);
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // The card's total covers the full word lists, not the pills of one
                          // play: 12 + 11 + 13 = 36 for the first variant and 8 + 7 + 7 = 22 for
                          // the second.
                          int questions = 0;
                          for (const Level& level : variant.levels)
                            questions += Count(level.words);
                          entry.cards = syllable_building::CardOf(variant.card, questions);
                          // Each has its page in the workbook of the letters.
                          entry.hubs = {{CatalogueList::hubsWYJ12, std::string(variant.slug)}};
                          entry.books = {TQMODE::WYJ12};
                        });
  // Rounds are registered index by index, so a variant added to the table needs its own line here.
  kit::WordRounds::Register(std::string(kVariants[0].slug), RoundsOf<0>);
  kit::WordRounds::Register(std::string(kVariants[1].slug), RoundsOf<1>);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::classify_words
