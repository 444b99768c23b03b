/*
 * Runs a three-step activity on adjectives: dropping them on character cards, describing one
 * chosen character, then writing a longer text. BuildScene lays out the panels and binds their
 * events; Prepare shuffles the characters, Deal fills the panel of currentLevel, and Ask gives the
 * instruction, shows the hand hint and unlocks. Steps 2 and 3 share Confirm, whose button goes
 * from NotReady through Ready to Download before a press saves a picture of the screen on another
 * thread. FinishPhase waits for that result before the activity moves on or starts again.
 */
#include "games/agreement/adjective_tale/adjective_tale.h"

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/game.h"
#include "challenges/kit/piece.h"
#include "core/texts.h"
#include "platform/base/random.h"
#include "platform/device/gallery.h"
#include "platform/render/frame.h"
#include "platform/render/image_codec.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/linear_layout.h"
#include "shell/hand_hint.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/surfaces.h"

namespace brinko::adjective_tale {
namespace {

using Game = Challenge_LIN_VIS_Qualifying_Adjective_1;

constexpr std::string_view kAlbum = "Brinko";
// Two cards are dealt and each takes its character's 2 adjectives, so 2 x 2 = 4 right drops end
// the step.
constexpr int kRightDropsInStep1 = 4;
// A description must split into more pieces than this: at least 4 here, and 6 in step 3.
constexpr int kWordsInStep2 = 3;
constexpr int kWordsInStep3 = 5;
// Indexed by currentLevel, so the order must follow the steps.
constexpr std::string_view kInstructions[] = {"companion_adj_watch_characters",
                                              "companion_adj_select_characters",
                                              "companion_adj_brief_desc"};
constexpr Color kButtonNormal = theme::kMist;
constexpr Color kButtonReady = theme::kGreen;
constexpr Color kButtonDownload = theme::kBlue;

// Each character needs two adjectives, as a card has two slots and Rounds asks for two. The id
// also names the clip and, with "_1" added, the picture.
const TaleCharacter kCharacters[] = {
    {"grandma", {"gray-haired", "granny"}},
    {"tolvin", {"small", "blonde"}},
    {"wolf", {"big", "hairy"}},
};

/// A character to describe in the second step.
class CharacterButton final : public Component {
 public:
  Ref<Game> game;

  // Hands over the object itself, because its name tells which character was picked.
  void OnPress() { game->Phase2_SetCharacterSelection(*object); }
};

Object& AddConfirm(Object& panel) {
  const theme::TextButton button = theme::AddButton(panel, "Confirm", Texts::GetTextUI("ui_ready"),
                                                    {.y = 0.1f, .w = 96, .h = 34}, kButtonNormal);
  return button.object;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Forest);
  Game& game = board.Add<Game>();

  Object& step1 = theme::AddBox(board.area, "Step1");
  Object& row = *theme::AddRow(step1, "Cards", {.y = 0.68f, .h = 130}, 12).object;
  Image& card = theme::AddDropZone(row, "Card", {.w = 82, .h = 126}, theme::kPurple);
  card.color = kWhite;
  theme::AddPicture(*card.object, "Picture", {}, {.y = 0.7f, .w = 64, .h = 64});
  // Deal and OnDrop find these lines by the names "Slot0" and "Slot1", so the names must change
  // together.
  for (const int slot : {0, 1}) {
    Image& line = theme::AddPanel(*card.object, fmt::format("Slot{}", slot),
                                  {.y = slot == 0 ? 0.3f : 0.1f, .w = -10, .h = 20},
                                  {.color = theme::kMist, .radius = 6, .shadow = false});
    theme::AddLabel(*line.object, "Text", {}, {.w = -4, .h = -2},
                    {.size = 12, .font = Typeface::PrintBold});
  }
  game.cards = kit::AddDealer(*card.object);
  Object& grid = *theme::AddGrid(step1, "Options", {.y = 0.2f, .w = -8, .h = 66},
                                 {.cell = {54, 26}, .columns = 3, .spacing = 4})
                      .object;
  const theme::Pill option = theme::AddPill(grid, "Option", {}, {}, {.size = 12});
  kit::Piece& piece = kit::MakePiece(option.object);
  piece.judgedByLastTouched = true;
  piece.onPress.Bind(game, &Game::PlaySound);
  piece.onDrop.Bind(game, &Game::OnDrop);
  game.options = kit::AddDealer(option.object);

