/*
 * Builds the records that wait for the backend and lists the fields of their JSON form. Begin
 * starts an attempt with its child, workbook, date and a fresh entry name; duration, answers and
 * completion keep their defaults until they are set on the record. BrinkoLogs gathers the lists of
 * waiting records into one object.
 */
#include "core/records/logs.h"

#include <fmt/chrono.h>

#include <random>

#include "core/app_modes.h"
#include "platform/base/strings.h"
#include "platform/base/wall_clock.h"
#include "platform/storage/json_record.h"

namespace brinko {

std::string NewEntryName() {
  // Seeded once, at the first call; later calls draw on from the same sequence.
  static std::mt19937_64 numbers = [] {
    std::random_device device;
    // Two 32-bit draws fill the 64-bit seed. The clock is mixed in so that seeds still differ
    // between runs if the device repeats its numbers.
    return std::mt19937_64((std::uint64_t{device()} << 32) ^ device() ^
                           static_cast<std::uint64_t>(WallClock::Now().time_since_epoch().count()));
  }();
  // Zero padding keeps a name at 32 digits: a half of 2a is written as 000000000000002a.
  return fmt::format("{:016x}{:016x}", numbers(), numbers());
}

BrinkoLog_CHALLENGE_PLAYED BrinkoLog_CHALLENGE_PLAYED::Begin(std::string_view childId,
                                                             std::string_view slug) {
  const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(WallClock::Now()));
  BrinkoLog_CHALLENGE_PLAYED log;
  log.child_id = childId;
  log.challenge_attempt.tq_book = AsciiLower(NameOf(AppModes::Instance().tqMode));
  log.challenge_attempt.date = fmt::format("{:%Y-%m-%dT%H:%M:%S%z}", now);
  log.challenge_attempt.challenge_slug = slug;
  log.entry = NewEntryName();
  return log;
}

void BrinkoLog_CHILD::Fields(JsonFields& field) {
  field("type", type);
  field("child", child);
  field("entry", entry);
}

void QuestionDataLog::Fields(JsonFields& field) {
  field("name", name);
  field("attempts", attempts);
  field("success", success);
}

void AchievementCardLog::Fields(JsonFields& field) {
  field("card_slug", card_slug);
  field("options", options);
}

void Challenge_Attempt::Fields(JsonFields& field) {
  field("tq_book", tq_book);
  field("duration", duration);
  field("date", date);
  field("challenge_slug", challenge_slug);
  field("options_data", options_data);
  field("completed", completed);
}

// The entry is kept with the attempt, so one that is read back can be resent under the same name.
void BrinkoLog_CHALLENGE_PLAYED::Fields(JsonFields& field) {
  field("child_id", child_id);
  field("challenge_attempt", challenge_attempt);
  field("entry", entry);
}

void CoinsSent::Fields(JsonFields& field) {
  field("id", id);
  field("coins", coins);
  field("entry", entry);
}

void BrinkoLog_EXP::Fields(JsonFields& field) {
  field("experiences", experiences);
}

void BrinkoLogs::Fields(JsonFields& field) {
  field("childrenlogs", childrenlogs);
  field("challengesPlayedLogs", challengesPlayedLogs);
  field("experiencesCollectedLogs", experiencesCollectedLogs);
  field("coinsLogs", coinsLogs);
  field("coinsSent", coinsSent);
}

}  // namespace brinko
