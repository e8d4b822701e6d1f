/*
 * Packs synthesised signals as WAV, and copies committed Ogg tracks, into a temporary folder that
 * stands in for the game's content, then measures what an Sfx renders from them. run_frames
 * collects interleaved stereo, channel cuts a mono stretch out of it, and the measures reduce that
 * to one number without keeping state. Content mounts belong to the whole process, so a
 * SoundFolder that ends while another is alive brings the packaged content back for both.
 */
#include "audio/audio_helpers.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "platform/content.h"
#include "platform/rng.h"

namespace mopli::test {

namespace fs = std::filesystem;

namespace {

// Low byte first, as RIFF wants it, on a host of any byte order: 48000 is 0xBB80 and is written 80
// BB 00 00.
void put_u32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put_u16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

SoundFolder::SoundFolder() {
  static int counter = 0;
  const char* base = std::getenv("MOPLI_DATA_DIR");
  fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
  // The process id keeps test programs running side by side apart, the counter the fixtures within
  // one program.
  fs::path dir = root / ("sound_fixture_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir / "assets" / "sfx");
  fs::create_directories(dir / "assets" / "music");
  dir_ = dir.string();
  content::init();
  content::unmount_pack(content::root());  // only the fixture's sounds exist
  content::mount_pack(dir_);
}

SoundFolder::~SoundFolder() {
  content::unmount_pack(dir_);
  content::mount_pack(content::root());
  // With an error code a failed deletion does not throw filesystem_error, which would end the
  // program from a destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void SoundFolder::wav(const std::string& name, const std::vector<float>& samples, int rate, int channels) {
  write_file(fs::path(dir_) / "assets" / "sfx" / (name + ".wav"), wav_bytes(samples, rate, channels));
}

void SoundFolder::music(const std::string& name, const std::string& fixture) {
  write_file(fs::path(dir_) / "assets" / "music" / (name + ".ogg"), fixture_bytes(fixture + ".ogg"));
}

std::string wav_bytes(const std::vector<float>& samples, int rate, int channels) {
  std::string data;
  // Clamping comes before the conversion, since a value beyond 1 would not fit 16 bits; 0.5
  // becomes 16384 and -1 becomes -32767.
  for (float x : samples) put_u16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f))));
  std::string s = "RIFF";
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
  // header, then the samples.
  put_u32(s, static_cast<uint32_t>(36 + data.size()));
  s += "WAVEfmt ";
  put_u32(s, 16);
  put_u16(s, 1);  // PCM
  put_u16(s, static_cast<uint16_t>(channels));
  put_u32(s, static_cast<uint32_t>(rate));
  put_u32(s, static_cast<uint32_t>(rate * channels * 2));
  put_u16(s, static_cast<uint16_t>(channels * 2));
  put_u16(s, 16);
  s += "data";
  put_u32(s, static_cast<uint32_t>(data.size()));
  return s + data;
}

// Finds the data folder through the source path recorded at compile time, so the source tree must
// still be there at run time. A file that cannot be opened gives an empty string.
std::string fixture_bytes(const std::string& file) {
  std::ifstream in(fs::path(__FILE__).parent_path() / "data" / file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<float> sine(double hz, double sec, double amp, int rate) {
  std::vector<float> out(static_cast<size_t>(sec * rate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amp * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return out;
}

std::vector<float> constant(double level, double sec, int rate) {
  return std::vector<float>(static_cast<size_t>(sec * rate), static_cast<float>(level));
}

std::vector<float> noise(double sec, double amp, uint32_t seed) {
  Rng rng(seed);
  std::vector<float> out(static_cast<size_t>(sec * RATE));
  for (float& x : out) x = static_cast<float>(rng.range(-amp, amp));
  return out;
}

std::vector<float> run_frames(Sfx& sfx, int n, const std::function<void(int)>& each) {
  std::vector<float> out;
  out.reserve(static_cast<size_t>(n) * FRAME * 2);
  for (int i = 0; i < n; ++i) {
    if (each) each(i);
    sfx.process(DT);
    std::vector<float> block = sfx.mixer().render(FRAME);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

std::vector<float> channel(const std::vector<float>& stereo, int ch, size_t from, size_t to) {
  to = std::min(to, stereo.size() / 2);
  std::vector<float> out;
  for (size_t i = from; i < to; ++i) out.push_back(stereo[2 * i + static_cast<size_t>(ch)]);
  return out;
}

double rms(const std::vector<float>& mono) {
  if (mono.empty()) return 0.0;
  double sum = 0.0;
  for (float x : mono) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / static_cast<double>(mono.size()));
}

double peak(const std::vector<float>& mono) {
  double p = 0.0;
  for (float x : mono) p = std::max(p, std::fabs(static_cast<double>(x)));
  return p;
}

double to_db(double ratio) { return 20.0 * std::log10(ratio); }

double frequency(const std::vector<float>& mono, int rate) {
  double first = -1.0, last = -1.0;
  int crossings = 0;
  for (size_t i = 1; i < mono.size(); ++i) {
    if (mono[i - 1] < 0.0f && mono[i] >= 0.0f) {
      // The line between the two samples meets zero at this share of the step: from -0.1 to 0.3 it
      // is 0.25.
      double t = static_cast<double>(i - 1) + mono[i - 1] / (mono[i - 1] - mono[i]);
      if (first < 0.0) first = t;
      last = t;
      ++crossings;
    }
  }
  // n crossings enclose n - 1 periods; a single crossing gives no period.
  return crossings < 2 ? 0.0 : (crossings - 1) * rate / (last - first);
}

double tone_amplitude(const std::vector<float>& mono, double hz, int rate) {
  std::complex<double> sum = 0.0;
  double window_sum = 0.0;
  const auto n = static_cast<double>(mono.size());
  for (size_t i = 0; i < mono.size(); ++i) {
    double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
    sum += w * mono[i] * std::polar(1.0, -2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    window_sum += w;
  }
  // The 2 restores a real tone's other half, which sits at -hz; dividing by the window's sum
  // undoes the Hann weighting.
  return 2.0 * std::abs(sum) / window_sum;
}

double band_energy(const std::vector<float>& mono, double lo_hz, double hi_hz, int rate) {
  size_t n = 1;
  while (n * 2 <= mono.size()) n *= 2;
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < n; ++i)
    a[i] = mono[i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
  // Bit-reversed order first: j counts with the carry running downwards, for n = 8 as 4, 2, 6, 1,
  // and i < j swaps each pair once.
  for (size_t i = 1, j = 0; i < n; ++i) {  // iterative radix-2 FFT
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    auto w_len = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1.0;
      for (size_t k = 0; k < len / 2; ++k, w *= w_len) {
        auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
  double energy = 0.0;
  // Real input mirrors its upper bins, so half suffice. The sum is not scaled by n: compare only
  // signals of equal length.
  for (size_t k = 0; k <= n / 2; ++k) {
    double f = static_cast<double>(k) * rate / static_cast<double>(n);
    if (f >= lo_hz && f < hi_hz) energy += std::norm(a[k]);
  }
  return energy;
}

// A sine of amplitude A gives about A * (2 pi f / rate)^2: 0.5 at 200 Hz is 0.00034, while a step
// of 0.4 gives 0.4.
double max_second_difference(const std::vector<float>& mono) {
  double m = 0.0;
  for (size_t i = 2; i < mono.size(); ++i)
    m = std::max(m, std::fabs(static_cast<double>(mono[i]) - 2.0 * mono[i - 1] + mono[i - 2]));
  return m;
}

}  // namespace mopli::test
