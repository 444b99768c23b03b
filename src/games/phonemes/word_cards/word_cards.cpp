/*
 * Runs a game in which the child drags letter pieces into the gaps of a word. Deal picks a word of
 * the current level and lays out the pieces, the word's cards and the thing; Ask then shows the
 * board, hints at one gap and unlocks it. A drop or a miss leads to Fill or to Wrong, and the last
 * Fill starts Complete, which ends in Win. The open gaps are kept in the scene itself: a gap bears
 * the name of the piece it needs until Fill renames it, and OnDrop, OpenGaps and the hint go by
 * that name.
 */
#include "games/phonemes/word_cards/word_cards.h"

#include "ar/content_choices.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "challenges/widgets/feedback/ui_particle_system_fx.h"
#include "content/clips.h"
#include "content/sounds_handler.h"
#include "content/word_assets.h"
#include "content/word_objects.h"
#include "core/country.h"
#include "core/setting_keys.h"
#include "core/texts.h"
#include "experiences/effects/props.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/rect_transform.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::word_cards {
namespace {

using Game = Challenge_LIN_VIS_Vowel_Sequence_Cards_1;

constexpr char kTryAgain[] = "companion_oh_try_again";
// The name of a gap once it is filled. An open gap is named after a single capital, so the two
// cannot be confused.
constexpr char kFilled[] = "Filled";
constexpr float kNumberGridSeconds = 3;
constexpr float kIdleDelay = 1;
// Limits of a piece's width in design units. The lower one applies to the consonant boards alone.
constexpr float kLargestPiece = 40;
constexpr float kSmallestPiece = 24;
/// The things that a finished number word brings, all of one kind.
constexpr std::string_view kGridThings[] = {"sheep",  "bee",   "rabbit", "chair",
                                            "carrot", "clock", "frog"};

/// Each piece of a board in a colour of its own.
Color ColorOf(const Text& letter) {
  // Vowels and consonants share colours, A and M both being blue, which works because a board
  // holds only one of the two sets. Within a set no colour comes twice. The keys are plain
  // capitals, so an accented or small letter would get the ink colour.
  static const std::map<Text, Color> colors{
      {"A", theme::kBlue},   {"E", theme::kYellow}, {"I", theme::kGreen},  {"O", theme::kRed},
      {"U", theme::kPurple}, {"M", theme::kBlue},   {"P", theme::kYellow}, {"S", theme::kGreen},
      {"L", theme::kRed},    {"B", theme::kPurple}, {"T", theme::kMagenta}};
  const auto found = colors.find(letter);
  return found == colors.end() ? theme::kInk : found->second;
}

// Builds the board and fills the references that the game's methods later use without a null
// check.
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& stage = *theme::AddPanel(board.area, "ObjectPanel", {.y = 0.76f, .w = 150, .h = 112},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = 16})
                       .object;
  stage.Add<Button>().onClick.Bind(game, &Game::SayName);
  game.objectView = theme::AddView3D(stage, "Object", {.w = -8, .h = -8});
  game.objectSound = stage.Add<AudioSource>();
  // PlayIdle and ShowGrid start this source from code, once there is a noise to play.
  game.objectSound->playOnWake = false;
  game.burst = AddStarBurst(stage);
  game.wordRow = theme::AddRow(board.area, "Word", {.y = 0.42f, .h = 70}).object;
  // The cell size, spacing and five columns given here are only a start: DealPieces sets them
  // again for each word from the board's width and the number of pieces.
  game.pieces = &board.Pills({.y = 0.14f, .h = 76}, {.cell = {40, 60}, .columns = 5, .spacing = 6},
                             {.size = 22, .radius = 8});
  // The handlers are bound once, on the model, and not on each piece that DealPieces deals.
  kit::Piece& piece = kit::MakePiece(*game.pieces->model);
  piece.onPress.Bind(game, &Game::SayPiece);
  piece.onDrop.Bind(game, &Game::OnDrop);
  piece.onMiss.Bind(game, &Game::OnMiss);
}

}  // namespace

