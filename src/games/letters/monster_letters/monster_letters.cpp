/*
 * Runs a game in which the player picks a letter, hears its sound and drags the cookies that show
 * it into a monster's mouth. MakeReady builds the monster, the letter cards and the star records,
 * and Start fades the menu in and plays the spoken introduction. PlayPicked starts StartLetter,
 * which has CreateCookies lay out a batch; a drop is judged in ValidateIfCookieIsOnMonsterMouth,
 * and once the cookie is eaten NextLetter chooses between another batch, another letter and the
 * menu. The steps share letterSelected, level and cookiesEatenOnLevel, and the long ones are tasks
 * whose handles are kept so that going back can stop them.
 */
#include "games/letters/monster_letters/monster_letters.h"

#include <algorithm>

#include "behaviours/scene_utils.h"
#include "challenges/kit/banner.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/widgets/drag/drag_3d_simple.h"
#include "challenges/widgets/feedback/fading_ui.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/object_template.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"
#include "platform/text/text_3d.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout.h"
#include "platform/ui/queries.h"
#include "theme/palette.h"

namespace brinko::monster_letters {
namespace {

using Game = Challenge_LIN_VIS_1_Monster_Letters;

constexpr float kCookieScale = 2.25f;
/// The cookies lie this much nearer the camera than the cookie area.
constexpr float kCookieDepth = -2.5f;
// Least distance between cookie centres, measured across the screen plane. A cookie's round
// collider has radius 0.25 and is scaled by 2.25, so it is 1.125 wide and two neighbours keep at
// least 0.375 between them.
constexpr float kCookiesApart = 1.5f;
// Counts the first draw too: a cookie gets that one and at most 48 more.
constexpr int kPlacementTries = 49;
constexpr Color kBarStarBack{1, 1, 1, 0.25f};

// A missing clip counts as zero seconds, so waits built on it shrink to their fixed pause.
float LengthOfClip(const Asset<AudioClip>& clip) {
  return clip ? clip->Length() : 0;
}

/// The letter as the assets name it: lower case, "nn" for ñ.
std::string AssetName(const std::string& letter) {
  // The test is against the capital letter and comes before the lowering, so ids must arrive in
  // upper case.
  return letter == "Ñ" ? "nn" : Text(letter).ToLower().Utf8();
}

}  // namespace

// Scaling by the frame time keeps the turning rate the same at any frame rate; a negative speed
// turns the other way.
void RotateObject::Update() {
  object->Rotate({0, 0, speed * Time::Delta()});
}

// Spells a letter the way the records, card names and sound names do. These lookups all go through
// here, so that Ñ becomes "NN" in each of them.
std::string QuestionOf(const std::string& letter) {
  return letter == "Ñ" ? "NN" : letter;
}

// Declares two unique cards for a letter, one for its upper case form and one for its lower.
// CardOf must build exactly the same names: for E these are "UAC_IFMAE" and "UAC_IFME".
CardRows MonsterCards() {
  CardRows cards{.general = "CAC_IFM"};
  for (const StarsAcquired& record : DefaultStars()) {
    const std::string letter = QuestionOf(record.id);
    cards.unique.push_back({"UAC_IFMA" + letter, 1});
    cards.unique.push_back({"UAC_IFM" + letter, 1});
  }
  return cards;
}

// The case of the form picks the card family, while the letter only supplies the ending, raised to
// upper case. The form "e" with the letter "E" gives "UAC_IFME".
std::string CardOf(const Text& form, const std::string& letter) {
  const char* family = form.First().IsUpper() ? "UAC_IFMA" : "UAC_IFM";
  return family + Text(QuestionOf(letter)).ToUpper().Utf8();
}

// The order matters: the options come before the cards, the layout before the monster, the monster
// before its bubble sound gets a clip, and the star records before DealPicks, which shows them on
// the cards.
void Game::MakeReady() {
  instance = *this;
  const std::string lang = Language::Code();
  vfs = VFS::InBundles({"/" + lang + "/", "/"});
  soundsVfs = VFS::InBundles({"/" + lang + "/", "/" + lang + "/Sounds/", "/Sounds/"});
  options.clear();
  for (const StarsAcquired& letter : DefaultStars())
    options.push_back(letter.id);
  // Outside Spanish Ñ can be neither picked nor put on a cookie, though its star record, if there
  // is one, stays in the list.
  if (!Language::Is(LANGUAGE::ES)) std::erase(options, "Ñ");
  // CreateMonsterOfCookies measures the play area and the stars bar on screen, so their layout
  // must be settled first.
  Ui::LayOutNow();
  CreateMonsterOfCookies();
  cookiesPrefabs = {vfs.Require<ObjectTemplate>("prefabs/phonetic_alphabet_cookie"),
                    vfs.Require<ObjectTemplate>("prefabs/phonetic_alphabet_cookie_square"),
                    vfs.Require<ObjectTemplate>("prefabs/phonetic_alphabet_cookie_star")};
  // A cookie of each shape, held hidden so that the first cookies are made ready with the board.
  Object& cookiesAhead = world->AddChild("Cookies Ahead");
  cookiesAhead.SetActive(false);
  letterSounds.clear();
  {
    // What making them draws by chance is drawn again after, as if they had not been made.
    const Random::Kept chance;
    for (const Asset<ObjectTemplate>& shape : cookiesPrefabs)
      shape->Instantiate(cookiesAhead);
    for (const std::string& letter : options)
      letterSounds.push_back(LetterSound(letter));
  }
  bubblesFx = soundsVfs.Require<AudioClip>("bubbling_reverse");
  bubblesAudioSrc->clip = bubblesFx;
  letterSelectedClip = soundsVfs.Require<AudioClip>("water_drop");
  lettersMenu->selectionSound->clip = letterSelectedClip;
  const Asset<AudioClip> starSound = Clips::GetAudioClip("Effects/ui_confirmation", ClipKind::EN);
  for (const Ref<AudioSource>& source : starAudioSources)
    source->clip = starSound;
  letterUnlockedStars = LoadStars();
  // The map holds positions in the vector and not pointers, because StarsOf may append a record
  // and move the others in memory.
  letterUnlockedStarsHelper.clear();
  for (size_t i = 0; i < letterUnlockedStars.size(); ++i)
    letterUnlockedStarsHelper[letterUnlockedStars[i].id] = i;
  DealPicks({.options = options}, [this](const std::string& letter) { OnLetterPicked(letter); });
  ResetStars();
}

void Game::Start() {
  LogInfo("<challenge> = START");
  complexity = Complexity::Moderate;
  GetSizesCanvas(*object);
  Banner().SetBannerBlueColours();
  BeginPlay();
  // The menu fades in while the introduction still talks; the cards take clicks only while
  // canClickCard is set, which PlayIntro does at its end.
  lettersMenu->canClick = [this] { return canClickCard; };
  lettersMenuFading->FadeInGroup();
  Run(PlayIntro());
}

void Game::OnDestroy() {
  for (const ProgressBarStar& star : barStars) {
    if (star.starContainer) star.starContainer->object->Destroy();
  }
}

// Turns the play area's screen rectangle into world measures at depth 10, sizes the monster by
// them, and sets up the mouth, hint bubble, particles and cookie area that the later steps use.
void Game::CreateMonsterOfCookies() {
  LogInfo("<challenge> = CreateMonsterOfCookies()");
  // The monster stands at the bottom of the play area, as large as its width and a share of its
  // height allow.
  const Rect area = Ui::ScreenRect(*playArea);
  const Vec3 bottom = cam->ScreenToWorld({area.Center().x, area.min.y, 10});
  const Vec3 top = cam->ScreenToWorld({area.Center().x, area.Max().y, 10});
  const Vec3 side = cam->ScreenToWorld({area.min.x, area.min.y, 10});
  const float height = top.y - bottom.y;
  const float width = 2 * (bottom.x - side.x);
  // The smaller limit wins. With a height of 10 and a width of 6 the limits are 3.6 / 1.38 = 2.61
  // and 5.4 / 1.43 = 3.78, so the scale is 2.61.
  monsterScale = std::min(height * 0.36f / 1.38f, width * 0.9f / 1.43f);
  Object& monster =
      vfs.Require<ObjectTemplate>("prefabs/phonetic_alphabet_monster_01")->Instantiate(world);
  monster.name = "Monster";
  monster.SetPosition({0, bottom.y, 0});
  monster.SetLocalEuler({0, 180, 0});
  monster.SetLocalScale(monsterScale);
  monster.Add<AudioSource>().playOnWake = false;
  monsterOfCookies = monster.Add<MonsterOfCookies>();
  // The mouth collider has to sit on the monster object itself, because the drop test compares the
  // hit collider's object with the monster's.
  BoxCollider2D& mouth = monster.Add<BoxCollider2D>(Vec2(1.2f, 1.1f));
  mouth.offset = {0, 0.75f};
  insideMouthPosition = monster.FindDeep("MouthInside");
  letterHintButton = monster.FindDeep("HelpingBubble");
  // Scale zero is the hidden state of the bubble: ShowHintButton grows it from there, and
  // HintShown reads the scale to tell whether it is visible.
  letterHintButton->SetLocalScale(0);
  letterHintButton->Add<SphereCollider>(0.5f);
  AddClickListener(*letterHintButton, [this] { PlayCurrentLetterPhoneticSound(); });

  // The bubbles rise from the mouth, and the crumbs fall from it.
  Object& bubbles = monster.AddChild("Color Bubble Particles");
  bubbles.SetLocalPosition({0, 0.9f, 0.4f});
  bubblesAudioSrc = bubbles.Add<AudioSource>();
  bubblesAudioSrc->playOnWake = false;
  const std::vector<Color> bubbleColors{theme::kSky, theme::kRose, theme::kMint, theme::kYellow,
                                        theme::kLilac};
  for (int i = 1; i <= 2; ++i) {
    Object& system = bubbles.AddChild(fmt::format("Particle System {}", i));
    // The two systems lean ten degrees to either side of -90, at -80 and -100, so that their
    // streams spread apart.
    system.SetLocalEuler({-90 + (i == 1 ? 10.f : -10.f), 0, 0});
    ParticleSystem& particles = system.Add<ParticleSystem>();
    particles.playOnEnable = false;
    // Nothing is emitted until AnimateMonsterEatingCookie turns the emission on, after the cookie
    // has been swallowed.
    particles.emission = false;
    particles.rate = 9;
    particles.speed = {0.6f, 1.2f};
    particles.lifetime = {1.2f, 2};
    particles.startSize = 0.12f;
    particles.coneAngle = 35;
    particles.fadeOut = 0.5f;
    ColorBubblesParticles& colored = system.Add<ColorBubblesParticles>();
    colored.particleSys = particles;
    colored.particleColors = bubbleColors;
    colored.startSizeMin = 0.08f;
    colored.startSizeMax = 0.2f;
    colored.SetEnabled(false);
    colorBubblesParticles.push_back(colored);
  }
  Object& crumbs = monster.AddChild("Crumb Particles");
  crumbs.SetLocalPosition({0, 0.66f, 0.45f});
  ParticleSystem& crumbSystem = crumbs.Add<ParticleSystem>();
  crumbSystem.playOnEnable = false;
  crumbSystem.emission = false;
  crumbSystem.shape = ParticleSystem::Shape::Sphere;
  crumbSystem.radius = 0.1f;
  crumbSystem.speed = {0.4f, 0.9f};
  crumbSystem.gravity = {0, -2.5f, 0};
  crumbSystem.lifetime = {0.8f, 1.2f};
  crumbSystem.startSize = 0.06f;
  crumbParticles = crumbs.Add<ColorBubblesParticles>();
  crumbParticles->particleSys = crumbSystem;
  crumbParticles->startSizeMin = 0.1f;
  crumbParticles->startSizeMax = 0.25f;
  crumbParticles->particleColors = {Color::Hex(0xD39D63), Color::Hex(0x8F5A36),
                                    Color::Hex(0xEFCF9A)};
  crumbParticles->SetEnabled(false);

  // The cookies lie between the monster's bubble and the stars, clear of both by half a cookie.
  const float cookie = 0.5f * kCookieScale;
  // The lower edge is the monster's top, 1.38 times its scale above its feet, plus 0.5625, which
  // is the radius of a full-size cookie's round collider.
  const float low = bottom.y + 1.38f * monsterScale + cookie * 0.5f;
  // The upper edge stays 0.675 below the stars bar.
  const float high = cam->ScreenToWorld({0, Ui::ScreenRect(*starsBar).min.y, 10}).y - cookie * 0.6f;
  cookiesSpace->SetPosition({0, (low + high) / 2, 0});
  // The scale of this object serves as the size of the area, and Candidate draws positions from
  // it. The height is held at zero or more, since a short screen could put the upper edge below
  // the lower. The width is set later, by CalculateCookiesSpaceBounds.
  cookiesSpace->SetLocalScale({1, std::max(high - low, 0.f), 1});
}

// Copies the model card into the scroll strip once for each option, in the order of the options,
// and keeps the cards in letterOptions, where AnimateStarsAcquired later finds them by id.
void Game::DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) {
  Object& strip = *lettersMenu->scrollRect->content;
  for (const std::string& letter : picks.options) {
    Object& card = cardModel->Copy(strip);
    card.name = letter;
    MenuCardItem& item = *card.Get<MenuCardItem>();
    item.itemId = letter;
    item.iconImage->sprite = vfs.Require<Sprite>("letter_challenge_03_fill_" + AssetName(letter));
    item.iconImage->color = GetNextBackgroundColor(false);
    card.SetActive(true);
    SetCardLoadedStars(item, letter);
    letterOptions.push_back(item);
  }
  // The endless scroll is started once all the cards are in the strip.
  lettersMenu->object->Get<UIInfiniteScrollSiblingsStarter>()->Init();
  lettersMenu->selectionClicked = [pick = std::move(onPick)](ScrollRectSnapItem& item) {
    pick(item.object->Get<MenuCardItem>()->itemId);
  };
}

