#pragma once
// Fixtures and measurements for the sound tests: sound files written into a folder mounted over
// the content, frame-by-frame rendering of an Sfx, and level, pitch and spectrum measures.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/sfx.h"

namespace mopli::test {

constexpr int RATE = 48000;
constexpr int FRAME = RATE / 60;  // frames rendered per 60 fps frame
constexpr double DT = 1.0 / 60.0;

// A fresh folder with assets/sfx/ and assets/music/, mounted in place of the packaged content
// for the fixture's life, so that only the sounds a test writes exist.
class SoundFolder {
 public:
  SoundFolder();
  ~SoundFolder();
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  // Writes assets/sfx/<name>.wav as 16-bit PCM from samples in -1..1 (interleaved when stereo).
  void wav(const std::string& name, const std::vector<float>& samples, int rate = RATE, int channels = 1);
  // Copies the committed track tests/audio/data/<fixture>.ogg to assets/music/<name>.ogg.
  void music(const std::string& name, const std::string& fixture);
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

// The bytes of a 16-bit PCM WAV file.
std::string wav_bytes(const std::vector<float>& samples, int rate, int channels);
// The bytes of a committed fixture file under tests/audio/data/.
std::string fixture_bytes(const std::string& file);

std::vector<float> sine(double hz, double sec, double amp = 0.5, int rate = RATE);
std::vector<float> constant(double level, double sec, int rate = RATE);
std::vector<float> noise(double sec, double amp, uint32_t seed = 1);

// Renders n frames at 60 fps: each(i) (the game's calls of frame i), process, then one frame of
// audio. Returns the interleaved stereo of all frames.
std::vector<float> run_frames(Sfx& sfx, int n, const std::function<void(int)>& each = {});

// One channel of interleaved stereo, frames [from, to).
std::vector<float> channel(const std::vector<float>& stereo, int ch = 0, size_t from = 0, size_t to = SIZE_MAX);
double rms(const std::vector<float>& mono);
double peak(const std::vector<float>& mono);
double to_db(double ratio);
// Frequency of a steady tone, from its interpolated upward zero crossings.
double frequency(const std::vector<float>& mono, int rate = RATE);
// Amplitude of the component at hz (one Hann-windowed DFT bin).
double tone_amplitude(const std::vector<float>& mono, double hz, int rate = RATE);
// Energy of the spectrum between lo and hi Hz (Hann window, power-of-two FFT of the first
// 2^k samples).
double band_energy(const std::vector<float>& mono, double lo_hz, double hi_hz, int rate = RATE);
// Largest second difference |x[n] - 2x[n-1] + x[n-2]|: small for smooth signals, large at a
// click or a step.
double max_second_difference(const std::vector<float>& mono);

}  // namespace mopli::test
