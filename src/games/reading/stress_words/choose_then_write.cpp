/*
 * Runs a game of one or more choosing boards and a writing board after them, all steered by a
 * Rules value. Prepare shuffles the words once and makes a level for each entry of rules.targets,
 * plus the writing level. Deal then fills whichever stage the level needs, and Ask speaks the
 * instruction and opens the board. Right touches on the last choosing level are kept in chosen,
 * and the writing level deals that list, so the levels have to be played in order.
 */
#include "games/reading/stress_words/choose_then_write.h"

#include <algorithm>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::stress_words {
namespace {

// Right and wrong cards together: where three targets are wanted, three other words fill the board
// up; where four are, two.
constexpr int kOptions = 6;
/// The largest that the names under the pictures are written, in design units.
constexpr float kNameSize = 15;

}  // namespace

// Under GraveRules "cake_2" gives "sticker_cake_1", while "rice" gives "sticker_rice_1".
std::string StickerName(const Rules& rules, std::string_view id) {
  return fmt::format("sticker_{}_1", rules.stickerOf(id));
}

// A round lists every word of its level, not just the six that a board shows, because those depend
// on the shuffle. The writing level gets no round, as it only takes up words chosen before.
std::vector<kit::WordRound> RoundsOf(const Rules& rules) {
  std::vector<kit::WordRound> rounds;
  for (int level = 1; level <= Count(rules.targets); ++level) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{
        .label = fmt::format("level {}", level), .needed = rules.targets[level - 1]});
    for (const StressWord& word : rules.words) {
      if (word.level != level) continue;
      round.options.emplace_back(word.id);
      if (word.target) round.right.emplace_back(word.id);
      round.pictures.push_back(StickerName(rules, word.id));
      round.clips.emplace_back(word.id);
      if (rules.playsTheThing && word.target) round.clips.push_back(fmt::format("i_{}", word.id));
    }
    round.clips.emplace_back(rules.instructions[level - 1]);
    round.clips.emplace_back(rules.notOfTheKind);
  }
  return rounds;
}

// The level has to match as well as the id: the same id may be listed at two levels, and the entry
// of the level being played decides.
bool ChooseThenWrite::IsTarget(std::string_view id) const {
  return std::ranges::any_of(words, [&](const StressWord& word) {
    return word.level == LevelNumber() && word.id == id && word.target;
  });
}

void ChooseThenWrite::Prepare() {
  Banner().SetPumbiBanner();
  // One board a level. The extra one is the writing level, which IsWriting knows by currentLevel
  // having reached the size of targets.
  levels = Levels(std::vector<int>(rules.targets.size() + 1, 1));
  words.assign(rules.words.begin(), rules.words.end());
  // Deal takes words from the front, so this order decides which of them a level offers.
  Random::Shuffle(words);
  if (notes) {
    notes->particleSprite = Picture("note_burst");
    // Held by the scene, hidden, so that the notes are ready before the first word is found.
    theme::AddPicture(*notes->object, "Ready", notes->particleSprite, {.w = 1, .h = 1})
        .object->SetActive(false);
  }
}

void ChooseThenWrite::Deal() {
  foundCount = 0;
  chooseStage->SetActive(!IsWriting());
  writeStage->SetActive(IsWriting());
  if (IsWriting()) {
    for (const std::string& id : chosen) {
      written->Deal(id, [&](Object& card) {
        card.Get<kit::TypedWord>()->Set(id, Picture(StickerName(rules, id)));
      });
    }
  } else {
    // The level's first targets in the shuffled order, then its first other words, mixed.
    offered.clear();
    for (const bool target : {true, false}) {
      for (const StressWord& word : words) {
        // The count runs on through both passes: at a level that wants four targets the first pass
        // stops at four and the second at six, which adds two others.
        const int wanted = target ? rules.targets[currentLevel] : kOptions;
        if (word.level == LevelNumber() && word.target == target && Count(offered) < wanted)
          offered.emplace_back(word.id);
      }
    }
    Random::Shuffle(offered);
    for (const std::string& id : offered) {
      Object& card = choices->Deal(id);
      // The answer of IsTarget is fixed into the card here; the touch handlers do no check of
      // their own.
      card.Get<ChallengeCard>()->Set(object, id, Picture(StickerName(rules, id)), IsTarget(id));
      kit::SetText(card, Name(id).Capitalized());
    }
  }
}

Task ChooseThenWrite::Ask() {
  co_await Seconds(0.1f);
  (IsWriting() ? written : choices)->Freeze();
  if (!IsWriting()) {
    // One size for the names of one board, so that no long one looks smaller than the others.
    std::vector<Ref<Label>> names;
    for (const Ref<Object>& card : choices->Dealt())
      names.push_back(card->Find("Text")->Get<Label>());
    theme::OneTextSize(names, kNameSize);
  }
  ShowBoard();
  // The board opens only after the instruction. On the writing level currentLevel is one past the
  // last target, which is where the writing line stands.
  co_await Seconds(Instruct(rules.instructions[currentLevel]));
  Unlock();
}

void ChooseThenWrite::OnTouchCorrectCard(ChallengeCard& card) {
  const std::string id = card.i18id;
  Record(id, true, kNoCard);
  std::vector<kit::Clip> clips{Sound(id)};
  if (rules.playsTheThing) clips.push_back(Sound("i_" + id));
  const float seconds = PlayRight(clips);
  if (notes) notes->Play();
  if (rules.foundLeaves) card.object->SetActive(false);
  // Kept in the order of the touches. With targets {3, 4} this holds at currentLevel 1, so four
  // words are kept and the three of the first board are not.
  if (currentLevel == Count(rules.targets) - 1) chosen.push_back(id);
  if (++foundCount < rules.targets[currentLevel]) return;
  Lock();
  Win(seconds + 0.2f);
}

void ChooseThenWrite::OnTouchIncorrectCard(ChallengeCard& card) {
  const std::string id = card.i18id;
  Record(id, false, kNoCard);
  const float seconds =
      Say({kit::Effect("Touch/card_wrong"), Sound(id), Sound(rules.notOfTheKind)});
  Banner().SetLinesByLeght(Name(id).Capitalized() + " " +
                           Texts::GetTextActivities(rules.notOfTheKind));
  // Zero goes with the banner that stays; otherwise it outlasts the clips by 0.2 seconds.
  Banner().ShowMessage(rules.wrongBannerStays ? 0 : seconds + 0.2f);
}

void ChooseThenWrite::OnWritten(kit::TypedWord& word, bool right) {
  Record(word.Id(), right, kNoCard);
  if (!right) {
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  // One right word is not enough: the level is won by the word that completes the board, whichever
  // is written last.
  if (!kit::AllWrittenRight(*written)) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  Lock();
  Win(PlayRight() + 0.2f);
}

kit::Dealer& AddChoiceCards(Object& grid) {
  const theme::Card card = theme::AddCaptionedCard(grid, "Card");
  MakeAnswerCard(card.object, card.picture);
  return kit::AddDealer(card.object);
}

kit::Dealer& AddWrittenWords(Object& stage, ChooseThenWrite& game) {
  Object& grid = *theme::AddGrid(stage, "Words", {.w = -4, .h = -4},
                                 {.cell = {78, 100}, .columns = 2, .spacing = 10})
                      .object;
  kit::TypedWord& word = kit::AddTypedWord(grid, "Word");
  // Deal sets only a word's id and picture, so the handler has to be bound before the dealer takes
  // the word.
  word.onJudged.Bind(game, &ChooseThenWrite::OnWritten);
  return kit::AddDealer(*word.object);
}

}  // namespace brinko::stress_words
