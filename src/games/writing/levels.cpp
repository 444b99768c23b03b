/*
 * Plays the writing levels: picks the items, hands them to the drawing surfaces, and records,
 * praises and moves on as the surfaces call back. The base finds the shell and serves the model
 * card, the voices and the records; the single-surface, two-digit and word levels add their own
 * lists and their own way from item to item. A pre-win callback has to come before its win
 * callback, because the second goes on from the index that the first has read or advanced. The
 * current level and the stroke count are statics of the shell's class, shared by the levels.
 * LooksOf repeats the choices of the Start methods ahead of time, so they must change together.
 */
#include "games/writing/levels.h"

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/record.h"
#include "challenges/kit/session.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/glyphs.h"
#include "core/language.h"
#include "core/letter_experiences.h"
#include "core/palette.h"
#include "core/texts.h"
#include "drawing/challenges/ui_button_phonetic_sound.h"
#include "games/writing/challenge_c2.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/speak.h"

namespace brinko {
namespace {

// May be called only while the shell's static pointer is set to a level.
Level& CurrentLevel() {
  return *Challenge_C2::level;
}

}  // namespace

// The base

void Challenge_C2_Level::FindShell() {
  // The search runs from the root of the scene, so the level needs no link to its shell. The Start
  // methods call this before they load a surface or show a card, as both the shell and cardImage
  // are set here.
  const Ref<Object> shell = object->Root().FindDeep(Challenge_C2::kObjectName);
  challengeC2 = shell->Get<Challenge_C2>();
  camera3D = challengeC2->camera3D;
  challengeC2->canvas = Canvas::RootOf(*challengeC2->object);
  cardImage = object->FindDeep("CardWord");
}

Ref<Challenge_C2_Draw> Challenge_C2_Level::LoadSurface(std::string_view container) {
  Instancer& instancer = *object->FindDeep(container)->Get<Instancer>();
  instancer.Load();  // A level built ahead has it already.
  return instancer.ob->GetInChildren<Challenge_C2_Draw>(Search::All);
}

// The surfaces that this level has loaded: one for the single-surface and word levels, the two
// digits for the number level.
std::vector<Ref<Challenge_C2_Draw>> Challenge_C2_Level::Surfaces() const {
  std::vector<Ref<Challenge_C2_Draw>> surfaces;
  for (const Ref<Challenge_C2_Draw>& surface : {letterCanvas, digitCanvasOne, digitCanvasTwo}) {
    if (surface) surfaces.push_back(surface);
  }
  return surfaces;
}

// Writes one record per accepted stroke on a win: a successCount of 3 gives three correct records,
// and 0 gives none.
void Challenge_C2_Level::Record(const std::string& item, bool correct, int times) const {
  const Challenge_C2::CardAnswer answer = Challenge_C2::AnswerFor(item);
  const UniqueCard card = kit::CardNamed(answer.card);
  for (int i = 0; i < times; ++i)
    kit::Record(answer.question, correct, card);
}

// The card's first child is the picture card and its second the colour card, so their order in the
// template matters. A level without a card is left as it is.
void Challenge_C2_Level::ShowNumberCard(bool number) {
  if (!cardImage) return;
  cardImage->Child(0).SetActive(!number);
  cardImage->Child(1).SetActive(number);
}

void Challenge_C2_Level::ShowItemCard(const std::string& item) {
  const std::string& slug = Slug();
  if (Challenge_C2::WritesNumbers(slug) || Challenge_C2::WritesShapes(slug)) {
    AddInfoToNumberCard(*cardImage, item);
  } else {
    SetImageCard(item);
  }
}

// Finds the picture and hands back through slugExp the slug it belongs to; a number leaves slugExp
// untouched. A text of several characters is taken as a slug, while a single letter is looked up
// as a capital among the enabled experiences. With no slug found the picture is null.
Asset<Texture> Challenge_C2_Level::CardPicture(const std::string& str, std::string& slugExp) {
  if (Challenge_C2::WritesNumbers(Slug())) return WordAssets::GetNumberTexture(str, Need::Optional);
  if (Text(str).Length() > 1) {
    slugExp = ReviewARSlug(str);
  } else if (AppModes::IsTqMode() && Text(str).ToUpper() == "L") {
    slugExp = "lion";
  } else {
    slugExp = ReviewARSlug(
        LetterExperiences::GetFirstExperiencesEnabledForLetter(Text(str).ToUpper().Utf8()));
  }
  return slugExp.empty() ? nullptr : WordAssets::GetLetterTexture(str, slugExp);
}

// Gathers what a level may show and say before that level exists, from its template name, its
// index and the options picked. It has to reach the same items as the level's Start, which it does
// through the shared lists of OwnList, Words and Numbers; an item missed here is not held ready.
LevelLooks Challenge_C2_Level::LooksOf(std::string_view name, int index,
                                       const std::vector<std::string>& picked) {
  const std::string& slug = Slug();
  const bool numberCard = Challenge_C2::WritesNumbers(slug) || Challenge_C2::WritesShapes(slug);
  LevelLooks looks;
  // Each once: the letters of the words come again and again.
  const auto picture = [&](Asset<Texture> texture) {
    // A null texture is dropped here, so the result of an optional load can be passed straight in.
    if (texture && std::ranges::find(looks.pictures, texture) == looks.pictures.end())
      looks.pictures.push_back(std::move(texture));
  };
  const auto voice = [&](Asset<AudioClip> clip) {
    if (clip && std::ranges::find(looks.voices, clip) == looks.voices.end())
      looks.voices.push_back(std::move(clip));
  };
  // A letter's card shows a thing, a number's or a shape's its colour.
  const auto card = [&](const std::string& item) {
    // Receives the slug that CardPicture hands back, which is not needed for the picture alone.
    std::string shown;
    if (!numberCard) picture(CardPicture(item, shown));
  };
  if (numberCard) {
    for (Asset<Texture>& colour : WordAssets::GetListColorTextureNumbers())
      picture(std::move(colour));
  }
  if (name == "Level4") {
    for (const std::string& thing : Challenge_C2_Level_4::Words()) {
      card(thing);
      const Text word = Texts::GetTextNameCharacter(ReviewARSlug(thing));
      for (int i = 0; i < word.Length(); ++i) {
        // The strip's tile, and the surface's letter.
        const Text c = word[i];
        picture(Challenge_C2_Draw::ModelPicture(
            slug, c.ToLower() == "ñ" ? "NN" : Glyphs::ReviewLetterAcent(c).Utf8()));
        // The surface is given capitals, as LetterAt does in play, while the tile above keeps the
        // case of the word.
        const std::string letter =
            Challenge_C2_Draw::ItemName(Glyphs::ReviewLetterAcent(c).ToUpper().Utf8());
        picture(Challenge_C2_Draw::ModelPicture(slug, letter));
        voice(Challenge_C2_Draw::VoiceOf(slug, letter));
        voice(UIButtonPhoneticSound::SoundOf(letter));
      }
    }
    return looks;
  }
  if (name.starts_with("Level3_4N")) {
    std::vector<std::string> numbers = picked;
    if (numbers.empty()) {
      // The same split as in the number level's Start, which goes by numLv instead of the index.
      numbers = index == 2 ? Challenge_C2::Numbers(10, 14) : Challenge_C2::Numbers(15, 20);
    }
    for (const std::string& number : numbers) {
      // "14" needs the pictures of "1" and "4", but its voice is that of the whole number.
      for (const std::string& digit : {number.substr(0, 1), number.substr(1, 1)})
        picture(Challenge_C2_Draw::ModelPicture(slug, digit));
      voice(Clips::GetAudioClipTeacherNumber(number));
    }
    return looks;
  }
  using Kind = Challenge_C2_SingleLevel::Kind;
  // Any other template name counts as the first kind.
  const Kind kind = name == "Level2"    ? Kind::Two
                    : name == "Level3"  ? Kind::Three
                    : name == "Level4S" ? Kind::FourShapes
                                        : Kind::One;
  // Picked options matter to the first kind alone, just as its Start is the one that reads the
  // grid.
  const std::vector<std::string> items =
      kind == Kind::One && !picked.empty() ? picked : Challenge_C2_SingleLevel::OwnList(kind, slug);
  for (const std::string& item : items) {
    card(item);
    const std::string shown = Challenge_C2_Draw::ItemName(item);
    picture(Challenge_C2_Draw::ModelPicture(slug, shown));
    voice(Challenge_C2_Draw::VoiceOf(slug, shown));
    // The sound that the letter's button says.
    if (!numberCard) voice(UIButtonPhoneticSound::SoundOf(shown));
    if (Challenge_C2::WritesShapes(slug)) {
      // What it is said to be once it is drawn.
      const bool an = Language::Is(LANGUAGE::EN) &&
                      (item == "7" || item == "10" || item == "13" || item == "18");
      voice(Clips::GetAudioClip(an ? "Is_An" : "Is_A", ClipKind::ST));
    }
  }
  return looks;
}

// Also sets currentSlugExp, from which the card takes the voice it plays when touched.
void Challenge_C2_Level::SetImageCard(const std::string& str) {
  const Asset<Texture> picture = CardPicture(str, currentSlugExp);
  if (const Ref<Image> image = cardImage->Child(0).FindDeep("Picture")->Get<Image>()) {
    image->texture = picture;
    image->preserveAspect = true;
  }
}

// Takes n by value because a shape's number is replaced by its count of segments, 0 if unknown.
// Colour, card name and label then all follow that count and not the shape's own number.
void Challenge_C2_Level::AddInfoToNumberCard(Object& card, std::string n) {
  LogInfo("<> AddInfoToNumberCard() {} {}", card.name, n);
  const std::vector<Asset<Texture>> colours = WordAssets::GetListColorTextureNumbers();
  if (Challenge_C2::WritesShapes(Slug())) {
    n = std::to_string(Glyphs::GetNumberSegmentShape(std::atoi(n.c_str())).value_or(0));
  }
  Object& colourCard = *card.FindDeep("ColorImageCard");
  const int colour = Palette::GetColorNumber(std::atoi(n.c_str()));
  colourCard.Get<Image>()->texture = colours.at(static_cast<size_t>(colour));
  card.name = n;
  Text label(n);
  // The label is rewritten by GetStringNumber outside normal mode, except in the one book named
  // here; the card's name keeps the plain digits.
  if (!AppModes::IsNormalMode() && !AppModes::IsBook(TQMODE::KVY3)) {
    label = Glyphs::GetStringNumber(label);
  }
  colourCard.Child(0).Get<Label>()->text = label;
  LogInfo("<> AddInfoToNumberCard() textNumber: {}", label.Utf8());
}

// Looks the companion up once and keeps it. The result is empty if any link of the chain is
// missing, so callers test it before they speak; audioComp is set only when the whole chain is
// there.
Ref<Speak> Challenge_C2_Level::CompanionVoice() {
  if (!companion) companion = object->Root().FindDeep("companion_in_canvas");
  if (!companion) return {};
  const Ref<Companion_In_Canvas> inCanvas = companion->GetInChildren<Companion_In_Canvas>();
  if (!inCanvas || !inCanvas->speakCompanion) return {};
  audioComp = inCanvas->speakCompanion->audioToSpeak;
  return inCanvas->speakCompanion;
}

// For a shape it says the "Is_A" sentence, then the shape's name, then the praise. Numbers and
// letters go straight to the praise. Without a companion voice or a praise clip it ends quietly.
Task Challenge_C2_Level::PlaySoundCompanion(std::string opt) {
  LogInfo("<sound><companion> - PlaySoundCompanion() {}", opt);
  if (Challenge_C2::WritesShapes(Slug()) && !opt.empty() && !challengeC2->sounds.empty()) {
    AudioSource& voice = *challengeC2->sounds[0];
    // The source is expected to hold the shape's name at this point. It is kept aside because the
    // sentence is played from the same source, and put back afterwards.
    const Asset<AudioClip> name = voice.clip;
    // The same four shapes are listed in LooksOf; a change here without one there would leave the
    // wrong sentence held ready.
    const bool an =
        Language::Is(LANGUAGE::EN) && (opt == "7" || opt == "10" || opt == "13" || opt == "18");
    voice.clip = Clips::GetAudioClip(an ? "Is_An" : "Is_A", ClipKind::ST);
    voice.Play();
    const float sentence = LengthOf(voice.clip);
    const float spoken = LengthOf(name);
    // Both lengths are added at once, before the first wait: a sentence of 0.6 s and a name of 0.9
    // s raise acc_time by 1.5 on each surface.
    for (const Ref<Challenge_C2_Draw>& surface : Surfaces())
      surface->acc_time += sentence + spoken;
    co_await Seconds(sentence);
    voice.clip = name;
    voice.Play();
    co_await Seconds(spoken);
  }
  const Ref<Speak> speak = CompanionVoice();
  if (!speak) co_return;
  const Asset<AudioClip> clip = Congratulations::GetAudioClipRandomCongratulation(false);
  if (!clip) co_return;
  speak->PlayVoiceSeq(VoiceSeq(clip), false);
  co_await Seconds(clip->Length());
}

// Speaks at every second call in the UPPER and LOWER categories: a call that finds the count at 1
// says the reminder and sets it to 0, and the next one just sets it back to 1. Other categories
// leave the count alone.
void Challenge_C2_Level::PlayMustFollowPattern() {
  const CATEGORY_ACTIVITY category = Controller().currentAccessInfo.categoryActivity;
  if (category != CATEGORY_ACTIVITY::UPPER && category != CATEGORY_ACTIVITY::LOWER) return;
  const Ref<Speak> speak = CompanionVoice();
  if (countMustFollow == 1) {
    const Asset<AudioClip> clip = Resources::Load<AudioClip>("Sounds/" + Language::Code() +
                                                             "/Companion/KIN_LIN_Cursive_Letters/"
                                                             "you_must_follow_the_pattern_letter");
    if (speak && clip) speak->PlayVoiceSeq(VoiceSeq(clip), false);
    countMustFollow = 0;
  } else {
    countMustFollow = 1;
  }
}

// ReviewDoneChallenge runs while numLevel still names the level won. The number is raised before
// the waits, so the animation is given one less: winning level 0 leaves numLevel at 1 and animates
// 0. Callers go on to the next level only after this has ended.
Task Challenge_C2_Level::LevelWon(float pause) {
  Level& lv = CurrentLevel();
  lv.ReviewDoneChallenge();
  ++lv.numLevel;
  co_await Seconds(pause);
  co_await LevelCompletedAnimation(challengeC2->canvas, lv.numLevel - 1);
}

// The single-surface levels

std::vector<std::string> Challenge_C2_SingleLevel::OwnList(Kind kind, std::string_view slug) {
  // The first kind has the vowels, the second the consonants and the third the whole alphabet. An
  // empty list means that the activity has no items for that kind, and since Start takes
  // items.at(0), such a level must not be started.
  const bool spanish = Language::Is(LANGUAGE::ES);
  if (Challenge_C2::WritesShapes(slug)) {
    switch (kind) {
      case Kind::One:
        return {"7", "10", "13", "18"};
      case Kind::Two:
        return {"5", "7", "9", "18", "19"};
      case Kind::Three:
        return {"6", "8", "10", "12", "13", "15"};
      case Kind::FourShapes:
        return {"13", "14", "16", "17", "20"};
    }
  }
  if (Challenge_C2::WritesNumbers(slug)) {
    if (kind == Kind::One) return Challenge_C2::Numbers(0, 4);
    if (kind == Kind::Two) return Challenge_C2::Numbers(5, 9);
    return {};
  }
  switch (kind) {
    case Kind::One:
      return {"A", "E", "I", "O", "U"};
    case Kind::Two:
      return Challenge_C2::Alphabet(spanish ? "Ñ" : "", true);
    case Kind::Three:
      return Challenge_C2::Alphabet(spanish ? "Ñ" : "");
    case Kind::FourShapes:
      return {};
  }
  return {};
}

void Challenge_C2_SingleLevel::Start() {
  visual_help = kind != Kind::Three;
  FindShell();
  letterCanvas = LoadSurface("LetterCanvasContainer");
  if (!visual_help) letterCanvas->difficulty = 2;
  const std::string& slug = Slug();
  // The grid's options are taken in their given order; the level's own items are shuffled.
  if (kind == Kind::One && !Challenge_C2::InCubePlay()) {
    items = challengeC2->gridGeneric->options;
  } else {
    items = OwnList(kind, slug);
    Random::Shuffle(items);
  }
  const bool numberCard = Challenge_C2::WritesNumbers(slug) || Challenge_C2::WritesShapes(slug);
  ShowNumberCard(numberCard);
  if (!numberCard) isUppercase = Challenge_C2::WritesUppercase(slug);
  currentLetter = items.at(0);
  letterCanvas->letter = currentLetter;
  // In workbook play the model card is hidden if the shell is set to shapes, so it is not filled
  // either.
  if (Challenge_C2::WritesShapes(slug) && !Challenge_C2::InCubePlay() &&
      !Challenge_C2::InSchoolPlay() && challengeC2->isShape) {
    cardImage->SetActive(false);
  } else {
    ShowItemCard(currentLetter);
  }
  // The callbacks hold this level, so it must live as long as the surface may call them.
  letterCanvas->SetPreFailCallback([this] { FailIntent(); });
  letterCanvas->SetPreWinCallback([this] { PreWinIntent(); });
  letterCanvas->SetWinCallback([this] { WinIntent(); });
  letterCanvas->SetSegmentCompletedCallback(&Challenge_C2::SegmentCompleted);
}

void Challenge_C2_SingleLevel::PreWinIntent() {
  const bool shapes = Challenge_C2::WritesShapes(Slug());
  if (kind == Kind::Three) LogInfo("<challenge> {}", currentLetter);
  currentLetter = Challenge_C2::ReviewNN(currentLetter);
  // Recorded before successCount is cleared below and before WinIntentRoutine replaces
  // currentLetter.
  Record(currentLetter, true, Challenge_C2::successCount);
  // Wraps round: with five items, 4 is followed by 0. WinIntentRoutine reads l later without
  // raising it again.
  l = (l + 1) % static_cast<int>(items.size());
  Run(PlaySoundCompanion(shapes ? currentLetter : ""));
  Challenge_C2::successCount = 0;
  LevelBar().IncreaseLevelBar();
}

// Every kind records the failure, and the fourth does no more. The reminder is left out for shapes
// of the third kind, and the bar falls back only in cube play, since elsewhere a failure costs no
// progress.
void Challenge_C2_SingleLevel::FailIntent() {
  Record(currentLetter, false);
  if (kind == Kind::FourShapes) return;
  const bool shapes = Challenge_C2::WritesShapes(Slug());
  if (kind != Kind::Three) {
    if (Challenge_C2::InCubePlay()) LevelBar().ResetLevelBar();
    PlayMustFollowPattern();
    return;
  }
  if (!shapes) PlayMustFollowPattern();
  if (Challenge_C2::InCubePlay()) LevelBar().ResetLevelBar();
}

void Challenge_C2_SingleLevel::WinIntent() {
  Run(WinIntentRoutine());
}

Task Challenge_C2_SingleLevel::WinIntentRoutine() {
  if (CurrentLevel().CheckIfWin()) {
    const bool last = kind == Kind::FourShapes;
    co_await LevelWon(last ? 0.5f : 0);
    // No level follows the fourth kind. For the others finishChallenge is read after the
    // animation, so a challenge that ended meanwhile starts nothing new.
    if (!last && !Controller().finishChallenge) {
      challengeC2->SetLevel(*Challenge_C2::level);
      ChallengeSession::ShowUICanvas();
    }
    co_return;
  }
  const std::string item = items.at(static_cast<size_t>(l));
  letterCanvas->SetLetter(item);
  currentLetter = item;
  if (Challenge_C2::WritesShapes(Slug()) && kind == Kind::Three) ShowNumberCard(true);
  ShowItemCard(item);
}

// The two-digit number level

void Challenge_C2_Level_3_4N::Start() {
  visual_help = false;
  firtsTime = true;
  FindShell();
  if (!Challenge_C2::InCubePlay()) {
    // One number is all that is written outside cube play, so l stays at 0 there.
    numbers = {challengeC2->gridGeneric->options.at(0)};
  } else {
    numbers =
        Challenge_C2::numLv == 2 ? Challenge_C2::Numbers(10, 14) : Challenge_C2::Numbers(15, 20);
  }
  ShowNumberCard(true);
  digitCanvasOne = LoadSurface("LetterCanvasContainer1");
  digitCanvasTwo = LoadSurface("LetterCanvasContainer2");
  digitCanvasOne->displayBackgroundColor = false;
  digitCanvasTwo->displayBackgroundColor = false;
  if (!Challenge_C2::InCubePlay()) {
    visual_help = true;
  } else {
    digitCanvasOne->difficulty = 3;
    digitCanvasTwo->difficulty = 3;
  }
  Random::Shuffle(numbers);
  SetNumber(0);
}

// Shows a number and splits it over the two surfaces: "14" puts "1" on the first and "4" on the
// second, so numbers must have two digits. The first call sets the letters and callbacks; later
// ones go through SetLetter.
void Challenge_C2_Level_3_4N::SetNumber(int num) {
  currentLetter = numbers.at(static_cast<size_t>(num));
  LogInfo("<challenge> - SetNumber() {}", currentLetter);
  AddInfoToNumberCard(*cardImage, currentLetter);
  const int value = std::atoi(currentLetter.c_str());
  if (const Ref<Object> tile = object->FindDeep("Background Letter")) {
    tile->Get<Image>()->color = Palette::GetNumberColorInCube(value);
  }
  Challenge_C2_Draw::numCaseNumber = currentLetter;
  const std::string first = currentLetter.substr(0, 1);
  const std::string second = currentLetter.substr(1, 1);
  if (num == 0 && firtsTime) {
    digitCanvasOne->letter = first;
    digitCanvasTwo->letter = second;
    digitCanvasOne->SetPreFailCallback([this] { FailIntent(); });
    // Finishing the first digit just passes the drawing on to the second. The number counts as
    // written when the second is done.
    digitCanvasOne->SetPreWinCallback([this] {
      LogInfo("<challenge> - PreWinIntentOne ()");
      digitCanvasOne->DisableDraw();
      digitCanvasTwo->EnableDraw(false);
    });
    digitCanvasOne->SetWinCallback([] { LogInfo("<challenge> - WinIntentOne ()"); });
    digitCanvasTwo->SetPreFailCallback([this] { FailIntent(); });
    digitCanvasTwo->SetPreWinCallback([this] { PreWinIntentTwo(); });
    digitCanvasTwo->SetWinCallback([this] { Run(WinIntentRoutineTwo()); });
    digitCanvasOne->SetSegmentCompletedCallback(&Challenge_C2::SegmentCompleted);
    digitCanvasTwo->SetSegmentCompletedCallback(&Challenge_C2::SegmentCompleted);
    firtsTime = false;
  } else {
    // Reads l while the card above used num, so later calls must pass l, as WinIntentRoutineTwo
    // does.
    const std::string& next = numbers.at(static_cast<size_t>(l));
    digitCanvasOne->SetLetter(next.substr(0, 1));
    digitCanvasTwo->SetLetter(next.substr(1, 1));
  }
  // Every number starts with the first digit open and the second closed, which undoes the handover
  // of the number before.
  digitCanvasOne->EnableDraw(false);
  digitCanvasTwo->DisableDraw();
  digitCanvasOne->sibling = digitCanvasTwo;
}

void Challenge_C2_Level_3_4N::FailIntent() {
  Record(currentLetter, false);
  if (Challenge_C2::InCubePlay()) LevelBar().ResetLevelBar();
}

void Challenge_C2_Level_3_4N::PreWinIntentTwo() {
  LogInfo("<challenge> - PreWinIntentTwo ()");
  // The count runs over both digits, as it is not cleared between them: two strokes in the first
  // and one in the second give three records.
  Record(currentLetter, true, Challenge_C2::successCount);
  Challenge_C2::successCount = 0;
  l = Challenge_C2::InCubePlay() ? (l + 1) % static_cast<int>(numbers.size()) : 0;
  Run(PlaySoundCompanion(""));
  LevelBar().IncreaseLevelBar();
}

Task Challenge_C2_Level_3_4N::WinIntentRoutineTwo() {
  LogInfo("<challenge> - WinIntentRoutineTwo ()");
  Level& lv = CurrentLevel();
  if (lv.CheckIfWin()) {
    LogInfo("<challenge> - WinIntentRoutineTwo WIN = {} {}", lv.numLevel, lv.timesToWin);
    co_await LevelWon(0);
    if (!Controller().finishChallenge) {
      challengeC2->SetLevel(*Challenge_C2::level);
      ChallengeSession::ShowUICanvas();
    }
    co_return;
  }
  LogInfo("<challenge> - WinIntentRoutineTwo NOT WIN = {} {}", lv.numLevel, lv.timesToWin);
  SetNumber(l);
}

// The word level

bool Challenge_C2_Level_4::IsWritable(const Text& name) {
  // A word passes if each of its letters has a stroke pattern in the case that the activity
  // writes. ñ is looked up as "nn", or "NN" among the capitals. An empty name fails.
  const std::string& slug = kit::BaseGame::Slug();
  const bool lower = Challenge_C2::WritesLowercase(slug);
  for (int i = 0; i < name.Length(); ++i) {
    Text letter = Glyphs::ReviewLetterAcent(name[i]);
    const std::string id = letter == "ñ" ? "nn" : letter.Utf8();
    const std::string path =
        lower ? Glyphs::kLettersPatternsLowercasePath + id
              : Glyphs::kLettersPatternsUppercasePath + Text(id).ToUpper().Utf8();
    if (!WordAssets::GetLetterPatternVariant(path, Need::Optional)) return false;
  }
  return name.Length() > 0;
}

// Tests the name shown to the child, not the slug. Start and LooksOf both call it, so what is held
// ready covers whatever order the shuffle gives.
std::vector<std::string> Challenge_C2_Level_4::Words() {
  std::vector<std::string> words = Language::Is(LANGUAGE::PT)
                                       ? LetterExperiences::GetSlugsExperiencesForPT()
                                       : LetterExperiences::GetAllSlugsExperiences();
  std::erase_if(words, [](const std::string& slug) {
    return !IsWritable(Texts::GetTextNameCharacter(kit::BaseGame::ReviewARSlug(slug)));
  });
  return words;
}

std::string Challenge_C2_Level_4::LetterAt(int index) const {
  const Text letter = Glyphs::ReviewLetterAcent(Text(currentWord)[index]).ToUpper();
  return letter.Utf8();
}

void Challenge_C2_Level_4::DisorderWords() {
  Random::Shuffle(words);
}

void Challenge_C2_Level_4::Start() {
  visual_help = false;
  FindShell();
  ShowNumberCard(false);
  letterCanvas = LoadSurface("LetterCanvasContainer");
  words = Words();
  DisorderWords();
  // At least one writable word is needed, or at() throws.
  currentSlugExp = words.at(0);
  currentWord = Texts::GetTextNameCharacter(ReviewARSlug(currentSlugExp)).Utf8();
  letterCanvas->letter = LetterAt(0);
  LogInfo("<challenge>  currentWord: {} {} {}", currentWord, currentSlugExp, letterCanvas->letter);
  SetImageCard(currentSlugExp);
  letterCanvas->SetPreFailCallback([this] { FailIntent(); });
  letterCanvas->SetWinCallback([this] { WinIntent(); });
  letterCanvas->SetPreWinCallback([this] { PreWinIntent(); });
  letterCanvas->SetSegmentCompletedCallback(&Challenge_C2::SegmentCompleted);
  word = object->GetInChildren<Chall2Word>(Search::All);
  word->SetWord(currentWord);
  letterCanvas->difficulty = 3;
}

void Challenge_C2_Level_4::PreWinIntent() {
  // nl is still the letter just written, so the bar rises once per word: at nl 2 for a word of
  // three letters.
  if (nl == Text(currentWord).Length() - 1) LevelBar().IncreaseLevelBar();
  Run(PlaySoundCompanion(""));
}

void Challenge_C2_Level_4::WinIntent() {
  // Must come before the routine, which raises nl and so would put the strokes under the next
  // letter.
  Record(Challenge_C2::ReviewNN(LetterAt(nl)), true, Challenge_C2::successCount);
  Challenge_C2::successCount = 0;
  Run(WinIntentRoutine());
}

void Challenge_C2_Level_4::FailIntent() {
  Record(Challenge_C2::ReviewNN(LetterAt(nl)), false);
  PlayMustFollowPattern();
}

// Moves on to a word without M, N or W, in either case. From "sol" in the list sol, mano, luna,
// pato it passes over two words and stops at "pato". The 51st try is accepted whatever it holds,
// so the search ends even if no word fits; nw goes on rising and the remainder wraps it round the
// list.
void Challenge_C2_Level_4::NextWord() {
  nl = 0;
  for (int tries = 1; tries <= 51; ++tries) {
    ++nw;
    currentSlugExp = words.at(static_cast<size_t>(nw) % words.size());
    currentWord = Texts::GetTextNameCharacter(ReviewARSlug(currentSlugExp)).Utf8();
    const Text upper = Text(currentWord).ToUpper();
    if (tries == 51 || !(upper.Contains("M") || upper.Contains("N") || upper.Contains("W"))) return;
  }
}

// Goes letter by letter until the word is done, and asks for the win only then. The strip's
// Advance goes with each step of nl, which keeps the coloured tile on the letter being written.
Task Challenge_C2_Level_4::WinIntentRoutine() {
  ++nl;
  if (nl < Text(currentWord).Length()) {
    word->Advance();
    letterCanvas->SetLetter(LetterAt(nl));
    co_return;
  }
  if (CurrentLevel().CheckIfWin()) {
    co_await LevelWon(0.5f);
    co_return;
  }
  // Resets nl and replaces the word first, since the card, the strip and the surface below are all
  // filled from it.
  NextWord();
  SetImageCard(currentSlugExp);
  word->SetWord(currentWord);
  letterCanvas->SetLetter(LetterAt(0));
}

}  // namespace brinko
