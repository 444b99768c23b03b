/*
 * Runs a spelling game in which letters float all round the camera and the child catches a word's
 * letters in order by holding the aim on each. MakeReady chooses the word lists and builds the
 * first space, or a grid of word families, and Start gives the instruction. Update then selects
 * the letter nearest the aim, times the hold and judges it; the last letter starts CloseWord,
 * which records the word and moves on to the next word or level. The flags closing and
 * playingInstruction stop Update while the space or word is being changed. ResetAll must come
 * before a new word so that char_idx starts at its first letter.
 */
#include "games/letters/space_letters/space_letters.h"

#include <algorithm>
#include <cmath>

#include "challenges/kit/banner.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/level_bar.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/session.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/cameras/space_guide.h"
#include "content/clips.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/complexity.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace brinko::space_letters {
namespace {

// The lists are read in pairs by index: á, "aa" and the a of "aeiou" all stand at 0, and each
// Portuguese character shares its index with its name. Reordering one list alone would mix up
// letters.
constexpr std::string_view kAccents[] = {"á", "é", "í", "ó", "ú"};
constexpr std::string_view kDoubled[] = {"aa", "ee", "ii", "oo", "uu"};
constexpr std::string_view kPortuguese[] = {"ã", "õ", "ç", "ô", "ê"};
constexpr std::string_view kPortugueseNames[] = {"pt_ac", "pt_oc", "pt_cc", "pt_op", "pt_ep"};

// Gives the position in the list or -1. The lists hold small letters, so callers pass characters
// already in lower case.
int IndexIn(std::span<const std::string_view> list, const Text& character) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (character == Text(list[i])) return static_cast<int>(i);
  }
  return -1;
}

Vec3 RandV() {
  return {static_cast<float>(Random::Range(-1, 1)), static_cast<float>(Random::Range(-1, 1)),
          static_cast<float>(Random::Range(-1, 1))};
}

}  // namespace

// Maps a character to the end of its model's name: "é" gives "ee", "ñ" gives "nn" in Spanish, and
// "ç" gives "pt_cc" in Portuguese but stays "ç" elsewhere.
std::string LetterPrefabName(const Text& character) {
  const int accent = IndexIn(kAccents, character);
  if (accent >= 0) return std::string(kDoubled[accent]);
  if (character == Text("ñ")) return Language::Is(LANGUAGE::ES) ? "nn" : "ñ";
  const int portuguese = IndexIn(kPortuguese, character);
  if (portuguese >= 0 && Language::Is(LANGUAGE::PT))
    return std::string(kPortugueseNames[portuguese]);
  return character.Utf8();
}

// Names the picture rather than the model. Unlike LetterPrefabName it uses the Portuguese names in
// every language, so the two cannot stand in for each other.
std::string LetterCharForImage(const Text& character) {
  const int accent = IndexIn(kAccents, character);
  if (accent >= 0) return std::string(kDoubled[accent]);
  if (character == Text("ñ") && Language::Is(LANGUAGE::ES)) return "nn";
  const int portuguese = IndexIn(kPortuguese, character);
  if (portuguese >= 0) return std::string(kPortugueseNames[portuguese]);
  return character.Utf8();
}

// Strips the accent from a vowel, so "ó" is voiced as "o". Other characters, "ñ" and "ç" among
// them, come back unchanged.
Text GetLetterCharReviewed(const Text& character) {
  const int accent = IndexIn(kAccents, character);
  return accent >= 0 ? Text(std::string(1, "aeiou"[accent])) : character;
}

std::span<const SpaceVariant> Variants() {
  // Static, so the returned span and the pointer MakeReady keeps in overrideMode stay valid. Each
  // level pairs the number of wins it takes with a longer list of words, such as 3 out of 5.
  static const std::vector<SpaceVariant> variants = {
      {"LIN_VIS_2_Space_Words_K",
       {{3, {"sun", "bear", "moon", "house", "cat"}}, {3, {"duck", "cow", "pear", "frog", "fish"}}},
       CardCode{"SWK1"}},
      {"LIN_VIS_2_Space_Words_VKT_1",
       {{4, {"cat", "duck", "moon", "house", "cow", "hand", "bear"}}},
       CardCode{"SWFS1"}},
      // Words with the group dr, which only the Spanish names have.
      {"LIN_VIS_2_Space_Words_DR",
       {{3, {"dragon", "crocodile", "brick", "dromedary", "square"}}},
       CardCode{"SWDR"},
       {LANGUAGE::ES},
       {{CatalogueList::hubsWYJ20, "LIN_VIS_2_Space_Words_DR"}}},
  };
  return variants;
}

// The letters.

void SpaceLetter::Start() {
  base_size = object->LocalScale();
  // The scale is base_size * (size_state * size_increment + 1), so this state gives a scale of
  // zero and the letter grows in. With an increment of 0.5 the start is -2, rest is 0, and a
  // highlight at 1 gives one and a half times the size.
  size_state = -1 / size_increment;
  started = true;
}

