/*
 * Deals two picture cards and two phrases with a gap, and has the child drag each card's word
 * label into its phrase. The word's id ties the pieces together: Deal gives it to the card, to the
 * label inside the card and to the row, and Ask, LabelOf and OnDrop look things up by it. `words`
 * remembers what has been dealt, `currentWords` holds the pair on the board, and `correctCount`
 * tells OnDrop when both phrases are done.
 */
#include "games/reading/complete_word_cr/complete_word_cr.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::complete_word_cr {
namespace {

using Game = Challenge_LIN_VIS_Complete_Word_CR_1;

constexpr CardCode kCard{"CWCR1"};
constexpr std::string_view kInstruction = "companion_read_and_complete_each_phrase_dragging";

// Four words for each level. Deal uses two at a time and does not repeat them, so a level has
// enough for two boards.
constexpr CompleteWord kWords[] = {{1, "crater"},     {1, "cross"},       {1, "microbus"},
                                   {1, "croak"},      {2, "cruise"},      {2, "desk"},
                                   {2, "crayon_s"},   {2, "crustacean"},  {3, "microphone"},
                                   {3, "microscope"}, {3, "chronometer"}, {3, "acrobat"}};

// Words that are missing here, such as "desk", use their own id as the picture's name.
const std::map<std::string_view, std::string_view> kPictures{
    {"crater", "volcano"}, {"cross", "rosary"},      {"microbus", "bus_green"},
    {"croak", "frog"},     {"crustacean", "shrimp"}, {"acrobat", "acrobat_rope"}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  Object& row = *theme::AddGrid(board.area, "Cards", {.y = 0.72f, .w = 176, .h = 110},
                                {.cell = {84, 110}, .columns = 2, .spacing = 8})
                     .object;
  // Deal and OnDrop find the parts by these names, "Picture", "Label" and "Checkmark", so a rename
  // has to be made there as well.
  Object& model = theme::AddBox(row, "Card");
  const theme::Card card = theme::AddCard(model, "Picture", {.y = 0.62f, .w = 78, .h = 78});
  AddCheckmark(card.object);
  Object& label = theme::AddPill(model, "Label", {}, {.y = 0.13f, .w = 84, .h = 28},
                                 {.color = theme::kYellow, .size = 13})
                      .object;
  game.cards = kit::AddDealer(model);
  // The piece is the label and not the card, so the picture stays in place while its word is
  // dragged.
  kit::Piece& piece = kit::MakePiece(label);
  piece.judgedByLastTouched = true;
  piece.onPress.Bind(game, &Game::PlaySound);
  piece.onDrop.Bind(game, &Game::OnDrop);

  Object& column = *theme::AddGrid(board.area, "Rows", {.y = 0.26f, .w = -8, .h = 104},
                                   {.cell = {172, 46}, .columns = 1, .spacing = 12})
                        .object;
  Image& zone = theme::AddDropZone(column, "Row");
  theme::AddLabel(*zone.object, "Text", {}, {.w = -10, .h = -6},
                  {.size = 12, .font = Typeface::PrintBold});
  game.rows = kit::AddDealer(*zone.object);
}

}  // namespace

std::string CompleteWord::Picture() const {
  const auto found = kPictures.find(id);
  return fmt::format("{}_1", found == kPictures.end() ? id : found->second);
}

std::span<const CompleteWord> Words() {
  return kWords;
}

Text PartialPhrase(const CompleteWord& word) {
  // The gap is measured on the displayed name rather than on the id, which may differ in length.
  const Text name = Game::Name(word.id);
  return Texts::GetTextActivities(word.Phrase() + "_partial")
      .Replace("_", "<color=black>" + kit::Gap(name) + "</color>");
}

Text CompletedPhrase(const CompleteWord& word) {
  // Lower case matches what Deal writes on the label, so the word looks the same before and after
  // the drop.
  return Texts::GetTextActivities(word.Phrase() + "_partial")
      .Replace("_", Game::Name(word.id).ToLower());
}

std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const CompleteWord& word : kWords) {
    // The word is both the sole option and the right one, because the other label on a board
    // depends on the shuffle.
    rounds.push_back({.label = fmt::format("level {} {}", word.level, word.id),
                      .options = {std::string(word.id)},
                      .right = {std::string(word.id)},
                      .pictures = {word.Picture()},
                      .clips = {std::string(word.id), word.Phrase(), std::string(kInstruction)}});
  }
  return rounds;
}

