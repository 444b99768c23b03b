/*
 * Builds a scrolling grid of option cards, fills each card with its picture, caption and stars,
 * and passes a touched card's option to the owner. The scene functions make one hidden row and one
 * hidden card as models; `BuildGrid` loads the pictures, works out the sizes with a `GridRule`,
 * and has `LayOutGrid` copy the models and call `FillCard` for each copy. Pictures, captions and
 * card ids are matched to options by position, so their order must agree. The source of the stars
 * is remembered, so that `Show` can read them again after a challenge.
 */
#include "drawing/widgets/grid/ui_grid_generic.h"

#include "challenges/kit/game.h"
#include "content/ab_manager.h"
#include "content/clips.h"
#include "content/experience.h"
#include "content/vfs.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "shell/brinko_reminder_play_challenge.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr char kCardAnimation[] = "Animations/grid_card";
constexpr int kStars = 3;
constexpr char kMixed[] = "MIXED";
/// Where a card's picture stands, above its stars, and above its caption when it has one.
constexpr theme::Place kPreview{.y = 0.6f, .spanX = 0.8f, .spanY = 0.66f};
constexpr theme::Place kCaptionedPreview{.y = 0.65f, .spanX = 0.72f, .spanY = 0.54f};

// The static local makes the registration happen once, however many cards are built.
void RegisterCardAnimation() {
  [[maybe_unused]] static const bool registered = [] {
    AnimatorControllers::Register(kCardAnimation, [](AnimatorController& controller) {
      const auto bounce = MakeAsset<AnimationClip>("grid_card_play");
      bounce->Scale("", {{0, Vec3(1)}, {0.12f, Vec3(1.12f)}, {0.3f, Vec3(1)}}).Relative();
      controller.AddLayer()
          .State("idle")
          .State(bounce->name, bounce)
          .When("play == true", "idle", bounce->name)
          .After(bounce->name, "idle");
    });
    return true;
  }();
}

std::string Upper(std::string_view text) {
  return Text(text).ToUpper().Utf8();
}
std::string Lower(std::string_view text) {
  return Text(text).ToLower().Utf8();
}

/// The number options of the KVY3 workbook.
std::vector<std::string> KVY3Options() {
  std::vector<std::string> numbers;
  for (int n = 90; n <= 99; ++n)
    numbers.push_back(std::to_string(n));
  return numbers;
}

// The digit's value is the position in the list: '7' takes `textures[7]`. The list must therefore
// hold the pictures of 0 to 9 in order; a character that falls outside it gives null.
Asset<Texture> Digit(const std::vector<Asset<Texture>>& textures, char digit) {
  const int index = digit - '0';
  return index >= 0 && index < Count(textures) ? textures[index] : nullptr;
}

}  // namespace

std::string GridCardId(std::string_view prefix, std::string_view option) {
  return std::string(prefix) + Upper(option);
}

// The layout

GridRule GridRule::For(int count, float width, bool tablet) {
  // `numRows` is enough for two cards a row and often more than needed: 5 options give 3 rows, and
  // 6 give 4, the last one empty. With three cards a row, 12 options give 7 rows and fill 4.
  GridRule rule;
  rule.numRows = count / 2 + 1;
  if (tablet) {
    rule.LETTERS_BY_ROWS = 3;
    // For a width of 1000 a row is 850 wide and 297.5 high, a card 212.5 wide and a gap 53.55.
    // Three cards and four gaps then take about 852, nearly the whole row.
    rule.wRow = 0.85f * width;
    rule.hRow = 0.35f * rule.wRow;
    rule.wTemp = 0.25f * rule.wRow;
    rule.space = 0.18f * rule.hRow;
    rule.initialSpace = 0.4f * rule.hRow;
  } else {
    rule.LETTERS_BY_ROWS = 2;
    rule.wRow = width;
    rule.hRow = 0.5f * width;
    rule.wTemp = 0.35f * width;
    rule.space = 0.21f * rule.hRow;
    rule.initialSpace = 0.3f * rule.hRow;
  }
  rule.hTemp = rule.hRow;
  return rule;
}

GridRule GridRule::ForPairs(int count, float width, bool tablet) {
  GridRule rule = For(count, width, tablet);
  if (tablet) {
    rule.LETTERS_BY_ROWS = 2;
    // The row shrinks to two cards and three gaps, 585.65 for a width of 1000, while the cards
    // keep the size they have three to a row.
    rule.wRow = 2 * rule.wTemp + 3 * rule.space;
  }
  return rule;
}

