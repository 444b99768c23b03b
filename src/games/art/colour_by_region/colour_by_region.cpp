/*
 * Runs the colouring game: a card shows a thing, the player picks its colour and then paints its
 * region until the fill view reports it done. SetLevel orders a level's pictures and SetPattern
 * shows one with painting paused; OnColorSelected lets painting go on, and OnPatternCompleted
 * leads, after a pause or the level overlay, to OnNewPattern. MakeReady has to run before Start,
 * since it settles pet mode, which decides the levels, pictures and spoken lines. The order is
 * dealt a step ahead so that the next textures load early, and dealtAhead keeps SetLevel from
 * dealing it again.
 */
#include "games/art/colour_by_region/colour_by_region.h"

#include <algorithm>

#include "ar/content_choices.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "shell/main_scene_link.h"

namespace brinko::Challenge_VIS_NAT_1 {

// "apple" becomes "apple_1". The letters are looked for anywhere in the name, so "football" gives
// "ball_2" as well.
std::string Card::PictureOf(const std::string& name) {
  return name.find("ball") != std::string::npos ? "ball_2" : name + "_1";
}

void Card::SetParams(const std::string& name) {
  // The picture is optional: without one the card's texture is cleared, but the caption and the
  // voice are still set.
  const Asset<Texture> texture =
      LoadContent<Texture>("Cards/Letters/" + PictureOf(name), Need::Optional);
  if (!texture) LogInfo("<challenge> - Image card NULL");
  card_view->texture = texture;
  if (caption) caption->text = Texts::GetTextNameCharacter(name).Capitalized();
  audioClips = {Clips::GetAudioClipTeacherExperience(name)};
  if (sounds.empty()) sounds = AddAudioSources(*object, 1);
}

void Card::CardTouch() {
  CardPop();
  PlaySoundNameCard();
}

void Card::CardPop() {
  // A jump under way is left to finish, so quick touches don't pile up tweens or start again from
  // a half-grown scale.
  if (Tween::IsTweening(object)) return;
  object->SetLocalScale(1);
  Tween::Scale(object, Vec3(1.12f), 0.15f).Easing(Ease::OutBack).PingPong(1);
}

float Card::PlaySoundNameCard() {
  if (!HasName()) return 0;
  sounds.front()->Stop();
  sounds.front()->PlayOneShot(audioClips.front());
  return audioClips.front()->Length();
}

}  // namespace brinko::Challenge_VIS_NAT_1

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_1_Draw;
using Challenge_VIS_NAT_1::FillPattern;

constexpr int kCongratulation = 0;
constexpr int kChooseFirst = 1;
constexpr int kInside = 2;
constexpr int kInstruction = 3;

/// Level 1 is done at 99.85 % of its region, the others at 99.8 %.
float FillToComplete(int levelNumber) {
  return levelNumber == 1 ? 0.9985f : 0.998f;
}

Asset<AudioClip> Line(const VFS& vfs, std::string_view name) {
  return vfs.Require<AudioClip>(name);
}

}  // namespace

std::string Game::PetSelected() {
  const std::string& pet = ContentChoices::Instance().petSelected;
  return pet.empty() ? "both" : pet;
}

std::string Game::QuestionOf(std::string_view paletteName) {
  return paletteName == "Coffee" ? "Brown" : std::string(paletteName);
}

void Game::MakeReady() {
  petMode = !AppModes::IsNormalMode() && !MainSceneLink::ViewActivityON();
  if (petMode || levels.empty()) return;
  // The order of the first level is dealt now, so that its first picture is made ready with the
  // board.
  PrepareListPatterns(Count(levels.front().patterns));
  dealtAhead = true;
  DealAhead(*object, PicturesOf(levels.front().patterns[pattern_list.front()]));
  // The palette's voices, which every picture may say.
  if (palette) palette->LoadColorNames();
}

// The paths have to stay the same as those that SetPattern and Card::SetParams load, or the
// textures made ready are not the ones shown. Only the card's picture may be missing.
std::vector<Asset<Texture>> Game::PicturesOf(const FillPattern& pattern) {
  const VFS pictures = VFS::InBundles({"/"});
  const std::string base = "Images/" + pattern.TextureName();
  return {LoadContent<Texture>(
              "Cards/Letters/" + Challenge_VIS_NAT_1::Card::PictureOf(pattern.experience),
              Need::Optional),
          pictures.Require<Texture>(base + "_prefill"), pictures.Require<Texture>(base + "_fill")};
}

void Game::DealTheNext(bool levelWon) {
  if (petMode) return;
  if (!levelWon) {
    if (pattern_list.empty() || numLv >= Count(levels)) return;
    // The same step as in OnNewPattern, so that the picture made ready is the one shown next: from
    // index 2 of three, that is index 0.
    const int next = pattern_list[(pattern_idx + 1) % Count(pattern_list)];
    DealAhead(*object, PicturesOf(levels[numLv].patterns[next]));
    return;
  }
  // The caller has already moved numLv on, so this is the level to come. After the fourth level it
  // is 4 and nothing is left to deal.
  if (numLv >= Count(levels) || numLv >= challengeLevels.Count()) return;
  PrepareListPatterns(Count(levels[numLv].patterns));
  dealtAhead = true;
  DealAhead(*object, PicturesOf(levels[numLv].patterns[pattern_list.front()]));
}

