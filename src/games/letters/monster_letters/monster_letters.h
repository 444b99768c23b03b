#pragma once

#include <map>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/letters/monster_letters/letter_carousel.h"
#include "games/letters/monster_letters/monster_of_cookies.h"
#include "games/letters/monster_letters/stars_file.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"

namespace brinko {
class Camera;
class Drag3DSimple;
class FadingUI;
class Text3D;
}  // namespace brinko

namespace brinko::monster_letters {

/// A star of the progress bar: its background and its shape.
struct ProgressBarStar {
  Ref<Image> starContainer;
  Ref<Image> starImg;
  Ref<FadingUI> fading;
};

/// Spins its object about its own z axis, the one that faces the camera.
class RotateObject final : public Component {
 public:
  /// Degrees a second.
  float speed = 45;
  void Update() override;
};

/// A cookie of the batch on screen.
struct Cookie {
  Ref<Drag3DSimple> drag;
  Ref<Text3D> text;
  /// The menu letter it was made for, in capitals; its touch says that letter.
  std::string option;

  bool Exists() const { return static_cast<bool>(drag); }
};

/// The child picks a letter on a carousel, hears its sound, and feeds the monster the cookies that
/// carry it: two cookies in each of three levels, in capitals, in small letters and in both.
///
/// The carousel is the grid that the letter is picked from.
class Challenge_LIN_VIS_1_Monster_Letters final : public kit::PickThenPlay,
                                                  public ReadyAhead,
                                                  public kit::PickGrid {
 public:
  enum class cards { UAC_IFMA = 0, UAC_IFM = 1 };

  static constexpr int LETTERS_TO_PLAY = 4;
  static constexpr int COOKIES_PER_LEVEL = 5;
  static constexpr int COOKIES_TO_EAT_BY_LEVEL = 2;
  static constexpr int LEVELS_BY_LETTER = 3;

  /// The running game, for the carousel.
  static inline Ref<Challenge_LIN_VIS_1_Monster_Letters> instance;

  /// In the scene.
  Ref<ScrollRectSnap> lettersMenu;
  Ref<FadingUI> lettersMenuFading;
  Ref<CanvasGroup> lettersMenuGroup;
  Ref<Object> cardModel;
  Ref<Object> world;
  Ref<Camera> cam;
  Ref<Object> cookiesSpace;
  /// The area between the banner and the level bar, where the monster and the cookies go.
  Ref<Object> playArea;
  Ref<Object> starsBar;
  std::vector<Color> colors;
  std::vector<ProgressBarStar> barStars;
  std::vector<Ref<AudioSource>> starAudioSources;

  std::vector<std::string> options;
  std::string letterSelected;
  int level = 1;
  int cookiesEatenOnLevel = 0;
  int playedLetters = 0;
  Levels challengeLevels{COOKIES_TO_EAT_BY_LEVEL, COOKIES_TO_EAT_BY_LEVEL, COOKIES_TO_EAT_BY_LEVEL};
  bool lettersMenuShown = true;
  bool canClickCard = false;
  bool monsterIsEating = false;
  bool startedLetter = false;
  bool barcreated = false;
  bool scalling = false;
  int colorIndex = -1;

  VFS vfs;
  VFS soundsVfs;
  std::vector<Ref<MenuCardItem>> letterOptions;
  Ref<Object> letterHintButton;
  Asset<AudioClip> letterSelectedClip;
  Asset<AudioClip> bubblesFx;

  std::vector<Cookie> cookies;
  std::vector<Asset<ObjectTemplate>> cookiesPrefabs;
  /// The sound of every letter that the grid offers, made with the board, since any may be picked.
  std::vector<Asset<AudioClip>> letterSounds;
  Ref<MonsterOfCookies> monsterOfCookies;
  Ref<Object> insideMouthPosition;
  std::vector<Ref<ColorBubblesParticles>> colorBubblesParticles;
  Ref<ColorBubblesParticles> crumbParticles;
  Ref<AudioSource> bubblesAudioSrc;

  std::vector<StarsAcquired> letterUnlockedStars;
  std::map<std::string, size_t, std::less<>> letterUnlockedStarsHelper;

  /// Whether a cookie is being judged or eaten: a drop now counts as misplaced.
  bool IsEating() const { return monsterIsEating; }
  /// Whether the cookies of a batch have grown and can be dragged.
  bool CookiesReady() const;
  /// The cookie that carries the letter being played, when one is on screen.
  const Cookie* RightCookie() const;
  const Cookie* WrongCookie() const;
  bool HintShown() const;

  void MakeReady() override;
  void Start() override;
  void OnDestroy() override;

  /// A card on the carousel for each letter, with the stars of the stars file.
  void DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) override;
  /// The carousel, or the play without it.
  void ShowPicks(bool shown) override;
  /// The drop of a card picked.
  float SayPick(const std::string& letter, Asset<AudioClip> clip) override;

