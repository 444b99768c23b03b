/*
 * Runs two activities on one board: words are dragged into a singular or a plural bucket, then
 * phrases are completed with the form that fits. BuildScene lays out a box for each activity, and
 * Deal shows one of them and fills it through its dealer. Object names carry the ids, so the drop
 * handlers read a pill's name as its word and judge it against the bucket or the zone. The tables
 * kWords and kPhrases feed both the play and the list that Rounds gives.
 */
#include "games/agreement/singular_plural/singular_plural.h"

#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/praise.h"
#include "core/texts.h"
#include "games/agreement/buckets.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::singular_plural {
namespace {

using Game = Challenge_LIN_VIS_Words_Singular_Plural_1;

constexpr CardSet kCards{"CAC_WSP1", {{"UAC_WSP1S", 9}, {"UAC_WSP1P", 9}}};
constexpr std::string_view kSortInstruction = "companion_drag_words_container_by_number";
constexpr std::string_view kPhraseInstruction = "companion_complete_phrases_with_sustantive";
// Right drops that end a sorting board. It must equal the number of kWords entries in each batch:
// with five words in one, the counter would stop at 5 and the board would never end.
constexpr int kWordsPerBatch = 6;
constexpr Color kPillColors[] = {theme::kSky,   theme::kMint,   theme::kYellow,
                                 theme::kLilac, theme::kOrange, theme::kRose};

// The level is the batch here, which Deal compares with firstActivityPhase. Ids must be unique, as
// NumberOf takes the first match, and the number must be spelled exactly like a bucket's name.
const WordGramaticalNumber kWords[] = {
    {1, "chicken", "singular"}, {1, "chicken_s", "plural"}, {1, "leaf", "singular"},
    {1, "leaf_s", "plural"},    {1, "cloud", "singular"},   {1, "cloud_s", "plural"},
    {2, "knife", "singular"},   {2, "knife_s", "plural"},   {2, "plant", "singular"},
    {2, "plant_s", "plural"},   {2, "flower", "singular"},  {2, "flower_s", "plural"},
};

// Each id must also stand among its own options, because NumberOf searches only those once sorting
// is over.
const PhraseGramaticalNumber kPhrases[] = {
    {2, "gorilla", {{"gorilla", "singular"}, {"gorilla_s", "plural"}}},
    {2, "flower_s", {{"flower_s", "plural"}, {"flower", "singular"}}},
    {2, "grape_s", {{"grape_s", "plural"}, {"grape", "singular"}}},
    // "Zapatos" is plural, though its id does not end as the other plurals' do.
    {2, "shoes", {{"shoes", "plural"}, {"shoe", "singular"}}},
    {2, "backpack", {{"backpack", "singular"}, {"backpack_s", "plural"}}},
    {2, "car", {{"car", "singular"}, {"car_s", "plural"}}},
};

UniqueCard CardOf(const std::string& gramaNumber) {
  return gramaNumber == "plural" ? kCards["UAC_WSP1P"] : kCards["UAC_WSP1S"];
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();

  Object& sorting = theme::AddBox(board.area, "Sorting");
  game.sorting = sorting;
  Object& row = *theme::AddRow(sorting, "Buckets", {.y = 0.8f, .h = 100}, 12).object;
  // The first of each pair becomes the bucket's name, which OnDropWord compares with a word's
  // number, and also the key of its caption.
  for (const auto& [number, color] :
       {std::pair("singular", theme::kBlue), std::pair("plural", theme::kPurple)}) {
    game.buckets.emplace_back(
        agreement::AddBucket(row, number, Texts::GetTextNameCharacter(number), color));
  }
  Object& grid = *theme::AddGrid(sorting, "Words", {.y = 0.3f, .w = -8, .h = 120},
                                 {.cell = {84, 30}, .columns = 2, .spacing = 8})
                      .object;
  game.wordPills = kit::AddDealer(theme::AddPill(grid, "Word", {}, {}, {.size = 14}).object);
  // The handlers are bound on the dealer's model, before Deal asks for the first pill.
  kit::Piece& word = kit::MakePiece(*game.wordPills->model);
  word.onPress.Bind(game, &Game::PlaySound);
  word.onDrop.Bind(game, &Game::OnDropWord);

  Object& phrasing = theme::AddBox(board.area, "Phrase");
  game.phrasing = phrasing;
  game.card = theme::AddCard(phrasing, "Card", {.y = 0.78f, .w = 96, .h = 96}).object;
  Image& zone = theme::AddDropZone(phrasing, "Zone", {.y = 0.45f, .w = -16, .h = 56});
  zone.color = kWhite.WithAlpha(0.92f);
  game.phraseText = theme::AddLabel(*zone.object, "Text", {}, {.w = -12, .h = -6},
                                    {.size = 16, .font = Typeface::PrintBold});
  // Two pills side by side fit the narrowest board with a margin.
  Object& pills = *theme::AddRow(phrasing, "Pills", {.y = 0.16f, .h = 34}, 10).object;
  game.phrasePills =
      kit::AddDealer(theme::AddPill(pills, "Pill", {}, {.w = 78, .h = 32}, {.size = 14}).object);
  kit::Piece& pill = kit::MakePiece(*game.phrasePills->model);
  pill.judgedByLastTouched = true;
  pill.onPress.Bind(game, &Game::PlaySound);
  pill.onDrop.Bind(game, &Game::OnDropPhrase);
}

}  // namespace

