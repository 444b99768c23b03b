#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/screen.h"

struct _XDisplay;

namespace brinko::drive {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start);
/// The user and system time of all the threads of a process, in the kernel's clock ticks, from its
/// stat file ("/proc/self/stat").
double ProcessorTicks(const std::string& statFile);
void Sleep(double seconds);

struct MemoryReading {
  /// In megabytes.
  double resident = 0;
  /// What is not mapped from a file: the heap, the threads' stacks, what libraries map for
  /// themselves.
  double anonymous = 0;
};

/// A program started in a process group of its own, with nothing on its input and what it prints
/// thrown away. The whole group is killed when this ends.
class Child final {
 public:
  /// `environment` adds to this process's own, or replaces its variables of the same names.
  Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  Clock::time_point Started() const { return started; }
  /// The user and system time of all its threads.
  double ProcessorSeconds() const;
  double ResidentMegabytes() const;
  MemoryReading Memory() const;
  /// Waits at most that long for it to end; true if it ended with status 0.
  bool Ends(double seconds);

 private:
  pid_t pid = -1;
  Clock::time_point started;
};

/// A virtual display of the tablet's size, on a number of its own.
class VirtualDisplay final {
 public:
  static constexpr glm::ivec2 kSize{800, 1280};

  /// Throws when Xvfb is not there or does not start.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// As DISPLAY takes it.
  const std::string& Name() const { return name; }
  /// How many colours a grid of points over the display shows, counted up to `enough`.
  size_t Colours(size_t enough) const;
  /// The colours at those points, in their order; empty when the display cannot be read.
  std::vector<Pixel> Sample(std::span<const glm::ivec2> points) const;
  /// Where the top window of that title is, if it is there.
  std::optional<PixelRect> WindowArea(std::string_view title) const;
  /// A click of the mouse there, which an app takes as a tap.
  void Tap(glm::ivec2 point) const;

 private:
  std::optional<Child> server;
  std::string name;
  _XDisplay* connection = nullptr;
};

}  // namespace brinko::drive
