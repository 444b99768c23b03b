/*
 * Packs a tiny project from a temporary folder and opens the result again, so the tests see what a
 * reader of the bundles would get. Each test writes its sources with Write, packs with Run, and
 * then finds bytes through the packed catalogue by way of FileOf and Packed. Sources can be
 * changed between runs, and since runs share a cache, the counts in the summary tell what was made
 * anew. Other tests expect the pack to fail with a message, run the content check over the output,
 * or draw pictures directly without packing.
 */
#include <gmock/gmock.h>

#include "platform/assets/bundle.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/check/content_check.h"
#include "tools/pack/frame/files.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/frame/packer.h"
#include "tools/pack/pictures/picture.h"
#include "tools/pack/pictures/picture_makers.h"

namespace brinko::pack {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The path fills the whole view box, so every pixel of a picture made from it has the one colour
// and a test may sample it anywhere.
std::string Square(const std::string& colour) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><path d="M0 0h1v1H0z" fill=")" +
         colour + R"("/></svg>)";
}

class PackTest : public testing::Test {
 protected:
  // Speech and models are replaced by short texts that name the language and the source, so a test
  // can read from the bytes what reached the maker. The one word, cow, has what the content check
  // asks of a word, which lets later tests start from a project without faults.
  PackTest() {
    AddPlainMakers(makers);
    AddPictureMakers(makers);
    makers["say"] = {[](Job& job) {
                       return Outputs{{".speech", job.language + ":" + job.source["say"].Text()}};
                     },
                     Maker::kUncached};
    makers["model"] = {[](Job& job) { return Outputs{{".glb", "model of " + job.name}}; }};
    Write("assets/words/c.yaml", "cow: {es: vaca, en: cow, pt: vaca, syllables: va-ca}");
    Write("assets/pictures/cow.svg", Square("#ff0000"));
  }

  void Write(const std::string& name, std::string_view bytes) { ReplaceFile(folder / name, bytes); }

  /// Stand-ins for the Spanish recordings that the check expects: the syllables of each consonant
  /// before each vowel and `more`, and the letter sounds in both voices.
  void WriteRecordings(const std::string& consonants, const std::string& more,
                       const std::string& letters) {
    // The doubled braces come out as single YAML braces, and only the four lists are filled in.
    // Consonants and vowels are crossed, so b gives ba, be, bi, bo and bu. The companion gets the
    // full kLetterSounds whatever `letters` holds, so a test can take a sound from the teacher
    // alone.
    Write("assets/recordings.yaml", fmt::format(R"(resources:
  AssetBundle/Sounds Teacher/Syllables/ES/$c$v: {{text: x, for: {{c: [{}], v: [a, e, i, o, u]}}}}
  AssetBundle/Sounds Teacher/Syllables/ES/$s: {{text: x, for: {{s: [{}]}}}}
  AssetBundle/Sounds Teacher/Phonetics/ES/$l: {{text: x, for: {{l: [{}]}}}}
  AssetBundle/Sounds Companion/Alphabet Phonetics/ES/$l: {{text: x, for: {{l: [{}]}}}})",
                                                consonants, more, letters, kLetterSounds));
  }
  // In file names nn stands for ñ, which keeps them plain: ña is recorded as nna.
  static constexpr char kConsonants[] = "b, c, d, f, g, j, k, l, m, n, nn, p, r, s, t, v, y";
  static constexpr char kLetterSounds[] =
      "a, b, c_1, c_2, ch, d, e, f, g_1, g_2, h, i, j, k, l, ll, m, n, nn, o, p, q, r_1, r_2, rr, "
      "s, t, u, v, w, x, y_1, y_2, z";
  // The cache folder is the same for every output. A run into a new folder therefore shows what
  // the cache can supply, while a run into the same one also shows whether the output is still
  // good.
  PackSummary Run(const std::string& output = "out") {
    return Pack({folder.Path(), folder / output, folder / "cache"}, makers);
  }

  // Only a SourceError counts as a mistake in the sources; another exception goes through and
  // fails the test. An empty result means that the pack succeeded.
  std::string Mistakes() {
    try {
      Run();
    } catch (const SourceError& error) {
      return error.what();
    }
    return "";
  }

  // Looks only in the output named "out". A missing resource makes at() throw, which ends the test
  // instead of handing back an empty value.
  Json Resource(std::string_view path) {
    return Json::Parse(Bundle::Open(folder / "out/resources.zip")->Find(path).at(0).Read()).value();
  }

  // The file name has to come from the catalogue, since it changes with the content of the bundle.
  // A bundle that is not listed gives an empty path, which tests use to show that it was not
  // packed.
  std::filesystem::path FileOf(const std::string& key) {
    const Json catalogue = Resource("AssetBundleInfo/Linux/assetBundleInfo");
    for (const Json& item : catalogue["items"].Items()) {
      if (item["assetBundle"].AsString() == key)
        return folder / "out/server/v2.63/Linux" / item["fileName"].AsString();
    }
    return {};
  }

  /// The bytes of the only asset of a bundle with that ending.
  std::string Packed(const std::string& key, const std::string& ending) {
    const auto found = Bundle::Open(FileOf(key))->FindEnding(ending);
    // The marker text takes the place of an exception, so a missing or doubled asset shows up in
    // the failed comparison, and a test can also expect it.
    return found.size() == 1 ? found[0].Read() : "not exactly one";
  }

  Pixel CardColour() { return DecodePng(Packed("words/cards/c", "/Objects Cards/cow_3")).At(9, 9); }

  TempFolder folder;
  Makers makers;
};

