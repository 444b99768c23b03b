/*
 * Runs a game in which an article is shown and spoken, and the child picks the picture whose word
 * takes it. Prepare shuffles the words of each set and the order in which the sets come up, so it
 * must run before Deal, which takes the next set and word and adds wrong pictures. Ask lets the
 * child hear the article before the cards appear, and the two touch callbacks then sound out a
 * card or judge it. The right word of the board is shared by dealing, judging and recording.
 */
#include "games/agreement/article_image/article_image.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::article_image {
namespace {

using Game = Challenge_LIN_VIS_Select_Image_Article_1;

constexpr std::string_view kInstruction = "LIN_VIS_Select_Image_Article_Instruction";
/// Boards in each level, and cards on each board of a level.
constexpr int kBoardsPerLevel[] = {3, 3, 3};
// The right card is counted too, so six cards need five wrong ones. With two sets, each must
// therefore hold at least five words, or Deal would read past the end of its list.
constexpr int kCardsPerLevel[] = {3, 4, 6};

const Variant kVariants[] = {
    {"LIN_VIS_Select_Image_Article_1",
     "SAID1",
     {{"el", {"sun", "dog", "cat", "tree", "fish", "duck"}},
      {"la", {"house", "moon", "cow", "apple", "star", "chair"}}}},
    {"LIN_VIS_Select_Image_Article_2",
     "SAID2",
     {{"los", {"car_s", "balloon_s", "duck_s", "horse_s", "egg_s", "train_s"}},
      {"las", {"apple_s", "flower_s", "leaf_s", "rose_s", "turtle_s", "coin_s"}}}},
};

// The card prefix is followed by the article in capitals: "SAID1" and "la" give "UAC_SAID1LA".
std::string CardOf(const Variant& variant, std::string_view article) {
  return fmt::format("UAC_{}{}", variant.cardPrefix, Text(article).ToUpper().Utf8());
}

// Gives one unique card for each article, with the number of its words: the first variant has two
// cards of six.
CardRows CardsOf(const Variant& variant) {
  CardRows rows{.general = fmt::format("CAC_{}", variant.cardPrefix)};
  for (const OptionSet& set : variant.sets) {
    rows.unique.push_back({CardOf(variant, set.name), Count(set.options)});
  }
  return rows;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  const theme::Pill article = theme::AddPill(
      board.area, "Article", {}, {.y = 0.88f, .w = 96, .h = 44}, {.color = kWhite, .size = 28});
  // A tap on the pill repeats the article, through the same method that Ask uses.
  article.object.Add<Button>().onClick.Bind(game, &Game::SayArticle);
  game.article = article.object;
  game.cards = kit::AddAnswerCards(board.area, {.y = 0.4f, .w = -8, .spanY = 0.76f}, *game.object);
  game.cards->confirmation = true;
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = brinko::Levels(std::vector<int>(std::begin(kBoardsPerLevel), std::end(kBoardsPerLevel)));
  playingSets.clear();
  for (const OptionSet& set : variant->sets) {
    // The set is pointed to in the constant table, while the words are copied, so shuffling leaves
    // the table as it is.
    PlayingSet& playing = playingSets.emplace_back(PlayingSet{.set = &set, .options = set.options});
    Random::Shuffle(playing.options);
  }
  // Every set comes up about as often as the others, in a random order.
  int boards = 0;
  for (const int each : kBoardsPerLevel) {
    boards += each;
  }
  setSequence.clear();
  // Nine boards over two sets give 0, 1, 0, 1 and so on up to 0: five boards for the first set and
  // four for the second, fewer than the six words that each has.
  for (int k = 0; k < boards; ++k) {
    setSequence.push_back(k % Count(playingSets));
  }
  Random::Shuffle(setSequence);
  setId = 0;
}

void Game::Deal() {
  // The level starts at -1, so the first board dealt also counts as the first of its level.
  if (levelOfBoard != currentLevel) boardInLevel = 0;
  levelOfBoard = currentLevel;
  currentSet = At(setSequence, setId++);
  PlayingSet& playing = playingSets[currentSet];
  correcOption = At(playing.options, playing.optionIndex);
  playing.optionIndex = (playing.optionIndex + 1) % Count(playing.options);
  // The others are things that take another article.
  const int sets = Count(playingSets);
  // A nonzero offset, wrapped round, lands on a different set: from set 1 of two, (1 + 1) % 2 is
  // 0. With a single set the offset is 0.
  const int other = (currentSet + (sets > 1 ? Random::Range(1, sets) : 0)) % sets;
  std::vector<std::string> others = playingSets[other].set->options;
  // Cards are judged by comparing ids, so a second copy of the right word would make two right
  // cards.
  std::erase(others, correcOption);
  Random::Shuffle(others);
  std::vector<std::string> ids{correcOption};
  ids.insert(ids.end(), others.begin(), others.begin() + (kCardsPerLevel[currentLevel] - 1));
  cards->Deal(ids, vfs, [this](const std::string& id) { return id == correcOption; });
  // Hidden but already dealt; Ask raises the alpha once the article has been said.
  cards->object->Get<CanvasGroup>()->alpha = 0;
  kit::SetText(*article, Text(CurrentSet().name));
  lastCard = nullptr;
}

Task Game::Ask() {
  ShowBoard();
  // Counting up after the test means that the instruction is heard on the first board of a level
  // and skipped on the others.
  if (boardInLevel++ == 0) co_await Seconds(Instruct(kInstruction));
  SayArticle();
  co_await Seconds(1);
  cards->object->Get<CanvasGroup>()->alpha = 1;
  Unlock();
}

void Game::SayArticle() {
  // A tap during the pulse would otherwise start the next one from a swollen size, so the old
  // tween is stopped and the scale reset first.
  Tween::Cancel(article);
  article->SetLocalScale(1);
  Tween::Scale(article, Vec3(1.15f), 0.2f).Easing(Ease::OutBack).PingPong(1);
  PlaySound(std::string(CurrentSet().name));
}

void Game::OnFirstTouchCard(ChallengeCard& card) {
  if (!IsAsking()) return;
  // Only the card touched before stops its pulse: the rest of the board goes on moving.
  if (lastCard && lastCard.Get() != &card) lastCard->ResetTween();
  lastCard = card;
  PlaySound(card.i18id);
}

void Game::OnSecondTouchCard(ChallengeCard& card) {
  if (!IsAsking()) return;
  // The answer is filed under the right word of the board, even when a wrong card was touched.
  Record(correcOption, card.correct, kit::CardNamed(CardOf(*variant, CurrentSet().name)));
  // A wrong card leaves the board unlocked, so the child can try again while the instruction is
  // repeated a second later.
  if (!card.correct) {
    card.AnimateIncorrect();
    Say({kit::Effect("Touch/card_wrong")});
    Tween::Timer(object, 1).Then(*this, [this] { Instruct(kInstruction); });
    return;
  }
  Lock();
  card.AnimateCorrect();
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()},
      0.3f);
  Win(1);
}

