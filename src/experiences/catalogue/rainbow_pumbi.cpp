#include "experiences/catalogue/rainbow_pumbi.h"

#include "ar/content_choices.h"
#include "content/sounds_handler.h"
#include "experiences/catalogue/group_pieces.h"
#include "experiences/experience_table.h"
#include "experiences/word_behaviours.h"
#include "hubs/companions/book_character_hub.h"
#include "platform/physics/collider.h"

namespace brinko {
namespace {

// Our Pumbi and rainbow are larger than the scene takes them to be: the whole is made smaller,
// with its floor still on the page.
constexpr float kScene = 0.5f;
constexpr Placing kMeadow = {0.5f, {0, -1, -3}, {0, 0, 0}};
constexpr Placing kRainbow = {1.3f, {0, 0, 0.3f}, {0, 180, 0}};
constexpr Placing kPumbi = {0.5f, {0, -1, 0}, {0, 180, 0}};
constexpr char kPumbiSlug[] = "tq_wyj40_pumbi";

}  // namespace

void RainbowPumbi::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  SetAudioEnvironmenByClip(*object,
                           soundsHandler ? soundsHandler->GetSound("rainbow_pumbi_env") : nullptr);
}

Ref<Object> RainbowPumbiExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = ScaledGroup(kScene);
  if (const Ref<Object> meadow = BuiltIn("Objects/rainbow_pumbi", group, kMeadow))
    meadow->Add<RainbowPumbi>();
  if (const Ref<Object> rainbow = BuiltIn("Objects/rainbow", group, kRainbow)) {
    rainbow->name = "Rainbow";
    rainbow->Add<BoxCollider>(Vec3(2, 1.5f, 0.1f)).center = {0, 0.2f, 0};
    WordBehaviours::AddTo("rainbow", *rainbow);
  }
  if (const Ref<Object> pumbi = BuiltIn(fmt::format("Objects/{}", kPumbiSlug), group, kPumbi)) {
    pumbi->Add<SphereCollider>(0.96f).center = {0, 0.93f, 0};
    ContentChoices::Instance().bookCharacterFromHub = false;
    // It keeps its own voice: its wave says hello.
    pumbi->Add<BookCharacterHub>(BookCharacterOf(kPumbiSlug)).ShowHello();
  }
  return group;
}

void RegisterRainbowPumbi() {
  ExperienceTable::Register<RainbowPumbiExperience>("rainbow_pumbi");
}

}  // namespace brinko
