/*
 * Runs a game of pairs, where two cards match when their words share a syllable in a definition
 * read from JSON. Prepare loads the words for the activity and country, Deal picks pairs for the
 * level and lays them face down, and each touch goes from a card through SelectCard to
 * SelectCardCR, which turns it and compares it with the card already up. A level takes two boards,
 * and currentOptionId tells which one is played. The shuffled words, the cursor into them and the
 * used words carry over from the first board to the second, so the second repeats no word.
 */
#include "games/syllable_building/memorice/memorice.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/country.h"
#include "core/texts.h"
#include "games/syllable_building/word_levels.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/storage/json.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::memorice {
namespace {

using Game = Challenge_LIN_VIS_Memorice_Initial_Syllable_1;

constexpr std::string_view kInstruction = "companion_lin_vis_memorice_instruction";
/// The side of a card, by level, where the screen is wide enough for its columns.
constexpr float kCardSide[] = {72, 54, 50};
constexpr float kCardSpacing = 8;
/// What the cards leave free at each side of the screen.
constexpr float kSideMargin = 12;
constexpr std::string_view kBacks[] = {"Brinko_Logo_Card_orange", "Brinko_Logo_Card_green",
                                       "Brinko_Logo_Card_yellow"};

// One activity of the game. All of them share the scene and the rules, and the slug is the key by
// which a running game finds its card again in buildAC.
struct Variant {
  std::string_view slug;
  std::string_view card;
  /// The hub of the phonological workbook's page that leads to it.
  std::string_view hub;
  /// The workbook whose page opens it through a hub of its own.
  CatalogueList hubs;
  TQMODE book;
};
// RoundsOf picks its entry by position, so a variant added here also needs its own line in
// Register.
constexpr Variant kVariants[] = {{"LIN_VIS_Memorice_Initial_Syllable_1", "UAC_RSIPV", "ZUQ3_MIS1",
                                  CatalogueList::hubsVKT56, TQMODE::VKT56},
                                 {"LIN_VIS_Memorice_Initial_Syllable_2", "UAC_RSIPV2", "ZUQ3_MIS1",
                                  CatalogueList::hubsDXQ3S, TQMODE::DXQ3S}};

// Eases a share from 0 to 1 with a slow start and end: 0.25 gives about 0.16, and 0.5 gives 0.5.
float Smoothstep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Party);
  Game& game = board.Add<Game>();

  const theme::Pill panel =
      theme::AddPill(board.area, "Syllable", {}, {.y = 0.92f, .w = 96, .h = 40},
                     {.color = theme::kYellow, .size = 24});
  panel.object.Add<theme::PressEffect>();
  panel.object.Add<Button>().onClick.Bind(game, &Game::OnClickSyllable);
  game.syllablePanel = panel.object;
  game.syllableText = panel.label;
  // Shown with the syllable of the first card of a try.
  panel.object.SetActive(false);

  GridLayout& grid = theme::AddGrid(board.area, "Cards", {.y = 0.44f, .h = -60},
                                    {.cell = {72, 72}, .spacing = kCardSpacing});
  grid.constraint = GridConstraint::Columns;
  game.gridLayout = grid.object;

  Object& card = theme::AddBox(*grid.object, "RCard", {.w = 72, .h = 72});
  // This clear image takes the touches for the card. It sits outside the container, so the touch
  // area keeps its size while a flip squeezes what is drawn.
  card.Add<Image>().takesTouches = true;
  card.Get<Image>()->color = Color::Hex(0xFFFFFF, 0);
  card.Add<AudioSource>();
  card.Add<theme::PressEffect>();
  RotatingCard& rotating = card.Add<RotatingCard>();
  card.Add<Button>().onClick.Bind(rotating, &RotatingCard::Touched);
  Object& container = theme::AddBox(card, "Container");
  rotating.cardContainer = container;
  const theme::Card front = theme::AddCard(container, "Front");
  rotating.frontFace = front.object;
  rotating.frontImage = front.picture;
  rotating.backImage = theme::AddPicture(container, "Back");
  rotating.backFace = rotating.backImage->object;
  rotating.checkMark = theme::AddBadge(container, "check", theme::kGreen).object;
  // Within the card's corner: the right column reaches the phone's edge.
  theme::PlaceAt(*rotating.checkMark, {.x = 1, .y = 1, .w = 20, .h = 20, .dx = -11, .dy = -11});
  rotating.onSelect.Bind(game, &Game::SelectCard);
  // The card built above is the pattern for the dealer, so it is handed over only once its faces
  // and handlers are in place.
  game.cardDealer = kit::AddDealer(card);

  // The middle of an odd board, where no card lies.
  game.filler =
      theme::AddPanel(*grid.object, "FIller", {.w = 72, .h = 72},
                      {.color = theme::kMist.WithAlpha(0.6f), .radius = 12, .shadow = false})
          .object;
  game.filler->SetActive(false);
}

}  // namespace

