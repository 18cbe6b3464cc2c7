/*
 * Ties the scene names to the functions that build them and then asks for the splash scene. That
 * request comes last, so that the scenes registered here already have their builders when one is
 * asked for. The addresses are moved into the game before any of this and are read through
 * addresses().
 */
#include "game/game.h"

#include "engine/core/scenes.h"
#include "game/frontend/hideout/hideout_scene.h"
#include "game/frontend/main_menu/main_controller.h"
#include "game/frontend/map/map_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/presentation/heist_scene.h"
#include "game/presentation/tutorial/lessons_controller.h"
#include "game/shell/intro/intro_controller.h"
#include "game/shell/load_controller.h"
#include "game/shell/scene_names.h"
#include "game/shell/splash_controller.h"

namespace bw {

Game::Game(Addresses addresses) : addresses_(std::move(addresses)) {
  scenes::Register(scene::kSplash, BuildSplashScene);
  scenes::Register(scene::kLoad, BuildLoadScene);
  scenes::Register(scene::kGame, BuildHeistScene);
  scenes::Register(scene::kIntro, BuildIntroScene);
  scenes::Register(scene::kMain, BuildMainScene);
  scenes::Register(scene::kMap, BuildMapScene);
  scenes::Register(scene::kGuildMaster, BuildGuildMasterScene);
  scenes::Register(scene::kHideout, BuildHideoutScene);
  scenes::Register(scene::kLessons, BuildLessonsScene);
  scenes::LoadAsync(scene::kSplash);
}

}  // namespace bw
