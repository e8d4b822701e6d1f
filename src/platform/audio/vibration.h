#pragma once
// Vibration of the device itself. Phones vibrate through SDL's haptic support (on Android
// the system vibrator); other builds have nothing to vibrate.
namespace mopli {

// Whether this build can vibrate the device at all.
bool vibration_supported();
// Starts a vibration of `ms` milliseconds; false when nothing vibrated.
bool vibrate(int ms);

}  // namespace mopli