void GridLayoutFields::TakeRule(const GridRule& rule) {
  static_cast<GridRule&>(*this) = rule;
  // This is where one more row would start, below the last. On a phone of width 1000 with 5
  // options: -150 - 3 * (500 + 105) = -1965.
  initialPosRowY = -initialSpace - numRows * (hRow + space);
}

void GridLayoutFields::Placed(Object& card) {
  rect = card;
  rectRow = card.Parent();
  initialPosTemplateX = card.Rect().AnchoredPosition().x;
}

// Copies a row for each of `numRows`, even when no options are left for it, and cards only while
// `index` is below `count`. `index` runs on across the rows. `fill` is called once the card is
// named, placed and active, so it may read the card's position and its row.
void LayOutGrid(const GridRule& rule, float width, const Object& rowModel, const Object& cardModel,
                Object& content, int count,
                const std::function<void(Object& card, int index)>& fill) {
  int index = 0;
  for (int r = 0; r < rule.numRows; ++r) {
    Object& row = rowModel.Copy(content);
    row.name = rowModel.name;
    // Centred across the content, so that the tablet's narrower rows do not hug its left edge.
    row.Rect().SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
    row.Rect()
        .SetAnchoredPosition({0, -(rule.initialSpace + r * (rule.hRow + rule.space))})
        .SetSize({rule.wRow, rule.hRow});
    row.SetActive(true);
    // A last row with one card in three columns is moved by (3 - 1) / 2 = 1 column, a card and a
    // gap, which puts the card in the middle. For a row with nothing left `inRow` is 0 or less,
    // but the loop below does not run.
    const int inRow = std::min(rule.LETTERS_BY_ROWS, count - index);
    const float shift =
        rule.centreShortRows ? (rule.LETTERS_BY_ROWS - inRow) * (rule.wTemp + rule.space) / 2 : 0;
    for (int c = 0; c < rule.LETTERS_BY_ROWS && index < count; ++c, ++index) {
      Object& card = cardModel.Copy(row);
      card.name = fmt::format("Template_{}", c + 1);
      card.Rect().SetAnchor({0, 0.5f}).SetPivot({0.5f, 0.5f});
      card.Rect()
          .SetAnchoredPosition({rule.ColumnX(c) + shift, 0})
          .SetSize({rule.wTemp, rule.hTemp});
      card.SetActive(true);
      fill(card, index);
    }
  }
  content.Rect().SetSize({width, rule.ContentHeight()});
}

// The card

void UIGridGenericCard::Touch() {
  BrinkoReminderPlayChallenge::ResetCounterReminderPlay();
  cardTwoObjects = numberTwoDigits;
  if (used) return;
  // The lock closes before `onTouch` is called, so a second touch within `kLockSeconds` does not
  // choose the option twice. It still resets the reminder's counter above.
  used = true;
  After(UIGridGeneric::kLockSeconds, [this] { used = false; });
  // The bouncing card grows to 1.12 of its size; as last sibling it is drawn over its neighbours
  // in the row.
  object->SetAsLastSibling();
  if (anim) anim->SetTrigger("play");
  if (onTouch) onTouch(option);
}

void UIGridGenericCard::SetStars(float percentage) {
  starsNumber = kit::StarsFor(percentage);
  LogInfo("<grid><ac> = SetStars() for {} -> {}", percentage, starsNumber);
  // `starsNumber` is kept up to date even for a card whose star pictures are gone.
  if (stars.empty()) return;
  for (int k = 1; k <= Count(stars); ++k) {
    if (!stars[k - 1]) continue;
    // `k` counts from 1: with `starsNumber` at 2, the first two stars are completed and the third
    // is not.
    starsNumber >= k ? stars[k - 1]->SetCompleted() : stars[k - 1]->SetUncompleted();
  }
  // This destroys the pictures and empties the list, so later calls for the mixed card return
  // early above.
  if (option == kMixed) HideAllStars();
}

void UIGridGenericCard::SetCaption(const Text& text) {
  const bool shown = !text.IsEmpty();
  caption->text = text;
  caption->object->SetActive(shown);
  // Both previews are moved, as `EnableSprite` may show either of them.
  theme::PlaceAt(*imgPreviewObj, shown ? kCaptionedPreview : kPreview);
  theme::PlaceAt(*txtPreviewObj, shown ? kCaptionedPreview : kPreview);
}

