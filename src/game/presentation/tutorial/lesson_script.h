#pragma once

#include "engine/core/routine.h"

// The ten lessons. Each call plays one step, whose text is the term "tutorial.LESSON.STEP". A step that awaits a tap is
// followed by the next one; while the board is open, heist/tutorial_hooks.cpp moves the step on, once when the path is
// the one asked for and once when the thief has walked it.
namespace bw::lesson_script {

// lesson_script_basics.cpp
Routine HowToMove(int step);
Routine Multiplier(int step);
Routine Sneak(int step);
Routine Hide(int step);
Routine Light(int step);

// lesson_script_heist.cpp
Routine Guards(int step);
Routine Equipment(int step);
Routine Gold(int step);
Routine Chest(int step);
Routine Final(int step);

}  // namespace bw::lesson_script
