/*
 * Gives a lizard spotted skins and fades from one to another when it is tapped. Each painted
 * material holds two pictures, the one it leaves and the one it goes to, and `_TexBlend` mixes
 * them. A tap moves the pictures along and sets `blen` to 0, then Update raises it to 1 and Blend
 * hands it to the body and both eyes. The looks sit on the same bone as the Lizard and must be
 * there before Start, which fetches them once.
 */
#include "experiences/catalogue/lizard.h"

#include <algorithm>
#include <array>

#include "core/app_modes.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

// Four names deep, which is why Start climbs four parents from the bone to reach the character; a
// change to this path must change that count too.
constexpr char kBone[] = "Lizard/CHAMeLEON_RIG/JOINTS/COG_Joint";
constexpr char kCubeMask[] = "brinko_cube_mask";

/// Paints a mesh with the picture it had and the one it is given, blended by `_TexBlend`. Our
/// shapes have no texture coordinates, so the pictures are laid over them by position.
constexpr std::string_view kSkin = R"(
uniform sampler2D _MainTex2;
uniform float _TexBlend;
vec4 Surface(vec4 paint) {
  vec2 at = vec2(localPosition.x + localPosition.z, localPosition.y - 0.6 * localPosition.z) * 7.0;
  vec3 from = texture(picture, at).rgb;
  vec3 to = texture(_MainTex2, at).rgb;
  return vec4(mix(from, to, clamp(_TexBlend, 0.0, 1.0)), paint.a);
}
)";

// The body tile has `spots` on `skin`; the eye tile has `skin` on `eyes`, so the eyes match the
// body.
struct Look {
  Color skin;
  Color spots;
  Color eyes;
};

// clang-format off
constexpr std::array kLooks{
    Look{Color::Hex(0x5cb85c), Color::Hex(0xa4dc4a), Color::Hex(0x6cc46c)},
    Look{Color::Hex(0xff9838), Color::Hex(0xf2504b), Color::Hex(0xffb860)},
    Look{Color::Hex(0x3e8ef0), Color::Hex(0x8fd3ff), Color::Hex(0x62a8f4)},
    Look{Color::Hex(0x8560d8), Color::Hex(0xff9ec0), Color::Hex(0xa184e4)},
    Look{Color::Hex(0xffd23f), Color::Hex(0xff9838), Color::Hex(0xffe07a)},
    Look{Color::Hex(0x22bfb4), Color::Hex(0xfffdf8), Color::Hex(0x58d4ca)},
};
// clang-format on

constexpr int kSide = 16;

/// A tile of skin with round spots.
Asset<Texture> Spotted(Color skin, Color spots) {
  // Distances run from pixel centres. Pixel (5, 5) has its centre at (5.5, 5.5), 2.12 from (4, 4),
  // and is a spot; pixel (6, 4) is 2.55 away and stays skin.
  constexpr std::array<Vec2, 4> kSpots{{{4, 4}, {12, 7}, {6, 12}, {13, 14}}};
  std::vector<Pixel> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool spot = std::ranges::any_of(kSpots, [&](Vec2 centre) {
        return glm::distance(Vec2(x + 0.5f, y + 0.5f), centre) < 2.2f;
      });
      pixels.push_back(Pixel::From(spot ? spots : skin));
    }
  }
  auto texture = MakeAsset<Texture>(kSide, kSide, std::move(pixels));
  // The shader multiplies positions by 7 and so leaves the 0 to 1 range; the tile has to repeat to
  // cover the body.
  texture->wrap = Texture::Wrap::Repeat;
  return texture;
}

/// An own copy of the part's material, painted with its skin. With `spread`, every renderer of the
/// character that shared the original takes the copy too.
Asset<Material> OwnSkin(Object& character, std::string_view name, bool spread) {
  const Ref<Object> part = character.FindDeep(name);
  const Ref<Renderer> drawn = part ? part->Get<Renderer>() : nullptr;
  if (!drawn) {
    LogMissing(fmt::format("the part {} of {}", name, character.name));
    return nullptr;
  }
  // Read before GetMaterial gives this renderer its own copy: the loop below needs the original to
  // recognise the other renderers that wear it.
  const Asset<Material> shared = drawn->SharedMaterial();
  Asset<Material> own = drawn->GetMaterial();
  own->surface = kSkin;
  own->SetFloat("_TexBlend", 0);
  if (!spread) return own;
  for (const Ref<Renderer>& other : character.GetAllInChildren<Renderer>(Search::All)) {
    // Goes slot by slot, so a renderer with several materials changes only those that were the
    // shared one.
    for (int index = 0; index < other->MaterialCount(); ++index) {
      if (other->SharedMaterial(index) == shared) other->SetMaterial(own, index);
    }
  }
  return own;
}

// The old target becomes the start, so it must be moved before the new picture overwrites it. The
// fade starts from that target whatever blend had been reached.
void Fade(Material& material, Asset<Texture> texture) {
  material.SetTexture("_MainTex", material.GetTexture("_MainTex2"));
  material.SetTexture("_MainTex2", std::move(texture));
}

}  // namespace