// Chooses between the sprite, one texture and two digit textures. For `false` it reads
// `numberTwoDigits`, so that field must be set before the call, as `FillCard` does.
void UIGridGenericCard::EnableSprite(bool sprite) {
  if (imgPreviewObj) imgPreviewObj->SetActive(sprite);
  if (sprite) {
    if (txtPreviewObj) txtPreviewObj->SetActive(false);
    if (numOption1) numOption1->object->SetActive(false);
    if (numOption2) numOption2->object->SetActive(false);
    return;
  }
  if (numberTwoDigits) {
    if (numOption1) numOption1->object->SetActive(true);
    if (numOption2) numOption2->object->SetActive(true);
  } else if (txtPreviewObj) {
    txtPreviewObj->SetActive(true);
  }
}

void UIGridGenericCard::EnablePadlock() {
  if (padlock) padlock->SetActive(true);
  // The padlock's veil lets touches through, so the button itself has to be switched off.
  if (const Ref<Button> button = object->Get<Button>()) button->interactable = false;
}

void UIGridGenericCard::DisablePadlock() {
  if (padlock) padlock->SetActive(false);
  if (const Ref<Button> button = object->Get<Button>()) button->interactable = true;
}

void UIGridGenericCard::HideAllStars() {
  // The exchange empties `stars` before anything is destroyed, so the card keeps no references to
  // destroyed stars.
  for (const Ref<UIStarCursiveLetter>& star : std::exchange(stars, {})) {
    if (star) star->object->Destroy();
  }
}

// The grid

void UIGridGeneric::BuildGrid(std::vector<std::string> optionList,
                              std::function<void(const std::string&)> onLetterSelect,
                              TYPE_GRID type, const std::string& slugAC, bool useSprite,
                              bool needLoad, bool starsFromOption, bool addSpaceBar) {
  LogInfo("<ui><grid> = BuildGrid() {} {} {}", optionList.size(), static_cast<int>(type), slugAC);
  if (AppModes::IsNormalMode() && DataController::IsASchool()) SetRandomColorBackground();
  BrinkoReminderPlayChallenge::Shared().reminderPlayChallengeStop = true;
  // `FillCard` moves `sp` on through `specificACs`, so each build has to begin at the first id.
  sp = 0;
  // Without `needLoad` the grid uses what `imgs` or `txt` already holds; `DealPicks` relies on
  // this to supply its own pictures.
  if (needLoad) {
    if (useSprite) {
      imgs = GetOptionsSprites(optionList, type);
    } else {
      txt = GetOptionsFromTexture(optionList, type);
    }
  }

  templates.clear();
  const float w = object->Rect().Width();
  BrinkoInfo::SetWidthDevice(w);
  // Only a number grid takes the workbook's numbers: a grid of letters or shapes in that workbook
  // keeps its own options.
  if (type == TYPE_GRID::TracingNumbers && useKVY3Options && AppModes::IsBook(TQMODE::KVY3)) {
    // The textures were loaded above from the caller's list, before this swap. In a texture grid
    // 93 therefore takes its digits from positions 9 and 3 of that list, not from pictures of its
    // own.
    optionList = KVY3Options();
  }

  const int n = Count(optionList);
  GridRule rule = (optionsInPairs ? GridRule::ForPairs : GridRule::For)(
      n, w, BrinkoInfo::IsTablet() && !phoneSizes);
  // The room above the first row is widened before `TakeRule`, so that the layout and the grid's
  // own fields agree: 150 becomes 405 on a phone of width 1000.
  if (addSpaceBar) rule.initialSpace *= 2.7f;
  rule.centreShortRows = centreShortRows;
  TakeRule(rule);

  LayOutGrid(
      rule, w, *rowLineContainer, *cardPrefab, *contenScrollView, n, [&](Object& card, int index) {
        rect = card;
        rectRow = card.Parent();
        initialPosTemplateX = card.Rect().AnchoredPosition().x;
        UIGridGenericCard& template_ = *card.Get<UIGridGenericCard>();
        template_.onTouch = onLetterSelect;
        FillCard(template_, index, optionList[index], type, slugAC, useSprite, starsFromOption);
        templates.emplace_back(template_);
      });
  initialPosRowY = -initialSpace - numRows * (hRow + space);
  gridCreated = true;
}

