/*
 * Builds a target's scene: nodes for the character and its surroundings, and a word in 3D letters
 * that is placed, spoken and spelt. For the word, `AddText3D` remembers the experience and
 * options, `CreateWord` makes and measures the letters, `MoveText3D` places them by that measure
 * and `Spell` starts them; each step reads what an earlier one stored, so their order matters.
 * `ContinueWord` takes up the spelling again on the same speller. On a change of language,
 * `RewriteWord` fetches the new clip and runs the whole path again with the remembered options.
 */
#include "experiences/brinko_generation.h"

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_trackable_event_handler.h"
#include "challenges/kit/words/letters_3d.h"
#include "challenges/widgets/props/pop_up_words.h"
#include "content/async_experience_loader.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "experiences/word_in_view.h"
#include "experiences/word_speller.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/screen.h"
#include "theme/palette.h"

namespace brinko {
namespace {

constexpr float TEXT_3D_Y = 0.9f;
constexpr float TEXT_3D_Z = 0.5f;
constexpr float TEXT_SCALE = 0.25f;
constexpr float ROTATION_X = 20;
// Counted in characters: a text of 12 stays on one line, and one of 13 is the first that may be
// split.
constexpr int kLongestLine = 12;
/// Where the word stands at the front edge of the cube, in widths of the target.
constexpr float kFrontDrop = 0.35f;
// Measured along -z over a print that lies flat, and along +y over one that stands.
constexpr float kFrontDistance = 0.6f;
/// The scene's up on a print that stands: the print's height.
constexpr Vec3 kUprightUp{0, 0, 1};
/// The word waits for its initial to be said.
constexpr float kInitialSeconds = 1;
/// The largest share of its size at which a scene stands on any screen: at its full size, the back
/// of many a scene rose under the buttons and the child's name at the top of the tablet.
constexpr float kLargestShare = 0.85f;

/// In the order of `LetterColor`.
constexpr std::array kLetterColors{theme::kRed,    theme::kBlue,        Color::Hex(0x8F5A36),
                                   theme::kPurple, theme::kGreen,       Color::Hex(0xFF9EC0),
                                   kWhite,         Color::Hex(0xF5B324)};

bool IsUpright() {
  return BrinkoTrackableEventHandler::Shared().rotate90;
}

bool IsNumber(const Text& text) {
  return ParseInt(text).has_value();
}

// Only loads the clip. The caller decides when it sounds: at once for an initial, but for most
// spelt words when the speller begins.
AudioSource& AddVoice(Object& object, Asset<AudioClip> clip) {
  AudioSource& voice = *Experience::AddAudioSources(object, 1).back();
  Experience::SetAudioMixer(voice, "Experience", "Voice");
  voice.clip = std::move(clip);
  return voice;
}

// For a width of 5 the box is 5.5 wide and centred near 2.63, so it spans about -0.12 to 5.38. Two
// lines make it reach from -0.75 to 1.75 in height, one line from -0.5 to 0.5.
void MakeTappable(Object& letters, float width, bool twoLines) {
  letters.Add<BoxCollider>(Vec3(width + 0.5f, twoLines ? 2.5f : 1, 0.4f)).center = {
      width / 1.9f, twoLines ? 0.5f : 0, 0};
  letters.Add<Substantive>();
}

/// A stressed vowel is still that vowel, but Ñ is a letter of its own.
Text PlainInitial(const Text& initial) {
  return initial == "Ñ" ? initial : initial.StripAllMarks();
}

std::string InitialModel(const Text& initial) {
  if (!IsNumber(initial)) return "letter_" + Letters3D::CodeOf(PlainInitial(initial));
  // Outside normal mode "4" gives `number_4_tq`, while "5" gives `number_5` in every mode.
  const bool workbookForm =
      !AppModes::IsNormalMode() && (initial == "4" || initial == "7" || initial == "9");
  return fmt::format("number_{}{}", initial, workbookForm ? "_tq" : "");
}

/// The initial as it sounds in the word: the c of cebra is not the c of casa.
Asset<AudioClip> InitialClip(const Text& initial, const Text& word) {
  if (IsNumber(initial)) return Clips::GetAudioClipTeacherNumber(initial);
  if (initial == "Ñ") return Clips::GetAudioClipAlphabetPhonetic("NN");
  const Text letter = PlainInitial(initial);
  const bool sayItsSound = AppModes::InStandardARMode() || Clips::IsAConsonant(letter);
  if (!sayItsSound) return Clips::GetLetterClip(letter);
  // The word decides the sound only if it begins with this letter, marks and case aside, as
  // "Árbol" does for "A". An "X" shown for "taxi" falls back to the plain "x".
  const bool itsWord = !word.IsEmpty() && word.First().StripAllMarks().EqualsIgnoreCase(letter);
  return Clips::GetAudioClipAlphabetPhonetic(
      (itsWord ? Clips::LetterSoundAt(word, 0) : letter.ToLower()).Utf8());
}

}  // namespace

float BrinkoGeneration::Lift(bool withCube) {
  const bool realCube = AppModes::InStandardARMode() ||
                        (AppModes::IsTqMode() && BrinkoARController::IsAExpCubeVORA1());
  return withCube && !realCube ? 1 : 0;
}

float BrinkoGeneration::Fit() {
  const Vec2 screen = Screen::Size();
  const Vec2 tablet = kTabletScreen.pixels;
  // The tablet's own proportions give 1, which the cap lowers to 0.85; a screen with half the
  // tablet's ratio of width to height gives 0.5.
  return std::min(kLargestShare, screen.x / screen.y / (tablet.x / tablet.y));
}

void BrinkoGeneration::AddCharacterExp(Object& content, bool withCube) {
  character = AddNode("Character", content, withCube);
  // Replaces what `AddNode` has just set: with a `Fit` of 0.85 the node drops from 0.85 to -0.85
  // and its scale doubles to 1.7. On a standing print the turn from `AddNode` is kept.
  if (Lift(withCube) > 0 && Contains(content.name, "ladybug")) {
    character->SetLocalPosition(Vec3(0, -1, 0) * Fit());
    character->SetLocalScale(2 * Fit());
    if (!IsUpright()) character->SetLocalEuler({0, 180, 0});
  }
}

void BrinkoGeneration::AddEnvironment(Object& content, bool withCube) {
  environment = AddNode("Environment", content, withCube);
}

Object& BrinkoGeneration::AddNode(std::string name, Object& content, bool withCube) {
  Object& node = object->AddChild(std::move(name));
  node.SetLocalPosition(Vec3(0, Lift(withCube), 0) * Fit());
  node.SetLocalScale(Fit());
  if (IsUpright()) node.SetLocalEuler({90, 0, 0});
  // The content keeps its own local values, so the node's lift, scale and turn are applied on top
  // of them.
  content.SetParent(node, Keep::Local);
  return node;
}

void BrinkoGeneration::AddText3D(Letter& experience, const TextOptions& options) {
  letterScript = experience;
  lastOptions = options;
  text = object->AddChild("Text");
  if (!options.addWord) return;

  const bool twoLines =
      CreateWord(experience.sub, options.forceTwoLines, options.withCube).lines.has_value();
  AudioSource& voice = AddVoice(*word, SpokenWord());
  if (twoLines) {
    voice.Play();
    return Spell(0);
  }

  if (options.firstLetter && !options.highlight) AddCharacter(experience.cha, experience.sub);
  if (options.firstLetter && options.highlight &&
      options.highlight->typeLetter == TYPE_LETTER_EXP::SYLLABLES) {
    CreateSyllables(options.highlight->letters);
  }

  const bool isNumber = IsNumber(experience.cha);
  // A number's voice is the same teacher's clip that `AddCharacter` plays for its initial, so over
  // a flat print with `firstLetter` set it is not started here.
  if (options.onlySound || (isNumber && (IsUpright() || !options.firstLetter))) voice.Play();
  // Without `Spell` the speller stays empty, as `CreateWord` left it, and `ContinueWord` has
  // nothing to resume.
  if (options.onlySound) return;
  Spell(kInitialSeconds);
  // Must follow `Spell`, which fills `speller`. The word is spoken when its letters begin, a
  // second after the initial's clip has started.
  if (!isNumber) speller->begun.Connect(voice, [&voice] { voice.Play(); });
}

void BrinkoGeneration::MoveText3D(bool withCube) {
  const std::optional<float> raise = letterScript->tPY;
  const std::optional<float> depth = letterScript->tPZ;
  // Half the word's scaled width to the left: a length of 8 gives x = -0.5 * 8 * 0.25 = -1. An
  // offset of zero still counts as given, which matters for the choices below.
  Vec3 position(-0.5f * wordLength * TEXT_SCALE, raise.value_or(0), TEXT_3D_Z * depth.value_or(1));
  if (IsUpright()) {
    if (raise) position.z += kUprightRise;
    if (raise || depth) return RestWord(position);
    // The print stands, and its scene comes out of it towards the child: the word's place high
    // over the print passes the top of the screen, so it comes down its height towards the scene,
    // or else stands before the scene, below the face.
    position.z = 1.5f;
    const Vec3 inFront(position.x, Lift(withCube) + kFrontDistance, kUprightRise - kFrontDrop);
    return RestWord(position, inFront, kUprightUp);
  }
  // A raise of 0.4 on a lifted scene gives 0.4 + 0.9 + 1 = 2.3. An experience that sets only a
  // depth goes without the lift.
  position.y += TEXT_3D_Y + (depth && !raise ? 0 : Lift(withCube));
  // Too close for the word above the character, it stands before the character instead.
  const Vec3 inFront(position.x, Lift(withCube) - kFrontDrop, -kFrontDistance);
  RestWord(position, inFront);
}

void BrinkoGeneration::RestWord(Vec3 position, std::optional<Vec3> inFront, Vec3 up) {
  if (inFront) *inFront *= Fit();
  // Reuses the one `WordInView` of the node, so the word can be moved repeatedly without gathering
  // components.
  text->GetOrAdd<WordInView>().Rest(position * Fit(), TEXT_SCALE * Fit(), inFront, up);
}

// Needs the "Text" node and the experience of an earlier `AddText3D`; the old word may be absent,
// as when that call had `addWord` off.
void BrinkoGeneration::CreateWord3D(const Text& wordText, Asset<AudioClip> clip) {
  if (word) word->Destroy();
  if (!CreateWord(wordText, true, true).lines) {
    word->name = "word";
    word->SetLocalPosition(Vec3(0));
  }
  AddVoice(*word, std::move(clip)).Play();
  Spell(0);
}

WordSpeller& BrinkoGeneration::CreateWord(const Text& wordText, bool mayTakeTwoLines,
                                          bool withCube) {
  // Lets go of the previous word's speller, so that `ContinueWord` cannot act on it before `Spell`
  // sets the new one.
  speller = {};
  word = text->AddChild("wordString" + letterScript->wordId);
  WordSpeller& letters = word->Add<WordSpeller>();
  letters.text = wordText;
  if (mayTakeTwoLines && wordText.Length() > kLongestLine)
    letters.lines = Letters3D::SplitInTwoLines(wordText);
  for (const auto& [color, indexes] : coloredLetters) {
    for (const int index : indexes)
      letters.colors[index] = At(kLetterColors, static_cast<int>(color));
  }

  // Stored before `MoveText3D`, which centres the word by it; the initial and the syllable are
  // placed by it later too.
  wordLength = letters.Width();
  word->SetLocalPosition({-wordLength * TEXT_SCALE / 3, 0, 0});
  MakeTappable(*word, wordLength, letters.lines.has_value());
  const float upright = letters.lines ? 90 : 60;
  text->SetLocalScale(TEXT_SCALE * Fit());
  // Over a standing print the tilt becomes 80 degrees for one line and 110 for two.
  text->SetLocalEuler({ROTATION_X + (IsUpright() ? upright : 0), 0, 0});
  MoveText3D(withCube);
  return letters;
}

void BrinkoGeneration::Spell(float delay) {
  wordFinish = false;
  continueWord = true;
  speller = word->Get<WordSpeller>();
  // The speller may ask after this scene has gone, so the callback holds a `Ref` and checks it
  // before reading the flag.
  speller->mayGoOn = [self = Ref(*this)] { return self && self->continueWord; };
  speller->finished.Connect(*this, [this] { wordFinish = true; });
  speller->Spell(delay);
}

void BrinkoGeneration::ContinueWord() {
  continueWord = true;
  // Calls the speller directly and not `Spell`, which would connect `finished` a second time.
  if (speller) speller->Spell(WordSpeller::INTERVAL_LETTER);
}

void BrinkoGeneration::AddCharacter(const Text& initial, const Text& word) {
  if (initial.IsEmpty()) return;
  const Asset<ObjectTemplate> model = WordAssets::GetLetterPrefab(InitialModel(initial));
  if (!model) return;
  Object& letter = model->Instantiate(text);
  letter.name = initial.Utf8();
  letter.SetLocalScale(1.5f);
  letter.SetLocalPosition({wordLength / 2, 2.3f, 0});
  letter.SetLocalEuler({0, -180, 0});
  letter.Get<Renderer>()->SetEnabled(false);
  letter.Add<BoxCollider>();
  SetAnimator(letter, Letters3D::kPopUpCharacter);
  letter.Add<PopUpCharacter>();
  AddVoice(letter, InitialClip(initial, word)).Play();
}

// This speller is kept out of the member `speller`, so neither `ContinueWord` nor `wordFinish`
// concerns the syllable. Its clip plays at once, and its letters start a second later, together
// with the word's.
void BrinkoGeneration::CreateSyllables(const Text& letters) {
  Object& node = text->AddChild("syllables_" + letters.Utf8());
  node.SetLocalScale(1.5f);
  node.SetLocalPosition({wordLength / 3, 2.3f, 0});
  MakeTappable(node, static_cast<float>(letters.Length()), false);
  AddVoice(node,
           Clips::GetAudioClip("TQ/Syllables/ES/" + letters.Utf8(), ClipKind::EN, Need::Optional))
      .Play();
  WordSpeller& syllable = node.Add<WordSpeller>();
  syllable.text = letters;
  syllable.Spell(kInitialSeconds);
}

// A number comes first, then the loader's own clip, then the bank's clip for the current language.
// Without a loader, a word that is no number has a null clip.
Asset<AudioClip> BrinkoGeneration::SpokenWord() const {
  if (IsNumber(letterScript->cha)) return Clips::GetAudioClipTeacherNumber(letterScript->cha);
  if (!asynExpLoader) return nullptr;
  if (asynExpLoader->clip) return asynExpLoader->clip;
  return asynExpLoader->bank.GetAsset<AudioClip>(
      fmt::format("Objects Names/{}/{}", Language::Code(), letterScript->wordId));
}

void BrinkoGeneration::RewriteWord() {
  if (!text || !letterScript) return;
  // A second change of language during a fetch ends the first, so that only the latest rebuilds
  // the word.
  rewriting.Stop();
  rewriting = Run(FetchNameAndRewrite());
}

Task BrinkoGeneration::FetchNameAndRewrite() {
  if (asynExpLoader && asynExpLoader->clip) {
    // Copied because the callback replaces the clip. The old word stays in view during the fetch,
    // and the new clip must be in place before `AddText3D`, since `SpokenWord` prefers it.
    const std::string name = asynExpLoader->clip->Name();
    co_await asynExpLoader->LoadAssetAsync<AudioClip>(
        "obj/names/*/" + name, name, [this](Asset<AudioClip> clip) { asynExpLoader->clip = clip; });
  }
  text->Destroy();
  letterScript->Translate();
  TextOptions options = lastOptions;
  // A syllable belongs to the word of the old language.
  options.highlight.reset();
  // Stores the options without the highlight, so later rewrites lack it too; with `firstLetter`
  // set, the initial now stands where the syllable stood.
  AddText3D(*letterScript, options);
}

}  // namespace brinko
