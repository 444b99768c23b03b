#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "challenges/kit/pick_then_play.h"
#include "platform/ui/image.h"

namespace brinko {

class Animator;
class AudioSource;
class Camera;
class Label;
class Sprite;
class VFS;

/// What the options of a grid are. Only the print letters and the numbers change what the grid
/// itself does; the others are for its owner.
enum class TYPE_GRID {
  TracingUp = 0,
  TracingLow = 1,
  TracingCursiveUp = 2,
  TracingCursiveLow = 3,
  TracingNumbers = 4,
  TracingShapes = 5,
  SpaceLetters = 6,
  Other = 7,
  TracingCursiveUpLow = 8,
  TracingScriptUpLow = 9,
};

/// The sizes of a grid of `count` cards on a rectangle `width` wide, as the option grid and the
/// letter grids lay them out.
struct GridRule {
  /// Cards in a row, and rows.
  int LETTERS_BY_ROWS = 2;
  int numRows = 1;
  float wRow = 0;
  float hRow = 0;
  float wTemp = 0;
  float hTemp = 0;
  float space = 0;
  float initialSpace = 0;
  /// A row with fewer cards than its room stands centred, not from its left.
  bool centreShortRows = false;

  static GridRule For(int count, float width, bool tablet);
  /// For a grid of capitals each followed by its small letter. A tablet's row of three would part
  /// every other pair, so there a row holds one pair, at the tablet's card size and centred; the
  /// rows are then exactly the pairs, and one spare.
  static GridRule ForPairs(int count, float width, bool tablet);
  /// The centre of column `c` from the row's left edge.
  float ColumnX(int c) const { return (c + 1) * space + (c + 0.5f) * wTemp; }
  float ContentHeight() const { return initialSpace + numRows * (hRow + space); }
};

/// Where the cards of a build went: the sizes of the rule taken, and the card and row placed last.
struct GridLayoutFields : GridRule {
  float initialPosRowY = 0;
  float initialPosTemplateX = 0;
  Ref<Object> rect;
  Ref<Object> rectRow;
  bool gridCreated = false;

  void TakeRule(const GridRule& rule);
  /// After the card placed last.
  void Placed(Object& card);
};

/// One star of a card.
class UIStarCursiveLetter final : public Component {
 public:
  Ref<Image> star;
  Color grey{0.78f, 0.8f, 0.86f, 1};
  Color yellow{1, 0.78f, 0.16f, 1};

  void SetCompleted() { star->color = yellow; }
  void SetUncompleted() { star->color = grey; }
};

/// A card of the option grid: the option's picture, its stars and, when locked, a padlock. Its
/// button calls `Touch`.
class UIGridGenericCard final : public Component {
 public:
  /// Set on every touch to the touched card's `numberTwoDigits`, for the games that pick a level
  /// by it.
  static inline bool cardTwoObjects = false;

  /// The picture display and the texture display, in their containers.
  Ref<Image> imgLetter;
  Ref<Image> txtOption;
  /// The two digits of a two-digit number.
  Ref<Image> numOption1;
  Ref<Image> numOption2;
  Ref<Object> imgPreviewObj;
  Ref<Object> txtPreviewObj;
  /// Under the picture, shown only when it has a text.
  Ref<Label> caption;
  bool numberTwoDigits = false;
  /// Left to right.
  std::vector<Ref<UIStarCursiveLetter>> stars;
  /// The stars last set, from 0 to 3.
  int starsNumber = 0;
  std::string option;
  /// The card whose success rate gives the stars; empty when they come from one question of a card.
  std::string idAC;
  Ref<Object> padlock;
  /// Has the trigger "play".
  Ref<Animator> anim;
  std::function<void(const std::string&)> onTouch;
  /// A touch is being handled, and further ones are ignored.
  bool used = false;

  /// Passes the option to the owner, at most once in 1.5 s.
  void Touch();
  /// From a success rate in percent.
  void SetStars(float percentage);
  /// The picture display, or else the texture or the digits.
  void EnableSprite(bool sprite);
  /// Writes the caption under the picture, which then takes less of the card; an empty one
  /// hides it and gives the picture its whole place.
  void SetCaption(const Text& text);
  void EnablePadlock();
  void DisablePadlock();
  /// For good: a card that has none only counts its stars.
  void HideAllStars();

  void OnEnable() override { used = false; }
};

/// A scrollable grid of cards from which a child chooses the option that a game is then played on.
/// `AddGridGeneric` builds it in a scene; a game of a grid and its play deals it as a pick grid.
///
///     grid.typeGrid = TYPE_GRID::TracingCursiveLow;
///     grid.DealPicks({.options = letters, .pictures = pictures, .cardPrefix = "UAC_RLCL"},
///                    [this](const std::string& letter) { Picked(grid, letter, Voice(letter)); });
///     grid.ShowPicks(true);
class UIGridGeneric final : public Component, public GridLayoutFields, public kit::PickGrid {
 public:
  static constexpr float kLockSeconds = 1.5f;

  /// The models of a card and of a row, which stay inactive.
  Ref<Object> cardPrefab;
  Ref<Object> rowLineContainer;
  /// The rows go here, and it takes their height.
  Ref<Object> contenScrollView;
  Ref<AudioSource> audio;
  Ref<Image> background;
  Color green = Color::Hex(0x8FE3B8);
  Color red = Color::Hex(0xFFB8C6);
  Color blue = Color::Hex(0xA3D2FF);
  Color yellow = Color::Hex(0xFFE08A);
  Color purple = Color::Hex(0xD3BFFF);
  Color turquoise = Color::Hex(0x9BE7E0);
  /// Multiplies the option pictures.
  Color letterColor = kBlack;
  /// Its background follows the random one, when there is a camera.
  Ref<Camera> mainCamera;
  /// The kind of the options that `DealPicks` deals.
  TYPE_GRID typeGrid = TYPE_GRID::Other;