void SpaceLetter::Update() {
  // A falling letter is moved by physics, and turning or scaling it here would work against that.
  if (falling) return KeepSolidInSight();
  if (!started) return;
  const float dt = Time::Delta();
  // The speeds below are divided by dt, so a frame without time is skipped.
  if (dt <= 0) return;
  const float rotTarget = highlight || taken ? 1.f : 0.f;
  // The highlight and a recent press add up: 1 while aimed at, 0.5 for half a second after a
  // press, and 1.5 for both.
  const float sizeTarget = (highlight ? 1.f : 0.f) + (mdt > 0 ? 0.5f : 0.f);
  if (mdt > 0) mdt -= dt;
  // A letter at rest at its place and size is left alone, so that most of the space costs nothing.
  const bool resting = rotTarget == 0 && rot_mix == 0 && std::abs(rot_mix_vel) < 1e-4f &&
                       sizeTarget == 0 && std::abs(size_state) < 1e-4f &&
                       std::abs(size_vel) < 1e-4f;
  if (resting) return;
  // Each frame the speed loses a fifth, carries the value on, and is worked out again after the
  // value has been pulled towards its target. The size below follows the same steps, which gives
  // both a soft swing.
  rot_mix_vel *= 0.8f;
  float m = std::clamp(rot_mix + rot_mix_vel * dt, 0.f, 1.f);
  m += (rotTarget - m) * rot_mix_k;
  rot_mix_vel = (m - rot_mix) / dt;
  // Snapped to exactly 0, because the resting test compares rot_mix with 0 and would otherwise go
  // on failing for tiny values.
  rot_mix = m < 1e-4f && rotTarget == 0 ? 0 : m;
  const Camera& camera = *Camera::Main();
  hl_rot = LookRotation(camera.object->Position() - object->Position(), camera.object->Up());
  object->SetRotation(glm::normalize(glm::slerp(rest_rot, hl_rot, rot_mix)));
  size_vel *= 0.8f;
  float s = size_state + size_vel * dt;
  s += grow_k * (sizeTarget - s);
  size_vel = (s - size_state) / dt;
  size_state = std::abs(s) < 1e-4f && sizeTarget == 0 ? 0 : s;
  object->SetLocalScale(base_size * (size_state * size_increment + 1));
}

// A press makes the letter swell and say its name but does not catch it; catching goes by aim
// alone, in SpaceLetters::Update.
void SpaceLetter::OnPressClick() {
  mdt = 0.5f;
  if (!audioNameLetter) return;
  const Text character(id);
  audioNameLetter->clip =
      Language::Is(LANGUAGE::ES) && character == Text("ñ")
          ? Clips::GetAudioClipTeacherLetter("NN", Need::Optional)
          : Clips::GetAudioClipTeacherLetter(GetLetterCharReviewed(character).ToUpper().Utf8(),
                                             Need::Optional);
  audioNameLetter->Play();
}

// Lets the letter drop and removes it three seconds later. The collider is set at once, before the
// first falling frame, so letters out of sight do not collide first.
void SpaceLetter::DestroyLetter() {
  falling = true;
  Rigidbody& body = object->Add<Rigidbody>();
  body.useGravity = true;
  KeepSolidInSight();
  After(3, [this] { object->Destroy(); });
}

void SpaceLetter::KeepSolidInSight() {
  // The letters out of sight fall as well, only without meeting one another, which costs little.
  const Ref<BoxCollider> box = object->Get<BoxCollider>();
  const Ref<Camera> camera = Camera::Main();
  if (!box || !camera) return;
  // In view coordinates the screen runs from 0 to 1 on both axes, and z is positive in front of
  // the camera. A letter at x = 1.05 still counts as in sight, one at 1.2 does not.
  const Vec3 seen = camera->WorldToViewport(object->Position());
  // Beyond the edges by more than half a letter.
  constexpr float kBorder = 0.1f;
  const bool inSight = seen.z > 0 && seen.x > -kBorder && seen.x < 1 + kBorder &&
                       seen.y > -kBorder && seen.y < 1 + kBorder;
  if (box->IsEnabled() != inSight) box->SetEnabled(inSight);
}

// The cards.

void SpaceLetterCard::Start() {
  scaler = 1;
  object->SetLocalScale(0);
  // Each card waits a random time of up to Tr before it grows from nothing, so the word does not
  // pop up all at once.
  wsize = Random::Range(0.f, Tr);
  if (Ref<Image> image = object->Get<Image>()) image->sprite = outline_image;
}

void SpaceLetterCard::Update() {
  const float dt = Time::Delta();
  if (dt <= 0) return;
  if (wsize > 0) {
    wsize -= dt;
  } else {
    // A damped spring towards scaler: the speed loses the share Sd, and the pull Sk is then folded
    // back into it. CloseWord makes its wave just by changing scaler.
    sv *= 1 - Sd;
    const float previous = object->LocalScale().x;
    float x = previous + dt * sv;
    x += (scaler - x) * Sk;
    P = x;
    sv = (x - previous) / dt;
    if (std::abs(x - previous) > 1e-5f) object->SetLocalScale({P, P, P});
  }
  // A countdown that runs once; while to_fall is not above 0 the card stays up. CloseWord gives
  // each card its own delay.
  if (to_fall > 0) {
    to_fall -= dt;
    if (to_fall <= 0) falling = true;
  }
  if (falling) {
    const Vec3 at = object->LocalPosition();
    // v is a distance per sixtieth of a second, hence the 60, and it grows by G each second, so
    // the card speeds up as it falls.
    object->SetLocalPosition({at.x, at.y - v * dt * 60, at.z});
    v += dt * G;
  }
}

void SpaceLetterCard::fill() {
  filled = true;
  if (Ref<Image> image = object->Get<Image>()) image->sprite = filled_image;
}

// Fades.

void Fadstroy::Kill(float t) {
  // Starts the fade; Update leaves the object alone while atime is not above 0. ttime keeps the
  // full length as the divisor for the share that remains.
  atime = t;
  ttime = t;
}

void Fadstroy::Update() {
  if (atime <= 0) return;
  atime -= Time::Delta();
  const float share = std::max(atime / ttime, 0.f);
  // The factor multiplies the scale already reached, frame after frame. It goes from 1 down to
  // 0.9, and is 0.95 at half time, so the shrinking quickens towards the end.
  object->SetLocalScale(object->LocalScale() * (0.9f + 0.1f * share));
  if (atime <= 0) object->Destroy();
}

// The circle.

void AimCircle::SetProgress(float share) {
  fill->object->SetLocalScale(std::clamp(share, 0.f, 1.f));
}

