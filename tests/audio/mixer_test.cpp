/*
 * Plays short signals with known samples through a Mixer and compares the rendered stereo with
 * levels, pitches and positions worked out by hand. The tests build their own mixers, so no gain,
 * filter or voice carries over between them. Time passes only as frames are rendered, which makes
 * the results independent of the clock; the last test alone mixes on a second thread. Frame n of
 * the left channel is at index 2 * n, and many checks start late enough to leave the opening glide
 * behind.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "audio/audio_helpers.h"

namespace mopli::test {
namespace {

constexpr int RAMP = 240;  // the mixer's glide, 5 ms

// The caller must hold on to the returned Voice while it should sound: dropping the handle fades
// the voice out and gives its slot back.
Voice voice_with(Mixer& m, const Sound& sound, int bus = Mixer::MASTER) {
  Voice v = m.create_voice(bus);
  v.set_sound(sound);
  return v;
}

TEST(Mixer, VoiceAndBusVolumesMultiplyAlongTheRoute) {
  struct Case {
    double voice_db, child_db, parent_db;
  };
  for (Case c : {Case{0, 0, 0}, Case{-6, 0, 0}, Case{-6, -6, 0}, Case{3, -12, -3}}) {
    Mixer m;
    int parent = m.add_bus("Parent");
    int child = m.add_bus("Child", parent);
    m.set_bus_volume_db(child, c.child_db);
    m.set_bus_volume_db(parent, c.parent_db);
    Voice v = voice_with(m, Sound::from_samples(constant(0.25, 0.5)), child);
    v.set_volume_db(c.voice_db);
    v.play();
    auto out = m.render(4800);
    // Decibels along the route add up: 3 - 12 - 3 is -12 dB, so 0.25 comes out as 0.063. Frame
    // 4000 is 83 ms in, long past the glide.
    double expected = 0.25 * std::pow(10.0, (c.voice_db + c.child_db + c.parent_db) / 20.0);
    EXPECT_NEAR(out[2 * 4000], expected, 1e-4) << c.voice_db << " " << c.child_db << " " << c.parent_db;
    EXPECT_NEAR(out[2 * 4000 + 1], expected, 1e-4);
  }
}

TEST(Mixer, RateOneReproducesTheSamplesAndRateTwoDoublesPitchAndHalvesLength) {
  Mixer m;
  const std::vector<float> tone = sine(500.0, 0.5, 0.5);
  Voice v = voice_with(m, Sound::from_samples(tone));
  v.play();
  auto out = m.render(24000 + 4800);
  // A cycle of 500 Hz is 96 samples and 997 leaves a remainder of 37, so the samples checked fall
  // on different phases of the wave.
  for (size_t i = RAMP; i < tone.size(); i += 997) ASSERT_FLOAT_EQ(out[2 * i], tone[i]) << i;
  EXPECT_FALSE(v.playing());
  EXPECT_EQ(peak(channel(out, 0, 24000)), 0.0);

  v.set_rate(2.0);
  v.play();
  out = m.render(24000);
  EXPECT_NEAR(frequency(channel(out, 0, 0, 11000)), 1000.0, 0.1);
  // At rate 2 the 24000 samples last 12000 frames; one more frame is allowed for the end.
  EXPECT_EQ(peak(channel(out, 0, 12001)), 0.0);
}

// A NaN that reached a setter once went on into the mix: setters ignore values that are not
// finite and keep the last good one.
TEST(Mixer, SettersIgnoreValuesThatAreNotFinite) {
  const double bad[] = {std::nan(""), INFINITY, -INFINITY};
  for (double x : bad) {
    Mixer m;
    int bus = m.add_bus("Sfx");
    m.set_bus_volume_db(bus, -6);
    m.set_bus_lowpass(bus, LowPass{4000, 0.5});
    Voice v = voice_with(m, Sound::from_samples(constant(0.25, 0.5)), bus);
    // Good values go in first, so that the getters below can tell a refused value from one that
    // was replaced by a default.
    v.set_volume_db(-3);
    v.set_rate(1.5);
    v.set_volume_db(x);
    v.set_rate(x);
    m.set_bus_volume_db(bus, x);
    // One bad member refuses the whole filter setting, so cutoff and resonance are each tried
    // beside a good partner.
    m.set_bus_lowpass(bus, LowPass{x, 0.5});
    m.set_bus_lowpass(bus, LowPass{4000, x});
    EXPECT_EQ(v.volume_db(), -3) << x;
    EXPECT_EQ(v.rate(), 1.5) << x;
    EXPECT_EQ(m.bus_volume_db(bus), -6) << x;
    EXPECT_EQ(m.bus_lowpass(bus)->cutoff_hz, 4000) << x;
    EXPECT_EQ(m.bus_lowpass(bus)->resonance, 0.5) << x;
    v.play(x);
    auto out = m.render(4800);
    for (float s : out) ASSERT_TRUE(std::isfinite(s)) << x;
    // Finite output could still be silence. The kept volumes, -3 and -6 dB, bring 0.25 to about
    // 0.089, well above this limit.
    EXPECT_GT(peak(out), 0.05) << x;
  }
}

TEST(Mixer, StartOffsetPositionLoopingAndEnd) {
  Mixer m;
  std::vector<float> ramp(48000);  // one second rising from 0 to 1: the value tells the position
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 48000.0f;
  Voice once = voice_with(m, Sound::from_samples(ramp));
  once.play(0.25);
  EXPECT_TRUE(once.playing());
  EXPECT_NEAR(once.position_sec(), 0.25, 1e-9);
  auto out = m.render(4800);
  // The start at 0.25 s plus 4799 frames, just under 0.1 s, reads 0.35 from the ramp.
  EXPECT_NEAR(out[2 * 4799], 0.35, 1e-3);
  EXPECT_NEAR(once.position_sec(), 0.35, 1e-3);
  m.render(48000);
  EXPECT_FALSE(once.playing());

  Voice looped = voice_with(m, Sound::from_samples(ramp).looped());
  looped.play(0.5);
  m.render(72000);  // 1.5 s: once round the loop and back to where it began
  EXPECT_TRUE(looped.playing());
  EXPECT_NEAR(looped.position_sec(), 0.0, 1e-3);
  // No render follows: playing() must turn false with the call itself, not once the mixer has next
  // run.
  looped.stop();
  EXPECT_FALSE(looped.playing());
}

TEST(Mixer, MovingVolumeRateAndCutoffEveryFrameNeverSteps) {
  // A 200 Hz tone whose volume jumps 12 dB, rate 30 % and cutoff three octaves every frame.
  // Without glides each jump is a step of up to 0.4; with them the curve only bends.
  Mixer m;
  int bus = m.add_bus("Filtered");
  // The loop holds 200 whole cycles, so its seam adds no step of its own. At an average rate of
  // 1.15 the one second rendered does pass the seam.
  Voice v = voice_with(m, Sound::from_samples(sine(200.0, 1.0, 0.5)).looped(), bus);
  v.play();
  std::vector<float> out;
  for (int frame = 0; frame < 60; ++frame) {
    bool odd = frame % 2 == 1;
    v.set_volume_db(odd ? -12.0 : 0.0);
    v.set_rate(odd ? 1.3 : 1.0);
    m.set_bus_lowpass(bus, LowPass{odd ? 1000.0 : 8000.0, 0.6});
    auto block = m.render(FRAME);
    out.insert(out.end(), block.begin(), block.end());
  }
  // The tone itself, at most 260 Hz, bends by about 0.0006, so 0.01 leaves room for the glides but
  // not for a jump.
  EXPECT_LT(max_second_difference(channel(out, 0, FRAME)), 0.01);
}

TEST(Mixer, LowPassShapesTheSpectrum) {
  struct Case {
    double cutoff_hz, resonance, tone_hz, expected_db, tolerance_db;
  };
  const Case cases[] = {
      {9000, 0.6, 500, 0.0, 0.2},    // far below the cutoff: untouched
      {1000, 0.5, 1000, -3.0, 0.3},  // a flat knee is 3 dB down at the cutoff
      {1000, 1.0, 1000, 3.0, 0.3},   // full resonance peaks there
      {500, 0.6, 4000, -36.0, 1.5},  // three octaves above: 12 dB per octave
  };
  for (const Case& c : cases) {
    Mixer m;
    int bus = m.add_bus("Filtered");
    m.set_bus_lowpass(bus, LowPass{c.cutoff_hz, c.resonance});
    Voice v = voice_with(m, Sound::from_samples(sine(c.tone_hz, 1.0, 0.5)), bus);
    v.play();
    auto out = m.render(24000);
    // The first 0.1 s is left out while the filter settles; the rest is measured against the
    // tone's own amplitude of 0.5.
    double level = to_db(tone_amplitude(channel(out, 0, 4800), c.tone_hz) / 0.5);
    EXPECT_NEAR(level, c.expected_db, c.tolerance_db) << c.cutoff_hz << " Hz cutoff, " << c.tone_hz << " Hz tone";
  }
}

TEST(Mixer, ClippingGuardKeepsTheOutputInRangeAndQuietSignalsUntouched) {
  double previous = 0.0;
  // Levels must rise from one to the next, because each output is compared with the previous one.
  for (double level : {0.3, 0.8, 0.9, 1.0, 1.5, 3.0, 8.0}) {
    Mixer m;
    // The last factor of 4 comes from the voice's volume, so at level 3 the samples are an
    // ordinary 0.75 and only the mix is too loud.
    Voice v = voice_with(m, Sound::from_samples(constant(level / 4.0, 0.2)));
    v.set_volume_db(20.0 * std::log10(4.0));
    v.play();
    double out = m.render(4800)[2 * 4000];
    if (level <= 0.9) EXPECT_NEAR(out, level, 1e-5);
    // Above 0.9 the curve already bends: 1.0 must come out below 1.0. Far above, at 3 and 8,
    // reaching exactly 1.0 is allowed.
    if (level > 0.9 && level < 2.0) EXPECT_LT(out, std::min(level, 1.0)) << level;
    EXPECT_LE(out, 1.0);
    EXPECT_GE(out, previous) << level;  // louder in, never quieter out
    previous = out;
  }
}

// A start fades in against clicks, except a one-shot's from its silent first frame: the ramp
// would swallow the onset of a short tick.
TEST(Mixer, OnlyAOneShotFromItsSilentStartSkipsTheFadeIn) {
  std::vector<float> silent_start = constant(0.5, 0.1);
  silent_start[0] = 0.0f;
  struct Case {
    const char* name;
    std::vector<float> samples;
    bool loop;
    double from_sec;
    double heard;  // share of the sound heard halfway through the ramp
  };
  const Case cases[] = {
      {"one-shot from its silent start", silent_start, false, 0.0, 1.0},
      {"one-shot starting loud", constant(0.5, 0.1), false, 0.0, 0.5},
      {"one-shot from its middle", silent_start, false, 0.05, 0.5},
      {"loop from its silent start", silent_start, true, 0.0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer m;
    Sound sound = Sound::from_samples(c.samples);
    Voice v = voice_with(m, c.loop ? sound.looped() : sound);
    v.play(c.from_sec);
    auto out = m.render(RAMP);
    // Frame 120 of the 240-frame ramp lets half the sound through, 0.25 of 0.5; without the ramp
    // the full 0.5 is there.
    EXPECT_NEAR(out[2 * (RAMP / 2)] / 0.5, c.heard, 0.01);
  }
}

TEST(Mixer, VoicesAreLimitedAndAReleasedVoiceFadesOutAndFreesItsSlot) {
  Mixer m;
  std::vector<Voice> voices;
  for (int i = 0; i < Mixer::MAX_VOICES; ++i) voices.push_back(m.create_voice());
  EXPECT_FALSE(m.create_voice());
  EXPECT_EQ(m.voices_in_use(), Mixer::MAX_VOICES);

  voices[0].set_sound(Sound::from_samples(sine(200.0, 1.0, 0.5)));
  voices[0].play();
  auto before = m.render(4800);
  // Erasing moves the later handles down, so just the playing voice is released.
  voices.erase(voices.begin());
  auto after = m.render(4800);
  EXPECT_EQ(m.voices_in_use(), Mixer::MAX_VOICES - 1);
  EXPECT_TRUE(m.create_voice());
  EXPECT_EQ(peak(channel(after, 0, RAMP)), 0.0);
  // The two blocks are joined to put the release inside the measured signal. The tone crosses zero
  // there, yet a cut would still show as a bend of 0.013, its slope per sample.
  before.insert(before.end(), after.begin(), after.end());
  EXPECT_LT(max_second_difference(channel(before)), 0.005);  // faded, not cut
}

TEST(Mixer, MainLoopChangesWhileAnotherThreadMixes) {
  Mixer m;
  int bus = m.add_bus("Filtered");
  const Sound tone = Sound::from_samples(sine(300.0, 0.05, 0.2));
  std::atomic<bool> done = false;
  std::thread mixing([&] {
    std::vector<float> buf(512 * 2);
    while (!done) m.render_into(buf.data(), 512);
  });
  // Each pass creates, changes and drops a voice while the other thread renders. Start offsets of
  // 0 to 39 ms stay inside the 50 ms tone.
  for (int i = 0; i < 3000; ++i) {
    Voice v = voice_with(m, tone, i % 2 ? bus : Mixer::MASTER);
    v.set_volume_db(-(i % 20));
    v.play(0.001 * (i % 40));
    m.set_bus_lowpass(bus, LowPass{500.0 + i % 5000, 0.6});
    m.set_bus_volume_db(bus, -(i % 9));
    (void)v.playing();
    (void)v.position_sec();
  }
  done = true;
  // The thread uses m and buf until it sees the flag, and a std::thread destroyed before join ends
  // the program.
  mixing.join();
  EXPECT_EQ(m.voices_in_use(), 0);
}

}  // namespace
}  // namespace mopli::test
