/*
 * Runs a letter game in which cookies are dragged to a monster that eats those bearing the chosen
 * letter. MakeReady sizes the stage and builds the monster, the cookie pool and the strip of
 * letters; Start speaks an introduction before the strip takes taps. A pick leads to
 * StartCookieGame, which sets current, deals the cookies and lowers the monster. A released cookie
 * passes to OnCookieReleased, which judges it unless the monster is busy. The third right drop
 * leads to EndTurn, and a task then scrolls on to the next letter. Cookies, bubble and monster
 * reach the game through its static instance.
 */
#include "games/letters/monster_letters_2/monster_letters_2.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "challenges/widgets/helpers/lerp_utils.h"
#include "challenges/widgets/sound/audio_player.h"
#include "content/clips.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "games/letters/monster_letters/stars_file.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/layout.h"
#include "platform/ui/queries.h"
#include "theme/palette.h"

namespace brinko::monster_letters_2 {
namespace {

using Game = Challenge_LIN_VIS_1_Monster_Letters_2;

// The pool must cover the largest deal: StartGame indexes cookies and spots by the same i, and it
// deals at most eight.
constexpr int kCookies = 10;
constexpr float kCookieScale = 2;

Game& TheGame() {
  return *Game::instance;
}

}  // namespace

// Cookies.

void ML_Cookie::Init(const std::string& letter) {
  // The letter is kept as the carousel spells it, for the sound and for the match on a drop, while
  // the text shown may be in either case.
  cookieLetter = letter;
  const Text text(letter);
  // Range leaves out its upper bound for integers, so it yields 0 to 99 and 51 of those 100 values
  // choose the capital.
  cookieText->text = Random::Range(0, 100) < 51 ? text.ToUpper() : text.ToLower();
  cookieText->font = ML_CookieManager::GetFont();
  rotationDirection = Random::Range(0, 100) < 51 ? -1 : 1;
  rotationSpeed = static_cast<float>(Random::Range(15, 30));
}

void ML_Cookie::SetPosition(Vec3 pos) {
  // The spot is remembered as the cookie's home, to which OnRelease sends it back.
  initialPosition = pos;
  object->SetPosition(pos);
}

void ML_Cookie::Update() {
  if (touchedByUser) return;
  // t is an angle in degrees that grows on from deal to deal. At 15 to 29 degrees a second a full
  // turn takes between about 12 and 24 seconds.
  t += rotationSpeed * Time::Delta() * static_cast<float>(rotationDirection);
  object->SetLocalEuler({0, 180, t});
}

void ML_Cookie::OnPress() {
  touchedByUser = true;
  // The depth at the press is kept because the pointer has just two coordinates. OnPressDrag takes
  // one unit off it, which brings the held cookie nearer to the camera than the others.
  zDistance = Camera::Main()->WorldToScreen(object->Position()).z;
  TheGame().PlayAudioLetter(cookieLetter);
}

void ML_Cookie::OnPressDrag() {
  if (!touchedByUser) return;
  object->SetPosition(Camera::Main()->ScreenToWorld(Vec3(Input::PointerPosition(), zDistance - 1)));
}

void ML_Cookie::OnRelease() {
  // The game must judge the cookie where it was dropped. Were it sent home first, the height
  // compared with dropLine would be that of its spot.
  TheGame().OnCookieReleased(*this);
  touchedByUser = false;
  object->SetPosition(initialPosition);
}

// Builds the pool once, and StartGame reuses it for each turn. The three templates alternate, so
// cookies 0, 3, 6 and 9 share cookie_0. The spots must already hang under cookieSpots, as their
// list is read here.
void ML_CookieManager::Init(const VFS& vfs) {
  for (int i = 0; i < kCookies; ++i) {
    Object& made = vfs.Require<ObjectTemplate>(fmt::format("prefabs/cookie_{}", i % 3))
                       ->Instantiate(cookieContainer);
    made.name = fmt::format("Cookie {}", i);
    made.SetLocalScale(kCookieScale);
    made.Add<BoxCollider>(Vec3(0.5f, 0.5f, 0.14f));
    Object& holder = made.AddChild("Letter");
    holder.SetLocalPosition({0, 0, 0.08f});
    // This half turn cancels the one that ML_Cookie::Update gives the cookie, so the text is not
    // mirrored and merely spins about z with it.
    holder.SetLocalEuler({0, 180, 0});
    ML_Cookie& cookie = made.Add<ML_Cookie>();
    cookie.cookieText = holder.Add<Text3D>("", 3.2f, theme::kInk);
    made.SetActive(false);
    cookies.push_back(cookie);
  }
  spots.clear();
  for (Object* spot : cookieSpots->ChildSpan())
    spots.push_back(*spot);
}

void ML_CookieManager::Restart() {
  for (const Ref<ML_Cookie>& cookie : cookies)
    cookie->object->SetActive(false);
}

Typeface ML_CookieManager::GetFont() {
  // Every style but the last: print and handwriting.
  constexpr Typeface fonts[] = {Typeface::Print, Typeface::Handwriting, Typeface::PrintBold};
  return fonts[Random::Range(0, 2)];
}

// Deals the turn's cookies onto shuffled spots, so that no two share a place. The even positions
// 0, 2 and 4 carry the turn's letter, and with six cookies or more all three are reached, which is
// the number of wins CheckProgression waits for.
void ML_CookieManager::StartGame(const ML_CarouselItem& item) {
  Random::Shuffle(spots);
  // Hides the cookies of the last turn, since a smaller deal would otherwise leave some of them in
  // view.
  Restart();
  const int count = Random::Range(6, 9);
  int ofTheLetter = 0;
  for (int i = 0; i < count; ++i) {
    const bool theLetter = i % 2 == 0 && ofTheLetter < 3;
    if (theLetter) ++ofTheLetter;
    ML_Cookie& cookie = *cookies[i];
    // A cookie hidden while it was held may still carry the flag, and would then not spin.
    cookie.touchedByUser = false;
    cookie.Init(theLetter ? item.letter : TheGame().carousel->GetRandomLetter());
    cookie.SetPosition(spots[i]->Position());
    cookie.object->SetActive(true);
  }
}

// The monster.

void ML_BubbleButton::Wake() {
  // Kept once at rest, so that a bounce starts from and returns to the true size.
  initialScale = object->LocalScale();
}

void ML_BubbleButton::OnPressClick() {
  if (Time::Now() <= delay) return;
  // delay holds the time until which presses are ignored. A bounce lasts 1.01 seconds, so the 1.5
  // seconds keep two of them from overlapping on the same scale.
  delay = Time::Now() + 1.5f;
  Run(Bounce());
  if (TheGame().current) TheGame().PlayAudioLetter(TheGame().current->letter);
}

Task ML_BubbleButton::Bounce() {
  const Vec3 rest = initialScale;
  co_await OverTime(0.5f, [this, rest](float t) {
    object->SetLocalScale(Lerp(rest, rest * 1.2f, LerpUtils::Smoothstep(t)));
  });
  co_await Seconds(0.01f);
  co_await OverTime(0.5f, [this, rest](float t) {
    object->SetLocalScale(Lerp(rest * 1.2f, rest, LerpUtils::Smoothstep(t)));
  });
}

void ML_Monster::Wake() {
  m_animator = object->GetInChildren<Animator>();
  m_audioSource = object->Get<AudioSource>();
  if (!m_audioSource) m_audioSource = object->Add<AudioSource>();
  m_audioSource->playOnWake = false;
  m_audioPlayer = object->Add<AudioPlayer>();
}

void ML_Monster::Init(const VFS& vfs) {
  // PlaySound and Sequence look up their clips here, so this must be set before the first
  // animation with a sound.
  soundsVfs = vfs;
}

void ML_Monster::Update() {
  const bool inTurn = TheGame().gameStatus == GameStatus::Game;
  if (bubbleButton) bubbleButton->object->SetActive(inTurn);
  // The flag is worked out from eatTime each frame of a turn, so code that makes the monster busy
  // need only move eatTime.
  if (inTurn) eating = eatTime > Time::Now();
}

void ML_Monster::PlaySound(std::string_view s) {
  m_audioSource->PlayOneShot(soundsVfs.Require<AudioClip>(s));
}

// Plays the clips in a row and keeps the monster busy for their whole length. Angry and happy go
// through here, while the animations that use PlaySound leave eatTime as it is.
void ML_Monster::Sequence(std::vector<std::string> clips) {
  std::vector<Asset<AudioClip>> loaded;
  for (const std::string& clip : clips)
    loaded.push_back(soundsVfs.Require<AudioClip>(clip));
  const float length = m_audioPlayer->PlaySequence(m_audioSource, std::move(loaded), 0.1f);
  eatTime = Time::Now() + length;
}

void ML_Monster::AnimateAngry() {
  m_animator->SetTrigger("angry");
  Sequence({"monster_angry_01", "monster_argh_i_dont_like_this"});
}

void ML_Monster::AnimateBurp() {
  m_animator->SetTrigger("tongue");
  PlaySound("monster_burp_01");
}

void ML_Monster::AnimateEating() {
  m_animator->SetTrigger("like");
  PlaySound("monster_eating_01");
}

void ML_Monster::AnimateHappy() {
  m_animator->SetTrigger("happy");
  constexpr const char* phrases[] = {"monster_oh_i_like_this", "monster_wonderful",
                                     "monster_yum_so_tasty"};
  Sequence({"monster_happy_01", phrases[Random::Range(0, 3)]});
}

void ML_Monster::AnimateHungry() {
  m_animator->SetTrigger("dislike");
  PlaySound("monster_hungry_01");
}

void ML_Monster::AnimateIdle() {
  m_animator->SetTrigger("idle");
  PlaySound("monster_idle_01");
}

void ML_Monster::AnimateSequenceHappy() {
  Run(Happy());
}

// Eating starts at once, its crumbs at 0.2 seconds, the happy phrase at 2.2, and the last
// particles stop at 4.2. eatTime covers the first two seconds, and AnimateHappy sets it anew from
// the length of its phrase.
Task ML_Monster::Happy() {
  // MakeReady leaves both holders inactive, so they are switched on before Play is called on them.
  particlesEating->object->SetActive(true);
  particlesHappy->object->SetActive(true);
  eatTime = Time::Now() + 2;
  AnimateEating();
  co_await Seconds(0.2f);
  particlesEating->Play();
  co_await Seconds(2);
  particlesEating->Stop();
  AnimateHappy();
  particlesHappy->Play();
  co_await Seconds(2);
  particlesHappy->Stop();
}

// The game.

void Game::MakeReady() {
  // Set before anything else is built, as TheGame() dereferences it and the monster's Update calls
  // that each frame.
  instance = *this;
  const std::string lang = Language::Code();
  vfs = VFS::InBundles({"/", "/" + lang + "/"});
  soundsVfs = VFS::InBundles({"/" + lang + "/", "/" + lang + "/Sounds/",
                              "/" + lang + "/Sounds/Instructions/", "/Sounds/"});
  if (!m_audioPlayer) m_audioPlayer = object->Add<AudioPlayer>();
  // The canvas size and the rectangle of playArea read below come from the layout, so it has to be
  // done by now.
  Ui::LayOutNow();
  GetSizesCanvas(*object);
  // Four blocks span the canvas, which is why 2 * blockSize stands for its middle wherever the
  // strip is placed.
  blockSize = widthCanvas * 0.25f;

  // The monster stands low in a turn, and higher, under the strip, in the menu.
  const Rect area = Ui::ScreenRect(*playArea);
  const float bottom = cam->ScreenToWorld({area.Center().x, area.min.y, 10}).y;
  const float top = cam->ScreenToWorld({area.Center().x, area.Max().y, 10}).y;
  // The left edge in world units, negative with the camera centred on x = 0, so -side * 2 is the
  // whole width.
  const float side = cam->ScreenToWorld({area.min.x, area.min.y, 10}).x;
  const float height = top - bottom;
  // The tighter of two limits wins. With a height of 10 and side at -3 they are 2.17 and 3.36, so
  // the height decides; with side at -1.5 the second falls to 1.68 and the width decides.
  const float scale = std::min(height * 0.3f / 1.38f, -side * 2 * 0.8f / 1.43f);
  monsterGameY = bottom;
  monsterMenuY = bottom + height * 0.12f;
  // The line rises with the monster's size: at a scale of 2 it lies 2.4 units above the bottom.
  // The lowest row of spots is placed 1.5 above it.
  dropLine = bottom + 1.2f * scale;
  Object& made =
      vfs.Require<ObjectTemplate>("prefabs/prefab_monster")->Instantiate(monsterContainer);
  made.name = "Monster";
  made.SetLocalEuler({0, 180, 0});
  made.SetLocalScale(scale);
  monsterContainer->SetPosition({0, monsterMenuY, 0});
  monster = made.Add<ML_Monster>();
  monster->Init(soundsVfs);
  Object& bubble = *made.FindDeep("HelpingBubble");
  bubble.Add<SphereCollider>(0.5f);
  monster->bubbleButton = bubble.Add<ML_BubbleButton>();
  // The two names also decide the palette and the field that receives the system below, so a
  // rename has to be made in all these places.
  for (const char* name : {"Eating Particles", "Happy Particles"}) {
    Object& holder = made.AddChild(name);
    holder.SetLocalPosition({0, 0.8f, 0.45f});
    holder.SetLocalEuler({-90, 0, 0});
    ParticleSystem& particles = holder.Add<ParticleSystem>();
    particles.playOnEnable = false;
    particles.rate = 12;
    particles.speed = {0.5f, 1.1f};
    particles.lifetime = {0.8f, 1.4f};
    particles.startSize = {0.06f, 0.16f};
    particles.coneAngle = 40;
    if (std::string_view(name) == "Eating Particles") {
      particles.palette = {Color::Hex(0xD39D63), Color::Hex(0x8F5A36), Color::Hex(0xEFCF9A)};
      particles.gravity = {0, -2, 0};
    } else {
      particles.palette = {theme::kYellow, theme::kRose, theme::kSky, theme::kMint};
    }
    holder.SetActive(false);
    (std::string_view(name) == "Eating Particles" ? monster->particlesEating
                                                  : monster->particlesHappy) = particles;
  }

  // Nine spots in three rows over the monster of a turn.
  const float spotsLow = dropLine + 1.5f;
  const float spotsHigh = top - 1.2f;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Object& spot = cookieManager->cookieSpots->AddChild(fmt::format("Spot {}", row * 3 + column));
      // As side is negative, column 0 falls on the right. With side at -3 the columns stand at
      // 1.86, 0 and -1.86, and the middle row is moved 0.36 to the left.
      const float x = side * 0.62f * static_cast<float>(column - 1);
      const float y = Lerp(spotsLow, spotsHigh, static_cast<float>(row) / 2);
      spot.SetPosition({x + (row == 1 ? side * 0.12f : 0), y, -2.5f});
    }
  }
  sounds[2]->clip = soundsVfs.Require<AudioClip>("fx/water_drop");
  carousel->dropSound = sounds[2];
  kit::Picks letters;
  for (const monster_letters::StarsAcquired& record : monster_letters::DefaultStars())
    letters.options.push_back(record.id);
  DealPicks(letters, [this](const std::string& letter) { OnLetterPicked(letter); });
  // Comes after the loop above, because the manager lists the spots that loop has made.
  cookieManager->Init(vfs);
  // StartCookieGame replaces the background with a plain colour, and EndTurn needs this copy to
  // restore it.
  backdrop = cam->background;
  m_canvasGroupMain->alpha = 0;
  m_canvasGroupMain->interactable = false;
  m_canvasGroupMain->blocksTouches = false;
}

