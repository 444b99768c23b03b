#include <gtest/gtest.h>

#include "content/asset_bundle_bank.h"
#include "hubs/companions/companion_in_cube.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/model/model.h"
#include "tests/support/await.h"
#include "tests/support/packed_content.h"

namespace brinko {
namespace {

int Triangles(const Model& model) {
  int triangles = 0;
  for (const ModelNode& node : model.nodes)
    triangles += node.mesh ? Count(node.mesh->Data().triangles) / 3 : 0;
  return triangles;
}

std::vector<std::string> SoundNames(const Model& model) {
  std::vector<std::string> names;
  for (const AssetEntry& sound : model.Sounds())
    names.push_back(sound.Name());
  return names;
}

/// The figure that a cover shows small must be its model with fewer facets: the same nodes in the
/// same places, each part of the same size, the same sounds, and far fewer triangles.
void ExpectTheSameFigureWithFewerFacets(const Model& full, const Model& small,
                                        double mostTriangles) {
  ASSERT_EQ(small.nodes.size(), full.nodes.size());
  float size = 0;
  for (const ModelNode& node : full.nodes)
    size = std::max(size, node.mesh ? glm::length(node.mesh->GetBounds().Size()) : 0.0f);
  // Fewer sides round a solid take a little off its widest points, and what sits on its surface
  // moves as little: no more than this, a few pixels where the figure stands small.
  const float slack = 0.03f * size;
  for (size_t index = 0; index < full.nodes.size(); ++index) {
    const ModelNode& was = full.nodes[index];
    const ModelNode& is = small.nodes[index];
    SCOPED_TRACE(was.name);
    // The root takes the name of whatever it is built into.
    if (index > 0) EXPECT_EQ(is.name, was.name);
    EXPECT_EQ(is.parent, was.parent);
    EXPECT_EQ(is.active, was.active);
    EXPECT_LT(glm::distance(is.position, was.position), slack);
    EXPECT_LT(glm::distance(is.scale, was.scale), 1e-4f);
    ASSERT_EQ(bool(is.mesh), bool(was.mesh));
    if (!was.mesh) continue;
    const Bounds wasBounds = was.mesh->GetBounds();
    const Bounds isBounds = is.mesh->GetBounds();
    EXPECT_LT(glm::distance(isBounds.min, wasBounds.min), slack);
    EXPECT_LT(glm::distance(isBounds.max, wasBounds.max), slack);
    EXPECT_EQ(is.materials.size(), was.materials.size());
  }
  EXPECT_EQ(SoundNames(small), SoundNames(full));
  EXPECT_LT(Triangles(small), mostTriangles * Triangles(full));
}

TEST(SmallFigures, TheCoversFiguresKeepTheirNodesSizesAndSoundsWithFewerFacets) {
  const PackedContent content;

  struct Pair {
    const char* word;
    const char* variant = "_small";
    double mostTriangles = 0.5;
  };
  constexpr Pair kPairs[] = {
      {"star", "_small", 0.3},
      {"elephant"},
      {"saturn"},
      {"hot_air"},
      {"companion_tovi"},
      {"companion_tovi", "_cover", 0.8},
      {"tq_wyj12_lirra", "_small", 0.6},
      {"tq_wyj30_quelu"},
  };
  for (const Pair& pair : kPairs) {
    const std::string name = std::string("obj/prefabs/") + pair.word;
    SCOPED_TRACE(name + pair.variant);
    AssetBundleBank full;
    AssetBundleBank small;
    ASSERT_TRUE(Await(full.Load({name})));
    ASSERT_TRUE(Await(small.Load({name + pair.variant})));
    const std::string path = std::string("/Objects/") + pair.word;
    const Asset<Model> fullModel = full.GetAsset<Model>(path);
    const Asset<Model> smallModel = small.GetAsset<Model>(path);
    ASSERT_TRUE(fullModel && smallModel);
    ExpectTheSameFigureWithFewerFacets(*fullModel, *smallModel, pair.mostTriangles);
    // A word's own sound, which its behaviour plays, comes along.
    EXPECT_EQ(bool(small.GetAsset<AudioClip>("/_Sounds/" + std::string(pair.word))),
              bool(full.GetAsset<AudioClip>("/_Sounds/" + std::string(pair.word))));
  }
  ExpectTheSameFigureWithFewerFacets(
      *Resources::Load<Model>(std::string(Companion_In_Cube::kModel)),
      *Resources::Load<Model>(std::string(Companion_In_Cube::kSmallModel)), 0.65);
  ExpectTheSameFigureWithFewerFacets(
      *Resources::Load<Model>(std::string(Companion_In_Cube::kModel)),
      *Resources::Load<Model>(std::string(Companion_In_Cube::kCoverModel)), 0.85);
  ExpectTheSameFigureWithFewerFacets(
      *Resources::Load<Model>(std::string(Companion_In_Cube::kModel)),
      *Resources::Load<Model>(std::string(Companion_In_Cube::kTinyModel)), 0.5);
}

}  // namespace
}  // namespace brinko
