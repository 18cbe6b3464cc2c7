#include "engine/graphics/surface.h"

#include <SDL_image.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"

namespace bw {
namespace {

constexpr glm::ivec2 kPortrait{9, 16};
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Wayland's library prints complaints of its own where there is no Wayland.
const char* DesktopDrivers() { return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

Vec2 RoomOnDesktop() {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return {desktop.w, desktop.h * kShareOfDesktop};
}

float ScaleToFit(Vec2 size, Vec2 room) { return std::min(room.x / size.x, room.y / size.y); }

glm::ivec2 ScreenForDesktop() {
  return kPortrait * std::max(1, static_cast<int>(ScaleToFit(kPortrait, RoomOnDesktop())));
}

// Of the window to the screen.
float WindowScale(Surface::Kind kind, glm::ivec2 screen) {
  return kind == Surface::Kind::Desktop ? std::min(1.0f, ScaleToFit(screen, RoomOnDesktop())) : 1;
}

SDL_Window* OpenWindow(Surface::Kind kind, const std::string& title, glm::ivec2 size) {
  const Uint32 flags = kind == Surface::Kind::Desktop
                           ? SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
                           : SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  size = glm::round(Vec2(size) * WindowScale(kind, size));
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) Fail("cannot open a window");
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL's software renderer cannot blend premultiplied pictures.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) Fail("cannot start OpenGL");
  return renderer;
}

// Readies what `meanwhile` stands for, and unpacks the pictures of its first frame for a window of that scale.
std::vector<TextureCache::Unpacked> ReadyAlongside(const Surface::Meanwhile& meanwhile, glm::ivec2 screen,
                                                   float scale) {
  meanwhile(screen);
  DrawList first;
  first.Collect();
  const float pixelsPerUnit = screen.y * scale / first.view().size().y;
  return TextureCache::Unpack(TextureCache::ToUnpack(Painter::RequestsFor(first, pixelsPerUnit).shown));
}

}  // namespace

Surface::Video::Video(Kind kind) {
  // A software rasteriser takes and frees large blocks in every frame. Handing them back to the system each time
  // would make a frame several times as slow.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // What the loading threads have freed could not be handed back from arenas of their own.
  mallopt(M_ARENA_MAX, 1);

  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl-C into an event that nobody polls.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DesktopDrivers(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
}

Surface::Surface(Kind kind, const std::string& title, std::optional<glm::ivec2> screen, const Meanwhile& meanwhile)
    : video_(kind),
      screen_(screen ? *screen : ScreenForDesktop()),
      meanwhile_(meanwhile
                     ? std::async(std::launch::async, ReadyAlongside, meanwhile, screen_, WindowScale(kind, screen_))
                     : std::future<std::vector<TextureCache::Unpacked>>()),
      window_(OpenWindow(kind, title, screen_)),
      renderer_(OpenRenderer(window_.get())),
      painter_(renderer_.get()),
      flush_(reinterpret_cast<decltype(&glFlush)>(SDL_GL_GetProcAddress("glFlush"))) {
  if (meanwhile_.valid()) painter_.textures().Adopt(meanwhile_.get());
  painter_.showsNewArtLater = kind == Kind::Desktop;
}

void Surface::SetIcon(std::string_view png) {
  // SDL wants straight alpha, as the file has it.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"));
  if (!icon) return ReportProblem("damaged window icon");
  SDL_SetWindowIcon(window_.get(), icon.get());
}

Vec2 Surface::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 Surface::OutputSize() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

Rect Surface::Viewport() const {
  const Vec2 output = OutputSize();
  return Rect::Around(output / 2.0f, Vec2(screen_) * ScaleToFit(screen_, output));
}

Vec2 Surface::ToScreen(Vec2 point) const {
  const Vec2 window = WindowSize();
  return Vec2(screen_) / 2.0f + (point - window / 2.0f) / ScaleToFit(screen_, window);
}

bool Surface::Paint(const DrawList& list, Color background) { return painter_.Paint(list, Viewport(), background); }

// SDL hands its draws to OpenGL only when it must, and OpenGL starts on them only when it is flushed.
void Surface::Rasterise() {
  SDL_RenderFlush(renderer_.get());
  if (flush_) flush_();
}

void Surface::Show() { SDL_RenderPresent(renderer_.get()); }

Bitmap Surface::Read() {
  Bitmap bitmap(OutputSize());
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch())) {
    Fail("cannot read the screen");
  }
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
  return bitmap;
}

}  // namespace bw