void Game::Start() {
  complexity = Complexity::Moderate;
  Banner().SetBannerBlueColours();
  SetAudioEnvironmenByClip(*aEnv, Clips::GetAudioClip("Background/babys_adventure", ClipKind::EN));
  aEnv->volume = 0.15f;
  gameStatus = GameStatus::Menu;
  carousel->inMenu = true;
  Run(PlayInstructions());
}

Task Game::PlayInstructions() {
  m_canvasGroupMain->alpha = 1;
  ChallengeSession::ShowUICanvas();
  const char* id = Random::Range(0, 100) > 50 ? "our_friend_likes_cookies_with_letters_that_sound"
                                              : "lets_play_with_letter_sounds";
  // The strip is visible but takes no taps until the message has run its length, so a pick cannot
  // cut into the introduction.
  co_await Seconds(Banner().ShowMessageByID(id, soundsVfs, false));
  monster->AnimateBurp();
  m_canvasGroupMain->interactable = true;
  m_canvasGroupMain->blocksTouches = true;
}

void Game::DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) {
  carousel->Init(blockSize, picks.options);
  // The handler is static, so one serves every card and a new deal replaces it. It checks both the
  // status and the group, which shuts out taps during the introduction, a fade or a turn.
  ML_CarouselItem::tapped = [this, pick = std::move(onPick)](ML_CarouselItem& item) {
    if (gameStatus == GameStatus::Menu && m_canvasGroupMain->interactable) pick(item.letter);
  };
}