void AimCircle::Flash(Color color) {
  // The flash covers the ring's usual colour for half a second. Update falls back to the thinking
  // or resting colour when it runs out.
  flashColor = color;
  flash = 0.5f;
}

void AimCircle::Update() {
  if (flash > 0) flash -= Time::Delta();
  const Color rest = thinking ? Color::Hex(0xFFD34E) : kWhite;
  ring->color = flash > 0 ? flashColor : rest;
  fill->color = ring->color.WithAlpha(0.35f);
  // With no letter in the aim the fill vanishes, whatever SetProgress left there.
  if (!thinking) fill->object->SetLocalScale(0);
}

// The game.

void SpaceLetters::MakeReady() {
  vfs = kit::PictureLookup();
  // The word bar is sized from the canvas.
  Ui::LayOutNow();
  GetSizesCanvas(*canvas->object);
  wordsByLevelES = {{"sun", "ball", "home", "nest", "yeti", "nnandu"},
                    {"guitar", "magic", "organ", "robot", "turtle", "colour"},
                    {"flower", "island", "jaguar", "karate", "lizard", "planet"},
                    {"dolphin", "quixote", "unicorn", "volcano", "airplane", "elephant", "zeppelin",
                     "xylophone", "windsurf"}};
  wordsByLevelENPT = wordsByLevelES;
  // Drops "nnandu", which the Spanish list alone keeps. It must stay the last word of the first
  // level for this to remove the right one.
  wordsByLevelENPT[0].pop_back();
  if (Slug() != "LIN_VIS_2_Space") {
    // Any slug but the plain one is looked up among the variants, whose win counts then replace
    // the default levels; counts of 3 and 3 make two levels.
    overrideMode = &kit::VariantOf(Variants(), Slug(), &SpaceVariant::slug);
    std::vector<int> wins;
    for (const LevelOverride& level : overrideMode->levelsOverride)
      wins.push_back(level.optionCount);
    challengeLevels = Levels(wins);
  }
  // The rows stand in the order of optionsGrid, with the mixed words last, because GetWordsString
  // uses the option's index as the row.
  level_words_tq = {{"mamá", "mimo", "momia", "memo"},
                    {"papá", "pipa", "puma", "pepa"},
                    {"suma", "sapo", "sopa", "susi"},
                    {"lupa", "lola", "loma", "lima"},
                    {"tele", "tapa", "tomate", "topo"},
                    {"paleta", "sol",    "pileta", "paloma", "pelo",  "pala", "maleta",
                     "pelota", "pomelo", "topo",   "miel",   "mula",  "lima", "palos",
                     "pesa",   "piso",   "oso",    "muela",  "pulpo", "mapa", "seis"}};
  if (!overrideMode && !AppModes::IsNormalMode()) return SetUpFamilies();
  // One empty list for each level, since BuildWordsLevel writes to its level by index.
  levels_words.assign(overrideMode ? overrideMode->levelsOverride.size() : wordsByLevelES.size(),
                      {});
  numLv = 0;
  BuildWordsLevel(0);
  // GenerateSpace reads words for the letters it must place, so the list is set first. Start
  // passes the same list to LevelStart, which then sees no change and keeps this space.
  words = levels_words[0];
  GenerateSpace();
  word_id = 0;
  SetWord(words[0], false);
  HoldLaterRounds();
}

// Loads ahead what later levels will need, so that no round has to wait for its models, voices or
// pictures. The lists cover every level and not just the first.
void SpaceLetters::HoldLaterRounds() {
  std::vector<std::string> all;
  if (overrideMode) {
    for (const LevelOverride& level : overrideMode->levelsOverride)
      std::ranges::copy(level.words, std::back_inserter(all));
  } else {
    for (const std::vector<std::string>& level :
         Language::Is(LANGUAGE::ES) ? wordsByLevelES : wordsByLevelENPT)
      std::ranges::copy(level, std::back_inserter(all));
  }
  // The letters that fill a space, and those of every word.
  std::vector<Text> characters;
  // Stops at y, just as the random filler of GenerateSpace does. A z is added by LettersOf when a
  // word such as "zeppelin" brings one.
  for (char letter = 'a'; letter < 'z'; ++letter)
    characters.emplace_back(std::string(1, letter));
  characters = LettersOf(all, std::move(characters));
  Object& held = kit::HeldReady(*object);
  for (const Text& character : characters) {
    if (const auto letter = vfs.Get<ObjectTemplate>("letter_" + LetterPrefabName(character)))
      letter->Instantiate(held);
    // Kept in a member so that the clips outlast this call.
    if (Asset<AudioClip> name = LetterName(character)) heldVoices.push_back(std::move(name));
  }
  std::vector<Asset<Sprite>> pictures = CardPictures(characters);
  for (const std::string_view caught : {"space_letter_capsule", "space_letter_link"}) {
    if (const auto model = vfs.Get<ObjectTemplate>(caught)) model->Instantiate(held);
  }
  // Only the variants show a picture of the word, in PlayWord.
  if (overrideMode) {
    for (const std::string& word : all)
      pictures.push_back(WordAssets::GetExperienceCardSprite(word, Need::Optional));
  }
  kit::HoldPictures(*object, pictures);
}

std::vector<Asset<Sprite>> SpaceLetters::CardPictures(const std::vector<Text>& characters) {
  std::vector<Asset<Sprite>> pictures;
  for (const Text& character : characters) {
    // A card needs two looks, empty and caught. For "é" these are letter_challenge_03_outline_ee
    // and letter_challenge_03_fill_ee.
    for (const std::string_view look : {"outline_", "fill_"}) {
      const std::string picture =
          fmt::format("letter_challenge_03_{}{}", look, LetterCharForImage(character));
      pictures.push_back(vfs.Get<Sprite>(picture));
    }
  }
  return pictures;
}

