/*
 * Plays six word games, each callback acting only while its game is asking. Five of them answer by
 * dragging an option to a target through DragOption, which leaves the choice of piece to
 * play.Choose. The plurals player decides on a mistake by itself, because it types a word or taps
 * a pair of cards.
 */
#include "games/grammar/articles/associate_articles.h"
#include "games/grammar/articles/definite_indefinite.h"
#include "games/grammar/conjunctions/conjunctions.h"
#include "games/grammar/diminutives/diminutives.h"
#include "games/grammar/plurals/plurals.h"
#include "games/grammar/synonyms/synonyms.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

// The dealt options are read afresh on each call, and right is the name of the correct one. The
// closing wait is part of every answer, so callers add none after it.
void DragOption(drive::Play& play, const kit::Dealer& options, std::string_view right,
                Ref<Object> target) {
  play.driver.Drag(play.Choose(options.Dealt(), right), target);
  play.driver.Wait(0.6f);
}

const drive::Player kDefinite({"LIN_VIS_Article_Definite_Indefinite"}, [](drive::Play& play) {
  const auto& game = play.Find<articles::Challenge_LIN_VIS_Article_Definite_Indefinite>();
  if (game.IsAsking()) DragOption(play, *game.options, game.current.correct, game.card);
});

const drive::Player kAssociate({"LIN_VIS_Associate_Articles_1"}, [](drive::Play& play) {
  const auto& game = play.Find<articles::Challenge_LIN_VIS_Associate_Articles_1>();
  if (game.IsAsking())
    DragOption(play, *game.options, game.current.correct, game.uiArticleTopText->object);
});

const drive::Player kSynonyms({"LIN_VIS_Identifies_Synonyms_1"}, [](drive::Play& play) {
  const auto& game = play.Find<synonyms::Challenge_LIN_VIS_Identifies_Synonyms_1>();
  if (!game.IsAsking()) return;
  play.driver.Wait(0.6f);
  // The zone serves twice: as the drop target, and through its name as the key of the right
  // option.
  const Ref<Object> zone = game.synonymWord->object->Parent();
  DragOption(play, *game.options, zone->name, zone);
});

const drive::Player kDiminutives({"LIN_VIS_Identify_Diminutive_Words_1"}, [](drive::Play& play) {
  const auto& game = play.Find<diminutives::Challenge_LIN_VIS_Identify_Diminutive_Words_1>();
  // The diminutive names both the option to drag and the card that it is dropped on.
  if (game.IsAsking())
    DragOption(play, *game.options, game.Diminutive(), game.cards->Find(game.Diminutive()));
});

const drive::Player kConjunctions({"LIN_VIS_Identify_Conjunctions"}, [](drive::Play& play) {
  const auto& game = play.Find<conjunctions::Challenge_LIN_VIS_Identify_Conjunctions>();
  if (game.IsAsking())
    DragOption(play, *game.options, game.current.correct, game.uiTextMain->object);
});

const drive::Player kPlurals({"LIN_VIS_Apply_Plural_Words_3"}, [](drive::Play& play) {
  const auto& game = play.Find<plurals::Challenge_LIN_VIS_Apply_Plural_Words_3>();
  if (!game.IsAsking()) return;
  // Asked once, before the levels part, so that the same decision rules the typed word or the pair
  // of cards.
  const bool mistake = play.WantsMistake();
  if (game.CurrentLevel() == 2) {
    const Text word = game.current.GetPluralWord();
    play.driver.Tap(game.pluralCard);
    play.driver.Type(mistake ? word.Reversed() : word);
    return;
  }
  // This is a copy, so dropping the completed cards from it does not touch the game's own list.
  std::vector<Ref<plurals::APW_Card>> left = game.cardsInGame;
  std::erase_if(left, [](const auto& card) { return card->completed; });
  // The search starts after the first card so that it is not paired with itself. Ids must match
  // for a right pair and differ for a mistake: with ids 4, 7, 4 left, a right answer takes the
  // third card and a mistake the second.
  const auto second = std::find_if(left.begin() + 1, left.end(), [&](const auto& card) {
    return (card->id == left.front()->id) != mistake;
  });
  play.driver.Tap(left.front()->object);
  play.driver.Tap((*second)->object);
  play.driver.Wait(1.6f);
});

}  // namespace
}  // namespace brinko