// The row and the range are crossed, so data/a1 holds "first 1" and data/a2 holds "first 2". $LANG
// becomes the language in capitals, and the game lists no Portuguese, so nothing of its own is
// packed for pt.
TEST_F(PackTest, AGamesFolderBringsItsBundlesListAndTexts) {
  Write("src/games/farm/assets/farm.yaml", R"(
activity: LIN_Farm
languages: [es, en]
words: [cow]
models: [cow]
assets:
  data/$row.n$i: {text: $row.name $i, for: {row: [{n: a, name: first}], i: 1..2}}
  $LANG/hello: {say: {es: hola, en: hello}}
texts:
  activities:
    farm_0: {es: "Toca [aquí]", en: Touch, say: {en: Tap}, spoken: $LANG/Instructions/}
)");
  Write("assets/ui.yaml", "texts: {activities: {ok: OK}}");
  Run();

  std::vector<std::string> keys;
  const Json record = Resource("_AssetsBundlesIndex/LIN_Farm");
  for (const Json& entry : record["assetBundleData"].Items())
    keys.push_back(entry["bundle"].AsString());
  // The star stands for the language, so one entry covers the bundles of es and en alike. The card
  // and the model of the cow are here because the game names the word and the model.
  EXPECT_THAT(keys, ElementsAre("challenges/lin_farm/*", "challenges/lin_farm/all", "words/names/*",
                                "words/cards/c", "obj/prefabs/cow"));
  EXPECT_EQ(Packed("challenges/lin_farm/all", "AssetBundle/Challenges/LIN_Farm/data/a2"),
            "first 2");
  EXPECT_EQ(Packed("challenges/lin_farm/es", "/ES/hello"), "es:hola");
  // The `say` of a text replaces what is spoken and not what is shown: the English voice says
  // "Tap" where the screen has "Touch".
  EXPECT_EQ(Packed("challenges/lin_farm/en", "/EN/Instructions/farm_0"), "en:Tap");
  // Words are packed in all three languages, even though the only game that uses this one has two.
  EXPECT_EQ(Packed("obj/names/pt/cow", "/Objects Names/PT/cow"), "pt:vaca");
  EXPECT_EQ(FileOf("challenges/lin_farm/pt"), "");
  EXPECT_EQ(Resource("I18N/brinko_es")["textActivities"][0],
            Json::Object({{"farm_0", "Toca [aquí]"}, {"ok", "OK"}}));
  // A text given without languages holds for each of them, so "ok" is in Portuguese too, while
  // farm_0 is left out there.
  EXPECT_EQ(Resource("I18N/brinko_pt")["textActivities"][0], Json::Object({{"ok", "OK"}}));
}