// Adds to the given list each character not yet in it, in the order met, and skips spaces. With an
// empty start and the family word "momia" the result is m, o, i, a.
std::vector<Text> SpaceLetters::LettersOf(const std::vector<std::string>& words,
                                          std::vector<Text> characters) const {
  for (const std::string& word : words) {
    for (const Text& character : SpelledForm(word).Characters()) {
      if (!character.IsWhiteSpace() && std::ranges::find(characters, character) == characters.end())
        characters.push_back(character);
    }
  }
  return characters;
}

void SpaceLetters::HoldFamilyCards() {
  std::vector<std::string> all;
  for (const std::vector<std::string>& family : level_words_tq)
    std::ranges::copy(family, std::back_inserter(all));
  // partner is already true when this runs, so SpelledForm takes the family words as written and
  // does not look them up as slugs.
  kit::HoldPictures(*object, CardPictures(LettersOf(all, {})));
}

void SpaceLetters::SetUpFamilies() {
  // The family grid comes first; the space is made for the family chosen.
  partner = true;
  // Start may switch to the families after MakeReady has built an ordinary space and word, which
  // then have to go.
  DestroySpace();
  DestroyWorldBar();
  // Keeps Update idle while the grid is shown, as there is neither a word nor a letter to aim at.
  // EnableChallenge lifts it.
  closing = true;
  numLv = 0;
  optionsGrid = {"M", "P", "S", "L", "T", "MIXED"};
  challengeLevels = Levels{4};
  levels_words.assign(1, {});
  gridGeneric->customVfs = &vfs;
  gridGeneric->ShowGrid(true);
  gridGeneric->BuildGrid(
      optionsGrid, [this](const std::string& option) { HandleAction(option); }, TYPE_GRID::Other,
      "AC", false, true, false, false);
  HoldFamilyCards();
}

void SpaceLetters::Start() {
  // A workbook's hub may switch the display only as the scene starts.
  if (!partner && !overrideMode && !AppModes::IsNormalMode()) SetUpFamilies();
  complexity = Complexity::High;
  GetSizesCanvas(*canvas->object);
  Banner().SetBannerBlueColours();
  if (partner) {
    // The play opens without levels and with its bar hidden, because they belong to a family that
    // is still to be chosen.
    BeginPlay();
    LevelBar().HideLevelBar();
    gridGeneric->ShowGrid(true);
    gridGeneric->PlayInstruction(
        kit::SoundLookup().Require<AudioClip>("choose_words_mode_to_play"));
    Banner().SetLinesByLeght(Texts::GetTextActivities("choose_words_mode_to_play"));
    Banner().ShowMessage(3);
    ProcessValuesTQ();
    return;
  }
  BeginPlay(challengeLevels);
  Run(LevelStart(words));
}

std::vector<std::string> SpaceLetters::GetWordsString(const std::string& family) const {
  const auto at = std::ranges::find(optionsGrid, family);
  if (at == optionsGrid.end()) {
    LogInfo("<challenge> - NULL");
    return {};
  }
  // The option's place is the row: "S" is third, so it yields suma, sapo, sopa and susi. An
  // unknown option was answered with an empty list above.
  return level_words_tq.at(static_cast<size_t>(at - optionsGrid.begin()));
}

std::string SpaceLetters::GetSlugQuestionData(const std::string& family) {
  constexpr std::pair<std::string_view, std::string_view> kIds[] = {
      {"M", "Magic"}, {"P", "Planet"}, {"S", "Sun"}, {"L", "Lizard"}, {"T", "Turtle"}};
  for (const auto& [option, id] : kIds) {
    if (option == family) return std::string(id);
  }
  // The mixed option has no question of its own and ends here with an empty id.
  return "";
}

std::string SpaceLetters::GetRandomWordForAC() const {
  // Range leaves out 4, so the levels drawn are 0 to 3, which are all the rows of the table.
  const auto& level = wordsByLevelES.at(static_cast<size_t>(Random::Range(0, 4)));
  return GetWordInEnglish(
      level.at(static_cast<size_t>(Random::Range(0, static_cast<int>(level.size())))));
}

// Turns a family word into the name of its sound: "mamá" becomes "mama", and an "ñ" becomes "nn".
std::string SpaceLetters::PrepareWord(const std::string& word) {
  Text prepared(word);
  for (size_t i = 0; i < 5; ++i)
    prepared = prepared.Replace(Text(kAccents[i]), Text(std::string(1, "aeiou"[i])));
  return prepared.Replace(Text("ñ"), Text("nn")).Utf8();
}

void SpaceLetters::ProcessValuesTQ() {
  // Bounded by both lists, so a grid with fewer cards than options is not read past its end.
  for (size_t i = 0; i < optionsGrid.size() && i < gridGeneric->templates.size(); ++i) {
    UIGridGenericCard& card = *gridGeneric->templates[i];
    card.idAC = GetSlugQuestionData(optionsGrid[i]);
    card.SetStars(kit::QuestionPercentage(kCard.Unique(), card.idAC));
  }
}

void SpaceLetters::HandleAction(const std::string& option) {
  // numView is 0 while the grid is in front and 1 inside a family, so a second tap cannot open
  // two. LeaveFamily sets it back to 0.
  if (numView != 0) return;
  LogInfo("<grid><challenge> - OptionSelected() {}", option);
  optionSelected = option;
  numView = 1;
  // The exit button brings the family grid back, and only from there leaves the activity.
  ChallengeSession::OpenView(*this, [this] { LeaveFamily(); });
  Run(EnableChallenge());
}