void Game::Start() {
  soundsVfs = VFS::InBundles({fmt::format("/{}/Sounds/Instructions/", Language::Code())});
  complexity = Complexity::Moderate;
  ChallengeSession::PlayTimer();
  voices = AddAudioSources(*object, 4);
  SetAudioMixers(voices, "Challenges", "Character");
  voices[kChooseFirst]->clip = Line(soundsVfs, "choose_right_color");
  voices[kInside]->clip = Line(soundsVfs, "should_be_paint_inside_figure");
  voices[kInstruction]->clip = Line(soundsVfs, "paint_with_color");
  fill_view->colorUnselectedAudio = voices[kChooseFirst];
  fill_view->invalidRegionAudio = voices[kInside];
  fill_view->paintWhitColor = voices[kInstruction];
  fill_view->init([this] { ChallengeStart(); });
}

void Game::ChallengeStart() {
  palette->color_sound_delay = sound_delay;
  fill_view->invalidRegionAudio_delay = sound_delay;
  ChallengeSession::ShowUICanvas();
  if (!petMode) {
    BeginPlay(challengeLevels);
  } else {
    audioDrawThe = soundsVfs.Get<AudioClip>("draw_the");
    audioTheColour = soundsVfs.Get<AudioClip>("the_colour");
    // Pet mode is a single level, with two wins for both pets and one win for a single pet.
    BeginPlay(Levels{PetSelected() == "both" ? 2 : 1}, true);
  }
  SetLevel(LevelBar().infoLevels[0]);
}

void Game::SetLevel(const Level& next) {
  numLv = Controller().currentLevel;
  fill_view->min_per = FillToComplete(next.numLevel);
  level = &LevelBar().infoLevels[numLv];
  timesIncorrect = 0;
  if (numLv >= Count(levels)) return;
  const LevelDef& definition = levels[numLv];
  fill_view->ChangeThick(definition.pencil_size);
  if (!petMode) {
    // The first level's order was dealt with the board.
    if (!std::exchange(dealtAhead, false)) PrepareListPatterns(Count(definition.patterns));
    SetPattern(definition.patterns[pattern_list.front()]);
    return;
  }
  fill_view->ChangeThick(pencil_size);
  // Any choice other than "both" and "dog" shows the cat. The emptied list tells OnNewPattern that
  // no picture follows.
  if (const std::string pet = PetSelected(); pet != "both") {
    pattern_list.clear();
    SetPattern(pet == "dog" ? dog : cat);
    return;
  }
  // The pets are written over the first two patterns of this level and only places 0 and 1 are
  // dealt, so OnNewPattern finds them like any other picture. The level needs at least two
  // patterns for this.
  PrepareListPatterns(2);
  LevelDef& both = levels[numLv];
  both.patterns[0] = dog;
  both.patterns[1] = cat;
  SetPattern(both.patterns[pattern_list.front()]);
}

void Game::PrepareListPatterns(int count) {
  pattern_list.clear();
  for (int i = 0; i < count; ++i)
    pattern_list.push_back(i);
  for (int i = 0; i < count; ++i)
    std::swap(pattern_list[Random::Range(0, count)], pattern_list[Random::Range(0, count)]);
  pattern_idx = 0;
}

void Game::SetPattern(const FillPattern& pattern) {
  // Kept as a pointer, so the pattern has to live in levels, cat or dog and not in a temporary.
  current = &pattern;
  colourChosen = false;
  cardd->SetParams(pattern.experience);
  nameCorrectOption = QuestionOf(palette->colors.at(pattern.color_id).color_name);
  nameIDCard = kit::CardNamed("UAC_IAC_" + Text(nameCorrectOption).ToUpper().Utf8());
  palette->GenerateColors(
      pattern.color_id, Count(pattern.colors), pattern.colors, [this] { OnColorSelected(); },
      [this] { OnIncorrectColorSelected(); });
  // newLevel is shared by all instances and cleared by the first picture, while new_level, with
  // the underscore, marks a level just won. After that first time normal mode says only the
  // thing's name, but pet mode repeats its whole line.
  if (std::exchange(newLevel, false)) {
    Run(petMode ? PlaySoundInstructionTQ() : PlaySoundIntruction(""));
  } else if (!petMode) {
    cardd->PlaySoundNameCard();
  } else {
    Run(PlaySoundInstructionTQ());
  }
  cGroupCard->SetShown(true);
  cGroupDraw->SetShown(true);
  const std::string base = "Images/" + pattern.TextureName();
  const VFS pictures = VFS::InBundles({"/"});
  template_->texture = pictures.Require<Texture>(base + "_prefill");
  fill_view->StartPattern(
      pictures.Require<Texture>(base + "_fill"), palette->GetColor(pattern.color_id),
      [this] { OnPatternCompleted(); }, [this](float p) { OnProgressChange(p); });
  // Painting stays shut until OnColorSelected, so the region can't be filled before its colour is
  // found.
  fill_view->Pause();
}

