/*
 * Runs a game of sorting words into two buckets by their number of syllables. Deal lays out the
 * pills and buckets of the level, and a right drop goes first to OnDrop, which locks the board and
 * counts the win, then to OnDropCorrect, which removes the pill and starts CinematicSequence. That
 * shows the word syllable by syllable and either reopens the board or, after the last pill, starts
 * the next round. wordCount holds the pills still to be sorted, and the alphas of gameArea and
 * cinematic decide which view is seen.
 */
#include "games/reading/read_words_f/read_words_f.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::read_words_f {
namespace {

using Game = Challenge_LIN_VIS_Read_Words_F_1;

constexpr std::string_view kInstruction = "companion_drag_each_word_to_box_by_syllables";
/// The pills take these in turn, and the syllables of a word that is shown the darker one beside.
constexpr Color kPillColors[] = {theme::kYellow, theme::kMint,  theme::kSky,
                                 theme::kRose,   theme::kLilac, theme::kOrange};
// colorIndex steps through both this list and kPillColors, so the two must be of one length: an
// index left by one is used on the other before it wraps.
constexpr std::string_view kSyllableColors[] = {"b7791f", "1d7a50", "1f5fa8",
                                                "b8325a", "6a48b8", "b35a12"};
constexpr float kWordSize = 26;

constexpr Row kRows[] = {{1, 2, "dolphin"}, {1, 2, "coffee"},         {1, 2, "seal"},
                         {1, 2, "picture"}, {1, 2, "skirt"},          {1, 2, "happy"},
                         {1, 2, "latern"},  {1, 3, "giraffe"},        {1, 3, "pin"},
                         {1, 3, "family"},  {1, 3, "famous"},         {1, 3, "ghost"},
                         {2, 3, "scarf"},   {2, 3, "feline"},         {2, 3, "fillet"},
                         {2, 3, "pin"},     {2, 4, "traffic_lights"}, {2, 4, "elephant"},
                         {2, 4, "phone"},   {2, 4, "philosopher"},    {2, 4, "photocopy"}};
const std::vector<int> kBuckets[] = {{2, 3}, {3, 4}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& area = theme::AddBox(board.area, "Game");
  game.gameArea = area.Add<CanvasGroup>();
  Object& grid = *theme::AddGrid(area, "Words", {.y = 0.68f, .w = 176, .h = 120},
                                 {.cell = {84, 34}, .columns = 2, .spacing = 6})
                      .object;
  WordPill& pill = MakeWordPill(theme::AddPill(grid, "Word", {}, {}, {.size = 13}).object);
  pill.onPress.Bind(game, &Game::PlayWordAudio);
  pill.onDrop.Bind(game, &Game::OnDrop);
  pill.onDropCorrectWord.Bind(game, &Game::OnDropCorrect);
  game.pills = kit::AddDealer(*pill.object);
  SyllableBucket& bucket =
      AddSyllableBucket(*theme::AddGrid(area, "Buckets", {.y = 0.2f, .w = 176, .h = 80},
                                        {.cell = {76, 76}, .columns = 2, .spacing = 12})
                             .object);
  bucket.onTouch.Bind(game, &Game::PlayBucketSound);
  game.buckets = kit::AddDealer(*bucket.object);

  Object& show = theme::AddBox(board.area, "Show");
  game.cinematic = show.Add<CanvasGroup>();
  game.cinematic->alpha = 0;
  game.cinematicImage = theme::AddCard(show, "Image", {.y = 0.62f, .w = 120, .h = 120}).object;
  game.cinematicWord = theme::AddLabel(show, "Word", {}, {.y = 0.3f, .w = -8, .h = 50},
                                       {.size = kWordSize, .font = Typeface::PrintBold});
}

// Deal, Rounds and CinematicSequence all name pictures through here, so they agree on the
// exception: "feline" gives "cougar_1", where "dolphin" gives "dolphin_1".
std::string PictureOf(const SylWord& word) {
  return fmt::format("{}_1", word.idNormalized == "feline" ? "cougar" : word.idNormalized);
}

}  // namespace

std::span<const Row> Rows() {
  return kRows;
}