Task SpaceLetters::EnableChallenge() {
  gridGeneric->ShowGrid(false);
  challengeLevels = Levels{4};
  LevelBar().SetLevelInfo(challengeLevels, 0, false);
  LevelBar().ShowLevelBar();
  numLv = 0;
  // Emptied so that LevelStart finds its list different and builds a space. The family mode has
  // none until then.
  words.clear();
  BuildWordsLevel(0);
  closing = false;
  co_await LevelStart(levels_words[0]);
}

void SpaceLetters::LeaveFamily() {
  // Raised before the teardown, since Update indexes letters_card, which is about to be emptied.
  closing = true;
  // A word being completed ends with its space.
  StopAllTasks();
  ClearWord();
  DestroySpace();
  DestroyWorldBar();
  ResetAll();
  firtsLetterCorrect = false;
  words.clear();
  numView = 0;
  gridGeneric->ShowGrid(true);
  LevelBar().ResetLevelBar();
  LevelBar().HideLevelBar();
}

// Fills one level's list from one of three sources: the chosen family, the variant, or the table
// of the language. The order is shuffled, so a level won before its list runs out shows different
// words from play to play.
void SpaceLetters::BuildWordsLevel(int n) {
  LogWarning("<challenge> = BuildWordsLevel() {}", n);
  if (partner) {
    levels_words[n] = GetWordsString(optionSelected);
    Random::Shuffle(levels_words[n]);
    return;
  }
  if (overrideMode) {
    // Shuffles a copy, because the variant's own list is shared and constant.
    levels_words[n] = overrideMode->levelsOverride.at(n).words;
    Random::Shuffle(levels_words[n]);
    return;
  }
  std::vector<std::vector<std::string>>& table =
      Language::Is(LANGUAGE::ES) ? wordsByLevelES : wordsByLevelENPT;
  Random::Shuffle(table[n]);
  levels_words[n] = table[n];
}

Text SpaceLetters::SpelledForm(const std::string& w) const {
  // Family words are already spelt out, while the others are slugs whose name is looked up first.
  // Both end in small letters, which the accent lists require.
  if (partner) return Text(w).ToLower();
  return Texts::GetTextNameCharacter(w).ToLower();
}

void SpaceLetters::GenerateSpace() {
  LogInfo("<challenge> = GenerateSpace()");
  DestroySpace();
  const int n = letter_count;
  // Each of the six cube faces carries an n by n grid; a letter_count of 5 makes 150 letters.
  const size_t count = static_cast<size_t>(6 * n * n);
  std::vector<Text> characters;
  // The letters of the words go in first, up to letter_rep times over, so that they are there to
  // be caught. The limit on count matters because the faces have exactly that many places.
  for (int rep = 0; rep < letter_rep && characters.size() < count; ++rep) {
    for (const std::string& word : words) {
      for (const Text& character : SpelledForm(word).Characters()) {
        if (characters.size() < count && !character.IsWhiteSpace()) characters.push_back(character);
      }
    }
  }
  while (characters.size() < count)
    characters.push_back(Text(std::string(1, static_cast<char>(Random::Range(97, 122)))));
  // Without this mixing the words' letters would fill the first faces and leave the random ones to
  // the last.
  for (size_t i = 0; i < count; ++i)
    std::swap(characters[i],
              characters[static_cast<size_t>(Random::Range(0, static_cast<int>(count)))]);
  // The corners run round each face in order. The blend below treats 0 to 1 and 3 to 2 as opposite
  // edges, so swapped corners would fold the face.
  constexpr Vec3 faces[6][4] = {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}},
                                {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
                                {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}},
                                {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
                                {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},
                                {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}};
  constexpr float kTilts[] = {0.7f, 0.8f, 0.9f, 1.0f};
  // Each of the first four levels allows a wider tilt; any later level keeps the last value set.
  if (numLv >= 0 && numLv < 4) rangeRotY = kTilts[numLv];
  size_t next = 0;
  for (const auto& face : faces) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // With n = 5 the steps are 1/6 to 5/6. They stay off the cube's edges, so neighbouring
        // faces do not put letters on the same line.
        const float u = static_cast<float>(i + 1) / static_cast<float>(n + 1);
        const float v = static_cast<float>(j + 1) / static_cast<float>(n + 1);
        Vec3 point =
            (face[0] * (1 - u) + face[1] * u) * (1 - v) + (face[3] * (1 - u) + face[2] * u) * v;
        // Normalising turns the cube into a sphere, and the random distance spreads it into a
        // shell between min_dis and max_dis. The jitter comes first, so it alters the direction
        // and not the depth.
        point = glm::normalize(point + RandV() * jitter) * Random::Range(min_dis, max_dis);
        const Ref<SpaceLetter> letter = GetLetter(characters[next++]);
        Object& thing = *letter->object;
        thing.SetPosition(point);
        const Quat facing = LookRotation(-point, kUp);
        thing.SetRotation(facing);
        thing.SetRotation(
            thing.Rotation() *
            FromEuler({0, 0, glm::degrees(static_cast<float>(Random::Range(-180, 180)))}));
        thing.SetRotation(thing.Rotation() *
                          FromEuler({0, glm::degrees(Random::Range(-rangeRotY, rangeRotY)), 0}));
        const Quat random = thing.Rotation();
        letter->hl_rot = facing;
        // The share of random turning grows with the level. With max_rot at 1 it is 0.3 on the
        // first level and 0.825 on the fourth, so letters become harder to recognise.
        const float t = max_rot * 0.7f * static_cast<float>(numLv) * 0.25f + 0.3f;
        letter->rest_rot = glm::normalize(glm::slerp(facing, random, t));
        // A unit direction from the origin, which aiming compares with the camera's forward
        // vector. That holds as long as the camera looks out from the origin.
        letter->direction = glm::normalize(point);
        thing.SetRotation(letter->rest_rot);
        generated_letters.push_back(letter);
      }
    }
  }
}