void Game::Prepare() {
  variant = &kit::VariantOf(Variants(), Slug(), &Variant::slug);
  // Three levels of equal length: 2, 2 and 2 words, or 3, 3 and 3 where the variant asks for
  // three. Register counts the same three levels for its cards.
  levels = {variant->wordsPerLevel, variant->wordsPerLevel, variant->wordsPerLevel};
  options = OptionsOf(variant->slug, Country::FromChile());
  pieceOrder = variant->pieces;
  // A right number lays out a grid of one of these things, which no board shows.
  if (variant->numbers) {
    // ShowGrid picks the kind at random only when a word is done, so each of the seven is made
    // beforehand.
    for (const std::string_view thing : kGridThings)
      WordObjects::CreateExperience(thing, {.vfs = &vfs, .container = kit::HeldReady(*object)});
  }
  // The bubbles of sight words would cover the thing.
  if (Settings::GetInt(SettingKeys::SIGHT_WORD) == 1 && ContentChoices::Instance().SWBoolChecker) {
    ContentChoices::Instance().SWBoolChecker = false;
    // Remembers that this game did the switching, so that OnDestroy leaves a checker that was
    // already off as it was.
    sightWordsOff = true;
  }
}

void Game::OnDestroy() {
  // The exchange clears the flag as it reads it, so the checker is switched back on at most once.
  if (std::exchange(sightWordsOff, false)) ContentChoices::Instance().SWBoolChecker = true;
  WordGame::OnDestroy();
}

// Chooses the word and lays it out. The order matters: `current` and `shown` come first because
// the later steps read them, and DealPieces runs before DealWord, which takes its card size from
// the pieces.
void Game::Deal() {
  // `dealtLevel` starts at -1, so the first deal also fills the list. Within a level the shuffled
  // list is kept, and its words come one after another.
  if (dealtLevel != currentLevel) {
    dealtLevel = currentLevel;
    levelOptions.clear();
    for (const Option& option : options) {
      if (option.level == LevelNumber()) levelOptions.push_back(option);
    }
    Random::Shuffle(levelOptions);
    indexWord = 0;
  }
  // The remainder starts the list over when a level deals more words than it has. The count is the
  // divisor, so a level must have at least one word.
  current = At(levelOptions, indexWord++ % Count(levelOptions));
  shown = ShownName(current);
  piecesFilled = 0;
  doneWrong = false;
  DealPieces();
  DealWord();
  ShowObject();
  instruction = Instruction();
}

// Sizes the pieces for the board and deals them in a row. The shuffle changes `pieceOrder` itself,
// so each word of the last level starts from the order of the one before.
void Game::DealPieces() {
  // On the last level the pieces come in a new order for every word.
  if (currentLevel == levels.Count() - 1) Random::Shuffle(pieceOrder);
  const int n = Count(pieceOrder);
  // The sizes follow the board's width, up to what leaves the thing and the word their room.
  const float row = 0.8f * AreaWidth();
  if (variant->consonants) {
    // Six consonants take the board's width, each no narrower than a finger.
    const float wide = 0.92f * AreaWidth();
    // With an area 300 wide, `wide` is 276: six pieces get 0.85 * 276 / 6 = 39.1 each and gaps of
    // 5.5, while four pieces would get 58.7 and are held at 40, with gaps of 8. The spacing
    // divides by n - 1, so a board needs at least two pieces.
    pieceSize.x = std::clamp(0.85f * wide / n, kSmallestPiece, kLargestPiece);
    pieceSpacing = std::min(0.1f * wide / (n - 1), 8.0f);
  } else {
    // With an area 200 wide, `row` is 160, so a vowel is 30.4 wide, 45.6 high and has gaps of
    // about 4.
    pieceSize.x = std::min(0.19f * row, kLargestPiece);
    pieceSpacing = 0.13f * pieceSize.x;
  }
  pieceSize.y = 1.5f * pieceSize.x;
  GridLayout& grid = *pieces->object->Get<GridLayout>();
  grid.cellSize = Vec2(theme::Units(pieceSize.x), theme::Units(pieceSize.y));
  grid.spacing = Vec2(theme::Units(pieceSpacing));
  // One column for each piece keeps them in a single row, be they four, five or six.
  grid.constraintCount = n;
  for (const Text& letter : pieceOrder) {
    Object& piece = pieces->Deal(letter);
    kit::SetText(piece, letter);
    kit::SetColor(piece, ColorOf(letter));
  }
}

