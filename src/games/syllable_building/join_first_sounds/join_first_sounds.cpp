/*
 * Runs a Spanish syllable game in two phases over three levels. Deal picks an unplayed group and a
 * filler, works out the syllable and dresses the cards, pieces and zone; Ask then reveals the
 * first phase and unlocks it. The pieces report to Validate or OptionWrong, and a right drop sets
 * currentPhase to 2 and starts OptionRightCR, which swaps the first two pictures for the second
 * two. Touched cards come back through the OnTouch methods, and the right one ends the turn with
 * Win. The syllable and the colour mix link both phases, so Deal must set them before anything
 * reads them.
 */
#include "games/syllable_building/join_first_sounds/join_first_sounds.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/palettes.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::join_first_sounds {
namespace {

using Game = Challenge_LIN_VIS_Manipulation_Integration_Syllabic_1;

constexpr CardCode kCard{"ISIPNS1"};
// The spoken instructions of the two phases. Rounds lists both among the clips of a round, so an
// instruction added to the game belongs there too.
constexpr std::string_view kJoin = "companion_join_first_sound_each_image";
constexpr std::string_view kSelect = "companion_now_select_object_syllable_formed";
constexpr float kFade = 0.5f;

/// The first two pictures and their names, as shares of the board's height from its foot and in
/// design units; the row of pieces, the zone that stands just over it, and the arrows between the
/// names and the zone, which on the tablet's shorter board leaves them little room.
constexpr float kFirstAt = 0.8f;
constexpr float kFirstSide = 72;
constexpr float kCaptionGap = 16;
constexpr float kCaptionHeight = 26;
constexpr float kPiecesAt = 0.14f;
constexpr float kPiecesRow = 48;
constexpr float kZoneWidth = 64;
constexpr float kZoneHeight = 52;
// The gap enters kZoneDy: 48 / 2 + 8 + 52 / 2 sets the zone's centre 58 units above the centre of
// the row.
constexpr float kOverPieces = 8;
constexpr float kArrow = 14;
constexpr float kZoneDy = kPiecesRow / 2 + kOverPieces + kZoneHeight / 2;

// "niño mapuche", the word book's name for the indian, no longer begins with i, and would join
// "tn": the magnet's "imán" gives the toucan its "ti" in every country.
constexpr Group kGroups[] = {
    {1, "chair", "bear", "soup"},           {1, "tomato", "igloo", "tiger"},
    {1, "magnifier", "island", "lemon"},    {1, "horse", "eye", "necklace"},
    {2, "umbrella", "hedgehog", "pear"},    {2, "soldier", "grape", "sum"},
    {2, "tray", "blue", "whale"},           {2, "toucan", "magnet", "puppet"},
    {3, "dog", "iguana", "pinata"},         {3, "pencil", "needle", "washer"},
    {3, "watermelon", "ring", "sharpener"}, {3, "finger", "star", "detective"}};

// Four fillers and four groups stand on each level, and a turn uses up one of both, so a level can
// deal at most four turns before its groups run out.
constexpr Filler kFillers[] = {{1, "dog"},       {1, "camel"},    {1, "dolphin"}, {1, "flower"},
                               {2, "crocodile"}, {2, "elephant"}, {2, "guitar"},  {2, "house"},
                               {3, "planet"},    {3, "lizard"},   {3, "sun"},     {3, "robot"}};

Text UCFirst(const Text& text) {
  return text.First().ToUpper() + text.Substring(1);
}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 * 255 + 0.5 is 128, written 80.
// Channels must lie within 0 to 1, since a larger one could print a third digit and spoil the
// code.
std::string Hex(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}", static_cast<int>(color.r * 255 + 0.5f),
                     static_cast<int>(color.g * 255 + 0.5f),
                     static_cast<int>(color.b * 255 + 0.5f));
}

// The result is markup, so cut the text and set its case before tinting, as Deal does; First or
// Substring on the result would cut into the tag.
Text Tinted(const Text& text, Color color) {
  return fmt::format("<color=\"{}\">{}</color>", Hex(color), text.Utf8());
}