  Object& step2 = theme::AddBox(board.area, "Step2");
  Object& characters = *theme::AddRow(step2, "Characters", {.y = 0.84f, .h = 56}, 8).object;
  const theme::Card button = theme::AddCard(characters, "Character", {.w = 50, .h = 50});
  button.object.Add<CharacterButton>().game = game;
  button.object.Add<Button>().onClick.Bind(*button.object.Get<CharacterButton>(),
                                           &CharacterButton::OnPress);
  game.characterButtons = kit::AddDealer(button.object);
  game.preview = theme::AddCard(step2, "Preview", {.y = 0.6f, .w = 70, .h = 70}).object;
  game.s2_textInput =
      theme::AddField(step2, "Description", Texts::GetTextActivities("adj_write_here"),
                      {.y = 0.35f, .w = -20, .h = 50});
  game.s2_textInput->multiline = true;
  game.s2_textInput->onValueChanged.Bind(game, &Game::Phase2_OnValueChangedTextDesc);
  // Shown until a character is picked: Deal turns it on, Phase2_SetCharacterSelection turns it
  // off.
  game.mask = theme::AddPanel(step2, "Mask", {.y = 0.47f, .w = -12, .h = 124},
                              {.color = kWhite.WithAlpha(0.85f), .shadow = false})
                  .object;
  game.s2_confirmButton = AddConfirm(step2);
  game.s2_confirmButton->Get<Button>()->onClick.Bind(game, &Game::Phase2_OnClickButtonConfirm);

  Object& step3 = theme::AddBox(board.area, "Step3");
  game.s3_textInput =
      theme::AddField(step3, "Description", Texts::GetTextActivities("adj_write_here"),
                      {.y = 0.55f, .w = -20, .h = 110});
  game.s3_textInput->multiline = true;
  game.s3_textInput->onValueChanged.Bind(game, &Game::Phase3_OnValueChangedTextDesc);
  game.s3_confirmButton = AddConfirm(step3);
  game.s3_confirmButton->Get<Button>()->onClick.Bind(game, &Game::Phase3_OnClickButtonConfirm);
  // Deal shows the panel at index currentLevel, so this order is the order of the steps.
  game.panels = {step1, step2, step3};
}

/// The part of the screen that is saved: all but a strip on the right and the banner's sixth at
/// the top. Rows count from the bottom.
Frame::Snapshot Cropped(Frame::Snapshot screen) {
  const int width = std::max(screen.width - 10, 1);
  // The sixth is a whole number of rows: a screen of 1080 by 600 gives a picture of 1070 by 500.
  const int height = std::max(screen.height - screen.height / 6, 1);
  std::vector<Pixel> pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The source row starts at a multiple of the full screen width, not of the cropped one;
    // otherwise the picture would slant.
    const auto row = screen.pixels.begin() + static_cast<ptrdiff_t>(y) * screen.width;
    pixels.insert(pixels.end(), row, row + width);
  }
  return {.width = width, .height = height, .pixels = std::move(pixels)};
}

std::string NewFileName() {
  std::string hex;
  for (int digit = 0; digit < 32; ++digit) {
    hex += "0123456789abcdef"[Random::Range(0, 16)];
  }
  return "brinko_adj_" + hex;
}

}  // namespace

std::span<const TaleCharacter> Characters() {
  return kCharacters;
}

// With pieces at 3, "big hairy wolf" gives 3 and fails, while "a big hairy wolf" gives 4 and
// passes.
bool IsLongEnough(const Text& description, int pieces) {
  // Empty pieces between two blanks count as well.
  return Count(description.Split(" ")) > pieces;
}

void Game::Prepare() {
  Banner().SetPumbiBanner();
  levels = {1, 1, 1};
  taleCharacters.assign(std::begin(kCharacters), std::end(kCharacters));
  Random::Shuffle(taleCharacters);
  // OnDrop tests this count for equality with its goal, so a new game has to begin at 0.
  activityStepCount = 0;
  failedSaves = 0;
}

