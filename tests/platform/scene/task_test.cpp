/*
 * Coroutine tasks run by a component are stepped frame by frame to see when they resume and what
 * ends them. The script records frame numbers, and a shared counter shows both how often a task
 * ran and, through its use count, whether its coroutine was freed.
 */
#include <gmock/gmock.h>

#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

using testing::ElementsAre;

struct Script final : Component {
  // Mostly frame numbers, but also the awaited answer and a closing -1.
  std::vector<int64_t> frames;
  TaskHandle handle;

  void Note() { frames.push_back(Time::Frame()); }

  Async<int> Answer() {
    co_await Seconds(0.5f);
    co_return 42;
  }

  // With 30 frames to the half second, Seconds(0) resumes in frame 1, the answer in 31, the end of
  // that frame still in 31, Until in 40 and After six frames later, in 46.
  Task WaitInEveryWay() {
    Note();
    co_await Seconds(0);
    Note();
    frames.push_back(co_await Answer());
    Note();
    co_await EndOfFrame();
    Note();
    co_await Until([] { return Time::Frame() >= 40; });
    Note();
    co_await After(0.1f, [this] { Note(); });
    co_await PhysicsStep();
    frames.push_back(-1);
  }

  // The pointer is taken by value, so the suspended coroutine holds a count of its own. As midway
  // runs before the increment, a tick of 1 shows the task went on after ending itself.
  Task Tick(std::shared_ptr<int> ticks, std::function<void()> midway = {}) {
    while (true) {
      co_await NextFrame();
      if (midway) midway();
      ++*ticks;
    }
  }

  Task Fail() {
    co_await NextFrame();
    // The owner has no children, so this throws, and only after a resume.
    object->Child(0);
  }

  Task AwaitFailure() {
    co_await Fail();
    Note();
  }
};

class Tasks : public testing::Test {
 protected:
  World world;
  Ref<Script> script = Object::Create("owner").Add<Script>();
  std::shared_ptr<int> ticks = std::make_shared<int>(0);
};

TEST_F(Tasks, EachWaitEndsInItsFrame) {
  script->Run(script->WaitInEveryWay());
  EXPECT_THAT(script->frames, ElementsAre(0));
  world.StepSeconds(1);
  EXPECT_THAT(script->frames, ElementsAre(0, 1, 42, 31, 31, 40, 46, -1));
}

TEST_F(Tasks, ATaskEndedFromInsideRunsOnToItsNextWaitAndIsFreed) {
  const std::function<void()> endings[] = {
      [&] { script->handle.Stop(); },
      [&] { script->StopAllTasks(); },
      [&] { script->object->SetActive(false); },
      [&] { script->object->Destroy(); },
      [&] { script->DestroyComponent(); },
  };
  for (const auto& ending : endings) {
    script = Object::Create("owner").Add<Script>();
    *ticks = 0;
    // The local handle is still usable once the ending has destroyed the script and the handle
    // stored in it.
    const TaskHandle handle = script->handle = script->Run(script->Tick(ticks, ending));
    world.StepFrames(3);
    EXPECT_EQ(*ticks, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks.use_count(), 1);
  }
}

TEST_F(Tasks, ATaskOutlivesDisablingButNotDeactivationAndIsNotCopied) {
  script->handle = script->Run(script->Tick(ticks));
  script->SetEnabled(false);
  // Had the copy taken over the handle, this would stop the original's task and leave ticks at 0.
  script->object->Copy().Get<Script>()->handle.Stop();
  world.StepFrames(3);
  EXPECT_EQ(*ticks, 3);

  script->object->SetActive(false);
  // Activating again does not revive the task.
  script->object->SetActive(true);
  world.StepFrames(3);
  EXPECT_EQ(*ticks, 3);
}

TEST_F(Tasks, AnErrorEndsTheAwaitingTaskAndNoOther) {
  const ExpectedErrors errors;
  script->Run(script->AwaitFailure());
  script->Run(script->Tick(ticks));
  world.StepFrames(3);
  // The error passes through two tasks but is reported once.
  EXPECT_THAT(errors.messages, ElementsAre(testing::HasSubstr("Script")));
  EXPECT_TRUE(script->frames.empty());
  EXPECT_EQ(*ticks, 3);
}

}  // namespace
}  // namespace brinko
