/*
 * Builds workbook groups out of separate models. Each GetEnvironment makes an empty parent, adds
 * the pieces that load, and gives them colliders and behaviours; a piece that is missing is passed
 * over and the rest still shows. Except with the ducks, one piece also carries a controller, whose
 * Start adds an audio source and then presents the page. The sheep's controller climbs back to its
 * experience to show the flock, and the giraffe's passes its taps on to the giraffe.
 */
#include "experiences/catalogue/word_groups.h"

#include "challenges/kit/words/character_look.h"
#include "content/clips.h"
#include "core/texts.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/group_pieces.h"
#include "experiences/catalogue/turtle.h"
#include "experiences/effects/water_cube.h"
#include "experiences/experience_table.h"
#include "experiences/word_behaviours.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"

namespace brinko {
namespace {

using enum BehaviourRules::Rearm;

/// The words' own behaviours, for their models in a group.
Ref<Object> AddWord(std::string_view slug, const Ref<Object>& model) {
  // An absent model comes back as an empty reference, so a result can be passed in unchecked.
  return model ? WordBehaviours::AddTo(slug, *model) : Ref<Object>();
}

Asset<AudioClip> Line(std::string_view name) {
  return Clips::GetAudioClip(name, ClipKind::T);
}

// Replaces the controller's list of sources, so each Start calls it once, before its first line.
void AddCharacterSource(Experience& controller) {
  controller.sounds = Experience::AddAudioSources(*controller.object, 1);
  Experience::SetAudioMixer(*controller.sounds[0], "Experience", "Character");
}

struct ChairPlace {
  Vec3 position;
  float turn;
};
// The turns point the chairs' forward axes inwards: 120 degrees gives about (0.87, 0, -0.5), which
// leads from x -1.17, z 0.5 back towards the table at the centre.
constexpr ChairPlace kChairs[] = {
    {{0, -1, 1.2f}, 180}, {{-1.17f, -1, 0.5f}, 120}, {{1.12f, -1, 0.38f}, -120}};

// The five sheep that join the first one in the flock, in the order they are kept.
constexpr Vec3 kFlock[] = {{1, -1, 0}, {-1, -1, 0}, {-0.5f, -1, 1}, {0.5f, -1, -1}, {0.68f, -1, 1}};

constexpr Vec3 kDucks[] = {{-0.3f, -0.1f, -0.2f}, {0.3f, -0.1f, 0.13f}};

}  // namespace

Ref<Object> TableChairsExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  const Ref<Object> room = BuiltIn("Objects/table_chairs", group, {});
  if (const Ref<Object> table = BuiltIn("Objects/table", group, {1.2f, {0, -1, 0}})) {
    table->Add<BoxCollider>();
    table->Add<WordBehaviour>(GroupPieces::TableRules());
  }
  for (const ChairPlace& place : kChairs) {
    const Ref<Object> chair =
        BuiltIn("Objects/chair", group, {0.7f, place.position, {0, place.turn, 0}});
    if (!chair) continue;
    chair->Add<BoxCollider>(Vec3(0.7f, 1.37f, 1)).center = {0, 0.58f, 0};
    chair->Add<WordBehaviour>(GroupPieces::ChairRules());
  }
  // The narrator sits on the room's model: without that the furniture still stands and answers
  // taps, but no line is spoken.
  if (room) room->Add<TableChairs>();
  return group;
}

Ref<Object> CowNotebookExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  if (const Ref<Object> notebook =
          BuiltIn("Objects/cow_notebook", group, {1, {0, -1, 0}, {0, 180, 0}})) {
    // A flat slab, 0.04 high, that leaves the cow standing clear above it with a tap sphere of her
    // own.
    notebook->Add<BoxCollider>(Vec3(3.2f, 0.04f, 2));
    notebook->Add<CowNotebook>();
  }
  if (const Ref<Object> cow = BuiltIn("Objects/cow", group, {1.3f, {-0.2f, -1, 0}, {0, 180, 0}}))
    AddWord("cow", cow)->Add<SphereCollider>(0.7f).center = {0.2f, 0.5f, 0};
  return group;
}

Ref<Object> TurtleSandExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  const Ref<Object> sand =
      BuiltIn("Objects/turtle_sand", group, {0.2f, {-0.25f, -1, 0.5f}, {0, 107.66f, 0}});
  const Ref<Object> turtle =
      BuiltIn("Objects/turtle", group, {1.5f, {0.41f, -2.31f, 1.15f}, {0, 200, 0}});
  if (sand) {
    TurtleSand& scene = sand->Add<TurtleSand>();
    // No collider: the turtle goes its way, whatever the child taps.
    if (turtle)
      scene.turtle = turtle->Add<Turtle>(BehaviourRules{.tap = {.animations = Draw{0, 1}}});
  }
  return group;
}

