#include "audio/sfx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/audio/vibration.h"
#include "platform/content.h"

namespace mopli {

namespace {

constexpr double SILENT_DB = -60.0;       // where new loop and music voices start
constexpr double LOOP_STOP_GAIN = 0.004;  // a loop below this gain stops its voice
constexpr double CUTOFF_DARK_HZ = 1400.0;
constexpr double CUTOFF_BRIGHT_HZ = 14000.0;
constexpr double CUTOFF_TAU = 0.04;
constexpr double PITCH_TAU = 0.05;
constexpr double DUCK_IN_TAU = 0.15;
constexpr double DUCK_OUT_TAU = 1.2;
constexpr double MUSIC_IN_SEC = 1.5;
constexpr double MUSIC_OUT_SEC = 1.2;
constexpr double JITTER_LO = 0.97;
constexpr double JITTER_HI = 1.03;

// One first-order smoothing step of `value` towards `target` with time constant tau.
double smooth(double value, double target, double dt_sec, double tau) {
  return value + (target - value) * std::clamp(dt_sec / tau, 0.0, 1.0);
}

std::string sfx_path(std::string_view name) { return "assets/sfx/" + std::string(name) + ".wav"; }
std::string music_path(std::string_view name) { return "assets/music/" + std::string(name) + ".ogg"; }

bool is_tonal(std::string_view base) {
  return std::find(Sfx::TONAL.begin(), Sfx::TONAL.end(), base) != Sfx::TONAL.end();
}

}  // namespace

Sfx::Sfx(Output output) {
  _asmr_bus = _mixer.add_bus("ASMR");
  _mixer.set_bus_lowpass(_asmr_bus, _lpf);
  _music_bus = _mixer.add_bus("Music");
  for (Voice& v : _pool) v = _mixer.create_voice();
  if (output == Output::device)
    _device.open_in_background(_mixer, [](const std::string& error) {
      std::printf("[audio] no sound device (%s): the game plays silently\n", error.c_str());
    });
}

// Sounds -----------------------------------------------------------------------------------

std::optional<Sound> Sfx::_stream(const std::string& name) {
  const std::optional<Sound>& sound = _cache.get(sfx_path(name));
  if (sound && name.ends_with("_loop")) return sound->looped();
  return sound;
}

int Sfx::_count_variants(std::string_view base) {
  auto it = _variants.find(base);
  if (it != _variants.end()) return it->second;
  int count = 0;
  while (content::exists(sfx_path(std::string(base) + "_" + std::to_string(count)))) ++count;
  _variants.emplace(std::string(base), count);
  return count;
}

std::string Sfx::_resolve(std::string_view base) {
  int count = _count_variants(base);
  if (count == 0) return std::string(base);
  auto k = static_cast<int>(_rng.range_int(0, count - 1));
  auto last = _last_variant.find(base);
  if (last == _last_variant.end()) last = _last_variant.emplace(std::string(base), -1).first;
  if (count > 1 && k == last->second) k = (k + 1) % count;
  last->second = k;
  return std::string(base) + "_" + std::to_string(k);
}

void Sfx::play(std::string_view sound, double vol_db, double pitch) {
  if (!sound_on) return;
  std::optional<Sound> data = _stream(_resolve(sound));
  if (!data) return;
  auto free = std::find_if(_pool.begin(), _pool.end(), [](const Voice& v) { return !v.playing(); });
  if (free == _pool.end()) return;
  bool tonal = is_tonal(sound);
  free->set_sound(*data);
  free->set_bus(tonal ? Mixer::MASTER : _asmr_bus);
  free->set_rate(tonal ? pitch : pitch * _rng.range(JITTER_LO, JITTER_HI));
  free->set_volume_db(vol_db);
  free->play();
}

// Loops ------------------------------------------------------------------------------------

Sfx::Loop& Sfx::_loop(std::string_view name) {
  auto it = _loops.find(name);
  if (it != _loops.end()) return it->second;
  Loop& loop = _loops[std::string(name)];
  loop.player = _mixer.create_voice(_asmr_bus);
  loop.player.set_volume_db(SILENT_DB);
  if (auto sound = _stream(std::string(name))) loop.player.set_sound(*sound);
  return loop;
}

void Sfx::drive(std::string_view name, double gain, double pitch, double brightness) {
  Loop& loop = _loop(name);
  loop.target = sound_on ? std::clamp(gain, 0.0, 1.0) : 0.0;
  loop.pitch = pitch;
  _cutoff_target = CUTOFF_DARK_HZ + (CUTOFF_BRIGHT_HZ - CUTOFF_DARK_HZ) * std::clamp(brightness, 0.0, 1.0);
}

void Sfx::release_all() {
  for (auto& [name, loop] : _loops) loop.target = 0.0;
}

void Sfx::_step_loops(double dt_sec) {
  for (auto& [name, loop] : _loops) {
    loop.gain = smooth(loop.gain, loop.target, dt_sec, loop.target > loop.gain ? ATTACK : RELEASE);
    Voice& v = loop.player;
    if (loop.gain < LOOP_STOP_GAIN) {
      if (v.playing()) v.stop();
      continue;
    }
    // A loop that starts again does not always begin at the same spot.
    if (!v.playing()) v.play(_rng.range(0.0, v.sound().length_sec()));
    v.set_volume_db(20.0 * std::log10(loop.gain));
    v.set_rate(smooth(v.rate(), loop.pitch, dt_sec, PITCH_TAU));
    loop.target = 0.0;  // not driven next frame: falls silent with the release time
  }
}

// Music ------------------------------------------------------------------------------------

void Sfx::play_music(std::string_view name) {
  if (name == _music_name && _music.playing()) return;
  _music_name = std::string(name);
  const std::optional<Sound>& track = _cache.get_encoded(music_path(name));
  if (!track) return;
  _music_old = std::move(_music);  // an older fading voice is discarded here
  _music_old_fade = Fade{};
  if (_music_old) {
    _music_old_fade = {_music_old.volume_db(), SILENT_DB, MUSIC_OUT_SEC, 0.0, false, true};
    _music_old_left_sec = MUSIC_IN_SEC;
  }
  _music = _mixer.create_voice(_music_bus);
  _music.set_sound(track->looped());
  _music.set_volume_db(SILENT_DB);
  if (_music_on) _music.play();
  _music_fade = {SILENT_DB, MUSIC_DB, MUSIC_IN_SEC, 0.0, true, true};
}

void Sfx::set_music_on(bool on) {
  _music_on = on;
  if (!_music) return;
  if (on && !_music.playing()) _music.play(0.0);
  if (!on) _music.stop();
}

void Sfx::_step_fade(Fade& fade, Voice& voice, double dt_sec) {
  if (!fade.active || !voice) return;
  fade.elapsed_sec += dt_sec;
  double u = std::min(1.0, fade.elapsed_sec / fade.length_sec);
  double eased = fade.sine ? 0.5 - 0.5 * std::cos(std::numbers::pi * u) : u;
  voice.set_volume_db(fade.from_db + (fade.to_db - fade.from_db) * eased);
  fade.active = u < 1.0;
}

void Sfx::_step_music(double dt_sec) {
  _step_fade(_music_fade, _music, dt_sec);
  _step_fade(_music_old_fade, _music_old, dt_sec);
  if (_music_old) {
    _music_old_left_sec -= dt_sec;
    if (_music_old_left_sec <= 0.0) _music_old = Voice();
  }
}

void Sfx::duck(bool on) { _duck_target = on ? 1.0 : 0.0; }

void Sfx::_step_duck(double dt_sec) {
  _duck = smooth(_duck, _duck_target, dt_sec, _duck_target > _duck ? DUCK_IN_TAU : DUCK_OUT_TAU);
  _mixer.set_bus_volume_db(_music_bus, DUCK_DB * _duck);
  _duck_target = 0.0;
}

// Filter, vibration, frame -----------------------------------------------------------------

void Sfx::_step_filter(double dt_sec) {
  _cutoff = smooth(_cutoff, _cutoff_target, dt_sec, CUTOFF_TAU);
  _lpf.cutoff_hz = _cutoff;
  _mixer.set_bus_lowpass(_asmr_bus, _lpf);
  _cutoff_target = CUTOFF_REST_HZ;  // not driven next frame: back to rest
}

void Sfx::buzz(int ms, double throttle) {
  if (!haptics_on || _buzz_cd > 0.0) return;
  _buzz_cd = std::max(0.0, throttle);
  vibrate(ms);
}

void Sfx::process(double dt_sec) {
  _buzz_cd = std::max(0.0, _buzz_cd - dt_sec);
  _step_duck(dt_sec);
  _step_filter(dt_sec);
  _step_loops(dt_sec);
  _step_music(dt_sec);
  _mixer.feed();
}

}  // namespace mopli
