/*
 * Runs two kinds of board over the same phrases. At level 0 DealSubjectRows lays out rows and
 * CheckSubject counts the subjects found. At level 1 DealPieces scatters halves and decoys, OnDrop
 * records pairs in joined without judging them aloud, and ShowStats turns those records into
 * scored rows. From there OnRetry restarts or OnContinue wins. Deal refills wordsInGame from
 * words, and correctCount is shared by both levels with a different meaning in each.
 */
#include "games/grammar/subject_predicate/subject_predicate.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/ui/grid_layout.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"

namespace brinko::subject_predicate {
namespace {

using Game = Challenge_LIN_VIS_Identify_Subject_Predicate;

constexpr int kPhrasesPerBoard = 3;
// This colour is also state: CheckSubject reads it back from a part to tell whether that subject
// was already counted.
constexpr Color kSubjectColor = theme::kMint;

// The third value is given where the subject is the second segment, as for "twins". Level 1 has 6
// phrases, enough for two boards of 3, and level 2 has 11.
const SubjectPredicateWord kWords[] = {
    {1, "train"},        {1, "twins", 1},    {1, "grandpa"}, {1, "genie"},   {1, "soccer"},
    {1, "magnifier", 1}, {2, "bee"},         {2, "koala"},   {2, "witch"},   {2, "gardener"},
    {2, "fireman"},      {2, "girl"},        {2, "ants"},    {2, "athlete"}, {2, "clock"},
    {2, "penguins"},     {2, "butterflies"},
};

// Phrases whose picture goes by another name. An id that isn't here is used as it is: "ants" gives
// "ant_s_1", while "bee" gives "bee_1".
const std::map<std::string, std::string> kPictures{{"fireman", "firefighter"},
                                                   {"ants", "ant_s"},
                                                   {"athlete", "karate"},
                                                   {"penguins", "penguin"},
                                                   {"butterflies", "butterfly"}};

Object& Part(Object& row, int index) {
  return *row.Find(fmt::format("Part{}", index));
}

// Cuts at the first underscore, so "s_bee" and "bad_bee" both give "bee". A name with no
// underscore comes back whole, since npos + 1 wraps to 0.
std::string PhraseIdOf(const Object& piece) {
  return piece.name.substr(piece.name.find('_') + 1);
}

kit::Dealer& AddRows(Object& area) {
  // Three rows of 58 with two gaps of 6 take 186 of the 190 units of height, so a fourth phrase
  // per board would not fit.
  Object& grid = *theme::AddGrid(area, "Rows", {.y = 0.6f, .h = 190},
                                 {.cell = {168, 58}, .columns = 1, .spacing = 6})
                      .object;
  Object& row = *theme::AddPanel(grid, "Row").object;
  theme::AddPicture(row, "Picture", {}, {.x = 0, .w = 42, .h = 42, .dx = 25});
  for (const int index : {0, 1}) {
    theme::AddPill(row, fmt::format("Part{}", index), {},
                   {.w = 114, .h = 24, .dx = 23, .dy = index == 0 ? 13.5f : -13.5f},
                   {.size = 11, .radius = 7});
  }
  return kit::AddDealer(row);
}

void AddSummary(Game& game, Object& area) {
  Object& summary = theme::AddBox(area, "Summary");
  game.summary = summary;
  Object& score = *theme::AddPanel(summary, "Score", {.y = 0.14f, .w = 84, .h = 28}).object;
  for (int index = 0; index < kPhrasesPerBoard; ++index) {
    game.stars.emplace_back(
        theme::AddIcon(score, "star", {.x = 0, .w = 16, .h = 16, .dx = 13 + 17.0f * index}));
  }
  game.uiTextStars =
      theme::AddLabel(score, "Text", {}, {.x = 1, .w = 26, .dx = -15}, theme::kTitle);
  game.uiButtonRetry =
      theme::AddIconButton(summary, "Retry", "replay", {.y = 0.14f, .w = 32, .h = 32, .dx = -65});
  game.uiButtonRetry->onClick.Bind(game, &Game::OnRetry);
  game.uiButtonEnd = theme::AddIconButton(summary, "End", "next",
                                          {.y = 0.14f, .w = 32, .h = 32, .dx = 65}, theme::kGreen);
  game.uiButtonEnd->onClick.Bind(game, &Game::OnContinue);
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Forest);
  Game& game = board.Add<Game>();
  game.rows = AddRows(board.area);
  AddSummary(game, board.area);

