#include "hubs/ring/hub_generation.h"

#include <algorithm>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/brinko_info.h"
#include "core/intelligence_facts.h"
#include "hubs/ring/hub_buttons.h"
#include "hubs/ring/hub_lists.h"
#include "hubs/ring/load_cover_in_material.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {
namespace {

constexpr int kHubsWithHint = 3;
/// How far a lone button stands in from the place of a button round the ring, towards its middle.
constexpr float kLoneButtonIn = 0.25f;
/// Where the hint's hand points at a lone button, before it stands in.
constexpr Vec3 kLoneHint{0.9f, 0.15f, -2.9f};

/// In the order of `DIMENTION_TQ`.
constexpr std::string_view kDimensions[] = {"ssi", "sii", "sif", "sim", "msi", "siv",
                                            "sfv", "svo", "sic", "sfc", "smc", "sso",
                                            "mfo", "ifo", "sfo", "afo", "mfv"};

/// The catalogue's hub shows the workbook that each of its activities comes from.
constexpr std::pair<std::string_view, const char*> kCovers[] = {
    {"LIN_VIS_Recognize_Strong_Soft_R_1", "tq_cover_w11v"},
    {"LIN_VIS_Order_Words_Sentence_2", "tq_cover_w12v"},
    {"LIN_VIS_2_Space_Words_DR", "tq_cover_w20v"}};

struct HintsShown final : Service {
  int countDisplayHint = 0;
};

void AddCover(Object& button, std::string_view slug) {
  for (const auto& [activity, image] : kCovers) {
    if (activity != slug || !BrinkoInfo::CheckInternetFast(false, true)) continue;
    // In front of its button, the nearest corner short of the play button on the tablet.
    Object& quad = AddFlatPicture(button, "Cover", {}, {0, 0, -3.4f});
    quad.SetLocalScale({0.9f, 1.08f, 1});
    LoadCoverInMaterial& cover = quad.Add<LoadCoverInMaterial>();
    cover.SetInfo(image, quad.Get<MeshRenderer>());
    cover.Begin();
  }
}

}  // namespace

HubGeneration& HubGeneration::AddTo(Object& owner, INTELLIGENCE intelligence, std::string type) {
  Object& root = Templates::Find(kTemplate)->Instantiate(owner);
  const bool upright = BrinkoTrackableEventHandler::Shared().rotate90;
  root.SetLocalPosition({0, -0.032f, upright ? -0.8f : 0});
  if (upright) root.SetLocalEuler({75, 0, 0});
  HubGeneration& hub = *root.Get<HubGeneration>();
  hub.hubType = std::move(type);
  hub.hubIntelligence = intelligence;
  return hub;
}

void HubGeneration::ChangeColorHubBase(Object& base, Color color) {
  for (const Object* ring : base.FindDeep("hub_rings")->ChildSpan()) {
    ring->Get<MeshRenderer>()->GetMaterial()->color = color;
  }
}

void HubGeneration::Start() {
  CharacterLook& look = CharacterLook::AddTo(*object, -kForward);
  look.delay = 0;
  object->SetLocalScale(0.46f);
  if (waitOtherSet) return;

  sounds = AddAudioSources(*object, 1);
  hubBase = WordAssets::GetPrefab("Hubs/base")->Instantiate(object);
  AddHubButtons();
  // With several buttons it holds still, so that the child can turn the cube to reach each.
  if (activitiesEnabled.size() >= 2) After(1.5f, [&look] { look.SetEnabled(false); });
}

void HubGeneration::AddHubButtons() {
  colorHub = IntelligenceFacts::GetColorIntelligences(NameOf(hubIntelligence));
  ChangeColorHubBase(*hubBase, colorHub);
  const HubList list = HubLists::Choose(hubType, hubIntelligence);
  if (list.voice == HubList::Voice::Intelligence) PlaySoundIntelligence();
  if (list.voice == HubList::Voice::Dimension) PlaySoundDimention(list.dimention);
  FillHubButtons(list.activities);
}

void HubGeneration::FillHubButtons(const std::vector<ActivityInfo>& activities) {
  activitiesEnabled = activities;
  std::erase_if(activitiesEnabled, [](const ActivityInfo& activity) {
    return activity.hideAccess || !activity.EnableForCurrentLanguage();
  });
  const int count = Count(activitiesEnabled);
  if (count == 0) return;

  const int spaceHubButton = 360 / std::max(numHubButtons, count);
  float angle = (count - 1) * spaceHubButton / 2.0f;
  // A lone button stands at the front of the ring, the nearest to the play button at the foot of
  // the screen: it sits on the outer ring, where buttons round the ring stand just outside it.
  const Vec3 lone = count == 1 ? Vec3(0, 0, kLoneButtonIn) : Vec3(0);
  for (const ActivityInfo& activity : activitiesEnabled) {
    Object& button = HubButtonInfo::AddButton(*hubBase, activity, colorHub, angle);
    button.SetLocalPosition(button.LocalPosition() + lone);
    hubButtons.emplace_back(button);
    if (BrinkoDataTrackable::IsBook(TQMODE::QZTMX)) AddCover(button, activity.slugActivity);
    angle -= spaceHubButton;
  }

  if (World::Get<HintsShown>().countDisplayHint++ >= kHubsWithHint) return;
  count == 1 ? AddHubHint(*hubBase, kLoneHint + lone)
             : AddHubHint(*hubBase, {1.06f, 0.15f, -3.32f});
}

void HubGeneration::PlaySoundIntelligence() {
  if (!std::exchange(BrinkoDataTrackable::Instance().playIntelligenceHubAudio, false)) return;
  const std::string name = IntelligenceFacts::GetNameSlugIntelligence(hubIntelligence);
  PlayFromClip(Clips::GetAudioClip("Intelligences/" + name, ClipKind::T), 1);
}

void HubGeneration::PlaySoundDimention(DIMENTION_TQ dimention) {
  const std::string path = fmt::format("Sounds/TQ/Phonoaudiological Dimensions/ES/name_phono_{}",
                                       kDimensions[static_cast<int>(dimention)]);
  PlayFromClip(LoadBuiltIn<AudioClip>(path), 1);
}

}  // namespace brinko
