#pragma once

#include <string>
#include <vector>

#include "game/heist/cards/card_type.h"
#include "game/shell/data/record.h"

// The lessons' boards, as assets/data/tutorial.json holds them.
namespace bw {

struct Tutorialcard {
  CardType type = CardType::Hallway;
  // The card's start value.
  int amount = 0;

  void Fields(RecordIO& io) {
    io.Quoted("type", type, [](CardType named) { return Name(named); }, ParseCardType).Quoted("amount", amount);
  }
};

struct Tutorial {
  // Only a label: a list is found by its position.
  std::string ID;
  // They fill the free cells from the bottom row up, and each row from the right.
  std::vector<Tutorialcard> tutorialcards;

  void Fields(RecordIO& io) { io.Field("ID", ID).Field("tutorialcards", tutorialcards); }
};

struct TutorialList {
  std::vector<Tutorial> tutorial;

  void Fields(RecordIO& io) { io.Field("tutorial", tutorial); }
};

}  // namespace bw