// Starts from the present alpha, so a fade that follows another one does not jump. It returns at
// once, and the callers do their own waiting. The tween may outlast the group, hence the test
// inside.
void Fade(Ref<CanvasGroup> group, float to) {
  Tween::Value(group->object, group->alpha, to, kFade, [group](float alpha) {
    if (group) group->alpha = alpha;
  });
}

Captioned AddCaptionedCard(Object& parent, std::string name, float x, float y, float side) {
  ChallengeCard& card = AddAnswerCard(parent, name, {.x = x, .y = y, .w = side, .h = side});
  // The caption hangs below the card's centre by half the card and the gap: with a side of 72 that
  // is 36 + 16 = 52 units. It is 24 units wider than the card to give longer names room.
  Label& caption = theme::AddLabel(
      parent, name + " Name", {},
      {.x = x, .y = y, .w = side + 24, .h = kCaptionHeight, .dy = -side / 2 - kCaptionGap},
      {.size = 17, .font = Typeface::PrintBold});
  // The id and both texts stay empty here; SetCaption fills them on each deal.
  return {.card = card, .caption = caption};
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& area = board.area;

  Object& first = theme::AddBox(area, "First Words");
  game.firstGroup = first.Add<CanvasGroup>();
  // Halfway between the names' foot and the zone's top.
  constexpr float kCaptionFoot = -(kFirstSide / 2 + kCaptionGap + kCaptionHeight / 2);
  // With these sizes the names' foot lies 65 units below the cards' centre and the zone's top 84
  // above the pieces' centre, so the arrows move (84 - 65) / 2 = 9.5 units up from the midpoint of
  // the two heights.
  constexpr float kArrowDy = (kZoneDy + kZoneHeight / 2 + kCaptionFoot) / 2;
  for (int slot = 0; slot < 2; ++slot) {
    game.firstCards[slot] = AddCaptionedCard(first, fmt::format("First {}", slot),
                                             slot == 0 ? 0.27f : 0.73f, kFirstAt, kFirstSide);
    game.arrows.push_back(theme::AddIcon(first, "down",
                                         {.y = (kFirstAt + kPiecesAt) / 2,
                                          .w = kArrow,
                                          .h = kArrow,
                                          .dx = slot == 0 ? -20.0f : 20.0f,
                                          .dy = kArrowDy},
                                         theme::kBlue)
                              .object);
  }

  // The zone is a child of the area, not of the first group, because it outlives that group:
  // OptionRightCR moves it up as the joined syllable while the first pictures fade.
  Image& zone = theme::AddDropZone(
      area, "DropDashed", {.y = kPiecesAt, .w = kZoneWidth, .h = kZoneHeight, .dy = kZoneDy});
  zone.color = kWhite.WithAlpha(0.92f);
  game.zone = zone.object;
  game.zoneGroup = zone.object->Add<CanvasGroup>();
  game.zoneText = theme::AddLabel(*zone.object, "Text", {}, {.w = -8, .h = -6},
                                  {.size = 24, .font = Typeface::PrintBold});
  Object& tick = theme::AddPanel(*zone.object, "Checkmark", {.x = 1, .y = 1, .w = 20, .h = 20},
                                 {.color = theme::kGreen, .radius = theme::kRound})
                     .object.operator*();
  theme::AddIcon(tick, "check", {.w = -6, .h = -6});
  game.checkmark = tick;
  game.burst = AddStarBurst(*zone.object);

  game.pieces =
      board.Pills({.y = kPiecesAt, .h = kPiecesRow}, {.cell = {50, 40}, .columns = 3, .spacing = 8},
                  {.color = kWhite, .size = 22});
  game.piecesGroup = game.pieces->object->Add<CanvasGroup>();
  // The handlers are bound on the model, before anything is dealt, as Deal itself gives a piece no
  // more than its name and text.
  kit::Piece& piece = kit::MakePiece(*game.pieces->model);
  piece.judgedByLastTouched = true;
  piece.onPress.Bind(game, &Game::PlaySyllable);
  piece.onDrop.Bind(game, &Game::Validate);
  piece.onMiss.Bind(game, &Game::OptionWrong);

  Object& second = theme::AddBox(area, "Second Words");
  game.secondGroup = second.Add<CanvasGroup>();
  for (int slot = 0; slot < 2; ++slot) {
    game.secondCards[slot] = AddCaptionedCard(second, fmt::format("Second {}", slot),
                                              slot == 0 ? 0.27f : 0.73f, 0.4f, 80);
  }
  // An empty box that serves as a position. It shares its parent with the zone, so its local
  // position can be used directly as the target of the zone's move.
  game.zoneSecondPlace = theme::AddBox(area, "Zone Second Place", {.y = 0.8f, .w = 64, .h = 52});
}

}  // namespace