std::span<const WordGramaticalNumber> Words() {
  return kWords;
}

std::span<const PhraseGramaticalNumber> Phrases() {
  return kPhrases;
}

Text PhraseGramaticalNumber::Phrase() const {
  return Texts::GetTextActivities("p_wsp_1_" + id + "_partial");
}

// For "flower_s" the text is looked up as "p_wsp_1_flower_s_partial", and its "_" gives way to the
// gap that kit::Gap makes from the missing word, with three blanks on either side.
Text PhraseGramaticalNumber::GetPhrase() const {
  const Text gap = "<color=black>   " + kit::Gap(kit::WordText(id)) + "   </color>";
  return Phrase().Replace("_", gap);
}

Text PhraseGramaticalNumber::GetPhraseCompleted() const {
  return Phrase().Replace("_", kit::WordText(id));
}

// The id must belong to the activity on the board, since the result of the search is used at once,
// with no case for an unknown word. The activity picks the table: "flower" stands in both.
const std::string& Game::NumberOf(const std::string& id) const {
  if (IsSorting()) return std::ranges::find(kWords, id, &WordGramaticalNumber::id)->gramaNumber;
  return std::ranges::find(currentPhrase.options, id, &Form::id)->gramaNumber;
}

void Game::Prepare() {
  levels = {2, 3};
  words.assign(std::begin(kWords), std::end(kWords));
  Random::Shuffle(words);
  phrases = kit::Deck(Phrases(), kit::WhenSpent::KeepLast);
  colorIndex = Random::Range(0, Count(kPillColors));
  // Set here and not in Deal, because the batch number has to carry over from one sorting board to
  // the next.
  firstActivityPhase = 1;
  firstActivityWordsCounter = 0;
}

void Game::Deal() {
  sorting->SetActive(IsSorting());
  phrasing->SetActive(!IsSorting());
  if (IsSorting()) {
    for (const WordGramaticalNumber& word : words) {
      if (word.level != firstActivityPhase) continue;
      Object& pill = wordPills->Deal(word.id);
      kit::SetText(pill, kit::WordText(word.id));
      // The index runs on from pill to pill, and the remainder brings it back into the six colors.
      // From 4 the pills take 4, 5, 0, 1, 2 and 3, so no two in a batch of six share a color.
      kit::SetColor(pill, kPillColors[colorIndex++ % Count(kPillColors)]);
    }
    // A copy is shuffled, so the member keeps its order. Moving each bucket to the end in turn
    // leaves the row in the shuffled order.
    std::vector<Ref<Object>> shuffled = buckets;
    Random::Shuffle(shuffled);
    for (const Ref<Object>& bucket : shuffled) {
      bucket->SetAsLastSibling();
      kit::SetPicture(*bucket, Picture("textures/bucket_" + bucket->name));
    }
    return;
  }
  currentPhrase = phrases.Take(LevelNumber());
  phraseText->text = currentPhrase.GetPhrase();
  // The label's parent is the drop zone. It takes the id of the right form on each deal, before
  // OnDropPhrase asks whether a pill fits it.
  phraseText->object->Parent()->name = currentPhrase.id;
  kit::SetPicture(*card, Picture(currentPhrase.id + "_1"));
  for (const Form& option : currentPhrase.options) {
    kit::SetText(phrasePills->Deal(option.id), kit::WordText(option.id));
  }
}