// Takes words in their given order until each syllable count has its share. At index 0 that is two
// words of 2 and two of 3, making 4; at index 1, three of 3 and three of 4, making 6. These are
// the wins that Prepare asks for. Counts outside 2 to 4 are passed over.
std::vector<SylWord> LayOut(const std::vector<SylWord>& words, int levelIndex,
                            std::set<std::string>& used) {
  const int quota = levelIndex == 0 ? 2 : 3;
  std::map<int, int> taken;
  std::vector<SylWord> laidOut;
  for (const SylWord& word : words) {
    if (word.level != levelIndex + 1 || used.contains(word.id)) continue;
    const int count = word.GetSyllablesCount();
    const int most = count == 2 ? 2 : quota;
    if (count < 2 || count > 4 || taken[count] >= most) continue;
    ++taken[count];
    // `used` outlasts the call, so a word isn't laid out again on a later board. "pin" has a row
    // in both levels; once taken in the first, it leaves the second "scarf", "feline" and
    // "fillet", just its share of three.
    used.insert(word.id);
    laidOut.push_back(word);
  }
  return laidOut;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Row& row : kRows) {
    const SylWord word =
        kit::WordTable::SpanishSylWord(row.level, std::string(row.id), false, row.syllables);
    kit::WordRound& round =
        rounds.emplace_back(kit::WordRound{.label = fmt::format("level {} {}", row.level, row.id),
                                           .right = {std::to_string(word.GetSyllablesCount())},
                                           .pictures = {PictureOf(word)},
                                           .clips = {std::string(kInstruction), "syllables"}});
    for (int count : kBuckets[row.level - 1])
      round.options.push_back(std::to_string(count));
  }
  return rounds;
}

void Game::Prepare() {
  levels = {4, 6};
  words.clear();
  for (const Row& row : kRows) {
    words.push_back(
        kit::WordTable::SpanishSylWord(row.level, std::string(row.id), false, row.syllables));
  }
  Random::Shuffle(words);
}

void Game::Deal() {
  // Cleared first so that no pill or bucket of an earlier board is hinted at. hintFrom ends as the
  // last pill dealt and hintTo as the bucket with its count, which is why the pills are dealt
  // before the buckets.
  hintFrom = hintTo = nullptr;
  // Each word found shows its picture: those of the board's words are held with it.
  std::vector<Asset<Sprite>> wordPictures;
  for (const SylWord& word : LayOut(words, currentLevel, usedWords)) {
    if (const Asset<Sprite> picture = Picture(PictureOf(word))) wordPictures.push_back(picture);
    const Color color = kPillColors[colorIndex];
    colorIndex = (colorIndex + 1) % static_cast<int>(std::size(kPillColors));
    hintFrom = &pills->Deal(word.id, [&](Object& pill) {
      pill.Get<WordPill>()->Set(word, word.id, word.word, word.GetSyllablesCount(), 34, color);
    });
    // Counts the pills really dealt, not the level's share, so that the round can still end when
    // there are fewer.
    ++wordCount;
  }
  for (int value : kBuckets[currentLevel]) {
    Object& bucket = buckets->Deal("bucket", [&](Object& made) {
      made.Get<SyllableBucket>()->Set(value, Picture("textures/bucket"));
    });
    if (hintFrom && value == hintFrom->Get<WordPill>()->count) hintTo = &bucket;
  }
  kit::HoldPictures(*object, wordPictures);
  gameArea->alpha = 0;
  cinematic->alpha = 0;
}

Task Game::Ask() {
  Instruct(kInstruction);
  co_await Seconds(0.2f);
  pills->Freeze();
  co_await Seconds(0.2f);
  buckets->Freeze();
  ShowBoard();
  Ui::FadeGroup(gameArea, 1, 0.5f);
  Unlock();
  if (hintFrom && hintTo) Hint(hintFrom, hintTo);
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  // Deal adds to this count, so a leftover from an unfinished board would keep the last word from
  // bringing it to 0.
  wordCount = 0;
}

// Each clip is chosen by the syllable and the text before it: for "ca", "fé" it asks for "ca"
// after nothing and "fé" after "ca". The clips keep the order of the syllables, as
// CinematicSequence picks them by the same index.
std::vector<kit::Clip> Game::SyllableClips(const SylWord& word) const {
  std::vector<kit::Clip> clips;
  Text before;
  for (const Text& syllable : word.syllables) {
    clips.push_back(kit::WordTable::SyllableClip(syllable, before));
    before += syllable;
  }
  return clips;
}

