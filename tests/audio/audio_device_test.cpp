#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/audio_helpers.h"

namespace mopli::test {
namespace {

namespace fs = std::filesystem;

std::vector<float> read_floats(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  return out;
}

size_t first_sound(const std::vector<float>& stereo) {
  size_t i = 0;
  while (i < stereo.size() && stereo[i] == 0.0f) ++i;
  return i - i % 2;
}

// SDL's disk driver is a real device path: SDL's audio thread calls the mixer and writes what
// it returns, in the device's format (stereo float), to a file.
TEST(AudioDevice, DiskDriverWritesWhatTheOfflineRenderPredicts) {
  SoundFolder folder;
  folder.wav("hint", sine(1000.0, 0.5, 0.5));
  const fs::path file = fs::path(folder.dir()) / "device_out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms per buffer: faster than real time

  {
    Sfx sfx(Sfx::Output::device);
    ASSERT_TRUE(sfx.has_device());
    sfx.play("hint", -6.0);
    const auto enough = static_cast<uintmax_t>(RATE) * 2 * sizeof(float);  // one second written
    for (int i = 0; i < 1000; ++i) {
      std::error_code ec;
      if (fs::file_size(file, ec) >= enough) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  const std::vector<float> written = read_floats(file);
  ASSERT_GE(written.size(), static_cast<size_t>(RATE) * 2);

  Sfx offline(Sfx::Output::offline);
  offline.play("hint", -6.0);
  const std::vector<float> predicted = offline.mixer().render(RATE);

  size_t w = first_sound(written), p = first_sound(predicted);
  ASSERT_LT(w + 2 * 24000, written.size());
  std::vector<float> heard(written.begin() + static_cast<long>(w), written.begin() + static_cast<long>(w + 2 * 24000));
  std::vector<float> expected(predicted.begin() + static_cast<long>(p), predicted.begin() + static_cast<long>(p + 2 * 24000));
  double level = rms(channel(expected, 0, 4800, 19200));
  EXPECT_NEAR(level, 0.5 / std::sqrt(2.0) * std::pow(10.0, -6.0 / 20.0), 0.002);
  EXPECT_NEAR(to_db(rms(channel(heard, 0, 4800, 19200)) / level), 0.0, 0.01);
  EXPECT_NEAR(to_db(rms(channel(heard, 1, 4800, 19200)) / level), 0.0, 0.01);
  double worst = 0.0;
  for (size_t i = 0; i < heard.size(); ++i) worst = std::max(worst, std::fabs(static_cast<double>(heard[i]) - expected[i]));
  EXPECT_LT(worst, 1e-6) << "the same samples, not just the same level";
  EXPECT_EQ(peak(channel(written, 0, w / 2 + 24500)), 0.0) << "silent once the sound has ended";
}

// The longest run of frames at exact silence in one channel from a frame on: what a starved
// stream leaves in the mix.
size_t longest_silence(const std::vector<float>& stereo, size_t from_frame) {
  size_t longest = 0, run = 0;
  for (size_t f = from_frame; 2 * f < stereo.size(); ++f) {
    run = stereo[2 * f] == 0.0f ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// The device pulls in real time and the music is decoded on the mixer's own thread: a main
// loop that stalls for 3 s, neither stepping the sound engine nor feeding, leaves no gap.
TEST(AudioDevice, MusicPlaysOnThroughAStalledMainLoop) {
  SoundFolder folder;
  folder.music("music_level", "tone_b");
  const fs::path file = fs::path(folder.dir()) / "device_out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");  // the driver's own pace: one buffer's length per buffer
  auto frames = [](Sfx& sfx, int n) {
    for (int i = 0; i < n; ++i) {
      sfx.process(DT);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  };
  {
    Sfx sfx(Sfx::Output::device);
    ASSERT_TRUE(sfx.has_device());
    sfx.play_music("music_level");
    frames(sfx, 30);
    std::this_thread::sleep_for(std::chrono::seconds(3));  // the stall
    frames(sfx, 30);
  }
  const std::vector<float> written = read_floats(file);
  const size_t start = first_sound(written) / 2;
  ASSERT_GT(written.size() / 2, start + 3 * RATE) << "the recording does not span the stall";
  EXPECT_LT(longest_silence(written, start), 48u) << "the music stopped for a while";
}

}  // namespace
}  // namespace mopli::test
