#pragma once

#include <span>
#include <string_view>

namespace brinko {

/// Takes the code of this program and of every loaded library, but those whose file names hold one
/// of `kept`, out of this process's memory, and with it what else their files map as they hold it
/// and never write: constants, names, unwinding tables. Their pages stay in the system's file
/// cache, so running that code again only maps them back in, and what stays mapped is what is in
/// use: of this program, most of its code and constants serve only while the app starts, signs in
/// or builds a scene. What the loader relocates stays. Returns the bytes that were mapped.
size_t LetGoOfCode(std::span<const std::string_view> kept);
/// The same, of the libraries whose file names hold one of `named` alone.
size_t LetGoOfCodeOf(std::span<const std::string_view> named);

}  // namespace brinko
