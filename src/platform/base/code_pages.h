#pragma once

#include <string_view>

namespace brinko {

/// Takes the code of the loaded libraries whose file names hold `library` out of this process's
/// memory. Their pages stay in the system's file cache, so running that code again only maps them
/// back in. For a library whose code runs seldom, such as the compiler of a software GL's shaders
/// between two builds. Returns the bytes that were mapped.
size_t LetGoOfCodePages(std::string_view library);

}  // namespace brinko
