#pragma once

// Game time. The date and the time of day come from the platform's calendar instead.
namespace bw::clock {

// A wait of 0.2f is a hair longer than twelve frames of 1/60; it must not cost a thirteenth.
inline constexpr double kTolerance = 1e-5;

// Seconds since the launch.
double Now();
// The length of the current frame in seconds.
float DeltaTime();

}  // namespace bw::clock