// Makes a round for each word, with all the words of the other sets as wrong options, more than
// one board shows. For two sets of six that is twelve rounds of seven options.
std::vector<kit::WordRound> Rounds(std::string_view slug) {
  const Variant& variant = kit::VariantOf(Variants(), slug, &Variant::slug);
  std::vector<kit::WordRound> rounds;
  for (const OptionSet& set : variant.sets) {
    for (const std::string& id : set.options) {
      kit::WordRound& round = rounds.emplace_back(
          kit::WordRound{.label = fmt::format("{} {}", set.name, id), .right = {id}});
      round.options.push_back(id);
      for (const OptionSet& other : variant.sets) {
        if (&other != &set)
          round.options.insert(round.options.end(), other.options.begin(), other.options.end());
      }
      for (const std::string& option : round.options) {
        round.pictures.push_back(option + "_1");
        round.clips.push_back(option);
      }
      round.clips.emplace_back(set.name);
      round.clips.emplace_back(kInstruction);
    }
  }
  return rounds;
}

void Register() {
  kit::RegisterVariants(
      Variants(), &Variant::slug, {.build = BuildScene, .prepare = Game::PlayInSpanish},
      [](const Variant& variant, Activity& entry) { entry.cards = CardsOf(variant); });
  // Word rounds are registered one slug at a time, unlike the variants above, so a new variant
  // needs its own line here.
  kit::WordRounds::Register("LIN_VIS_Select_Image_Article_1",
                            [] { return Rounds("LIN_VIS_Select_Image_Article_1"); });
  kit::WordRounds::Register("LIN_VIS_Select_Image_Article_2",
                            [] { return Rounds("LIN_VIS_Select_Image_Article_2"); });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::article_image
