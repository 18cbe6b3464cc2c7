#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class ContractsMenuController;

// The hideout's layout, music and corner buttons.
class HideoutController : public Component {
 public:
  Ref<Button> backButton, stolengoodsButton;
  // They hang from the top of the view, and are moved so that they keep to its bottom.
  Ref<GameObject> goblinUI, infoUI, scoreUI;
  // The awning.
  Ref<GameObject> markiese;
  Ref<GameObject> rightButton, leftButton;
  Ref<GameObject> shakeAnchor;
  Ref<ContractsMenuController> contractsMenuController;

  // Where the three blocks stand on a phone.
  static constexpr float kScoreY = -820, kInfoY = 97, kGoblinY = -1004;

  static void StopMusic();

 private:
  void Awake() override;
  void Start() override;
  // The back key leaves without asking this scene.
  void OnDestroy() override { StopMusic(); }

  void LayOut();
  // A contract run whose upload failed.
  Routine CoSendBackup();
  void Back();
  void StolenGoods();

  Ref<GameObject> stolenGoodsMenu_;
};

}  // namespace bw