// The two directions are not mirror images: showing goes through ShowLettersMenu, which also hides
// the hint and clears the cookies, while hiding only fades and locks the menu.
void Game::ShowPicks(bool shown) {
  if (shown) return ShowLettersMenu(true);
  lettersMenuFading->FadeOutGroup();
  lettersMenu->DisableScrolling();
  lettersMenuGroup->blocksTouches = false;
  lettersMenuGroup->interactable = false;
}

float Game::SayPick(const std::string& /*letter*/, Asset<AudioClip> clip) {
  aEnv->PlayOneShot(clip);
  return LengthOfClip(clip);
}

Task Game::PlayIntro() {
  co_await Seconds(1);
  for (std::string_view key :
       {"lets_play_with_letter_sounds", "our_friend_likes_cookies_with_letters_that_sound"}) {
    Banner().SetLinesByLeght(Texts::GetTextActivities(key));
    const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(fmt::format("Instructions/{}", key));
    aEnv->clip = clip;
    aEnv->Play();
    Banner().ShowMessage();
    // The wait follows the clip's own length, so a clip of 3 seconds holds its line for 3.5 before
    // the next one replaces it.
    co_await Seconds(LengthOfClip(clip) + 0.5f);
  }
  // Opened only after both lines have been heard, so that a pick cannot talk over the
  // introduction.
  canClickCard = true;
  Banner().HideMessageNow();
}

