#include "platform/base/code_pages.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/resident_code.h"

namespace brinko {
namespace {

/// Kilobytes of code resident before and after, in the libraries that a name is held by and in
/// the others. The reading itself runs the C++ library's streams and expressions, whose pages come
/// back at once: how many do depends on the machine, so they are counted on neither side.
struct Resident {
  long namedBefore = 0;
  long namedAfter = 0;
  long othersBefore = 0;
  long othersAfter = 0;

  Resident(const std::map<std::string, long>& before, const std::map<std::string, long>& after,
           std::string_view name) {
    for (const auto& [path, kilobytes] : before) {
      if (Named(path, "libstdc++")) continue;
      const long left = after.contains(path) ? after.at(path) : 0;
      (Named(path, name) ? namedBefore : othersBefore) += kilobytes;
      (Named(path, name) ? namedAfter : othersAfter) += left;
    }
  }
};

TEST(CodePages, AreLetGoOfButForTheKeptLibrariesAndStillRun) {
  constexpr std::string_view kKept[] = {"libc.so"};
  const std::map<std::string, long> before = ResidentCode();
  EXPECT_GT(LetGoOfCode(kKept), 0u);
  const Resident resident(before, ResidentCode(), kKept[0]);
  EXPECT_GT(resident.namedBefore, 0);
  EXPECT_GT(resident.othersBefore, 0);
  // What the few lines between the two readings ran is mapped back in, and nothing more.
  EXPECT_GE(resident.namedAfter, resident.namedBefore / 2);
  EXPECT_LT(resident.othersAfter, resident.othersBefore / 2);

  // The code that was let go of runs as before: the standard library's streams and expressions.
  std::ostringstream text;
  text << std::regex_replace(std::string("code pages"), std::regex("pages"), "runs") << ' ' << 42;
  EXPECT_EQ(text.str(), "code runs 42");
}

TEST(CodePages, OfTheNamedLibrariesAloneAreLetGoOf) {
  // The formatting library's code, which the reading does not run, is in use.
  EXPECT_EQ(fmt::format("{:>5}|{:x}", 42, 255), "   42|ff");
  constexpr std::string_view kNamed[] = {"libfmt"};
  const std::map<std::string, long> before = ResidentCode();
  EXPECT_GT(LetGoOfCodeOf(kNamed), 0u);
  const Resident resident(before, ResidentCode(), kNamed[0]);
  EXPECT_GT(resident.namedBefore, 0);
  EXPECT_LT(resident.namedAfter, resident.namedBefore / 2);
  EXPECT_GE(resident.othersAfter, resident.othersBefore / 2);
  EXPECT_EQ(fmt::format("{:>5}|{:x}", 42, 255), "   42|ff");
}

/// Of the pages that hold `bytes`, how many this process has mapped.
int MappedPages(const void* bytes, size_t size) {
  const uintptr_t page = sysconf(_SC_PAGESIZE);
  const uintptr_t first = reinterpret_cast<uintptr_t>(bytes) / page;
  const uintptr_t last = (reinterpret_cast<uintptr_t>(bytes) + size - 1) / page;
  std::vector<uint64_t> entries(last - first + 1);
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const auto read = pread(pagemap, entries.data(), entries.size() * sizeof(uint64_t),
                          static_cast<off_t>(first * sizeof(uint64_t)));
  close(pagemap);
  EXPECT_EQ(read, static_cast<ssize_t>(entries.size() * sizeof(uint64_t)));
  // The top bit tells a page that is mapped.
  return static_cast<int>(
      std::ranges::count_if(entries, [](uint64_t entry) { return (entry >> 63) != 0; }));
}

/// Five megabytes of the program's constants, which the file holds whole. A kernel may map back at
/// once every page of the file's cached block that a touched page lies in, up to 2 MB of them: the
/// program's other constants that run between letting go and counting bring back the ends of the
/// table, but never the megabyte in its middle.
struct Table {
  std::array<uint64_t, 4> first;
  std::array<uint64_t, 655360> between;
  std::array<uint64_t, 4> last;
};
constexpr size_t kFarFromTheEnds = size_t{2} << 20;
constexpr Table kTable{.first = {1, 2, 3, 4}, .between = {}, .last = {5, 6, 7, 8}};

uint64_t Sum(const Table* table) {
  const auto sum = [](const auto& values) {
    return std::accumulate(values.begin(), values.end(), uint64_t{0});
  };
  return sum(table->first) + sum(table->between) + sum(table->last);
}

/// Pointers, which the loader relocates as it loads the program.
const char* const kWords[] = {"zero", "one", "two", "three"};

TEST(CodePages, OfTheProgramAndItsConstantsAreLetGoOfAndStillRun) {
  // Read through a pointer that the compiler cannot see into, so that the table is read.
  const Table* volatile table = &kTable;
  EXPECT_EQ(Sum(table), 36u);
  const auto* middle = reinterpret_cast<const char*>(&kTable) + kFarFromTheEnds;
  const size_t middleSize = sizeof(kTable) - 2 * kFarFromTheEnds;
  const int pages = MappedPages(middle, middleSize);
  EXPECT_GE(pages, static_cast<int>(middleSize / sysconf(_SC_PAGESIZE)));
  constexpr std::string_view kKept[] = {"libc.so", "libstdc++", "libm.so"};
  EXPECT_GT(LetGoOfCode(kKept), sizeof(kTable));
  EXPECT_LT(MappedPages(middle, middleSize), pages / 4);

  // The constants come back from the file as they were, and so do the tables that unwind the
  // stack; what the loader wrote stays as it wrote it.
  EXPECT_EQ(Sum(table), 36u);
  volatile int three = 3;
  EXPECT_STREQ(kWords[three], "three");
  EXPECT_THROW(
      {
        try {
          throw std::runtime_error(kWords[three - 1]);
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "two");
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace brinko
