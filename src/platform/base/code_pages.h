#pragma once

#include <span>
#include <string_view>

namespace brinko {

/// Takes the code of every loaded library, but those whose file names hold one of `kept`, out of
/// this process's memory. Their pages stay in the system's file cache, so running that code again
/// only maps them back in, and what stays mapped is the code in use. For libraries whose code runs
/// seldom, such as the compiler of a software GL's shaders between two builds. This program's own
/// code is not a library. Returns the bytes that were mapped.
size_t LetGoOfLibraryCode(std::span<const std::string_view> kept);
/// The same, of the libraries whose file names hold one of `named` alone.
size_t LetGoOfLibraryCodeOf(std::span<const std::string_view> named);

}  // namespace brinko