std::span<const Group> Groups() {
  return kGroups;
}

std::span<const Filler> Fillers() {
  return kFillers;
}

// Joins the first letters of the two Spanish names, not of the ids: the toucan's t and the i of
// "imán" make "ti".
Text SyllableOf(const Group& group) {
  return (Game::Name(group.first).First() + Game::Name(group.last).First()).ToLower().Trim();
}

bool BeginsWith(std::string_view id, const Text& syllable) {
  const std::vector<Text> syllables = kit::WordTable::SpanishSyllables(id);
  // The whole first syllable must match, so a word beginning with "tin" does not count for "ti".
  // Accents are taken off the word alone, so the syllable has to come without them. A word with no
  // syllables gives false.
  return !syllables.empty() && syllables.front().ToLower().StripAccents() == syllable.ToLower();
}

bool MayStandBeside(const Filler& filler, int level, const Text& syllable) {
  // A filler that begins with the syllable too would leave two right pictures.
  return filler.level == level && !BeginsWith(filler.id, syllable);
}

// Mirrors what Deal can put on the board, through the same MayStandBeside and BeginsWith, so a
// change to the dealing rules there must keep to these helpers for the rounds to stay true.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const Group& group : kGroups) {
    const Text syllable = SyllableOf(group);
    for (const Filler& filler : kFillers) {
      if (!MayStandBeside(filler, group.level, syllable)) continue;
      kit::WordRound& round = rounds.emplace_back(kit::WordRound{
          .label = fmt::format("level {} {} with {}", group.level, group.result, filler.id)});
      for (const std::string_view id : {group.result, filler.id}) {
        round.options.emplace_back(id);
        // The right words are found by the test and not assumed from the group, so a result that
        // does not begin with its syllable shows up as a round with no right word.
        if (BeginsWith(id, syllable)) round.right.emplace_back(id);
      }
      for (const std::string_view id : {group.first, group.last, group.result, filler.id}) {
        round.pictures.push_back(fmt::format("{}_1", id));
        round.clips.emplace_back(id);
      }
      round.clips.emplace_back(kJoin);
      round.clips.emplace_back(kSelect);
    }
  }
  return rounds;
}

// The flags last for the whole play, not for one turn, which is what keeps groups and fillers from
// coming back on later turns.
void Game::Prepare() {
  levels = {2, 2, 2};
  picked.assign(std::size(kGroups), false);
  fillPicked.assign(std::size(kFillers), false);
}

// Returns a copy, so HintAll can pause between names without holding on to the dealer's own list.
std::vector<std::string> Game::PieceNames() const {
  std::vector<std::string> names;
  for (const Ref<Object>& piece : pieces->Dealt())
    names.push_back(piece->name);
  return names;
}

// Covers the hints started by touches and wrong drops. The hints that Ask awaits itself are not in
// this list.
void Game::StopHints() {
  for (TaskHandle& hint : hints)
    hint.Stop();
  hints.clear();
}

void Game::ClearGame() {
  // Hints write to captions and piece labels after their waits, so they stop before the base class
  // clears the turn.
  StopHints();
  TurnGame::ClearGame();
}

