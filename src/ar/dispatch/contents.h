#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ar/brinko_data_trackable.h"

// What a rule of the table can bring. The texts given to these must be constants.
namespace brinko::dispatch {

/// The characters of the reading-and-writing workbooks.
inline constexpr char kDobo[] = "tq_wyj11_dobo";
inline constexpr char kLirra[] = "tq_wyj12_lirra";
inline constexpr char kGrum[] = "tq_wyj20_grum";
inline constexpr char kQuelu[] = "tq_wyj30_quelu";
inline constexpr char kPumbi[] = "tq_wyj40_pumbi";

struct Content {
  std::function<void(TargetScene& gen)> place;
};

/// One and then the other.
Content operator+(Content first, Content second);
Content Nothing();

// Words. `env` names the word whose surroundings are used in place of its own.

/// Here and in scenes, a dependency with no slash stands for that object's model.
Content Place(ExperienceRequest request);
Content Word(const char* slug, const char* env = "");
/// With its initial above it.
Content Lettered(const char* slug, const char* env = "");
/// With those letters above it.
Content Syllable(const char* letters, const char* slug, const char* env = "");
/// Any word of the language for that capital, with its initial.
Content WordOfLetter(const char* letter);
Content Scene(const char* slug, std::vector<std::string> dependencies);
Content LetteredScene(const char* slug, std::vector<std::string> dependencies);
/// The word of the letter N.
Content Nest();

// Hubs

Content Hub(INTELLIGENCE intelligence, const char* type = "", const char* audio = "");
/// The companion says that the page has no activity.
Content BareHub(INTELLIGENCE intelligence);
Content BookHub(const char* character, const char* type,
                INTELLIGENCE intelligence = INTELLIGENCE::LIN);
Content NumberHub(int number);
Content InterOrIntraHub();

// The rest

Content Number(int number);
/// A blackboard or the kite game.
Content Game(const char* slug);
Content Energy();
Content Broadcast();
Content Clay();
Content ChosenPet();
Content TeacherScene();
Content ChallengeButton(const char* slug, float height);

// These prepare the content that follows them.

Content Crayons(const char* colors);
Content Letters(LetterColor color, std::vector<int> indices);
Content SpokenAs(const char* word);
Content Pet(const char* pet);
Content CoverEdition(char edition);
Content Mark(bool BrinkoDataTrackable::OneShots::* flag);
Content TeacherRests();

}  // namespace brinko::dispatch
