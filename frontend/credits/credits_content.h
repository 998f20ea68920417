#pragma once
// What the credits page says: the game's version, its two makers with their roles and
// social handles, what it is built with, where its sounds come from, and its rights notice.
// "#" breaks a line; the two empty lines before the title line leave room for the page's
// marks.

#include <string_view>

namespace frontend::credits {

inline constexpr std::string_view kVersion = "V 1.2.0";

inline constexpr std::string_view kFirstMaker = "MIRA KOVAC";
inline constexpr std::string_view kFirstRole = "DEVELOPMENT & GRAPHICS";
inline constexpr std::string_view kFirstHandle = "@MIRAMAKESGAMES";

inline constexpr std::string_view kSecondMaker = "TEO BRANDT";
// Four empty lines leave room for the second maker's link button.
inline constexpr std::string_view kSecondRole = "LEVEL DESIGN#####SOUND & MUSIC#TESTED BY FRIENDS";
inline constexpr std::string_view kSecondHandle = "@TEOBUILDSLEVELS";

inline constexpr std::string_view kToolsTitle = "TOOLS";
inline constexpr std::string_view kTools = "SDL2 - zlib licence#GoogleTest - BSD-3#Benchmark - Apache 2.0";

inline constexpr std::string_view kSoundTitle = "SOUND FX";
inline constexpr std::string_view kSounds =
    "Every sound and tune#is synthesised by the#game as it plays##ZORBEL HOP BY HOPLIGHT#2026 ALL RIGHTS "
    "RESERVED";

}  // namespace frontend::credits
