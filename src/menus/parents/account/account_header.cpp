/*
 * Builds the card at the top of the account list. The text lines are collected first, because the
 * card's height depends on their number, and are then laid out from the top down. The picture
 * comes last: a built-in one, over which a school's own logo is loaded if its address is http or
 * https.
 */
#include "menus/parents/account/account_header.h"

#include "core/data_controller.h"
#include "core/texts.h"
#include "menus/parents/menu_rows.h"
#include "menus/shelf/ui_image_download.h"
#include "platform/base/strings.h"

namespace brinko {
namespace {

using namespace theme;

constexpr std::string_view kRoles[] = {"coordinator", "representative", "teacher", "observer"};

// Only a listed role becomes a key, as "teacher" becomes "ui_teacher". Another value, or an empty
// one, gets the text for a unique account instead of a key that may not exist.
Text RoleText(const std::string& role) {
  return Texts::GetTextUI(std::ranges::count(kRoles, role) > 0 ? "ui_" + role
                                                               : "ui_unique_account");
}

/// The address is the server's word, so nothing of it may steer where the file goes.
std::string LogoFileName(std::string_view url) {
  // An address that ends in "/logos/a/b.png" gives "logo_a_b_png". The cut at 120 characters
  // bounds the name's length.
  std::string name = "logo_" + Split(url, "/logos/").back().substr(0, 120);
  // The unsigned parameter matters: isalnum is undefined for negative values, which a plain char
  // may hold.
  std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

}  // namespace

void AddAccountHeader(Object& list) {
  const User& account = DataController::Account();
  const bool school = DataController::IsASchool();
  std::vector<Text> details = {account.email};
  if (school) {
    const std::string person = Trim(account.first_name + " " + account.last_name);
    // Left out when it would only repeat the account's name.
    if (!person.empty() && !Contains(person, account.name)) details.emplace_back(person);
    details.push_back(RoleText(account.role));
  }

  constexpr float kLine = 11;
  const float height = 33 + kLine * Count(details);
  Object& header = MenuRows::AddCard(list, "AccountHeader", height);
  const auto addLine = [&](const char* name, const Text& text, float dy, const LabelStyle& style) {
    Label& label =
        AddLabel(header, name, text, MenuRows::Between(46, 6, style.size * 1.4f, dy), style);
    label.wrap = label.richText = false;
  };
  // Offsets count from the card's centre. With three details the height is 33 + 33 = 66, the name
  // sits at 17 and the details at 4, -7 and -18.
  float dy = height / 2 - 16;
  addLine("Name", account.name, dy, MenuRows::kName);
  dy -= 2;
  for (const Text& detail : details) {
    addLine("Detail", detail, dy -= kLine, MenuRows::kDetail);
  }

  Image& logo = AddPicture(header, "Logo", Picture(school ? "UI/Menu/school" : "UI/Menu/family"),
                           MenuRows::AtLeft(23, 32));
  const std::string& url = account.logo_url;
  if (school && (url.starts_with("https://") || url.starts_with("http://"))) {
    UIImageDownload::AddTo(logo).LoadImgByUrl(
        {.url = url, .nameFile = LogoFileName(url), .refreshAlwaysInternet = true});
  }
}

}  // namespace brinko