// A syllable without an entry of its own is its own sound id.
std::string Definition::getSyllableSoundId(const std::string& syllable) const {
  const auto found = syllableSounds.find(syllable);
  return found == syllableSounds.end() ? syllable : found->second;
}

// Flattens the levels into one list in which each word keeps its level, counted from 0, so that
// ChoosePairs can prefer one level and still reach the others.
std::vector<Word> Definition::Words(bool chile) const {
  std::vector<Word> words;
  for (int level = 0; level < Count(wordsPerLevel); ++level) {
    for (const auto& [id, syllable] : wordsPerLevel[level]) {
      if (id == "peanut" && !chile) continue;
      words.push_back({syllable, id, level});
    }
  }
  return words;
}

// Gives nothing when there is no such definition: Prepare then throws, while Rounds answers with a
// single labelled round.
std::optional<Definition> LoadDefinition(std::string_view name) {
  const std::optional<Json> json = syllable_building::DefinitionJson(name);
  if (!json) return std::nullopt;
  Definition definition;
  const Json& sounds = (*json)["syllableSounds"];
  for (const std::string& syllable : sounds.Keys())
    definition.syllableSounds[syllable] = sounds[syllable].AsString();
  // The place of an item in this list is its level, so their order matters.
  for (const Json& level : (*json)["wordsPerLevel"].Items()) {
    auto& words = definition.wordsPerLevel.emplace_back();
    for (const std::string& id : level.Keys())
      words.emplace_back(id, level[id].AsString());
  }
  return definition;
}

// Picks two words for each pair and returns them side by side. The cursor walks round the list and
// is kept between calls, as are the used words, so a later board goes on where the last one
// stopped. With ma1, pa1, ma2, pa2 in one level and the cursor at 0, two pairs come out as ma1,
// ma2, pa2, pa1, and the cursor ends at 2. The cursor must be a valid index of the same list.
std::vector<Word> ChoosePairs(const std::vector<Word>& words, int level, int pairs, int& cursor,
                              std::set<std::string>& usedWords) {
  const int count = Count(words);
  std::set<std::string> onBoard;
  std::vector<Word> chosen;
  const auto next = [&] {
    // Not reached for an empty list, whose scans take no step, so the remainder below never
    // divides by zero.
    const Word& word = words[cursor];
    cursor = (cursor + 1) % count;
    return word;
  };
  for (int pair = 0; pair < pairs; ++pair) {
    const auto free = [&](const Word& word) {
      // A syllable may be on the board only once: with two pairs of it, a card would have more
      // than one partner, and PartnerOf could name the wrong one.
      return !onBoard.contains(word.syllable) && !usedWords.contains(word.id);
    };
    std::optional<Word> first;
    // One full turn of the list at most, taking only words of this level.
    for (int step = 0; step < count && !first; ++step) {
      const Word word = next();
      if (word.level == level && free(word)) first = word;
    }
    if (!first) {
      // The level has run out, so a word of any level will do; this search starts at the front and
      // leaves the cursor alone.
      const auto any = std::ranges::find_if(words, free);
      if (any == words.end()) throw std::runtime_error("the definition has too few pairs");
      first = *any;
    }
    const auto partners = [&](const Word& word) {
      // The first word is not among the used ones yet, so it has to be ruled out by its id.
      return word.id != first->id && word.syllable == first->syllable &&
             !usedWords.contains(word.id);
    };
    std::optional<Word> partner;
    for (int step = 0; step < count && !partner; ++step) {
      const Word word = next();
      if (word.level == level && partners(word)) partner = word;
    }
    if (!partner) {
      // Here too any level will do, but the search runs from the back of the list. If the syllable
      // has no second unused word, the board cannot be dealt and this throws.
      const auto last = std::ranges::find_if(words.rbegin(), words.rend(), partners);
      if (last == words.rend()) throw std::runtime_error("a word of the definition has no pair");
      partner = *last;
    }
    onBoard.insert(first->syllable);
    usedWords.insert(first->id);
    usedWords.insert(partner->id);
    chosen.push_back(*first);
    chosen.push_back(*partner);
  }
  return chosen;
}

