/*
 * Runs a painting game in turns: the child fills in a big vowel and is then shown a thing whose
 * name starts with it. Prepare copies the variant's rows into a shuffled list, Deal takes the next
 * unused word and sets up its letter and its object, and Ask speaks the instruction and opens the
 * input. The drawing surface then reports to DrawOnPointerUp, which closes the input and starts
 * RoundCompleted once enough is painted, and that ends the turn with Win. One scene builder serves
 * the three registered slugs, with IsTwin and the variant's row making the difference.
 */
#include "games/phonemes/initial_vowel/initial_vowel.h"

#include <algorithm>

#include "challenges/kit/banner.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "challenges/kit/held_ready.h"
#include "challenges/kit/praise.h"
#include "challenges/kit/variants.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/word_objects.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::initial_vowel {
namespace {

constexpr std::string_view kInstruction = "companion_vocal_help_me_discover";
constexpr std::string_view kFirstLetterColor = "16CC90";
constexpr Color kLetterColors[] = {theme::kBlue,   theme::kRed,     theme::kGreen,
                                   theme::kPurple, theme::kMagenta, theme::kOrange};
constexpr float kArea = 150;
/// A brush of a finger's width on the letter's picture.
constexpr int kBrush = 26;

// The ids are English but the vowels belong to the Spanish names: "bear" stands under "o" for
// "oso". The game therefore has to be played in Spanish, which Register asks for.
constexpr Row kFirstWords[] = {{"spider", "a", 41},
                               {"elephant", "e", 40},
                               {"iguana", "i", 19},
                               {"bear", "o", 41},
                               {"unicorn", "u", 39}};
constexpr Row kSecondWords[] = {{"rainbow", "a", 41},
                                {"star", "e", 40},
                                {"magnet", "i", 19},
                                {"sheep", "o", 41},
                                {"grape", "u", 39}};
// The words of kFirstWords again, with thresholds one or two points higher, such as 43 instead of
// 41 for "spider".
constexpr Row kTwinWords[] = {{"spider", "a", 43},
                              {"elephant", "e", 42},
                              {"iguana", "i", 20},
                              {"bear", "o", 43},
                              {"unicorn", "u", 40}};

constexpr CardSet kFirstCards{"CAC_RVIP1", {{"UAC_RVIP1", 5}}};
constexpr CardSet kSecondCards{"CAC_RVIP2", {{"UAC_RVIP2", 5}}};

// The number of turns must not exceed the number of words, because Deal uses up one word a turn.
// An empty card makes RoundCompleted skip the record.
constexpr Variant kVariants[] = {
    {"LIN_KIN_Vocal_Initial_1", kFirstWords, 4, "UAC_RVIP1"},
    {"LIN_KIN_Vocal_Initial_2", kSecondWords, 5, "UAC_RVIP2"},
    {"LIN_VIS_Vocal_Initial_1", kTwinWords, 4, ""},
};

/// The letter as a white shape of the mask's size, for the finger to paint.
Asset<Texture> PaperOf(const Texture& mask) {
  // Works on a copy, so the mask itself stays as it is. A faint edge pixel counts as letter too:
  // an alpha of 1 becomes a fully opaque white.
  std::vector<Pixel> pixels(mask.Pixels().begin(), mask.Pixels().end());
  for (Pixel& p : pixels)
    p = p.a > 0 ? Pixel{255, 255, 255, 255} : Pixel{};
  return MakeAsset<Texture>(mask.Width(), mask.Height(), std::move(pixels));
}

// Game must derive from VowelPainting, since each field filled in below belongs to that base.
template <class Game>
void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  Game& game = board.Add<Game>();
  Object& area = *theme::AddPanel(board.area, "GameArea", {.y = 0.6f, .w = kArea, .h = kArea},
                                  {.color = kWhite, .radius = 18})
                      .object;
  game.gameArea = area.Add<CanvasGroup>();
  game.letterBackground = area.Get<Image>();
  Image& letter = theme::AddPicture(area, "Letter", {}, {});
  letter.takesTouches = true;
  letter.preserveAspect = false;
  DrawInTexture& draw = letter.object->Add<DrawInTexture>();
  draw.brushType = BrushType::Rounded;
  draw.brushSize = kBrush;
  draw.filterMode = Texture::Filter::Smooth;
  // The surface reports strokes and lifted fingers to this object, where the game receives them as
  // a DrawInTextureListener.
  draw.callbackGameObject = game.object;
  game.draw = draw;
  Image& outline = theme::AddPicture(area, "Outline", {}, {});
  outline.preserveAspect = false;
  game.uiLetterOutline = outline;

