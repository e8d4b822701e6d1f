#pragma once
// Sfx: the game's one sound and vibration service, alive for the whole run above every screen.
// Callers name sounds by text:
//   - one-shots ("tap", "crumb") play "assets/sfx/<name>.wav", or one of its numbered variants
//     "<name>_0.wav", "<name>_1.wav", ... (counted from 0 up to the first missing number),
//     never the same variant twice in a row;
//   - loops (names ending in "_loop") sound only while `drive` is called for them every frame,
//     and fade out by themselves when the calls stop;
//   - music ("assets/music/<name>.ogg") loops, cross-fades on a change of track and ducks under
//     the tool sounds while `duck(true)` is called every frame; it stays encoded in memory and
//     is decoded a little ahead of playback, topped up by `process`;
//   - `buzz` vibrates phones, throttled.
// Tonal one-shots play straight to the main output; every other one-shot and every loop plays
// on the "ASMR" bus through one shared low-pass filter whose cutoff follows the brightness of
// the loops driven in a frame, and glides back to CUTOFF_REST_HZ in a frame that drives none,
// so the last stroke does not dull the item sounds after it. A missing file is skipped silently
// and not looked up again.
//
// Settings come from the game state: it sets `sound_on` and `haptics_on` and calls
// `set_music_on`. `process` must run once per frame on the main loop; `drive` and `duck` take
// effect at the next `process`.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_cache.h"
#include "platform/rng.h"

namespace mopli {

class Sfx {
 public:
  static constexpr int POOL = 14;  // one-shot voices
  static constexpr std::array<std::string_view, 9> TONAL = {
      "sparkle", "sparkle_glass", "zone_done", "level_done", "coin", "star", "reveal", "hint", "tap"};
  static constexpr double ATTACK = 0.025;  // s, a loop's gain time constant while rising
  static constexpr double RELEASE = 0.09;  // s, ... while falling
  static constexpr double MUSIC_DB = -13.0;
  static constexpr double DUCK_DB = -9.0;  // "Music" bus volume at full ducking
  static constexpr double CUTOFF_REST_HZ = 9000.0;  // the "ASMR" filter's cutoff with no loop driven

  // `device` plays through the sound device when one opens (else silently, one console line);
  // `offline` never opens one, and mixer().render pulls the sound instead.
  enum class Output { device, offline };
  explicit Sfx(Output output = Output::device);

  // A one-shot effect at a volume in dB and a playback rate (non-tonal sounds get a random
  // 0.97..1.03 on top). Dropped when sound is off, the file is missing or all POOL voices play.
  void play(std::string_view sound, double vol_db = 0.0, double pitch = 1.0);
  // Keeps the loop `name` sounding for this frame at `gain` (0..1), moving towards playback
  // rate `pitch`, and sets the shared filter's target for this frame from `brightness` (0..1).
  void drive(std::string_view name, double gain, double pitch = 1.0, double brightness = 1.0);
  // Lets every loop fall silent.
  void release_all();
  // Cross-fades to a track; the same track already playing plays on.
  void play_music(std::string_view name);
  void set_music_on(bool on);
  bool music_on() const { return _music_on; }
  // Requests ducking of the music for this frame.
  void duck(bool on);
  // Vibrates for `ms` milliseconds, then ignores buzzes for `throttle` seconds.
  void buzz(int ms = 20, double throttle = 0.0);
  // The per-frame step, with the frame's duration.
  void process(double dt_sec);

  bool sound_on = true;
  bool haptics_on = true;

  // For the input probe: the current (last requested) track, its voice, the "Music" volume.
  const std::string& music_name() const { return _music_name; }
  bool music_playing() const { return _music.playing(); }
  double music_position_sec() const { return _music.position_sec(); }
  double music_bus_db() const { return _mixer.bus_volume_db(_music_bus); }

  double buzz_cooldown() const { return _buzz_cd; }
  bool has_device() const { return _device.is_open(); }
  // The mixer behind the service, for offline rendering.
  Mixer& mixer() { return _mixer; }

 private:
  struct Loop {
    Voice player;
    double gain = 0.0;
    double target = 0.0;
    double pitch = 1.0;
  };
  // A volume fade of a music voice, in dB over time.
  struct Fade {
    double from_db = 0.0;
    double to_db = 0.0;
    double length_sec = 0.0;
    double elapsed_sec = 0.0;
    bool sine = false;  // sine ease in and out; else linear in dB
    bool active = false;
  };

  std::optional<Sound> _stream(const std::string& name);
  std::string _resolve(std::string_view base);
  int _count_variants(std::string_view base);
  Loop& _loop(std::string_view name);
  void _step_duck(double dt_sec);
  void _step_filter(double dt_sec);
  void _step_loops(double dt_sec);
  void _step_music(double dt_sec);
  static void _step_fade(Fade& fade, Voice& voice, double dt_sec);

  Mixer _mixer;  // first: outlives the device and every voice
  AudioDevice _device;
  Rng _rng = Rng::unseeded();
  int _music_bus = -1;
  Fade _music_fade;
  Fade _music_old_fade;
  double _music_old_left_sec = 0.0;  // until the old voice stops

  bool _music_on = true;
  Voice _music;
  Voice _music_old;
  std::string _music_name;
  double _duck = 0.0;
  double _duck_target = 0.0;
  std::array<Voice, POOL> _pool;
  SoundCache _cache;
  std::map<std::string, int, std::less<>> _variants;
  std::map<std::string, int, std::less<>> _last_variant;
  std::map<std::string, Loop, std::less<>> _loops;
  int _asmr_bus = -1;
  LowPass _lpf{CUTOFF_REST_HZ, 0.6};
  double _cutoff = CUTOFF_REST_HZ;
  double _cutoff_target = CUTOFF_REST_HZ;
  double _buzz_cd = 0.0;
};

}  // namespace mopli