void UIGridGeneric::DealPicks(const kit::Picks& picks,
                              std::function<void(const std::string&)> onPick) {
  const bool pictures = !picks.pictures.empty();
  if (pictures) imgs = picks.pictures;
  // The ids and captions must be in place before `BuildGrid`, because `FillCard` reads them for
  // each card. When the picks bring pictures, `needLoad` is false, so that loading does not
  // replace them; otherwise textures are loaded for the options.
  specificACs = picks.cards;
  captions = picks.captions;
  // Dealt with a board, the grid begins the lines that say its letters, numbers and syllables.
  for (const std::string& option : picks.options)
    Clips::BeginLinesOf(Text(option));
  BuildGrid(picks.options, std::move(onPick), typeGrid, picks.cardPrefix, pictures, !pictures,
            picks.starsFromOption, false);
}

float UIGridGeneric::SayPick(const std::string& option, Asset<AudioClip> clip) {
  // `PlayOption` stores the clip in `audioOpt`, which the last line measures, so it has to come
  // first. The length is returned even when there is no audio source to play it.
  PlayOption(std::move(clip));
  SetOptions(option);
  return LengthOf(audioOpt);
}

void UIGridGeneric::FillCard(UIGridGenericCard& card, int index, const std::string& option,
                             TYPE_GRID type, const std::string& slugAC, bool useSprite,
                             bool starsFromOption) {
  // An option such as "12" is drawn from two digit textures; a number of one digit takes the
  // texture at its own index, as letters and shapes do.
  isANumberTwoDigits = type == TYPE_GRID::TracingNumbers && Text(option).Length() == 2;
  card.numberTwoDigits = isANumberTwoDigits;
  if (useSprite) {
    if (index < Count(imgs) && imgs[index]) {
      card.EnableSprite(true);
      card.imgLetter->sprite = imgs[index];
      card.imgLetter->color = letterColor;
    } else {
      // The card keeps the look copied from the model, but still gets its option, caption and
      // stars below.
      LogInfo("<ui><grid> - Null Img");
    }
  } else {
    card.EnableSprite(false);
    if (isANumberTwoDigits) {
      const Asset<Texture> first = Digit(txt, option[0]);
      const Asset<Texture> second = Digit(txt, option[1]);
      if (!first) LogInfo("<number> - NULL number one");
      if (!second) LogInfo("<number> - NULL number two");
      card.numOption1->texture = first;
      card.numOption2->texture = second;
    } else {
      card.txtOption->texture = index < Count(txt) ? txt[index] : nullptr;
    }
  }
  card.option = option;
  card.SetCaption(index < Count(captions) ? captions[index] : Text());

  if (starsFromOption) {
    // The stars come from the question named by the option in lower case under `slugAC`. Both
    // facts are kept for `RefreshGridValues`, and `idAC` is cleared since no card id applies.
    acForOptions = slugAC;
    starsFromOptionsAC = true;
    card.SetStars(kit::QuestionPercentage(slugAC, Lower(option)));
    card.idAC.clear();
    return;
  }
  starsFromOptionsAC = false;
  std::string id;
  if (!specificACs.empty()) {
    // Given ids go to the cards in order. When there are fewer ids than cards, the rest get an
    // empty id, and `RefreshGridValues` leaves those cards alone.
    id = sp < Count(specificACs) ? specificACs[sp] : "";
    ++sp;
  } else {
    id = GridCardId(slugAC, option);
  }
  card.SetStars(kit::CardPercentage(id));
  card.idAC = id;
}

std::vector<Asset<Sprite>> UIGridGeneric::GetOptionsSprites(
    const std::vector<std::string>& optionList, TYPE_GRID type) const {
  // Each option adds one entry, even if its sprite is null, so that `imgs[index]` stays in step
  // with the options. Letters are looked up before `customVfs` is considered, and numbers get the
  // "Numbers/" folder only without it.
  std::vector<Asset<Sprite>> sprites;
  for (const std::string& o : optionList) {
    if (type == TYPE_GRID::TracingUp) {
      sprites.push_back(WordAssets::GetLetterImageVariantSprite(Upper(o)));
    } else if (type == TYPE_GRID::TracingLow) {
      sprites.push_back(WordAssets::GetLetterImageVariantSprite(Lower(o)));
    } else if (customVfs) {
      sprites.push_back(customVfs->Get<Sprite>(o));
    } else {
      const std::string name = type == TYPE_GRID::TracingNumbers ? "Numbers/" + o : o;
      sprites.push_back(ABManager::Instance().GetAsset<Sprite>(name));
    }
  }
  return sprites;
}