// Gives the order in which the cards are laid, as indices into the chosen words. With a filler,
// the number of cards itself, one past the last index, marks the empty cell: 8 cards put the 8 at
// position 4, the middle of nine.
std::vector<int> Layout(int cards, bool filler) {
  std::vector<int> order(cards);
  for (int index = 0; index < cards; ++index)
    order[index] = index;
  Random::Shuffle(order);
  if (filler) order.insert(order.begin() + (cards + 1) / 2, cards);
  return order;
}

// Makes a round for each word of each level, in both countries, as if that word's card were the
// first one turned up.
std::vector<kit::WordRound> Rounds(std::string_view slug) {
  std::vector<kit::WordRound> rounds;
  for (const bool chile : {true, false}) {
    const std::optional<Definition> definition = LoadDefinition(DefinitionName(slug, chile));
    if (!definition) return {{.label = "no definition"}};
    for (int level = 0; level < Count(definition->wordsPerLevel); ++level) {
      std::vector<Word> words = definition->Words(chile);
      std::erase_if(words, [&](const Word& word) { return word.level != level; });
      for (const Word& word : words) {
        // Two are needed because the word itself is among the options and can be right along with
        // its partner.
        kit::WordRound& round = rounds.emplace_back(kit::WordRound{
            .label =
                fmt::format("{} level {} {}", chile ? "Chile" : "elsewhere", level + 1, word.id),
            .needed = 2});
        for (const Word& other : words) {
          round.options.push_back(other.id);
          // A pair is worked out from the word book's syllables, not the definition's.
          const Text a = At(kit::WordTable::SpanishSyllables(word.id), 0);
          const Text b = At(kit::WordTable::SpanishSyllables(other.id), 0);
          // Both sources must agree: the two words begin alike in the word book, and the
          // definition gives the other word that same syllable. A word on which they differ is
          // left out of the right ones.
          if (a == b && Text(other.syllable) == b.ToLower()) round.right.push_back(other.id);
          round.pictures.push_back(other.id + "_1");
          round.clips.push_back(other.id);
        }
      }
    }
  }
  return rounds;
}

// Puts a dealt card face down with no check mark.
void RotatingCard::Init(Asset<AudioClip> name, Asset<Sprite> front, Asset<Sprite> back) {
  clip = std::move(name);
  frontImage->sprite = std::move(front);
  backImage->sprite = std::move(back);
  flipped = false;
  frontFace->SetActive(false);
  backFace->SetActive(true);
  checkMark->SetActive(false);
}

void RotatingCard::Start() {
  cardContainer->SetLocalScale(Vec3(0));
  Tween::Scale(cardContainer, Vec3(1), 0.25f).Easing(Ease::InOutSine);
}

// Turns the card by squeezing its width to nothing, swapping the faces and widening it again. Each
// half takes 1 / flipVelocity seconds. Turning up also says the word and ends only after its
// recording, so a caller that waits for it goes on once the word has been heard.
Task RotatingCard::FlipCR(bool up) {
  // Set before the first frame, so that SelectCard already refuses a card that is still turning
  // up.
  flipped = up;
  for (float t = 1; t > 0; t -= flipVelocity * Time::Delta()) {
    cardContainer->SetLocalScale({Smoothstep(t), 1, 1});
    co_await NextFrame();
  }
  frontFace->SetActive(up);
  backFace->SetActive(!up);
  for (float t = 0; t < 1; t += flipVelocity * Time::Delta()) {
    cardContainer->SetLocalScale({Smoothstep(t), 1, 1});
    co_await NextFrame();
  }
  // The loop stops before it draws a share of 1, so the full width is set here.
  cardContainer->SetLocalScale(Vec3(1));
  if (!up) co_return;
  // A word without its recording is turned over in silence.
  if (clip) object->Get<AudioSource>()->PlayOneShot(clip);
  co_await Seconds(LengthOf(clip));
}