Ref<Object> Game::LabelOf(std::string_view id) const {
  // Two lookups by the same id: first the card, then the label that Deal renamed within it. The
  // result is null when no such card is dealt.
  const Ref<Object> card = cards->Find(id);
  return card ? card->Find(id) : nullptr;
}

void Game::Prepare() {
  levels = {2, 2, 2};
  // Works on a copy because the table is constant and Deal marks words as picked; copying again
  // also clears those marks.
  words.assign(std::begin(kWords), std::end(kWords));
  Random::Shuffle(words);
}

void Game::Deal() {
  currentWords.clear();
  for (CompleteWord& word : words) {
    // The shuffled list mixes the levels, so words of other levels are passed over, as are those
    // already used.
    if (word.level != LevelNumber() || word.picked) continue;
    word.picked = true;
    currentWords.push_back(word);
    // Two is also the number of right drops that OnDrop waits for, so the two numbers must change
    // together.
    if (currentWords.size() == 2) break;
  }
  Random::Shuffle(currentWords);
  for (const CompleteWord& word : currentWords) {
    cards->Deal(std::string(word.id), [&](Object& card) {
      kit::SetPicture(*card.Find("Picture"), Picture(word.Picture()));
      Object& label = *card.Find("Label");
      // Renamed only after it was found as "Label"; from here on OnDrop reads the word's id from
      // this name.
      label.name = word.id;
      kit::SetText(label, Name(word.id).ToLower());
      card.Find("Picture/Checkmark")->SetActive(false);
    });
  }
  // A second shuffle gives the rows an order of their own, so a card's place does not tell which
  // phrase is its match.
  Random::Shuffle(currentWords);
  for (const CompleteWord& word : currentWords) {
    rows->Deal(std::string(word.id), [&](Object& row) {
      row.Find("Text")->Get<Label>()->text = PartialPhrase(word);
      // OnDrop switches the collider off once a row is filled, so a newly dealt row is set to take
      // drops.
      row.Get<Collider2D>()->SetEnabled(true);
    });
  }
  correctCount = 0;
}

Task Game::Ask() {
  Instruct(kInstruction);
  co_await Seconds(0.2f);
  cards->Freeze();
  rows->Freeze();
  ShowBoard();
  // Needs at least one dealt card. Its name is the word's id, which also finds the label inside it
  // and the row to point the hint at.
  const Ref<Object> first = cards->Dealt().front();
  Hint(first->Find(first->name), rows->Find(first->name));
  Unlock();
}

void Game::OnDrop(kit::Piece& label, Object& row) {
  // Copied, because the label is destroyed below while the id is still needed for the record and
  // the search.
  const std::string id = label.object->name;
  const bool right = label.Fits(row);
  Record(id, right, kCard.Unique());
  if (!right) {
    PlayWrong();
    return;
  }
  // The search succeeds because labels get their names from `currentWords`, which does not change
  // until the next Deal.
  const auto word = std::ranges::find(currentWords, id, &CompleteWord::id);
  row.Find("Text")->Get<Label>()->text = CompletedPhrase(*word);
  row.Get<Collider2D>()->SetEnabled(false);
  // The card is reached through the label's parent, so this has to happen before the label is
  // destroyed.
  label.object->Parent()->Find("Picture/Checkmark")->SetActive(true);
  label.object->Destroy();
  EndHint();
  // The first right drop plays its phrase and leaves the board open for the other label; the
  // second one locks it and wins.
  if (++correctCount < 2) {
    Say({kit::Effect("Touch/card_success"), Sound(word->Phrase())});
    return;
  }
  Lock();
  Win(PlayRight({Sound(word->Phrase())}) + 1);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Complete_Word_CR_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 12),
                        .hubs = {{CatalogueList::hubsWYJ12, "LIN_VIS_Complete_Word_CR_1"}},
                        .books = {TQMODE::WYJ12}});
  kit::WordRounds::Register("LIN_VIS_Complete_Word_CR_1", Rounds);
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::complete_word_cr
