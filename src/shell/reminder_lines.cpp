/*
 * Picks the voice lines of an idle reminder by alternating between a general list and a topical
 * one. `generalDue` carries the turn: playing from either list hands it to the other, even when
 * `NextGeneral` or `Named` is called directly.
 */
#include "shell/reminder_lines.h"

#include "platform/base/random.h"
#include "shell/companion_lines.h"

namespace brinko {

ReminderLines::ReminderLines(Topic topic) {
  general.names = {"Hello_Are_You_There", "Hello_Are_You_There_Lets_Explore",
                   "Hello_Are_You_There_Lets_Learn", "Hello_Are_You_There_Lets_Play",
                   "Hey_Do_You_Want_Play_With_Me"};
  if (topic == Topic::Challenge) {
    // Ends in a slash because `Named` joins it straight to the file name. General lines lie
    // outside these folders.
    folder = "In Challenge/";
    topical.names = {"Hello_Are_You_There_Lets_Complete_The_Challenge",
                     "Hello_Are_You_There_Little_Missing_To_Complete_The_Challenge",
                     "Continue_Playing_To_Complete_The_Challenge"};
  } else {
    folder = "In Tracking/";
    topical.names = {"Find_A_Cube_With_Camera", "Hi_Are_You_There_Look_Blocks_Using_Camera"};
  }
  Random::Shuffle(general.names);
  Random::Shuffle(topical.names);
}

Asset<AudioClip> ReminderLines::Next() {
  return generalDue ? NextGeneral() : Named(topical.Take());
}

Asset<AudioClip> ReminderLines::NextGeneral() {
  generalDue = false;
  return LoadSpokenLine("Companion/Reminders/" + general.Take());
}

Asset<AudioClip> ReminderLines::Named(const std::string& name) {
  generalDue = true;
  return LoadSpokenLine("Companion/Reminders/" + folder + name);
}

const std::string& ReminderLines::List::Take() {
  // Returns the current name and steps on, wrapping at the end: three names give 0, 1, 2, 0. The
  // list must not be empty, and the shuffled order repeats unchanged.
  return names[std::exchange(next, (next + 1) % Count(names))];
}

}  // namespace brinko