// Adds one card for each character, in order, to a row that must be empty: Fill takes a card's
// place among its siblings as the index of its letter.
void Game::DealWord() {
  const std::vector<int> gaps = GapsOf(current);
  const int length = shown.Length();
  Vec2 card = pieceSize;
  float spacing = pieceSpacing;
  // Long words get narrower cards, never wider than the pieces. With an area 300 wide, the eight
  // letters of "Sombrero" get at most 240 / 8.5 = 28.2 each, and the spacing shrinks with them.
  if (length >= 6) {
    card.x = std::min(0.8f * AreaWidth() / (length + 0.5f), card.x);
    card.y = 1.5f * card.x;
    spacing = 0.13f * card.x;
  }
  wordRow->Get<RowLayout>()->spacing = theme::Units(spacing);
  for (int i = 0; i < length; ++i) {
    const theme::Place place{.w = card.x, .h = card.y};
    if (std::ranges::find(gaps, i) != gaps.end()) {
      // The zone is named after the plain capital, so the ó of "León" makes a gap named "O", which
      // the piece O fits.
      Image& gap = theme::AddDropZone(*wordRow, PieceLetter(shown[i]), place, theme::kInk);
      // Empty until Fill finds it by the name "Text" and writes the letter.
      theme::AddLabel(*gap.object, "Text", {}, {.w = -2, .h = -4},
                      {.size = 22, .color = kWhite, .font = Typeface::PrintBold});
      continue;
    }
    theme::Pill letter = theme::AddPill(*wordRow, fmt::format("Letter{}", i), shown[i], place,
                                        {.color = theme::kInk, .size = 22, .radius = 8});
    letter.label.color = kWhite;
    letter.object.Add<Button>().onClick.Bind(*this, &Game::SayLetterAt, i);
  }
}

// Puts the word's thing on the stage. A numeral without a prefab leaves the stage empty, which is
// why PlayIdle and Complete look at the child count before they take a child.
void Game::ShowObject() {
  objectView->ClearStage();
  Object& stage = objectView->Stage();
  const ExperienceDataObj placement{
      .scale = Vec3(1), .rotation = WordObjects::FacingChild(current.slug, current.turn)};
  if (current.location == Location::InAppNumber) {
    const Asset<ObjectTemplate> number =
        WordAssets::GetLetterPrefab(fmt::format("number_{}", current.slug));
    if (number) number->Instantiate(stage).SetLocalEuler(placement.rotation);
  } else {
    Object& thing = WordObjects::CreateExperience(
        current.slug,
        {.vfs = &vfs, .container = stage, .normalizeId = false, .placement = placement});
    // The sun's taps would open the planet's layers.
    for (const Ref<ShowEarthLayer>& tap : thing.GetAllInChildren<ShowEarthLayer>(Search::All))
      tap->DestroyComponent();
    for (const Ref<HideEarthLayer>& tap : thing.GetAllInChildren<HideEarthLayer>(Search::All))
      tap->DestroyComponent();
  }
  objectView->FrameThing(1);
}

void Game::PlayIdle() {
  Object& stage = objectView->Stage();
  if (!current.idle || stage.ChildCount() == 0) return;
  // The last word's thing may still be there, on its way out, before this one.
  const Ref<SoundsHandler> handler = stage.Child(stage.ChildCount() - 1).Get<SoundsHandler>();
  if (!handler) return;
  objectSound->clip = handler->GetRandomSound();
  if (objectSound->clip) objectSound->PlayDelayed(kIdleDelay);
}

// Divides the width by the size of one design unit, so that the layout can reckon in design units
// and convert back with theme::Units.
float Game::AreaWidth() const {
  return board->object->Rect().Width() / theme::Units(1);
}

std::string_view Game::Instruction() {
  if (variant->consonants) return "companion_completed_word_draggin_consonant";
  if (variant->numbers) return "companion_completed_word_draggin_vowels";
  // 3 - indexInst turns 1 into 2 and 2 into 1. Each call moves it on, so Deal calls this once for
  // a word and keeps the result for Ask.
  const int index = std::exchange(indexInst, 3 - indexInst);
  return index == 1 ? "companion_completed_word_draggin_1" : "companion_completed_word_draggin_2";
}