  game.joinPanel = theme::AddBox(board.area, "Join");
  // Nine pieces in two columns make five rows: 5 * 35 + 4 * 5 = 195 of the 196 units.
  game.pieces = board.Pills({.y = 0.59f, .h = 196}, {.cell = {82, 35}, .columns = 2, .spacing = 5},
                            {.color = kWhite, .size = 11, .radius = 8});
  kit::Piece& piece = kit::MakePiece(*game.pieces->model);
  piece.meetsPieces = true;
  piece.onPress.Bind(game, &Game::PlaySound);
  piece.onDrop.Bind(game, &Game::OnDrop);
  game.uiButtonReady = theme::AddIconButton(*game.joinPanel, "Ready", "check",
                                            {.y = 0.1f, .w = 34, .h = 34}, theme::kGreen);
  game.uiButtonReady->onClick.Bind(game, &Game::ShowStats);
}

}  // namespace

// The text holds its segments separated by "/". Their order matters: the two parts as they are
// read, then the decoy.
std::vector<Text> SubjectPredicateWord::GetPhraseSegments() const {
  return Texts::GetTextActivities("isp_p_" + id).Split("/");
}

std::span<const SubjectPredicateWord> Phrases() {
  return kWords;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {2, 2};
  words.assign(std::begin(kWords), std::end(kWords));
  Random::Shuffle(words);
}

void Game::Deal() {
  joinPanel->SetActive(currentLevel == 1);
  summary->SetActive(false);
  joined.clear();
  wordsInGame.clear();
  // The words were shuffled in Prepare, so taking the first free ones gives a random set. The
  // picked flag keeps a phrase off the next board of the level.
  for (SubjectPredicateWord& word : words) {
    if (word.level != currentLevel + 1 || word.picked) continue;
    word.picked = true;
    wordsInGame.push_back(word);
    if (Count(wordsInGame) == kPhrasesPerBoard) break;
  }
  currentLevel == 0 ? DealSubjectRows() : DealPieces();
}

Task Game::Ask() {
  ShowBoard();
  // Waits for as long as the instruction lasts, so taps and drags count only once it has been
  // spoken.
  co_await Seconds(
      Instruct(currentLevel == 0 ? "companion_select_subject" : "companion_join_phrase"));
  Unlock();
}

Asset<Sprite> Game::PictureOf(const SubjectPredicateWord& phrase) const {
  const auto picture = kPictures.find(phrase.id);
  return Picture((picture == kPictures.end() ? phrase.id : picture->second) + "_1");
}

Object& Game::DealRow(const SubjectPredicateWord& phrase, const Text& first, const Text& second) {
  Object& row = rows->Deal(phrase.id);
  kit::SetPicture(row, PictureOf(phrase));
  kit::SetText(Part(row, 0), first);
  kit::SetText(Part(row, 1), second);
  return row;
}

void Game::DealSubjectRows() {
  for (const SubjectPredicateWord& phrase : wordsInGame) {
    const std::vector<Text> segments = phrase.GetPhraseSegments();
    Object& row = DealRow(phrase, At(segments, 0), At(segments, 1));
    for (const int index : {0, 1}) {
      const Ref<Object> part = Part(row, index);
      // The button is added here and not in DealRow, which ShowStats also uses, so the summary
      // rows don't react to taps. phrase is captured by copy because the loop variable refers into
      // wordsInGame, which the next Deal clears.
      part->Add<Button>().onClick.Connect(*this, [this, part, phrase, index] {
        CheckSubject(*part, phrase.id, index == phrase.subjectPosition);
      });
    }
  }
}

// A wrong tap plays its sound and leaves the board open, with no limit on tries.
void Game::CheckSubject(Object& part, const std::string& id, bool isSubject) {
  if (!isSubject) {
    PlayWrong({Sound("p_" + id)});
    return;
  }
  // A subject counts once, however often it is tapped.
  if (part.Get<Image>()->color == kSubjectColor) return;
  kit::SetColor(part, kSubjectColor);
  const float seconds = PlayRight({Sound("s_" + id)});
  if (++correctCount < kPhrasesPerBoard) return;
  // Must be back at 0 before the joining level, where the same counter holds the number of
  // summaries continued.
  correctCount = 0;
  Lock();
  Win(seconds + 1);
}

