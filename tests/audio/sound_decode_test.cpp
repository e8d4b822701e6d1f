#include "platform/audio/sound_decode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_helpers.h"
#include "platform/audio/sound_cache.h"

namespace mopli::test {
namespace {

TEST(SoundDecode, WavOfAnyRateAndChannelsKeepsLengthPitchAndLevel) {
  struct Case {
    int rate;
    int channels;
  };
  for (Case c : {Case{48000, 1}, Case{44100, 1}, Case{22050, 2}, Case{96000, 2}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
    std::vector<float> tone = sine(441.0, 0.5, 0.5, c.rate), samples;
    for (float x : tone)
      for (int ch = 0; ch < c.channels; ++ch) samples.push_back(x);
    auto sound = decode_sound(wav_bytes(samples, c.rate, c.channels));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->pcm->channels, c.channels);
    EXPECT_NEAR(sound->length_sec(), 0.5, 0.002);
    std::vector<float> left;
    for (int64_t i = 0; i < sound->frames(); ++i) left.push_back(sound->pcm->samples[static_cast<size_t>(i * c.channels)]);
    EXPECT_NEAR(frequency(left), 441.0, 0.3);
    EXPECT_NEAR(rms(std::vector<float>(left.begin() + 1000, left.end() - 1000)), 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_FALSE(sound->loop);
  }
}

TEST(SoundDecode, OggVorbisIsResampledTo48k) {
  auto sound = decode_sound(fixture_bytes("tone_a.ogg"));  // 44.1 kHz stereo, 440 Hz, 1 s
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->pcm->channels, 2);
  EXPECT_NEAR(sound->length_sec(), 1.0, 0.01);
  std::vector<float> right;
  for (int64_t i = 0; i < sound->frames(); ++i) right.push_back(sound->pcm->samples[static_cast<size_t>(2 * i + 1)]);
  EXPECT_NEAR(frequency(right), 440.0, 0.5);
}

TEST(SoundDecode, MalformedDataGivesNothingOrLessAndNeverCrashes) {
  const std::string wav = wav_bytes(sine(440.0, 0.1), 48000, 1);
  const std::string ogg = fixture_bytes("tone_b.ogg");
  auto full_frames = decode_sound(ogg)->frames();

  std::string wav_huge_chunk = wav;
  wav_huge_chunk[40] = wav_huge_chunk[41] = wav_huge_chunk[42] = wav_huge_chunk[43] = '\xff';
  std::string wav_zero_channels = wav;
  wav_zero_channels[22] = 0;
  std::string ogg_scrambled = ogg;
  for (size_t i = 200; i < ogg_scrambled.size(); i += 7) ogg_scrambled[i] = static_cast<char>(i * 31);

  for (const std::string& bytes : {std::string(), std::string("RIFF"), std::string("OggS"), std::string("not a sound file"),
                                   wav.substr(0, 30), wav_zero_channels})
    EXPECT_FALSE(decode_sound(bytes)) << bytes.size() << " bytes";
  for (const std::string& bytes : {wav_huge_chunk, wav.substr(0, wav.size() / 2), ogg.substr(0, ogg.size() / 2), ogg_scrambled}) {
    auto sound = decode_sound(bytes);
    if (sound) EXPECT_LE(sound->frames(), std::max<int64_t>(full_frames, 4800));
  }
}

TEST(SoundCache, RemembersMissingFilesAndDecodesEachFileOnce) {
  SoundFolder folder;
  folder.wav("here", sine(440.0, 0.1));
  SoundCache cache;
  const auto& here = cache.get("assets/sfx/here.wav");
  ASSERT_TRUE(here);
  EXPECT_EQ(cache.get("assets/sfx/here.wav")->pcm, here->pcm);  // the same decoded samples

  EXPECT_FALSE(cache.get("assets/sfx/late.wav"));
  folder.wav("late", sine(440.0, 0.1));
  EXPECT_FALSE(cache.get("assets/sfx/late.wav"));  // not looked up again
  EXPECT_TRUE(SoundCache().get("assets/sfx/late.wav"));
}

}  // namespace
}  // namespace mopli::test
