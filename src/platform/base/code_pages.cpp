#include "platform/base/code_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace brinko {

namespace {

bool Holds(const std::string& path, std::span<const std::string_view> names) {
  return std::ranges::any_of(
      names, [&](std::string_view name) { return path.find(name) != std::string::npos; });
}

bool IsLibrary(const std::string& path) {
  return path.find(".so") != std::string::npos;
}

/// Pages of a loaded file that are mapped as it holds them and never written: its code, and its
/// constants, names and unwinding tables. What the loader relocates lies in the parts that are
/// written, whose pages are no longer the file's.
struct Unwritten {
  std::string file;
  bool ofTheProgram = false;
  uintptr_t start = 0;
  uintptr_t end = 0;
};

/// Whether the loader writes into the code of this file, as it does for code built to be
/// relocated in place.
bool RelocatesItsCode(const dl_phdr_info& info) {
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
    for (const auto* entry =
             reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
         entry->d_tag != DT_NULL; ++entry) {
      if (entry->d_tag == DT_TEXTREL) return true;
      if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
    }
  }
  return false;
}

std::vector<Unwritten> UnwrittenPages() {
  struct Found {
    std::vector<Unwritten> parts;
    std::string program;
    uintptr_t page = 0;
    bool first = true;
  } found;
  std::error_code error;
  found.program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  found.page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        Found& found = *static_cast<Found*>(data);
        // The program comes first, with no name; the kernel's own pages for the clock have a name
        // but no file.
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        const bool program = found.first && name.empty();
        const std::string file = program ? found.program : name;
        found.first = false;
        if (!file.starts_with('/') || RelocatesItsCode(*info)) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0 || segment.p_memsz == 0)
            continue;
          const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
          found.parts.push_back({file, program, start & ~(found.page - 1),
                                 (start + segment.p_memsz + found.page - 1) & ~(found.page - 1)});
        }
        return 0;
      },
      &found);
  return found.parts;
}

/// Of the files that `chosen` takes, by name.
template <class Chosen>
size_t LetGoOfChosen(Chosen chosen) {
  size_t bytes = 0;
  for (const Unwritten& part : UnwrittenPages()) {
    if (!chosen(part)) continue;
    if (madvise(reinterpret_cast<void*>(part.start), part.end - part.start, MADV_DONTNEED) == 0)
      bytes += part.end - part.start;
  }
  return bytes;
}

}  // namespace

size_t LetGoOfCode(std::span<const std::string_view> kept) {
  return LetGoOfChosen([&](const Unwritten& part) {
    return part.ofTheProgram || (IsLibrary(part.file) && !Holds(part.file, kept));
  });
}

size_t LetGoOfCodeOf(std::span<const std::string_view> named) {
  return LetGoOfChosen(
      [&](const Unwritten& part) { return IsLibrary(part.file) && Holds(part.file, named); });
}

}  // namespace brinko
