#pragma once
// Every identifier and address the game hands to an outside service, in one place, so a
// release build fills them in here and nowhere else. The values are placeholders.

#include <array>
#include <string_view>

#include "services/platform/platform.h"

namespace services::build_settings {

// Rewarded video: the application and the zone of the results-screen video, the game's
// `AppId` and `RewardZoneId`; iOS has its own pair, every other platform shares one.
struct VideoIds {
  std::string_view app_id;
  std::string_view reward_zone_id;
};
inline constexpr VideoIds kVideoIos{"placeholder-ios-app-id", "placeholder-ios-reward-zone-id"};
inline constexpr VideoIds kVideoOther{"placeholder-app-id", "placeholder-reward-zone-id"};

constexpr VideoIds video_ids(OsGroup os) {
  return os == kOsIos ? kVideoIos : kVideoOther;
}

// Leaderboard and achievements: the game's own names serve on iOS and the desktop; the
// Android game service knows each by an identifier of its own.
struct ServiceId {
  std::string_view id;
  std::string_view android_id;
};
inline constexpr ServiceId kBestDistanceBoard{"ZPLB", "placeholder-android-leaderboard-ZPLB"};
inline constexpr std::array<ServiceId, 7> kAchievements{{
    {"100M", "placeholder-android-achievement-100M"},
    {"200M", "placeholder-android-achievement-200M"},
    {"300M", "placeholder-android-achievement-300M"},
    {"400M", "placeholder-android-achievement-400M"},
    {"Char10", "placeholder-android-achievement-Char10"},
    {"Char20", "placeholder-android-achievement-Char20"},
    {"Char30", "placeholder-android-achievement-Char30"},
}};

constexpr std::string_view for_platform(const ServiceId& s, OsGroup os) {
  return os == kOsAndroid ? s.android_id : s.id;
}
constexpr std::string_view leaderboard_id(OsGroup os) {
  return for_platform(kBestDistanceBoard, os);
}
// The identifier of the achievement the game calls `name` on platform `os`; a name that is
// not listed above goes out as it is.
constexpr std::string_view achievement_id(std::string_view name, OsGroup os) {
  for (const auto& a : kAchievements) {
    if (a.id == name) return for_platform(a, os);
  }
  return name;
}

// The store page where the game is rated: one for Android, one for every other platform.
inline constexpr std::string_view kStorePageAndroid = "https://example.com/zorbel-hop/store/android";
inline constexpr std::string_view kStorePageOther = "https://example.com/zorbel-hop/store/ios";
constexpr std::string_view store_page(OsGroup os) {
  return os == kOsAndroid ? kStorePageAndroid : kStorePageOther;
}

inline constexpr std::string_view kPrivacyPolicyPage = "https://example.com/zorbel-hop/privacy";
inline constexpr std::string_view kSupportPage = "https://example.com/zorbel-hop/support";
// The developers' social pages, opened from the credits by `obj_t_vindo` and `obj_t_gulm`.
inline constexpr std::string_view kFirstDeveloperPage = "https://example.com/zorbel-hop/developer-1";
inline constexpr std::string_view kSecondDeveloperPage = "https://example.com/zorbel-hop/developer-2";
// The game's home page, the link of every share.
inline constexpr std::string_view kHomePage = "https://example.com/zorbel-hop/";

}  // namespace services::build_settings
