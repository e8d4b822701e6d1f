// Mixing cost of a busy moment of play: 14 one-shots, 3 driven tool loops and the music, with
// the loops' volume and rate, the filter cutoff and the music ducking moved every 60 fps frame,
// mixed in the sound device's 512-frame pulls. "realtime_share" is the share of one core that
// one second of this sound takes.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "audio/sfx.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_cache.h"
#include "platform/content.h"
#include "platform/rng.h"

namespace {

using mopli::AUDIO_RATE;
using mopli::Sound;

Sound noise(double sec, int channels, uint32_t seed) {
  mopli::Rng rng(seed);
  std::vector<float> s(static_cast<size_t>(sec * AUDIO_RATE) * channels);
  for (float& x : s) x = static_cast<float>(rng.range(-0.3, 0.3));
  return Sound::from_samples(std::move(s), channels);
}

void BM_MixBusySecond(benchmark::State& state) {
  constexpr int PULL = 512;
  constexpr int FRAME = AUDIO_RATE / 60;
  mopli::Mixer mixer;
  int asmr = mixer.add_bus("ASMR");
  int music_bus = mixer.add_bus("Music");
  mixer.set_bus_lowpass(asmr, mopli::LowPass{9000.0, 0.6});

  const Sound shot = noise(1.5, 1, 1), loop = noise(2.0, 1, 2).looped(), track = noise(3.0, 2, 3).looped();
  std::array<mopli::Voice, 14> shots;
  std::array<mopli::Voice, 3> loops;
  for (size_t i = 0; i < shots.size(); ++i) {
    shots[i] = mixer.create_voice(i % 3 ? asmr : mopli::Mixer::MASTER);
    shots[i].set_sound(shot);
    shots[i].set_rate(0.97 + 0.004 * static_cast<double>(i));
  }
  for (auto& v : loops) {
    v = mixer.create_voice(asmr);
    v.set_sound(loop);
  }
  mopli::Voice music = mixer.create_voice(music_bus);
  music.set_sound(track);
  music.set_volume_db(-13.0);
  music.play();

  std::vector<float> out(PULL * 2);
  for (auto _ : state) {
    for (auto& v : shots) v.play();
    for (auto& v : loops) v.play();
    int until_frame = 0;
    for (int done = 0, frame = 0; done < AUDIO_RATE; done += PULL) {
      if (done >= until_frame) {  // the game's per-frame step
        double t = frame++ / 60.0;
        for (size_t i = 0; i < loops.size(); ++i) {
          loops[i].set_volume_db(-3.0 - 6.0 * std::sin(t * 3.0 + static_cast<double>(i)));
          loops[i].set_rate(1.0 + 0.05 * std::sin(t * 2.0 + static_cast<double>(i)));
        }
        mixer.set_bus_lowpass(asmr, mopli::LowPass{1400.0 + 12600.0 * (0.5 + 0.5 * std::sin(t * 4.0)), 0.6});
        mixer.set_bus_volume_db(music_bus, -9.0 * (0.5 + 0.5 * std::sin(t)));
        until_frame += FRAME;
      }
      mixer.render_into(out.data(), PULL);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime_share"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixBusySecond)->Unit(benchmark::kMillisecond);

}  // namespace

// Streamed music. Starting a track costs opening its file and decoding the first lead;
// "cache_MB" is what the sound cache holds for both tracks (their encoded files) against
// "whole_MB", what decoding them whole would take.
namespace {

void BM_PlayMusic(benchmark::State& state) {
  mopli::content::init();
  mopli::Sfx sfx(mopli::Sfx::Output::offline);
  const char* tracks[] = {"music_level", "music_town"};
  auto t0 = std::chrono::steady_clock::now();
  sfx.play_music(tracks[0]);
  state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  int n = 1;
  for (auto _ : state) sfx.play_music(tracks[n++ % 2]);

  mopli::SoundCache cache;
  double whole = 0.0;
  for (const char* t : tracks) {
    const auto& sound = cache.get_encoded(std::string("assets/music/") + t + ".ogg");
    if (sound) whole += static_cast<double>(sound->frames()) * sound->encoded->channels * sizeof(float);
  }
  state.counters["cache_MB"] = static_cast<double>(cache.memory_bytes()) / 1e6;
  state.counters["whole_MB"] = whole / 1e6;
  state.counters["stream_MB"] = static_cast<double>(sfx.mixer().stream_memory_bytes()) / 1e6;
}
BENCHMARK(BM_PlayMusic)->Unit(benchmark::kMillisecond);

// One second of a streamed track as the game plays it: decoded ahead once a 60 fps frame,
// mixed in the device's 512-frame pulls.
void BM_StreamMusicSecond(benchmark::State& state) {
  constexpr int PULL = 512;
  constexpr int FRAME = AUDIO_RATE / 60;
  mopli::content::init();
  mopli::SoundCache cache;
  const auto& track = cache.get_encoded("assets/music/music_level.ogg");
  if (!track) return state.SkipWithError("no music_level.ogg in the content");
  mopli::Mixer mixer;
  mopli::Voice music = mixer.create_voice();
  music.set_sound(track->looped());
  music.play();
  std::vector<float> out(PULL * 2);
  for (auto _ : state) {
    for (int done = 0, until_frame = 0; done < AUDIO_RATE; done += PULL) {
      if (done >= until_frame) {
        mixer.feed();
        until_frame += FRAME;
      }
      mixer.render_into(out.data(), PULL);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime_share"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StreamMusicSecond)->Unit(benchmark::kMillisecond);

}  // namespace
