#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Nothing here throws, and all of it may be called from any thread.
namespace brinko {

/// Absent when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// As UTF-8, without a byte-order mark. The file is UTF-16 when its mark says so, else UTF-8.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Replaces the file in one step: whenever the program stops, the file is wholly old or wholly new.
/// It is put on the disk soon after, away from the caller, in the order of the writes, and at the
/// latest when the program ends. Makes missing folders. On failure it logs, keeps the old file and
/// gives false.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, with the writing too away from the caller, for a file written often; a failure is only
/// logged. Reading, or writing, the file here waits for it.
void WriteFileBehind(const std::filesystem::path& path, std::string bytes);
/// The same as `WriteFile`, as little-endian UTF-16 with a byte-order mark.
bool WriteUtf16File(const std::filesystem::path& path, std::string_view utf8);
/// The same as `WriteFileBehind`, in the bytes of `WriteUtf16File`.
void WriteUtf16FileBehind(const std::filesystem::path& path, std::string_view utf8);
/// Adds `bytes` at the end of the file, which is made readable by its owner alone, as are the
/// folders made for it. Gives false when they could not all be written.
bool AppendFile(const std::filesystem::path& path, std::string_view bytes);
/// Waits until every file written so far is on the disk.
void FinishWrites();

/// Makes the folder and those missing above it, each readable by its owner alone. Gives whether the
/// folder is there.
bool MakeFolder(const std::filesystem::path& folder);

bool FileExists(const std::filesystem::path& path);
/// Removes a file, once a write of it still behind is done, or a folder with all it holds. An
/// absent one counts as removed.
bool RemovePath(const std::filesystem::path& path);
/// Renames a damaged file to "<name>.damaged" (numbered if taken), out of the next write's way.
void SetAside(const std::filesystem::path& path);
/// How many files this program has set aside so far.
int CountSetAside();

/// Whether a name from outside is fit to be one step of a path: it is not empty, "." or "..", and
/// has no slash, backslash or control character.
bool IsSafeFileName(std::string_view name);

}  // namespace brinko
