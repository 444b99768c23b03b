/*
 * Sends sheets of paper showing vowels or numbers out around a cover and marks off the vowels
 * whose sheets are touched. A handler run for built models fits sheets with their faces and
 * spawners with their sounds, both picked out by name. Each spawner then keeps itself going
 * through timed tasks: move, make a sheet, wait, begin again. A touched sheet plays its clip
 * through its spawner's audio sources, then reports to the strip of vowel cards, which it finds by
 * name and shares with the other sheets. The strip keeps one flag per vowel and plays a
 * congratulation when all five are set.
 */
#include "covers/pieces/dxq1_paper.h"

#include "challenges/kit/praise.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/experience.h"
#include "core/country.h"
#include "covers/family/cover_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

constexpr char kSheet[] = "Prefabs/Covers/dxq1_paper";
// The strip is looked up in the scene by this exact name, suffix included.
constexpr char kCanvasName[] = "UICover_dxq1_canvas(Clone)";
// A sheet stops growing at this scale, a third of the page.
constexpr float kFullScale = 20;
// World units per second: from 0 to kFullScale takes four seconds, which leaves a sheet about six
// of its ten at full size.
constexpr float kGrowth = 5;
// The order is a rule: the letter images and the done flags are listed in the same order and
// matched to it by index.
constexpr std::string_view kVowels = "aeiou";

/// A cursive letter in the country's own hand, or else the common one.
Asset<Texture> Cursive(std::string_view kind, std::string_view letter) {
  // Kind "lower" and letter "a" give "activity_trace_letter_cursive_fill_lowercase_a", to which a
  // region adds, say, "_mx".
  const std::string name =
      fmt::format("activity_trace_letter_cursive_fill_{}case_{}", kind, letter);
  if (const std::string region = RegionSuffix(); !region.empty()) {
    // A region need not have art for each letter: one that is missing falls through to the common
    // texture.
    if (Asset<Texture> own = cover_scene::CoverArt(name + region)) return own;
  }
  return cover_scene::CoverArt(name);
}

Ref<Renderer> FaceOf(Object& sheet, std::string_view node) {
  const Ref<Object> face = sheet.FindDeep(node);
  return face ? face->GetInChildren<Renderer>(Search::All) : nullptr;
}

/// The target that the object's scene stands on: the ancestor just below the top.
Object& TargetOf(Object& piece) {
  Object* target = &piece;
  // With top > target > ground > piece, the walk stops at target, whose parent has no parent. A
  // piece that is itself the top, or just below it, is returned as it is.
  while (target->Parent() && target->Parent()->Parent())
    target = target->Parent().Get();
  return *target;
}

Ref<AudioSource> Source(Object& owner) {
  AudioSource& source = owner.Add<AudioSource>();
  source.playOnWake = false;
  Experience::SetAudioMixer(source, "Experience", "Character");
  return source;
}

void EquipSheet(Object& root, const Model& model) {
  // The handler sees other models too, so the name decides; without this test they would get a
  // sheet's behaviour as well.
  if (!model.name.ends_with("dxq1_paper")) return;
  Cover_DXQ1_Paper& paper = root.Add<Cover_DXQ1_Paper>();
  paper.letterFront = FaceOf(root, "letter_front");
  paper.letterBack = FaceOf(root, "letter_back");
  paper.numberFront = FaceOf(root, "number_front");
  paper.numberBack = FaceOf(root, "number_back");
  // Thin in depth, like the sheet.
  root.Add<BoxCollider>(Vec3(1, 1, 0.1f));
}

void EquipSpawners(Object& root, const Model& model) {
  if (!model.name.ends_with("cover_dxq1_ar")) return;
  for (Object* part : root.Subtree(Search::All)) {
    if (!part->name.starts_with("generator_")) continue;
    Cover_DXQ1_PaperGenerator& spawner = part->Add<Cover_DXQ1_PaperGenerator>();
    spawner.sheet = LoadBuiltIn<ObjectTemplate>(kSheet);
    // Two sources on one spawner, so that the right or wrong effect does not replace the spoken
    // letter's clip.
    spawner.audio = Source(*part);
    spawner.audioEffect = Source(*part);
    spawner.clipCorrect = LoadBuiltIn<AudioClip>("Sounds/Covers/DXQ1/right");
    spawner.clipWrong = LoadBuiltIn<AudioClip>("Sounds/Covers/DXQ1/wrong");
  }
}

void OnBuilt(Object& root, const Model& model) {
  EquipSheet(root, model);
  EquipSpawners(root, model);
}

}  // namespace

std::string RegionSuffix() {
  if (Country::FromMX()) return "_mx";
  if (Country::FromCO()) return "_co";
  return "";
}

void Cover_DXQ1_PaperGenerator::Start() {
  originalPos = object->Position();
  // Drawn once, so a spawner keeps its number sheet at the same place in each run of five.
  timeNumber = Random::Range(0, 4);
  Component::Run(Run());
}

Task Cover_DXQ1_PaperGenerator::Run() {
  // Each spawner draws its own delay, so that several need not send their first sheets together.
  co_await Seconds(static_cast<float>(Random::Range(1, 5)));
  Continue();
}