void RotatingCard::Shrink() {
  Tween::Scale(cardContainer, Vec3(0), 0.25f).Easing(Ease::InOutSine);
}

// Puts the smaller id first, so that a pair has one id whichever card was turned first: casa and
// cama give cama_casa either way.
std::string Game::buildId(const std::string& a, const std::string& b) {
  return b < a ? b + "_" + a : a + "_" + b;
}

UniqueCard Game::buildAC() const {
  return kit::CardNamed(kit::VariantOf(kVariants, Slug(), &Variant::slug).card);
}

void Game::Prepare() {
  // Two wins for each of the three levels, one for each board.
  levels = {2, 2, 2};
  const std::string name = DefinitionName(Slug(), Country::FromChile());
  const std::optional<Definition> loaded = LoadDefinition(name);
  if (!loaded) throw std::runtime_error("no definition " + name);
  definition = *loaded;
  words = definition.Words(Country::FromChile());
  // Makes the next Deal start afresh, with a new shuffle and no used words.
  currentOptionId = 0;
}

void Game::ClearGame() {
  WordGame::ClearGame();
  filler->SetActive(false);
  cards.clear();
  selectedCard = {};
  // The end of a board leaves this set, so without the reset no card of the next one could be
  // chosen.
  selectingCard = false;
  ShowSyllable({});
}

// Finds the other card with the same syllable, or nothing. ChoosePairs lets a syllable onto a
// board only once, so there is no second candidate.
Ref<RotatingCard> Game::PartnerOf(const RotatingCard& card) const {
  for (const Ref<RotatingCard>& other : cards) {
    if (other->id != card.id && other->syllable == card.syllable) return other;
  }
  return {};
}

void Game::Deal() {
  // Only a level's first board shuffles. The second keeps the order, the cursor and the used
  // words, since a shuffle would make the cursor meaningless.
  if (currentOptionId == 0) {
    Random::Shuffle(words);
    uwordId = 0;
    usedWords.clear();
  }
  const LevelDef& def = levelDefs[currentLevel];
  const int cells = def.rx * def.ry;
  // An odd board rounds down: 3 by 3 has 9 cells, so 4 pairs, 8 cards and the filler in the
  // middle.
  missingPairs = cells / 2;
  cardsSeen.clear();
  const std::vector<Word> chosen =
      ChoosePairs(words, currentLevel, missingPairs, uwordId, usedWords);

  GridLayout& grid = *gridLayout->Get<GridLayout>();
  grid.constraintCount = def.rx;
  // Three columns would reach the phone's sides: the cards shrink to leave a margin.
  const float width = gridLayout->Rect().Width() / theme::Units(1);
  // Takes off both margins and the gaps, then shares the rest among the columns. Three columns in
  // a width of 180 get (180 - 24 - 16) / 3, about 46.7, which is then used instead of a larger
  // side from the table.
  const float fits = (width - 2 * kSideMargin - (def.rx - 1) * kCardSpacing) / def.rx;
  grid.cellSize = theme::Units(Vec2(std::min(kCardSide[currentLevel], fits)));
  // Over the six boards of a game the index runs 0, 1, 2, 0, 1, 2, so the back changes with each
  // board.
  const Asset<Sprite> back = Picture(kBacks[(currentOptionId + currentLevel * 2) % 3]);
  for (const int index : Layout(Count(chosen), cells % 2 == 1)) {
    if (index == Count(chosen)) {
      // The grid places its children in order, so the filler has to come after the cards dealt so
      // far and before those still to come.
      filler->SetAsLastSibling();
      filler->SetActive(true);
      continue;
    }
    const Word& word = chosen[index];
    Object& object = cardDealer->Deal(word.id);
    RotatingCard& card = *object.Get<RotatingCard>();
    card.syllable = word.syllable;
    card.id = word.id;
    card.Init(Sound(word.id), WordPicture(word.id), back);
    cards.push_back(card);
  }
  cardDealer->Freeze();
}

