/*
 * Has the child mark the personal pronouns in short paragraphs by selecting them. OccurrencesIn
 * finds where the pronouns stand, and that one search feeds the level lengths, the judging of
 * selections and the data from Rounds. The selector reports the end of a selection to TestRange,
 * which passes it on to OnRight or OnWrong. What has been found is not stored here but read back
 * from the selector's marks. When a paragraph is fully marked the next one replaces it, and after
 * the last one a new round starts.
 */
#include "games/agreement/personal_pronouns/personal_pronouns.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::personal_pronouns {
namespace {

using Game = Challenge_LIN_VIS_identify_Personal_Pronouns_1;

constexpr CardCode kCard{"IPP1"};
/// In characters, at each end of a selection.
constexpr int kMaxError = 2;
// Counted since the last right answer or the start of the paragraph.
constexpr int kMistakesBeforeHint = 3;

const Pronoun kPronouns[] = {
    {"yo", "pr_yo"},
    {"tú", "pr_tu"},
    {"él", "pr_el"},
    {"ella", "pr_ella"},
    {"nosotros", "pr_nosotros"},
    {"nosotras", "pr_nosotras"},
    {"ustedes", "pr_ustedes"},
    {"ellos", "pr_ellos"},
    {"ellas", "pr_ellas"},
};

const Level kLevels[] = {
    {{"Yo tengo una pelota y tú tienes un globo.", "Ella canta y él baila."},
     "companion_mark_pronouns_one"},
    {{"Nosotros vamos al parque. Ellos juegan con la pelota.",
      "Ellas pintan flores y ustedes miran."},
     "companion_mark_pronouns_many"},
    {{"Mi hermano y yo cocinamos. Él corta el pan y yo lavo las frutas.",
      "Nosotras leemos un cuento. Tú escuchas y ella dibuja."},
     "companion_mark_pronouns_all"},
};

// The first level gives 4: "yo" and "tú" in one paragraph, "ella" and "él" in the other.
int CountOccurrences(const Level& level) {
  int count = 0;
  for (const Text& paragraph : level.paragraphs) {
    count += Count(OccurrencesIn(paragraph));
  }
  return count;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& page = *theme::AddPanel(board.area, "Page", {.y = 0.5f, .w = -12, .h = 170}).object;
  game.selector = AddSelectableText(page, {.w = -16, .h = -12}, 19);
  game.selector->selectionColor = theme::kYellow.WithAlpha(0.7f);
}

}  // namespace

std::span<const Pronoun> Pronouns() {
  return kPronouns;
}

std::span<const Level> Paragraphs() {
  return kLevels;
}

// The positions come from the lowered copy but are used on the original paragraph, so lowering
// must keep the length. In "Ella canta y él baila." the result is "él" at 13, then "ella" at 0, as
// the pronoun table sets the order. The pointers lead into that static table and stay valid.
std::vector<Occurrence> OccurrencesIn(const Text& paragraph) {
  std::vector<Occurrence> occurrences;
  const Text lower = paragraph.ToLower();
  for (const Pronoun& pronoun : Pronouns()) {
    for (const int index : MathUtils::FindAllWords(lower, pronoun.text)) {
      occurrences.push_back({index, &pronoun});
    }
  }
  return occurrences;
}

// A level lasts as many wins as it has pronouns, here 4, 4 and 6, because OnRight raises the level
// bar once for each. Editing a paragraph therefore changes the level's length by itself.
void Game::Prepare() {
  std::vector<int> wins;
  std::ranges::transform(Paragraphs(), std::back_inserter(wins), CountOccurrences);
  levels = brinko::Levels(wins);
  firstDelay = 0;
  selector->onSelectionEnd = [this](int first, int last) { TestRange(first, last); };
}

void Game::Deal() {
  textIndex = 0;
  NewText();
}

// Unlocks before the instruction plays, so the child can start while it is heard. Nothing is
// awaited; co_return is what makes this function a coroutine.
Task Game::Ask() {
  ShowBoard();
  Unlock();
  Instruct(Paragraphs()[currentLevel].instruction);
  co_return;
}