// Showing only reopens the strip for taps; the fade in is started by EndTurn. Hiding blocks taps
// at once, ahead of the one-second fade, and leaves gameStatus to StartCookieGame.
void Game::ShowPicks(bool shown) {
  if (shown) {
    gameStatus = GameStatus::Menu;
    carousel->inMenu = true;
    m_canvasGroupMain->interactable = true;
    m_canvasGroupMain->blocksTouches = true;
    return;
  }
  RunInstead(*this, menuFade, FadeMenu(0));
  m_canvasGroupMain->interactable = false;
  m_canvasGroupMain->blocksTouches = false;
}

void Game::OnLetterPicked(const std::string& letter) {
  // The turn starts in the frame of the tap.
  Picked(*this, letter, nullptr,
         Step{.repick = Repick::Ignored, .pause = 0, .fromPick = true, .opensAtPick = true});
}

void Game::PlayPicked(const std::string& letter) {
  const auto item = std::ranges::find_if(
      carousel->items, [&](const Ref<ML_CarouselItem>& each) { return each->letter == letter; });
  // A letter with no card on the strip starts nothing.
  if (item != carousel->items.end()) StartCookieGame(**item);
}

void Game::StartCookieGame(ML_CarouselItem& item) {
  // A pick made while the automatic next turn is waiting must cancel it, or a second turn would
  // start over this one.
  nextLetter.Stop();
  // Brings the card to the middle of the canvas. With blocks of 100 and a card at 350, the strip
  // goes to -150 and the card appears at 200.
  carousel->SetStripX(2 * blockSize - item.object->LocalPosition().x);
  cam->background = {};
  cam->clear = CameraSettings::Clear::Color;
  // White with three tenths of the letter's own colour, which gives each turn a pale tint.
  cam->backgroundColor = Lerp(kWhite, item.uiLetterText->color, 0.3f);
  LevelBar().SetLevelInfo(challengeLevels, 0, false);
  LevelBar().ShowLevelBar();
  current = item;
  carousel->current = item;
  gameStatus = GameStatus::Game;
  carousel->inMenu = false;
  constexpr std::string_view key = "help_our_friend_to_find_the_cookies_with_the_sound";
  Banner().SetLinesByLeght(Texts::GetTextActivities(key) + " " + item.letter + ".");
  const float length = m_audioPlayer->PlaySequence(
      sounds[0], {soundsVfs.Require<AudioClip>(key), GetAudioLetter(item.letter)}, 0.1f);
  Banner().ShowMessage(length);
  cookieManager->StartGame(item);
  RunInstead(*this, monsterMove, MoveMonster(monsterGameY));
}