Task Game::Ask() {
  ShowBoard(0.3f);
  PlayIdle();
  co_await Seconds(0.1f);
  const std::vector<Ref<Object>> open = OpenGaps();
  // The hint shows the rightmost open gap and the piece of the same name: for "Conejo", with its
  // gaps at 1, 3 and 5, that is the last o and the piece O.
  if (!open.empty()) {
    const Ref<Object> piece = pieces->Find(open.back()->name);
    if (piece) Hint(piece, open.back());
  }
  Unlock();
  Instruct(instruction);
}

std::vector<Ref<Object>> Game::OpenGaps() const {
  std::vector<Ref<Object>> open;
  for (Object* card : wordRow->Children()) {
    // The collider tells a gap from a letter card, and the name tells an open gap from a filled
    // one. The row's child order gives left to right.
    if (card->Get<Collider2D>() && card->name != kFilled) open.emplace_back(*card);
  }
  return open;
}

void Game::ClearGame() {
  WordGame::ClearGame();
  // Stops a running Wrong or Complete first, so that it does not go on with a board whose cards
  // and thing are gone.
  answer.Stop();
  objectSound->Stop();
  wordRow->DestroyChildren();
  objectView->ClearStage();
}

void Game::OnDrop(kit::Piece& piece, Object& target) {
  EndHint();
  // A drop on something outside the word's row, or on a gap already filled, counts as wrong, just
  // like a piece that does not fit.
  const bool gap = target.Parent() == wordRow.Get() && target.name != kFilled;
  if (!gap || !piece.Fits(target)) {
    answer = Run(Wrong());
    return;
  }
  Fill(target, piece.object->name);
}

void Game::OnMiss() {
  EndHint();
  answer = Run(Wrong());
}

// Turns an open gap into a letter in the piece's colour. The collider is only disabled, not
// removed, so the new name is what takes the gap out of OpenGaps.
void Game::Fill(Object& gap, const Text& piece) {
  const int index = gap.SiblingIndex();
  gap.name = kFilled;
  gap.Get<Collider2D>()->SetEnabled(false);
  gap.Get<Image>()->color = ColorOf(piece);
  Label& label = *gap.Find("Text")->Get<Label>();
  label.text = FilledLetter(current, index, piece);
  label.color = theme::TextOn(ColorOf(piece));
  Say({kit::Effect("Touch/card_success")});
  // Counts gaps, not different letters: "Conejo" needs three fills, two of them with O.
  if (++piecesFilled == Count(GapsOf(current))) answer = Run(Complete());
}

Task Game::Wrong() {
  Lock();
  // A word records one failure, at its first wrong drop.
  if (!std::exchange(doneWrong, true))
    Record(current.slug, false, kit::CardNamed(fmt::format("UAC_{}", variant->card)));
  co_await Seconds(Say({kit::Effect("Touch/card_wrong")}));
  // The board opens again once the sound is over and before the message, so the child can go on
  // while it is shown and spoken.
  Unlock();
  Banner().ShowMessageWithAudio(
      Texts::GetTextCompanion(kTryAgain),
      {Clips::GetAudioClip(fmt::format("Companion/{}", kTryAgain), ClipKind::ALL)}, false);
}

// Records a success even after a wrong drop, so such a word leaves both a failure and a success.
// The board stays locked here to the end.
Task Game::Complete() {
  Lock();
  Record(current.slug, true, kit::CardNamed(fmt::format("UAC_{}", variant->card)));
  // Silences the idle noise, so that it does not cover the name.
  objectSound->Stop();
  co_await Seconds(Say({NameClip()}) + 0.2f);
  Object& stage = objectView->Stage();
  if (stage.ChildCount() > 0)
    WordObjects::AnimateExperience(stage.Child(0), current.animation, true);
  co_await Seconds(Say({Congratulations::GetAudioClipRandomCongratulation()}));
  co_await Seconds(1.5f);
  if (variant->numbers) {
    burst->Play();
    // The slug is read as a number, so a variant with `numbers` set must list only words whose
    // slugs are digits, such as "12".
    ShowGrid(std::stoi(std::string(current.slug)));
    co_await Seconds(kNumberGridSeconds);
  }
  Win(0);
}

