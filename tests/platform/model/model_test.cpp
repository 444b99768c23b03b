#include "platform/model/model.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/assets/bundle.h"
#include "platform/base/game_thread.h"
#include "platform/base/log.h"
#include "platform/render/ahead.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"

namespace brinko {
namespace {

/// As another program would write it: a triangle without normals or indices, and two clips. The
/// buffer holds the corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), and the times 0 and 1.
const std::string kForeign = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Armature", "children": [1], "translation": [2, 0, 0]}, {"mesh": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}],
  "animations": [
    {"name": "Slide", "samplers": [{"input": 1, "output": 2}],
     "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
    {"name": "Idle", "samplers": [], "channels": []}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 44}],
  "buffers": [{"byteLength": 44, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAgD8="}]
})";

std::string Changed(std::string_view from, std::string_view to) {
  std::string text = kForeign;
  return text.replace(text.find(from), from.size(), to);
}

TEST(ModelTest, AForeignFileBecomesAWordThatKeepsItsSounds) {
  World world;
  Model::EnableTemplates();
  const auto bundle = Bundle::Of({{"Objects/cow.gltf", kForeign},
                                  {"Objects/cow.sounds", "cow/moo\n_Sounds/cow\n"},
                                  {"Objects/_Sounds/cow.ogg", ""},
                                  {"Objects/cow/moo.ogg", ""}});
  std::vector<std::string> sounds;
  Model::Built().Connect(Object::Create("listener"), [&](Object&, const Model& model) {
    for (const AssetEntry& sound : model.Sounds())
      sounds.push_back(sound.Name());
  });
  const auto cowTemplate = bundle->Load<ObjectTemplate>("objects/cow");
  Object& cow = cowTemplate->Instantiate();
  EXPECT_EQ(cow.name, "cow(Clone)");
  EXPECT_EQ(sounds, (std::vector<std::string>{"moo", "cow"}));

  const Ref<MeshRenderer> renderer = cow.GetInChildren<MeshRenderer>();
  EXPECT_EQ(renderer->WorldBounds().min, Vec3(-3, 0, 0));
  EXPECT_EQ(renderer->mesh->Data().normals[0], kForward);
  EXPECT_NEAR(renderer->SharedMaterial()->color.r, 0.5f, 0.01f);
  EXPECT_EQ(cowTemplate->Instantiate().GetInChildren<MeshRenderer>()->mesh, renderer->mesh);

  const Ref<Animator> animator = cow.Child(0).Get<Animator>();
  EXPECT_TRUE(animator->IsInState("Cow State.Idle"));
  animator->SetTrigger("go");
  world.StepFrames(30);
  EXPECT_NEAR(renderer->object->LocalPosition().x, -0.5f, 1e-3f);
}

TEST(ModelTest, ADamagedFileIsReportedAndAbsent) {
  int failures = 0;
  const LogListener listener([&](LogLevel level, std::string_view) {
    failures += level == LogLevel::Failure;
    return false;
  });
  const std::string damaged[] = {
      "",
      "glTF",
      kForeign.substr(0, 300),
      Changed(R"("nodes": [0])", R"("nodes": [7])"),
      Changed(R"({"mesh": 0})", R"({"children": [0]})"),
      Changed(R"({"mesh": 0})", R"({"mesh": 5})"),
      Changed(R"("POSITION": 0)", R"("POSITION": 90000)"),
      Changed(R"("material": 0)", R"("material": 3)"),
      Changed(R"("material": 0)", R"("indices": 90000)"),
      Changed(R"("count": 3)", R"("count": 4)"),
      Changed(R"("count": 3)", R"("count": 4000000000000)"),
      Changed(R"({"bufferView": 0,)", R"({"bufferView": 90000,)"),
      Changed(R"("byteOffset": 36)", R"("byteOffset": 400)"),
      Changed(R"("buffer": 0, "byteLength": 44)", R"("buffer": 0, "byteLength": 4400)"),
      Changed(R"("sampler": 0)", R"("sampler": 2)"),
      Changed("data:application/octet-stream;base64,", "/dev/zero\", \"name\": \""),
  };
  for (const std::string& bytes : damaged) {
    failures = 0;
    EXPECT_FALSE(Model::Decode(bytes, "cow")) << bytes;
    EXPECT_EQ(failures, 1) << bytes;
  }
}

/// The corner of the triangle that lies on x, in the app's space, of a bundle's model.
float CornerOf(const Asset<Bundle>& bundle, std::string_view path) {
  const Asset<Model> model = bundle->Load<Model>(path);
  return model ? model->nodes.back().mesh->Data().vertices[1].x : 0;
}

TEST(ModelTest, WhatIsDecodedAheadIsWhatItsOwnEntryWouldGive) {
  World world;
  // Two bundles with models of the same path, told apart by the length of their triangle.
  const auto Bundles = [] {
    std::vector<Asset<Bundle>> bundles;
    for (const char* corner : {"AACAPw", "AAAAQA"}) {  // 1 and 2, in the first vertex after 0
      const std::string bytes = Changed("AAAAAAAAAAAAAAAAAACAPw", std::string(16, 'A') + corner);
      bundles.push_back(Bundle::Of({{"Objects/cow.gltf", bytes},
                                    {"Objects/hen.gltf", kForeign},
                                    {"Objects/cow.txt", "not a model"}}));
    }
    return bundles;
  };
  const std::vector<Asset<Bundle>> ahead = Bundles();
  const std::vector<Asset<Bundle>> later = Bundles();
  Model::DecodeAhead(ahead[0]->Entries());

  // Another bundle's model of the same path is never the one made ahead.
  EXPECT_EQ(CornerOf(later[1], "objects/cow"), -2);
  EXPECT_EQ(CornerOf(ahead[1], "objects/cow"), -2);
  for (const auto& bundle : {ahead[0], later[0]}) {
    EXPECT_EQ(CornerOf(bundle, "objects/cow"), -1);
    EXPECT_EQ(CornerOf(bundle, "objects/hen"), -1);
  }
  // Taken once, it is then the entry's own, and what it lent stays its.
  const Asset<Model> cow = ahead[0]->Load<Model>("objects/cow");
  EXPECT_EQ(ahead[0]->Load<Model>("objects/cow"), cow);
  EXPECT_EQ(cow->Sounds().size(), 0u);
}

// What a scene does not hold is let go of as it goes on, but an activity's round may show again a
// model that the rounds before let go of: it keeps what its boards decoded until the next request,
// while other scenes keep their memory as it was.
TEST(ModelTest, AnActivityDecodesEachModelOnce) {
  World world;
  const auto bundle = Bundle::Of({{"Objects/cow.gltf", kForeign}, {"Objects/hen.gltf", kForeign}});
  for (const bool activity : {true, false}) {
    Model::DecodeAhead({});
    Bundle::LetGoOfUnusedInAll();
    if (activity) Ahead::ForBoards();
    const int before = GameThread::Total().decodes;
    for (int round = 0; round < 3; ++round) {
      for (const char* path : {"objects/cow", "objects/hen"})
        EXPECT_TRUE(bundle->Load<Model>(path)) << path;
      Bundle::LetGoOfUnusedInAll();
    }
    EXPECT_EQ(GameThread::Total().decodes - before, activity ? 2 : 6) << activity;
    Ahead::LetGo();
  }
}

TEST(ModelTest, BoardsThatAskWhileTheWorkerIsBusyGetEveryModelWhole) {
  World world;
  std::vector<ArchiveFile> files;
  for (int index = 0; index < 40; ++index)
    files.push_back({fmt::format("Objects/m{}.gltf", index), kForeign});
  files.push_back({"Objects/broken.gltf", "glTF"});
  for (int round = 0; round < 20; ++round) {
    const auto bundle = Bundle::Of(files);
    Model::DecodeAhead(bundle->Entries());
    // Some are taken made, some while the worker is on them, and some before it comes to them.
    for (int index = 39; index >= 0; index -= 1 + round % 3)
      EXPECT_EQ(CornerOf(bundle, fmt::format("objects/m{}", index)), -1);
    if (round % 2) Model::FinishAhead();
    EXPECT_FALSE(bundle->Load<Model>("objects/broken"));
    for (int index = 0; index < 40; ++index)
      EXPECT_EQ(CornerOf(bundle, fmt::format("objects/m{}", index)), -1);
  }
  Model::DecodeAhead({});
}

}  // namespace
}  // namespace brinko
