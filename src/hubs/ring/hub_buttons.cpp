/*
 * Builds the buttons that lie on a target and turns a press into a new scene there or an opened
 * activity. The Build functions fill the templates, and AddButton copies one and dresses it for
 * its activity. Both reach the parts by child index, so the order of the children is a contract
 * between them and the prefab. A press climbs from the button to the target's handler to learn
 * where the next scene belongs.
 */
#include "hubs/ring/hub_buttons.h"

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "challenges/framework/activities.h"
#include "challenges/framework/hub_access_activities.h"
#include "content/content_lookup.h"
#include "content/word_assets.h"
#include "core/intelligence_facts.h"
#include "hubs/ring/hub_lists.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/queries.h"
#include "shell/shared_windows.h"

namespace brinko {
namespace {

// Cuts the picture to a disc by its distance from the middle: opaque up to 0.54, half faded at
// 0.55, gone from 0.56. The sides lie at 0.5, so only the corners, at about 0.71, are lost.
constexpr char kRoundLogo[] = R"(
vec4 Surface(vec4 paint) {
  return vec4(paint.rgb, paint.a * (1.0 - smoothstep(0.54, 0.56, length(uv - 0.5))));
})";

Asset<Texture> Logo(std::string_view name) {
  const auto logo = Resources::Load<Texture>(fmt::format("Images/Logos Activities/{}", name));
  if (!logo) LogWarning("<hub> - FillHubButtons() - NULL LOGO {}", name);
  return logo;
}

// A number's button shows the number now in the hub. Otherwise a picture is given to challenges
// and to entries of type NOT_CONTENT, and the rest get null.
Asset<Texture> LogoOf(const ActivityInfo& activity) {
  if (!activity.haveChallenge && activity.isAnNumberExp) {
    return Logo(fmt::format("ui_logo_number_{}", BrinkoDataTrackable::Instance().numberInHub));
  }
  const bool hasLogo =
      activity.haveChallenge || activity.typeActivity == TYPE_ACTIVITY::NOT_CONTENT;
  return hasLogo ? Logo(activity.imgActivity) : nullptr;
}

// The button must sit somewhere below a BrinkoTrackableEventHandler.
Object& TargetOf(const Component& button) {
  return *button.object->GetInParents<BrinkoTrackableEventHandler>()->object;
}

}  // namespace

void HubButtonInfo::Build(Object& root) {
  WordAssets::GetPrefab("Hubs/button")->BuildInto(root);
  Object& face = root.Child(0);
  face.Add<BoxCollider>();
  // Added after the prefab's own parts, which makes it child 3.
  Object& logo = AddFlatPicture(root, "Logo", {}, face.LocalPosition() + Vec3(0, 0.13f, 0));
  logo.SetLocalScale(0.86f);
  logo.Get<MeshRenderer>()->GetMaterial()->surface = kRoundLogo;
}

Object& HubButtonInfo::AddButton(Object& parent, const ActivityInfo& activity, Color color,
                                 float angle) {
  Object& button = Templates::Find(kTemplate)->Instantiate(parent);
  button.SetLocalEuler({0, angle, 0});
  for (const int tinted : {0, 1})
    button.Child(tinted).Get<MeshRenderer>()->GetMaterial()->color = color;
  button.Child(0).name = "HubButton_" + activity.slugActivity;
  button.Child(0).Add<HubButtonInfo>().infoActivity = activity;
  // Undoes the button's turn: at 45 degrees the logo turns by -45 and reads as it does at 0. The
  // 90 keeps it lying flat.
  button.Child(3).SetLocalEuler({90, -angle, 0});
  button.Child(3).Get<MeshRenderer>()->GetMaterial()->texture = LogoOf(activity);
  return button;
}

void HubButtonInfo::AddButtonChallenge(Object& parent, Vec3 position, const std::string& slug) {
  const std::optional<ActivityInfo> activity = HubLists::GetActivityInfoButton(slug);
  if (!activity) return LogInfo("<exp> - AddButtonChallenge() not found {}", slug);
  Object& button = AddButton(
      parent, *activity, IntelligenceFacts::GetColorIntelligences(activity->slugIntelligence), 0);
  button.SetLocalScale(0.4f);
  button.SetLocalPosition(position);
  // A lone button goes without its border, which is removed only after AddButton has used the
  // child indices.
  button.Child(1).Destroy();
  AddHubHint(button);
}

void HubButtonInfo::OnPress() {
  // The ring may lie behind the buttons of the screen.
  if (Ui::IsPointerOverUi()) return;
  // Without a challenge only a number's button reacts; others, such as the blocked hub's logo,
  // ignore the press.
  if (!infoActivity.haveChallenge) {
    if (infoActivity.isAnNumberExp) BrinkoDataTrackable::PutNumberExperience(TargetOf(*this));
  } else if (const Activity* entry = Activities::Find(infoActivity.slugActivity);
             !entry || entry->experience.empty() ||
             !BrinkoDataTrackable::PutActivityExperience(TargetOf(*this), entry->experience)) {
    // Reached when the slug is unknown, its activity has no experience, or the experience could
    // not be put on the target.
    HubAccessActivities::OpenActivity(infoActivity, false);
  }
}

// The window follows half a second after the press, leaving time for the bounce.
Task HubButtonBlocked::Invite() {
  animSP->SetAnimToTarget();
  co_await Seconds(0.1f);
  animSP->SetAnimToOrigin();
  co_await Seconds(0.4f);
  UIViewsController::ShowWindowsInvitation();
}

void HubButtonBack::Build(Object& root) {
  HubButtonInfo::Build(root);
  root.SetLocalScale(0.4f);
  root.Child(0).name = "HubButtonBack";
  root.Child(0).Add<HubButtonBack>();
  root.Child(1).SetActive(false);
  root.Child(3).Get<MeshRenderer>()->GetMaterial()->texture = Logo("ui_logo_back");
}

void HubButtonBack::OnPress() {
  BrinkoDataTrackable::PutHubNumberDouble(TargetOf(*this));
}

// The hand moves in the parent's space, so on a button scaled to 0.4 its size and its path shrink
// too.
Object& AddHubHint(Object& parent, Vec3 position) {
  Object& hand =
      AddFlatPicture(parent, "Hint", LoadBuiltIn<Texture>("UI/ui_hand_normal"), position);
  hand.SetLocalEuler({90, -35, 0});
  Tween::MoveLocal(hand, position + Vec3(-0.25f, 0.1f, 0.3f), 0.6f)
      .Easing(Ease::InOutSine)
      .PingPong();
  return hand;
}

// The picture may be null and set later, as for the logos. Fade blending lets the alpha from
// kRoundLogo show.
Object& AddFlatPicture(Object& parent, std::string name, Asset<Texture> picture, Vec3 position) {
  Object& quad = parent.AddChild(std::move(name));
  quad.SetLocalPosition(position);
  quad.SetLocalEuler({90, 0, 0});
  quad.Add<MeshRenderer>(PrimitiveMesh(Primitive::Quad),
                         Material::Unlit(kWhite, std::move(picture), BlendMode::Fade));
  return quad;
}

}  // namespace brinko
