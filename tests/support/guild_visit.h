#pragma once

namespace bw {

class Driver;
class GuildMasterController;

// Null in any other scene.
GuildMasterController* GuildScene();

// Goes to the guild master, and opens the chest in his work slot or else the first on his shelf, by gestures. False
// when there is none.
bool OpenChest(Driver& game);

}  // namespace bw