void Cover_DXQ1_PaperGenerator::Continue() {
  ChangePosition();
  Component::Run(Generator());
}

void Cover_DXQ1_PaperGenerator::ChangePosition() {
  // Starting from the first place each time keeps the steps from adding up and the spawner from
  // wandering off.
  object->SetPosition(originalPos);
  const Vec3 step(Random::Range(1, 5), 0, Random::Range(1, 5));
  object->SetLocalPosition(object->LocalPosition() + step);
}

Task Cover_DXQ1_PaperGenerator::Generator() {
  // With no template the chain ends here, since only the end of this task calls Continue again.
  if (!sheet) co_return;
  Object& copy = sheet->Instantiate();
  const Ref<Cover_DXQ1_Paper> paper = copy.Get<Cover_DXQ1_Paper>();
  // With timeNumber 2, counts 0 and 1 give vowels, 2 a number, 3 and 4 vowels; the count then
  // reaches 5 and starts over at 0.
  if (timeRunning == 5) timeRunning = 0;
  if (paper) {
    if (timeRunning == timeNumber) {
      paper->SetTextureNumber(numbersWrong[Random::Range(0, Count(numbersWrong))], type[1]);
    } else {
      paper->SetTextureLetter(vocals[Random::Range(0, Count(vocals))], type[0]);
    }
    paper->generator = *this;
  }
  // Under the cover's target, so that it hides with the cover and goes with it; its place, size
  // and turn stay in world terms.
  copy.SetParent(TargetOf(*object), Keep::World);
  copy.SetPosition(object->Position());
  // Nothing to see at first: the sheet's own Update sets the scale from here on.
  copy.SetLocalScale(0);
  copy.SetEuler(
      {static_cast<float>(Random::Range(30, 180)), static_cast<float>(Random::Range(30, 180)), 0});
  co_await Seconds(static_cast<float>(Random::Range(3, 6)));
  ++timeRunning;
  Continue();
}

void Cover_DXQ1_Paper::SetTextureLetter(std::string value, std::string kind) {
  // Letter and type come first, because LoadClip and GetTexture both read them.
  letter = std::move(value);
  type = std::move(kind);
  LoadClip();
  const Asset<Texture> art = GetTexture(letter);
  for (const Ref<Renderer>& face : {letterFront, letterBack}) {
    if (face) face->GetMaterial()->texture = art;
  }
}

void Cover_DXQ1_Paper::SetTextureNumber(std::string value, std::string kind) {
  // Only the number path switches faces; a vowel sheet relies on its letter faces being on
  // already.
  for (const Ref<Renderer>& face : {letterFront, letterBack}) {
    if (face) face->object->SetActive(false);
  }
  for (const Ref<Renderer>& face : {numberFront, numberBack}) {
    if (face) face->object->SetActive(true);
  }
  letter = std::move(value);
  type = std::move(kind);
  LoadClip();
  const Asset<Texture> art = GetTexture(letter);
  for (const Ref<Renderer>& face : {numberFront, numberBack}) {
    if (face) face->GetMaterial()->texture = art;
  }
}

void Cover_DXQ1_Paper::LoadClip() {
  if (type == "lower") {
    clip = Clips::GetAudioClipTeacherLetter(AsciiUpper(letter), Need::Optional);
  } else if (type == "number") {
    clip = Clips::GetAudioClipTeacherNumber(AsciiUpper(letter), Need::Optional);
  }
  if (!clip) LogError("<error> - NOT CLIP {}", letter);
}

Asset<Texture> Cover_DXQ1_Paper::GetTexture(std::string_view value) const {
  if (type == "lower") return Cursive(type, value);
  // A number's art is named by its digits alone, such as "3".
  if (type == "number") return cover_scene::CoverArt(std::string(value));
  return nullptr;
}

void Cover_DXQ1_Paper::Start() {
  Component::Run(DestroyPaper());
}

Task Cover_DXQ1_Paper::DestroyPaper() {
  co_await Seconds(TIME_LIFE);
  object->Destroy();
}

void Cover_DXQ1_Paper::Update() {
  // Tested before the step, so the last step may end slightly above kFullScale.
  if (scale > kFullScale) return;
  // It grows in world units, whatever it hangs under.
  const Ref<Object> parent = object->Parent();
  const float above = parent ? parent->WorldScale().x : 1;
  scale += kGrowth * Time::Delta();
  // Dividing by the parent's scale cancels it: under a parent of scale 0.5, a size of 10 needs a
  // local scale of 20.
  object->SetLocalScale(scale / above);
}

void Cover_DXQ1_Paper::OnPressClick() {
  // The sounds belong to the spawner; without one, a touch does nothing, not even on the strip.
  if (!generator) return;
  if (generator->audio) {
    generator->audio->clip = clip;
    if (clip) generator->audio->Play();
    if (generator->audioEffect) {
      generator->audioEffect->clip =
          type == "lower" ? generator->clipCorrect : generator->clipWrong;
      // A second later, so that the letter or number is heard first.
      generator->audioEffect->PlayDelayed(1);
    }
  }
  if (!grid) {
    // Kept once found; while there is no strip, the next touch looks again.
    if (const Ref<Object> canvas = FindObject(kCanvasName)) grid = canvas->Get<Cover_DXQ1_Grid>();
  }
  if (!grid) return;
  if (type == "lower") grid->ActiveLower(letter);
  grid->ReviewIfFinish(letter);
}