Ref<SpaceLetter> SpaceLetters::GetLetter(const Text& character) {
  Object& made =
      vfs.Require<ObjectTemplate>("letter_" + LetterPrefabName(character))->Instantiate(mySpace);
  made.name = character.Utf8();
  made.Add<BoxCollider>(Vec3(0.9f, 1, 0.3f));
  SpaceLetter& letter = made.Add<SpaceLetter>();
  // id keeps the true character, while the model may bear a mapped name. A catch is decided by id,
  // so "ñ" must stay "ñ" here.
  letter.id = character.Utf8();
  // All letters share one source, so a new name takes the place of the one before.
  letter.audioNameLetter = nameLetterInSpace;
  return letter;
}

void SpaceLetters::SetWord(const std::string& w, bool play) {
  currentSlugWord = w;
  wordInSpace = SpelledForm(w);
  if (partner) {
    word_audio->clip =
        vfs.Get<AudioClip>("tq/" + Language::Code() + "/" + Text(PrepareWord(w)).ToLower().Utf8());
  } else {
    word_audio->clip =
        overrideMode ? Clips::GetExperienceNameAudio(w) : Clips::GetAudioClipTeacherExperience(w);
  }
  if (overrideMode && spriteImage) spriteImage->sprite = WordAssets::GetExperienceCardSprite(w);
  if (!word_audio->clip) LogError("<error> - NULL {} {}", w, wordInSpace);
  // The old cards go before new ones are added, because letters_card is indexed by char_idx and
  // has to match this word alone.
  DestroyWorldBar();
  const float H = heightCanvas * 0.1f;
  const float c = H * 0.6f;
  const float d = c * 0.2f;
  const std::vector<Text> characters = wordInSpace.Characters();
  const float count = static_cast<float>(characters.size());
  // Neighbouring cards overlap by d, so each takes up c - d. On a canvas 1000 high c is 60 and d
  // is 12, and three letters make h 144 and the background 204 wide.
  const float h = count * (c - d);
  letters_backg->object->Rect().SetSizeDelta({c + count * c - count * d, H});
  const float width = c + h;
  for (size_t k = 0; k < characters.size(); ++k) {
    Object& card = letter_card_prov->Copy(letterBar);
    card.name = characters[k].Utf8();
    card.SetActive(true);
    card.Rect().SetSizeDelta({c, c});
    // Centres the row: in that example the three cards fall at -48, 0 and 48.
    card.SetLocalPosition(
        {width - 1.5f * h - 0.5f * c - 0.5f * d + static_cast<float>(k) * (c - d), 0, 0});
    SpaceLetterCard& item = *card.Get<SpaceLetterCard>();
    item.letter = characters[k].Utf8();
    const std::string x = LetterCharForImage(characters[k]);
    item.outline_image = vfs.Require<Sprite>("letter_challenge_03_outline_" + x);
    item.filled_image = vfs.Require<Sprite>("letter_challenge_03_fill_" + x);
    // Shown as it is made, so that the scene holds it when the board is sent; the filled look comes
    // later, and is held with the game's other cards.
    if (Ref<Image> image = card.Get<Image>()) image->sprite = item.outline_image;
    letters_card.push_back(item);
  }
  if (!letters_card.empty()) letter_view->sprite = letters_card.front()->outline_image;
  if (play) PlayWord();
}

void SpaceLetters::PlayWord() {
  word_audio->Play();
  if (!overrideMode || !spriteImage) return;
  // The picture shows for about a second, as the word is said.
  spriteImage->color = kWhite;
  spriteImage->object->SetActive(true);
  After(1, [this] { spriteImage->object->SetActive(false); });
}

// Takes the list by value, since the task runs on after the call while the caller's list may
// change. Update stays idle until the instruction and the word have been started.
Task SpaceLetters::LevelStart(std::vector<std::string> ws) {
  playingInstruction = true;
  // The first level of an ordinary play finds its words unchanged and keeps the space that
  // MakeReady built.
  if (words != ws) {
    words = std::move(ws);
    GenerateSpace();
    word_id = 0;
    SetWord(words[0], false);
  }
  constexpr std::string_view kInstruction = "space_find_the_letters_of_the_word";
  const Asset<AudioClip> clip = kit::SoundLookup().Require<AudioClip>(kInstruction);
  sounds[0]->clip = clip;
  sounds[0]->Play();
  Banner().SetLinesByLeght(Texts::GetTextActivities(kInstruction));
  Banner().ShowMessage(LengthOf(clip) + 1);
  co_await Seconds(LengthOf(clip));
  PlayWord();
  playingInstruction = false;
}

Text SpaceLetters::NextCharacter() const {
  // Past the end an empty text comes back, which equals no letter's id, so nothing can be caught
  // or pointed at then.
  return char_idx < wordInSpace.Length() ? wordInSpace[char_idx] : Text();
}

// Finds the free letter with the awaited character that needs the smallest turn of the camera. The
// result is empty when none is left.
Ref<SpaceLetter> SpaceLetters::GuideTarget() const {
  const Vec3 f = cam->object->Forward();
  const Text wanted = NextCharacter();
  Ref<SpaceLetter> best;
  // Below the smallest possible dot product of -1, so that even a letter straight behind can be
  // the target.
  float bestK = -2;
  for (const Ref<SpaceLetter>& letter : generated_letters) {
    if (!letter || letter->taken || Text(letter->id) != wanted) continue;
    const float k = glm::dot(f, letter->direction);
    if (k > bestK) {
      bestK = k;
      best = letter;
    }
  }
  return best;
}

