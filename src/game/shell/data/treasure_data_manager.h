#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace bw {

class RecordIO;

struct Treasure {
  struct Word {
    std::string name;

    void Fields(RecordIO& io);
  };
  using Prefix = Word;
  using Item = Word;

  std::string category;
  std::string name;
  std::vector<Prefix> prefix;
  std::vector<Item> items;

  void Fields(RecordIO& io);
};

struct Treasures {
  std::vector<Treasure> treasure;

  void Fields(RecordIO& io);
};

struct TreasureItem {
  int itemQuality = 0;

  void Fields(RecordIO& io);
};

struct TreasureItems {
  std::vector<TreasureItem> items;

  void Fields(RecordIO& io);
};

// Reserved for the vault, which keeps nothing.
struct VaultData {};

// Keeps a catalogue of treasure names and the treasure items owned.
class TreasureDataManager : public Component, public SingleInstance<TreasureDataManager> {
 public:
  Treasures treasures;
  TreasureItems treasureItems;

  void Save() const;
  // Adds an item of that quality.
  TreasureItem GetTreasureItem(int chestRank);

 private:
  void Start() override;
};

}  // namespace bw
