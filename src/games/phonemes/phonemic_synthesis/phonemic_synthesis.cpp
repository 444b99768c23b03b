/*
 * Asks the child to swap a word's first sound: one picture is shown, the mascot brings out a 3D
 * letter, and the child drags over the picture of the word that results. One constant table feeds
 * both the game and Rounds, with WordsOf choosing the list and MakesWith finding partners. Deal
 * picks the question word, its partner and a wrong word; Ask then plays the letter's entrance, and
 * canPlay opens for OnDrop at its end. A right drop closes canPlay and wins the question, while a
 * wrong one leaves it open for another try.
 */
#include "games/phonemes/phonemic_synthesis/phonemic_synthesis.h"

#include "challenges/kit/board.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/kit/words/letters_3d.h"
#include "core/country.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::phonemic_synthesis {
namespace {

using Game = Challenge_LIN_VIS_Phonemic_Synthesis_1;

constexpr CardCode kCard{"ASNP"};
constexpr std::string_view kInstruction = "LIN_VIS_Phonemic_Synthesis_1_instruction";
// Questions that a level takes, not pictures per question: Prepare hands it to each of the three
// levels, and optionIndex follows their wins from 0.
constexpr int kOptionsPerLevel = 2;
constexpr float kFlightSeconds = 1;
/// The mascot holds up its hand for longer than that; a model that never does is not waited for.
constexpr float kMostToShowHand = 4;
/// Where the letter flies to, on the mascot's stage: up beside its head, towards the child.
constexpr Vec3 kLetterTarget{-0.6f, 2.1f, -0.6f};
constexpr float kLetterScale = 1.6f;

// Taza and casa make each other, though their spelling parts after the first letter: in Latin
// America z and s sound alike. Each word's sound is that of its first letter as the word says it:
// the t of taza, and the /k/ of casa.
constexpr SynthesisWord kWords[] = {
    {"duck", "Pato", "p"},       {"cat", "Gato", "g_1"},    {"pineapple", "Piña", "p"},
    {"girl", "Niña", "n"},       {"coat", "Bata", "b"},     {"can", "Lata", "l"},
    {"ball_bola", "Bola", "b"},  {"tail", "Cola", "c_2"},   {"sum", "Suma", "s"},
    {"cougar", "Puma", "p"},     {"table", "Mesa", "m"},    {"weight", "Pesa", "p"},
    {"monkey", "Mono", "m"},     {"cone", "Cono", "c_2"},   {"soup", "Sopa", "s"},
    {"stemware", "Copa", "c_2"}, {"moon", "Luna", "l"},     {"cradle", "Cuna", "c_2"},
    {"knoll", "Loma", "l"},      {"rubber", "Goma", "g_1"}, {"wool", "Lana", "l"},
    {"frog", "Rana", "r_1"},     {"cup", "Taza", "t"},      {"house", "Casa", "c_2"},
};
// Pairs that MakesWith accepts although their endings are written differently, as two ids joined
// by "_". Similar tries both orders, so one entry serves a pair.
constexpr std::string_view kSimilarWords[] = {"cup_house"};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  game.question =
      theme::AddCard(board.area, "Question", {.x = 0.28f, .y = 0.84f, .w = 76, .h = 76}).object;
  Object& tovi = theme::AddBox(board.area, "Tovi", {.x = 0.72f, .y = 0.82f, .w = 96, .h = 112});
  tovi.Add<Button>().onClick.Bind(game, &Game::OnToviClick);
  game.tovi = Companion_Tovi::AddView(tovi, {});
  game.target = theme::AddDropZone(board.area, "Target", {.y = 0.5f, .w = 84, .h = 84}).object;
  kit::Dealer& options =
      board.Cards({.y = 0.17f, .w = 180, .h = 80}, {.cell = {74, 74}, .columns = 2, .spacing = 24});
  kit::Piece& piece = kit::MakePiece(*options.model);
  piece.onDrop.Bind(game, &Game::OnDrop);
  game.options = options;
}

// "Pato" and "Gato" both give "ato", which is what pairs them. "Taza" gives "aza" and "Casa" gives
// "asa", so that pair needs kSimilarWords.
Text Rest(const SynthesisWord& word) {
  return Text(word.word).ToLower().Substring(1);
}

bool Similar(std::string_view a, std::string_view b) {
  return std::ranges::any_of(kSimilarWords, [&](std::string_view pair) {
    return pair == fmt::format("{}_{}", a, b) || pair == fmt::format("{}_{}", b, a);
  });
}

// Only the clip of copa goes by another name; its picture is still found by the id.
std::string NameClip(std::string_view id) {
  return id == "stemware" ? "cup_copa" : std::string(id);
}

}  // namespace