  Object& stage = *theme::AddPanel(board.area, "ObjectPanel", {.y = 0.6f, .w = kArea, .h = kArea},
                                   {.color = kWhite.WithAlpha(0.85f), .radius = 18})
                       .object;
  game.objectView = theme::AddView3D(stage, "Object", {.w = -8, .h = -8});
  // The panel has the place and size of the painting area, so only one of the two is shown at a
  // time. RoundCompleted swaps them and Deal swaps them back.
  stage.SetActive(false);

  Object& word = *theme::AddPanel(board.area, "Word", {.y = 0.17f, .w = 150, .h = 46},
                                  {.color = kWhite, .radius = theme::kRound})
                      .object;
  game.experienceWord = theme::AddLabel(word, "Text", {}, {.w = -16, .h = -6},
                                        {.size = 30, .font = Typeface::PrintBold});
  game.wordContainer = word;
}

}  // namespace

std::span<const Variant> Variants() {
  return kVariants;
}

const Variant& VariantOf(std::string_view slug) {
  return kit::VariantOf(Variants(), slug, &Variant::slug);
}

std::vector<kit::WordRound> Rounds(std::string_view slug) {
  std::vector<kit::WordRound> rounds;
  for (const Row& row : VariantOf(slug).words) {
    kit::WordRound& round =
        rounds.emplace_back(kit::WordRound{.label = fmt::format("{} {}", slug, row.id)});
    for (const std::string_view vowel : {"a", "e", "i", "o", "u"}) {
      round.options.emplace_back(vowel);
      // The right answer comes from the word's name, not from the row's vowel. Lower case and
      // stripped accents let a name such as "Árbol" match "a". The name must not be empty, and one
      // that begins with a consonant would leave the round with no right option.
      if (kit::WordGame::Name(row.id).ToLower().StripAccents().Characters().front() == Text(vowel))
        round.right.emplace_back(vowel);
    }
    round.clips = {std::string(row.id), std::string(kInstruction)};
  }
  return rounds;
}

void VowelPainting::Prepare() {
  variant = &initial_vowel::VariantOf(Slug());
  // A single level, whose length is the variant's number of turns.
  levels = {variant->turns};
  words.clear();
  for (const Row& row : variant->words)
    words.push_back({std::string(row.id), std::string(row.vocal), row.percentCompletion});
  // A uniformly random order: the one-level games leave out one vowel, at random.
  Random::Shuffle(words);
}