Task Game::Ask() {
  ShowBoard();
  // The instruction belongs to the level's first board; the second opens without it. Nothing here
  // waits for it to end, so the cards can be turned while it is spoken.
  if (currentOptionId == 0) {
    Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
    Instruct(kInstruction);
  }
  Unlock();
  co_return;
}

void Game::SelectCard(RotatingCard& card) {
  // A card that is up stays out of play, whether it is matched or waits for its partner, and no
  // other is taken while a try is being worked out.
  if (card.flipped || selectingCard || !IsAsking()) return;
  Run(SelectCardCR(card));
}

void Game::ShowSyllable(Text syllable) {
  syllablePanel->SetActive(!syllable.IsEmpty());
  syllableText->text = std::move(syllable);
}

void Game::OnClickSyllable() {
  // The clip outlasts the panel's text, so the text decides whether there is a syllable to say.
  if (syllableText->text.IsEmpty() || !syllableClip) return;
  Tween::Scale(syllablePanel, Vec3(1.15f), 0.15f).PingPong(1);
  Say({syllableClip});
}

// Works out one touch. The first card of a try stays up and shows its syllable; the second either
// matches it or sends both back. Each way that leaves the board in play must clear selectingCard,
// or no card could be turned again.
Task Game::SelectCardCR(Ref<RotatingCard> card) {
  selectingCard = true;
  co_await card->FlipCR(true);
  // Noted for both cards of a try, and kept for the whole board, as the judging of a miss below
  // needs it.
  cardsSeen.insert(card->id);
  if (!selectedCard) {
    ShowSyllable(Text(card->syllable).ToUpper());
    syllableClip = kit::WordTable::SyllableClip(definition.getSyllableSoundId(card->syllable), "");
    selectedCard = card;
    selectingCard = false;
    co_return;
  }
  ShowSyllable({});
  if (card->syllable != selectedCard->syllable) {
    Say({kit::Effect("Touch/card_wrong")});
    co_await card->FlipCR(false);
    co_await selectedCard->FlipCR(false);
    // Only a pair whose other card the child had already seen counts as missed.
    const Ref<RotatingCard> partner = PartnerOf(*selectedCard);
    // If the child turns up ma1 and then pa1, the miss is recorded as ma1 with ma2, and only if
    // ma2 has been up before on this board. Otherwise the try was a guess, and nothing is
    // recorded.
    if (partner && cardsSeen.contains(partner->id))
      Record(buildId(selectedCard->id, partner->id), false, buildAC());
    selectedCard = {};
    selectingCard = false;
    co_return;
  }
  card->checkMark->SetActive(true);
  selectedCard->checkMark->SetActive(true);
  Record(buildId(selectedCard->id, card->id), true, buildAC());
  selectedCard = {};
  // With pairs still missing, the matched cards stay up with their check marks and the next try
  // may begin.
  if (--missingPairs > 0) {
    Say({kit::Effect("Touch/card_success")});
    selectingCard = false;
    co_return;
  }
  Lock();
  co_await Seconds(0.25f);
  for (const Ref<RotatingCard>& each : cards)
    each->Shrink();
  filler->SetActive(false);
  // As long as Shrink takes, so that the cards are gone before the win.
  co_await Seconds(0.25f);
  const bool firstBoard = currentOptionId == 0;
  // Changed before the win is reported, so that the next Deal sees the right board; the old value
  // is kept for the choice of sound.
  currentOptionId = firstBoard ? 1 : 0;
  Win(firstBoard ? PlayRight() : Say({kit::Effect("Touch/card_success")}));
}

// The register takes a function without arguments, so the variant is fixed as a template argument.
template <int index>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(kVariants[index].slug);
}

void Register() {
  kit::RegisterVariants(kVariants, &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          entry.cards = syllable_building::CardOf(variant.card, 18);
                          entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)},
                                        {variant.hubs, std::string(variant.slug)}};
                          entry.books = {variant.book};
                        });
  kit::WordRounds::Register(std::string(kVariants[0].slug), RoundsOf<0>);
  kit::WordRounds::Register(std::string(kVariants[1].slug), RoundsOf<1>);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::memorice