void Game::HidePhases() {
  currentPhase = 1;
  for (const Ref<CanvasGroup>& group : {firstGroup, piecesGroup, zoneGroup, secondGroup})
    group->alpha = 0;
  // OptionRightCR switches this group on and the arrows off; both are put back here for the next
  // turn.
  secondGroup->object->SetActive(false);
  for (const Ref<Object>& arrow : arrows)
    arrow->SetActive(true);
}

// Walks the fillers in random order and takes the first that is unplayed and fits. It reads the
// syllable, so Deal must set that first. With no filler left that fits, the result is empty.
std::string Game::GetFillWord() {
  std::vector<int> order(std::size(kFillers));
  for (int i = 0; i < Count(order); ++i)
    order[i] = i;
  Random::Shuffle(order);
  for (const int i : order) {
    if (fillPicked[i] || !MayStandBeside(kFillers[i], LevelNumber(), syllable)) continue;
    fillPicked[i] = true;
    return std::string(kFillers[i].id);
  }
  return {};
}

// Stores both forms of the name but leaves the label alone: Deal shows the first pair's names at
// once and keeps the second pair's blank, so as not to give the answer away in writing.
void Game::SetCaption(Captioned& captioned, const std::string& id, Text colorized, Text plain) {
  captioned.id = id;
  captioned.colorized = std::move(colorized);
  captioned.plain = std::move(plain);
  captioned.card->Set(*object, id, WordPicture(id), false);
  captioned.card->Reset();
  captioned.card->interaction = true;
}

void Game::Deal() {
  HidePhases();
  std::vector<int> open;
  for (int i = 0; i < Count(picked); ++i) {
    // Needs at least one unplayed group on the level, since the pick below is used as an index.
    if (!picked[i] && kGroups[i].level == LevelNumber()) open.push_back(i);
  }
  const int chosen = Random::Pick(open);
  picked[chosen] = true;
  currentGroup = kGroups[chosen];
  syllable = SyllableOf(currentGroup);

  std::array<Color, 2> colors;
  const std::array<std::string_view, 2> firsts = {currentGroup.first, currentGroup.last};
  for (int slot = 0; slot < 2; ++slot) {
    colors[slot] = UIViewsController::GetColorPrimarySecuencial();
    const Text name = UCFirst(Name(firsts[slot]));
    Captioned& captioned = firstCards[slot];
    SetCaption(captioned, std::string(firsts[slot]),
               Tinted(name.First(), colors[slot]) + name.Substring(1), name);
    captioned.card->soundOnly = true;
    captioned.caption->text = name;
  }
  // Mixed from the colours of the two first letters, so this must follow the loop that hands them
  // out.
  mix = UIViewsController::GetColorSecondary(colors[0], colors[1]);

  fillWord = GetFillWord();
  std::vector<std::string> seconds = {std::string(currentGroup.result), fillWord};
  Random::Shuffle(seconds);
  for (int slot = 0; slot < 2; ++slot) {
    // The first syllable is tinted and the others are joined behind it untinted. The list must not
    // be empty, as its front is taken below.
    const std::vector<Text> syllables = kit::WordTable::SpanishSyllables(seconds[slot]);
    Text rest;
    for (size_t i = 1; i < syllables.size(); ++i)
      rest += syllables[i];
    const bool right = BeginsWith(seconds[slot], syllable);
    const Color color = right ? mix : UIViewsController::GetColorSecondarySecuencial({mix});
    Captioned& captioned = secondCards[slot];
    SetCaption(captioned, seconds[slot], Tinted(UCFirst(syllables.front()), color) + rest,
               UCFirst(Name(seconds[slot])));
    captioned.card->correct = right;
    captioned.caption->text = {};
  }

  std::vector<Text> texts = {syllable};
  const std::vector<Text> others = SyllableController::GetRandomSyllables(2, {syllable});
  texts.insert(texts.end(), others.begin(), others.end());
  Random::Shuffle(texts);
  pieceColors.clear();
  for (const Text& text : texts) {
    // The upper-case syllable is the piece's identity: "ti" is dealt as "TI" and shown as "Ti".
    // Ask finds the piece by that name, HintAll looks up its colour by it, and Validate lowers it
    // again to compare.
    const std::string name = text.ToUpper().Utf8();
    // The joined syllable's piece lights in the mix of the two first letters' colours, as the
    // zone and the word that begins with it do; the others in other mixes.
    pieceColors[name] =
        text == syllable ? mix : UIViewsController::GetColorSecondarySecuencial({mix});
    pieces->Deal(name, [&](Object& piece) { kit::SetText(piece, UCFirst(text)); });
  }

  // Undoes what Validate did to the zone in the last turn. Its place and scale are put back in
  // Ask.
  zoneText->text = {};
  zoneText->color = theme::kInk;
  zone->Get<Image>()->color = kWhite.WithAlpha(0.92f);
  checkmark->SetActive(false);
}

