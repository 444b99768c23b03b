/*
 * Replaces the hub on the stage: the old one sinks away while the base of the new one grows in and
 * its cast is added.
 */
#include "hubs/menu/hubs_creator.h"

#include "content/word_assets.h"
#include "hubs/menu/hub_companions_menu.h"
#include "hubs/ring/hub_generation.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"

namespace brinko {

void HubsCreator::CreateHub(const HubInfoMenu& info) {
  // On a quick second call, the hub still sinking is removed at once, which keeps the limit of
  // two.
  if (lastHubCreated) lastHubCreated->Destroy();
  // Null on the first call, when there is no hub to send off.
  if ((lastHubCreated = newHubCreated)) {
    lastHubCreated->Find("Cast")->SetActive(false);
    Tween::MoveLocal(lastHubCreated, {0, -20, 0}, 0.8f).Easing(Ease::InOutSine);
    lastHubCreated->DestroyAfter(1.3f);
  }

  Object& hub = *(newHubCreated = contHub->AddChild(info.nameObjectHub));
  Object& base = WordAssets::GetPrefab("Hubs/base")->Instantiate(hub);
  HubGeneration::ChangeColorHubBase(base, info.backgroundColor);
  base.SetLocalScale(0);
  Tween::Scale(base, Vec3(2.1f), 0.4f).Easing(Ease::OutBack);
  AddHubCompanions(hub.AddChild("Cast"), info.hubType, hubCamera);
}

}  // namespace brinko
