/*
 * Checks the packed Spanish content against the lists of words that the reading and spelling games
 * rely on. A list gives ids, mostly English, and the checks are made on the Spanish word or
 * syllables found for them, so the spelling of an id says nothing about the result. The tests go
 * from syllables and letter groups to stress, hiatuses and whole phrases. The last one loads the
 * asset bundles and asks for the recording, the text and, where the word is shown, the card. A
 * word whose Spanish name is changed can therefore fail here in a test about a quite different
 * game.
 */
#include <gmock/gmock.h>

#include <set>

#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_table/spanish_syllables.h"
#include "content/asset_bundle_bank.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/strings.h"
#include "platform/render/sprite.h"
#include "tests/support/await.h"
#include "tests/support/packed_content.h"

namespace brinko {
namespace {

// The reading and spelling games work out their right answers from each word's Spanish name and
// its syllables, as the word book gives them: these are the words they use, with what each game
// needs of them.

class ReadingWords : public testing::Test {
 protected:
  // Members are built before this body runs, so the content is already open when the language is
  // set. Both have to be in place before a test makes its first word.
  ReadingWords() { Language::SetInfo(LANGUAGE::ES); }

  const PackedContent content;
};

// All the words in these tests are made here, with the same first and last arguments, so they
// differ in nothing but their id.
SylWord Word(std::string_view id) {
  return SylWord(0, std::string(id), false);
}

TEST_F(ReadingWords, TheSyllableThatAGameBlanksHoldsItsGroup) {
  // The blank counts syllables from 0: tricycle with 2 means the third syllable, which has to be
  // clo.
  struct Row {
    const char* id;
    int blank;
    const char* syllable;
  };
  // Reading cl words and completing bl words: the child drags the blanked syllable back. The two
  // strong vowels of impermeable part (im-per-me-a-ble), so its ble is the fifth syllable.
  const Row rows[] = {
      {"carnation", 0, "cla"}, {"nail_clavo", 0, "cla"}, {"password", 0, "cla"},
      {"key_2", 1, "cla"},     {"anchor", 1, "cla"},     {"bleach", 0, "clo"},
      {"bubblegum", 1, "cle"}, {"corn_2", 1, "clo"},     {"weather", 0, "cli"},
      {"wardrobe", 0, "cló"},  {"classes", 0, "cla"},    {"client", 0, "clien"},
      {"clinic", 0, "clí"},    {"tricycle", 2, "clo"},   {"eclipse", 1, "clip"},
      {"bicycle", 2, "cle"},   {"clarinet", 0, "cla"},   {"keyboard", 1, "cla"},
      {"recycling", 2, "cla"}, {"classify", 0, "cla"},   {"cyclist", 1, "clis"},
      {"blouse", 0, "blu"},    {"wire", 1, "ble"},       {"town", 1, "blo"},
      {"board", 1, "ble"},     {"saber", 1, "ble"},      {"block_toy", 0, "blo"},
      {"tummy", 1, "bli"},     {"wood_table", 1, "bla"}, {"white", 0, "blan"},
      {"bible", 1, "blia"},    {"cloudy", 1, "bla"},     {"furniture", 1, "ble"},
      {"raincoat", 4, "ble"},  {"library", 1, "blio"},   {"sunscreen", 0, "blo"},
  };
  for (const Row& row : rows) {
    const SylWord word = Word(row.id);
    // Guards the index in the next line: raincoat blanks 4 and so needs five syllables. Being an
    // ASSERT, it ends the test at the first word that is too short, while a wrong syllable lets
    // the other rows go on. The cast avoids comparing a signed number with an unsigned one.
    ASSERT_GT(word.syllables.size(), static_cast<size_t>(row.blank)) << row.id;
    // The whole syllable has to match, accent included. For wardrobe cló is right and clo is not,
    // and client needs clien, not just its group cl.
    EXPECT_EQ(word.syllables[row.blank], Text(row.syllable)) << row.id;
  }
}

TEST_F(ReadingWords, TheSyllablePiecesHaveNamesOfTheirOwn) {
  // Key and text are the same: bla has to be found under bla. The same ten pieces are in the list
  // of unseen words in the last test, which asks for their recordings.
  for (const char* piece :
       {"bla", "ble", "bli", "blo", "blu", "blan", "blen", "blia", "blie", "blio"}) {
    EXPECT_EQ(Texts::Find(TextTable::NamesCharacters, piece), Text(piece));
  }
}

TEST_F(ReadingWords, OnlyTheTargetsOfTheEnyeGameHoldAnEnye) {
  // The ids are plain ASCII, so the ñ cannot be read off them: bathroom has to hold one in its
  // Spanish name, and nnandu writes it as nn.
  const char* targets[] = {"pineapple",    "nail",     "bathroom", "log",    "child",
                           "hair_bow",     "nnandu",   "diaper",   "spider", "pinata",
                           "bathtub",      "chestnut", "gnocchi",  "flock",  "eyelash",
                           "handkerchief", "autumn",   "mountain", "doll",   "cottage",
                           "birthday",     "pinky",    "cobweb"};
  // These matter as much as the targets: a word here that came to hold an ñ would be one more
  // right answer among the wrong ones.
  const char* others[] = {"actor", "bamboo",   "banana",  "bat",      "bee",    "cactus", "camel",
                          "cat",   "chair",    "cow",     "dinosaur", "dove",   "eye",    "fish",
                          "hat",   "magnet",   "nest",    "rabbit",   "school", "shoe",   "star",
                          "tree",  "umbrella", "unicorn", "volcano",  "wing",   "worm",   "zebra"};
  for (const char* id : targets)
    EXPECT_TRUE(Word(id).word.Contains("ñ")) << id;
  for (const char* id : others)
    EXPECT_FALSE(Word(id).word.Contains("ñ")) << id;
}

TEST_F(ReadingWords, GroupsAreFoundWhereTheGamesLookForThem) {
  // With atStart the group has to open the word, otherwise it may stand anywhere, the start
  // included. The second list holds words that must fail the same check, and it is empty where a
  // game needs no wrong words.
  struct Row {
    const char* group;
    bool atStart;
    std::vector<const char*> with;
    std::vector<const char*> without;
  };
  // The same word may stand on both sides in different rows: star and train have tr but not tl,
  // atlas and athlete the reverse. To add a word to a row, go by its Spanish name: arm and witch
  // are good for br because they are brazo and bruja.
  const Row rows[] = {
      // Reading gl words: the picture's own word.
      {"gl",
       false,
       {"balloon", "igloo", "glaciar", "ruler", "church", "jungle", "gladiator", "gladiolus"},
       {}},
      // Completing phrases with cr words.
      {"cr",
       false,
       {"crater", "cross", "microbus", "croak", "cruise", "desk", "crayon_s", "crustacean",
        "microphone", "microscope", "chronometer", "acrobat"},
       {}},
      // The claw machine: a character of no group is let go.
      {"tr",
       false,
       {"star", "triangle", "train", "sled", "oyster", "letter", "trumpet", "clover"},
       {"tiger", "tree", "anchor", "banana", "pencil_case", "notebook", "athlete", "atlas"}},
      {"tl",
       false,
       {"athletics", "athletic", "atlas", "athlete", "atlantic", "atlanta"},
       {"tiger", "tree", "anchor", "banana", "pencil_case", "notebook", "star", "train"}},
      // Consonant-group words: the drawn words pass, the fixed ones do not.
      {"br",
       true,
       {"witch", "arm", "brazil", "broccoli", "skewer", "compass"},
       {"tree", "stair", "tie", "drum", "whistle", "notebook"}},
      {"br", false, {"hat", "zebra", "sunshade_2"}, {"tree", "elephant", "whistle"}},
      {"bl",
       true,
       {"blouse", "block_sheets", "white"},
       {"dragonfly", "candle", "broccoli", "book", "whistle"}},
      {"bl", false, {"wire", "furniture", "town", "raincoat"}, {"witch", "broccoli", "zebra"}},
      {"cr",
       false,
       {"crayon_s", "cruise", "microphone", "microbus", "microscope", "acrobat"},
       {"motorcycle", "killer_whale", "camera", "heart", "square", "cradle", "notebook", "tie",
        "pig"}},
      {"cl",
       false,
       {"nail_clavo", "carnation", "eclipse", "anchor", "bicycle"},
       {"necklace", "curtain", "stair", "microphone", "motorcycle", "snail", "cradle", "microscope",
        "killer_whale"}},
  };
  for (const Row& row : rows) {
    // One check serves both lists, so a word cannot pass as right and as wrong by two different
    // rules.
    const auto holds = [&](const char* id) {
      const Text name = Word(id).word;
      // StartsWith is the stricter of the two. A word such as cebra passes for br when the group
      // may stand anywhere, and would fail if it had to be at the start.
      return row.atStart ? name.StartsWith(row.group) : name.Contains(row.group);
    };
    for (const char* id : row.with)
      EXPECT_TRUE(holds(id)) << row.group << ": " << id;
    for (const char* id : row.without)
      EXPECT_FALSE(holds(id)) << row.group << ": " << id;
  }
}

TEST_F(ReadingWords, SyllablesAreCountedAndStressedAsTheGamesSortThem) {
  // Reading f words, by their number of syllables.
  const std::pair<int, std::vector<const char*>> counts[] = {
      {2, {"dolphin", "coffee", "seal", "picture", "skirt", "happy", "latern"}},
      {3, {"giraffe", "pin", "family", "famous", "ghost", "scarf", "feline", "fillet"}},
      {4, {"traffic_lights", "elephant", "phone", "philosopher", "photocopy"}},
  };
  // The count is of Spanish syllables: elephant is e-le-fan-te, so 4, whatever the length of its
  // id.
  for (const auto& [count, ids] : counts) {
    for (const char* id : ids)
      EXPECT_EQ(Word(id).GetSyllablesCount(), count) << id;
  }
  // Esdrújulas, graves and sobresdrújulas, and the words set beside them.
  const std::pair<std::vector<int>, std::vector<const char*>> stresses[] = {
      {{3}, {"xylophone", "triangle", "harmonica", "organ", "zither"}},
      {{1, 2}, {"flute", "accordeon", "violin", "tambourine", "trumpet"}},
      {{2},
       {"apples", "sugar", "strawberries", "oranges", "cherries", "pears", "almonds", "chestnuts",
        "chocolate", "peach", "kiwi", "tangerines", "nectar", "grapefruit"}},
      {{1, 3},
       {"coffee", "rice", "tuna", "yogurt", "blueberries", "cauliflower", "broccoli", "bananas",
        "bonbon", "cake_2", "parsley", "puree"}},
      {{4},
       {"entregaselo", "digamelo", "llevatelo", "recuerdaselo", "cuentamelo", "escribemela",
        "leyendoselo", "regalamelo", "compratelo", "escribemelo", "entregaselas", "explicaselo"}},
  };
  // Stress is counted from the end, the last syllable being 1. So 2 is a grave, 3 an esdrújula and
  // 4 a sobresdrújula, as in dí-ga-me-lo. Two allowed values are for the words set beside a group:
  // {1, 2} leaves out the 3 of the esdrújulas, and {1, 3} leaves out the 2 of the graves.
  for (const auto& [allowed, ids] : stresses) {
    for (const char* id : ids) {
      const SylWord word = Word(id);
      // Joined again, the syllables must give the word letter for letter. A lost letter or accent
      // could otherwise move the stress that is worked out from them below.
      EXPECT_EQ(Text::Join(word.syllables), word.word) << id;
      // Value and matcher are turned round: the list of allowed positions is the value, and the
      // position found is what it must contain.
      EXPECT_THAT(allowed, testing::Contains(kit::SpanishSyllables::StressFromEnd(word.syllables)))
          << id;
    }
  }
  // The misspelt forms that the sobresdrújula game shows lack only the accent.
  for (const char* id : {"devuelveselo", "vendemelo"}) {
    // The key of the wrong form is the id with bad_ before it. The std::string is needed because
    // two character pointers cannot be added.
    const Text bad = Texts::GetTextNameCharacter(std::string("bad_") + id);
    EXPECT_EQ(bad, Texts::GetTextNameCharacter(id).StripAccents()) << id;
    // Without this the check above would also pass for a right form that had lost its accent,
    // since both texts would then be the same.
    EXPECT_NE(bad, Texts::GetTextNameCharacter(id)) << id;
  }
}

TEST_F(ReadingWords, EachHiatusIsWhereTheHiatusGameColoursIt) {
  // The positions count letters from 1 and include both ends, and length is that of the whole
  // Spanish word. For root, raíz, that is 4 letters with the hiatus from 2 to 3.
  struct Row {
    const char* id;
    int length;
    int first;
    int last;
  };
  const Row rows[] = {
      {"ear_2", 4, 1, 2},    {"rainbow", 8, 4, 5},    {"root", 4, 2, 3},   {"drums", 7, 6, 7},
      {"bat", 10, 5, 6},     {"corn", 4, 2, 3},       {"laughs", 3, 2, 3}, {"cold_frio", 4, 3, 4},
      {"cockatoo", 7, 6, 7}, {"accentuate", 7, 6, 7}, {"owl", 4, 2, 4},    {"crane", 4, 3, 4},
      {"koala", 5, 2, 3},    {"canoe", 5, 4, 5},      {"rocket", 6, 2, 4}, {"towel", 6, 2, 3},
      {"carrot", 9, 8, 9},   {"lion", 4, 2, 3},
  };
  for (const Row& row : rows) {
    const Text name = Word(row.id).word;
    // Checked first because the positions hold for one spelling alone: a letter more or less would
    // shift the hiatus. Letters are counted, not bytes, so raíz is 4 although its í takes two
    // bytes in UTF-8.
    EXPECT_EQ(name.Length(), row.length) << row.id;
    // Substring takes a start from 0 and a length, hence the two corrections. For rainbow, 4 to 5
    // becomes start 3 and length 2, and for owl, 2 to 4 becomes start 1 and length 3.
    const Text span = name.Substring(row.first - 1, row.last - row.first + 1);
    // Just the ends have to be vowels, since a silent h may stand between them: the span of owl,
    // búho, is úho. Accented vowels have to count as vowels too.
    EXPECT_TRUE(span.First().IsVowel() && span.Last().IsVowel()) << row.id << ": " << span.Utf8();
  }
}

TEST_F(ReadingWords, EachPhraseOfTheUnderliningGameHasOneWordWithLl) {
  // One id for each word, in the order of the Spanish phrase. Ids such as bill, ball_pelota and
  // yellow_f have an ll of their own, but that is not what is looked at. The phrase of the dolphin
  // holds two such ids and must still count one.
  const std::vector<std::vector<const char*>> phrases = {
      {"the_la", "whale", "is", "blue"},
      {"the", "bill", "is", "green"},
      {"the", "ring", "is", "of", "gold"},
      {"the", "keychain", "is", "red"},
      {"the", "horse", "neighs"},
      {"the_la", "chicken", "have", "two", "paws"},
      {"the_la", "tray", "have", "cookies"},
      {"the_la", "chair", "have", "four", "paws"},
      {"the_la", "knob", "of", "the_la", "door"},
      {"the", "camel", "walks", "in", "the", "desert"},
      {"the", "grater", "is_there", "on", "the_la", "kitchen"},
      {"the", "dolphin", "plays", "with", "the_la", "ball_pelota", "yellow_f"},
      {"i_me", "like", "a_lot", "the_la", "rain"},
      {"my", "hair_2", "is", "black"},
      {"the_la", "bottle", "have", "water"},
      {"my", "necklace", "of", "pearl_s", "is", "white"},
      {"this_f", "is", "the_la", "key", "of", "my", "house"},
  };
  for (const auto& phrase : phrases) {
    // Counts words and not places, so a word with ll twice would still be one. None is as wrong as
    // two: the child would have nothing to underline, or more than one answer.
    const int withLl =
        std::ranges::count_if(phrase, [](const char* id) { return Word(id).word.Contains("ll"); });
    // The second word names the phrase in a failure, as many phrases open with the same article.
    // All of them have at least two words.
    EXPECT_EQ(withLl, 1) << phrase[1];
  }
}

TEST_F(ReadingWords, EveryWordHasItsCardAndItsSpokenName) {
  // Words that these games only write or say.
  const std::vector<std::string> unseen = SplitNonEmpty(
      "a_lot adversary agreement ahi ay big bla blan ble blen bli blia blie blio blo blu brave "
      "cheerful closed cold_2 compratelo cuentamelo desert devuelveselo digamelo dirty "
      "entregaselas entregaselo escribemelo explicaselo fast_2 fat fear_3 folded_f food_2 four "
      "giant_2 gold grant have hay i_me if_you_like_it in in_a_paper invention invisible is "
      "is_there kitchen lens_2 light_blue like llevatelo my neighs obvious of on opened oval_d "
      "paws pink_f plays prevent recuerdaselo red_f round_2 round_f shiny small small_f "
      "subvalorate talk the the_la thin thin_2 this_f to_intervene to_the_teacher to_your_friend "
      "vendemelo walks warning waste wet_s_f winter with with_all_details",
      ' ');
  // Words that are shown as well. They need a card and syllables on top of what the unseen ones
  // need, so moving an id from one list to the other changes what is asked of it.
  const std::vector<std::string> pictured = SplitNonEmpty(
      "accentuate accordeon acrobat acrobat_rope airplane almonds alpaca anaconda anchor ant "
      "apples architect arm armadillo arrow artist athlete athletic athletics atlanta atlantic "
      "atlas autumn avocado baker ball ball_green ball_pelota balloon banana bananas bat "
      "bathroom bathtub bear bee bible bicycle bill birthday black blackboard bleach "
      "block_sheets block_toy blouse blue blueberries board bonbon book bottle braid brazil "
      "bread broccoli brush bubblegum bus_green butterfly cactus cake_2 calculator camel camera "
      "campfire candle canoe car car_2 car_3 cardinal carnation carrot castle cat caterpillar "
      "cauliflower celery chair cherries cherry cherry_2 chestnut chestnuts chicken child chili "
      "chocolate chronometer church clarinet classes classify client clinic clock cloudy clover "
      "cobweb cockatoo cocoa coffee cold_frio compass cookies corn corn_2 corn_cl cottage cougar "
      "cradle crane crater crayon_s croak crocodile cross cruise crustacean curtain cyclist "
      "dahlia daisy desk diaper doctor dog doll dolphin door dove dragonfly drum drums duck "
      "eagle ear ear_2 earth eclipse elephant eyelash family famous farm fast fear fear_2 feline "
      "fillet firefighter firefighter_hose flamingo flight flock flu flute fly food fox "
      "frame_cuadro fridge frog furniture genius ghost giant gipsy giraffe glaciar gladiator "
      "gladiolus glove_s gnocchi goat grapefruit grater green guitar gym hair_2 hair_bow "
      "hamburger handkerchief happy harmonica hat hawk heart home horse hose hot house "
      "hummingbird igloo iguana jaguar jelly jungle key key_2 keyboard keychain killer_whale "
      "kiwi knob koala lagoon latern laughs lavender lectern lens letter lettuce library lion "
      "llama log magic marmoset microbus microphone microscope motorcycle motorcycle_2 mountain "
      "nail nail_clavo necklace nectar needle nnandu notebook ointment oranges orchid organ "
      "ostrich otter owl oyster parakeets parsley password peach pear pearl_s pears pencil_case "
      "penguin pet_carrier philosopher phone photocopy picture pig pin pinata pineapple pinky "
      "planet plumber police police_hat puree rabbit radio rain rainbow raincoat recycling red "
      "rice ring rocket root rosary rose ruler runner saber sad scarf schedule_diary school "
      "school_2 seal shame shoe shrimp silver skewer skinny skirt sled slow snail snake spider "
      "square stair star stethoscope stork strawberries sugar sunflower sunscreen sunshade_2 "
      "tambourine tangerines teacher tear tie tiger to_fry toucan towel towel_s towell town "
      "toxic toys traffic_lights train trash tray tree triangle tricycle trumpet tulips tummy "
      "tuna two umbrella umbrella_stand vase vet violin volcano waffle wardrobe wasabi water "
      "watermelon waterpolo weather whale wheel whistle white wifi windsurf wire witch "
      "wood_table wool wrench xylophone yellow_f yogurt zebra zither",
      ' ');

  // The spoken names are in one bundle, the cards in one for each first letter. The set keeps a
  // letter from being asked for twice: anchor and apples both lead to words/cards/a. The unseen
  // words add no letters, since no card is sought for them.
  std::set<std::string> bundles = {"words/names/es"};
  for (const std::string& id : pictured)
    bundles.insert("words/cards/" + id.substr(0, 1));
  AssetBundleBank bank;
  // Nothing below can be found unless the bundles are loaded, so a failure here ends the test and
  // spares a message for each word.
  ASSERT_TRUE(Await(bank.Load({bundles.begin(), bundles.end()})));
  // A name is both a recording and a text. The clip is tested before its length is read, and it
  // has to last more than a tenth of a second, so an empty recording does not pass for a name.
  const auto hasName = [&](const std::string& id) {
    const Asset<AudioClip> clip = bank.GetAsset<AudioClip>("/Objects Names/ES/" + id);
    return clip && clip->Length() > 0.1f && !Texts::GetTextNameCharacter(id).IsEmpty();
  };
  for (const std::string& id : pictured) {
    // The card's file is the id with _1 after it: for anchor, anchor_1.
    EXPECT_TRUE(bank.GetAsset<Sprite>("/Objects Cards/" + id + "_1")) << id;
    EXPECT_TRUE(hasName(id)) << id;
    // Asks that the word has an entry of its own in the syllable table. Whether the division is
    // right is left to the tests above, for the words they use.
    EXPECT_TRUE(Texts::Find(TextTable::Syllables, id)) << id;
  }
  for (const std::string& id : unseen)
    EXPECT_TRUE(hasName(id)) << id;
}

}  // namespace
}  // namespace brinko
