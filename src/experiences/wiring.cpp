/*
 * Holds the table that says how the parts of each known experience are set up: where its text,
 * character and environment stand, and what differs in a challenge. Slugs with the same setup
 * share one row, and a lookup walks the rows in order until one lists the slug.
 */
#include "experiences/wiring.h"

#include <algorithm>
#include <vector>

#include "experiences/experience_table.h"

namespace brinko {

// The whole slug must match, letter for letter: "turtle_ar" is found, but "turtle" is not, and
// "pig" and "pig_cl" are separate entries. The pointer leads into the static table, so it stays
// valid after the call and must not be deleted by the caller.
const Wiring* Wiring::Of(std::string_view slug) {
  using enum Stand;
  using enum Variant;
  using enum InChallenge;
  struct Row {
    Wiring wiring;
    // These are views, not copies, so the text behind them must last as long as the table, as
    // string literals do.
    std::vector<std::string_view> slugs;
  };
  // Built on the first call and kept from then on. A row names only what it sets, and the rest
  // keeps the defaults of Wiring: "star" sets its text and character and leaves the environment
  // alone. Named members must follow their order of declaration, so a new row keeps to text,
  // character, environment, variant, inChallenge and then the flags. Rows that look alike differ
  // in one member: "dog" and "cat" only in inChallenge, "cover_dxq1_ar" and "cover_dxq2_ar" only
  // in variant.
  static const std::vector<Row> rows = {
      {{.text = AsAsked,
        .character = AsAsked,
        .environment = AsAsked,
        .variant = Standard,
        .highlight = true},
       {"ant",        "apple",     "athlete",      "ball",       "balloon",    "banana",
        "bat",        "bear",      "blouse",       "bull",       "camel",      "cow",
        "crocodile",  "dolphin",   "dromedary",    "dragon",     "drum",       "elephant",
        "flame",      "flower",    "flute",        "fox",        "fruit_s",    "giraffe",
        "gramophone", "guitar_ar", "hippopotamus", "home",       "house",      "igloo",
        "iguana",     "island",    "jaguar",       "karate",     "koala",      "lion",
        "mammoth",    "maracas",   "mouse",        "nail_clavo", "nnandu",     "octopus",
        "otter",      "penguin",   "pig",          "pig_cl",     "primate",    "quixote",
        "racquet",    "rain",      "skull",        "snake",      "sunflower",  "tiger",
        "tree",       "trumpet",   "turtle_ar",    "umbrella",   "wildebeest", "windsurf",
        "witch",      "wombat",    "xylophone_ar", "yeti",       "zebra",      "zeppelin"}},
      {{.text = AsAsked,
        .character = AsAsked,
        .environment = AsAsked,
        .variant = Standard,
        .inChallenge = CharacterOnCube,
        .highlight = true},
       {"airplane", "ladybug", "rabbit", "spider"}},
      {{.text = AsAsked,
        .character = AsAsked,
        .environment = AsAsked,
        .variant = Standard,
        .inChallenge = CharacterAlone,
        .highlight = true},
       {"unicorn"}},
      {{.text = AsAsked, .character = AsAsked, .variant = Standard, .highlight = true},
       {"chimney", "heart", "jupiter", "lizard_ar", "moon", "planet", "sun", "volcano", "whale"}},
      {{.text = AsAsked, .character = AsAsked, .variant = SceneAsCharacter, .highlight = true},
       {"colour", "crayon_s"}},
      {{.text = AsAsked, .environment = AsAsked, .variant = SceneAsEnvironment, .highlight = true},
       {"cloud"}},
      {{.text = OnCube, .character = OnCube, .environment = OnCube},
       {"bamboo", "fish", "gorilla", "ludo", "magic", "monkey", "nest", "piano", "worm",
        "symbol_plus", "symbol_minus", "symbol_multiply", "symbol_divide", "symbol_equal"}},
      {{.text = OnCube, .character = OnCube, .environment = OnCube, .inChallenge = CharacterAlone},
       {"dinosaur", "shark"}},
      {{.text = OnCube, .character = OnCube, .environment = OnCube, .highlight = true},
       {"butterfly", "rhino"}},
      {{.text = OnCube, .character = Flat, .environment = OnCube}, {"ghost"}},
      {{.text = AsAsked, .character = OnCube, .environment = OnCube, .optionalWord = true},
       {"frog"}},
      {{.text = AsAsked,
        .character = OnCube,
        .environment = OnCube,
        .inChallenge = CharacterAlone,
        .optionalWord = true},
       {"sheep"}},
      {{.text = AsAsked,
        .character = Flat,
        .environment = OnCube,
        .inChallenge = CharacterAlone,
        .highlight = true},
       {"rocket"}},
      {{.text = OnCube, .character = OnCube}, {"star"}},
      {{.text = Flat, .character = OnCube}, {"saturn"}},
      {{.text = Flat, .character = Flat}, {"uranus"}},
      {{.text = AsAsked, .character = OnCube}, {"organ", "robot"}},
      {{.text = AsAsked, .character = Flat}, {"dog"}},
      {{.text = AsAsked, .character = Flat, .inChallenge = CharacterAlone}, {"cat"}},
      {{.text = AsAsked, .character = OnCube, .twoLines = true}, {"energy_sources"}},
      {{.text = AsAsked, .character = OnCube, .inChallenge = CharacterAlone, .optionalWord = true},
       {"spaceship"}},
      {{.text = OnCube, .environment = OnCube},
       {"ducks", "friendship_pumbi", "quelu_paint", "quelu_pronouns"}},
      {{.text = OnCube, .environment = OnCube, .twoLines = true},
       {"pumbi_drabex", "pumbi_robot", "pumbi_rocket", "table_chairs", "turtle_sand"}},
      {{.text = AsAsked, .environment = OnCube}, {"giraffe_tall", "sheep_noun"}},
      {{.character = OnCube},
       {"tq_wyj11_dobo", "tq_wyj12_lirra", "tq_wyj20_grum", "tq_wyj30_quelu", "tq_wyj40_pumbi",
        "eating_wyj20", "pronouns_wyj20", "bee_flower_honey_jqv1", "vkt_vocalized_reading",
        "quillan_oska", "quillan_oska_scene_1", "quillan_oska_dino_diplodocus",
        "quillan_oska_dino_velociraptor", "rainbow_cover_wyj", "forest_cover_wyj12",
        "sports_cover_wyj20", "cover_mdup1_ar", "cover_kvy2_ar", ExperienceTable::kScannedPet}},
      {{.character = AsAsked, .environment = AsAsked, .inChallenge = Only}, {"snowman"}},
      {{.character = OnCube, .inChallenge = Only},
       {"alien", "bee", "caterpillar", "cupcake", "donut", "ice_cream", "submarine"}},
      {{.environment = OnCube},
       {"cow_notebook", "figures_2d_3d", "latin_legends", "rainbow_pumbi", "tolvin_story",
        "types_clocks", "pumbi_diphthong", "pumbi_hiatus", "stand_mx_2024", "cover_ywp3_ar",
        "cover_vkt56_t1", "cover_zuq1_ar", "cover_zuq2_ar", "cover_zuq3_ar", "cover_qztmx",
        "cover_vkt45_t1", "cover_jqv"}},
      {{.character = OnCube, .environment = OnCube, .variant = EnvironmentFirst},
       {"cover_dxq1_ar", "cover_kvy1_ar"}},
      {{.character = OnCube, .environment = OnCube, .variant = TwoEnvironments}, {"cover_dxq2_ar"}},
      {{.environment = Flat}, {"final_page_zuq1_ar", "final_page_zuq2_ar", "final_page_zuq3_ar"}},
  };
  // The first row that lists the slug wins, so a slug added to a second row further down would
  // have no effect there. To change the setup of one slug, move it out of its group; editing the
  // row changes all the slugs beside it.
  for (const Row& row : rows) {
    if (std::ranges::count(row.slugs, slug) > 0) return &row.wiring;
  }
  // Null means that no row lists the slug, so a caller has to check before it reads the wiring.
  return nullptr;
}

}  // namespace brinko