TEST_F(PackTest, RemakesOnlyWhatAChangeReaches) {
  Write("assets/extra.yaml",
        "bundles: {extra: {herd: {picture: 'word:cow', repeat: 2}, dot: {picture: {shape: "
        "circle}}}}");
  // The four are the card of the cow, herd, dot and the model. The three spoken names are not
  // counted, as their maker is uncached.
  EXPECT_EQ(Run().made, 4);
  EXPECT_TRUE(Run().upToDate);
  // The new folder holds nothing yet, so all that it needs has to come out of the shared cache.
  EXPECT_EQ(Run("elsewhere").made, 0);

  // The path must be taken before the next run, because afterwards the catalogue names the new
  // file and the old one should be gone.
  const auto oldFile = FileOf("extra");
  Write("assets/pictures/cow.svg", Square("blue"));
  const PackSummary summary = Run();
  // The card and herd draw the cow; dot does not, and the model does not depend on the picture
  // file.
  EXPECT_EQ(summary.made, 2);
  EXPECT_EQ(summary.bundlesWritten, 3);
  EXPECT_EQ(CardColour(), kBlue);
  EXPECT_FALSE(FileExists(oldFile));

  // The version of a maker is part of what the cache goes by. Raising it remakes the three
  // pictures although no source changed, and leaves the model alone.
  ++makers["picture"].version;
  EXPECT_EQ(Run("newer").made, 3);
}

TEST_F(PackTest, WhatReadsTheWholeWordBookIsRemadeWhenAWordComesOrChanges) {
  // Going through AllWords makes the output depend on the word book as a whole, including words
  // that do not exist yet. Noting only the words that were read would miss a new one.
  makers["roll"] = {[](Job& job) {
    std::string roll;
    for (const auto& [id, word] : job.AllWords())
      roll += id + "=" + word["es"].Text() + " ";
    return Outputs{{".txt", roll}};
  }};
  Write("assets/roll.yaml", "bundles: {roll: {list: {roll: all}}}");
  Run();
  EXPECT_EQ(Packed("roll", "list"), "cow=vaca ");
  EXPECT_TRUE(Run().upToDate);

  Write("assets/words/d.yaml", "dog: {es: perro, en: dog, pt: cão, syllables: pe-rro}");
  // The dog has no picture, so the roll is the one thing to make.
  EXPECT_EQ(Run().made, 1);
  EXPECT_EQ(Packed("roll", "list"), "cow=vaca dog=perro ");
  Write("assets/words/c.yaml", "cow: {es: vaca lechera, en: cow, pt: vaca, syllables: va-ca}");
  Run();
  EXPECT_EQ(Packed("roll", "list"), "cow=vaca lechera dog=perro ");
}

TEST_F(PackTest, GivesTheSameBytesWithoutItsCache) {
  Run();
  // Both the output and the cache are new, so everything is made a second time. Equal archives
  // mean that no time, folder name or chance order gets into the bytes.
  Pack({folder.Path(), folder / "again", folder / "other cache"}, makers);
  EXPECT_EQ(ReadFile(folder / "out/resources.zip"), ReadFile(folder / "again/resources.zip"));
}

// A PNG beside an SVG of the same name wins over it. A file under replacements is matched by its
// path without the ending, so a .gltf can take the place of a made .glb.
TEST_F(PackTest, DroppedInFilesReplaceGeneratedOnes) {
  Run();
  EXPECT_EQ(CardColour(), kRed);
  Raster drawn(32, 32);
  std::ranges::fill(drawn.pixels, kBlue);
  Write("assets/pictures/cow.png", EncodePng(drawn));
  Write("assets/replacements/Objects Names/ES/cow.ogg", "a recording");
  Write("assets/replacements/Objects/cow.gltf", "a sculpture");
  Run();

  EXPECT_EQ(CardColour(), kBlue);
  // The one recording goes into both bundles that hold the Spanish name, while the English name is
  // still made.
  EXPECT_EQ(Packed("words/names/es", "/cow"), "a recording");
  EXPECT_EQ(Packed("obj/names/es/cow", "/cow"), "a recording");
  EXPECT_EQ(Packed("obj/names/en/cow", "/cow"), "en:cow");
  EXPECT_EQ(Packed("obj/prefabs/cow", "/Objects/cow"), "a sculpture");

  // A replacement that fits no asset is a mistake, since a misspelt name would otherwise be
  // ignored in silence.
  Write("assets/replacements/cwo.ogg", "misnamed");
  EXPECT_THAT(Mistakes(), HasSubstr("assets/replacements/cwo.ogg"));
}