void Game::OnLetterPicked(const std::string& letter) {
  letterSelected = letter;
  // The menu goes at once, and the letter starts a tenth of a second later.
  Picked(*this, letter, letterSelectedClip, Step::LeavesAtOnce(0.1f));
}

void Game::PlayPicked(const std::string& /*letter*/) {
  // Must be cleared before the task starts, since StartLetter ends at once while the menu counts
  // as shown.
  lettersMenuShown = false;
  // A start still running is stopped first, so that two of them never lay out cookies side by
  // side.
  startLetterCrt.Stop();
  startLetterCrt = Run(StartLetter());
}

// With interactable false the menu appears but its touch settings are left as they were;
// AnimateNextLetterTransition uses this while it moves the menu on by itself.
void Game::ShowLettersMenu(bool interactable) {
  lettersMenuFading->FadeInGroup();
  lettersMenu->EnableScrolling();
  if (interactable) {
    lettersMenuGroup->blocksTouches = true;
    lettersMenuGroup->interactable = true;
  }
  RunInstead(*this, cameraZoom, ZoomOutCamera());
  // An empty reference spares no cookie, so the whole batch goes.
  Run(DestroyCookies({}));
}

// Works on the hint and the menu state and moves no camera. The menu counts as shown only a tenth
// of a second after ShowLettersMenu, and from then on StartLetter does nothing and CookiesReady is
// false.
Task Game::ZoomOutCamera() {
  co_await Seconds(0.1f);
  RunInstead(*this, hintCrt, HideHintButton());
  lettersMenuShown = true;
}

void Game::BackToPick() {
  OnBackButtonPressed();
}

