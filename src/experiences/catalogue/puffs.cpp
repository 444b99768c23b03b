/*
 * Blows a short-lived puff of cloud or smoke at each tap. The Add functions first put a particle
 * system on a template inside the model, then a Puffs that knows the template by name. A press
 * copies the template, plays the copy and leaves a task to destroy it, so quick taps can have
 * several puffs in the air at once.
 */
#include "experiences/catalogue/puffs.h"

#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "experiences/effects/particles.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/find.h"

namespace brinko {
namespace {

constexpr char kCloudTemplate[] = "clouds_sphere_touch";
constexpr char kChimneyTemplate[] = "cloud_chimney_touch";

/// The puff's system goes on the template's child "puff", where it blows from.
void FillTemplate(Object& owner, std::string_view name, Color color, float reach) {
  // A model without the template, or without its "puff" child, is left as it is.
  if (const Ref<Object> found = owner.FindDeep(name)) {
    if (const Ref<Object> from = found->FindDeep("puff")) AddCloudPuff(*from, color, reach);
  }
}

}  // namespace

void Puffs::Start() {
  soundsHandler = object->GetInParents<SoundsHandler>();
  cloud = FindObject(templateName);
  if (!poof.empty()) sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void Puffs::OnPress() {
  // Start searched by name through FindObject; if that gave nothing, the search is repeated below
  // this object at the press.
  if (!cloud) cloud = object->FindDeep(templateName);
  if (!cloud) return;
  CreateCloud();
  if (poofs && soundsHandler)
    Play(poof + std::to_string(Random::Range(poofs->first, poofs->last + 1)));
}

void Puffs::CreateCloud() {
  // Only the copy is switched on and played, so the template stays ready for the next tap. OnPress
  // has made sure that cloud is set.
  Object& puff = cloud->Copy(object);
  if (fromOrigin) puff.SetLocalPosition(Vec3(0));
  puff.SetActive(true);
  if (const Ref<ParticleSystem> system = puff.GetInChildren<ParticleSystem>()) system->Play();
  Run(DestroyCloud(puff));
}

Task Puffs::DestroyCloud(Ref<Object> puff) {
  co_await Seconds(kPuffSeconds);
  // The puff may have gone during the wait, along with its parent for instance, so the reference
  // is tested again.
  if (puff) puff->Destroy();
}

Object& AddCloudPuffs(Object& cloud) {
  // Out of the cloud, which is about 1.6 wide.
  FillTemplate(cloud, kCloudTemplate, Color::Hex(0xDCEEFF), 1);
  Puffs& puffs = cloud.Add<Puffs>();
  puffs.templateName = kCloudTemplate;
  puffs.fromOrigin = true;
  puffs.poof = "cloud_poof_";
  // Both ends count, as OnPress adds 1 to the last: the clips are "cloud_poof_0" to
  // "cloud_poof_3".
  puffs.poofs = Draw{0, 3};
  return cloud;
}

Object& AddChimney(Object& character, const BehaviourRules& /*rules*/) {
  FillTemplate(character, kChimneyTemplate, Color::Hex(0xB8C0CC), 0.2f);
  Puffs& puffs = character.Add<Puffs>();
  puffs.templateName = kChimneyTemplate;
  return character;
}

void CloudExperience::Wake() {
  SetNamedWord("cloud");
}

Ref<Object> CloudExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the model of cloud", Need::Required)) return {};
  // The cloud hangs under a plain root, so its scale, offset and tilt stay its own when the
  // returned object is placed.
  Object& environment = Object::Create("Environment");
  Object& cloud = model->Instantiate(environment);
  cloud.SetLocalScale(0.45f);
  cloud.SetLocalPosition({0, -0.35f, 0});
  cloud.SetLocalEuler({-20, 180, 0});
  AddCloudPuffs(cloud);
  // A radius of 0.8 spans the cloud's width of about 1.6, in the cloud's own units.
  cloud.Add<SphereCollider>(0.8f);
  return environment;
}

}  // namespace brinko
