#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "platform/render/texture.h"

/// The pictures that a camera films ahead (`Camera::filmsAhead`), as a figure's greeting and the
/// idle after it, kept in a file from one run to the next, so that a run that films the same
/// again reads them in place of painting them. The file is read and written behind the frames.
namespace brinko::KeptFilm {

/// Starts reading `file` for the camera that draws into `target`. Its pictures stand in for those
/// that the camera films once it has been read, where each picture's key matches, as do
/// `identity` (all that the pictures depend on beyond what the camera sees: the build, the
/// content, what the film plays), the view's size, the screen's and the renderer; else the film
/// is painted. A file missing, of another format, cut short or damaged is not used.
void Read(const Texture& target, std::filesystem::path file, std::string identity);
/// Whether `file` holds a film of `identity` for the camera that draws into `target`, as far as
/// its head tells: a film that is damaged further on is found only once read.
bool Fits(const Texture& target, const std::filesystem::path& file, const std::string& identity);
/// Lets go of what was read for the camera, for a view that will not film after all.
void LetGo(const Texture& target);
/// Waits until the file has been read, as a test does that films at once.
void AwaitRead(const Texture& target);
/// Writes the film that the camera has filmed since `Read` into that file, where any of its
/// pictures was painted rather than read: whether it did, once written. Until then a `Read` of that
/// file takes the film as it was filmed, and `Fits` tells of it.
std::future<bool> Write(const Texture& target, std::filesystem::path file);

/// Of the film since `Read`: how many of its pictures were read, and how many painted; and of the
/// pictures shown over them, with a part shown apart (`Camera::shownApart`), as a mouth that
/// speaks over a figure's idle.
struct Counts {
  int read = 0;
  int painted = 0;
  int overRead = 0;
  int overPainted = 0;
};
Counts CountsOf(const Texture& target);

}  // namespace brinko::KeptFilm