Ref<Object> SheepNounExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  // A second build would otherwise leave sheep of the earlier group in the list for ShowSheeps to
  // switch.
  sheeps.clear();
  Object& group = Object::Create("Group");
  if (const Ref<Object> meadow = BuiltIn("Objects/sheep_noun", group, {0.5f, {0, -1, 0}})) {
    meadow->Add<BoxCollider>(Vec3(2.5f));
    meadow->Add<SheepNoun>();
  }
  if (const Ref<Object> first =
          FromBank(*this, "/Objects/sheep", group, {0.7f, {0, -1, 0}, {0, 180, 0}})) {
    first->name = "Sheep";
    AddWord("sheep", first);
  }
  for (const Vec3& position : kFlock) {
    const float scale = Random::Range(0.5f, 0.7f);
    const Ref<Object> sheep =
        FromBank(*this, "/Objects/sheep", group,
                 {scale, position, {0, static_cast<float>(Random::Range(40, 360)), 0}});
    if (!sheep) continue;
    AddWord("sheep", sheep);
    sheep->Add<BoxCollider>(Vec3(1));
    // Hidden to agree with SheepNoun, whose aux starts false. The first sheep is not in the list,
    // so it stays in view whichever way ShowSheeps goes.
    sheep->SetActive(false);
    sheeps.push_back(sheep);
  }
  return group;
}

void SheepNounExperience::ShowSheeps(bool shown) {
  for (const Ref<Object>& sheep : sheeps) {
    if (sheep) sheep->SetActive(shown);
  }
}

void GiraffeTallExperience::Wake() {
  // Set before the lookups below, which need the id.
  wordId = "tall_f";
  SetWord(WORD_FROM::TEXT_CHARACTERS);
  cha = Texts::GetTextWords(wordId);
  tPY = 0.5f;
}

Ref<Object> GiraffeTallExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  const Ref<Object> chart = BuiltIn("Objects/giraffe_tall", group, {0.1f, {0, -1, 0}, {90, 0, 0}});
  const Ref<Object> giraffe =
      FromBank(*this, "/Objects/giraffe", group, {1.3f, {0, -1, 0}, {0, 180, 0}});
  // Without the chart there is no controller to pass taps on, and the giraffe is left as a plain
  // model with no word behaviour.
  if (!chart) return group;
  GiraffeTall& scene = chart->Add<GiraffeTall>();
  if (const Ref<Object> tapped = AddWord("giraffe", giraffe))
    scene.giraffe = tapped->Get<WordBehaviour>();
  // In the chart's own space, which is scaled by 0.1 and turned 90 degrees about x. The length of
  // 20 becomes 2 and stands upright, and the centre at z -10 lies 1 above the chart's foot at y
  // -1, so the box reaches from y -1 to 1.
  chart->Add<BoxCollider>(Vec3(5, 6, 20)).center = {0.1f, -2.5f, -10};
  return group;
}

Ref<Object> DucksExperience::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  Object& group = Object::Create("Group");
  BuiltIn("Objects/ducks", group, {});
  std::vector<Ref<Object>> ducks;
  for (const Vec3& position : kDucks) {
    const Ref<Object> duck = BuiltIn("Objects/duck", group, {0.6f, position, {0, 180, 0}});
    if (!duck) continue;
    duck->Add<BoxCollider>(Vec3(0.5f, 1, 1)).center = {-0.02f, 0.68f, 0};
    duck->Add<WordBehaviour>(GroupPieces::DuckRules());
    if (Scenes::Current() == "Main") {
      CharacterLook& look = CharacterLook::AddTo(*duck);
      // Drawn for each duck, so that the two do not look about in step.
      look.delay = Random::Range(0.4f, 0.6f);
      look.velocity = Random::Range(0.4f, 0.6f);
    }
    const Ref<Object> body = duck->FindDeep("animal_duck_modeling_v01");
    if (const Ref<Object> wings = body ? body->FindDeep("animal_duck_wings") : nullptr)
      wings->SetActive(false);
    ducks.push_back(duck);
  }
  WaterCube& water = AddWaterCube(*this, group);
  // The first duck that loaded is the obstacle, which may be the second place's. updateObstacles
  // comes after the assignment so that it works from the new list.
  if (!ducks.empty()) {
    controller = ducks.front();
    water.obstacles = {controller};
    water.updateObstacles();
  }
  sounds = AddAudioSources(*water.object, 0);
  return group;
}

