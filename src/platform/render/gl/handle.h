#pragma once

namespace brinko::gl {

/// Owns one GL object. It may be destroyed on any thread and after its context is gone: the object
/// is only noted, and deleted when the next frame begins.
class Handle final {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  /// False when empty, or made in a context that has been released since.
  explicit operator bool() const;
  unsigned Id() const { return id; }

  static void DeleteDiscarded();
  /// Makes every existing handle test as empty.
  static void ForgetAll();

 private:
  Kind kind = Kind::Texture;
  unsigned id = 0;
  int generation = 0;
};

}  // namespace brinko::gl
