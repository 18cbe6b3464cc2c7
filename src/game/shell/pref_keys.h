#pragma once

#include <string>

#include "game/shell/game_mode.h"

// Every key of the preference store, with the type of its value.
namespace bw::pref {

// Start-up and settings.
inline constexpr char kFirstRunDone[] = "1.0";         // bool
inline constexpr char kHeistsCompleteReset[] = "1.1";  // bool
inline constexpr char kDateTimeFix[] = "dateTimeFix";  // bool
inline constexpr char kVersion[] = "version";          // text
inline constexpr char kLanguage[] = "language";        // text
inline constexpr char kSound[] = "sound";              // bool
inline constexpr char kMusic[] = "music";              // bool
inline constexpr char kStaticMode[] = "staticMode";    // bool
inline constexpr char kEnergySave[] = "energySave";    // bool

// Where the player is.
inline constexpr char kSceneToLoad[] = "sceneToLoad";                        // text
inline constexpr char kLastSelectedMainScreen[] = "lastSelectedMainScreen";  // int: a MainScreen
inline constexpr char kLastGuildMasterMenu[] = "lastGuildMasterMenu";        // int
inline constexpr char kLastSelectedContract[] = "lastSelectedContract";      // int
inline constexpr char kMapPosition[] = "mapPosition";                        // float
inline constexpr char kLessonsPosition[] = "lessonsPosition";                // float

// The stores' records, each a JSON text.
inline constexpr char kHeistData[] = "heistData";
inline constexpr char kThievesData[] = "thievesData";
inline constexpr char kEquipmentData[] = "equipmentData";
inline constexpr char kChestData[] = "chestData";
inline constexpr char kTreasureData[] = "treasureData";
inline constexpr char kTreasureItems[] = "treasureItems";
inline constexpr char kStolenGoodsData[] = "stolenGoodsData";
inline constexpr char kStolenGoodCollectionData[] = "stolenGoodCollectionData";
inline constexpr char kStatisticsData[] = "statisticsData";
// Where the text of a record that could not be read is put aside.
inline std::string Damaged(const std::string& key) { return key + ".damaged"; }

// Progress.
inline constexpr char kTotalWins[] = "totalWins";                            // int
inline constexpr char kHeistsComplete[] = "heistsComplete";                  // text
inline constexpr char kDailysWonInARow[] = "dailysWonInARow";                // int
inline constexpr char kRateCounter[] = "rateCounter";                        // int
inline constexpr char kSelectedEquipmentCards[] = "selectedEquipmentCards";  // text: a loadout
inline constexpr char kSelectedThiefCard[] = "selectedThiefCard";
inline constexpr char kTutorialDone[] = "tutorialDone";                            // bool
inline constexpr char kFirstIntroDone[] = "firstIntroDone";                        // bool
inline constexpr char kFirstGameDone[] = "firstGameDone";                          // bool
inline constexpr char kFirstChestDone[] = "firstChestDone";                        // bool
inline constexpr char kContractTutDone[] = "contractTutDone";                      // bool
inline constexpr char kHasShownMiniTutShadowStep[] = "hasShownMiniTutShadowStep";  // bool

// The heist being played.
inline constexpr char kGameMode[] = "gameMode";                // text: see game_mode.h
inline constexpr char kGameActive[] = "gameActive";            // bool
inline constexpr char kLastHeistID[] = "lastHeistID";          // int
inline constexpr char kShadowOilActive[] = "shadowOilActive";  // bool
inline constexpr char kCurrentLesson[] = "currentLesson";      // int
inline constexpr char kIsLesson[] = "isLesson";                // bool

inline std::string PerHeist(const char* prefix, GameMode mode, int heistID) {
  return prefix + ToString(mode) + std::to_string(heistID);
}
inline std::string HasGameState(GameMode mode, int heistID) { return PerHeist("hasGameState", mode, heistID); }  // bool
inline std::string GameState(GameMode mode, int heistID) { return PerHeist("gameState", mode, heistID); }        // JSON
inline std::string HighscoreTable(GameMode mode, int heistID) {
  return PerHeist("highscoreTable", mode, heistID);
}  // JSON

// The daily heist and the contracts.
inline constexpr char kFixedDailyTime[] = "fixedDailyTime";                    // text: a date and time
inline constexpr char kHasDoneDailyDeck[] = "hasDoneDailyDeck";                // bool
inline constexpr char kDailyDeck[] = "dailyDeck";                              // JSON
inline constexpr char kCurrentContracts[] = "currentContracts";                // JSON
inline constexpr char kCurrentContractID[] = "currentContractID";              // int
inline constexpr char kContractDeck[] = "contractDeck";                        // JSON
inline constexpr char kContractEquipment[] = "contractEquipment";              // bool
inline constexpr char kContractHighscoreBackup[] = "contractHighscoreBackup";  // JSON

// Online.
inline constexpr char kUserID[] = "ID";
inline constexpr char kUsername[] = "username";                                     // text
inline constexpr char kAutoLoginIsDisabled[] = "autoLoginIsDisabled";               // bool
inline constexpr char kHighscoreSyncDatabase[] = "HighscoreSyncDatabase";           // JSON
inline constexpr char kCrossPromoLastConfigETag[] = "crosspromo_last_config_etag";  // text
inline constexpr char kCrossPromoLastShownVersion[] = "crosspromo_last_shown_version";

// Written at the first start and read by nothing.
inline constexpr char kAuthBefore[] = "authBefore";                            // bool
inline constexpr char kAndroidDisableAutoLogin[] = "androidDisableAutoLogin";  // bool
inline std::string HighscoreSynched(int castle) { return "highscoreSynchedForHeistWithID" + std::to_string(castle); }

}  // namespace bw::pref
