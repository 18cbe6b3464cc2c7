/*
 * Compares this device's progress with the cloud copy and moves the save whichever way the request
 * allows. Launch and save requests both set currentRequestState and start a synchronisation; the
 * answer arrives in OnSynchronizeComplete, which reads that state to choose between uploading and
 * offering a download. An upload synchronises once more with the state set to requestNone, so its
 * own answer starts nothing new. A download waits for the main scene and the player's consent
 * before LoadCloudSave overwrites the local stores.
 */
#include "game/online/cloud_save_manager.h"

#include <fmt/format.h>

#include "engine/platform/calendar.h"
#include "engine/platform/cloud_store.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/dialogs.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/record.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

CloudStore& Cloud() { return CloudStore::Current(); }

// An empty text leaves the device's record as it is.
template <class Store, class Record>
void Restore(Record Store::* record, const std::string& text) {
  if (text.empty()) return;
  Store& store = *Store::Instance;
  store.*record = FromJson<Record>(text).value();
  store.Save();
}

}  // namespace

// Connected while enabled and disconnected in OnDisable, so a disabled manager gets no answers.
void CloudSaveManager::OnEnable() {
  Cloud().synchronized.Connect(*this, [this](bool hasSucceeded) { OnSynchronizeComplete(hasSucceeded); });
}

void CloudSaveManager::OnDisable() { Cloud().synchronized.Disconnect(*this); }

Routine CloudSaveManager::CoCompareAtLaunch() {
  co_await Seconds{1.0f};
  // The state must be set before Synchronize, because the handler tells from it what the answer is
  // for.
  currentRequestState = CloudRequestState::requestInit;
  Cloud().Synchronize();
}

void CloudSaveManager::SaveCloudState() {
  Log("Request cloud save");
  currentRequestState = CloudRequestState::requestSave;
  Cloud().Synchronize();
}

void CloudSaveManager::OnSynchronizeComplete(bool hasSucceeded) {
  Log(fmt::format("Received synchronize finish callback.\nStatus: {}", hasSucceeded ? "True" : "False"));
  // A failed synchronisation and a missing text end the same way: nothing is compared or uploaded,
  // and the pending request state stays as it was.
  const std::optional<std::string> text = hasSucceeded ? Cloud().GetString(cloudSaveKey) : std::nullopt;
  if (!text) return Log("Cloud Save sync failed.");
  if (const auto cloud = FromJson<CloudSaveState>(*text)) {
    if (currentRequestState == CloudRequestState::requestSave) return RequestSave(*cloud);
    if (currentRequestState == CloudRequestState::requestInit) return RequestInit(*cloud);
  }
  // Only an answer to our own upload finds nothing pending; whatever went wrong with that, doing it again would loop.
  if (currentRequestState == CloudRequestState::requestNone) return;
  // Text that is there but cannot be read is put aside before the upload replaces it. If that
  // fails, the upload is dropped, so the unreadable copy is not overwritten.
  if (!text->empty() && !Cloud().PutAside(cloudSaveKey)) return Log("Cloud Save sync failed.");
  Log(fmt::format("no Data found for {}\nSave initial Save", cloudSaveKey));
  Upload();
}

std::strong_ordering CloudSaveManager::CompareWith(const CloudSaveState& cloud) const {
  const int local = GetCurrentStateProgress();
  Log(fmt::format("Compare progress for local/cloud: {}/{}", local, cloud.progress));
  return local <=> cloud.progress;
}

// Uploads on a strictly higher number only: 42 here against 40 in the cloud uploads, 40 against 40
// does not.
void CloudSaveManager::RequestSave(const CloudSaveState& cloud) {
  if (CompareWith(cloud) > 0) Upload();
}

void CloudSaveManager::RequestInit(const CloudSaveState& cloud) {
  // A tie counts as up to date, so the player is asked only when the cloud is strictly ahead.
  if (CompareWith(cloud) >= 0) return;
  // Cleared before the wait, so a synchronisation that finishes meanwhile does not bring up a
  // second offer.
  currentRequestState = CloudRequestState::requestNone;
  StartRoutine(CoWaitForCloudLoad(cloud));
}