std::vector<SynthesisWord> WordsOf(bool chile) {
  std::vector<SynthesisWord> words;
  for (const SynthesisWord& word : kWords) {
    // Whole pairs are left out: taza and casa in Chile, rana and lana elsewhere. Dropping one word
    // alone would leave its partner in the list with nothing to make, and Deal throws when it
    // draws such a word.
    const bool left =
        chile ? word.id == "house" || word.id == "cup" : word.id == "frog" || word.id == "wool";
    if (!left) words.push_back(word);
  }
  return words;
}

bool MakesWith(const SynthesisWord& a, const SynthesisWord& b) {
  return a.id != b.id && (Rest(a) == Rest(b) || Similar(a.id, b.id));
}

std::string QuestionOf(std::string_view a, std::string_view b) {
  return a <= b ? fmt::format("{}_{}", a, b) : fmt::format("{}_{}", b, a);
}

std::vector<kit::WordRound> Rounds() {
  // Both directions of a pair are rounds of their own, since Deal may ask either word: the 11
  // pairs of a list give 22 rounds, and the two lists 44.
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    const std::vector<SynthesisWord> words = WordsOf(chile);
    for (const SynthesisWord& a : words) {
      for (const SynthesisWord& b : words) {
        if (!MakesWith(a, b)) continue;
        kit::WordRound& round = rounds.emplace_back(kit::WordRound{
            .label = fmt::format("{} {} to {}", chile ? "CL" : "latam", a.id, b.id)});
        for (const SynthesisWord& c : words) {
          // Leaves out the question word and any partner of it other than b, so that a round has
          // one right answer. Each word of the table has a single partner, so 21 options stay for
          // now; a third word ending in "ato" would be dropped here.
          if (c.id == a.id || (MakesWith(a, c) && c.id != b.id)) continue;
          round.options.emplace_back(c.id);
          round.pictures.push_back(fmt::format("{}_1", c.id));
        }
        round.right = {std::string(b.id)};
        round.clips = {NameClip(a.id), std::string(kInstruction)};
      }
    }
  }
  return rounds;
}

void Game::Prepare() {
  levels = brinko::Levels(std::vector<int>(3, kOptionsPerLevel));
  wordQueue = WordsOf(Country::FromChile());
  Random::Shuffle(wordQueue);
  // Every letter that can be shown is made as the game opens, behind the loader.
  for (const SynthesisWord& word : wordQueue) {
    const std::string letter = Text(word.word).Substring(0, 1).Utf8();
    // Words share first letters, as pato, piña, puma and pesa do, so each letter is made once. One
    // that cannot be made stays out of the map, and its questions run without a flight.
    if (letters.contains(letter)) continue;
    const Ref<Object> made = Letters3D::Make(Text(letter));
    if (!made) continue;
    made->SetParent(tovi->object->Parent(), Keep::Local);
    made->SetActive(false);
    letters[letter] = made;
  }
}

void Game::Deal() {
  // lettersLevel starts at -1, so the first deal passes here too. The letters start afresh with
  // each level, while usedWords keeps growing through all of them.
  if (lettersLevel != currentLevel) {
    lettersLevel = currentLevel;
    usedLetters.clear();
  }
  optionIndex = levels[currentLevel].wins;
  Random::Shuffle(wordQueue);
  // The queue has just been shuffled, so the first word that fits is a random pick. It is returned
  // as a copy, which later shuffles cannot change.
  const auto first = [&](const auto& fits) {
    const auto found = std::ranges::find_if(wordQueue, fits);
    if (found == wordQueue.end()) throw std::logic_error("the words ran out");
    return *found;
  };
  const auto firstLetter = [](const SynthesisWord& word) {
    return Text(word.word).Substring(0, 1).Utf8();
  };
  wordA = first([&](const SynthesisWord& w) {
    return !usedWords.contains(std::string(w.id)) && !usedLetters.contains(firstLetter(w));
  });
  // Partners are marked as used together, so an unused question word still has its unused partner
  // to find here.
  wordB = first([&](const SynthesisWord& w) {
    return !usedWords.contains(std::string(w.id)) && MakesWith(wordA, w);
  });
  // The wrong picture may come from an earlier question, as usedWords is not consulted. It must
  // not pair with wordA, or the board would hold two sensible answers with only wordB accepted.
  wordC = first([&](const SynthesisWord& w) { return w.id != wordA.id && !MakesWith(wordA, w); });
  usedWords.emplace(wordA.id);
  usedWords.emplace(wordB.id);
  // Pato to gato and gato to pato are both recorded as "cat_duck".
  currentOptionId = QuestionOf(wordA.id, wordB.id);
  usedLetters.insert(firstLetter(wordB));

  kit::SetPicture(*question, WordPicture(wordA.id));
  std::vector<SynthesisWord> shown{wordB, wordC};
  if (Random::Value() <= 0.5f) std::swap(shown[0], shown[1]);
  for (const SynthesisWord& word : shown) {
    kit::SetPicture(options->Deal(std::string(word.id)), WordPicture(word.id));
  }
  options->object->SetActive(false);
  canPlay = false;
  letterSound =
      kit::WordTable::LetterSoundClip(Text(wordB.sound), kit::WordTable::Voice::Companion);
  // The letter waits hidden on the mascot's stage until it is pulled out.
  if (currentLetter3d) currentLetter3d->SetActive(false);
  // Gives a null reference when the letter has no model, which is why ShowLetter tests it before
  // each use.
  currentLetter3d = letters[Text(wordB.word).Substring(0, 1).Utf8()];
}

