#pragma once

#include "engine/core/game_object.h"
#include "game/online/score_upload.h"

namespace bw {

class ScrollArea;
class Text;
struct HeistOutcome;

// The list in the middle of the result screen: a castle's local top ten, or the online list of the day or the contract
// after a won run has been uploaded.
class ResultScoreList : public Component {
 public:
  Ref<ScrollArea> scrollUI;
  // The status line.
  Ref<Text> errorText;
  // In the player's own row above the list.
  Ref<Text> playerRankText;

  void Show(const HeistOutcome& outcome, int layer);

 private:
  void ShowLocalTable();
  Routine CoUploadDailyScore(int score, int chest, DateTime day);
  Routine CoDisplayDailyScores(DateTime day);
  Routine CoUploadContractScore(int score, int chest, DateTime day, int thiefID);
  Routine CoDisplayContractScores(DateTime day, int thiefID);
  Routine CoWatch(ScoreUpload upload);

  template <class Row>
  void ShowOnlineList(bool wasAnswered, const std::vector<Row>& rows, int Row::* userID);
  void SetStatus(const char* term);

  int layer_ = 0;
  bool hasUploadFailed_ = false;
};

}  // namespace bw