TEST_F(PackTest, MistakesNameTheirFileAndLine) {
  Write("assets/pictures/loop.yaml", "loop: [loop]");
  // Each message must point at the line of the faulty key or value and not at the start of its
  // entry: "scael" is the fourth line of its source, so the message begins with assets/bad.yaml:4.
  // The picture that contains itself is reported in its own file, not in the one that uses it.
  const std::pair<std::string, std::string> cases[] = {
      {"resources:\n  a: {pictur: cow}", "assets/bad.yaml:2: nothing makes \"pictur\""},
      {"resources:\n  a:\n    picture: cow\n    scael: 2",
       "assets/bad.yaml:4: unknown key \"scael\""},
      {"resources:\n  a: {picture: 'word:horse'}",
       "assets/bad.yaml:2: \"horse\" is not in the word book"},
      {"resources:\n  a: {picture: loop}",
       "assets/pictures/loop.yaml:1: this picture contains itself"},
      {"resources:\n  a: {file: absent.txt}", "assets/bad.yaml:2: there is no file"},
      {"resources:\n  a: {say: {es: hola}}", "assets/bad.yaml:2: this differs by language"},
      {"resources:\n  a/b: {text: x}\n  a/:\n    b: {text: y}",
       "assets/bad.yaml:4: another asset is already at"},
      {"texts:\n  ui:\n    yes: {es: sí, en: yes}", "assets/bad.yaml:3: \"pt\" is missing"},
      {"texts:\n  characters:\n    cow: toro",
       "assets/bad.yaml:3: \"cow\" has another text at assets/words/c.yaml:1"},
      {"activity: A\nuses: [no/such/*]", "assets/bad.yaml:2: there is no bundle"},
      {"activity: A\nlesson:\n  card: A\n  levels: [{play: gaps, bank: b, say: Lee}]\n  banks:\n   "
       " b:\n      - Sin hueco | uno | dos",
       "assets/bad.yaml:7: the sentence needs one gap"},
      {"activity: A\nlesson:\n  card: A\n  levels: [{play: pictures, bank: b, say: Toca}]\n"
       "  banks:\n    b:\n      - \"tres <cow> | uno <cow> <cow> <cow>\"",
       "assets/bad.yaml:7: an element has two pictures at the most"},
      {"resources:\n  a: {text: [}", "assets/bad.yaml:2: "},
      // A cell that is not text leaves its variable in the path.
      {"resources:\n  a_$r.id: {text: x, for: {r: [{id: null}]}}",
       "assets/bad.yaml:2: the path \"a_$r.id\" still holds $r.id"},
  };
  for (const auto& [yaml, message] : cases) {
    Write("assets/bad.yaml", yaml);
    EXPECT_THAT(Mistakes(), HasSubstr(message));
  }
  // No case here packs successfully, so an archive would mean that a failed run had written its
  // output.
  EXPECT_FALSE(FileExists(folder / "out/resources.zip"));
}

TEST_F(PackTest, TheCheckReportsWhatIsLacking) {
  // The extra rro is the second syllable of "perro" and "burro", which are added below. Without it
  // they would bring further problems into the exact list at the end.
  WriteRecordings(kConsonants, "rro", kLetterSounds);
  Run();
  const ContentReport sound = CheckContent(folder / "out");
  EXPECT_THAT(sound.problems, IsEmpty());
  EXPECT_EQ(std::tuple(sound.words, sound.pictures, sound.models), std::tuple(1, 1, 1));

  // Each word lacks one thing. The duck says "picture: none", which is a choice and not a lack, so
  // only its syllables are reported. The dune is printed as du-nas, which spells "dunas".
  Write("assets/words/d.yaml", R"(dog: {es: perro, en: dog, pt: cão, syllables: pe-rro}
donkey: {es: burro, en: donkey, syllables: bu-rro, picture: cow}
duck: {es: pato, en: duck, pt: pato, picture: none}
dune: {es: duna, en: dune, pt: duna, syllables: du-nas, picture: cow})");
  Write("assets/extra.yaml", "bundles: {extra: {a: {text: a}}, more: {pill: {template: Nobody}}}");
  Run();
  // The damage comes after packing and goes to the file that the catalogue names, so only the
  // check can notice it.
  ReplaceFile(FileOf("extra"), "damaged");
  EXPECT_THAT(
      CheckContent(folder / "out").problems,
      ElementsAre("the bundle extra is missing or damaged", EndsWith("unknown builder Nobody"),
                  "assets/words/d.yaml:1: dog has no picture", EndsWith("donkey has no name in pt"),
                  EndsWith("duck has no syllables"), EndsWith("do not spell \"duna\"")));
}

