/*
 * Plays several devices against one shared cloud folder and checks when the save in it is offered,
 * loaded, replaced or left alone. A device is a new profile pointed at that folder, so the cloud
 * file is what links one device to the next. The comparison at launch ends either in an offer,
 * seen as an open alert, or in the device's own state being written to the cloud.
 */
#include "engine/platform/files.h"
#include "engine/ui/dialogs.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/record.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"

namespace bw {
namespace {

class CloudSaveTest : public GameTest {
 protected:
  // Another device of the same account, at its main menu after the comparison at launch.
  void NewDevice(int wins = 0) {
    NewProfile({.game = {.cloudDir = cloud.path()}});
    Prefs().SetInt(pref::kTotalWins, wins);
    game->GoToScene(scene::kMain);
    game->Wait(1.2);
  }
  void Upload() {
    CloudSaveManager::Instance->SaveCloudState();
    game->Step(3);
  }
  // Either value() throws when the file is missing or does not parse, so a test cannot go on with
  // a default state.
  CloudSaveState InCloud() const { return FromJson<CloudSaveState>(ReadFile(file).value()).value(); }
  static bool IsOffered() { return Dialogs::Current().isAlertOpen(); }

  TempFolder cloud;
  // Built from cloud, so it must stay declared after it.
  const std::filesystem::path file = cloud.path() / "BrasswickCloudSave";
};

TEST_F(CloudSaveTest, ProgressFromOneProfileIsOfferedAndLoadedOnASecond) {
  NewDevice();
  // One change goes into each kind of data, so that a record left out of the upload or the load
  // shows in the comparison at the end.
  Prefs().SetInt(pref::kTotalWins, 12);
  Prefs().SetBool(pref::kTutorialDone, true);
  Prefs().SetString(pref::kHeistsComplete, "1,1,0,0,0");
  HeistDataManager::Instance->GetCurrentHeist(1).isUnlocked = true;
  EquipmentDataManager::Instance->equipment.equipmentCards[5].isUnlocked = true;
  ChestDataManager::Instance->inventory()[2].hasChest = true;
  StolenGoodsManager::Instance->Add(9, 1);
  ThiefDataManager::Instance->thieves.thief[3].selectedEquipmentCards = "5";
  Upload();
  CloudSaveState expected = CloudSaveManager::Instance->GetCurrentSave();

  NewDevice();
  const std::string ownThieves = CloudSaveManager::Instance->GetCurrentSave().thiefDataJSON;
  // Without this difference, the later check that the thieves stay the device's own would prove
  // nothing.
  EXPECT_NE(expected.thiefDataJSON, ownThieves);
  game->PressWhenReady("Yes");
  game->WaitForScene(scene::kMain);
  game->PressWhenReady("Map");

  // A kill keeps just what has been saved, so the loaded progress must have been saved by the load
  // itself.
  game->Relaunch(Driver::Exit::Killed);
  game->GoToScene(scene::kMain);
  game->Wait(1.2);
  EXPECT_FALSE(IsOffered());
  const CloudSaveState loaded = CloudSaveManager::Instance->GetCurrentSave();
  expected.date = loaded.date;
  expected.thiefDataJSON = ownThieves;
  EXPECT_EQ(ToJson(loaded), ToJson(expected));
}

TEST_F(CloudSaveTest, ADeclinedOfferChangesNeitherSideUntilTheDeviceIsAhead) {
  NewDevice(5);
  const std::string first = ReadFile(file).value();
  NewDevice(4);
  game->PressWhenReady("No");
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 4);
  // The check at the top of a turn sees the upload of the turn before. After 4 and after 5 the
  // cloud still holds the first text, so a tie does not replace it; 6 against 5 does.
  for (const int wins : {4, 5, 6}) {
    EXPECT_EQ(ReadFile(file), first);
    Prefs().SetInt(pref::kTotalWins, wins);
    Upload();
    EXPECT_FALSE(IsOffered());
  }
  EXPECT_EQ(InCloud().totalWins, 6);
}

TEST_F(CloudSaveTest, TheOfferWaitsForTheMainSceneAndAnEmptyRecordLeavesTheDevicesOwn) {
  NewDevice(5);
  CloudSaveState state = InCloud();
  state.chestDataJSON.clear();
  ASSERT_TRUE(WriteFile(file, ToJson(state)));

  NewProfile({.game = {.cloudDir = cloud.path()}});
  game->Start();
  game->Wait(3);
  EXPECT_FALSE(IsOffered());
  // The cloud's chest record is now an empty string, so accepting the offer must leave this chest
  // in its slot while the wins still go from 0 to 5.
  ChestDataManager::Instance->workSlot().hasChest = true;
  game->GoToScene(scene::kMain);
  game->PressWhenReady("Yes");
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 5);
  EXPECT_TRUE(ChestDataManager::Instance->workSlot().hasChest);
}

TEST_F(CloudSaveTest, AnUnreadableCopyIsKeptAsideAndReplacedNeverOffered) {
  // Copies that keep these fifty wins look far ahead of a device with one, so a damaged copy taken
  // as sound would be offered.
  NewDevice(50);
  const CloudSaveState sound = InCloud();
  const auto with = [&](auto CloudSaveState::* member, auto value) {
    CloudSaveState state = sound;
    state.*member = value;
    return ToJson(state);
  };
  const std::vector<std::string> hostile{
      "<html>",
      ToJson(sound).substr(0, 900),
      std::string(100'000, '['),
      R"({"progress":"many"})",
      with(&CloudSaveState::totalWins, -1),
      with(&CloudSaveState::heistDataJSON, R"({"heist":[]})"),
      with(&CloudSaveState::equipmentDataJSON, "null"),
      with(&CloudSaveState::stolenGoodsCollectionJSON, "{"),
  };
  int keptAside = 0;
  for (const std::string& text : hostile) {
    SCOPED_TRACE(keptAside);
    ASSERT_TRUE(WriteFile(file, text));
    NewDevice(1);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(InCloud().totalWins, 1);
    // The copies lie in the cloud folder and outlast each profile, so their numbers run on from 1
    // to 8. Comparing inside EXPECT_TRUE keeps a text of 100,000 characters out of a failure
    // message.
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(++keptAside)) == text);
  }
}

TEST_F(CloudSaveTest, ACloudThatCannotBeGotAtIsLeftAloneAndTriedAgain) {
  // A folder in the file's place makes reading and writing fail without there being a damaged copy
  // to set aside.
  std::filesystem::create_directory(file);
  NewDevice(3);
  Upload();
  EXPECT_TRUE(std::filesystem::is_directory(file));
  std::filesystem::remove(file);
  Upload();
  EXPECT_EQ(InCloud().totalWins, 3);
}

}  // namespace
}  // namespace bw