std::vector<Asset<Texture>> UIGridGeneric::GetOptionsFromTexture(
    const std::vector<std::string>& optionList, TYPE_GRID type) const {
  std::vector<Asset<Texture>> textures;
  for (const std::string& o : optionList) {
    if (type == TYPE_GRID::TracingUp || type == TYPE_GRID::TracingLow) {
      textures.push_back(WordAssets::GetLetterImageVariant(Upper(o)));
    } else if (customVfs) {
      textures.push_back(customVfs->Get<Texture>(o));
    } else {
      const std::string name = type == TYPE_GRID::TracingNumbers ? "Numbers/" + o : o;
      textures.push_back(ABManager::Instance().GetAsset<Texture>(name));
    }
  }
  return textures;
}

void UIGridGeneric::PlayInstruction(Asset<AudioClip> clip) {
  if (!audio) return;
  // The old sound stops even when the new clip is null, so a null clip silences the source.
  audio->Stop();
  audio->clip = std::move(clip);
  if (audio->clip) audio->Play();
}

void UIGridGeneric::PlayOption(Asset<AudioClip> clip) {
  audioOpt = clip;
  PlayInstruction(std::move(clip));
}

Asset<AudioClip> UIGridGeneric::GetInstructionSelect(std::string_view path) {
  return Resources::Load<AudioClip>(path);
}

Asset<AudioClip> UIGridGeneric::GetOptionSelect(const std::optional<std::string>& path,
                                                std::string_view opt, std::string_view caseName) {
  // A given path takes precedence over `caseName`: "Sounds/" and "7" would load "Sounds/7".
  if (path) return Resources::Load<AudioClip>(*path + std::string(opt));
  if (caseName == "SHAPE") return Clips::GetAudioClipTeacherShape(opt);
  return nullptr;
}

std::string UIGridGeneric::getBasePathForType(TYPE_GRID type) {
  switch (type) {
    case TYPE_GRID::TracingUp:
      return "Uppercase/";
    case TYPE_GRID::TracingLow:
      return "Lowercase/";
    case TYPE_GRID::TracingNumbers:
      return "Numbers/";
    default:
      return "";
  }
}

void UIGridGeneric::ShowGrid(bool shown) {
  object->SetActive(shown);
}

void UIGridGeneric::Show(bool shown) {
  // The stars are read again before the grid appears, so that old ones do not flash up. Before the
  // first build there are no cards to refresh; `ShowGrid` skips this step altogether.
  if (shown && gridCreated) RefreshGridValues();
  object->SetActive(shown);
}

void UIGridGeneric::RefreshGridValues() {
  LogInfo("<ui><grid> = RefreshGridValues()");
  for (const Ref<UIGridGenericCard>& card : templates) {
    if (!card) continue;
    // The cards take their stars from the same source as in the last build, since the flag and
    // `acForOptions` were set there.
    if (starsFromOptionsAC) {
      card->SetStars(kit::QuestionPercentage(acForOptions, Lower(card->option)));
    } else if (!card->idAC.empty()) {
      card->SetStars(kit::CardPercentage(card->idAC));
    }
  }
}

void UIGridGeneric::SetRandomColorBackground() {
  // Blue stands twice, so it comes up twice as often as each other colour. The bound in
  // `Random::Range` must follow the length of this list.
  const Color colors[] = {yellow, blue, red, green, blue, purple, turquoise};
  colorGrid = colors[Random::Range(0, 7)];
  if (mainCamera) mainCamera->backgroundColor = colorGrid;
  if (background) background->color = colorGrid;
}

// The scene's parts

std::vector<Ref<UIStarCursiveLetter>> AddGridStars(Object& card) {
  using namespace theme;
  Object& row = AddBox(card, "Stars", {.y = 0.12f, .spanX = 0.9f, .spanY = 0.17f});
  std::vector<Ref<UIStarCursiveLetter>> stars;
  for (int k = 0; k < kStars; ++k) {
    // The centres lie at 1/6, 1/2 and 5/6 of the row, a third of its width each.
    Image& picture = AddPicture(row, fmt::format("Star_{}", k + 1), Icon("star"),
                                {.x = (k + 0.5f) / kStars, .spanX = 1.0f / kStars, .spanY = 1});
    UIStarCursiveLetter& star = picture.object->Add<UIStarCursiveLetter>();
    star.star = picture;
    star.SetUncompleted();
    stars.emplace_back(star);
  }
  return stars;
}