  /// The cards of the last build, in option order.
  std::vector<Ref<UIGridGenericCard>> templates;

  /// One per option, in option order.
  std::vector<Asset<Sprite>> imgs;
  std::vector<Asset<Texture>> txt;
  bool isANumberTwoDigits = false;
  /// Where the option pictures are looked up, when set.
  const VFS* customVfs = nullptr;
  /// When not empty, the card id of each card, in option order.
  std::vector<std::string> specificACs;
  /// Under the cards' pictures, in option order; none for no caption.
  std::vector<Text> captions;
  int sp = 0;
  /// Lets a number grid of the KVY3 workbook show that book's numbers, 90 to 99.
  bool useKVY3Options = true;
  /// The stars of the last build come from the questions of the card `acForOptions`.
  bool starsFromOptionsAC = false;
  std::string acForOptions;
  /// The option to play, `OPTIONS_BY_TIME` times; see `SetOptions`.
  std::vector<std::string> options;
  /// The clip last given to `PlayOption`.
  Asset<AudioClip> audioOpt;
  int OPTIONS_BY_TIME = 3;
  Color colorGrid = kWhite;
  /// The options go two by two, as a capital and its small letter, and each pair keeps to one row.
  bool optionsInPairs = false;
  /// A row of fewer cards than it holds, as a last row or a grid of two on a tablet, is centred.
  bool centreShortRows = false;
  /// The cards take the phone's share of the grid's width on every screen, two to a row: for a few
  /// large pictures, which a tablet's row of three would leave small.
  bool phoneSizes = false;

  /// Builds the rows and cards under `contenScrollView`, each with its stars. `slugAC` is the
  /// prefix of the card ids, or with `starsFromOption` the one card whose questions give the stars.
  void BuildGrid(std::vector<std::string> optionList,
                 std::function<void(const std::string&)> onLetterSelect, TYPE_GRID type,
                 const std::string& slugAC, bool useSprite, bool needLoad, bool starsFromOption,
                 bool addSpaceBar);
  void SetImgs(std::vector<Asset<Sprite>> sprites) { imgs = std::move(sprites); }

  /// Builds the grid of `typeGrid` options, with the pictures given or else the textures that the
  /// kind of option has.
  void DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) override;
  void ShowPicks(bool shown) override { Show(shown); }
  /// Plays the clip as `PlayOption` does, and makes the option the one to play.
  float SayPick(const std::string& option, Asset<AudioClip> clip) override;
  std::vector<Asset<Sprite>> GetOptionsSprites(const std::vector<std::string>& optionList,
                                               TYPE_GRID type) const;
  std::vector<Asset<Texture>> GetOptionsFromTexture(const std::vector<std::string>& optionList,
                                                    TYPE_GRID type) const;

  void SetOptions(const std::string& n) { options.assign(OPTIONS_BY_TIME, n); }
  void PlayInstruction(Asset<AudioClip> clip);
  void PlayOption(Asset<AudioClip> clip);
  static Asset<AudioClip> GetInstructionSelect(std::string_view path);
  /// The clip at `path` + `opt`, or without a path the teacher's name of a shape.
  static Asset<AudioClip> GetOptionSelect(const std::optional<std::string>& path,
                                          std::string_view opt, std::string_view caseName);
  static std::string getBasePathForType(TYPE_GRID type);

  void ShowGrid(bool shown);
  /// Refreshes the stars before it shows a built grid.
  void Show(bool shown);
  void RefreshGridValues();
  void SetRandomColorBackground();

 private:
  void FillCard(UIGridGenericCard& card, int index, const std::string& option, TYPE_GRID type,
                const std::string& slugAC, bool useSprite, bool starsFromOption);
};

/// The card id of an option: the prefix and the option in upper case, where "nn" gives "NN".
std::string GridCardId(std::string_view prefix, std::string_view option);

/// Lays `count` cards out in rows under `content`, copies of the models, and makes the content as
/// tall as the rows, `width` wide. `fill` gives card `index` its option.
void LayOutGrid(const GridRule& rule, float width, const Object& rowModel, const Object& cardModel,
                Object& content, int count,
                const std::function<void(Object& card, int index)>& fill);

/// What a grid of cards stands on over the whole of `parent`: below `topRoom` a list that scrolls,
/// and an inactive holder for the models, with the model of a row.
struct GridFrame {
  Object& root;
  Object& content;
  Object& models;
  Object& row;
};
GridFrame AddGridFrame(Object& parent, std::string name, float topRoom);

/// The option grid over the whole of `parent`: a background, and below `topRoom` a list that
/// scrolls. It starts hidden.
UIGridGeneric& AddGridGeneric(Object& parent, float topRoom = 72);

/// A card of the option grids, with its picture, texture and digit displays, its stars and its
/// padlock; it sizes itself to the rectangle that it is given.
UIGridGenericCard& AddGridCard(Object& parent, std::string name);

/// The bounce of a card when it is touched, on the trigger "play".
Animator& AddGridCardAnimation(Object& card);

/// Three stars in a row along the foot of a card.
std::vector<Ref<UIStarCursiveLetter>> AddGridStars(Object& card);

}  // namespace brinko