// Leaving a letter in play throws away its level and cookie count, so it begins again at level 1;
// stars already won were saved when they were won. With the menu already shown, only the running
// tasks are stopped.
void Game::OnBackButtonPressed() {
  startLetterCrt.Stop();
  // A cookie on its way into the mouth is cleared with the others: its sequence ends here.
  StopEating();
  // The menu then comes back, as the pick grid.
  if (!lettersMenuShown) {
    Run(AnimateStarsAcquired(letterSelected));
    LevelBar().ResetLevelBarAll();
    level = 1;
    cookiesEatenOnLevel = 0;
  }
}

void Game::StopEating() {
  eatingCrt.Stop();
  crumbsCrt.Stop();
  // Cleared by hand, because the stopped sequence no longer reaches the line that clears it, and
  // while it is set no cookie is accepted in the mouth.
  monsterIsEating = false;
  for (const Ref<ColorBubblesParticles>& bubbles : colorBubblesParticles)
    bubbles->DisableEmission();
  crumbParticles->DisableEmission();
}

Task Game::StartLetter() {
  if (lettersMenuShown) co_return;
  // The spoken instruction and the star reset belong to the first cookie of level 1; later batches
  // of the same letter go straight on to new cookies.
  if (cookiesEatenOnLevel == 0 && level == 1) {
    constexpr std::string_view key = "help_our_friend_to_find_the_cookies_with_the_sound";
    Banner().SetLinesByLeght(Texts::GetTextActivities(key) + " " + letterSelected);
    const Asset<AudioClip> clip = soundsVfs.Require<AudioClip>(fmt::format("Instructions/{}", key));
    aEnv->clip = clip;
    aEnv->Play();
    Banner().ShowMessage(LengthOfClip(clip) + 0.5f);
    co_await Seconds(LengthOfClip(clip) + 0.5f);
    // Keeps the bubble from popping on this first, automatic playing of the sound.
    // PlayCurrentLetterPhoneticSound sets the flag again, so later taps do make it pop.
    startedLetter = false;
    PlayCurrentLetterPhoneticSound();
    LevelBar().ResetLevelBarAll();
    co_await Seconds(1);
    ResetStars();
  }
  // The level bar gets its levels once; from then on letters only reset it.
  if (!barcreated) {
    LevelBar().SetLevelInfo(challengeLevels, 0, false);
    barcreated = true;
  }
  monsterIsEating = false;
  // What the last batch left running, its congratulation or crumbs, ends with it. This task is
  // one of them, so the new batch is started by a task of its own.
  After(0, [this] {
    // The stop has to come before the two starts below, or it would end them as well.
    StopAllTasks();
    Run(CreateCookies());
    RunInstead(*this, hintCrt, ShowHintButton());
  });
}

// Tries the plain name, then the name with "_1", both as optional; the last call asks for the
// plain name again without that allowance. For Ñ the names are "nn", "nn_1" and "nn".
Asset<AudioClip> Game::LetterSound(const std::string& letter) const {
  const std::string name = QuestionOf(letter);
  const std::string lower = Text(name).ToLower().Utf8();
  if (Asset<AudioClip> clip = Clips::GetAudioClipAlphabetPhonetic(lower, Need::Optional))
    return clip;
  if (Asset<AudioClip> clip = Clips::GetAudioClipAlphabetPhonetic(lower + "_1", Need::Optional))
    return clip;
  return Clips::GetAudioClipAlphabetPhonetic(lower);
}

void Game::PlayCurrentLetterPhoneticSound() {
  sounds[0]->clip = LetterSound(letterSelected);
  sounds[0]->Play();
  if (startedLetter) Run(HintButtonPopUp());
  startedLetter = true;
}

Task Game::ShowHintButton() {
  co_await OverTime(0.25f, [this](float t) {
    letterHintButton->SetLocalScale(Lerp(Vec3(0), Vec3(1), LerpUtils::Exponential(t)));
  });
}

Task Game::HideHintButton() {
  // Starts from the scale of the moment, so a bubble that is only half grown shrinks without a
  // jump.
  const Vec3 from = letterHintButton->LocalScale();
  co_await OverTime(0.125f, [this, from](float t) {
    letterHintButton->SetLocalScale(Lerp(from, Vec3(0), LerpUtils::Exponential(t)));
  });
}

// The bubble counts as shown from half its size on, so the first part of its growth still reads as
// hidden.
bool Game::HintShown() const {
  return letterHintButton && letterHintButton->LocalScale().x > 0.5f;
}

Task Game::HintButtonPopUp() {
  // A tap during the pop is ignored, so that two scalings do not work on the bubble at once.
  if (scalling) co_return;
  scalling = true;
  co_await SceneUtils::ScaleUpDownObject(letterHintButton, 1.2f, 0.6f);
  scalling = false;
}

// Called when a batch is finished. Until the level has its full count of cookies the same level
// goes on; with the full count the level rises, and past the last level the game moves to another
// letter. A level change leads to StartLetter, a letter change to the automatic transition or,
// after enough letters, back to the menu.
void Game::NextLetter(const std::string& completed) {
  bool newLetter = false;
  if (cookiesEatenOnLevel >= COOKIES_TO_EAT_BY_LEVEL) {
    LogInfo("<monster> cookiesEatenOnLevel >= COOKIES_TO_EAT_BY_LEVEL");
    cookiesEatenOnLevel = 0;
    ++level;
    if (level > LEVELS_BY_LETTER) {
      LogInfo("<monster> level > LEVELS_BY_LETTER");
      ++playedLetters;
      const auto at = std::ranges::find(options, completed);
      // The remainder wraps the end of the list to its start: with 26 options, the last at index
      // 25 gives 26 % 26 = 0. A letter not among the options also leads to index 0.
      const size_t next = at == options.end() ? 0 : (at - options.begin() + 1) % options.size();
      letterSelected = options[next];
      level = 1;
      newLetter = true;
    }
  }
  if (!newLetter) {
    // The levels of a letter always follow one another, however many letters came before.
    startLetterCrt.Stop();
    startLetterCrt = Run(StartLetter());
  } else if (playedLetters < LETTERS_TO_PLAY) {
    LogInfo("<monster> AnimateNextLetterTransition");
    Run(AnimateNextLetterTransition(completed));
  } else {
    // Enough letters in a row: the menu comes back, for another letter or to leave.
    letterSelected = completed;
    Run(AnimateStarsAcquired(completed));
    ShowLettersMenu(true);
    LevelBar().ResetLevelBarAll();
    Pick();
  }
}

