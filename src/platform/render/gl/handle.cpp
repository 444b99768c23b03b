/*
 * Makes GL objects at once but puts off deleting them: a destroyed handle only queues its name
 * under a mutex, and `DeleteDiscarded` empties that queue where a GL context is current. A shared
 * generation count tells apart handles of a context since released.
 */
#include "platform/render/gl/handle.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>

namespace brinko::gl {
namespace {

struct Discarded {
  std::mutex mutex;
  std::vector<std::pair<Handle::Kind, GLuint>> objects;
};

/// Never destroyed, because static assets give up their handles as the program exits.
Discarded& GetDiscarded() {
  static auto& discarded = *new Discarded;
  return discarded;
}

std::atomic<int> currentGeneration = 1;

struct Calls {
  void (*make)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

const Calls& CallsOf(Handle::Kind kind) {
  // In the order of `Handle::Kind`, whose value is the index: `Program`, 5, takes the lambdas.
  static const std::array<Calls, 6> calls{{
      {glGenTextures, glDeleteTextures},
      {glGenBuffers, glDeleteBuffers},
      {glGenVertexArrays, glDeleteVertexArrays},
      {glGenFramebuffers, glDeleteFramebuffers},
      {glGenRenderbuffers, glDeleteRenderbuffers},
      {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
       [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
  }};
  return calls[static_cast<int>(kind)];
}

}  // namespace

Handle::Handle(Kind kind) : kind(kind), generation(currentGeneration) {
  CallsOf(kind).make(1, &id);
}

Handle::Handle(Handle&& other) noexcept
    : kind(other.kind), id(std::exchange(other.id, 0)), generation(other.generation) {}

// Swaps, so what this handle held is queued when `other` is destroyed.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(kind, other.kind);
  std::swap(id, other.id);
  std::swap(generation, other.generation);
  return *this;
}

Handle::~Handle() {
  if (!*this) return;
  const std::lock_guard lock(GetDiscarded().mutex);
  GetDiscarded().objects.emplace_back(kind, id);
}

// A handle of generation 1 tests false once `ForgetAll` has counted to 2, though its id stays.
Handle::operator bool() const {
  return id != 0 && generation == currentGeneration;
}

void Handle::DeleteDiscarded() {
  const std::lock_guard lock(GetDiscarded().mutex);
  for (const auto& [kind, id] : GetDiscarded().objects)
    CallsOf(kind).destroy(1, &id);
  GetDiscarded().objects.clear();
}

void Handle::ForgetAll() {
  const std::lock_guard lock(GetDiscarded().mutex);
  // Dropped undeleted, since in a new context these names could be other objects'.
  GetDiscarded().objects.clear();
  ++currentGeneration;
}

}  // namespace brinko::gl