void Game::ShowGrid(int count) {
  objectView->ClearStage();
  Object& stage = objectView->Stage();
  const std::string_view thing = kGridThings[Random::Range(0, std::ssize(kGridThings))];
  const std::vector<int> rows = GridRows(count);
  // Each thing keeps the size that the word book gives it; the cells take the size of the first.
  std::optional<float> pitch;
  Ref<SoundsHandler> firstSounds;
  float y = 0;
  for (int row = 0; row < Count(rows); ++row) {
    Object& line = Object::Create(fmt::format("Row {}", row + 1), stage);
    for (int cell = 0; cell < rows[row]; ++cell) {
      Object& box = Object::Create(fmt::format("Box {}", cell + 1), line);
      Object& copy = WordObjects::CreateExperience(thing, {.vfs = &vfs, .container = box});
      copy.SetLocalPosition(Vec3(0));
      copy.SetLocalEuler({0, 180 + static_cast<float>(Random::Range(-30, 30)), 0});
      // The first copy sets the pitch for the whole grid, measured after its turn: one 2 wide and
      // 3 high gives 1.15 * 3 = 3.45. When nothing is drawn, the pitch is 1.
      if (!pitch) {
        firstSounds = copy.Get<SoundsHandler>();
        const std::optional<Bounds> drawn = theme::DrawnBounds(copy);
        pitch = drawn ? 1.15f * std::max(drawn->Size().x, drawn->Size().y) : 1.0f;
      }
      // Centres the row on zero: three cells stand at -1, 0 and 1 pitches, two at -0.5 and 0.5.
      box.SetLocalPosition({(cell - (rows[row] - 1) / 2.0f) * *pitch, 0, 0});
    }
    line.SetLocalPosition({0, y, 0});
    y += pitch.value_or(1);
  }
  objectView->FrameThing(0.85f);
  // The first thing of the grid makes its noise once.
  if (firstSounds) objectSound->PlayOneShot(firstSounds->GetSound(0));
}

// Picks the voice by location: "lion" and the numerals return a teacher's clip, while "sheep"
// leaves the switch and takes the word's own sound.
kit::Clip Game::NameClip() const {
  switch (current.location) {
    case Location::InAppNumber:
      return Clips::GetAudioClipTeacherNumber(current.slug);
    case Location::InApp:
      return Clips::GetAudioClipTeacherExperience(current.slug);
    case Location::InBundle:
      break;
  }
  return Sound(current.slug);
}

void Game::SayName() {
  // Taps count only while the game is asking, so the name does not break into the sounds of
  // Complete.
  if (IsAsking()) Say({NameClip()});
}

void Game::SayPiece(const std::string& letter) {
  Say({kit::WordTable::LetterSoundClip(Text(letter))});
}

void Game::SayLetterAt(int index) {
  if (!IsAsking()) return;
  // Passes the whole word in small letters along with the index, so the sound is looked up at its
  // place in the word.
  Say({kit::WordTable::LetterSoundClip(Clips::LetterSoundAt(shown.ToLower(), index))});
}

// Carries the variant's index as a template argument, which gives each variant a function of its
// own that takes no arguments.
template <size_t Index>
std::vector<kit::WordRound> RoundsOf() {
  return Rounds(At(Variants(), Index).slug);
}

void Register() {
  kit::RegisterVariants(Variants(), &Variant::slug,
                        {.build = BuildScene, .prepare = Game::PlayInSpanish},
                        [](const Variant& variant, Activity& entry) {
                          // Three levels of `wordsPerLevel` words, in step with the levels that
                          // Prepare sets.
                          entry.cards = OneCard(variant.card, 3 * variant.wordsPerLevel);
                          if (variant.hub.empty()) return;
                          entry.hubs = {{CatalogueList::hubsTQ, std::string(variant.hub)}};
                        });
  // Registers the rounds of variants 0 to 4. The 5 below must follow the size of Variants(), or an
  // added variant has no rounds.
  [&]<size_t... Index>(std::index_sequence<Index...>) {
    (kit::WordRounds::Register(std::string(At(Variants(), Index).slug), RoundsOf<Index>), ...);
  }(std::make_index_sequence<5>());
}

const Activities::Registration kRegistration(Register);

}  // namespace brinko::word_cards