// The letter is taken by value because the task still reads it a second after the call has
// returned.
Task Game::AnimateNextLetterTransition(std::string completed) {
  ShowLettersMenu(false);
  Pick();
  co_await Seconds(1);
  Run(AnimateStarsAcquired(completed));
  // As long as AnimateStarsAcquired takes at most: three stars at 0.5 seconds of fading and 0.4 of
  // lighting up make 2.7.
  co_await Seconds(2.7f);
  lettersMenu->SelectNextItem();
  LevelBar().ResetLevelBarAll();
  co_await Seconds(1);
}

// The level decides which form an answer counts for: upper case at level 1, lower case at level 2.
// At level 3 it depends on which forms of the letter are still on the board, so one answer is
// recorded for both while both are there. The dropped cookie still counts, as this runs before it
// is removed.
void Game::RegisterValueByLevel(bool correct) {
  const Text letter(letterSelected);
  switch (level) {
    case 1:
      RegisterAC(letter.ToUpper(), correct);
      break;
    case 2:
      RegisterAC(letter.ToLower(), correct);
      break;
    case 3:
      if (AreCurrentUpperLetter()) RegisterAC(letter.ToUpper(), correct);
      if (AreCurrentLowerLetter()) RegisterAC(letter.ToLower(), correct);
      break;
    default:
      break;
  }
}

void Game::RegisterAC(const Text& form, bool correct) {
  const std::string question = QuestionOf(letterSelected);
  const UniqueCard card = kit::CardNamed(CardOf(form, letterSelected));
  LogInfo("<challenge><ac> - RegisterAC() {} {} {}", question, correct ? "True" : "False",
          card.Id());
  kit::Record(question, correct, card);
}

bool Game::AreCurrentUpperLetter() const {
  const Text upper = Text(letterSelected).ToUpper();
  return std::ranges::any_of(cookies, [&](const Cookie& cookie) {
    return cookie.Exists() && Text(cookie.drag->id).StartsWith(upper);
  });
}

bool Game::AreCurrentLowerLetter() const {
  const Text lower = Text(letterSelected).ToLower();
  return std::ranges::any_of(cookies, [&](const Cookie& cookie) {
    return cookie.Exists() && Text(cookie.drag->id).StartsWith(lower);
  });
}

Color Game::GetNextBackgroundColor(bool /*rand*/) {
  // The index moves before it is used and returns to 0 after the last colour: with five colours, 4
  // is followed by 0.
  colorIndex = colorIndex >= static_cast<int>(colors.size()) - 1 ? 0 : colorIndex + 1;
  return colors.at(colorIndex);
}

// Cookies.

bool Game::CookiesReady() const {
  // Slots without a cookie are passed over by the all-of test, which would therefore hold for a
  // batch that is entirely gone; the last condition asks for at least one real cookie.
  return !lettersMenuShown && !cookies.empty() &&
         std::ranges::all_of(cookies,
                             [](const Cookie& cookie) {
                               return !cookie.Exists() ||
                                      (cookie.drag->IsEnabled() && cookie.drag->IsReady());
                             }) &&
         std::ranges::any_of(cookies, &Cookie::Exists);
}

// Compares the first character shown, raised to upper case, with letterSelected, which must itself
// be a single capital. The pointer leads into the cookies vector and does not outlive the batch.
const Cookie* Game::RightCookie() const {
  for (const Cookie& cookie : cookies) {
    if (cookie.Exists() && Text(cookie.drag->id).First().ToUpper() == Text(letterSelected))
      return &cookie;
  }
  return nullptr;
}

const Cookie* Game::WrongCookie() const {
  for (const Cookie& cookie : cookies) {
    if (cookie.Exists() && Text(cookie.drag->id).First().ToUpper() != Text(letterSelected))
      return &cookie;
  }
  return nullptr;
}

// Matches by identity and not by letter, since two cookies may carry the same one. A cookie no
// longer in the current batch gives null.
Cookie* Game::CookieOf(const Drag3DSimple& drag) {
  for (Cookie& cookie : cookies) {
    if (cookie.drag.Get() == &drag) return &cookie;
  }
  return nullptr;
}

// Takes the point at 0.85 of the screen width as the right edge and mirrors it to the left. With
// the camera centred on x = 0 that is 0.35 of the width on either side, or 70 percent of the
// screen.
void Game::CalculateCookiesSpaceBounds() {
  const Vec3 edge = cam->ScreenToWorld({0.85f * static_cast<float>(Screen::Width()), 0, 10});
  Vec3 scale = cookiesSpace->LocalScale();
  scale.x = 2 * edge.x;
  cookiesSpace->SetLocalScale(scale);
}

// A random point in the cookie area, moved towards the camera; whether it is free is for the
// caller to check.
Vec3 Game::Candidate() const {
  const Vec3 size = cookiesSpace->LocalScale();
  const float x = Random::Range(-size.x / 2, size.x / 2);
  const float y = Random::Range(-size.y / 2, size.y / 2);
  return cookiesSpace->Position() + Vec3(x, y, kCookieDepth);
}

namespace {

// Depth is ignored, so a cookie lifted by a touch still takes up its place. With no others the
// answer is true.
bool FreeOf(Vec3 candidate, const std::vector<Vec3>& others) {
  return std::ranges::all_of(others, [&](Vec3 other) {
    return glm::distance(Vec2(candidate), Vec2(other)) >= kCookiesApart;
  });
}

}  // namespace

