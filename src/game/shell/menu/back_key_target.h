#pragma once

namespace bw {

// The names that menus give their root objects so that the back key finds them.
namespace menu_name {
inline constexpr char kSettings[] = "SettingsMenu";
inline constexpr char kDailyResult[] = "DailyResultMenu";
inline constexpr char kUsername[] = "UsernameMenu";
inline constexpr char kLogin[] = "GPLoginMenu";
inline constexpr char kCrossPromo[] = "CrossPromoUI";
inline constexpr char kContractHighscore[] = "ContractHighscoreMenu";
inline constexpr char kGuildMaster[] = "GuildMaster";
inline constexpr char kPause[] = "PauseMenu";
inline constexpr char kResult[] = "ResultMenu";
}  // namespace menu_name

// The controller on an object of one of those names.
class BackKeyTarget {
 public:
  virtual void OnBackKey() = 0;

 protected:
  ~BackKeyTarget() = default;
};

}  // namespace bw
