/*
 * Runs the article games, with one scene and one class serving every entry of the variants table.
 * Prepare looks up the variant by the activity's slug, and all later steps read their levels,
 * texts and cards from it. Each turn draws a word, shows its phrase with a gap and deals a tile
 * per article of the level. The tiles and the phrase's holder are named after articles, and the
 * drop check rests on that match.
 */
#include "games/grammar/identify_article/identify_article.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "core/texts.h"
#include "platform/base/strings.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::identify_article {
namespace {

using Game = Challenge_LIN_VIS_Identify_Article_1;

/// Words whose phrase speaks of several, though their own card shows one or too few.
const std::map<std::string, std::string> kPluralPictures{
    {"sheep_s", "flock"}, {"horse", "horse_s"}, {"banana", "bananas"}};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Library);
  Game& game = board.Add<Game>();
  game.card = theme::AddCard(board.area, "Card", {.y = 0.74f, .w = 110, .h = 110}).object;
  game.phraseText = board.DropText({.y = 0.39f, .w = -24, .h = 48}, 17);
  game.tiles = board.Pills({.y = 0.16f, .h = 30}, {.cell = {39, 28}, .columns = 4, .spacing = 4},
                           {.size = 13, .radius = 8});
  game.fx = AddStarBurst(*game.phraseText->object);
  kit::Piece& tile = kit::MakePiece(*game.tiles->model);
  tile.onPress.Bind(game, &Game::PlaySound);
  tile.onDrop.Bind(game, &Game::OnDrop);
}

/// A card for each article, which expects as many questions as there are words that take it.
CardRows CardsOf(const Variant& variant) {
  // A set, because a word may be listed in two levels but is one question. In the first variant UN
  // has eight rows, with "sun" twice, so its card "UAC_IDA1UN" expects seven.
  std::map<Articles, std::set<std::string>> questions;
  for (const WordArticle& word : variant.words) {
    questions[word.article].insert(word.wordId);
  }
  CardRows rows{.general = "CAC_" + variant.cardCode};
  for (const auto& [article, wordIds] : questions) {
    rows.unique.push_back({variant.CardOf(article), Count(wordIds)});
  }
  return rows;
}

}  // namespace

void Game::Prepare() {
  // Must come first, since the rest reads the variant. The pointer refers to the constant table,
  // which outlives the game.
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  std::vector<int> goals;
  for (const ArticleLevel& level : variant->levels) {
    goals.push_back(level.timesToWin);
  }
  levels = Levels(goals);
  words = kit::Deck<WordArticle>(variant->words);
  colorIndex = Random::Range(0, Count(theme::kLightColors));
  firstDelay = 0.7f;
  PlayMusic("babys_adventure");
}

void Game::Deal() {
  current = words.Take(currentLevel + 1);
  phraseText->text = variant->HiddenPhrase(current);
  // Gives the holder the name of the right tile, which is what Fits and the hint go by. It has to
  // be renewed with every word.
  phraseText->object->Parent()->name = NameOf(current.article);
  kit::SetPicture(*card, CurrentPicture());
  DealTiles();
}

Task Game::Ask() {
  // Not waited for: the tiles can be dragged while the instruction is still being spoken.
  GiveInstruction();
  ShowBoard(0.5f);
  co_await Seconds(0.2f);
  tiles->Freeze();
  Unlock();
  co_await Seconds(0.2f);
  Hint(tiles->Find(NameOf(current.article)), phraseText->object);
}

Asset<Sprite> Game::CurrentPicture() const {
  const auto plural = kPluralPictures.find(current.wordId);
  const std::string& name = plural == kPluralPictures.end() ? current.wordId : plural->second;
  const int number = current.wordId == "banana" ? 1 : Random::Range(2, 4);
  // Not every word has a picture for the number drawn, so a missing one falls back to number 1:
  // without "horse_s_2" the card shows "horse_s_1".
  const Asset<Sprite> sprite = vfs.Get<Sprite>(fmt::format("{}_{}", name, number));
  return sprite ? sprite : Picture(name + "_1");
}

void Game::DealTiles() {
  // In that level the article stands in the middle of the phrase.
  const bool capitalize = variant->form != Form::InPhrase || currentLevel != 1;
  for (const Articles article : variant->levels[currentLevel].tiles) {
    const Text text = AsciiLower(NameOf(article));
    Object& tile = tiles->Deal(NameOf(article));
    kit::SetText(tile, capitalize ? text.Capitalized() : text);
    // The index runs on from turn to turn, so an article is not tied to a colour; the remainder
    // keeps it within the palette.
    kit::SetColor(tile, theme::kLightColors[colorIndex++ % Count(theme::kLightColors)]);
  }
}

void Game::GiveInstruction() {
  if (!variant->instruction.empty()) {
    Instruct(variant->instruction);
    return;
  }
  // Without a fixed instruction, one is put together from the level's tiles. With EL and LA the
  // banner ends in "EL-LA." and the voice says the sentence, then each article.
  const char* id =
      currentLevel == 0 ? "companion_complete_with_article" : "companion_complete_with_articles";
  std::vector<kit::Clip> clips{Sound(id)};
  std::vector<Text> names;
  for (const Articles article : variant->levels[currentLevel].tiles) {
    names.emplace_back(NameOf(article));
    clips.push_back(Sound(NameOf(article)));
  }
  Banner().SetLinesByLeght(Texts::GetTextActivities(id) + " " + Text::Join(names, "-") + ".");
  Banner().ShowMessage(0);
  Say(clips);
}

void Game::OnDrop(kit::Piece& tile, Object& zone) {
  // Recorded on the card of the article asked for, not the one dragged, so a wrong drop counts
  // against the article the child missed.
  Record(current.wordId, tile.Fits(zone), kit::CardNamed(variant->CardOf(current.article)));
  if (!tile.Fits(zone)) {
    PlayWrong();
    return;
  }
  Lock();
  phraseText->text = variant->CompletedPhrase(current);
  fx->Play();
  // A single word is voiced as two clips, article then word. A phrase has one clip of its own and
  // gets a longer wait, 5 instead of 3.
  if (variant->form == Form::BeforeWord) {
    PlayRight({Sound(NameOf(current.article)), Sound(current.wordId)});
    Win(3);
  } else {
    PlayRight({Sound("p_" + current.wordId)});
    Win(5);
  }
}

void Register() {
  // The variants share languages and scene; the function below fills in what differs. Only the
  // BeforeWord variant has a tutorial.
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.languages = {LANGUAGE::ES}, .build = BuildScene},
                        [](const Variant& variant, Activity& entry) {
                          entry.haveTutorial = variant.form == Form::BeforeWord;
                          entry.cards = CardsOf(variant);
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::identify_article
