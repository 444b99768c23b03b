/*
 * Lists the fields of an account as it is stored, and those of the preferences.
 */
#include "core/records/user.h"

#include "platform/storage/json_record.h"

namespace brinko {

// A new member is stored only once it is listed here.
void User::Fields(JsonFields& field) {
  field("id", id);
  field("name", name);
  field("first_name", first_name);
  field("last_name", last_name);
  field("email", email);
  field("typeUser", typeUser);
  field("confirmed", confirmed);
  field("confirmedAt", confirmedAt);
  field("created_at", created_at);
  field("updated_at", updated_at);
  field("marketingEmails", marketingEmails);
  field("weeklyReports", weeklyReports);
  field("locale", locale);
  field("locale2", locale2);
  field("childrenCount", childrenCount);
  field("role", role);
  field("logo_url", logo_url);
  field("app_role", app_role);
  field("app_country", app_country);
  field("visited_experiences", visited_experiences);
}

// The fields of User go into the same object, so the children sit beside them and not a level
// deeper. The method is not virtual: called through a User reference, it leaves the children out.
void Parent::Fields(JsonFields& field) {
  User::Fields(field);
  field("childrens", childrens);
}

void Preferences::Fields(JsonFields& field) {
  field("locale", locale);
  field("locale2", locale2);
  field("receive_marketing_emails", receive_marketing_emails);
  field("receive_weekly_reports", receive_weekly_reports);
}

void User_Attributes::Fields(JsonFields& field) {
  field("preferences", preferences);
}

}  // namespace brinko
