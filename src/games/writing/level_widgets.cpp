/*
 * Builds and drives the pieces around the drawing of a writing level: the copied template, the
 * square surface, the model card and the strip of word tiles. The surface is sized before its
 * canvases are made, and Init follows in Start. The card holds no item of its own: on a touch it
 * reads the current letter or slug from the level on its parent object. The strip is filled by
 * SetWord and moved on by Advance, so its count must keep step with the level's.
 */
#include "games/writing/level_widgets.h"

#include "content/clips.h"
#include "core/glyphs.h"
#include "core/palette.h"
#include "games/writing/levels.h"
#include "games/writing/writing_surface.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"

namespace brinko {
namespace {

// Shapes are coloured by their count of segments, or as 0 where none is known, and letters by
// their capital, so that both cases share a colour.
Color CubeColour(const Text& c) {
  const std::string& slug = kit::BaseGame::Slug();
  if (Contains(slug, "Numbers")) return Palette::GetNumberColorInCube(std::atoi(c.Utf8().c_str()));
  if (Contains(slug, "Shape")) {
    return Palette::GetNumberColorInCube(
        Glyphs::GetNumberSegmentShape(std::atoi(c.Utf8().c_str())).value_or(0));
  }
  return Palette::GetLetterColorInCube(c.ToUpper());
}

constexpr Color kUnwritten{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kWritten{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Instancer::Load() {
  if (ob) return;
  Object& copy = tmpl->Instantiate(object);
  ob = copy;
  // Anchors at the corners with no offsets make the copy fill this object and follow its size.
  copy.Rect().SetAnchors({0, 0}, {1, 1});
  copy.Rect().SetOffsets({0, 0}, {0, 0});
  copy.Rect().SetPivot(object->Rect().Pivot());
  copy.SetLocalScale(object->LocalScale());
}

void LetterCanvas::MakeReady() {
  container = object->Parent();
  // The height alone sets the side, so the container must have its size by now.
  const float side = container->Rect().Height();
  for (const Ref<Object>& rect : {rectImageLetter, rectDrawCanvas, rectBaseCanvas}) {
    rect->Rect().SetAnchor({0.5f, 0.5f});
    rect->Rect().SetSize({side, side});
  }
  rectDrawCanvas->Get<Challenge_C2_Draw>()->MakeCanvases();
}

void LetterCanvas::Start() {
  MakeReady();
  rectDrawCanvas->Get<Challenge_C2_Draw>()->Init();
}

void Challenge_C2_Card::Wake() {
  rest = object->LocalScale();
  sounds = AddAudioSources(*object, 1);
}

void Challenge_C2_Card::Update() {
  // Each touch springs the card once; the flag drops when the spring has ended.
  if (firstCardTouch && !Tween::IsTweening(object)) firstCardTouch = false;
}

void Challenge_C2_Card::CardTouch() {
  if (!firstCardTouch && !Tween::IsTweening(object)) {
    // Back to the resting scale first, so that springs start alike and cannot add up.
    object->SetLocalScale(rest);
    Tween::Scale(object, rest * (isCorrect ? 1.12f : 0.9f), 0.18f).PingPong(1);
    firstCardTouch = true;
  }
  PlaySoundNameCard();
}

void Challenge_C2_Card::PlaySoundNameCard() {
  const Ref<Challenge_C2_Level> level = object->Parent()->Get<Challenge_C2_Level>();
  if (!level) return;
  const std::string& slug = kit::BaseGame::Slug();
  AudioSource& voice = *sounds[0];
  if (Contains(slug, "Shapes")) {
    Run(PlayNumSides(level));
    return;
  }
  voice.clip = Contains(slug, "Numbers")
                   ? Clips::GetAudioClipTeacherNumber(level->currentLetter)
                   : Clips::GetAudioClipTeacherExperience(level->currentSlugExp);
  SetAudioMixer(voice, "Challenges", "Voice");
  voice.Play();
}

// One source says both clips, so the first is waited out before the second replaces it. Shapes 1
// and 7 end after the number; the others add the word for a side, plural from two on.
Task Challenge_C2_Card::PlayNumSides(Ref<Challenge_C2_Level> level) {
  const int n = std::atoi(level->currentLetter.c_str());
  const int sides = Glyphs::GetNumberSegmentShape(n).value_or(0);
  AudioSource& voice = *sounds[0];
  SetAudioMixer(voice, "Challenges", "Voice");
  voice.clip = Clips::GetAudioClipTeacherNumber(std::to_string(sides));
  voice.Play();
  co_await Seconds(LengthOf(voice.clip));
  if (n == 1 || n == 7) co_return;
  voice.clip = Clips::GetAudioClip(sides > 1 ? "Sides" : "Side", ClipKind::ST);
  voice.Play();
}

// Four fifths of the height, or an equal share of the width if that is less. A strip of 600 by 100
// gives 80 for five letters (the share is 120) and 60 for ten. An empty word counts as one letter,
// which avoids a division by zero.
float Chall2Word::TileSide(Vec2 strip, int n) {
  return std::min(strip.y - 0.2f * strip.y, strip.x / static_cast<float>(std::max(n, 1)));
}

void Chall2Word::SetWord(const std::string& s) {
  wd = s;
  cc = 0;
  for (const Ref<Image>& tile : imgs) {
    if (tile) tile->object->Destroy();
  }
  imgs.clear();
  const Text word(s);
  const Vec2 strip = object->Rect().Size();
  const int n = word.Length();
  const float side = TileSide(strip, n);
  // The width left free is split between both ends: five tiles of 80 in a strip of 600 start at
  // 100.
  float x = (strip.x - side * static_cast<float>(n)) / 2;
  const std::string& slug = kit::BaseGame::Slug();
  const bool pictures = Contains(slug, "Numbers") || Contains(slug, "Shapes") ||
                        Contains(slug, "Uppercase") || Contains(slug, "Lowercase") ||
                        Contains(slug, "Upper") || Contains(slug, "Lower");
  for (int i = 0; i < n; ++i) {
    const Text c = word[i];
    const std::string name = c.ToLower() == "ñ" ? "NN" : Glyphs::ReviewLetterAcent(c).Utf8();
    Object& tile = tmpl->Instantiate(object);
    tile.name = name;
    tile.Rect().SetAnchor({0, 0.5f});
    tile.Rect().SetPivot({0, 0.5f});
    tile.Rect().SetSize({side, side});
    tile.Rect().SetAnchoredPosition({x, -3});
    x += side;
    tile.SetActive(true);
    Image& image = *tile.Get<Image>();
    if (pictures) image.texture = Challenge_C2_Draw::ModelPicture(slug, name);
    image.color = kUnwritten;
    imgs.push_back(image);
  }
  if (!imgs.empty()) imgs[0]->color = CubeColour(word[0]);
}

// After the last tile is greyed, cc equals the tile count and further calls colour nothing.
void Chall2Word::Advance() {
  if (cc < static_cast<int>(imgs.size())) imgs[static_cast<size_t>(cc)]->color = kWritten;
  ++cc;
  if (cc < static_cast<int>(imgs.size())) {
    imgs[static_cast<size_t>(cc)]->color = CubeColour(Text(wd)[cc]);
  }
}

}  // namespace brinko