LizardSwicherTextures& LizardSwicherTextures::AddOurLooks(Object& bone) {
  // Made once, and shared by every lizard.
  struct Pictures {
    std::vector<Asset<Texture>> body;
    std::vector<Asset<Texture>> eyes;
  };
  // Both lists are filled in the order of `kLooks`, so one index gives a body and the eyes that go
  // with it.
  static const Pictures ours = [] {
    Pictures made;
    for (const Look& look : kLooks) {
      made.body.push_back(Spotted(look.skin, look.spots));
      made.eyes.push_back(Spotted(look.eyes, look.skin));
    }
    return made;
  }();
  auto& looks = bone.GetOrAdd<LizardSwicherTextures>();
  looks.texturesBody = ours.body;
  looks.texturesEyes = ours.eyes;
  return looks;
}

void Lizard::Start() {
  WordBehaviour::Start();
  lizardTextures = object->Get<LizardSwicherTextures>();
  // Its root is the bone's fourth ancestor.
  Ref<Object> character = object;
  for (int up = 0; up < 4 && character->Parent(); ++up)
    character = character->Parent();
  bodyMat = OwnSkin(*character, "lizard_body", true);
  eyeLeftMat = OwnSkin(*character, "lizard_eye_left", false);
  eyeRightMat = OwnSkin(*character, "lizard_eye_right", false);
  // It shows its first look, fading in from itself.
  if (HasLooks()) {
    // The first pass puts the look in `_MainTex2`, and the second moves it to `_MainTex` and sets
    // it again. With one pass the fade would start from whatever the slot held before.
    for (int twice = 0; twice < 2; ++twice) {
      ChangeTexture(lizardTextures->texturesBody.front());
      ChangeTexture2(lizardTextures->texturesEyes.front());
    }
  }
  Blend();
}

void Lizard::Update() {
  if (blen < 1) {
    // Capped at 1, after which the materials are no longer written. A `change_velocity` of 0.5
    // would make a fade last two seconds.
    blen = std::min(1.0f, blen + change_velocity * Time::Delta());
    Blend();
  }
  WordBehaviour::Update();
}

// One index serves both lists, which keeps body and eyes matched; the look on show may be drawn
// again. Touch runs even when there are no looks.
void Lizard::OnPress() {
  if (HasLooks()) {
    const int look = Random::Range(0, Count(lizardTextures->texturesBody));
    ChangeTexture(lizardTextures->texturesBody[look]);
    ChangeTexture2(lizardTextures->texturesEyes[look]);
  }
  Touch();
}

// Call it together with ChangeTexture2. They share `blen`, so changing only the body would throw
// the eyes back to their previous picture and replay their fade.
void Lizard::ChangeTexture(Asset<Texture> texture) {
  if (bodyMat) Fade(*bodyMat, std::move(texture));
  blen = 0;
}

void Lizard::ChangeTexture2(Asset<Texture> texture) {
  for (const Asset<Material>& eye : {eyeRightMat, eyeLeftMat}) {
    if (eye) Fade(*eye, texture);
  }
  blen = 0;
}

// Six bodies with six or seven eyes pass; six with five do not, since the last index would have no
// eyes.
bool Lizard::HasLooks() const {
  // Looks come in pairs; lists that make none have none to give.
  return lizardTextures && !lizardTextures->texturesBody.empty() &&
         lizardTextures->texturesEyes.size() >= lizardTextures->texturesBody.size();
}

void Lizard::Blend() {
  for (const Asset<Material>& material : {bodyMat, eyeLeftMat, eyeRightMat}) {
    if (material) material->SetFloat("_TexBlend", blen);
  }
}

// The behaviour and its collider go on the bone, so the area that takes taps follows the animated
// body. The bone is returned, or the character itself if there is none.
Object& AddLizard(Object& character, const BehaviourRules& rules) {
  const Ref<Object> bone = character.Find(kBone);
  if (!bone) LogMissing(fmt::format("the bone {} of {}", kBone, character.name));
  Object& middle = bone ? *bone : character;
  middle.Add<Lizard>(rules);
  auto& capsule = middle.Add<CapsuleCollider>();
  capsule.center = {0, 0, -0.06f};
  capsule.radius = 0.12f;
  capsule.height = 0.72f;
  capsule.axis = 2;
  if (const Ref<Object> mask = character.FindDeep(kCubeMask)) {
    if (!AppModes::InStandardARMode()) {
      mask->SetActive(false);
    } else {
      // Drawn first, it hides the twig where it goes into the real cube.
      for (const Ref<Renderer>& drawn : mask->GetAllInChildren<Renderer>(Search::All)) {
        const Asset<Material> material = drawn->GetMaterial();
        // It writes depth but no colour, so whatever is drawn later behind it is rejected. The
        // queue just below the opaque one puts it ahead of the twig.
        material->depthOnly = true;
        material->renderQueue = kOpaqueQueue - 1;
      }
    }
  }
  return middle;
}

// Must run before a lizard's model is built, as it acts only on models built afterwards. The
// suffix test also accepts names with a path in front.
void RegisterLizardLooks() {
  Model::Built().Connect([](Object& root, const Model& model) {
    if (!model.name.ends_with("lizard_ar")) return;
    if (const Ref<Object> bone = root.Find(kBone)) LizardSwicherTextures::AddOurLooks(*bone);
  });
}

}  // namespace brinko