void CloudSaveManager::Upload() {
  // Reset before Synchronize, or the answer to this upload would be handled as another request.
  currentRequestState = CloudRequestState::requestNone;
  const std::string text = ToJson(GetCurrentSave());
  Log(text);
  Cloud().SetString(cloudSaveKey, text);
  Cloud().Synchronize();
}

// Takes the save by value, because the handler's own copy is gone long before the main scene
// opens. The button's callback captures a further copy for the time the alert is up.
Routine CloudSaveManager::CoWaitForCloudLoad(CloudSaveState cloud) {
  co_await Until{[] { return LoadManager::Instance->GetCurrentScene() == scene::kMain; }};
  const auto load = [this, cloud] {
    Log("Yes button clicked");
    LoadCloudSave(cloud);
  };
  ShowAlert({Translate("button.cloudsave"),
             Translate("cloud.load.android"),
             {{Translate("button.yes"), "Yes", load, this},
              {Translate("button.no"), "No", [] { Log("Cancel button clicked"); }}}});
}

// Adds the progress of three stores to the total wins: 4 + 3 + 2 and 30 wins make 39. The wins are
// added with saturation, so a huge total stops at the limit instead of wrapping to a negative
// number that would lose the comparison.
int CloudSaveManager::GetCurrentStateProgress() const {
  const int unlocked = HeistDataManager::Instance->GetProgress() + EquipmentDataManager::Instance->GetProgress() +
                       ThiefDataManager::Instance->GetProgress();
  return SaturatingAdd(unlocked, Prefs().GetInt(pref::kTotalWins));
}

// The progress stored here comes from the same method that CompareWith uses, so the numbers of two
// devices can be compared directly.
CloudSaveState CloudSaveManager::GetCurrentSave() const {
  Log("Request Current save State");
  return {.date = Calendar::Now().ToString(),
          .progress = GetCurrentStateProgress(),
          .version = Prefs().GetString(pref::kVersion),
          .totalWins = Prefs().GetInt(pref::kTotalWins),
          .tutorialDone = Prefs().GetBool(pref::kTutorialDone),
          .heistsComplete = Prefs().GetString(pref::kHeistsComplete),
          .heistDataJSON = ToJson(HeistDataManager::Instance->heists),
          .equipmentDataJSON = ToJson(EquipmentDataManager::Instance->equipment),
          .thiefDataJSON = ToJson(ThiefDataManager::Instance->thieves),
          .chestDataJSON = ToJson(ChestDataManager::Instance->chests),
          .stolenGoodsDataJSON = ToJson(StolenGoodsManager::Instance->stolenGoods),
          .stolenGoodsCollectionJSON = ToJson(StolenGoodsManager::Instance->stolenGoodCollection)};
}

// The preferences and stores are written before the scene changes, so the main screen is built
// from the loaded progress. An empty store text keeps the local record, which can leave a mixture
// of both saves.
void CloudSaveManager::LoadCloudSave(const CloudSaveState& cloudSaveState) {
  Log("Loading cloud save.");
  Prefs().SetInt(pref::kTotalWins, cloudSaveState.totalWins);
  Prefs().SetBool(pref::kTutorialDone, cloudSaveState.tutorialDone);
  Prefs().SetString(pref::kHeistsComplete, cloudSaveState.heistsComplete);
  Restore(&HeistDataManager::heists, cloudSaveState.heistDataJSON);
  Restore(&EquipmentDataManager::equipment, cloudSaveState.equipmentDataJSON);
  Restore(&ChestDataManager::chests, cloudSaveState.chestDataJSON);
  Restore(&StolenGoodsManager::stolenGoods, cloudSaveState.stolenGoodsDataJSON);
  Restore(&StolenGoodsManager::stolenGoodCollection, cloudSaveState.stolenGoodsCollectionJSON);
  RememberMainScreen(MainScreen::Map);
  Prefs().Save();
  LoadManager::Instance->ChangeScene(scene::kMain);
}

}  // namespace bw