Task Game::FadeMenu(float to) {
  // Starting from the present alpha lets a fade that replaces another go on without a jump.
  const float from = m_canvasGroupMain->alpha;
  // An earlier fade to 0 has switched the object off, and it must be on again to be seen.
  m_canvasGroupMain->object->SetActive(true);
  co_await OverTime(1, [this, from, to](float t) { m_canvasGroupMain->alpha = Lerp(from, to, t); });
  // Unseen during a turn, the strip is not drawn either.
  if (to == 0) m_canvasGroupMain->object->SetActive(false);
}

Task Game::MoveMonster(float y) {
  const Vec3 from = monsterContainer->Position();
  co_await OverTime(1, [this, from, y](float t) {
    monsterContainer->SetPosition(Lerp(from, Vec3(from.x, y, from.z), LerpUtils::Smoothstep(t)));
  });
}

// Only the height is tested, so a drop anywhere across the screen below dropLine counts. If the
// drop is not judged, OnRelease simply takes the cookie home.
void Game::OnCookieReleased(ML_Cookie& cookie) {
  if (monster->eating || cookie.object->Position().y >= dropLine) return;
  // The text as the child saw it, capital or small, since SetACBySlug chooses the card by its
  // case.
  const std::string shown = cookie.cookieText->text;
  if (current && cookie.cookieLetter == current->letter) {
    OnDropCorrect(shown);
    cookie.object->SetActive(false);
  } else {
    OnDropWrong(shown);
  }
}