Task Game::Ask() {
  co_await Seconds(0.1f);
  pieces->Freeze();
  // Zero stands for "not noted yet". The place is read once, on the first turn, before
  // OptionRightCR has moved the zone; reading it on a later turn would note the second place.
  if (zoneFirstPlace == Vec3(0)) zoneFirstPlace = zone->LocalPosition();
  zone->SetLocalPosition(zoneFirstPlace);
  zone->SetLocalScale(Vec3(1));
  ShowBoard();
  Fade(firstGroup, 1);
  Fade(piecesGroup, 1);
  co_await Seconds(Instruct(kJoin));
  // The zone appears and the board unlocks only after each piece and both pictures have been
  // heard.
  co_await HintAll();
  Fade(zoneGroup, 1);
  Unlock();
  const Ref<Object> right = pieces->Find(syllable.ToUpper().Utf8());
  Hint(right, zone);
}

Task Game::HintAll() {
  // Names are looked up afresh on each step, because a piece may be gone by the time its turn
  // comes.
  for (const std::string& name : PieceNames()) {
    const Ref<Object> piece = pieces->Find(name);
    if (!piece) continue;
    const Ref<Label> label = piece->Find("Text")->Get<Label>();
    label->color = pieceColors[name];
    PlaySyllable(name);
    co_await Seconds(0.9f);
    // The label is tested again, as its piece may have been removed during the wait.
    if (label) label->color = theme::kInk;
  }
  for (Captioned& captioned : firstCards)
    co_await ShowHint(captioned, true);
}

// Holds a reference across the wait, so it must be given a member of firstCards or secondCards,
// never a local. After a hint a second card keeps its plain name, though it began blank.
Task Game::ShowHint(Captioned& captioned, bool speak) {
  captioned.caption->text = captioned.colorized;
  float seconds = 2;
  // A spoken hint lasts as long as its clip but at least a second: 0.6 becomes 1, and 1.4 stays.
  // An unspoken one keeps the 2 seconds, and its caller plays the sound.
  if (speak) seconds = std::max(Say({Sound(captioned.id)}), 1.0f);
  co_await Seconds(seconds);
  captioned.caption->text = captioned.plain;
}

void Game::PlaySyllable(const std::string& piece) {
  Say({kit::WordTable::SyllableClip(Text(piece), {})});
}

// Takes a drop in the first phase only, and both the target and the syllable must be right.
// Nothing is recorded here; the results that count are those of the cards in the second phase.
void Game::Validate(kit::Piece& piece, Object& target) {
  if (currentPhase != 1) return;
  if (target.name != zone->name || Text(piece.object->name).ToLower() != syllable) {
    OptionWrong();
    return;
  }
  Lock();
  EndHint();
  // Hints must end before the piece is destroyed, or HintAll would go on lighting and speaking the
  // pieces over the praise.
  StopHints();
  // From here on, a late drop or miss is ignored by the phase tests in Validate and OptionWrong.
  currentPhase = 2;
  piece.object->Destroy();
  zoneText->text = UCFirst(syllable);
  zoneText->color = mix;
  // The tick grows in a second after the syllable lands.
  checkmark->SetLocalScale(Vec3(0));
  checkmark->SetActive(true);
  Tween::Scale(checkmark, Vec3(1), 0.5f).Delay(1).Easing(Ease::InOutSine);
  burst->Play();
  PlayRight();
  Run(OptionRightCR());
}