void VowelPainting::Deal() {
  // The list is already shuffled, so the first unused word is a random one.
  const auto next = std::ranges::find(words, false, &ExperienceToScrap::used);
  if (next == words.end()) {
    LogError("<NewGame> No experiences to play");
    return;
  }
  next->used = true;
  current = *next;
  blockInteraction = true;

  // Undoes what the end of the last round left behind: an area that has grown, faded and been
  // switched off, and an object and a word still on show.
  gameArea->object->SetLocalScale(gameAreaInitialScale);
  gameArea->alpha = 1;
  gameArea->object->SetActive(true);
  objectView->object->Parent()->SetActive(false);
  wordContainer->SetActive(false);

  const Color color = kLetterColors[Random::Range(0, std::ssize(kLetterColors))];
  letterBackground->color = theme::Lighter(color, 0.8f);
  draw->drawColor = Pixel::From(color);
  const Asset<Sprite> fill = Picture("letter_challenge_03_fill_" + current.vocal);
  uiLetterOutline->sprite = Picture("letter_challenge_03_outline_" + current.vocal);
  // The child paints on the white paper, with the real picture passed along beside it. Without a
  // fill picture the surface is left as it was.
  if (fill && fill->texture) draw->Use(PaperOf(*fill->texture), fill->texture);

  // The object is made while its panel is still hidden, so it is there as soon as the letter has
  // faded. Framing comes last because it needs the object on the stage.
  WordObjects::CreateExperience(
      current.id, {.vfs = &vfs,
                   .container = objectView->Stage(),
                   .placement = ExperienceDataObj{.scale = Vec3(1), .rotation = {0, 160, 0}}});
  objectView->FrameThing(0.9f);
}

Task VowelPainting::Ask() {
  ShowBoard(0.3f);
  // The next round's letter is held, and decoded while this one plays: its paper is made from its
  // pixels.
  const auto after = std::ranges::find(words, false, &ExperienceToScrap::used);
  if (after != words.end())
    kit::HoldPictures(*object, std::vector{Picture("letter_challenge_03_fill_" + after->vocal)});
  const kit::Clip vowel = kit::WordTable::LetterSoundClip(Text(current.vocal));
  // Kept on the first source so that the twin can play the vowel again with each stroke, in
  // DrawOnPointerDraw.
  sounds[0]->clip = vowel;
  Banner().SetLinesByLeght(
      fmt::format("{} {}", Texts::GetTextActivities(kInstruction), Text(current.vocal).ToUpper()));
  Banner().ShowMessage(0);
  // Input opens before the instruction is spoken, so the child can start painting while it plays.
  Unlock();
  blockInteraction = false;
  co_await Seconds(Say({Sound(kInstruction), vowel}, 0));
}

void VowelPainting::ClearGame() {
  WordGame::ClearGame();
  // The old object has to go before the next Deal, because RoundCompleted animates the first child
  // of the stage.
  objectView->ClearStage();
}

void VowelPainting::LateUpdate() {
  // One pixel of the letter is one unit of its own, so it is scaled to fill the area.
  if (draw->width <= 0) return;
  // A texture 300 pixels wide gets a scale of 150 / 300 = 0.5. The return above keeps a width of
  // zero out of the division.
  const float scale = kArea / static_cast<float>(draw->width);
  draw->object->SetLocalScale(Vec3(scale, scale, 1));
  uiLetterOutline->object->Rect().SetSize(Vec2(kArea));
}

void VowelPainting::DrawOnPointerDraw() {
  if (blockInteraction) return;
  AudioSource& sound = *sounds[IsTwin() ? 0 : 1];
  // Strokes come in faster than the sound lasts, so a new one starts only when the last has ended.
  if (sound.IsPlaying()) return;
  if (IsTwin()) {
    sound.Play();
  } else {
    sound.PlayOneShot(kit::Effect("Effects/Pencil_Noise2"));
  }
}

void VowelPainting::DrawOnPointerUp(float completion) {
  if (blockInteraction || !IsAsking()) return;
  LogInfo("<DrawCompletionStatus> {} / {}", completion, Threshold());
  // With a tolerance of 0, a word set at 41 goes on at 40.5 and ends at 41. The share is judged
  // only when the finger is lifted, never in the middle of a stroke.
  if (completion < Threshold()) return;
  // Set before the task starts, so that a second lifted finger cannot complete the same round
  // twice.
  blockInteraction = true;
  Lock();
  ending = Run(RoundCompleted());
}

