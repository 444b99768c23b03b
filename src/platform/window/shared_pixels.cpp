#include "platform/window/shared_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

// Last, for their macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace brinko {
namespace {

/// Whether X refused a request while `TrapErrors` was its handler.
bool refused = false;

int TrapErrors(Display* /*display*/, XErrorEvent* /*error*/) {
  refused = true;
  return 0;
}

}  // namespace

struct SharedPixels::X {
  ~X() {
    Release();
    if (gc) XFreeGC(display, gc);
  }

  /// Once this returns, the display has read what was shown last, and the pixels may change.
  void WaitUntilRead() {
    if (!showing) return;
    // The display reads the pixels as it takes the request, and takes requests in order: any
    // answer or event after it says that it is done. The one asked for with the pixels is read
    // by the events' loop, in good time for the next frame; the display is waited for only when
    // it has not come yet.
    if (static_cast<long>(LastKnownRequestProcessed(display) - shown) < 0) XSync(display, False);
    showing = false;
  }

  bool Make(glm::ivec2 size) {
    image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &segment, size.x, size.y);
    if (!image) return false;
    if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst ||
        image->red_mask != 0xff0000 || image->green_mask != 0xff00 || image->blue_mask != 0xff) {
      XDestroyImage(std::exchange(image, nullptr));
      return false;
    }
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height,
                           IPC_CREAT | 0600);
    segment.shmaddr =
        segment.shmid < 0 ? nullptr : static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) segment.shmaddr = nullptr;
    bool attached = false;
    if (segment.shmaddr) {
      segment.readOnly = False;
      // A display elsewhere, which cannot reach the memory, refuses it.
      XSync(display, False);
      refused = false;
      const auto handler = XSetErrorHandler(TrapErrors);
      attached = XShmAttach(display, &segment) != 0;
      XSync(display, False);
      attached = attached && !refused;
      XSetErrorHandler(handler);
    }
    // Then it goes once both the display and the app let go of it.
    if (segment.shmid >= 0) shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
      if (segment.shmaddr) shmdt(segment.shmaddr);
      XDestroyImage(std::exchange(image, nullptr));
      return false;
    }
    image->data = segment.shmaddr;
    return true;
  }

  void Release() {
    if (!image) return;
    WaitUntilRead();
    XShmDetach(display, &segment);
    XSync(display, False);
    // The memory is not the image's to free.
    image->data = nullptr;
    XDestroyImage(std::exchange(image, nullptr));
    shmdt(segment.shmaddr);
  }

  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  /// The last request that showed the pixels, and whether the display may still be reading them.
  unsigned long shown = 0;
  bool showing = false;
};

std::unique_ptr<SharedPixels> SharedPixels::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto x = std::make_unique<X>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XShmQueryExtension(x->display) ||
      !XGetWindowAttributes(x->display, x->window, &attributes)) {
    return nullptr;
  }
  x->visual = attributes.visual;
  x->depth = attributes.depth;
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  glm::ivec2 size;
  SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
  if (!x->gc || !x->Make(glm::max(size, 1))) return nullptr;
  return std::unique_ptr<SharedPixels>(new SharedPixels(std::move(x)));
}

SharedPixels::SharedPixels(std::unique_ptr<X> x) : x(std::move(x)) {}

SharedPixels::~SharedPixels() = default;

SharedPixels::Rows SharedPixels::Take(glm::ivec2 size) {
  bool fresh = false;
  if (!x->image || x->image->width != size.x || x->image->height != size.y) {
    x->Release();
    if (!x->Make(size)) return {};
    fresh = true;
  }
  x->WaitUntilRead();
  return {reinterpret_cast<uint8_t*>(x->image->data), x->image->bytes_per_line, fresh};
}

void SharedPixels::Show(std::span<const PixelRect> parts) {
  if (!x->image || parts.empty()) return;
  const PixelRect all{0, 0, x->image->width, x->image->height};
  for (const PixelRect part : parts) {
    const PixelRect put = part.Intersection(all);
    if (put.width <= 0 || put.height <= 0) continue;
    // With an event when the display is done, which tells `WaitUntilRead` so.
    XShmPutImage(x->display, x->window, x->gc, x->image, put.x, put.y, put.x, put.y,
                 static_cast<unsigned>(put.width), static_cast<unsigned>(put.height), True);
    x->shown = NextRequest(x->display) - 1;
    x->showing = true;
  }
  XFlush(x->display);
}

}  // namespace brinko