bool Game::IsLetterNN(const std::string& l) {
  const bool nn = Text(l).ToUpper() == Text("Ñ");
  LogInfo("<ac> IsLetterNN() {} {}", l, nn ? "True" : "False");
  return nn;
}

void Game::SetACBySlug(const std::string& value) {
  LogInfo("<ac> SetACBySlug() [{}] LIN_VIS_1_Monster_Letters [{}]", value,
          current ? current->letter : "");
  if (slug != ActivitySlug::LIN_VIS_1_Monster_Letters || value.empty()) return;
  const Text first = Text(value).First();
  const bool upper = first.IsUpper();
  const std::string letter = first.ToUpper() == Text("Ñ") ? "NN" : Text(value).ToUpper().Utf8();
  // The prefix tells the case and the rest the letter: "M" gives UAC_IFMAM, "m" gives UAC_IFMM,
  // and "ñ" gives UAC_IFMNN.
  UNAME_AC = kit::CardNamed((upper ? "UAC_IFMA" : "UAC_IFM") + letter);
  LogInfo("<ac> SetACBySlug() isUpper: {} {}", upper ? "True" : "False", UNAME_AC.Id());
}

void Game::OnDropCorrect(const std::string& id) {
  // Chooses UNAME_AC, which the record on the next line reads.
  SetACBySlug(id);
  if (!UNAME_AC.IsNone()) kit::Record(id, true, UNAME_AC);
  monster->AnimateSequenceHappy();
  m_audioPlayer->Play(kit::Effect("Touch/card_success"), *sounds[0]);
  LevelBar().IncreaseLevelBar();
  ++wins;
  const std::string key = PREF_SAVED_STARS_ML + current->letter;
  // Keeps the best result for the letter: with 2 saved, a first win changes nothing and a third
  // saves 3.
  if (wins >= Settings::GetInt(key, 0)) Settings::SetInt(key, wins);
  Run(CheckProgression());
}