// Fills current with the letter nearest the centre of the view and aims the guide. It leaves
// current alone when none qualifies, so Update clears it first.
void SpaceLetters::AimSelection() {
  const Vec3 f = cam->object->Forward();
  // The limit is a share of the field of view: 0.1 of 60 degrees allows 6 degrees from the centre.
  const float limit = circle_angle * cam->fieldOfView;
  const Text wanted = NextCharacter();
  // Starting from 0 leaves out letters at a right angle to the view or behind it.
  float bestK = 0;
  for (const Ref<SpaceLetter>& letter : generated_letters) {
    if (!letter || letter->taken) continue;
    const float k = glm::dot(f, letter->direction);
    // Letters can stand in the very same direction, one behind the other. The circle then holds
    // the one that the word awaits, or else the one behind could never be caught.
    if (current && std::abs(k - bestK) < 1e-6f) {
      if (Text(letter->id) != wanted || Text(current->id) == wanted) continue;
    } else if (k <= bestK) {
      continue;
    }
    // Rounding can lift the dot product just above 1, for which acos has no value, hence the cap.
    if (glm::degrees(std::acos(std::min(k, 1.f))) >= limit) continue;
    bestK = k;
    current = letter;
  }
  const Ref<SpaceLetter> target = GuideTarget();
  if (target) indicator->PointAt(*cam, target->object->Position());
}

Asset<AudioClip> SpaceLetters::LetterName(const Text& character) const {
  if (Language::Is(LANGUAGE::ES) && character == Text("ñ"))
    return Clips::GetAudioClipTeacherLetter("NN", Need::Optional);
  return Clips::GetAudioClipTeacherLetter(GetLetterCharReviewed(character).ToUpper().Utf8(),
                                          Need::Optional);
}

void SpaceLetters::Update() {
  if (closing || playingInstruction) return;
  // The short pause after a catch. No letter is selected during it, and char_idx moves on only at
  // its end, either to the next outline or to CloseWord.
  if (next_letter > 0) {
    next_letter -= Time::Delta();
    if (next_letter <= 0) {
      ++char_idx;
      if (char_idx == wordInSpace.Length()) {
        Run(CloseWord());
      } else {
        letter_view->sprite = letters_card[char_idx]->outline_image;
      }
    }
    letter_view->color = circle->CurrentColor();
    return;
  }
  // The highlight is taken off before the new choice, so a letter that has left the circle goes
  // back to rest.
  if (current) current->highlight = false;
  const Ref<SpaceLetter> before = current;
  current = {};
  AimSelection();
  // Moving to another letter, or to none, starts the hold afresh; time spent on one letter does
  // not count for the next.
  if (current != before) {
    remttime = think_time;
    circle->Cancel();
    wo = false;
  }
  circle->thinking = static_cast<bool>(current);
  if (current) {
    remttime -= Time::Delta();
    current->highlight = true;
    // With a think_time of 2 seconds the circle is a quarter full after half a second.
    circle->SetProgress(1 - remttime / think_time);
    if (remttime <= 0) {
      nameLetterInSpace->clip = LetterName(current->id);
      // wo stays true while the same wrong letter is held. Later rounds of the timer then repeat
      // neither its name, the wrong sound nor the record, only the circle's response.
      if (!wo) nameLetterInSpace->Play();
      if (Text(current->id) == NextCharacter()) {
        right_audio->Play();
        circle->Correct();
        letters_card[char_idx]->fill();
        current->taken = true;
        MarkCaught(*current);
        // The first letter caught marks the word as attempted, once for each word; CloseWord
        // clears the flag for the next.
        if (!firtsLetterCorrect) {
          Record(false);
          firtsLetterCorrect = true;
        }
        wo = false;
        // Set after MarkCaught, which draws its trail from the previous letter and would otherwise
        // join this one to itself.
        last = current;
        next_letter = next_letter_delay;
      } else {
        if (!wo) {
          wo = true;
          wrong_audio->Play();
          // A wrong letter costs nothing: it goes on no card.
          kit::Record(current->id, false, kNoCard);
        }
        circle->Wrong();
      }
      remttime = think_time;
    }
  }
  letter_view->color = circle->CurrentColor();
}

void SpaceLetters::MarkCaught(SpaceLetter& letter) {
  // A soft halo that stays around the letter until the word is spelt.
  Object& capsule = vfs.Require<ObjectTemplate>("space_letter_capsule")->Instantiate(letter.object);
  capsule.SetLocalPosition(Vec3(0));
  capsule.SetLocalScale(0.75f);
  // caps gathers the halos and trails so that ClearWord can fade them together.
  caps.push_back(capsule.Add<Fadstroy>());
  // A trail from the letter caught before.
  if (last) {
    // The trail belongs to the space and not to a letter, as it joins two of them.
    Object& link = vfs.Require<ObjectTemplate>("space_letter_link")->Instantiate(mySpace);
    SpaceArrow& arrow = link.Add<SpaceArrow>();
    arrow.tail = link.FindDeep("tail");
    arrow.head = link.FindDeep("head");
    arrow.rad = 0.06f;
    arrow.SetPoints(last->object->Position(), letter.object->Position());
    caps.push_back(link.Add<Fadstroy>());
  }
  // A burst of sparks, which ends by itself.
  Object& burst = letter.object->AddChild("Explosion");
  ParticleSystem& sparks = burst.Add<ParticleSystem>();
  sparks.loop = false;
  sparks.emission = false;
  sparks.shape = ParticleSystem::Shape::Sphere;
  sparks.speed = {1.5f, 3};
  sparks.lifetime = {0.4f, 0.8f};
  sparks.startSize = {0.08f, 0.2f};
  sparks.palette = {Color::Hex(0xFFD34E), kWhite, Color::Hex(0xFFB066)};
  sparks.Emit(24);
  // One second outlasts the longest spark of 0.8, so the burst is not cut short. It is not in
  // caps, as it needs no help to end.
  burst.Add<Fadstroy>().Kill(1);
}

