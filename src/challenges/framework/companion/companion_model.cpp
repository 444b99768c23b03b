/*
 * Assembles a companion on one root object: the model's nodes first, then the costume switcher,
 * the eyes and the voice. The nodes must come first, because the pupils and the mouth are looked
 * up by name among them.
 */
#include "challenges/framework/companion/companion_model.h"

#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "challenges/framework/companion/companion_eyes.h"
#include "content/experience.h"
#include "platform/assets/resources.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "shell/speak.h"

namespace brinko {

namespace {

EyeLook& AddEye(Object& pupil) {
  // Called once for each pupil, since each has its own look component.
  auto& eye = pupil.Add<EyeLook>();
  // Any further, and the pupil leaves the white of the eye.
  eye.angle = 20;
  return eye;
}

}  // namespace

void BuildCompanion(Object& root, std::string_view model) {
  BuildCompanion(root, *Resources::Load<Model>(model));
}

void BuildCompanion(Object& root, const Model& model) {
  model.BuildInto(root);
  root.Add<CompanionAccesoriesSwitcher>();

  auto& eyes = root.Add<CompanionEyes>();
  eyes.eyeLeft = AddEye(*root.FindDeep("pupil_left"));
  eyes.eyeRight = AddEye(*root.FindDeep("pupil_right"));

  Speak& speak = root.Add<Speak>();
  // The mouth's renderer and the new audio source tie the picture and the voice to one `Speak`.
  speak.rendererCompanion = root.FindDeep("mouth")->Get<MeshRenderer>();
  speak.audioToSpeak = root.Add<AudioSource>();
  Experience::SetAudioMixer(*speak.audioToSpeak, "Challenges", "Character");
}

}  // namespace brinko