// Draws up to 50 candidates and returns the last even when it is not free, so a crowded board can
// still give an overlap. A cookie being sent back is in the list too, which keeps its new place
// away from where it was dropped.
Vec3 Game::GetEmptySpace() const {
  std::vector<Vec3> taken;
  for (const Cookie& cookie : cookies) {
    if (cookie.Exists()) taken.push_back(cookie.drag->object->Position());
  }
  Vec3 candidate = Candidate();
  for (int attempt = 1; attempt < 50 && !FreeOf(candidate, taken); ++attempt)
    candidate = Candidate();
  return candidate;
}

// Clears an earlier batch, chooses the letters, then makes the cookies one by one. If one finds no
// place, the whole batch is thrown away and laid out again with the same letters.
Task Game::CreateCookies() {
  if (!cookies.empty()) {
    Run(DestroyCookies({}));
    // As long as DestroyCookies waits before it destroys the shrunken cookies.
    co_await Seconds(1);
  }
  CalculateCookiesSpaceBounds();
  std::vector<std::string> letters = options;
  Random::Shuffle(letters);
  // The options must number at least COOKIES_PER_LEVEL; a shorter list would be filled up with
  // empty letters.
  letters.resize(COOKIES_PER_LEVEL);
  if (std::ranges::find(letters, letterSelected) == letters.end())
    letters[Random::Range(0, COOKIES_PER_LEVEL)] = letterSelected;
  // Level 3 shows the letter twice, once in each case, so a second slot is given to it. The search
  // skips the slot that already has it, and so needs a batch of more than one cookie to end.
  if (level == 3) {
    int at = Random::Range(0, COOKIES_PER_LEVEL);
    while (letters[at] == letterSelected)
      at = Random::Range(0, COOKIES_PER_LEVEL);
    letters[at] = letterSelected;
  }
  bool placed = false;
  while (!placed) {
    cookies.assign(COOKIES_PER_LEVEL, {});
    // Remembers how the first cookie with the chosen letter looks, so that the second one at level
    // 3 can be given the opposite case and typeface.
    std::optional<Text> firstTarget;
    Typeface firstFont = Typeface::Print;
    std::vector<Vec3> spots;
    placed = true;
    for (int i = 0; i < COOKIES_PER_LEVEL; ++i) {
      Vec3 spot = Candidate();
      if (i > 0) {
        int tries = 1;
        while (!FreeOf(spot, spots) && tries < kPlacementTries) {
          spot = Candidate();
          ++tries;
        }
        // A place still taken after the last draw fails the whole batch and not just this cookie.
        if (!FreeOf(spot, spots)) {
          (void)Candidate();
          placed = false;
        }
      }
      if (!placed) {
        // The cookies made so far in this attempt go at once, without shrinking, before the next
        // attempt replaces their entries.
        DestroyCookiesInmediate({});
        LogInfo("<challenge> - Too much attemps to create the cookies");
        co_await Seconds(0.125f);
        break;
      }
      spots.push_back(spot);
      const Asset<ObjectTemplate>& shape = cookiesPrefabs[Random::Range(0, 3)];
      Object& made = shape->Instantiate(world);
      made.name = "Cookie " + letters[i];
      made.SetPosition(spot);
      made.SetLocalEuler({0, 180, 0});
      made.SetLocalScale(0);
      made.Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.14f));
      made.Add<CircleCollider2D>(0.25f);
      Drag3DSimple& drag = made.Add<Drag3DSimple>();
      // Dragging stays off until ScaleUpCookie has finished, so a cookie cannot be pulled away
      // while it grows.
      drag.SetEnabled(false);
      drag.actionOnMouseUp = [this](Drag3DSimple& dropped) { OnCookieDropped(dropped); };
      drag.actionOnMouseDown = [this](Drag3DSimple& touched) { OnCookieTouched(touched); };
      Object& holder = made.AddChild("Letter");
      holder.SetLocalPosition({0, 0, 0.08f});
      holder.SetLocalEuler({0, 180, 0});
      Text3D& text = holder.Add<Text3D>("", 3.2f, theme::kInk);
      text.SetEnabled(false);
      cookies[i] = {.drag = drag, .text = text, .option = letters[i]};

      const bool target = letters[i] == letterSelected;
      const bool second = target && firstTarget.has_value();
      const Text option(letters[i]);
      Text shown;
      Typeface font = Typeface::Print;
      // Levels 1 and 2 keep to one case. The first cookie of the level is in print; once one has
      // been eaten, the next batch is in handwriting.
      if (level == 1 || level == 2) {
        shown = level == 1 ? option.ToUpper() : option.ToLower();
        font = cookiesEatenOnLevel == 0 ? Typeface::Print : Typeface::Handwriting;
      } else if (second) {
        // If the first one was "A" in print, this one is "a" in handwriting.
        shown = firstTarget->IsUpper() ? option.ToLower() : option.ToUpper();
        font = firstFont == Typeface::Print ? Typeface::Handwriting : Typeface::Print;
      } else {
        shown = Random::Range(0, 2) == 0 ? option.ToUpper() : option.ToLower();
        font = Random::Range(0, 2) == 0 ? Typeface::Print : Typeface::Handwriting;
      }
      if (target && !firstTarget) {
        firstTarget = shown;
        firstFont = font;
      }
      text.text = shown;
      text.font = font;
      // The id is the text as shown, case included: the drop test and the level 3 records both
      // read it. The letter as listed stays in option, from which the sound is found.
      drag.id = shown;
      Run(ScaleUpCookie(made, drag));
      made.Add<RotateObject>().speed = Random::Range(0, 2) == 0 ? 45.f : -45.f;
      text.SetEnabled(true);
      // I and Y look alike to a child learning either: the other one shows no letter.
      if ((letterSelected == "Y" && shown == Text("I")) ||
          (letterSelected == "I" && shown == Text("Y")))
        holder.SetActive(false);
      co_await Seconds(0.125f);
    }
  }
}

