/*
 * Replaces the registered content builders with ones that place a plain block and write down the
 * request, so tests can read what a target would have brought. The builder lambdas feed Place,
 * Take hands out the joined text and clears it, and the destructor puts the former builders back.
 * UseBook sets the app's mode for such tests.
 */
#pragma once

#include <fmt/ranges.h>

#include <string>
#include <utility>

#include "ar/content_builders.h"
#include "core/app_modes.h"
#include "platform/render/mesh_renderer.h"

namespace brinko {

/// While it lives, content is a block on the target, and what was asked for is written down.
class RecordedContent final {
 public:
  RecordedContent() : saved(std::exchange(ContentBuilders::Registered(), {})) {
    ContentBuilders& builders = ContentBuilders::Registered();
    builders.experience = [this](TargetScene& gen, const ExperienceRequest& request) {
      // Kept whole for checks on fields the text leaves out, such as the dependencies; the other
      // builders leave it as it was.
      last = request;
      Place(gen, request.slug + (request.addLetter ? " initial" : "") +
                     (request.itl ? " " + request.itl->letters : ""));
    };
    builders.companion = [this](TargetScene& gen, const CompanionRequest& request) {
      Place(gen, fmt::format("hub {}:{}:{}", NameOf(request.intelligence), request.type,
                             request.slugAudioCompanion));
    };
    builders.game = [this](TargetScene& gen, const std::string& slug) { Place(gen, slug); };
    builders.broadcast = [this](TargetScene& gen) { Place(gen, "broadcast"); };
    builders.challengeButton = [this](TargetScene& gen, Vec3, const std::string& slug) {
      Place(gen, "button " + slug);
    };
  }
  // The lambdas hold `this`, so they must be gone from the registry before this object is.
  ~RecordedContent() { ContentBuilders::Registered() = saved; }

  /// What was placed since the last call, joined by " + ".
  std::string Take() { return fmt::format("{}", fmt::join(std::exchange(placed, {}), " + ")); }

  ExperienceRequest last;

 private:
  void Place(TargetScene& gen, std::string what) {
    // Tests find the block under its target by this name.
    Object& block = gen.object->AddChild("Character");
    block.SetLocalPosition({0, 0.2f, 0});
    block.SetLocalScale(0.4f);
    block.Add<MeshRenderer>(PrimitiveMesh(Primitive::Cube));
    placed.push_back(std::move(what));
  }

  ContentBuilders saved;
  std::vector<std::string> placed;
};

/// `None` stands for the cubes.
inline void UseBook(TQMODE book) {
  AppModes& modes = AppModes::Instance();
  modes.tqMode = book;
  modes.appType = book == TQMODE::None ? APPTYPE::BRINKO : APPTYPE::TQ;
  modes.ARDisplay = book == TQMODE::None ? ARDISPLAY::CUBES : ARDISPLAY::BOOKS;
}

}  // namespace brinko