void Game::Deal() {
  for (int each = 0; each < Count(panels); ++each) {
    panels[each]->SetActive(each == currentLevel);
  }
  if (currentLevel == 0) {
    // Only the first two shuffled characters get a card, but the adjectives of all three are dealt
    // below: of 6 options, 4 have a place and 2 fit neither card.
    for (int each = 0; each < 2; ++each) {
      const TaleCharacter& character = taleCharacters[each];
      cards->Deal(character.id, [&](Object& card) {
        kit::SetPicture(card, Picture(character.id + "_1"));
        // OnDrop writes into the first slot whose text is empty, so both must start blank.
        for (const int slot : {0, 1})
          kit::SetText(*card.Find(fmt::format("Slot{}", slot)), {});
      });
    }
    for (const TaleCharacter& character : taleCharacters) {
      for (const std::string& adjective : character.adjectives) {
        kit::SetText(options->Deal(adjective), Texts::GetTextNameCharacter(adjective).ToLower());
      }
    }
  } else if (currentLevel == 1) {
    for (const TaleCharacter& character : taleCharacters) {
      kit::SetPicture(characterButtons->Deal(character.id), Picture(character.id + "_1"));
    }
    characterButtons->object->SetActive(true);
    preview->SetActive(false);
    mask->SetActive(true);
    s2_confirmButton->SetActive(false);
    s2_textInput->SetText({});
    // Called directly so that the button's state, colour and text are reset even if setting the
    // field raises no change event.
    Phase2_OnValueChangedTextDesc({});
  } else {
    s3_textInput->SetText({});
    Phase3_OnValueChangedTextDesc({});
  }
}

Task Game::Ask() {
  Instruct(kInstructions[currentLevel]);
  co_await Seconds(1);
  if (currentLevel == 0) {
    cards->Freeze();
    options->Freeze();
    Hand(options->object, panels[0], HHMode::DRAG);
  } else if (currentLevel == 1) {
    Hand(characterButtons->object, characterButtons->object, HHMode::CLICK);
  } else {
    Hand(s3_textInput->object, s3_textInput->object, HHMode::CLICK, 3);
  }
  ShowBoard(1);
  Unlock();
}

void Game::Hand(Ref<Object> from, Ref<Object> to, HHMode mode, float seconds) {
  if (hand) UIViewsController::HideHandHint(hand);
  hand = UIViewsController::ShowHandHint(from, to, 2, 25, true, mode);
  if (seconds <= 0) return;
  // The timer remembers the hint it was started for. If another call of Hand has replaced that
  // hint by then, the newer one is left alone.
  Tween::Timer(object, seconds).Then(*this, [this, shown = hand] {
    if (shown && shown == hand) UIViewsController::HideHandHint(hand);
  });
}

void Game::OnDrop(kit::Piece& option, Object& card) {
  // The card's name is matched with the character ids, and the option's name with the adjectives,
  // so judging depends on dealt objects keeping those names.
  const auto character = std::ranges::find(taleCharacters, card.name, &TaleCharacter::id);
  if (character == taleCharacters.end()) return;
  const std::string& adjective = option.object->name;
  // This activity keeps no cards.
  const bool right = std::ranges::count(character->adjectives, adjective) > 0;
  Record(adjective, right, kNoCard);
  if (!right) {
    PlayWrong();
    return;
  }
  if (hand) UIViewsController::HideHandHint(hand);
  for (const int slot : {0, 1}) {
    Object& line = *card.Find(fmt::format("Slot{}", slot));
    // Takes the first empty slot. A right option is removed after its drop, so a card gets no more
    // than its 2 adjectives and the slots suffice.
    if (!line.Find("Text")->Get<Label>()->text.IsEmpty()) continue;
    kit::SetText(line, Texts::GetTextNameCharacter(adjective).ToLower());
    break;
  }
  // Comes after the last use of adjective, which refers to this object's own name.
  option.object->Destroy();
  PlayRight();
  if (++activityStepCount == kRightDropsInStep1) {
    Lock();
    Win(3);
  }
}

void Game::Phase2_SetCharacterSelection(Object& button) {
  if (!IsAsking()) return;
  kit::SetPicture(*preview, Picture(button.name + "_1"));
  preview->SetActive(true);
  characterButtons->object->SetActive(false);
  mask->SetActive(false);
  s2_confirmButton->SetActive(true);
  PlaySound(button.name);
  Hand(s2_textInput->object, s2_textInput->object, HHMode::CLICK, 3);
}

void Game::Readiness(const Text& text, int pieces, ButtonState& state, Object& button) {
  // Runs on each edit, so changing the text after the button has reached Download takes it back to
  // Ready or NotReady, and it must be pressed again before it saves.
  state = IsLongEnough(text, pieces) ? ButtonState::Ready : ButtonState::NotReady;
  kit::SetColor(button, state == ButtonState::Ready ? kButtonReady : kButtonNormal);
  kit::SetText(button, Texts::GetTextUI("ui_ready"));
}

