#include "platform/render/pictures_ahead.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/device.h"
#include "platform/render/gl/texture_store.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace brinko::PicturesAhead {
namespace {

struct Asked {
  /// The scene may let go of it before it is built.
  std::weak_ptr<Texture> texture;
  Use use = Use::Picture;
};

struct Ahead {
  bool forBoards = false;
  std::vector<Asset<Texture>> kept;
  /// Those kept that no scene has been built with yet.
  std::vector<Asset<Texture>> unsent;
  std::vector<Asked> asked;
};

void Prepare(const Texture& texture, Use use) {
  gl::Device::Get();
  gl::TextureStore::Prepare(
      texture, use == Use::Background ? gl::Alpha::Straight : gl::Alpha::Premultiplied);
}

Ahead& Pictures();

/// Sends, at the end of each frame, the first asked for that is decoded: a frame's own pictures
/// are then drawn already, and the rest of a round's are sent ahead of it.
class Pump final : public Service {
 public:
  void EndFrame() override {
    std::vector<Asked>& asked = Pictures().asked;
    std::erase_if(asked, [](const Asked& each) { return each.texture.expired(); });
    const auto ready = std::ranges::find_if(asked, [](const Asked& each) {
      const Asset<Texture> texture = each.texture.lock();
      texture->DecodeAhead();
      return texture->Ready();
    });
    if (ready == asked.end() || !glGetString(GL_VERSION)) return;
    const Asked next = *ready;
    asked.erase(ready);
    Prepare(*next.texture.lock(), next.use);
  }
};

Ahead& Pictures() {
  static Ahead& ahead = *[] {
    Scenes::Loaded().Connect([](const std::string&) { SendNow(); });
    return new Ahead;
  }();
  return ahead;
}

}  // namespace

void ForBoards(std::vector<Asset<Texture>> textures) {
  std::erase(textures, nullptr);
  for (const Asset<Texture>& texture : textures)
    texture->DecodeAhead();
  Ahead& ahead = Pictures();
  ahead.forBoards = true;
  ahead.unsent = textures;
  ahead.kept = std::move(textures);
}

void LetGo() {
  Pictures() = {};
}

bool ForBoardsNow() {
  return Pictures().forBoards;
}

void Send(Asset<Texture> texture, Use use) {
  Ahead& ahead = Pictures();
  if (!texture || !ahead.forBoards) return;
  texture->DecodeAhead();
  ahead.asked.push_back({texture.Shared(), use});
  if (World::Exists()) World::Get<Pump>();
}

void SendNow() {
  Ahead& ahead = Pictures();
  std::vector<std::pair<Asset<Texture>, Use>> sent;
  for (const Asked& each : std::exchange(ahead.asked, {})) {
    if (Asset<Texture> texture = each.texture.lock()) sent.emplace_back(texture, each.use);
  }
  for (const Asset<Texture>& texture : std::exchange(ahead.unsent, {})) {
    // One that the scene asked for goes as it asked.
    const auto same = [&](const auto& each) { return each.first == texture; };
    if (std::ranges::none_of(sent, same)) sent.emplace_back(texture, Use::Picture);
  }
  // Without a context nothing has been drawn, and the first frame sends what it shows.
  if (sent.empty() || !glGetString(GL_VERSION)) return;
  // Those that found the work queue full may find room now, while the first are sent.
  for (const auto& [texture, use] : sent)
    texture->DecodeAhead();
  for (const auto& [texture, use] : sent)
    Prepare(*texture, use);
}

}  // namespace brinko::PicturesAhead