void Game::DealPieces() {
  uiButtonReady->interactable = false;
  std::vector<std::pair<std::string, Text>> mixed;
  for (const SubjectPredicateWord& phrase : wordsInGame) {
    const std::vector<Text> segments = phrase.GetPhraseSegments();
    mixed.emplace_back("s_" + phrase.id, At(segments, phrase.subjectPosition));
    // With positions 0 and 1, 1 - subjectPosition is the other half. For "bee", at 0, segment 0
    // becomes "s_bee", segment 1 "p_bee" and segment 2 "bad_bee".
    mixed.emplace_back("p_" + phrase.id, At(segments, 1 - phrase.subjectPosition));
    mixed.emplace_back("bad_" + phrase.id, At(segments, 2));
  }
  Random::Shuffle(mixed);
  for (const auto& [name, text] : mixed) {
    kit::SetText(pieces->Deal(name), text);
  }
  pieces->Freeze();
  // Each phrase joined shows its row with its picture: those are held with the board.
  std::vector<Asset<Sprite>> joinedPictures;
  for (const SubjectPredicateWord& phrase : wordsInGame) {
    if (const Asset<Sprite> picture = PictureOf(phrase)) joinedPictures.push_back(picture);
  }
  kit::HoldPictures(*object, joinedPictures);
}

// Takes any two pieces as a pair, right or wrong, and gives no verdict before ShowStats. The
// number of pairs so far picks the colour, so it is read before the new pair is added.
void Game::OnDrop(kit::Piece& dragged, Object& target) {
  Object& piece = *dragged.object;
  const Color color = theme::kLightColors[joined.size()];
  // The target moves to the front first and the dragged piece second, which leaves the two as
  // neighbours with the dragged one ahead.
  for (Object* half : {&target, &piece}) {
    half->SetAsFirstSibling();
    half->Get<kit::Piece>()->Retire();
    kit::SetColor(*half, color);
  }
  pieces->Freeze();
  PlaySound(target.name);

  const auto textOf = [](Object& half) { return half.Find("Text")->Get<Label>()->text; };
  const std::string id = PhraseIdOf(piece);
  const bool hasDecoy = piece.name.starts_with("bad_") || target.name.starts_with("bad_");
  // Three pairs use six of the nine pieces, so a further drop is possible, but it isn't recorded.
  if (Count(joined) < kPhrasesPerBoard) {
    // Piece names are unique, so two pieces with one id and no decoy must be the subject and
    // predicate of that phrase, whichever was dragged. "s_bee" on "p_bee" is right, on "bad_bee"
    // or "p_koala" wrong. The lookup finds its phrase because pieces are named from wordsInGame.
    joined.push_back({*std::ranges::find(wordsInGame, id, &SubjectPredicateWord::id), textOf(piece),
                      textOf(target), !hasDecoy && id == PhraseIdOf(target)});
  }
  uiButtonReady->interactable = Count(joined) == kPhrasesPerBoard;
}

// Reuses the rows of the first level to show the result. A wrong pair keeps the child's texts,
// dragged half first, beside the dragged piece's picture.
void Game::ShowStats() {
  pieces->Clear();
  joinPanel->SetActive(false);
  summary->SetActive(true);
  int score = 0;
  for (const SubjectPredicatJoin& join : joined) {
    if (!join.correct) {
      DealRow(join.phrase, join.textA, join.textB);
      continue;
    }
    ++score;
    const std::vector<Text> segments = join.phrase.GetPhraseSegments();
    // A right pair is written in the phrase's own order, even if the child dragged the predicate
    // onto the subject.
    Object& row = DealRow(join.phrase, segments[0], segments[1]);
    kit::SetColor(Part(row, join.phrase.subjectPosition), kSubjectColor);
  }
  uiTextStars->text = fmt::format("{}/{}", score, kPhrasesPerBoard);
  for (int index = 0; index < Count(stars); ++index) {
    stars[index]->color = index < score ? theme::kYellow : theme::kMist;
  }
  // Here correctCount is 1 when one summary has already been continued, so a score of 2 then asks
  // for "companion_end_2_final".
  Instruct(
      fmt::format("companion_end_{}{}", score, score == 2 && correctCount == 1 ? "_final" : ""));
  // A score of 0 or 1 allows only a retry, 2 allows both buttons, and 3 only going on.
  uiButtonRetry->interactable = score < 3;
  uiButtonEnd->interactable = score > 1;
}

void Game::OnRetry() {
  // Frees the phrases of the level for another deal, those already joined included. Its 11 phrases
  // fill three boards and leave 2 over.
  for (SubjectPredicateWord& word : words) {
    if (word.level == currentLevel + 1) word.picked = false;
  }
  Lock();
  StartGame(1);
}

// Needs no check of the score, because ShowStats enables this button only from 2 upwards.
void Game::OnContinue() {
  ++correctCount;
  Lock();
  Win(PlayRight());
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Identify_Subject_Predicate",
                        .build = BuildScene,
                        .recordsNoAnswers = true});
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::subject_predicate
