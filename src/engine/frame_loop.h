#pragma once

namespace bw {

class App;
class Window;

// Plays the app in the window, in real time and at the device's target frame rate, until either asks to quit.
void RunFrameLoop(App& app, Window& window);

}  // namespace bw
