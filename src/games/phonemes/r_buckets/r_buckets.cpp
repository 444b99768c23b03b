/*
 * Has the child drag written words into the bucket for the sound of their r, with one kind asked
 * per level. Words settles the table cells that hold two words, PhaseWords picks what a phase lays
 * out, and Deal makes the pills and buckets from that. Drops come back through the pill's
 * handlers: OnDrop records and counts them, and OnDropCorrect removes the pill. The second right
 * drop wins the phase, and two phases finish a level. Rounds goes through the same two functions,
 * so it lists the words that the game can deal.
 */
#include "games/phonemes/r_buckets/r_buckets.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/scene/tween.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::r_buckets {
namespace {

using Game = Challenge_LIN_VIS_Recognize_Strong_Soft_R_2;

constexpr int kWordsToWin = 2;
constexpr int kPhases = 2;
constexpr float kPillSize = 36;

struct Kind {
  RType type;
  std::string_view name;
  std::string_view color;
  std::string_view instruction;
};

// Must stay in the order of RType: KindOf uses the type's number as the index, and Rounds uses the
// level less one.
constexpr Kind kKinds[] = {
    {RType::Soft, "soft", "blue", "companion_drag_element_r_soft"},
    {RType::Strong, "strong", "red", "companion_drag_element_r_strong"},
    {RType::Rr, "rr", "yellow", "companion_drag_element_r_double"},
};

const Kind& KindOf(RType type) {
  return kKinds[static_cast<int>(type)];
}

struct Row {
  int level;
  int phase;
  std::string_view id;
  RType type;
  /// Taken in place of `id` when the cell's draw is 50 or less.
  std::string_view other = {};
};

constexpr RType S = RType::Soft;
constexpr RType T = RType::Strong;
constexpr RType D = RType::Rr;

// Each level and phase needs at least two rows of the kind asked, or it could not be won; at
// present each has exactly two. An `other` shares its row's type, so it must have the same r
// sound. No id may come twice in a phase, because OnDropCorrect finds the pill by id.
constexpr Row kRows[] = {
    {1, 1, "rose", T},
    {1, 1, "guitar", D},
    {1, 1, "blackberry", S},
    {1, 1, "earring", S},
    {1, 1, "jar_2", D},
    {1, 2, "mouse", T},
    {1, 2, "heart", S},
    {1, 2, "queen", T},
    {1, 2, "candy_caramel", S},
    {1, 2, "dog", D},
    {2, 1, "rose", T},
    {2, 1, "swirl", T, "frog"},
    {2, 1, "pear", S},
    {2, 1, "snail", S},
    {2, 1, "bull", S},
    {2, 2, "robot", T},
    {2, 2, "wheel", T, "branch"},
    {2, 2, "heart", S},
    {2, 2, "coral", S},
    {2, 2, "pear", S},
    {2, 2, "plum", S},
    {3, 1, "blackboard", D},
    {3, 1, "earth", D, "guitar"},
    {3, 1, "frog", T},
    {3, 1, "spider", S},
    {3, 1, "purple_cl", S},
    {3, 2, "hill", D},
    {3, 2, "hat_2", D},
    {3, 2, "wheel", T},
    {3, 2, "rich", T},
    {3, 2, "spider", S},
    {3, 2, "crown", S},
};

/// The pills take these in turn.
constexpr Color kPillColors[] = {theme::kYellow, theme::kMint,  theme::kSky,
                                 theme::kRose,   theme::kLilac, theme::kOrange};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& grid = *theme::AddGrid(board.area, "Words", {.y = 0.7f, .w = 176, .h = 130},
                                 {.cell = {78, 36}, .columns = 2, .spacing = 8})
                      .object;
  // The handlers are bound on this model pill before the dealer takes it and deals from it.
  WordPill& pill = MakeWordPill(theme::AddPill(grid, "Word", {}, {}, {.size = 13}).object);
  pill.object->Get<kit::Piece>()->judgedByLastTouched = true;
  pill.onPress.Bind(game, &Game::PlayWordAudio);
  pill.onDrop.Bind(game, &Game::OnDrop);
  pill.onDropCorrect.Bind(game, &Game::OnDropCorrect);
  game.pills = kit::AddDealer(*pill.object);
  SyllableBucket& bucket =
      AddSyllableBucket(*theme::AddGrid(board.area, "Buckets", {.y = 0.2f, .w = 180, .h = 70},
                                        {.cell = {57, 60}, .columns = 3, .spacing = 4})
                             .object);
  bucket.onTouch.Bind(game, &Game::PlayBucketSound);
  game.buckets = kit::AddDealer(*bucket.object);
}

}  // namespace

