#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <numeric>
#include <vector>

#include "platform/render/gl/handle.h"

namespace brinko::gl {

template <class T>
void FillBuffer(GLenum kind, const Handle& buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(kind, buffer.Id());
  glBufferData(kind, values.size() * sizeof(T), values.data(), usage);
}

/// Says that the bound buffer holds records of floats, in groups of these sizes, for the attributes
/// from `location` on. A `divisor` of 1 makes them a record for each instance.
inline void SetAttributes(GLuint location, std::initializer_list<int> sizes, GLuint divisor = 0) {
  const int stride = std::reduce(sizes.begin(), sizes.end()) * sizeof(float);
  size_t offset = 0;
  for (int size : sizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location++, divisor);
    offset += size * sizeof(float);
  }
}

}  // namespace brinko::gl