void TableChairs::Start() {
  AddCharacterSource(*this);
  PlayFromClip(Line("table_chairs"));
}

void CowNotebook::Start() {
  AddCharacterSource(*this);
  PlayFromClip(Line("cow_name"), 2);
}

void CowNotebook::OnPress() {
  PlayFromClip(Line("cow_name"));
}

void TurtleSand::Start() {
  AddCharacterSource(*this);
  Go();
}

void TurtleSand::Go() {
  // Ends a telling still under way; otherwise its walk and second line would break into the new
  // one.
  StopAllTasks();
  Run(Narrate());
}

Task TurtleSand::Narrate() {
  ai = Line("turtle_sand_1");
  PlayFromClip(ai);
  const float said = LengthOf(ai);
  co_await Seconds(1);
  if (turtle) turtle->SetWalk();
  // Counted from the start of the walk. If the first line lasts 3 seconds, the second comes 7
  // seconds after the walk begins, 8 after the telling began.
  co_await Seconds(said + 4);
  ai = Line("turtle_sand_2");
  PlayFromClip(ai);
}

void SheepNoun::Start() {
  AddCharacterSource(*this);
  // The meadow's parent is the group, and the experience is looked for two levels above that. If
  // the chain is shorter, pg and sne stay empty, and taps then only flip aux.
  const Ref<Object> group = object->Parent();
  const Ref<Object> node = group ? group->Parent() : nullptr;
  const Ref<Object> root = node ? node->Parent() : nullptr;
  if (root) {
    pg = root->Get<BrinkoGeneration>();
    sne = root->Get<SheepNounExperience>();
  }
  Say(false);
}

void SheepNoun::OnPress() {
  // The first tap asks for the flock, the next for the single sheep again, and so on by turns.
  const bool flock = !aux;
  Say(flock);
  if (sne) sne->ShowSheeps(flock);
  aux = flock;
}

void SheepNoun::Say(bool flock) {
  if (!pg) return;
  pg->CreateWord3D(Texts::GetTextNameCharacter(flock ? "flock" : "sheep"),
                   Line(flock ? "sheep_colective_noun" : "sheep_individual_noun"));
}

void GiraffeTall::Start() {
  AddCharacterSource(*this);
  PlayFromClip(Line("gt_0"));
}

void GiraffeTall::OnPress() {
  // aux starts false, so the taps say gt_2, gt_1, gt_2 and so on; gt_0 belongs to Start.
  PlayFromClip(Line(aux ? "gt_1" : "gt_2"));
  aux = !aux;
  // The line is said whether or not the giraffe's own rule accepts the touch.
  if (giraffe) giraffe->Touch();
}

namespace GroupPieces {

// No state here has a cue, but ByEvery lets silent states re-arm the others all the same. A tap
// disarms duck_idle, and entering the dive or the turn arms it again. A tap outside duck_idle is
// refused, without a quack.
BehaviourRules DuckRules() {
  return {.states = {{"duck_down_water"}, {"duck_rotate"}, {"duck_idle"}},
          .rearm = ByEvery,
          .tap = {.idle = "duck_idle",
                  .disarmsIdle = true,
                  .animations = Draw{0, 1},
                  .cues = {OneOf("effect_duck_", 1, 5)}}};
}

BehaviourRules TableRules() {
  return {.tap = {.cues = {{"table_move"}}}};
}

// The draw holds a single value, and mayRepeat sends it through Roll, which gives 1 at every tap.
BehaviourRules ChairRules() {
  return {.tap = {.animations = Draw{1, 1}, .mayRepeat = true, .cues = {{"chair_move"}}}};
}

}  // namespace GroupPieces

// The table knows these pages only once this has run.
void RegisterWordGroups() {
  ExperienceTable::Register<TableChairsExperience>("table_chairs");
  ExperienceTable::Register<CowNotebookExperience>("cow_notebook");
  ExperienceTable::Register<TurtleSandExperience>("turtle_sand");
  ExperienceTable::Register<SheepNounExperience>("sheep_noun");
  ExperienceTable::Register<GiraffeTallExperience>("giraffe_tall");
  ExperienceTable::Register<DucksExperience>("ducks");
}

}  // namespace brinko