// Bound to a piece's miss as well as called from Validate, so it tests the phase for itself.
void Game::OptionWrong() {
  if (currentPhase != 1) return;
  Say({kit::Effect("Touch/card_wrong")});
  // The first two levels replay the hints after a mistake; the third gives the sound alone.
  if (currentLevel < 2) hints.push_back(Run(HintAll()));
}

Task Game::OptionRightCR() {
  Banner().HideMessageNow();
  for (const Ref<Object>& arrow : arrows)
    arrow->SetActive(false);
  Fade(firstGroup, 0);
  Fade(piecesGroup, 0);
  // Covers the half-second fades and the tick, which starts after 1 second and is full at 1.5, so
  // the zone moves only once they are done.
  co_await Seconds(2);
  // The move is not awaited but the scaling is; both take a second, so they run together and the
  // wait covers both.
  Tween::MoveLocal(zone, zoneSecondPlace->LocalPosition(), 1);
  co_await Tween::Scale(zone, Vec3(1.7f), 1);
  co_await Seconds(0.5f);
  checkmark->SetActive(false);
  // The group is switched on while its alpha is still 0 from HidePhases, so it fades in and does
  // not pop up.
  secondGroup->object->SetActive(true);
  Fade(secondGroup, 1);
  co_await Seconds(0.1f);
  co_await Seconds(Instruct(kSelect));
  for (Captioned& captioned : secondCards) {
    captioned.card->Pin();
    co_await Seconds(Say({Sound(captioned.id)}) + 0.6f);
  }
  // Validate locked the board; it opens again only when both new words have been said.
  Unlock();
}

// Compares addresses, so it finds the very card and not one with the same word. Null means that
// the card is in neither pair.
Captioned* Game::CaptionOf(const ChallengeCard& card) {
  for (auto* cards : {&firstCards, &secondCards}) {
    for (Captioned& captioned : *cards) {
      if (&*captioned.card == &card) return &captioned;
    }
  }
  return nullptr;
}

void Game::OnTouchCard(ChallengeCard& card) {
  if (Captioned* captioned = CaptionOf(card)) {
    // Shown without speech, because the word is said on the next line. Kept in the list so that a
    // right drop can stop it.
    hints.push_back(Run(ShowHint(*captioned, false)));
    Say({Sound(captioned->id)});
  }
}

void Game::OnTouchCorrectCard(ChallengeCard& card) {
  Record(card.i18id, true, kCard.Unique());
  // The other picture takes no touch while the next board comes.
  Lock();
  // Set directly and not through ShowHint, so that the first syllable stays coloured until the
  // next deal.
  if (Captioned* captioned = CaptionOf(card)) captioned->caption->text = captioned->colorized;
  // Win gets the length of the spoken word, or 2 seconds if that is longer, so a short clip still
  // leaves time to see the result.
  Win(std::max(PlayRightWord(card.i18id), 2.0f));
}

void Game::OnTouchIncorrectCard(ChallengeCard& card) {
  Record(card.i18id, false, kCard.Unique());
  if (Captioned* captioned = CaptionOf(card)) hints.push_back(Run(ShowHint(*captioned, false)));
  PlayWrongWord(card.i18id);
}

void Register() {
  Activities::Register({.slug = "LIN_VIS_Manipulation_Integration_Syllabic_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .cards = OneCard(kCard, 6),
                        .hubs = {{CatalogueList::hubsTQ, "ZUQ3_MAIS1"}},
                        .books = {TQMODE::ZUQ3}});
  // The rounds go under the same slug as the activity; the two strings must change together.
  kit::WordRounds::Register("LIN_VIS_Manipulation_Integration_Syllabic_1", Rounds);
}

// Built during static initialisation, so Register reaches the catalogue without a call from the
// game's own code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::join_first_sounds
