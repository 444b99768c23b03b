/*
 * Registers made-up activities and checks how they are found, shared out over hub pages and taken
 * back. Registration changes lists that the whole process shares, so a ScopedRegistrations comes
 * first in each test: at its end, what was registered after it is gone again.
 */
#include "challenges/framework/activities.h"

#include <gtest/gtest.h>

#include "core/records/access_info.h"
#include "tests/support/expected_errors.h"

namespace brinko {
namespace {

void RegisterQueuedGame() {
  Activities::Register({.slug = "MUS_Queued"});
}

// Only queues the function when the program starts; nothing is registered until RegisterQueued()
// runs.
const Activities::Registration kRegistration(RegisterQueuedGame);

TEST(Activities, AGameOfItsOwnFileRegistersWhenTheQueueRunsAndOnlyOnce) {
  const Activities::ScopedRegistrations registrations;
  EXPECT_FALSE(Activities::Find("MUS_Queued"));
  Activities::RegisterQueued();
  // A second run would register it again, which logs an error.
  Activities::RegisterQueued();
  EXPECT_TRUE(Activities::Find("MUS_Queued"));
}

TEST(Activities, AHubHoldsTenWithTheFeaturedFirstAndProgressCountsAll) {
  const Activities::ScopedRegistrations registrations;
  // With the featured one below these make 12, which fill one page of ten and start a second with
  // two.
  for (int number = 0; number < 11; ++number) {
    Activities::Register({.slug = fmt::format("KIN_VIS_Game_{}", number)});
  }
  // Registered last but placed first. It is offered in Spanish only, hence 12 for ES and 11 for
  // PT; the others name no language and count in both.
  Activities::Register({.slug = "PK_KIN_Star", .languages = {LANGUAGE::ES}, .featured = true});

  // A copy, so erasing from it leaves the catalogue alone.
  std::vector<IntelligenceInfo> lists = AccessInfo::Instance().hubsBrinko;
  std::erase_if(lists, [](const IntelligenceInfo& list) { return list.slugIntelligence != "KIN"; });
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].activities.size(), 10u);
  EXPECT_EQ(lists[0].activities[0].slugActivity, "PK_KIN_Star");
  EXPECT_EQ(lists[1].activities.size(), 2u);
  EXPECT_EQ(Activities::GetNumberChallenges("KIN", "ES"), 12);
  EXPECT_EQ(Activities::GetNumberChallenges("KIN", "PT"), 11);
  // An unknown intelligence gives 1, not 0.
  EXPECT_EQ(Activities::GetNumberChallenges("NONE", "ES"), 1);

  const ExpectedErrors errors;
  // The first slug is already taken and the second has no part set off by an underscore; each must
  // log one error.
  Activities::Register({.slug = "PK_KIN_Star"});
  Activities::Register({.slug = "Nameless"});
  EXPECT_EQ(errors.messages.size(), 2u);
}

TEST(Activities, JoinTheHubsOfOtherProducts) {
  const Activities::ScopedRegistrations registrations;
  // Both activities name the same page, which must give one hub with two entries. An entry without
  // an icon takes its slug as the image.
  const ActivityHub page{CatalogueList::hubsVKT45, "HUB_PAGE", 3};
  Activities::Register({.slug = "VIS_First", .hubs = {page}});
  Activities::Register(
      {.slug = "VIS_Second",
       .hubs = {page, {.list = CatalogueList::hubsMorvi, .type = "MKOR1", .icon = "crayons"}}});

  const AccessInfo& catalogue = AccessInfo::Instance();
  ASSERT_EQ(catalogue.hubsVKT45.size(), 1u);
  EXPECT_EQ(catalogue.hubsVKT45[0].orderInBook, 3);
  EXPECT_EQ(catalogue.hubsVKT45[0].activities.at(1).imgActivity, "VIS_Second");
  EXPECT_EQ(catalogue.hubsMorvi.at(0).activities.at(0).imgActivity, "crayons");
}

TEST(Activities, ThoseRegisteredInAScopeAreLetGoOfWithWhatTheyAddedWhenItEnds) {
  const Activities::ScopedRegistrations outer;
  Activities::Register({.slug = "NAT_VIS_Before", .cards = OneCard("BEFORE", 1)});
  const auto offered = [] { return Activities::GetNumberChallenges("NAT", "ES"); };
  const size_t all = Activities::All().size();
  const int before = offered();
  const size_t pages = AccessInfo::Instance().hubsVKT45.size();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const ExpectedErrors errors;
    {
      const Activities::ScopedRegistrations inner;
      // Eleven overflow a page of ten, and the featured last one goes to the front, so the end of
      // the scope has to undo both a new page and a changed order.
      for (int number = 0; number < 11; ++number)
        Activities::Register({.slug = fmt::format("NAT_VIS_Scoped_{}", number),
                              .cards = OneCard("SCOPED", 2),
                              .featured = number == 10,
                              .hubs = {{CatalogueList::hubsVKT45, "HUB_SCOPED", 2}}});
      EXPECT_EQ(offered(), before + 11);
      EXPECT_TRUE(FindCardRows("NAT_VIS_Scoped_0"));
    }
    // Registered again in the second round, as a test run twice in one process does.
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_FALSE(Activities::Find("NAT_VIS_Scoped_0"));
    EXPECT_FALSE(FindCardRows("NAT_VIS_Scoped_0"));
    EXPECT_EQ(Activities::All().size(), all);
    EXPECT_EQ(offered(), before);
    EXPECT_EQ(AccessInfo::Instance().hubsVKT45.size(), pages);
    // The one registered before, and its rows, stay.
    EXPECT_EQ(Activities::Find("NAT_VIS_Before"), Activities::All().back());
    EXPECT_TRUE(FindCardRows("NAT_VIS_Before"));
  }
}

}  // namespace
}  // namespace brinko