Task VowelPainting::RoundCompleted() {
  if (!variant->card.empty()) Record(current.id, true, kit::CardNamed(variant->card));
  const Text name = Name(current.id).ToLower();
  const std::vector<Text> letters = name.Characters();
  // "oso" is written with its first "o" in the colour and "so" plain. Splitting into characters
  // rather than bytes keeps an accented letter whole.
  std::string shown = fmt::format("<color=#{}>{}</color>", kFirstLetterColor, letters.front());
  for (size_t i = 1; i < letters.size(); ++i)
    shown += letters[i].Utf8();
  experienceWord->text = Text(shown);
  wordContainer->SetActive(true);
  // Silences the pencil noise, which may still be running from the last stroke.
  sounds[1]->Stop();
  const float said = Say({kit::Effect("Touch/card_success"), Sound(current.id),
                          Congratulations::GetAudioClipRandomCongratulation()},
                         0);
  Banner().HideMessageNow();

  // The letter grows as it fades, in about half a second.
  for (float t = 1; t > 0; t -= 2 * Time::Delta()) {
    gameArea->object->SetLocalScale(gameArea->object->LocalScale() + Vec3(0.1f, 0.1f, 0));
    gameArea->alpha = t;
    co_await NextFrame();
  }
  gameArea->object->SetActive(false);
  objectView->object->Parent()->SetActive(true);
  objectView->ShowStage();
  // If no object could be put on the stage there is no first child to animate, and the time counts
  // as zero.
  const float animation =
      objectView->Stage().ChildCount() > 0
          ? WordObjects::AnimateExperience(objectView->Stage().Child(0), 0, !IsTwin())
          : 0;
  float wait = animation;
  if (IsTwin()) {
    const kit::Clip word = Sound(current.id);
    // A voice of 1.5 seconds gives a wait of 3.5, or 13.5 for "unicorn"; with no clip the wait
    // starts from 5.
    wait = word ? LengthOf(word) + 2 : 5;
    if (current.id == "unicorn") wait += 10;
  }
  // The longer of the two is taken, so neither the object's time nor the praise is cut short: a
  // wait of 3.5 with 4 seconds of speech gives 4.
  Win(std::max(wait, said));
}

void Register() {
  const auto entry = [](const Variant& variant, Activity& activity) {
    if (variant.slug == "LIN_KIN_Vocal_Initial_1") {
      activity.cards = kFirstCards;
      activity.hubs = {{CatalogueList::hubsTQ, "ZUQ1_VI1"}};
      activity.books = {TQMODE::ZUQ1};
      activity.build = BuildScene<Challenge_LIN_KIN_Vocal_Initial_1>;
    } else if (variant.slug == "LIN_KIN_Vocal_Initial_2") {
      activity.cards = kSecondCards;
      activity.hubs = {{CatalogueList::hubsTQ, "ZUQ2_VI2"}};
      activity.books = {TQMODE::ZUQ2};
      // The same class as the first activity: Prepare finds the other words and card through the
      // slug.
      activity.build = BuildScene<Challenge_LIN_KIN_Vocal_Initial_1>;
    } else {
      // The twin keeps no card.
      activity.recordsNoAnswers = true;
      activity.build = BuildScene<Challenge_LIN_VIS_Vocal_Initial_1>;
    }
  };
  kit::RegisterVariants(Variants(), &Variant::slug, {.prepare = VowelPainting::PlayInSpanish},
                        entry);
  // The rounds are passed as functions, so the names they depend on are looked up when the rounds
  // are asked for and not at registration.
  kit::WordRounds::Register("LIN_KIN_Vocal_Initial_1",
                            [] { return Rounds("LIN_KIN_Vocal_Initial_1"); });
  kit::WordRounds::Register("LIN_KIN_Vocal_Initial_2",
                            [] { return Rounds("LIN_KIN_Vocal_Initial_2"); });
  kit::WordRounds::Register("LIN_VIS_Vocal_Initial_1",
                            [] { return Rounds("LIN_VIS_Vocal_Initial_1"); });
}

// Constructing this constant at static initialization is what hands Register over; nothing here
// calls it directly.
const Activities::Registration kRegistration(Register);

}  // namespace brinko::initial_vowel