Task Game::ScaleUpCookie(Ref<Object> cookie, Ref<Drag3DSimple> drag) {
  co_await OverTime(0.125f, [cookie](float t) {
    if (cookie) cookie->SetLocalScale(kCookieScale * LerpUtils::EaseOut(t));
  });
  // The cookie may have been destroyed while it grew, so it is checked again before its final
  // scale is set and dragging is turned on.
  if (!cookie) co_return;
  cookie->SetLocalScale(kCookieScale);
  drag->SetEnabled(true);
}

// Only shrinks the cookie; destroying it is left to DestroyCookies.
Task Game::ScaleDownCookie(Ref<Object> cookie) {
  co_await OverTime(0.5f, [cookie](float t) {
    if (cookie) cookie->SetLocalScale(kCookieScale * (1 - LerpUtils::EaseIn(t)));
  });
}

Task Game::DestroyCookies(Ref<Drag3DSimple> spared) {
  // The cookies of now: a batch made meanwhile is not this one's to clear.
  std::vector<Ref<Object>> going;
  for (const Cookie& cookie : cookies) {
    // The spared cookie is the one on its way into the mouth, which its own sequence destroys.
    if (!cookie.Exists() || cookie.drag == spared) continue;
    going.push_back(cookie.drag->object);
    Run(ScaleDownCookie(cookie.drag->object));
  }
  // Twice the half second the shrinking takes, so no cookie disappears before it is small.
  co_await Seconds(1);
  for (const Ref<Object>& cookie : going) {
    if (cookie) cookie->Destroy();
  }
}

void Game::DestroyCookiesInmediate(Ref<Drag3DSimple> spared) {
  for (const Cookie& cookie : cookies) {
    if (cookie.Exists() && cookie.drag != spared) cookie.drag->object->Destroy();
  }
}

void Game::OnCookieTouched(Drag3DSimple& cookie) {
  // Lifts the cookie one unit towards the camera while it is held. OnCookieDropped takes the same
  // unit off again, so the two must stay equal or cookies would drift in depth.
  cookie.object->SetPosition(cookie.object->Position() + Vec3(0, 0, -1));
  const Cookie* made = CookieOf(cookie);
  if (!made) return;
  sounds[0]->PlayOneShot(LetterSound(made->option));
}

void Game::OnCookieDropped(Drag3DSimple& cookie) {
  cookie.object->SetPosition(cookie.object->Position() + Vec3(0, 0, 1));
  ValidateIfCookieIsOnMonsterMouth(cookie);
}

// Looks for the monster among the 2D colliders the cookie was dropped on. A right letter records
// the answer and starts the eating; a wrong one goes back to a free place. While the monster is
// eating, the mouth is not tested at all.
void Game::ValidateIfCookieIsOnMonsterMouth(Drag3DSimple& cookie) {
  bool wrongLetter = false;
  if (!monsterIsEating) {
    for (const Ref<Collider2D>& hit : cookie.lastHits2D) {
      if (!hit || hit->object != monsterOfCookies->object) continue;
      if (Text(cookie.id).First().ToUpper() == Text(letterSelected)) {
        RegisterValueByLevel(true);
        // The count rises only later, in AnimateMonsterEatingCookie, so 1 here means this is the
        // second cookie of the level. It earns the star at level - 1: index 1 for level 2.
        if (cookiesEatenOnLevel == 1) {
          Run(ActivateStar(level - 1));
          SaveStarsAcquiredProgress(letterSelected, level - 1);
        }
        Run(PlayCongratsSound());
        // The handle is kept so that StopEating can end the sequence when the player goes back.
        eatingCrt = Run(AnimateMonsterEatingCookie(cookie));
        RunInstead(*this, hintCrt, HideHintButton());
        return;
      }
      wrongLetter = true;
      break;
    }
  }
  if (cookie.lastHits2D.size() >= 2) Run(AnimateWrongCookie(cookie, wrongLetter));
}

Task Game::AnimateWrongCookie(Ref<Drag3DSimple> cookie, bool wrongLetter) {
  RegisterValueByLevel(false);
  // Asked both before and after the quarter second wait, because in the meantime the monster may
  // have begun to eat or the cookie may be gone.
  const auto angry = [&] {
    return wrongLetter && !monsterIsEating && cookie &&
           Text(cookie->id).First().ToUpper() != Text(letterSelected);
  };
  if (angry()) sounds[0]->PlayOneShot(kit::Effect("Touch/card_wrong"));
  // The new home is set before the return, so the cookie travels to a free place and not to where
  // it started.
  cookie->UpdateInitialPosition(GetEmptySpace());
  cookie->ReturnToInitialPosition();
  co_await Seconds(0.25f);
  if (angry()) monsterOfCookies->Run(monsterOfCookies->Angry());
  co_await NextFrame();
}