TEST_F(PackTest, TheCheckHearsEverySpanishSyllableAndLetterSound) {
  // No ñ before a vowel, no trilled ro and no soft r of the teacher's.
  WriteRecordings("b, c, d, f, g, j, k, l, m, n, p, r, s, t, v, y", "pue",
                  ReplaceAll(kLetterSounds, "r_2, ", ""));
  // "puerta" is parted wrongly on purpose: pu and ta are among the recordings and er is not, so
  // the door gets one problem for the parting and one for the sound. The ro of "rosa" begins the
  // word and is therefore looked for as rro.
  Write("assets/words/d.yaml",
        R"(door: {es: puerta, en: door, pt: porta, syllables: pu-er-ta, picture: cow}
rose: {es: rosa, en: rose, pt: rosa, syllables: ro-sa, picture: cow})");
  Run();
  const std::vector<std::string> problems = CheckContent(folder / "out").problems;
  const testing::Matcher<std::string> expected[] = {
      EndsWith(
          "door has the syllables \"pu-er-ta\", where Spanish parts \"puerta\" as \"puer-ta\""),
      EndsWith("door has no recording of its syllable \"er\" (er)"),
      EndsWith("rose has no recording of its syllable \"ro\" (rro)"),
      "the syllable \"ña\" has no recording (nna)",
      "the letter sound \"r_2\" has no recording in Sounds Teacher/Phonetics/ES/"};
  // The list is not compared as a whole, because the missing ñ also leaves out ñe, ñi, ño and ñu.
  for (const testing::Matcher<std::string>& problem : expected)
    EXPECT_THAT(problems, Contains(problem));
  // The companion's soft r is there, and so is the syllable of a soft r.
  EXPECT_THAT(problems, Not(Contains(HasSubstr("Alphabet Phonetics"))));
  EXPECT_THAT(problems, Not(Contains(HasSubstr("\"ra\""))));
}

TEST_F(PackTest, LayersAreDrawnWhereAndHowTheySay) {
  // With half the width and its centre at a quarter, the red square covers x from 0 to 0.5 over
  // the full height, which is "r.r." in the cases below. A clockwise quarter turn brings that left
  // half to the top and gives "rr..".
  Write("assets/pictures/half.yaml", "half: {picture: cow, scale: [0.5, 1], at: [0.25, 0.5]}");
  // The group is a hair short of opaque and its paths overlap, yet the comparison below asks for
  // exactly the full blue.
  Write("assets/pictures/veiled.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">
      <g opacity="0.9999" fill="blue"><path d="M0 0h1v1H0z"/><path d="M0 0h1v1z"/></g></svg>)");
  const Project project(folder.Path(), makers);
  // The four quarters, in reading order: red, blue or clear.
  const std::pair<std::string, std::string> cases[] = {
      {"half", "r.r."},
      {"veiled", "bbbb"},
      {"{picture: veiled, flip: x}", "bbbb"},
      {"{picture: half, flip: x}", ".r.r"},
      {"{picture: half, rotate: 90}", "rr.."},
      {"{picture: half, fill: '#0000ff'}", "b.b."},
      {"{picture: half, colors: {'#FF0000': '#0000ff'}}", "b.b."},
      {"{picture: half, crop: [0, 0, 0.5, 0.5]}", "rrrr"},
      {"{picture: {shape: box, color: '#ff00ff'}, tint: '#0000ff'}", "bbbb"},
      {"[cow, {picture: half, erase: true}]", ".r.r"},
      {"{picture: cow, scale: 0.4, at: [0.25, 0.25], repeat: 2, step: [0.5, 0.5]}", "r..r"},
      {"{picture: cow, repeat: 4}", "rrrr"},
  };
  for (const auto& [yaml, expected] : cases) {
    Job job(project, Source::Parse(yaml, "test"), "", "");
    const Raster raster = DrawPicture(job, job.source, 40, 40);
    std::string quarters;
    for (int i = 0; i < 4; ++i) {
      // The samples lie at 10 and 30 of 40 pixels, the middle of each quarter, away from the soft
      // edges. Any colour but pure red, pure blue or clear becomes a question mark, so a blend
      // cannot pass for either.
      const Pixel pixel = raster.At(10 + i % 2 * 20, 10 + i / 2 * 20);
      quarters += pixel == kRed ? 'r' : pixel == kBlue ? 'b' : pixel.a == 0 ? '.' : '?';
    }
    EXPECT_EQ(quarters, expected) << yaml;
  }
}

