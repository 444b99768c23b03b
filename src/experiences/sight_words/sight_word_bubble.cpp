/*
 * Builds a pressable capsule with a word on it and sizes its mesh, text and collider from the
 * word's length. AddTo assembles the parts and then calls UpdateMesh, which finds them again by
 * type and name; a press plays an effect and then the spoken word.
 */
#include "experiences/sight_words/sight_word_bubble.h"

#include "content/clips.h"
#include "content/experience.h"
#include "core/country.h"
#include "core/texts.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/text/text_3d.h"
#include "theme/palette.h"

namespace brinko {
namespace {

constexpr char kTextName[] = "SightWordText";

/// A fan from the centre to a rim of two half circles.
MeshData Capsule(Vec2 size) {
  constexpr uint32_t kPerEnd = 16;
  const float radius = size.y / 2;
  // A word too short for its height gets no straight part and becomes a circle: 0.8 by 1.2 gives a
  // reach of 0.
  const float reach = std::max(0.0f, size.x / 2 - radius);
  MeshData mesh;
  mesh.vertices.emplace_back(0);
  // Side -1 mirrors both x and y, so the second half starts at the bottom left and the 32 rim
  // points run once round in order.
  for (const float side : {1.0f, -1.0f}) {
    for (uint32_t step = 0; step < kPerEnd; ++step) {
      const float angle = glm::radians(180.0f * step / (kPerEnd - 1));
      mesh.vertices.push_back(side *
                              Vec3(reach + radius * std::sin(angle), radius * std::cos(angle), 0));
    }
  }
  // The modulo closes the fan: rim 31 joins 32, and 32 joins 1. Index 0 is the centre.
  for (uint32_t rim = 1; rim <= 2 * kPerEnd; ++rim)
    mesh.triangles.insert(mesh.triangles.end(), {0, rim, rim % (2 * kPerEnd) + 1});
  return mesh;
}

}  // namespace

SightWordBubble& SightWordBubble::AddTo(Object& parent, std::string idWord) {
  Object& container = parent.AddChild("SightWordBubbleContainer");
  container.Add<MeshRenderer>().SetMaterial(Material::Unlit(theme::kPaper));
  container.Add<BoxCollider>();
  Experience::AddAudioSources(container, 2);
  Object& label = container.AddChild(kTextName);
  label.SetLocalPosition({0, 0, -0.1f});
  label.Add<Text3D>("", 10, theme::kInk).font = Typeface::PrintBold;

  SightWordBubble& self = container.Add<SightWordBubble>();
  self.idWord = std::move(idWord);
  // Comes last because it needs the label, renderer, collider and idWord in place.
  self.UpdateMesh();
  return self;
}

Vec2 SightWordBubble::SizeFor(const Text& word) {
  const int length = word.Length();
  // Four letters give 3.2 by 1.2, five give 3 by 0.9, and eleven give 5.5 by 0.75.
  const float factor = length < 5 ? 0.8f : length <= 10 ? 0.6f : 0.5f;
  return factor * Vec2(length, 1.5f);
}

void SightWordBubble::UpdateMesh() {
  Text3D& label = *object->Find(kTextName)->Get<Text3D>();
  label.text = Texts::GetTextSightWord(idWord);
  const Vec2 size = SizeFor(label.text);
  label.fontSize = size.y * 8;
  object->Get<MeshRenderer>()->mesh = MakeAsset<Mesh>(Capsule(size));
  object->Get<BoxCollider>()->size = Vec3(size.x, 1, 0.1f);
}

void SightWordBubble::OnPress() {
  // A tap during a bounce starts no second tween on the same scale, but the sounds still play.
  if (!bounce.IsRunning())
    bounce = Tween::Scale(object, Vec3(bubbleAnimScale), 0.1f).Easing(Ease::OutCirc).PingPong(1);
  const std::vector<Ref<AudioSource>> sources = object->GetAll<AudioSource>();
  sources[0]->PlayOneShot(Clips::GetAudioClip("Effects/sight_word", ClipKind::EN));
  sources[1]->clip =
      Clips::GetAudioClip(idWord == "pink" && Country::FromMX() ? "pink_mx" : idWord, ClipKind::SW);
  // The delay lets the effect on the first source be heard before the word.
  sources[1]->PlayDelayed(0.4f);
}

}  // namespace brinko
