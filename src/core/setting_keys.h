#pragma once

// The keys of `Settings` that more than one folder reads or writes. An absent number is 0 and an
// absent text is empty.
namespace brinko::SettingKeys {

/// "PARENT" or "SCHOOL".
inline constexpr char USER_TYPE[] = "USER_TYPE";
/// 1 while someone is signed in.
inline constexpr char LOGGED_USER[] = "LOGED_USER";
/// 1 from a login to the end of its first synchronisation.
inline constexpr char PRE_LOGIN_USER[] = "PRE_LOGIN_USER";
inline constexpr char ROLE_PROFILE_SIGNUP[] = "ROLE_PROFILE_SIGNUP";
/// Empty means that it is to be detected.
inline constexpr char LANGUAGE[] = "LANGUAGE";
inline constexpr char COUNTRY[] = "COUNTRY";

// The ids of who is playing.
inline constexpr char CHILD_SET[] = "CHILD_SET";
inline constexpr char LEVEL_SET[] = "LEVEL_SET";
inline constexpr char COURSE_SET[] = "COURSE_SET";

// Names of the enumerators in modes.h.
inline constexpr char TYPE_APP[] = "TYPE_APP";
inline constexpr char SELECTED_MODE_APP[] = "SELECTED_MODE_APP";
inline constexpr char MODE_AR[] = "MODE_AR";
inline constexpr char MODE_DW[] = "MODE_DW";
inline constexpr char MODE_TQ[] = "MODE_TQ";
inline constexpr char MODE_MORVI[] = "MODE_MORVI";
// The variant of the chosen workbook or art product.
inline constexpr char MODE_TQ_SECONDARY[] = "MODE_TQ_SECONDARY";
inline constexpr char MODE_MORVI_SECONDARY[] = "MODE_MORVI_SECONDARY";

// Switches: 1 is on and 2 is off. Unset, all are on but the sight words.
inline constexpr char SOUND_BACKGROUND[] = "SOUND_BACKGROUND";
inline constexpr char SIGHT_WORD[] = "SIGHT_WORD";
inline constexpr char BREAK_TIME_ACTIVED[] = "BREAK_TIME_ACTIVED";
inline constexpr char CONTINUE_ACTIVITY_ACTIVED[] = "CONTINUE_ACTIVITY_ACTIVED";

/// 2 for the front camera.
inline constexpr char CAMERA_MODE[] = "CAMERA_MODE";
inline constexpr char IN_BREAK_TIME[] = "IN_BREAK_TIME";
/// Seconds; 0 stands for the default.
inline constexpr char SCREEN_TIME_LIMIT[] = "SCREEN_TIME_LIMIT";
/// Followed by a child's id: the seconds that the child has used.
inline constexpr char SCREEN_TIME[] = "SCREEN_TIME";
/// The newest version that the user was told of, and how often they put it off.
inline constexpr char CHECK_VERSION[] = "CHECK_VERSION";
inline constexpr char CHECK_VERSION_TIMES[] = "CHECK_VERSION_TIMES";
inline constexpr char HUB_ENTER[] = "HUB_ENTER";
inline constexpr char FCM_ENABLE[] = "FCM_ENABLE";

// 1 once the thing has been seen or answered.
inline constexpr char FIRST_OPEN[] = "FIRST_OPEN";
inline constexpr char FIRST_TIME[] = "FIRST_TIME";
inline constexpr char FIRSTTIME_CONTENT_VIEW_1[] = "FIRSTTIME_CONTENT_VIEW_1";
inline constexpr char NOTIFICATION_FIRST_TIME[] = "NOTIFICATION_FIRST_TIME";
inline constexpr char MSG_AR_ADVICE[] = "MSG_AR_ADVICE";
inline constexpr char FOCUS_B1PS[] = "FOCUS_B1PS";
inline constexpr char FOCUS_B2WA[] = "FOCUS_B2WA";
inline constexpr char FIRST_TIME_MDUP1[] = "FIRST_TIME_MDUP1";

/// Who paints the frames: "processor" where it can, or "gl" alone, for a graphics driver that
/// misreports what it is; empty to go by what GL names itself (`Frame::ChoosePainter`).
inline constexpr char PAINTER[] = "PAINTER";

}  // namespace brinko::SettingKeys
