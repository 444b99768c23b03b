#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace brinko {
class Object;
template <class T>
class Ref;
}  // namespace brinko

namespace brinko::drive {

class AppDriver;

/// One way in which the shelf, the account's country and the edition make the camera read the
/// printed pages.
struct Reading {
  /// As the shelf files it: "WYJ11", "w11s", "MKOR1".
  std::string product;
  std::string country = "CL";
  bool regional = false;
};

void PrintTo(const Reading& reading, std::ostream* out);
std::string NameOfReading(const testing::TestParamInfo<Reading>& info);

/// Every product of the shelf's two lines but our own, where it is offered, and again in each
/// country and edition that changes its pages.
std::vector<Reading> Readings();

/// Waits for the main scene, then chooses the reading's product in its country and edition.
void OpenOnTheShelf(AppDriver& app, const Reading& reading);
void ChooseReading(AppDriver& app, const Reading& reading);
/// The targets of the product chosen, each once.
std::vector<std::string> TargetsOfTheProduct();
/// Shows the target alone, through the tracker, until what it brings has loaded, and a second
/// more: what it brought, or absent when the tracker did not find it. A target whose scene stands
/// up from it, as from a picture on a screen, is shown standing.
Ref<Object> ShowUntilLoaded(AppDriver& app, const std::string& target);
/// The camera sees nothing for long enough that all content has gone.
void LookAway(AppDriver& app);

}  // namespace brinko::drive