std::string SpaceLetters::GetWordInEnglish(const std::string& w) const {
  const Text name = Texts::GetTextNameCharacterInEN(w);
  // Capitalises the name, so "sun" gives "Sun", the form the question ids in GetSlugQuestionData
  // have. A slug without an English name gives an empty text.
  return name.IsEmpty() ? "" : (name.First().ToUpper() + name.Substring(1)).Utf8();
}

// A word counts as attempted once its first letter is caught, and as right once it is spelt.
void SpaceLetters::Record(bool success) {
  if (partner) {
    // The word is credited to one normal word, the same for its attempt and its success, and to
    // its family. Its words are Spanish in every language.
    if (!success) wordForAC = GetRandomWordForAC();
    // The random word was drawn at the attempt and is reused for the success, so both count
    // towards the same question.
    for (const std::string& question : {wordForAC, GetSlugQuestionData(optionSelected)}) {
      if (success) {
        kit::RecordSuccess(question, kCard.Unique());
      } else {
        kit::RecordAttempt(question, kCard.Unique());
      }
    }
    return;
  }
  // In Spanish a variant records the slug itself on its own card. In other languages it goes on
  // below, to the English name and the common card.
  if (overrideMode && Language::Is(LANGUAGE::ES)) {
    const UniqueCard card = overrideMode->achievementCardOverride.Unique();
    if (success) {
      kit::RecordSuccess(currentSlugWord, card);
    } else {
      kit::RecordAttempt(currentSlugWord, card);
    }
    return;
  }
  const std::string question = GetWordInEnglish(currentSlugWord);
  if (Language::Is(LANGUAGE::ES) && currentSlugWord == "nnandu") kit::DiscountNextRecord();
  if (success) {
    kit::RecordSuccess(question, kCard.Unique());
  } else {
    kit::RecordAttempt(question, kCard.Unique());
  }
}

Task SpaceLetters::CloseWord() {
  firtsLetterCorrect = false;
  // Holds Update back until the next word is in place, because char_idx now stands past the last
  // card.
  closing = true;
  co_await Seconds(0.2f);
  word_audio->Play();
  LogWarning("<challenge><ac> = CloseWord() {}", currentSlugWord);
  LevelBar().IncreaseLevelBar();
  const Asset<AudioClip> cheer = Congratulations::GetAudioClipRandomCongratulation(false);
  co_await Seconds(LengthOf(word_audio->clip) + 0.2f);
  sounds[0]->PlayOneShot(cheer);
  for (size_t i = 0; i < letters_card.size(); ++i) {
    // A wave along the word: each card's target rises by 0.4 as the one before returns to its
    // former size. The last card stays enlarged until it falls.
    letters_card[i]->scaler += 0.4f;
    if (i > 0) letters_card[i - 1]->scaler -= 0.4f;
    co_await Seconds(0.1f);
  }
  for (const Ref<SpaceLetterCard>& card : letters_card)
    card->to_fall = Random::Range(0.f, 1.f);
  // The falls begin within one second, so each card is on its way before the word is recorded and
  // cleared.
  co_await Seconds(1.1f);
  // Has to come before SetWord, which replaces the slug that is recorded here.
  Record(true);
  ResetAll();
  ClearWord();
  ++word_id;
  Level& level = challengeLevels[numLv];
  if (level.CheckIfWin()) {
    level.ReviewDoneChallenge();
    for (const Ref<SpaceLetter>& letter : generated_letters) {
      if (letter) letter->DestroyLetter();
    }
    // The letters destroy themselves three seconds into their fall. Emptying the list keeps the
    // next DestroySpace from touching them.
    generated_letters.clear();
    co_await Seconds(1.2f);
    ++numLv;
    ChallengeSession::HideUICanvas();
    SetCameraElements3DInLevelCompleted(numLv, canvas);
    co_await Seconds(timeShowLevelCompleted);
    FinishLevelCompleted(canvas, numLv);
    // After the last level there is no further list, so numLv must not be used as an index then.
    if (!Controller().finishChallenge) {
      BuildWordsLevel(numLv);
      ChallengeSession::ShowUICanvas();
      word_id = 0;
      Run(LevelStart(levels_words[numLv]));
    }
    closing = false;
    co_return;
  }
  // The list starts over when a level needs more words than it has: with five words, word_id 5
  // gives the first again.
  SetWord(words[word_id % words.size()], true);
  closing = false;
}

// Puts the aim and the position in the word back to the start, with a hold of 2 seconds and a
// pause of 0.3. The space and the cards are left as they are.
void SpaceLetters::ResetAll() {
  next_letter = 0;
  char_idx = 0;
  think_time = 2;
  next_letter_delay = 0.3f;
  current = {};
  last = {};
  remttime = 0;
  wo = false;
}

// Fades the halos and trails and frees the caught letters, so that the next word can use the same
// space.
void SpaceLetters::ClearWord() {
  for (const Ref<Fadstroy>& cap : caps) {
    // A halo hangs on its letter and may have gone with it, so each reference is tested first.
    if (cap) cap->Kill(1);
  }
  caps.clear();
  for (const Ref<SpaceLetter>& letter : generated_letters) {
    if (letter) letter->taken = false;
  }
}

// Removes the letters and the references to them. With no space built the list is empty and
// nothing happens, so GenerateSpace can call it every time.
void SpaceLetters::DestroySpace() {
  for (const Ref<SpaceLetter>& letter : generated_letters) {
    if (letter) letter->object->Destroy();
  }
  generated_letters.clear();
}

void SpaceLetters::DestroyWorldBar() {
  for (const Ref<SpaceLetterCard>& card : letters_card) {
    if (card) card->object->Destroy();
  }
  letters_card.clear();
}

}  // namespace brinko::space_letters