Task Game::Ask() {
  Instruct(IsSorting() ? kSortInstruction : kPhraseInstruction);
  co_await Seconds(0.2f);
  (IsSorting() ? wordPills : phrasePills)->Freeze();
  ShowBoard();
  Unlock();
}

void Game::Answer(const std::string& id, bool right) {
  Record(id, right, CardOf(NumberOf(id)));
}

void Game::OnDropWord(kit::Piece& pill, Object& bucket) {
  const std::string& id = pill.object->name;
  // A drop on anything but a bucket is no answer: it returns before anything is recorded or
  // played.
  if (bucket.name != "singular" && bucket.name != "plural") return;
  const bool right = bucket.name == NumberOf(id);
  Answer(id, right);
  if (!right) {
    PlayWrong();
    return;
  }
  Tween::Scale(bucket, Vec3(1.1f), 0.2f).Easing(Ease::InOutSine).PingPong(1);
  pill.Retire();
  pill.object->SetActive(false);
  // Wrong drops have returned above, so only right ones count. The first five just sound, and the
  // sixth goes on to end the board.
  if (++firstActivityWordsCounter < kWordsPerBatch) {
    Say({kit::Effect("Touch/card_success")});
    return;
  }
  firstActivityWordsCounter = 0;
  // Has to change before the next Deal, which picks its words by this number: once batch 1 is
  // sorted it is 2.
  ++firstActivityPhase;
  Lock();
  Say({kit::Effect("Touch/card_success"), Congratulations::GetAudioClipRandomCongratulation()});
  CountWin();
  StartGame(3);
}

void Game::OnDropPhrase(kit::Piece& pill, Object& target) {
  const std::string& id = pill.object->name;
  const bool right = pill.Fits(target);
  Answer(id, right);
  if (!right) {
    PlayWrong();
    return;
  }
  // Only the right form gets this far; after a wrong one the same phrase stays open for another
  // try.
  Lock();
  pill.object->Destroy();
  phraseText->text = currentPhrase.GetPhraseCompleted();
  Win(PlayRight({Sound("p_" + id)}) + 1);
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const int batch : {1, 2}) {
    kit::WordRound& round =
        rounds.emplace_back(kit::WordRound{.label = fmt::format("batch {}", batch)});
    for (const WordGramaticalNumber& word : kWords) {
      if (word.level != batch) continue;
      round.options.push_back(word.id);
      // Every word is also a right answer, since each has a bucket to go to. That is why a batch
      // needs all six, where a phrase lists a single right form.
      round.right.push_back(word.id);
      round.clips.push_back(word.id);
    }
    round.needed = kWordsPerBatch;
    round.pictures = {"textures/bucket_singular", "textures/bucket_plural"};
    round.clips.emplace_back(kSortInstruction);
  }
  for (const PhraseGramaticalNumber& phrase : kPhrases) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{.label = phrase.id});
    for (const Form& option : phrase.options) {
      round.options.push_back(option.id);
      round.clips.push_back(option.id);
    }
    round.right = {phrase.id};
    round.pictures = {phrase.id + "_1"};
    // The clip that OnDropPhrase plays for the right form. For "gorilla" the list is "gorilla",
    // "gorilla_s", "p_gorilla" and the instruction.
    round.clips.push_back("p_" + phrase.id);
    round.clips.emplace_back(kPhraseInstruction);
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Words_Singular_Plural_1", Rounds);
  Activities::Register({.slug = "LIN_VIS_Words_Singular_Plural_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = kCards});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::singular_plural