TEST_F(PackTest, AColouringPageHasLinesBetweenItsRegions) {
  // At size 64 the blue box reaches from 16 to 48. Column 16 is thus on its edge, column 32 inside
  // it and column 8 in the red around it.
  Write("assets/page.yaml",
        "bundles: {page: {flag: {colouring: [cow, {shape: box, color: blue, scale: 0.5}], size: "
        "64}}}");
  Run();
  const auto covers = [&](const std::string& name, int x) {
    return DecodePng(Packed("page", name)).At(x, 32).a > 127;
  };
  EXPECT_TRUE(covers("flag_line", 16));
  EXPECT_FALSE(covers("flag_line", 32));
  // The masks are numbered and do not overlap: the first holds the red surround without the box,
  // the second the box alone.
  EXPECT_TRUE(covers("flag_mask_1", 8) && !covers("flag_mask_1", 32));
  EXPECT_TRUE(covers("flag_mask_2", 32) && !covers("flag_mask_2", 8));
}

TEST_F(PackTest, AColouringPageWithNamesGivesOnlyItsLinesAndItsLargestRegion) {
  // The band is 0.4 of 64 pixels high, about 19 to 45, so row 4 lies in the red field and row 32
  // in the band. Giving names for outline and region replaces the numbered masks by these two
  // pictures.
  Write("assets/page.yaml",
        "bundles: {page: {flag: {colouring: [cow, {shape: box, color: blue, scale: [1, 0.4]}],"
        " size: 64, outline: _prefill, region: _fill}}}");
  Run();
  const auto found = Bundle::Open(FileOf("page"))->FindEnding("flag");
  EXPECT_EQ(found.size(), 0u) << "not the picture itself";
  // The red field is larger than the blue band across its middle.
  const Raster region = DecodePng(Packed("page", "flag_fill"));
  EXPECT_GT(region.At(32, 4).a, 127);
  EXPECT_LT(region.At(32, 32).a, 128);
  const Raster lines = DecodePng(Packed("page", "flag_prefill"));
  // The edge is near row 19. Taking the darkest of rows 14 to 25 finds the line without fixing its
  // exact place or width.
  int darkest = 0;
  for (int y = 14; y < 26; ++y)
    darkest = std::max<int>(darkest, lines.At(32, y).a);
  EXPECT_GT(darkest, 127) << "the line between the field and the band";
  EXPECT_EQ(Packed("page", "flag_mask_1"), "not exactly one");
}

TEST_F(PackTest, AColouringPageWithNamesMayGiveAnotherRegionByItsRank) {
  // Regions are ranked by area from the largest, so 2 picks the band, and the two samples swap
  // their answers against the default.
  Write("assets/page.yaml",
        "bundles: {page: {flag: {colouring: [cow, {shape: box, color: blue, scale: [1, 0.4]}],"
        " size: 64, outline: _prefill, region: _fill, paint: 2}}}");
  Run();
  const Raster region = DecodePng(Packed("page", "flag_fill"));
  EXPECT_LT(region.At(32, 4).a, 128);
  EXPECT_GT(region.At(32, 32).a, 127) << "the band, the second largest";
}

TEST_F(PackTest, AColouringPageWithNamesMayPaintSeveralRegionsAsOneWithNoSeamBetween) {
  Write("assets/page.yaml",
        "bundles: {page: {flag: {colouring: [cow, {shape: box, color: blue, scale: [1, 0.4]}],"
        " size: 64, outline: _prefill, region: _fill, paint: [1, 2]}}}");
  Run();
  const Raster region = DecodePng(Packed("page", "flag_fill"));
  // The rows from 4 to 31 run from the field across the edge near row 19 into the band. Taking the
  // lowest alpha catches even one half-clear row, which would show as a seam in the painted
  // picture.
  int faintest = 255;
  for (int y = 4; y < 32; ++y)
    faintest = std::min<int>(faintest, region.At(32, y).a);
  EXPECT_GE(faintest, 250) << "the field, the band and the edge between them";
}

}  // namespace
}  // namespace brinko::pack
