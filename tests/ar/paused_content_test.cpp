/*
 * Pauses a target's content twice, runs the world on, and checks that resuming gives each
 * component the state it had before.
 */
#include "ar/paused_content.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/samples.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

TEST(PausedContent, PutsBackOnlyWhatItStopped) {
  World world;
  Object& root = Object::Create("target");
  Object& word = root.AddChild("word");
  Animator& animator = word.Add<Animator>();
  animator.speed = 0.5f;
  Collider& collider = word.Add<BoxCollider>();
  Renderer& notYetShown = word.Add<MeshRenderer>();
  // Was off before the pause and so must stay off after it.
  notYetShown.SetEnabled(false);
  AudioSource& voice = word.Add<AudioSource>();
  AudioSource& silent = word.Add<AudioSource>();
  voice.clip = silent.clip =
      MakeAsset<AudioClip>("tone", Samples{.values = std::vector<float>(44100)});
  voice.Play();

  PausedContent paused;
  paused.Pause(root);
  Renderer& late = word.Add<MeshRenderer>();
  // Catches the renderer added since the first pause. The animator already stands at 0 by now, and
  // this call must not take that for the speed to put back, which is 0.5.
  paused.Pause(root);
  world.StepSeconds(3);
  EXPECT_EQ(animator.speed, 0);
  EXPECT_FALSE(collider.IsEnabled() || late.IsEnabled() || voice.IsPlaying());

  paused.Resume();
  EXPECT_EQ(animator.speed, 0.5f);
  EXPECT_TRUE(collider.IsEnabled() && late.IsEnabled() && voice.IsPlaying());
  EXPECT_FALSE(notYetShown.IsEnabled() || silent.IsPlaying());
}

}  // namespace
}  // namespace brinko