void Cover_DXQ1_VocalGrid::SetActive() {
  if (imgCard) imgCard->color = colorCardActive;
  if (imgLetter) imgLetter->color = colorLetterActive;
}

void Cover_DXQ1_VocalGrid::SetIdle() {
  if (imgCard) imgCard->color = colorCardIdle;
  if (imgLetter) imgLetter->color = colorLetterIdle;
}

void Cover_DXQ1_VocalGrid::Touch() {
  if (!audio) return;
  LoadClip();
  audio->Play();
}

void Cover_DXQ1_VocalGrid::LoadClip() {
  // A loaded clip is kept, while a failed lookup is tried again at the next touch.
  if (audio->clip) return;
  audio->clip = Clips::GetAudioClipTeacherLetter(AsciiUpper(letter), Need::Optional);
  if (!audio->clip) LogError("<cover> - NULL for: {}", letter);
}

void Cover_DXQ1_Grid::Build(Object& root) {
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = 5;
  canvas.Fit();
  Cover_DXQ1_Grid& grid = root.Add<Cover_DXQ1_Grid>();
  grid.audioIntro = root.Add<AudioSource>();
  grid.audioIntro->playOnWake = false;
  Experience::SetAudioMixer(*grid.audioIntro, "Challenges", "Voice");
  Object& strip =
      *theme::AddPanel(root, "Strip", {.x = 0.42f, .y = 1, .w = 130, .h = 30, .dy = -84},
                       {.color = Color::Hex(0x3d348b, 0.85f), .radius = 14})
           .object;
  Ref<Image>* letters[] = {&grid.letter_a, &grid.letter_e, &grid.letter_i, &grid.letter_o,
                           &grid.letter_u};
  for (int i = 0; i < 5; ++i) {
    const std::string vowel(1, kVowels[i]);
    // The middle of each fifth of the strip: 0.1, 0.3, 0.5, 0.7 and 0.9.
    const float x = (i + 0.5f) / 5;
    Image& card = theme::AddPanel(strip, "Card_" + vowel, {.x = x, .w = 22, .h = 26},
                                  {.radius = 8, .shadow = false});
    Cover_DXQ1_VocalGrid& vocal = card.object->Add<Cover_DXQ1_VocalGrid>();
    vocal.letter = AsciiUpper(vowel);
    vocal.imgCard = card;
    vocal.imgLetter = theme::AddPicture(*card.object, "Letter", {}, {.w = -6, .h = -6});
    vocal.audio = card.object->Add<AudioSource>();
    vocal.audio->playOnWake = false;
    // Needs both images set above, as SetIdle passes over a missing one.
    vocal.SetIdle();
    *letters[i] = vocal.imgLetter;
    grid.lowerVocals.push_back(vocal);
  }
}

void Cover_DXQ1_Grid::Init(Asset<AudioClip> clip) {
  if (audioIntro) {
    audioIntro->clip = std::move(clip);
    audioIntro->Play();
  }
  const Ref<Image> letters[] = {letter_a, letter_e, letter_i, letter_o, letter_u};
  for (int i = 0; i < 5; ++i) {
    const Asset<Texture> art = Cursive("lower", std::string_view(&kVowels[i], 1));
    // Where no art is found, the card's picture stays as it was.
    if (letters[i] && art) letters[i]->sprite = MakeAsset<Sprite>(art);
  }
}

void Cover_DXQ1_Grid::ActiveLower(std::string_view value) {
  for (const Ref<Cover_DXQ1_VocalGrid>& card : lowerVocals) {
    // Cards hold capitals and sheets small letters, so "e" is raised to "E" to match.
    if (card && card->letter == AsciiUpper(value)) card->SetActive();
  }
}

void Cover_DXQ1_Grid::ReviewIfFinish(std::string_view value) {
  bool* const flags[] = {&doneA, &doneE, &doneI, &doneO, &doneU};
  for (int i = 0; i < 5; ++i) {
    // Compared in small letters; a number such as "3" matches none and sets no flag.
    if (value == std::string_view(&kVowels[i], 1)) *flags[i] = true;
  }
  if (doneA && doneE && doneI && doneO && doneU) PlayCongrats();
}

void Cover_DXQ1_Grid::PlayCongrats() {
  if (!audioIntro) return;
  // Shares the intro's source, so the congratulation takes the place of an intro still playing.
  audioIntro->clip = Congratulations::GetAudioClipRandomCongratulation(false);
  audioIntro->Play();
}

void RegisterDxq1Paper() {
  // Models get their behaviours through this signal, so it has to be connected before the cover
  // and its sheets are built.
  Model::Built().Connect(OnBuilt);
  Templates::Register(Cover_DXQ1_Grid::kTemplate, Cover_DXQ1_Grid::Build);
}

}  // namespace brinko
