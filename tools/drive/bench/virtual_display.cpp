/*
 * Runs programs as quiet child processes, reads from /proc what they cost, and keeps a virtual X
 * display whose screen can be read and clicked. The display's server is itself a `Child`, as is
 * the xdotool run behind each tap. The constructor starts the server, learns its number through a
 * pipe and only then connects; the readings of the screen go through that one connection, while
 * taps reach the display by its name.
 */
#include "tools/drive/bench/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "tools/drive/driver/driver.h"

namespace brinko::drive {

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The variables given win over the inherited ones of the same name: with "DISPLAY=:5" given, an
// inherited "DISPLAY=:0" is left out. The "=" in the comparison keeps a longer name that merely
// begins alike from counting as the same.
Child::Child(const std::vector<std::string>& arguments,
             const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  for (char** each = environ; *each; ++each) {
    const std::string variable = *each;
    const std::string name = variable.substr(0, variable.find('='));
    if (std::ranges::none_of(environment,
                             [&](const std::string& set) { return set.starts_with(name + "="); }))
      variables.push_back(variable);
  }
  // Taken only once `variables` has stopped growing, since a `push_back` may move the strings and
  // leave these pointers dangling.
  std::vector<char*> envp;
  for (std::string& variable : variables)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // What it prints would mix with the figures.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 means a new group numbered as the child's pid, which lets the destructor reach
  // whatever the child has started in it too.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  // Read before the spawn, so that times counted from it include the launch.
  started = Clock::now();
  const int failed =
      posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed) throw DriveError("cannot start " + arguments.front());
}

Child::~Child() {
  if (pid <= 0) return;
  // The minus sign addresses the whole process group. The wait then reaps the child, which would
  // otherwise stay behind as a zombie.
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

double ProcessorTicks(const std::string& statFile) {
  std::ifstream stat(statFile);
  std::string line;
  std::getline(stat, line);
  // The name, in brackets, may hold spaces; after it the state is the third field, and the user
  // and system times the 14th and 15th.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // Skips fields 3 to 13, eleven of them, so that the next two read are the 14th and 15th.
  for (int index = 3; index < 14; ++index)
    fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return user + system;
}

double Child::ProcessorSeconds() const {
  return ProcessorTicks(fmt::format("/proc/{}/stat", pid)) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The kernel gives the figure in kB, and `stod` stops at the unit: "VmRSS: 204800 kB" gives 200.
// Without such a line the answer is 0.
double Child::ResidentMegabytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

MemoryReading Child::Memory() const {
  MemoryReading reading;
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) reading.resident = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("RssAnon:")) reading.anonymous = std::stod(line.substr(8)) / 1024;
  }
  return reading;
}

// True only if the child exits with status 0 in time. False may mean a failure or a child still
// running, which is left to run until the destructor kills it.
bool Child::Ends(double seconds) {
  const Clock::time_point start = Clock::now();
  for (int status = 0; Since(start) < seconds; Sleep(0.05)) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      // The child is reaped and its pid may be given to another process, so the destructor must no
      // longer signal it.
      pid = -1;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  return false;
}

VirtualDisplay::VirtualDisplay() {
  int numbered[2];
  if (pipe(numbered) != 0) throw DriveError("cannot make a pipe");
  server.emplace(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numbered[1]), "-screen", "0",
                               fmt::format("{}x{}x24", kSize.x, kSize.y), "-nolisten", "tcp"},
      std::vector<std::string>{});
  // The server holds its own copy of the writing end. With this one left open, the read below
  // would never see the end of the pipe if the server died, and would wait forever.
  close(numbered[1]);
  std::string number;
  // Blocks until the server has written its number and a newline, which it does once it is ready:
  // "99" and the newline make the name ":99".
  for (char digit = 0; ::read(numbered[0], &digit, 1) == 1 && digit != '\n';)
    number += digit;
  close(numbered[0]);
  if (number.empty()) throw DriveError("Xvfb did not start");
  name = ":" + number;
  connection = XOpenDisplay(name.c_str());
  if (!connection) throw DriveError("cannot open the display " + name);
}

VirtualDisplay::~VirtualDisplay() {
  // Runs before the members are destroyed, and so while the server still lives: Xlib ends the
  // whole program when it finds its connection broken.
  if (connection) XCloseDisplay(connection);
}

// Looks at every eighth pixel both ways. `enough` is checked between rows, so the count may pass
// it by what the last row adds. An image that cannot be had counts as 0.
size_t VirtualDisplay::Colours(size_t enough) const {
  const Window root = DefaultRootWindow(connection);
  XImage* image = XGetImage(connection, root, 0, 0, kSize.x, kSize.y, AllPlanes, ZPixmap);
  if (!image) return 0;
  std::unordered_set<unsigned long> colours;
  for (int y = 0; y < kSize.y && colours.size() < enough; y += 8) {
    for (int x = 0; x < kSize.x; x += 8)
      colours.insert(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return colours.size();
}

// Gives a colour for each point, in their order, with points off the screen moved to its nearest
// edge; empty if the image cannot be had. One image spanning all the points is fetched: for (10,
// 20) and (30, 25) it is 21 by 6 pixels, and the second point is read at (20, 5) in it.
std::vector<Pixel> VirtualDisplay::Sample(std::span<const glm::ivec2> points) const {
  if (points.empty()) return {};
  glm::ivec2 low = glm::clamp(points.front(), glm::ivec2(0), kSize - 1);
  glm::ivec2 high = low;
  for (const glm::ivec2& point : points) {
    low = glm::min(low, glm::clamp(point, glm::ivec2(0), kSize - 1));
    high = glm::max(high, glm::clamp(point, glm::ivec2(0), kSize - 1));
  }
  const glm::ivec2 size = high - low + 1;
  XImage* image = XGetImage(connection, DefaultRootWindow(connection), low.x, low.y, size.x, size.y,
                            AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<Pixel> colours;
  for (const glm::ivec2& point : points) {
    const glm::ivec2 at = glm::clamp(point, glm::ivec2(0), kSize - 1) - low;
    const unsigned long value = XGetPixel(image, at.x, at.y);
    // The screen is 24 bits deep, with red uppermost; each cast keeps the low byte, so 0x336699
    // gives 0x33, 0x66 and 0x99.
    colours.push_back({.r = static_cast<uint8_t>(value >> 16),
                       .g = static_cast<uint8_t>(value >> 8),
                       .b = static_cast<uint8_t>(value),
                       .a = 255});
  }
  XDestroyImage(image);
  return colours;
}

// Searches the root's direct children for the first whose title matches exactly. Their positions
// are relative to the root, and so are the screen's own coordinates, as `Sample` and `Tap` take
// them.
std::optional<PixelRect> VirtualDisplay::WindowArea(std::string_view title) const {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<PixelRect> area;
  if (!XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count))
    return area;
  for (unsigned index = 0; index < count && !area; ++index) {
    char* named = nullptr;
    if (XFetchName(connection, children[index], &named) && named && title == named) {
      XWindowAttributes attributes;
      XGetWindowAttributes(connection, children[index], &attributes);
      area = PixelRect{attributes.x, attributes.y, attributes.width, attributes.height};
    }
    if (named) XFree(named);
  }
  if (children) XFree(children);
  return area;
}

void VirtualDisplay::Tap(glm::ivec2 point) const {
  Child tool(
      {"xdotool", "mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"},
      {"DISPLAY=" + name});
  // Waiting for the tool's end means that the click has been sent when this returns.
  if (!tool.Ends(10)) throw DriveError("xdotool could not click on " + name);
}

}  // namespace brinko::drive