// The selector's text and the occurrences must change together, since IsFound knows a mark only by
// its position in the current text.
void Game::NewText() {
  const Text& paragraph = Paragraphs()[currentLevel].paragraphs[textIndex];
  selector->SetText(paragraph);
  occurrences = OccurrencesIn(paragraph);
  mistakes = 0;
}

// Both ends are compared separately. For "él" at 13 to 14, a selection from 11 to 16 still counts,
// but one from 10 to 14 does not. If two pronouns fit, the first in the list is taken.
void Game::TestRange(int first, int last) {
  if (!IsAsking()) return;
  for (const Occurrence& occurrence : occurrences) {
    const TMP_Selector::Stretch stretch = occurrence.Stretch();
    if (std::abs(stretch.first - first) > kMaxError || std::abs(stretch.last - last) > kMaxError)
      continue;
    // A pronoun already marked counts once: marking it again neither wins nor loses.
    if (!IsFound(occurrence)) OnRight(occurrence);
    return;
  }
  OnWrong();
}

void Game::OnRight(const Occurrence& occurrence) {
  Record(occurrence.pronoun->audioId, true, kCard.Unique());
  // Kept across paragraphs and levels: neither Deal nor NewText clears it, so a later miss always
  // has a pronoun to go against.
  lastWord = occurrence.pronoun;
  mistakes = 0;
  // Must come before the test for completion below, which reads the selector's marks; otherwise
  // the last pronoun would still look unfound.
  selector->MarkText(occurrence.Stretch().first, occurrence.Stretch().last);
  Say({kit::Effect("Touch/card_success")});
  sounds[1]->clip = Sound(occurrence.pronoun->audioId);
  sounds[1]->PlayDelayed(0.5f);
  LevelBar().IncreaseLevelBar();
  if (!std::ranges::all_of(occurrences, [this](const Occurrence& each) { return IsFound(each); }))
    return;
  if (++textIndex < Count(Paragraphs()[currentLevel].paragraphs)) {
    // Uses another source than the pronoun's clip, which was set to start only 0.1 seconds
    // earlier.
    sounds[0]->clip = Congratulations::GetAudioClipRandomCongratulation();
    sounds[0]->PlayDelayed(0.6f);
    // Replaces the occurrences, and the parameter refers to one of them, so it must not be read
    // after this call.
    NewText();
  } else {
    Lock();
    StartGame(1);
  }
}

void Game::OnWrong() {
  Say({kit::Effect("Touch/card_wrong")});
  // The third miss in a row shows the hint, and so does each further one, as only a right answer
  // or a new paragraph resets the count.
  if (++mistakes >= kMistakesBeforeHint) {
    const auto unmarked = std::ranges::find_if(
        occurrences, [this](const Occurrence& each) { return !IsFound(each); });
    if (unmarked != occurrences.end()) selector->SetHL({unmarked->Stretch()});
  }
  // A miss has no pronoun of its own, so it goes against the last one found.
  Record(lastWord ? lastWord->audioId : "", false, lastWord ? kCard.Unique() : kNoCard);
}

// The options are the right places only, with no wrong ones among them. The first paragraph of the
// last level gives "pr_yo at 13", "pr_yo at 45" and "pr_el at 27", so three are needed.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Level& level : Paragraphs()) {
    for (const Text& paragraph : level.paragraphs) {
      kit::WordRound& round = rounds.emplace_back(kit::WordRound{.label = paragraph.Utf8()});
      // Each place of a pronoun is an answer of its own, though a pronoun may stand twice.
      for (const Occurrence& occurrence : OccurrencesIn(paragraph)) {
        const std::string place =
            fmt::format("{} at {}", occurrence.pronoun->audioId, occurrence.index);
        round.options.push_back(place);
        round.right.push_back(place);
        round.clips.push_back(occurrence.pronoun->audioId);
      }
      round.needed = Count(round.right);
      round.clips.push_back(level.instruction);
    }
  }
  return rounds;
}

// The card counts one question for each pronoun, not for each place, because answers are recorded
// under the pronoun's clip.
void Register() {
  kit::WordRounds::Register("LIN_VIS_identify_Personal_Pronouns_1", Rounds);
  Activities::Register({.slug = "LIN_VIS_identify_Personal_Pronouns_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, Count(kPronouns))});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::personal_pronouns
