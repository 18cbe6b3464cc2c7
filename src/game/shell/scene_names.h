/*
 * Names the scenes in one place, so that code which opens them shares one spelling and a mistyped
 * constant fails to compile.
 */
#pragma once

namespace bw::scene {

inline constexpr char kSplash[] = "SplashScene";
inline constexpr char kIntro[] = "IntroScene";
inline constexpr char kLoad[] = "LoadScene";
inline constexpr char kMain[] = "MainScene";
inline constexpr char kMap[] = "MapScene";
inline constexpr char kGame[] = "GameScene";
inline constexpr char kLessons[] = "LessonsScene";
inline constexpr char kGuildMaster[] = "GuildMasterScene";
inline constexpr char kHideout[] = "HideoutScene";
inline constexpr char kVault[] = "VaultScene";

}  // namespace bw::scene
