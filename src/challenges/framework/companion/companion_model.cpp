#include "challenges/framework/companion/companion_model.h"

#include "challenges/framework/companion/companion_accesories_switcher.h"
#include "content/experience.h"
#include "platform/assets/resources.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "shell/speak.h"

namespace brinko {

void BuildCompanion(Object& root, std::string_view model) {
  Resources::Load<Model>(model)->BuildInto(root);
  root.Add<CompanionAccesoriesSwitcher>();

  Speak& speak = root.Add<Speak>();
  speak.rendererCompanion = root.FindDeep("mouth")->Get<MeshRenderer>();
  speak.audioToSpeak = root.Add<AudioSource>();
  Experience::SetAudioMixer(*speak.audioToSpeak, "Challenges", "Character");
}

}  // namespace brinko
