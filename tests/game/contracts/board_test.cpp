/*
 * Pins down how the contract board picks, stores and renews its offers. Offers starts the game if
 * needed, waits until the board is generated and returns each slot as text, so a test first sets
 * the clock, the server's faults or the stored record and then compares the result with the offers
 * of one known day. The remaining tests call the schedule, the renewal and the price parser
 * directly.
 */
#include "game/frontend/contracts/contract_price.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "online_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

class ContractBoard : public OnlineTest {
 protected:
  static std::vector<Contract>& Slots() { return ContractsManager::Instance->currentContracts.contracts; }

  // As "thief price".
  std::vector<std::string> Offers() {
    if (!game->isStarted()) game->Start();
    EXPECT_TRUE(game->WaitUntil([] { return ContractsManager::Instance->hasGenerated(); }));
    std::vector<std::string> offers;
    for (const Contract& slot : Slots()) offers.push_back(std::to_string(slot.thiefID) + ' ' + slot.unlockRequirement);
    return offers;
  }

  const DateTime kKnownDay{2024, 3, 17, 12};
  const std::vector<std::string> kKnownOffers{"6 35,1", "8 10,0", "9 20,3"};
};

TEST(ContractSchedule, IsTheSameOnEveryDevice) {
  const auto on = ContractsManager::GeneratePossibleContracts;
  EXPECT_THAT(on({2024, 3, 1}), ElementsAre(9, 3, 2));
  EXPECT_THAT(on({2024, 3, 2}), ElementsAre(8, 6, 4));
  EXPECT_THAT(on({2024, 3, 3}), ElementsAre(5, 7, 10));
  EXPECT_THAT(on({2024, 3, 4}), ElementsAre(1, 4, 2));
  EXPECT_THAT(on({2024, 12, 1}), ElementsAre(2, 10, 1));
}

TEST_F(ContractBoard, FollowsTheServersDayAndStoresItsOffers) {
  serverNow = kKnownDay;
  EXPECT_EQ(Offers(), kKnownOffers);
  // The pattern has to match the whole record: the dots leave hours and minutes open, and the tail
  // covers the other slots.
  EXPECT_THAT(
      Prefs().GetString(pref::kCurrentContracts),
      testing::MatchesRegex(R"(\{"contracts":\[\{"creationDate":"2024-03-17 ..:..:00","thiefID":6,)"
                            R"("isUnlocked":false,"unlockRequirement":"35,1","endDate":null,"unlockDate":null\}.*)"));
}

TEST_F(ContractBoard, FollowsTheDevicesDayWhenTheServerFails) {
  for (const ServerFault fault : kServerFaults) {
    Join({.now = kKnownDay});
    Break("/time.php", fault);
    EXPECT_EQ(Offers(), kKnownOffers) << fault;
  }
}

TEST_F(ContractBoard, ReplacesExactlyTheStaleSlots) {
  Offers();
  const DateTime midnight(2024, 3, 17);
  const auto locked = [](std::string created, std::string price = "99,0") {
    return Contract{created, 1, false, price};
  };
  const auto paid = [](std::string end, std::string unlocked = "2024-03-16 00:00:01") {
    return Contract{"2024-03-10 12:00:00", 1, true, "99,0", end, unlocked};
  };
  // A locked offer stays if it was made on this very day, earlier and later days both being stale.
  // A paid one stays while its end is later than now: at midnight, an end at 00:00:01 is kept and
  // one at 00:00:00 is replaced. Dates that cannot be read make a slot stale.
  const std::pair<Contract, bool> cases[] = {
      {locked("2024-03-17 23:59:59"), false},        {locked("2024-03-16 23:59:00"), true},
      {locked("2024-03-18 00:00:00"), true},         {locked("17.03.2024 10:00"), true},
      {locked("2024-03-17 10:00:00", "35,7"), true}, {paid("2024-03-17 00:00:01"), false},
      {paid("2024-03-17 00:00:00"), true},           {paid("soon"), true},
      {paid("2024-03-17 00:00:01", ""), true},
  };
  for (const auto& [contract, isStale] : cases) {
    Slots()[0] = contract;
    ContractsManager::Instance->GenerateContracts(midnight);
    // The planted thief is 1 and the day's first offer is 6, so the ID tells whether the slot was
    // replaced.
    EXPECT_EQ(Slots()[0].thiefID, isStale ? 6 : 1) << contract.creationDate << ' ' << contract.endDate;
    EXPECT_EQ(Slots()[0].isUnlocked, contract.isUnlocked && !isStale);
  }
}

TEST_F(ContractBoard, ADamagedRecordCountsAsAbsent) {
  serverNow = kKnownDay;
  Prefs().SetString(pref::kCurrentContracts, R"({"contracts":[{"creationDate":"","thiefID":77)");
  EXPECT_EQ(Offers(), kKnownOffers);
}

TEST_F(ContractBoard, RicherPricesCanBeShownButNotPaid) {
  game->Start();
  StolenGoodsManager::Instance->stolenGoods.stolenGoods = {{12, 0}, {5, 1}, {5, 2}, {40, kDailyHeistID}};
  // The sums follow from the goods above: castles 0 and 1 give 12 + 5 = 17, and any castle gives
  // 12 + 5 + 5 = 22, the 40 from the daily heist being left out. The price 2/5 counts the two
  // goods of exactly 5 and not the 12.
  const std::tuple<const char*, const char*, int, bool> cases[] = {
      {"10,0", "Steal goods worth 10\nfrom Black Manor.", 12, true},
      {"15,0|1", "Steal goods worth 15\nfrom Black Manor or Castle Wolfskull.", 17, false},
      {"20,any", "Steal goods worth 20\nfrom any castle.", 22, false},
      {"2/5,any", "Steal 2 goods, each worth 5,\nfrom any castle.", 2, false},
  };
  for (const auto& [text, sentence, available, canBePaid] : cases) {
    const ContractPrice price = ContractPrice::Parse(text).value();
    EXPECT_EQ(price.Describe(), sentence);
    EXPECT_EQ(price.Available(), available) << text;
    EXPECT_EQ(price.CanBePaid(), canBePaid) << text;
  }
}

}  // namespace
}  // namespace bw