  void ShowLettersMenu(bool interactable);
  void OnLetterPicked(const std::string& letter);
  void NextLetter(const std::string& completed);
  void PlayCurrentLetterPhoneticSound();
  Asset<AudioClip> LetterSound(const std::string& letter) const;
  void RegisterValueByLevel(bool correct);
  void RegisterAC(const Text& form, bool correct);
  bool AreCurrentUpperLetter() const;
  bool AreCurrentLowerLetter() const;
  Color GetNextBackgroundColor(bool rand);

  void ValidateIfCookieIsOnMonsterMouth(Drag3DSimple& cookie);
  void OnCookieTouched(Drag3DSimple& cookie);
  void OnCookieDropped(Drag3DSimple& cookie);
  Vec3 GetEmptySpace() const;

  void SaveStarsAcquiredProgress(const std::string& letter, int index);
  void SetCardLoadedStars(MenuCardItem& card, const std::string& letter);
  StarsAcquired& StarsOf(const std::string& letter);

 private:
  void PlayPicked(const std::string& letter) override;
  void BackToPick() override;
  void OnBackButtonPressed();
  Task PlayIntro();
  void CreateMonsterOfCookies();
  Task StartLetter();
  Task ZoomOutCamera();
  Task AnimateNextLetterTransition(std::string completed);
  Task ShowHintButton();
  Task HideHintButton();
  Task HintButtonPopUp();

  Task CreateCookies();
  Task DestroyCookies(Ref<Drag3DSimple> spared);
  void DestroyCookiesInmediate(Ref<Drag3DSimple> spared);
  void CalculateCookiesSpaceBounds();
  Vec3 Candidate() const;
  Task ScaleUpCookie(Ref<Object> cookie, Ref<Drag3DSimple> drag);
  Task ScaleDownCookie(Ref<Object> cookie);
  Task AnimateMonsterEatingCookie(Ref<Drag3DSimple> cookie);
  Task AnimateWrongCookie(Ref<Drag3DSimple> cookie, bool wrongLetter);
  Task CreateCrumbs();
  Task PlayCongratsSound();
  void StopEating();

  void ResetStars();
  Task ActivateStar(int index);
  Task AnimateStarsAcquired(std::string letter);
  Cookie* CookieOf(const Drag3DSimple& drag);

  TaskHandle startLetterCrt;
  TaskHandle cameraZoom;
  TaskHandle eatingCrt;
  TaskHandle crumbsCrt;
  TaskHandle hintCrt;
  float monsterScale = 1;
};

/// "UAC_IFM" and then the letter for the small letter, "UAC_IFMA" and then the letter for the
/// capital, with "NN" for Ñ.
std::string CardOf(const Text& form, const std::string& letter);
/// The capital as the cards and the sounds name it: "NN" for Ñ.
std::string QuestionOf(const std::string& letter);
/// The 54 cards of the two monster games, over the general card "CAC_IFM".
CardRows MonsterCards();

}  // namespace brinko::monster_letters