Task Game::Ask() {
  ShowBoard(0.3f);
  // The board unlocks before the letter's entrance, so until ShowLetter ends it is canPlay that
  // turns drops away.
  Unlock();
  co_await ShowLetter();
}

Task Game::ShowLetter() {
  // Only a level's first question is introduced. The mascot starts two seconds before the
  // instruction ends: one of 6 seconds is waited on for 4, and one under 2 not at all.
  if (optionIndex == 0) {
    const float said = Instruct(kInstruction);
    co_await Seconds(std::max(0.0f, said - 2));
  }
  tovi->AnimateShowObject({}, false);
  const float asked = Time::Now();
  co_await Until([this, asked] {
    return tovi->m_animator->IsInState("showing_object") || Time::Now() - asked > kMostToShowHand;
  });
  co_await Seconds(2);
  if (currentLetter3d) {
    // A letter can fly again in a later question, and its last flight left it larger. Without this
    // reset it would grow from about 1.6 to 2.56 times its size.
    currentLetter3d->SetLocalScale(letterScale);
    // The hand only gives the starting point. Moving back to the stage with the world place kept
    // stops the letter from following the hand, and lets kLetterTarget be in stage coordinates.
    currentLetter3d->SetParent(tovi->toviHand, Keep::Local);
    currentLetter3d->SetLocalPosition(Vec3(0));
    currentLetter3d->SetParent(tovi->object->Parent(), Keep::World);
    currentLetter3d->SetLocalEuler({0, 180, 0});
  }
  co_await Seconds(1);
  Say({letterSound});
  if (currentLetter3d) {
    currentLetter3d->SetActive(true);
    const Vec3 start = currentLetter3d->LocalPosition();
    const Vec3 startScale = currentLetter3d->LocalScale();
    for (float t = 0; t < kFlightSeconds; t += Time::Delta()) {
      currentLetter3d->SetLocalPosition(Lerp(start, kLetterTarget, t / kFlightSeconds));
      currentLetter3d->SetLocalScale(
          Lerp(startScale, startScale * kLetterScale, t / kFlightSeconds));
      co_await NextFrame();
    }
    // The loop's last step falls short of the end, so the letter is put exactly on its target.
    currentLetter3d->SetLocalPosition(kLetterTarget);
  }
  options->object->SetActive(true);
  options->Freeze();
  Tween::Scale(question, Vec3(1.1f, 1.1f, 1), 0.2f).PingPong(1);
  PlaySound(NameClip(wordA.id));
  // Opened only once the pictures are out and the question word has begun to sound.
  canPlay = true;
  if (currentLevel == 0 && optionIndex == 0) Hint(options->Find(std::string(wordB.id)), target);
}

void Game::ClearGame() {
  kit::WordGame::ClearGame();
  canPlay = false;
}

void Game::OnDrop(kit::Piece& piece, Object& zone) {
  if (!canPlay || &zone != target.Get()) return;
  EndHint();
  const bool right = piece.object->name == wordB.id;
  // Each try is recorded, wrong ones included, under the id of the pair.
  Record(currentOptionId, right, kCard.Unique());
  if (!right) {
    Say({kit::Effect("Touch/card_wrong")});
    return;
  }
  // Closed before the praise plays, so that a second drop cannot win the same question again.
  canPlay = false;
  Lock();
  piece.KeepOn(zone);
  Win(Say({kit::Effect("Touch/card_success"),
           Congratulations::GetAudioClipRandomCongratulation()}) +
      1);
}

void Game::OnToviClick() {
  if (canPlay) Say({letterSound});
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Phonemic_Synthesis_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_PHS1"}},
                        .books = {TQMODE::ZUQ3}});
  kit::WordRounds::Register("LIN_VIS_Phonemic_Synthesis_1", Rounds);
}

// Register is passed on through this constant; no code here calls it directly.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::phonemic_synthesis
