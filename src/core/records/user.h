#pragma once

#include <string>
#include <vector>

#include "core/records/children.h"

namespace brinko {

/// An account. Its JSON form is that of the account file, not the backend's.
struct User {
  /// The session token. It is no part of the JSON form and must never be logged.
  std::string jwt;
  std::string id;
  std::string name;
  std::string first_name;
  std::string last_name;
  std::string email;
  /// "Parent" or "School".
  std::string typeUser;
  bool confirmed = false;
  std::string confirmedAt;
  std::string created_at;
  std::string updated_at;
  bool marketingEmails = false;
  bool weeklyReports = false;
  std::string locale;
  std::string locale2;
  int childrenCount = 0;
  /// Of a school account: "user", "unique_account", "observer" or "coordinator".
  std::string role;
  std::string logo_url;
  std::string app_role;
  std::string app_country;
  std::vector<std::string> visited_experiences;
  /// The names of a school's partner workbooks. Not stored.
  std::vector<std::string> tintaro_books;

  void Fields(JsonFields& field);
};

struct Parent final : User {
  /// Those that the backend lists, and those whose creation is still queued.
  std::vector<Children> childrens;
  /// The names of the products that the account holds. Not stored.
  std::vector<std::string> itemsEnabled;

  void Fields(JsonFields& field);
};

struct SchoolUniqueAccount final : User {};

/// As the backend's sign-up and parent update take them.
struct Preferences {
  std::string locale;
  std::string locale2;
  bool receive_marketing_emails = false;
  bool receive_weekly_reports = false;

  void Fields(JsonFields& field);
};

struct User_Attributes {
  Preferences preferences;

  void Fields(JsonFields& field);
};

}  // namespace brinko
