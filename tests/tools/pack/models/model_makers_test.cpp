/*
 * Makes models from short YAML descriptions with the project's full set of makers, decodes the
 * bytes and puts the result into a scene. Make gives the raw outputs, and Build turns the first of
 * them into an object whose meshes, nodes and animators the tests examine. Movement happens only
 * when a test steps the world, so positions and states are read after a chosen time. Faulty
 * descriptions are expected to throw a SourceError, most of them checked for the line as well.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/makers.h"

namespace brinko::pack {
namespace {

using ::testing::HasSubstr;

// The tolerance is a straight distance and not one for each axis. The listener gets the actual
// coordinates, so a failure shows numbers.
MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) <= tolerance;
}

/// Makes models from the project's own sources, and looks at them as the app does.
class ModelMakersTest : public ::testing::Test {
 protected:
  // The name "toy" goes into the paths of the outputs, and "toy.yaml" is the file that messages
  // about mistakes name.
  Outputs Make(const std::string& yaml) {
    Job job(project, Source::Parse(yaml, "toy.yaml"), "toy", "");
    return job.Make(job.source);
  }

  // The model comes first among the outputs; a list of sounds may follow it.
  Object& Build(const std::string& yaml) {
    return Model::Decode(Make(yaml).front().bytes, "toy")->Instantiate();
  }

  // Measures the first renderer found in the object or below it, so for a toy with several meshes
  // a test has to pass the node it means.
  static Bounds BoundsOf(Object& object) {
    return object.GetInChildren<MeshRenderer>()->WorldBounds();
  }

  /// The state that it is in once the cross-fade is over.
  std::string StateAfter(Animator& animator, std::string_view trigger, int id = 0) {
    animator.SetInteger("id", id);
    animator.SetTrigger(trigger);
    world.StepSeconds(0.3f);
    return animator.CurrentState().FullName();
  }

  // The path is relative, so the tests need the project's root as their working folder to find its
  // stock models and palette.
  const Project project{".", AllMakers()};
  World world;
};

TEST_F(ModelMakersTest, EveryShapeIsClosedAndFacesOutwards) {
  // Sizes are full widths and not radii: a sphere of [1, 2, 1] has the volume 4/3 π · 0.5 · 1 ·
  // 0.5 = π/3. The tube has round ends, which add 0.0013 π to the 0.02 π of its length. The last
  // box is mirrored by a negative scale, which turns its triangles inside out unless their order
  // is reversed.
  const std::pair<const char*, float> volumes[] = {
      {"sphere: [1, 2, 1]", kPi / 3},
      {"box: [1, 2, 3], round: 0.05", 6},
      {"capsule: [1, 2]", kPi / 6 + kPi / 4},
      {"cylinder: [1, 2], round: 0.01", kPi / 2},
      {"cone: [1, 3], top: 0, round: 0.01", kPi / 4},
      {"torus: [1, 0.2]", kPi * kPi / 100},
      {"lathe: [[0, 0], [1, 0], [1, 1], [0, 1]]", kPi},
      {"tube: [0, [2, 0, 0]], thick: 0.2", kPi * 0.0213f},
      {"outline: [[0, 0], [1, 0], [0, 1]], depth: 0.5", 0.25f},
      {"box: 1, round: 0.05, scale: [-1, 1, 1]", 1},
  };
  for (const auto& [shape, expected] : volumes) {
    Object& toy = Build(fmt::format("model: {{parts: [{{{}, at: [3, 4, 5]}}]}}", shape));
    const MeshData& mesh = toy.GetInChildren<MeshRenderer>()->mesh->Data();
    // Each triangle adds the signed volume of the tetrahedron between it and the origin. For a
    // closed surface the sum is the volume wherever the shape stands, and it is negative if the
    // faces look inwards. The place away from the origin makes a hole show as a wrong sum.
    float volume = 0;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
      const auto corner = [&](int index) { return mesh.vertices[mesh.triangles[first + index]]; };
      const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      volume += glm::dot(corner(0), facing) / 6;
      // The stored normal must agree with the side that the corner order gives. The small
      // allowance lets triangles without area pass.
      ASSERT_GE(glm::dot(facing, mesh.normals[mesh.triangles[first]]), -1e-6f) << shape;
    }
    // Facets cut a little off curved shapes and rounding takes some off the edges, hence the eight
    // per cent.
    EXPECT_NEAR(volume, expected, expected * 0.08f) << shape;
  }
}

// A pivot of 0.25 puts the origin a quarter of the height up, so a donkey of size 4 has its feet
// at -1. The size is in the mesh itself, and the root keeps a scale of 1.
TEST_F(ModelMakersTest, AWordStandsAtItsNativeSizeAndActsByIdOrType) {
  const std::string donkey =
      "{model: {size: 4, pivot: 0.25, sounds: {moo: {sound: pop}}}, word: donkey}";
  EXPECT_EQ(Make(donkey).back().bytes, "toy/moo\n_Sounds/donkey\n");
  Object& toy = Build(donkey);
  const Bounds rest = BoundsOf(toy);
  EXPECT_NEAR(std::max(rest.Size().x, rest.Size().y), 4, 0.05f);
  EXPECT_NEAR(rest.min.y, -1, 0.01f);
  EXPECT_EQ(toy.LocalScale(), Vec3(1));

  Animator& animator = *toy.Child(0).Get<Animator>();
  EXPECT_EQ(StateAfter(animator, "go", 9), "Donkey State.donkey_hop");
  world.StepSeconds(0.2f);
  // Half a second after the trigger the hop is in the air. Two seconds later it must have found
  // its own way back to idle.
  EXPECT_GT(BoundsOf(toy).min.y, rest.min.y + 1);
  world.StepSeconds(2);
  EXPECT_TRUE(animator.IsInState("Donkey State.donkey_idle"));
  // Only the type is set this time; the id is left as it was.
  animator.SetInteger("type", 2);
  animator.SetTrigger("go");
  world.StepSeconds(0.3f);
  EXPECT_TRUE(animator.IsInState("donkey_wiggle"));
}

// A paint gives a name and does not merge colours: the tan sphere and the brown box stay two
// materials, both called case_wood. The red box outside the group keeps an empty name.
TEST_F(ModelMakersTest, APaintNamesTheMaterialsOfThePartsInsideAndOnlyThose) {
  Object& toy = Build(R"(
model:
  parts:
    - {box: 1, color: red}
    - {parts: [{sphere: 1}, {box: 1, at: 2, color: brown}], paint: case_wood, color: tan}
)");
  std::vector<std::string> names;
  for (const Asset<Material>& material : toy.GetInChildren<MeshRenderer>()->GetMaterials())
    names.push_back(material->name);
  EXPECT_EQ(names, (std::vector<std::string>{"", "case_wood", "case_wood"}));
}

TEST_F(ModelMakersTest, MirroredNodesMoveAsMirrorImages) {
  // The outer `with` overrides the default reach of 1 by 2. The arm rests at 45 degrees and the
  // clip adds 45, so after one second it points straight up from x = 1 and its hand is at (1, 2,
  // 0), with the mirrored one at (-1, 2, 0). The sphere sits 0.5 further along, at a height of
  // 2.5.
  Object& toy = Build(R"(
model:
  with: {reach: [1, 0, 0]}
  parts:
    - node: arm
      mirror: true
      at: [1, 0, 0]
      turn: [0, 0, 45]
      parts: [{node: hand, at: $reach, parts: [{sphere: 0.2, at: [0.5, 0, 0]}]}]
  clips:
    lift: {length: 1, arm.turn.z: [0, 45], hand_left.show: {0: true, 0.5: false}, events: {0.5: up}}
  states: {lifting: lift}
with: {reach: [2, 0, 0]}
)");
  std::string heard;
  toy.GetInChildren<Animator>()->clipEvent.Connect([&](std::string name) { heard += name; });
  world.StepSeconds(1);
  EXPECT_THAT(toy.FindDeep("hand_left")->Position(), IsNear(Vec3(-1, 2, 0), 0.01f));
  EXPECT_THAT(BoundsOf(*toy.FindDeep("hand_right")).Center(), IsNear(Vec3(1, 2.5f, 0), 0.01f));
  // The track names hand_left, so mirrored nodes can still be reached one by one.
  EXPECT_FALSE(toy.FindDeep("hand_left")->IsActiveSelf());
  EXPECT_EQ(heard, "up");
}

TEST_F(ModelMakersTest, EachCopyOfAModelUsedTwiceHasPartsOfItsOwnAndMoves) {
  // Nodes of a repeated model get a number, arm_1 and arm_2, while a track named plainly "arm"
  // drives both. `into` puts the sphere on the arm of its own copy.
  Object& toy = Build(R"(
model:
  parts:
    - use: {parts: [{node: arm, parts: [{box: 0.2}]}, {into: arm, parts: [{sphere: 0.2, at: 1}]}]}
      repeat: 2
      step: [3, 0, 0]
  clips:
    wave: {length: 1, arm.turn.z: [0, 90]}
  states: {waving: wave}
)");
  for (const char* arm : {"arm_1", "arm_2"}) {
    // The box reaches down to -0.1 and the sphere up to 1.1, which makes 1.2. An arm that had lost
    // its sphere would measure only 0.2, and one that held both spheres would stretch sideways.
    EXPECT_NEAR(BoundsOf(*toy.FindDeep(arm)).Size().y, 1.2f, 0.02f) << arm;
  }
  world.StepSeconds(1.2f);
  for (const auto& [arm, x] : {std::pair{"arm_1", 0.f}, {"arm_2", 3.f}}) {
    const Bounds turned = BoundsOf(*toy.FindDeep(arm));
    EXPECT_NEAR(turned.Size().y, 0.2f, 0.02f) << arm;
    EXPECT_NEAR(std::abs(toy.FindDeep(arm)->Position().x), x, 0.01f) << arm;
    // Turned by 90 degrees the arm lies flat, so its middle is half a unit beside its joint. The
    // absolute value leaves open to which side it falls.
    EXPECT_NEAR(std::abs(turned.Center().x - toy.FindDeep(arm)->Position().x), 0.5f, 0.02f) << arm;
  }
}

// The head has a radius of 1 and the mouth lies just above it. Both ends of the blend are
// measured: the vertices alone are the closed mouth, and with the blend offsets added they are the
// open one.
TEST_F(ModelMakersTest, AStuckShapeLiesOnItsSurfaceAtEveryBlendWeight) {
  Object& toy = Build(R"(
model:
  parts:
    - {sphere: 2}
    - node: mouth
      parts: [{sphere: [0.5, 0.1, 0.004], at: [0, -0.3, 0.02], stick: true, blend: {sphere: [0.5, 0.6, 0.004]}}]
)");
  const MeshData& mouth = toy.FindDeep("mouth")->Get<MeshRenderer>()->mesh->Data();
  ASSERT_EQ(mouth.blendShape.size(), mouth.vertices.size());
  float lowest = 0;
  for (size_t index = 0; index < mouth.vertices.size(); ++index) {
    const Vec3 open = mouth.vertices[index] + mouth.blendShape[index];
    EXPECT_NEAR(glm::length(mouth.vertices[index]), 1.015f, 0.01f);
    EXPECT_NEAR(glm::length(open), 1.015f, 0.01f);
    lowest = std::min(lowest, open.y);
  }
  // The open shape is 0.6 high around y = -0.3, so its lower edge is at -0.6.
  EXPECT_NEAR(lowest, -0.6f, 0.01f);
}

TEST_F(ModelMakersTest, FewerFacetsHalveTheSidesButKeepTheSizeAndTheFewestSides) {
  // Gives the number of triangles and the size of the bounds, so that one build answers both
  // questions.
  const auto triangles = [&](const std::string& parts, float facets) {
    Object& toy =
        Build(fmt::format("model: {{facets: {}, bare: true, parts: [{}]}}", facets, parts));
    const Ref<MeshRenderer> renderer = toy.GetInChildren<MeshRenderer>();
    return std::pair(Count(renderer->mesh->Data().triangles) / 3, renderer->WorldBounds().Size());
  };
  // A sphere loses facets both ways round it, a cylinder only one.
  const std::pair<const char*, float> shares[] = {
      {"{sphere: 1}", 0.3f}, {"{sphere: 1, sides: 32}", 0.3f}, {"{cylinder: [1, 2]}", 0.55f}};
  // Half the facets leave about a quarter of a sphere's triangles and half of a cylinder's. The
  // limits of 0.3 and 0.55 leave room for rounding the number of sides.
  for (const auto& [parts, share] : shares) {
    const auto [whole, wholeSize] = triangles(parts, 1);
    const auto [half, halfSize] = triangles(parts, 0.5f);
    EXPECT_LT(half, whole * share) << parts;
    EXPECT_THAT(halfSize, IsNear(wholeSize, 0.02f)) << parts;
  }
  // Four sides are already the fewest for this box, so a share of 0.3 changes nothing.
  EXPECT_EQ(triangles("{box: 1, round: 0.1, sides: 4}", 0.3f).first,
            triangles("{box: 1, round: 0.1, sides: 4}", 1).first);
  EXPECT_THAT([&] { Make("model: {facets: 2, parts: [{sphere: 1}]}"); },
              ::testing::ThrowsMessage<SourceError>(HasSubstr("a share from 0 to 1")));
}

TEST_F(ModelMakersTest, LettersShareABaselineAndReadFromTheFront) {
  Object& plain = Build("{model: stock/letter, with: {text: L}}");
  Object& accented = Build("{model: stock/letter, with: {text: Ñ}}");
  // The L is centred on the origin, and the Ñ must grow upwards from the same lower edge. Centring
  // the Ñ by its full height would sink it below its neighbours.
  EXPECT_THAT(BoundsOf(plain).Center(), IsNear(Vec3(0), 0.05f));
  EXPECT_NEAR(BoundsOf(accented).min.y, BoundsOf(plain).min.y, 0.02f);
  EXPECT_GT(BoundsOf(accented).max.y, BoundsOf(plain).max.y + 0.15f);

  // The highest vertex of an L belongs to its upright, which must be on the left for a reader.
  // After the half turn that is the negative x side; a mirrored letter would have it on the other.
  plain.SetLocalEuler({0, 180, 0});
  const auto& vertices = plain.Get<MeshRenderer>()->mesh->Data().vertices;
  const Vec3 top = std::ranges::max(vertices, {}, [](Vec3 vertex) { return vertex.y; });
  EXPECT_LT(plain.ToWorld(top).x, 0);
}

TEST_F(ModelMakersTest, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"parts: [{sphere: 1, colour: red}]", "unknown key"},
      {"parts: [{sphere: 1, color: reddish}]", "palette"},
      {"parts: [{color: red, sphere: 1}]", "begins with a shape"},
      {"parts: [{sphere: 0.2}, {sphere: 1, stick: true}]", "reaches beyond"},
      {"parts: [{use: nothing}]", "no model"},
      {"parts: [{use: parts/face, with: {noses: 2}}]", "no parameter"},
      {"states: {rest: nothing}", "stock motion"},
      {"{clips: {a: {length: 1, tail.turn.y: 5}}, states: {rest: a}}", "no node \"tail\""},
      {"states: {rest: idle, b: {clip: hop, when: id=1}}", "not a condition"},
      {"states: {rest: idle, b: {clip: hop, next: c}}", "no state"},
  };
  for (const auto& [description, message] : mistakes) {
    // The description is put on the second line, under "model:", so a right message names
    // toy.yaml:2 as well as the fault.
    EXPECT_THAT(
        [&] { Make(fmt::format("model:\n  {}", description)); },
        ::testing::ThrowsMessage<SourceError>(AllOf(HasSubstr("toy.yaml:2:"), HasSubstr(message))));
  }
}

TEST_F(ModelMakersTest, TheCharactersAnswerTheirScripts) {
  struct Row {
    const char* model;
    const char* trigger;
    int id;
    const char* state;
  };
  // The triggers, ids and full state names are what scripts use, so renaming a state in a model
  // breaks a row here. The companion in the cube has an id but no trigger name.
  const Row rows[] = {
      {"companion", "celebration", 0, "Companion State.companion_celebration"},
      {"companion_in_cube", "", 1, "Companion In Cube State.companion_transformation"},
      {"tovi", "showing_object", 0, "Base Layer.showing_object"},
      {"dobo", "go", 0, "Dobo State.dobo_hello"},
      {"lirra", "go", 5, "Lirra State.lirra_intro"},
      {"grum", "go", 2, "Grum State.grum_encourage"},
      {"quelu", "go", 1, "Quelu State.quelu_hand_waving"},
      {"pumbi", "go", 1, "Pumbi State.pumbi_help_up"},
  };
  for (const Row& row : rows) {
    Object& character = Build(fmt::format("model: {}", row.model));
    Animator& animator = *character.GetInChildren<Animator>();
    EXPECT_EQ(StateAfter(animator, row.trigger, row.id), row.state);
    // The id goes back to zero so that the six seconds show the character settling into idle with
    // no action still asked for.
    animator.SetInteger("id", 0);
    world.StepSeconds(6);
    EXPECT_THAT(animator.CurrentState().FullName(), HasSubstr("idle")) << row.model;
    // A mouth without blend offsets could not open.
    EXPECT_FALSE(character.FindDeep("mouth")->Get<MeshRenderer>()->mesh->Data().blendShape.empty());
  }
}

TEST_F(ModelMakersTest, TheCharactersHaveTheNodesThatScenesReachFor) {
  Object& companion = Build("model: companion_in_cube");
  EXPECT_TRUE(companion.Find("Companion_Shadow"));
  // This goes by position, so one more node between the root and the body would break it, even if
  // the names stayed the same.
  EXPECT_TRUE(companion.Child(0).Child(0).Child(0).Find("Companion_Body"));
  EXPECT_TRUE(Build("model: quelu").Find("W30_Ch_animation/Ch_W30/hands"));

  Object& tovi = Build("model: tovi");
  Object& helmet =
      Object::Create("helmet", tovi.Find("Tovi Body/companion_tovi_model_animated/grp_joints/"
                                         "grp_jnt_scale/jnt_root/jnt_spine_01/jnt_spine_02"));
  // The joint has axes of its own: its negative x leads up to the skull, and the turn by 90
  // degrees about two axes sets the helmet upright again. The checks in world space fail if the
  // joint is moved or turned.
  helmet.SetLocalPosition({-1.2f, 0, 0});
  helmet.SetLocalEuler({90, 0, 90});
  EXPECT_THAT(helmet.Position(), IsNear(tovi.FindDeep("skull")->Position(), 0.05f));
  EXPECT_THAT(helmet.Up(), IsNear(kUp, 0.01f));
  EXPECT_THAT(helmet.Forward(), IsNear(-kForward, 0.01f));
}

TEST_F(ModelMakersTest, AFurtherMachineOnANodeBelowActsOnItsOwn) {
  // The first machine sits on the model's top node and the second on the body below it, each with
  // its own layer, parameters and states.
  Object& ghost = Build(R"(model:
  layer: Move State
  parts: [{node: face, parts: [{sphere: 1}]}]
  clips:
    swoop: {length: 1, body.move.x: [0, 1, 0]}
    boo: {length: 1, face.scale: [1, 2, 1]}
  states: {move_idle: none, move_1: {clip: swoop, id: 2}}
  machines: {body: {layer: Face State, states: {face_idle: none, face_boo: boo}}})");
  Animator& move = *ghost.Child(0).Get<Animator>();
  Animator& face = *ghost.Child(0).Child(0).Get<Animator>();
  EXPECT_EQ(StateAfter(face, "go", 0), "Face State.face_boo");
  // The trigger went to the lower machine alone, so the upper one must not have left its idle
  // state.
  EXPECT_EQ(move.CurrentState().FullName(), "Move State.move_idle");
  EXPECT_EQ(StateAfter(move, "go", 2), "Move State.move_1");
  // The upper machine's clip moves the very node that carries the lower machine.
  EXPECT_GT(std::abs(ghost.Child(0).Child(0).LocalPosition().x), 0.1f);

  const auto mistake = [&](const char* yaml) {
    try {
      Make(yaml);
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_THAT(mistake("model: {machines: {nose: {layer: A, states: {a: none}}}}"),
              HasSubstr("there is no node \"nose\""));
  // A further machine must name its layer, since its states are known by layer and name.
  EXPECT_THAT(mistake("model: {machines: {body: {states: {a: none}}}}"), HasSubstr("\"layer\""));
}

}  // namespace
}  // namespace brinko::pack
