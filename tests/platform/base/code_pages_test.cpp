#include "platform/base/code_pages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>
#include <sstream>
#include <string>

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
  EXPECT_GT(LetGoOfLibraryCode(kKept), 0u);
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
  EXPECT_GT(LetGoOfLibraryCodeOf(kNamed), 0u);
  const Resident resident(before, ResidentCode(), kNamed[0]);
  EXPECT_GT(resident.namedBefore, 0);
  EXPECT_LT(resident.namedAfter, resident.namedBefore / 2);
  EXPECT_GE(resident.othersAfter, resident.othersBefore / 2);
  EXPECT_EQ(fmt::format("{:>5}|{:x}", 42, 255), "   42|ff");
}

}  // namespace
}  // namespace brinko
