#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class MapController;
class Sprite;
class Text;

// One castle's panel on the map: its best scores and the way in, or the insignia that it still needs.
class CastleMenuController : public Component {
 public:
  Ref<Text> castleText;
  Ref<GameObject> playUI, highscoreMenu, lockedMenu;
  Ref<Button> playButton, highscoresButton;
  Ref<Text> playButtonText, highscoreText, highscoreChestText, lockedText;
  Ref<Sprite> insiginaIcon;
  // The parent of the leaderboard menu.
  Ref<GameObject> trophyMenuAnker;
  Ref<MapController> mapController;
  int heistID = 0;

  void Setup(int ID, MapController& map);

 private:
  void Play();
  Routine CoShowLeaderboard();
};

CastleMenuController& AddCastleMenu(GameObject& parent, Vec3 at, int order);

}  // namespace bw