// The cookie takes 2 seconds to reach the mouth and 2 to shrink, the bubbles rise for 4, and
// NextLetter follows a second after that. The cookie is counted first, so the level 3 tests below
// see this one included.
Task Game::AnimateMonsterEatingCookie(Ref<Drag3DSimple> cookie) {
  ++cookiesEatenOnLevel;
  monsterIsEating = true;
  // At level 3 the first of the two cookies leaves the others lying, as the second must still be
  // found; in all other cases the rest of the batch goes now.
  if (level != 3 || cookiesEatenOnLevel == 2) Run(DestroyCookies(cookie));
  monsterOfCookies->Run(monsterOfCookies->Eat());
  cookie->SetEnabled(false);
  // The spin would otherwise keep turning the cookie against the rotation set below.
  if (Ref<RotateObject> spin = cookie->object->Get<RotateObject>()) spin->SetEnabled(false);
  const Ref<Object> eaten = cookie->object;
  const Vec3 from = eaten->Position();
  const Quat turn = eaten->Rotation();
  const Quat turned = FromEuler(ToEuler(turn) + Vec3(Random::Range(70, 110), 0, 0));
  Cookie* made = CookieOf(*cookie);
  // The text reference is copied out, so the animation does not depend on the entry in the cookies
  // vector staying in place.
  Ref<Text3D> letter = made ? made->text : Ref<Text3D>();
  const Color color = letter ? letter->color : kWhite;
  crumbsCrt = Run(CreateCrumbs());
  co_await OverTime(2, [&, from, turn, turned, color](float t) {
    if (!eaten) return;
    // Dividing by 0.1 finishes the letter's fading and the tilt in the first tenth of the way,
    // about 0.2 seconds, while the movement takes the whole time.
    if (letter) letter->color = Lerp(color, color.WithAlpha(0), t / 0.1f);
    eaten->SetRotation(glm::slerp(turn, turned, std::min(t / 0.1f, 1.f)));
    eaten->SetPosition(Lerp(from, insideMouthPosition->Position(), LerpUtils::Smoothstep(t)));
  });
  const Vec3 size = eaten ? eaten->LocalScale() : Vec3(0);
  co_await OverTime(2, [&, size](float t) {
    if (eaten) eaten->SetLocalScale(Lerp(size, Vec3(0), t));
  });
  if (eaten) eaten->Destroy();
  for (const Ref<ColorBubblesParticles>& bubbles : colorBubblesParticles)
    bubbles->EnableEmission();
  bubblesAudioSrc->Play();
  co_await Seconds(4);
  for (const Ref<ColorBubblesParticles>& bubbles : colorBubblesParticles)
    bubbles->DisableEmission();
  LevelBar().IncreaseLevelBar();
  LogInfo("LEVEL IS: {} COOKIES ON LEVEL: {}", level, cookiesEatenOnLevel);
  co_await Seconds(1);
  // After the first cookie of level 3 the same batch stays in play, so there is nothing to move on
  // to.
  if (level != 3 || cookiesEatenOnLevel == 2) {
    NextLetter(letterSelected);
  } else {
    LogInfo("<monster> Conditional exception p1:{}, p2: {}", level, cookiesEatenOnLevel);
  }
  monsterIsEating = false;
}

// Timed to the eating it runs beside: crumbs fall 1.5, 2.5 and 3 seconds in, fewer each time, and
// the emission ends at 4 seconds, when the cookie has finished shrinking.
Task Game::CreateCrumbs() {
  co_await Seconds(1.5f);
  crumbParticles->Emit(12);
  co_await Seconds(1);
  crumbParticles->Emit(8);
  co_await Seconds(0.5f);
  crumbParticles->Emit(4);
  co_await Seconds(1);
  crumbParticles->DisableEmission();
}

Task Game::PlayCongratsSound() {
  co_await Seconds(1);
  sounds[0]->PlayOneShot(Congratulations::GetAudioClipRandomCongratulation(false));
  co_await Seconds(1);
}

// Stars.

StarsAcquired& Game::StarsOf(const std::string& letter) {
  // The reference returned points into the vector, so it must not be kept across a later call that
  // could append a record.
  const auto found = letterUnlockedStarsHelper.find(letter);
  if (found != letterUnlockedStarsHelper.end()) return letterUnlockedStars[found->second];
  // Only a letter outside the alphabet comes here; it gets a record of its own.
  letterUnlockedStars.push_back({.id = letter});
  letterUnlockedStarsHelper[letter] = letterUnlockedStars.size() - 1;
  return letterUnlockedStars.back();
}

void Game::SaveStarsAcquiredProgress(const std::string& letter, int index) {
  // The index counts from 0, one star for each level; a value out of range throws here, before
  // anything is saved.
  StarsOf(letter).stars.at(index) = true;
  SaveStars(letterUnlockedStars);
}

void Game::SetCardLoadedStars(MenuCardItem& card, const std::string& letter) {
  card.SetCardInitActiveStars(StarsShown(StarsOf(letter)));
}

void Game::ResetStars() {
  for (const ProgressBarStar& star : barStars) {
    star.starContainer->color = kBarStarBack;
    star.starImg->color = kStarDim;
    star.starContainer->object->SetLocalScale(1);
    // AnimateStarsAcquired leaves the bar stars faded out, so they must be made opaque again for
    // the next letter.
    star.fading->AlphaOne();
  }
}

// Waits 1.25 seconds, then takes one second to light the star in gold and grow its container to
// one and a half times its size.
Task Game::ActivateStar(int index) {
  const ProgressBarStar star = barStars.at(index);
  co_await Seconds(1.25f);
  co_await OverTime(1, [star](float t) {
    const float e = LerpUtils::EaseOut(t);
    star.starContainer->object->SetLocalScale(Lerp(1.f, 1.5f, e));
    star.starContainer->color = Lerp(kBarStarBack, kWhite, e);
    star.starImg->color = Lerp(kStarDim, kStarGold, e);
  });
}

// Fades the bar stars out one after another and, for those the letter has won, lights the matching
// star on its card with a sound. It takes 1.5 seconds with none won and 2.7 with all three.
// Without a card for the letter only the fading happens.
Task Game::AnimateStarsAcquired(std::string letter) {
  const auto card = std::ranges::find_if(
      letterOptions, [&](const Ref<MenuCardItem>& item) { return item->itemId == letter; });
  for (int i = 0; i < 3; ++i) {
    barStars[i].fading->FadeOutGroup();
    co_await Seconds(0.5f);
    if (StarsOf(letter).stars[i] && card != letterOptions.end()) {
      (*card)->Run((*card)->ActivateStar(i));
      starAudioSources[i]->Play();
      co_await Seconds(0.4f);
    }
  }
}

}  // namespace brinko::monster_letters
