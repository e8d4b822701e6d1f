// Streamed music: a voice decoding its Ogg file as it plays must sound exactly like the same
// file decoded whole, in a ring whose size does not depend on the file's length.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "audio/audio_helpers.h"
#include "audio/sfx.h"
#include "platform/audio/mixer.h"
#include "platform/audio/pcm_converter.h"
#include "platform/audio/sound_cache.h"
#include "platform/audio/sound_decode.h"
#include "platform/audio/sound_stream.h"
#include "platform/content.h"

namespace mopli::test {
namespace {

constexpr int RAMP = 240;  // the mixer's fade-in at every start
constexpr size_t RING_BYTES = SoundStream::RING_FRAMES * 2 * sizeof(float);

Sound streamed(const std::string& fixture) { return *encoded_ogg(fixture_bytes(fixture + ".ogg")); }
Sound whole(const std::string& fixture) { return *decode_sound(fixture_bytes(fixture + ".ogg")); }

// The mix of one voice playing `sound` from `from_sec`, rendered offline.
std::vector<float> play_alone(const Sound& sound, double from_sec, int frames) {
  Mixer m;
  Voice v = m.create_voice();
  v.set_sound(sound);
  v.play(from_sec);
  return m.render(frames);
}

double max_difference(const std::vector<float>& a, const std::vector<float>& b, size_t from) {
  double worst = 0.0;
  for (size_t i = from; i < std::min(a.size(), b.size()); ++i) worst = std::max(worst, std::fabs(double(a[i]) - b[i]));
  return worst;
}

TEST(MusicStream, PlaysTheSamplesOfTheWholeFileAcrossStartsAndLoops) {
  struct Case {
    const char* fixture;  // a is 44.1 kHz stereo (resampled), b is 48 kHz mono
    bool loop;
    double from_sec;
  };
  const Case cases[] = {{"tone_b", true, 0.0}, {"tone_b", true, 0.3}, {"tone_a", true, 0.0},
                        {"tone_a", true, 0.7}, {"tone_b", false, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fixture << (c.loop ? " looped" : "") << " from " << c.from_sec << " s");
    Sound stream = streamed(c.fixture), pcm = whole(c.fixture);
    ASSERT_EQ(stream.frames(), pcm.frames());
    if (c.loop) {
      stream = stream.looped();
      pcm = pcm.looped();
    }
    // 3.5 s: around a 1 s loop three times and around the 1.37 s ring more than twice.
    auto heard = play_alone(stream, c.from_sec, 168000);
    auto expected = play_alone(pcm, c.from_sec, 168000);
    EXPECT_GT(rms(channel(expected, 0, RAMP)), 0.1);
    EXPECT_LT(max_difference(heard, expected, 0), 1e-6);
  }
}

TEST(MusicStream, LoopSeamAddsNoStepOfItsOwn) {
  // Across the seam a streamed loop bends no more than the file's own first and last frames.
  const Sound pcm = whole("tone_b").looped();
  auto heard = channel(play_alone(streamed("tone_b").looped(), 0.9, 9600), 0, RAMP);
  std::vector<float> seam(pcm.pcm->samples.end() - 4800, pcm.pcm->samples.end());
  seam.insert(seam.end(), pcm.pcm->samples.begin(), pcm.pcm->samples.begin() + 4800);
  EXPECT_LE(max_second_difference(heard), max_second_difference(seam) + 1e-6);
}

TEST(MusicStream, PositionFollowsTheSoundAndWrapsAtTheLoop) {
  Mixer m;
  Voice v = m.create_voice();
  v.set_sound(streamed("tone_b").looped());  // 1 s
  v.play(0.25);
  EXPECT_TRUE(v.playing());
  EXPECT_NEAR(v.position_sec(), 0.25, 1e-9);
  m.render(4800);
  EXPECT_NEAR(v.position_sec(), 0.35, 1e-6);
  m.render(48000);
  EXPECT_NEAR(v.position_sec(), 0.35, 1e-6) << "once around the loop";

  v.set_sound(streamed("tone_b"));
  v.play(0.9);
  m.render(9600);
  EXPECT_FALSE(v.playing()) << "a stream that does not loop ends";
  EXPECT_NEAR(v.position_sec(), 1.0, 1e-3);
  EXPECT_EQ(peak(channel(m.render(4800))), 0.0);
}

TEST(MusicStream, MemoryIsTheRingNotTheTrack) {
  content::init();
  SoundCache cache;
  const std::optional<Sound>& track = cache.get_encoded("assets/music/music_level.ogg");  // about a minute
  ASSERT_TRUE(track);
  ASSERT_GT(track->length_sec(), 30.0);
  const size_t decoded_bytes = size_t(track->frames()) * 2 * sizeof(float);
  EXPECT_EQ(cache.memory_bytes(), content::read("assets/music/music_level.ogg")->size());
  EXPECT_LT(cache.memory_bytes(), decoded_bytes / 10);

  Mixer m;
  {
    Voice v = m.create_voice();
    v.set_sound(track->looped());
    v.play();
    m.render(48000);
    const size_t after_one_second = m.stream_memory_bytes();
    m.render(4 * 48000);
    EXPECT_EQ(m.stream_memory_bytes(), after_one_second) << "nothing grows as the track plays";
    EXPECT_GE(after_one_second, RING_BYTES);
    EXPECT_LT(after_one_second, RING_BYTES + RING_BYTES / 4);
  }
  m.render(4800);  // the released voice fades out, then its stream is freed
  EXPECT_EQ(m.stream_memory_bytes(), 0u);
}

TEST(MusicStream, FeedingOnceAFrameOutlastsASlowFrameAndResumesAfterAStall) {
  // The device's side: render_into pulls 512 frames at a time and never decodes; only feed,
  // once per 60 fps frame, does.
  const Sound pcm = whole("tone_b").looped();
  Mixer m;
  Voice v = m.create_voice();
  v.set_sound(streamed("tone_b").looped());
  v.play();
  std::vector<float> heard;
  auto pull = [&](int frames) {
    std::vector<float> block(512 * 2);
    for (int done = 0; done < frames; done += 512) {
      m.render_into(block.data(), 512);
      heard.insert(heard.end(), block.begin(), block.end());
    }
  };
  for (int frame = 0; frame < 30; ++frame) {
    m.feed();
    pull(800);
  }
  pull(24000);  // a half-second frame
  auto expected = play_alone(pcm, 0.0, static_cast<int>(heard.size() / 2));
  EXPECT_LT(max_difference(heard, expected, 0), 1e-6) << "never starved";

  pull(96000);  // two seconds without feeding: the ring runs dry and the voice waits, silent
  EXPECT_EQ(peak(channel(heard, 0, heard.size() / 2 - 24000)), 0.0);
  double waited_at = v.position_sec();
  EXPECT_TRUE(v.playing());
  m.feed();
  pull(2048);
  EXPECT_GT(v.position_sec(), waited_at) << "and goes on where it stopped";
}

TEST(MusicStream, StreamsAreFreedSafelyWhileAnotherThreadMixes) {
  Mixer m;
  const Sound a = streamed("tone_a").looped(), b = streamed("tone_b");  // resampled, and not
  std::atomic<bool> done = false;
  std::thread mixing([&] {
    std::vector<float> buf(512 * 2);
    while (!done) m.render_into(buf.data(), 512);
  });
  Voice keep = m.create_voice();
  for (int i = 0; i < 80; ++i) {
    Voice v = m.create_voice();
    v.set_sound(i % 4 ? b : a);
    v.play(0.001 * (i % 700));
    m.feed();
    if (i % 3 == 0) keep = std::move(v);  // replaced while it may still sound
    if (i % 5 == 0) keep.set_sound(b);
    (void)keep.position_sec();
  }
  keep = Voice();
  done = true;
  mixing.join();
  m.render(4800);
  EXPECT_EQ(m.stream_memory_bytes(), 0u);
}

TEST(MusicStream, CrossFadeBetweenTwoStreamedTracksIsSmoothAndFreesTheOldStream) {
  SoundFolder folder;
  folder.music("a", "tone_a");  // 440 Hz
  folder.music("b", "tone_b");  // 660 Hz
  Sfx sfx(Sfx::Output::offline);
  sfx.play_music("a");
  auto out = run_frames(sfx, 120);
  const size_t one = sfx.mixer().stream_memory_bytes();
  sfx.play_music("b");
  auto fade = run_frames(sfx, 48);
  const size_t both = sfx.mixer().stream_memory_bytes();
  EXPECT_GT(both, one);
  auto crossing = channel(fade, 0, 36 * FRAME);  // 0.6 to 0.8 s in, where the two meet
  EXPECT_GT(tone_amplitude(crossing, 440.0), 0.002);
  EXPECT_GT(tone_amplitude(crossing, 660.0), 0.002);
  auto after = run_frames(sfx, 90);
  out.insert(out.end(), fade.begin(), fade.end());
  out.insert(out.end(), after.begin(), after.end());
  EXPECT_LT(max_second_difference(channel(out)), 0.002) << "no click anywhere";
  EXPECT_LT(tone_amplitude(channel(after, 0, 60 * FRAME), 440.0), 0.0005);
  EXPECT_NEAR(double(sfx.mixer().stream_memory_bytes()), double(both - one), 16384.0) << "a's stream is freed";
}

// The file with its last page claiming another end (granule position), its checksum redone so
// that the decoder believes it.
std::string with_last_granule(std::string ogg, int64_t granule) {
  const size_t page = ogg.rfind("OggS");
  for (int i = 0; i < 8; ++i) ogg[page + 6 + i] = static_cast<char>(static_cast<uint64_t>(granule) >> (8 * i));
  const auto segments = static_cast<uint8_t>(ogg[page + 26]);
  size_t length = 27 + segments;
  for (size_t i = 0; i < segments; ++i) length += static_cast<uint8_t>(ogg[page + 27 + i]);
  for (int i = 0; i < 4; ++i) ogg[page + 22 + i] = 0;
  uint32_t crc = 0;
  for (size_t i = page; i < page + length; ++i) {
    crc ^= static_cast<uint32_t>(static_cast<uint8_t>(ogg[i])) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) ogg[page + 22 + i] = static_cast<char>(crc >> (8 * i));
  return ogg;
}

TEST(MusicStream, BrokenFilesStreamWhatDecodesAndNeverHang) {
  content::init();
  const std::string ogg = *content::read("assets/music/music_town.ogg");
  std::string scrambled = ogg;
  for (size_t i = 20000; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(i * 31);
  const std::string cases[] = {ogg.substr(0, ogg.size() * 2 / 5),
                               scrambled,
                               with_last_granule(ogg, int64_t(48000) * 3600),  // longer than its data
                               with_last_granule(ogg, 4800),                   // shorter
                               with_last_granule(ogg, -1),
                               ogg.substr(0, 3000)};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
    auto sound = encoded_ogg(bytes);
    if (!sound) continue;
    for (bool loop : {true, false}) {
      Mixer m;
      Voice v = m.create_voice();
      v.set_sound(loop ? sound->looped() : *sound);
      v.play(std::min(30.0, sound->length_sec() / 2));
      auto out = m.render(2 * 48000);
      EXPECT_LE(peak(channel(out)), 1.0);
      EXPECT_LE(v.position_sec(), sound->length_sec());
      if (!loop && sound->length_sec() < 2.0) {
        EXPECT_FALSE(v.playing());
      }
    }
  }
}

TEST(PcmConverter, OutputDoesNotDependOnHowTheInputIsCutAndPassesTheBandOnly) {
  struct Case {
    int rate;
    double hz;
    bool passes;  // in the band kept at 48 kHz; else it would fold back as an alias
  };
  const Case cases[] = {{44100, 1000.0, true}, {44100, 15000.0, true}, {22050, 8000.0, true},
                        {96000, 10000.0, true}, {96000, 33000.0, false}, {48000, 1000.0, true},
                        {44101, 3000.0, true}};  // a rate with no common phases
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz at " << c.rate << " Hz");
    std::vector<int16_t> in(static_cast<size_t>(c.rate));
    for (size_t i = 0; i < in.size(); ++i)
      in[i] = static_cast<int16_t>(std::lround(16000.0 * std::sin(2.0 * std::numbers::pi * c.hz * double(i) / c.rate)));
    auto convert = [&](size_t piece) {
      PcmConverter conv(1, c.rate);
      std::vector<float> out(size_t(AUDIO_RATE + 4096));
      int got = 0;
      for (size_t at = 0; at < in.size(); at += piece) {
        conv.put(in.data() + at, static_cast<int>(std::min(piece, in.size() - at)));
        got += conv.get(out.data() + got, conv.available());
      }
      conv.finish();
      got += conv.get(out.data() + got, conv.available());
      out.resize(static_cast<size_t>(got));
      return out;
    };
    auto all = convert(in.size()), bits = convert(777);
    ASSERT_GE(all.size(), size_t(AUDIO_RATE));
    EXPECT_EQ(all, bits);
    std::vector<float> middle(all.begin() + 4800, all.begin() + 43200);
    double heard_hz = c.passes ? c.hz : AUDIO_RATE - c.hz;
    double level = to_db(tone_amplitude(middle, heard_hz) / (16000.0 / 32768.0));
    if (c.passes) {
      EXPECT_NEAR(level, 0.0, 0.01);
      EXPECT_NEAR(frequency(middle), c.hz, c.hz * 1e-5);
    } else {
      EXPECT_LT(level, -70.0);
    }
  }
}

}  // namespace
}  // namespace mopli::test