void Game::Phase2_OnValueChangedTextDesc(Text text) {
  Readiness(text, kWordsInStep2, phase2_buttonState, *s2_confirmButton);
}

void Game::Phase3_OnValueChangedTextDesc(Text text) {
  Readiness(text, kWordsInStep3, phase3_buttonState, *s3_confirmButton);
}

void Game::Phase2_OnClickButtonConfirm() {
  Confirm(phase2_buttonState, *s2_confirmButton, "companion_adj_own_desc", 2);
}

void Game::Phase3_OnClickButtonConfirm() {
  Confirm(phase3_buttonState, *s3_confirmButton, "companion_adj_download_desc", 3);
}

// Saving takes two presses. The first, in Ready, only turns the button into a download button; the
// second saves the picture and starts FinishPhase. In NotReady a press does nothing.
void Game::Confirm(ButtonState& state, Object& button, std::string_view savedLine, int step) {
  if (!IsAsking()) return;
  switch (state) {
    case ButtonState::NotReady:
      return;
    case ButtonState::Ready:
      Instruct("companion_adj_very_good_download");
      kit::SetColor(button, kButtonDownload);
      kit::SetText(button, Texts::GetTextUI("ui_download"));
      state = ButtonState::Download;
      return;
    case ButtonState::Download:
      // Disabled and locked before the save starts, so that a further press cannot start a second
      // one.
      button.Get<Button>()->interactable = false;
      Lock();
      const float seconds = Instruct(savedLine);
      DownloadFile();
      Run(FinishPhase(seconds, step));
  }
}

void Game::DownloadFile() {
  Banner().HideMessageNow();
  // The captures are evaluated on the calling thread, so the grab is requested and the name drawn
  // there; only waiting for the frame, cropping, encoding and saving happen on the worker.
  saving = std::async(std::launch::async, [picture = Frame::GrabWhenDrawn(),
                                           name = NewFileName()]() mutable {
             Frame::Snapshot screen;
             try {
               screen = Cropped(picture.get());
             } catch (const std::future_error&) {
               // Waiting for the frame throws this if its promise is dropped unfulfilled; the save
               // then counts as failed.
               return false;
             }
             StraightenAlpha(screen.pixels);
             const std::string png =
                 ImageCodec::EncodePngQuickly(screen.width, screen.height, screen.pixels);
             if (png.empty()) return false;
             const auto bytes =
                 std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
             return Gallery::Save(kAlbum, name, "png", bytes).has_value();
           }).share();
}

Task Game::FinishPhase(float seconds, int step) {
  // Leaves time for the spoken line and half a second more. The get() below then blocks only if
  // the worker is still busy.
  co_await Seconds(seconds + 0.5f);
  // A picture that could not be saved is said to be so, and the tale goes on.
  if (saving.valid() && !saving.get()) {
    ++failedSaves;
    co_await Seconds(Instruct("companion_adj_save_failed"));
  }
  // Step 2 ends through Win. Step 3 counts its win itself and starts the game again one second
  // after the closing line's length.
  if (step == 2) {
    PlayRight();
    Win(4);
    co_return;
  }
  Banner().HideMessageNow();
  CountWin();
  StartGame(Instruct("companion_adj_very_good_context") + 1);
}

// Makes one round for each character. All 6 adjectives are options in each, 2 of them right, and
// the clips are those 6 plus the character's own id, 7 in all.
std::vector<kit::WordRound> Rounds() {
  std::vector<kit::WordRound> rounds;
  for (const TaleCharacter& character : kCharacters) {
    kit::WordRound& round = rounds.emplace_back(kit::WordRound{.label = character.id});
    for (const TaleCharacter& each : kCharacters) {
      for (const std::string& adjective : each.adjectives) {
        round.options.push_back(adjective);
        round.clips.push_back(adjective);
      }
    }
    round.right = character.adjectives;
    round.needed = 2;
    round.pictures = {character.id + "_1"};
    round.clips.push_back(character.id);
  }
  return rounds;
}

void Register() {
  kit::WordRounds::Register("LIN_VIS_Qualifying_Adjective_1", Rounds);
  Activities::Register({.slug = "LIN_VIS_Qualifying_Adjective_1",
                        .build = BuildScene,
                        .prepare = Game::PlayInSpanish,
                        .recordsNoAnswers = true});
}

// Constructed during static initialization, which hands Register over without a call from
// elsewhere in this code.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::adjective_tale