// The same source speaks both parts: it is lent the colour's name as its clip, and the last line
// puts the instruction back for the next call.
Task Game::PlaySoundIntruction(std::string fromCase) {
  AudioSource& voice = *voices[kInstruction];
  if (fromCase == "timesIncorrect") co_await Seconds(2);
  const Asset<AudioClip> instruction = voice.clip;
  voice.Play();
  if (instruction) co_await Seconds(instruction->Length());
  if (const Asset<AudioClip> name = palette->colorNameCorrect) {
    voice.clip = name;
    voice.Play();
    co_await Seconds(name->Length());
  }
  voice.clip = instruction;
}

// One-shots leave voice.clip alone, so the instruction stays in it. Each wait is the clip's length
// plus 0.3 s: a name of 1.2 s holds the next part back for 1.5 s. Without the opening clip nothing
// is said.
Task Game::PlaySoundInstructionTQ() {
  AudioSource& voice = *voices[kInstruction];
  if (!audioDrawThe) co_return;
  voice.PlayOneShot(audioDrawThe);
  co_await Seconds(audioDrawThe->Length() + 0.3f);
  if (cardd->HasName()) co_await Seconds(cardd->PlaySoundNameCard() + 0.3f);
  if (audioTheColour) {
    voice.PlayOneShot(audioTheColour);
    co_await Seconds(audioTheColour->Length() + 0.3f);
  }
  if (palette->colorNameCorrect) voice.PlayOneShot(palette->colorNameCorrect);
}

void Game::OnColorSelected() {
  colourChosen = true;
  // A frame later, so that the touch that chose the colour paints nothing.
  After(Time::kFrame, [this] { fill_view->Continue(); });
  kit::Record(nameCorrectOption, true, nameIDCard);
}

void Game::OnIncorrectColorSelected() {
  kit::Record(nameCorrectOption, false, nameIDCard);
  if (AppModes::IsNormalMode()) LevelBar().ResetLevelBar();
  // The count starts over at two, so the second, fourth and sixth mistakes repeat the instruction,
  // two seconds later. It runs on from picture to picture and is cleared when a level is set.
  if (++timesIncorrect == 2) {
    timesIncorrect = 0;
    Run(PlaySoundIntruction("timesIncorrect"));
  }
}

void Game::OnProgressChange(float /*progress*/) {
  barProgress->SetProgress(100 * fill_view->GetProgress());
}

void Game::OnPatternCompleted() {
  good_obj->SetActive(true);
  cardd->CardPop();
  LevelBar().IncreaseLevelBar();
  if (level->CheckIfWin()) {
    level->ReviewDoneChallenge();
    // Moved on at once, because the overlay and DealTheNext both use the new number. SetLevel
    // later takes it from the controller.
    ++numLv;
    new_level = true;
    Run(DisplayViewLevelCompleted());
  } else {
    fill_view->Wait(2, [this] { OnNewPattern(); });
  }
  if (voices[kInside]->IsPlaying()) voices[kInside]->Stop();
  voices[kCongratulation]->clip = Congratulations::GetAudioClipRandomCongratulation();
  voices[kCongratulation]->PlayDelayed(sound_delay);
  // A region counts as done a little short of full, so the text and the bar are brought to 100
  // here.
  textPercentage->text = "100 %";
  barProgress->SetProgress(100);
  DealTheNext(new_level);
}

Task Game::DisplayViewLevelCompleted() {
  // 2.5 times 0.5 is 1.25 s, so the praise, which starts after 0.5 s, is already under way when
  // the overlay comes.
  co_await Seconds(2.5f * sound_delay);
  ChallengeSession::HideUICanvas();
  SetCameraElements3DInLevelCompleted(numLv, object->GetInParents<Canvas>());
  co_await Seconds(timeShowLevelCompleted);
  FinishLevelCompleted(object->GetInParents<Canvas>(), numLv);
  if (!Controller().finishChallenge) OnNewPattern();
}

void Game::OnNewPattern() {
  good_obj->SetActive(false);
  textPercentage->text = "";
  barProgress->SetProgressImmediate(0);
  if (!std::exchange(new_level, false)) {
    if (pattern_list.empty()) return;
    pattern_idx = (pattern_idx + 1) % Count(pattern_list);
    SetPattern(levels[numLv].patterns[pattern_list[pattern_idx]]);
    return;
  }
  if (numLv < challengeLevels.Count()) {
    SetLevel(challengeLevels[numLv]);
    ChallengeSession::ShowUICanvas();
  }
}

}  // namespace brinko::art
