/*
 * Runs three drag-and-drop activities from one scene and one game class, each driven by a row of
 * Variants(). Register hands the rows and the scene builder to the kit; Prepare then finds the row
 * by the activity's slug, and the later steps read it through `variant`. Deal takes a word into
 * `current`, shows it with a gap and offers one pill for each group that may fill it. Pills are
 * dealt under the name from NameOf, and PlayOption and Validate use that name to tell which group
 * was touched or dropped.
 */
#include "games/reading/complete_word/complete_word.h"

#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::complete_word {
namespace {

using Game = Challenge_LIN_VIS_Complete_Word_1;

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card", {.y = 0.75f, .w = 104, .h = 104}).object;
  game.phrase = board.DropText({.y = 0.39f, .w = -16, .h = 60}, 22);
  game.pills = board.Pills({.y = 0.14f, .h = 44}, {.cell = {54, 40}, .columns = 3, .spacing = 8},
                           {.size = 18});
  // One CanvasGroup on the pills' container lets Deal hide the whole set, and Ask reveal it,
  // through a single alpha.
  game.options = game.pills->object->Add<CanvasGroup>();
  kit::Piece& piece = kit::MakePiece(*game.pills->model);
  piece.onPress.Bind(game, &Game::PlayOption);
  piece.onDrop.Bind(game, &Game::Validate);
}

}  // namespace

// A Spanish word carries its cut in the table, so "man-gue-ra" gives man, gue and ra. For a phrase
// `split` is a text key, and the "-" marks are those of the text found under it.
std::vector<Text> PartsOf(const Variant& variant, const CompleteWord& word) {
  const Text split = variant.spanishWords ? Text(word.split) : Texts::GetTextActivities(word.split);
  return split.Split("-");
}

Text HiddenText(const Variant& variant, const CompleteWord& word) {
  const std::vector<Text> parts = PartsOf(variant, word);
  Text text;
  // "man-gue-ra" with position 1 becomes man, three black underscores and ra, parted by blanks.
  // Positions count from 0, and one past the last part would leave no gap.
  for (int i = 0; i < Count(parts); ++i) {
    text += i == word.hidePosition ? "<color=black>" + kit::Gap(parts[i]) + "</color> "
                                   : parts[i] + " ";
  }
  return text.Trim();
}

Text CompletedText(const Variant& variant, const CompleteWord& word) {
  Text text;
  for (const Text& part : PartsOf(variant, word))
    text += part + " ";
  return text;
}

Text LabelOf(const Variant& variant, Group group) {
  if (!variant.spanishWords) return kit::WordText(KeyOf(group));
  // KeyOf would spell these two groups "guue" and "guui", so their diaeresis is written out; the
  // other syllables read right in lower case, as GUE gives "gue".
  switch (group) {
    case Group::GUUE:
      return "güe";
    case Group::GUUI:
      return "güi";
    default:
      return KeyOf(group);
  }
}

std::vector<kit::WordRound> Rounds(const Variant& variant) {
  std::vector<kit::WordRound> rounds;
  for (const CompleteWord& word : variant.words) {
    // The reference is good only until the next emplace_back, which may move the items, so it is
    // not kept beyond this pass.
    kit::WordRound& round = rounds.emplace_back(
        kit::WordRound{.label = fmt::format("level {} {}", word.level, word.id),
                       .pictures = {PictureOf(word.id)},
                       .clips = {std::string(word.id), std::string(variant.instruction)}});
    for (Group group : OfferedWith(word.answer)) {
      round.options.emplace_back(NameOf(group));
      if (group == word.answer) round.right.emplace_back(NameOf(group));
      if (!variant.spanishWords) round.clips.push_back(KeyOf(group));
    }
    if (!variant.spanishWords) round.clips.push_back(fmt::format("p_{}", word.id));
  }
  return rounds;
}