void Game::PlayWordAudio(const WordPill& pill) {
  if (pill.word) Say(SyllableClips(*pill.word));
}

void Game::PlayBucketSound(int number) {
  Say({Clips::GetAudioClipTeacherNumber(std::to_string(number)), Sound("syllables")}, 0);
}

void Game::OnDrop(const WordPill& pill, bool correct) {
  Record(pill.id, correct, kit::CardNamed(fmt::format("UAC_REWF1{}", pill.count)));
  if (!correct) {
    PlayWrong();
    return;
  }
  // The board rests while the word is shown.
  Lock();
  EndHint();
  Say({kit::Effect("Touch/card_success")});
  CountWin();
}

void Game::OnDropCorrect(const std::string& id, const SylWord& word) {
  // It has flown into its bucket.
  if (const Ref<Object> pill = pills->Find(id)) pill->Destroy();
  Run(CinematicSequence(word));
}

// Takes the word by value because the sequence runs for seconds after OnDropCorrect has returned
// and the pill is gone; a reference could dangle.
Task Game::CinematicSequence(SylWord word) {
  gameArea->alpha = 0;
  Ui::FadeGroup(cinematic, 1, 0.5f);
  std::vector<std::string> colors;
  for (size_t i = 0; i < word.syllables.size(); ++i) {
    colors.emplace_back(kSyllableColors[colorIndex]);
    colorIndex = (colorIndex + 1) % static_cast<int>(std::size(kSyllableColors));
  }
  // Builds the whole word anew, with syllable `enlarged` at size 36 and the others at 26; -1
  // matches no index, so all stay at 26.
  const auto text = [&](int enlarged) {
    Text shown;
    for (int k = 0; k < Count(word.syllables); ++k) {
      const float size = k == enlarged ? kWordSize + 10 : kWordSize;
      shown += fmt::format("<color=#{}><size={}>{}</size></color>", colors[k], size,
                           word.syllables[k].Utf8());
    }
    return shown;
  };
  cinematicWord->text = text(-1);
  kit::SetPicture(*cinematicImage, Picture(PictureOf(word)));
  co_await Seconds(0.5f);
  const std::vector<kit::Clip> clips = SyllableClips(word);
  for (int k = 0; k < Count(word.syllables); ++k) {
    cinematicWord->text = text(k);
    Say({clips[k]});
    co_await Seconds(1);
  }
  cinematicWord->text = text(-1);
  co_await Seconds(1);
  if (--wordCount == 0) {
    // The level ends with its round, even were the table to give it fewer words than it needs.
    const Level& level = levels[currentLevel];
    // OnDrop has already counted this word. With five words where six wins are needed, wins is 5,
    // missing is 1 and CountWin runs once more.
    for (int missing = level.timesToWin - level.wins; missing > 0; --missing)
      CountWin();
    Say({Congratulations::GetAudioClipRandomCongratulation()});
    Banner().HideMessageNow();
    // This path returns without Unlock, so the Lock from OnDrop is left in place while the next
    // round is awaited.
    StartGame(3);
    co_return;
  }
  cinematic->alpha = 0;
  Ui::FadeGroup(gameArea, 1, 0.5f);
  Unlock();
}

void Register() {
  // The numbers beside the three unique cards equal the rows of kRows with 2, 3 and 4 syllables:
  // 7, then 5 and 4 making 9, then 5. OnDrop builds the same card names from the pill's count.
  Activities::Register(
      {.slug = "LIN_VIS_Read_Words_F_1",
       .build = BuildScene,
       .prepare = Game::PlayInSpanish,
       .cards = {.general = "CAC_REWF1",
                 .unique = {{"UAC_REWF12", 7}, {"UAC_REWF13", 9}, {"UAC_REWF14", 5}}},
       .hubs = {{CatalogueList::hubsWYJ11, "LIN_VIS_Read_Words_F_1"}},
       .books = {TQMODE::WYJ11}});
  kit::WordRounds::Register("LIN_VIS_Read_Words_F_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::read_words_f