void Game::OnDropWrong(const std::string& id) {
  SetACBySlug(id);
  if (!UNAME_AC.IsNone()) kit::Record(id, false, UNAME_AC);
  monster->AnimateAngry();
  m_audioPlayer->Play(kit::Effect("Touch/card_wrong"), *sounds[0]);
}

Task Game::CheckProgression() {
  co_await Seconds(1);
  // Each right drop starts its own check, and just the one that finds three wins goes on. eatTime
  // holds off the next drop for two seconds, so the second drop's check has already ended when the
  // third win comes.
  if (wins != 3) co_return;
  co_await Seconds(4);
  EndCookieGameFromCompleteGame();
}

// Shared by a Back and by a completed turn. It leaves gameStatus alone; ShowPicks sets it to Menu
// when the strip is to take taps.
void Game::EndTurn() {
  wins = 0;
  LevelBar().SetLevelInfo(challengeLevels, 0, false);
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
  cookieManager->Restart();
  // Runs after the wins were saved by OnDropCorrect, so the new stars can show.
  carousel->UpdateStars();
  cam->background = backdrop;
  RunInstead(*this, menuFade, FadeMenu(1));
  RunInstead(*this, monsterMove, MoveMonster(monsterMenuY));
}

void Game::BackToPick() {
  EndTurn();
}

void Game::EndCookieGameFromCompleteGame() {
  EndTurn();
  nextLetter = Run(AutoStartNewGameNextLetter());
}

Task Game::AutoStartNewGameNextLetter() {
  // The strip's fade and the monster's climb, both begun by EndTurn, take one second each and are
  // over before the strip scrolls.
  co_await Seconds(1.5f);
  const Ref<ML_CarouselItem> next = carousel->GetNextLetter();
  const float from = carousel->StripX();
  // The same formula as in StartCookieGame, so the strip does not jump when the turn places it
  // again.
  const float to = 2 * blockSize - next->object->LocalPosition().x;
  float fraction = 0;
  while (fraction < 1) {
    // The cap makes the last step land exactly on the target, whatever the length of the frame.
    fraction = std::min(fraction + Time::Delta(), 1.f);
    carousel->SetStripX(Lerp(from, to, fraction));
    co_await NextFrame();
  }
  // The play is still open: a Back during the wait has it begin again, as a pick would.
  Play();
  ShowPicks(false);
  StartCookieGame(*next);
}

Asset<AudioClip> Game::GetAudioLetter(const std::string& letter) const {
  const std::string name = IsLetterNN(letter) ? "nn" : Text(letter).ToLower().Utf8();
  // For "m" the phonetic alphabet is asked for m, m_1 and m_2 in turn, and then the game's own
  // sounds for m. The result may be empty, which PlayAudioLetter checks before playing.
  for (const std::string& candidate : {name, name + "_1", name + "_2"}) {
    if (Asset<AudioClip> clip = Clips::GetAudioClipAlphabetPhonetic(candidate, Need::Optional))
      return clip;
  }
  return soundsVfs.Get<AudioClip>(name);
}

void Game::PlayAudioLetter(const std::string& letter) {
  if (Asset<AudioClip> clip = GetAudioLetter(letter)) sounds[0]->PlayOneShot(clip);
}

}  // namespace brinko::monster_letters_2