void Game::Prepare() {
  // Has to come first, because the lines below and the later steps read the row through this
  // pointer.
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  levels = Levels(variant->levels);
  if (!variant->spanishWords) {
    // A phrase and its adjectives need more room than a word and its syllables.
    phrase->fontSize = 14;
    GridLayout& grid = *pills->object->Get<GridLayout>();
    grid.cellSize = {78, 38};
    grid.constraintCount = 2;
    grid.spacing = {8, 8};
    pills->model->Find("Text")->Get<Label>()->fontSize = 15;
  }
  words = kit::Deck<CompleteWord>(variant->words, kit::WhenSpent::KeepLast);
}

void Game::Deal() {
  current = words.Take(LevelNumber());
  kit::SetPicture(*card, Picture(PictureOf(current.id)));
  phrase->text = HiddenText(*variant, current);
  std::vector<Group> offered = OfferedWith(current.answer);
  Random::Shuffle(offered);
  for (Group group : offered) {
    // The index is not reset between boards: after three pills with colours 0, 1 and 2, the next
    // board goes on from 3, wrapped at the palette's length.
    const Color color = theme::kLightColors[colorIndex];
    colorIndex = (colorIndex + 1) % Count(theme::kLightColors);
    pills->Deal(std::string(NameOf(group)), [&](Object& pill) {
      kit::SetText(pill, LabelOf(*variant, group));
      kit::SetColor(pill, color);
    });
  }
  options->alpha = 0;
}

Task Game::Ask() {
  ShowBoard();
  co_await Seconds(0.2f);
  pills->Freeze();
  // The wait is the value that Instruct returns, so the pieces unlock after it has passed, and the
  // pills turn visible half a second later.
  co_await Seconds(Instruct(variant->instruction));
  Unlock();
  // For a phrase nothing more is said here; its own clip is played by Validate after the right
  // drop.
  if (variant->spanishWords) Say({Sound(current.id)});
  co_await Seconds(0.5f);
  options->alpha = 1;
}

void Game::PlayOption(const std::string& name) {
  // Turns the pill's name back into its group by searching the groups on offer; a name that is not
  // among them plays nothing.
  for (Group group : OfferedWith(current.answer)) {
    if (NameOf(group) != name) continue;
    if (variant->spanishWords) {
      Say({kit::WordTable::SyllableClip(LabelOf(*variant, group), {})});
    } else {
      Say({Sound(KeyOf(group))});
    }
  }
}

void Game::Validate(kit::Piece& piece, Object& /*zone*/) {
  const bool right = piece.object->name == NameOf(current.answer);
  // Wrong drops are recorded too, under the card of the right answer. The board then stays
  // unlocked, so the child can try again.
  Record(Text(current.id).ToLower().Utf8(), right, kit::CardNamed(variant->CardOf(current.answer)));
  if (!right) {
    PlayWrong();
    return;
  }
  // No other piece is judged once the gap is filled.
  Lock();
  piece.object->Destroy();
  phrase->text = CompletedText(*variant, current);
  std::vector<kit::Clip> clips;
  if (!variant->spanishWords) clips.push_back(Sound(fmt::format("p_{}", current.id)));
  Win(PlayRight(clips) + 1);
}

// With the row as a template argument the lambda needs no capture, and each instantiation reads
// its own row.
template <int Row>
void RegisterRounds() {
  kit::WordRounds::Register(std::string(Variants()[Row].slug),
                            [] { return Rounds(Variants()[Row]); });
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug, {.build = BuildScene},
                        [](const Variant& variant, Activity& entry) {
                          if (variant.spanishWords) entry.prepare = Game::PlayInSpanish;
                          entry.cards = variant.Cards();
                          entry.hubs = {{CatalogueList::hubsWYJ20, std::string(variant.slug)}};
                          entry.books = {TQMODE::WYJ20};
                        });
  // One call for each row of Variants(); a row added to the table needs its own call here to have
  // its rounds registered.
  RegisterRounds<0>();
  RegisterRounds<1>();
  RegisterRounds<2>();
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::complete_word