Animator& AddGridCardAnimation(Object& card) {
  // The controller must be registered under its name before `SetAnimator` asks for it.
  RegisterCardAnimation();
  return Experience::SetAnimator(card, kCardAnimation);
}

UIGridGenericCard& AddGridCard(Object& parent, std::string name) {
  using namespace theme;
  const Card face = AddCard(parent, std::move(name));
  Object& card = face.object;
  UIGridGenericCard& self = card.Add<UIGridGenericCard>();
  const Place& preview = kPreview;
  self.imgPreviewObj = face.picture.object;
  PlaceAt(*face.picture.object, preview);
  self.imgLetter = face.picture;

  Object& textures = AddBox(card, "TexturePreview", preview);
  self.txtPreviewObj = textures;
  self.txtOption = AddPicture(textures, "Texture");
  // The digits are centred at 0.3 and 0.7 and are 0.4 wide, so they span 0.1 to 0.5 and 0.5 to 0.9
  // and meet in the middle.
  self.numOption1 =
      AddPicture(card, "Digit_1", {}, {.x = 0.3f, .y = 0.6f, .spanX = 0.4f, .spanY = 0.6f});
  self.numOption2 =
      AddPicture(card, "Digit_2", {}, {.x = 0.7f, .y = 0.6f, .spanX = 0.4f, .spanY = 0.6f});
  for (const Ref<Image>& digit : {self.numOption1, self.numOption2})
    digit->object->SetActive(false);
  textures.SetActive(false);

  self.caption =
      AddLabel(card, "Caption", {}, {.y = 0.28f, .spanX = 0.9f, .spanY = 0.14f}, theme::kTitle);
  self.caption->object->SetActive(false);
  self.stars = AddGridStars(card);
  // Added after the picture, caption and stars, so the veil covers them when the card is locked.
  Image& veil = AddPanel(card, "Padlock", {}, {.color = kInk.WithAlpha(0.45f), .shadow = false});
  veil.takesTouches = false;
  AddIcon(*veil.object, "lock", {.spanX = 0.45f, .spanY = 0.45f});
  self.padlock = veil.object;
  veil.object->SetActive(false);

  self.anim = AddGridCardAnimation(card);
  card.Add<Button>().onClick.Bind(self, &UIGridGenericCard::Touch);
  return self;
}

GridFrame AddGridFrame(Object& parent, std::string name, float topRoom) {
  using namespace theme;
  Object& root = AddBox(parent, std::move(name));
  // The list gives up `topRoom` of its height and moves down by half of that, so its bottom edge
  // stays: for 40, only the top edge comes down, by 40.
  ScrollView& view =
      ScrollView::AddTo(AddBox(root, "Scroll", {.h = -topRoom, .dy = -topRoom / 2}), kVertical);
  view.object->Add<Image>(kClear);
  view.horizontal = false;
  Object& models = AddBox(root, "Models");
  // The models stay hidden under this inactive parent; `LayOutGrid` puts its copies into the
  // scrolled content instead.
  models.SetActive(false);
  return {root, *view.content, models, AddBox(models, "Row")};
}

UIGridGeneric& AddGridGeneric(Object& parent, float topRoom) {
  using namespace theme;
  const GridFrame frame = AddGridFrame(parent, "GridGeneric", topRoom);
  Object& root = frame.root;
  UIGridGeneric& grid = root.Add<UIGridGeneric>();
  grid.background = AddBackdrop(root, Backdrop::Paper);
  grid.background->color = grid.blue;
  // Behind the list.
  grid.background->object->SetAsFirstSibling();
  grid.audio = root.Add<AudioSource>();
  grid.contenScrollView = frame.content;
  grid.rowLineContainer = frame.row;
  grid.cardPrefab = AddGridCard(frame.models, "Card").object;
  // The grid starts hidden, and `Show` or `ShowGrid` brings it up.
  root.SetActive(false);
  return grid;
}
}  // namespace brinko