std::vector<BucketWord> Words(const std::vector<int>& draws) {
  std::vector<BucketWord> words;
  int cell = 0;
  for (const Row& row : kRows) {
    std::string_view id = row.id;
    // The cell number advances only at rows with an `other`, because the test stops early at the
    // rest. Draws of 0, 99 and 50 give frog, wheel and guitar. The list must hold kDraws entries.
    if (!row.other.empty() && At(draws, cell++) <= 50) id = row.other;
    words.push_back({row.level, row.phase, std::string(id), row.type});
  }
  return words;
}

std::vector<BucketWord> PhaseWords(const std::vector<BucketWord>& words, int level, int phase) {
  // Levels count from 1 and kinds from 0: level 1 asks for soft, 2 for strong and 3 for rr.
  const RType asked = static_cast<RType>(level - 1);
  std::vector<BucketWord> laid;
  int askedLaid = 0;
  for (const BucketWord& word : words) {
    if (word.level != level || word.phase != phase) continue;
    // The count moves only at words of the asked kind, and from the third on they are skipped.
    // Which ones stay then depends on the order given, which Prepare shuffles.
    if (word.rClass == asked && askedLaid++ >= kWordsToWin) continue;
    laid.push_back(word);
  }
  return laid;
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  // A draw of 0 takes `other` in every cell and 99 takes `id`, so the two passes cover every word
  // of the table, in 12 rounds.
  for (const int draw : {0, 99}) {
    const std::vector<BucketWord> words = Words(std::vector<int>(kDraws, draw));
    for (int level = 1; level <= 3; ++level) {
      for (int phase = 1; phase <= kPhases; ++phase) {
        // A phase lays its words at once: those of the kind asked go in its bucket, the others
        // in none.
        kit::WordRound& round = rounds.emplace_back(
            kit::WordRound{.label = fmt::format("draw {} level {} phase {}", draw, level, phase),
                           .needed = kWordsToWin});
        for (const BucketWord& word : PhaseWords(words, level, phase)) {
          round.options.push_back(word.id);
          if (static_cast<int>(word.rClass) == level - 1) round.right.push_back(word.id);
          round.clips.push_back(word.id);
        }
        for (const Kind& kind : kKinds)
          round.clips.push_back(fmt::format("r_type_{}", kind.name));
        round.clips.emplace_back(kKinds[level - 1].instruction);
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  levels = brinko::Levels(std::vector<int>(3, kPhases));
  words = Words({Random::Range(0, 100), Random::Range(0, 100), Random::Range(0, 100)});
  // Each word carries its own level and phase, so shuffling the whole list changes only the order
  // in which a phase lays its pills.
  Random::Shuffle(words);
  colors.assign(std::begin(kPillColors), std::end(kPillColors));
  Random::Shuffle(colors);
  PlayMusic("Insert-Quarter");
}

void Game::Deal() {
  // With no wins in the level this is phase 1, and after one win phase 2.
  const int phase = levels[currentLevel].wins + 1;
  hintFrom = hintTo = nullptr;
  for (const BucketWord& word : PhaseWords(words, LevelNumber(), phase)) {
    const Color color = colors[colorIndex];
    // The index runs on from one phase to the next and wraps after the six colours, so pills dealt
    // one after another differ.
    colorIndex = (colorIndex + 1) % Count(colors);
    Object& pill = pills->Deal(word.id, [&](Object& made) {
      WordPill& wordPill = *made.Get<WordPill>();
      const Text name = Name(WordObjects::NormalizeId(word.id)).Capitalized();
      wordPill.Set(word.id, name, static_cast<int>(word.rClass), kPillSize, color);
      // The pill writes its word in lower case; these words are shown with their capital.
      wordPill.uiText->text = name;
      // Despite the name, this receives the number of the asked kind, not a count: 0 for soft, 1
      // for strong, 2 for rr.
      wordPill.askedCount = static_cast<int>(Asked());
    });
    // Each match replaces the one before, so the hint starts from the last asked pill dealt.
    if (word.rClass == Asked()) hintFrom = pill;
  }
  std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
  // The buckets change places from phase to phase. A copy is shuffled, as kKinds has to keep its
  // order.
  Random::Shuffle(kinds);
  for (const Kind& kind : kinds) {
    Object& bucket = buckets->Deal("bucket", [&](Object& made) {
      SyllableBucket& each = *made.Get<SyllableBucket>();
      each.Set(static_cast<int>(kind.type), Picture(fmt::format("textures/bucket_{}", kind.color)));
      each.uiText->text = Texts::GetTextNameCharacter(kind.name);
      each.uiTextSub->text = {};
    });
    if (kind.type == Asked()) hintTo = bucket;
  }
}

Task Game::Ask() {
  // The instruction is not waited for: the board opens about 0.4 seconds later, while it may still
  // be heard.
  Instruct(KindOf(Asked()).instruction);
  co_await Seconds(0.2f);
  pills->Freeze();
  co_await Seconds(0.2f);
  buckets->Freeze();
  ShowBoard(0.3f);
  Unlock();
  if (hintFrom && hintTo) Hint(hintFrom, hintTo);
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  // Deal leaves this count alone. If it stayed at 2, the first right drop of the next phase would
  // already win it.
  wordCount = 0;
}

void Game::PlayWordAudio(const WordPill& pill) {
  PlaySound(pill.id);
}

void Game::PlayBucketSound(int kind) {
  PlaySound(fmt::format("r_type_{}", KindOf(static_cast<RType>(kind)).name));
}

void Game::OnDrop(const WordPill& pill, bool correct) {
  // The card follows the pill, not the bucket it was dropped on: a count of 0 names UAC_RWSR21.
  Record(pill.id, correct, kit::CardNamed(fmt::format("UAC_RWSR2{}", pill.count + 1)));
  if (!correct) {
    const float said = PlayWrong();
    // The instruction is repeated once the wrong sound has ended, so that the two do not overlap.
    // The hint is left running, since only a right drop reaches EndHint.
    Tween::Timer(object, said).Then(*this, [this] { Instruct(KindOf(Asked()).instruction); });
    return;
  }
  EndHint();
  // The first right drop makes 1 and only sounds; the second makes 2 and goes on to win.
  if (++wordCount < kWordsToWin) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  // No word is taken while the next phase comes.
  Lock();
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  Win(3);
}

void Game::OnDropCorrect(const std::string& id) {
  if (const Ref<Object> pill = pills->Find(id)) pill->Destroy();
}

void Register() {
  Activities::Register(
      {.slug = "LIN_VIS_Recognize_Strong_Soft_R_2",
       .build = BuildScene,
       .prepare = Game::PlayInSpanish,
       .cards = {.general = "CAC_RWSR2",
                 .unique = {{"UAC_RWSR21", 12}, {"UAC_RWSR22", 9}, {"UAC_RWSR23", 7}}},
       .hubs = {{CatalogueList::hubsWYJ20, "LIN_VIS_Recognize_Strong_Soft_R_2"}},
       .books = {TQMODE::WYJ20}});
  kit::WordRounds::Register("LIN_VIS_Recognize_Strong_Soft_R_2", Rounds);
}

// Being built at namespace scope, this offers the activity without a call from any function here.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::r_buckets
