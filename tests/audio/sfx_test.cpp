/*
 * Makes the calls a game would make on an Sfx and judges them by the audio its offline mixer
 * renders. Constant sounds turn an output sample directly into a gain, while sines show pitch
 * jitter, filtering and which track is heard. run_frames moves both game time and audio on;
 * rendering the mixer directly moves the audio alone, with no game frame passing. Loops, filter
 * and music keep their state from call to call, so comparisons that need a fresh start build a
 * second Sfx.
 */
#include "audio/sfx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "audio/audio_helpers.h"
#include "platform/audio/sound_decode.h"
#include "platform/audio/vibration.h"

namespace mopli::test {
namespace {

class SfxTest : public testing::Test {
 protected:
  // The folder is declared first so that it is mounted before sfx is built and outlives it, since
  // members are destroyed in reverse order.
  SoundFolder folder;
  Sfx sfx{Sfx::Output::offline};

  // The left channel at the end of one rendered frame.
  static double end_level(const std::vector<float>& stereo) { return stereo[stereo.size() - 2]; }
};

TEST_F(SfxTest, DrivenLoopRisesWithAttackAndFallsSilentAfterDrivingStops) {
  folder.wav("hum_loop", constant(0.5, 1.0));
  // Each driven frame covers two thirds of the distance still missing: 1 - 1/3, 1 - 1/9, 1 - 1/27.
  const double rise[] = {0.667, 0.889, 0.963};
  for (double expected : rise) {
    auto out = run_frames(sfx, 1, [&](int) { sfx.drive("hum_loop", 1.0); });
    EXPECT_NEAR(end_level(out) / 0.5, expected, 0.002);
  }
  run_frames(sfx, 27, [&](int) { sfx.drive("hum_loop", 1.0); });

  double previous = 0.5;
  for (int frame = 1; frame <= 27; ++frame) {
    auto out = run_frames(sfx, 1);
    double level = end_level(out);
    if (frame < 27) {
      // Release takes the same share, one frame's time over RELEASE, from whatever level is left,
      // so the loop would never quite reach zero by itself.
      EXPECT_NEAR(level / previous, 1.0 - 1.0 / 60.0 / Sfx::RELEASE, 0.002) << frame;
      EXPECT_GT(level, 0.0) << frame;
    } else {
      // The second half of the frame is measured because stopping the voice still fades over its
      // first 240 samples.
      EXPECT_LT(peak(channel(out, 0, FRAME / 2)), 1e-9) << "the voice stops in frame 27";
    }
    previous = level;
  }
}

TEST_F(SfxTest, SoundOffOrReleaseFadesLoopsThatAreStillDriven) {
  folder.wav("hum_loop", constant(0.5, 1.0));
  folder.wav("thud", constant(0.5, 1.0));
  struct Case {
    const char* name;
    bool sound_off;
  };
  for (Case c : {Case{"sound off", true}, Case{"release_all every frame", false}}) {
    SCOPED_TRACE(c.name);
    // The previous case may have left sound off and the loop stopped; 20 driven frames bring it
    // back to full level.
    sfx.sound_on = true;
    run_frames(sfx, 20, [&](int) { sfx.drive("hum_loop", 1.0); });
    sfx.sound_on = !c.sound_off;
    auto out = run_frames(sfx, 27, [&](int) {
      sfx.drive("hum_loop", 1.0);
      // Called after drive, so the release has the last word in the frame.
      if (!c.sound_off) sfx.release_all();
    });
    // One frame is enough to show the fall: the level has to drop from 0.5 by at least a tenth.
    EXPECT_LT(end_level(std::vector<float>(out.begin(), out.begin() + 2 * FRAME)), 0.45);
    EXPECT_EQ(end_level(out), 0.0);
  }
  sfx.sound_on = false;
  sfx.play("thud");
  EXPECT_EQ(peak(channel(run_frames(sfx, 2))), 0.0) << "one-shots are silent with sound off";
}

TEST_F(SfxTest, FifteenthOneShotIsDroppedWithoutCuttingAnyShort) {
  folder.wav("tap", constant(0.02, 1.0));
  folder.wav("coin", constant(0.1, 1.0));
  for (int i = 0; i < Sfx::POOL; ++i) sfx.play("tap");
  sfx.play("coin");
  auto out = run_frames(sfx, 30);
  // Adding the coin would raise the sum by 0.1, and giving it a tap's voice by 0.08; both lie far
  // outside the tolerance.
  EXPECT_NEAR(end_level(out), 0.02 * Sfx::POOL, 1e-3);
  // With the 30 frames before, this makes 70 frames or 1.17 s, more than the taps' one second.
  run_frames(sfx, 40);
  sfx.play("coin");
  EXPECT_NEAR(end_level(run_frames(sfx, 1)), 0.1, 1e-3) << "voices are free again once the sounds end";
}

TEST_F(SfxTest, VariantsAreCountedFromZeroAndNeverRepeat) {
  struct Case {
    std::vector<int> files;  // numbered variants present; -1 is the unnumbered file
    std::set<int> heard;     // -1 for the unnumbered file
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, {0, 1, 2, 3}},
      {{0, 1, 3}, {0, 1}},  // 3 is past the first gap
      {{0}, {0}},
      {{-1}, {-1}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new base name for each case keeps the files of earlier cases out of its variants.
    std::string base = "thud" + std::to_string(n++);
    for (int k : c.files)
      folder.wav(k < 0 ? base : base + "_" + std::to_string(k), constant(k < 0 ? 0.7 : 0.1 * (k + 1), 0.02));
    std::set<int> heard;
    // No variant is numbered -2, so the first play can never count as a repeat.
    int last = -2;
    for (int i = 0; i < 120; ++i) {
      sfx.play(base);
      // The sound lasts 960 frames, so frame 600 lies after the fade-in and before the end, and
      // 1600 frames let it finish before the next play.
      double level = sfx.mixer().render(1600)[2 * 600];
      // The level names the file: 0.3 is variant 2, since variant k was written at 0.1 * (k + 1),
      // and 0.7 is the unnumbered one.
      int k = level > 0.65 ? -1 : static_cast<int>(std::lround(level / 0.1)) - 1;
      ASSERT_TRUE(c.heard.count(k)) << base << " played level " << level;
      if (c.heard.size() > 1) ASSERT_NE(k, last) << base << " repeated a variant";
      heard.insert(k);
      last = k;
    }
    EXPECT_EQ(heard, c.heard) << base;
  }
}

TEST_F(SfxTest, TonalSoundsSkipTheFilterAndJitterOthersDoNot) {
  folder.wav("tap", sine(3000.0, 0.15, 0.25));
  folder.wav("crumb", sine(3000.0, 0.15, 0.25));
  run_frames(sfx, 60, [&](int) { sfx.drive("dark_loop", 0.0, 1.0, 0.0); });  // no such file: only darkens

  sfx.play("tap", 0.0, 1.25);
  auto tap = channel(sfx.mixer().render(9600), 0, 480, 6000);
  // Exactly 3000 * 1.25: a jitter of even a thousandth would miss by more than 3 Hz.
  EXPECT_NEAR(frequency(tap), 3750.0, 0.05);
  EXPECT_NEAR(to_db(tone_amplitude(tap, 3750.0) / 0.25), 0.0, 0.2) << "the main output has no filter";

  double lo = 2.0, hi = 0.0;
  for (int i = 0; i < 30; ++i) {
    sfx.play("crumb", 0.0, 1.0);
    // Without process no game frame passes, so the filter stays as dark as the driven frames left
    // it.
    auto crumb = channel(sfx.mixer().render(9600), 0, 480, 6000);
    double rate = frequency(crumb) / 3000.0;
    lo = std::min(lo, rate);
    hi = std::max(hi, rate);
    // Measured at the pitch actually heard, because the jitter moves the tone away from 3000 Hz.
    EXPECT_LT(to_db(tone_amplitude(crumb, frequency(crumb)) / 0.25), -9.0) << "the ASMR filter is dark";
  }
  EXPECT_GE(lo, 0.97);
  EXPECT_LE(hi, 1.03);
  EXPECT_GT(hi - lo, 0.02) << "the pitch is jittered";
}

// The filter follows the loops only while they are driven: a stroke's dark setting colours the
// one-shots played during it, not the item sounds once the finger has stopped.
TEST_F(SfxTest, FilterReturnsToRestOnceNoLoopIsDriven) {
  folder.wav("pick_glass", sine(6000.0, 0.15, 0.25));
  // Measures one play over 8 frames. Driving has to go on during them, or the filter would open
  // while the sound is being measured.
  auto level_db = [](Sfx& s, bool driving) {
    auto drive_dark = [&](int) {
      if (driving) s.drive("dark_loop", 0.0, 1.0, 0.0);  // no such file: only darkens
    };
    s.play("pick_glass");
    auto out = channel(run_frames(s, 8, drive_dark), 0, 480, 6000);
    return to_db(tone_amplitude(out, frequency(out)) / 0.25);
  };
  // An Sfx that has never been driven gives the level at rest, against which both cases are
  // compared.
  Sfx fresh(Sfx::Output::offline);
  const double rest = level_db(fresh, false);
  EXPECT_NEAR(rest, 0.0, 1.0) << "6 kHz passes the filter at rest";

  struct Case {
    const char* name;
    bool driving;
    double below_lo_db, below_hi_db;  // how far under the rest level the one-shot sounds
  };
  for (Case c : {Case{"a loop driven dark throughout", true, 15.0, 40.0},
                 Case{"ten frames after driving stopped", false, -0.3, 0.3}}) {
    SCOPED_TRACE(c.name);
    Sfx s(Sfx::Output::offline);
    run_frames(s, 60, [&](int) { s.drive("dark_loop", 0.0, 1.0, 0.0); });
    // Ten more frames separate the cases: one keeps the filter dark, the other gives it time to
    // open.
    run_frames(s, 10, [&](int) {
      if (c.driving) s.drive("dark_loop", 0.0, 1.0, 0.0);
    });
    double below = rest - level_db(s, c.driving);
    EXPECT_GE(below, c.below_lo_db);
    EXPECT_LE(below, c.below_hi_db);
  }
}

TEST_F(SfxTest, BrightnessOpensTheFilterAbove5kHz) {
  folder.wav("noise_loop", noise(2.0, 0.5));
  auto energy_above_5k = [&](double brightness) {
    // Each brightness starts with a new Sfx, so no filter position is inherited; the noise is the
    // same for both.
    Sfx s(Sfx::Output::offline);
    auto out = run_frames(s, 60, [&](int) { s.drive("noise_loop", 1.0, 1.0, brightness); });
    // The last 16384 frames are a power of two, so band_energy uses them all, and the attack and
    // filter glide lie before them.
    return band_energy(channel(out, 0, 60 * FRAME - 16384), 5000.0, 24000.0);
  };
  // These are energies, hence 10 times the logarithm, not the 20 that to_db applies to amplitudes.
  EXPECT_GT(10.0 * std::log10(energy_above_5k(1.0) / energy_above_5k(0.0)), 12.0);
}

TEST_F(SfxTest, DuckingHoldsTheMusic9dBDownAndWearsOffOverSeconds) {
  folder.music("song", "tone_b");  // 660 Hz
  sfx.play_music("song");
  // Levels are taken from the last half second of each stretch, once the volume has settled.
  double normal = rms(channel(run_frames(sfx, 120), 0, 90 * FRAME));
  ASSERT_GT(normal, 0.01);

  auto ducked = run_frames(sfx, 120, [&](int) { sfx.duck(true); });
  EXPECT_NEAR(to_db(rms(channel(ducked, 0, 90 * FRAME)) / normal), Sfx::DUCK_DB, 0.3);
  EXPECT_NEAR(sfx.music_bus_db(), Sfx::DUCK_DB, 0.05);

  // duck is no longer called from here on; nothing else tells the music to come back.
  auto half_second = run_frames(sfx, 30);
  // Only the last of the 30 frames is measured, to catch the level at the half-second mark.
  EXPECT_LT(to_db(rms(channel(half_second, 0, 29 * FRAME)) / normal), -3.0) << "still ducked";
  auto later = run_frames(sfx, 330);
  EXPECT_NEAR(to_db(rms(channel(later, 0, 300 * FRAME)) / normal), 0.0, 0.3) << "back after a few seconds";
}

TEST_F(SfxTest, MusicOffPreparesTheTrackSilentlyAndOnStartsItFromTheBeginning) {
  folder.music("song", "tone_a");
  sfx.set_music_on(false);
  sfx.play_music("song");
  EXPECT_EQ(peak(channel(run_frames(sfx, 120))), 0.0);
  EXPECT_EQ(sfx.music_name(), "song");
  EXPECT_FALSE(sfx.music_playing());

  sfx.set_music_on(true);
  EXPECT_TRUE(sfx.music_playing());
  // The two silent seconds must not have moved the position, so the start is compared with exactly
  // zero.
  EXPECT_EQ(sfx.music_position_sec(), 0.0);
  auto out = run_frames(sfx, 30);
  EXPECT_NEAR(sfx.music_position_sec(), 0.5, 0.001);
  const Sound track = *decode_sound(fixture_bytes("tone_a.ogg"));
  const double gain = std::pow(10.0, Sfx::MUSIC_DB / 20.0);
  // Starts 240 frames in, after the fade-in. The odd step of 101 alternates between left and
  // right, and one index serves both buffers because both are interleaved stereo.
  for (size_t i = 2 * 240; i < 24000; i += 101)
    ASSERT_NEAR(out[i], track.pcm->samples[i] * gain, 1e-5) << "sample " << i;

  sfx.set_music_on(false);
  EXPECT_FALSE(sfx.music_playing());
}

TEST_F(SfxTest, MusicCrossFadesAndAThirdTrackDiscardsTheOldestAtOnce) {
  folder.music("a", "tone_a");  // 440 Hz
  folder.music("b", "tone_b");  // 660 Hz
  folder.music("c", "tone_c");  // 880 Hz
  const double full = 0.5 * std::pow(10.0, Sfx::MUSIC_DB / 20.0);
  // Dropping 240 of 2400 frames hides the short fade of a discarded voice; the 45 ms left still
  // separate tones 220 Hz apart.
  auto tail = [](const std::vector<float>& out) { return channel(out, 0, 240); };
  sfx.play_music("a");
  run_frames(sfx, 120);
  EXPECT_NEAR(tone_amplitude(tail(run_frames(sfx, 3)), 440.0), full, 0.05 * full);

  double position = sfx.music_position_sec();
  sfx.play_music("a");  // already playing: plays on
  run_frames(sfx, 3);
  // After 123 frames the one-second track stands at 0.05, so three more make 0.10, while a restart
  // would show 0.05 again.
  EXPECT_NEAR(sfx.music_position_sec(), std::fmod(position + 0.05, 1.0), 0.002);
  EXPECT_EQ(sfx.mixer().voices_in_use(), Sfx::POOL + 1);

  sfx.play_music("b");
  // 18 frames or 0.3 s into the cross-fade the old track must still be heard, so that the next
  // call arrives in the middle of it.
  run_frames(sfx, 15);
  EXPECT_GT(tone_amplitude(tail(run_frames(sfx, 3)), 440.0), 0.01) << "a fades out";
  sfx.play_music("c");
  auto just_after = tail(run_frames(sfx, 3));
  EXPECT_LT(tone_amplitude(just_after, 440.0), 0.0005) << "a was discarded at once";
  // Beside the pool there are two music voices, b fading out and c coming in; a third would mean
  // that a still holds one.
  EXPECT_EQ(sfx.mixer().voices_in_use(), Sfx::POOL + 2);
  EXPECT_EQ(sfx.music_name(), "c");

  run_frames(sfx, 90);
  auto settled = tail(run_frames(sfx, 3));
  EXPECT_NEAR(tone_amplitude(settled, 880.0), full, 0.05 * full);
  EXPECT_LT(tone_amplitude(settled, 660.0), 0.0005);
  EXPECT_EQ(sfx.mixer().voices_in_use(), Sfx::POOL + 1) << "the old voice is gone after the fade";
}

TEST_F(SfxTest, MissingFilesAreSkippedAndAMissingTrackLeavesTheMusicPlaying) {
  folder.music("a", "tone_a");
  sfx.play_music("a");
  run_frames(sfx, 120);
  sfx.play_music("nowhere");
  sfx.play("nothing");
  auto out = run_frames(sfx, 3, [&](int) { sfx.drive("nothing_loop", 1.0); });
  // The name is the one asked for, even though the earlier track is still what plays.
  EXPECT_EQ(sfx.music_name(), "nowhere");
  EXPECT_TRUE(sfx.music_playing());
  EXPECT_NEAR(tone_amplitude(channel(out, 0, 240), 440.0), 0.5 * std::pow(10.0, Sfx::MUSIC_DB / 20.0), 0.01);
  EXPECT_EQ(sfx.mixer().voices_in_use(), Sfx::POOL + 2) << "the music and the silent loop's voice";
}

TEST_F(SfxTest, BuzzFollowsTheSettingAndTheThrottle) {
  EXPECT_FALSE(vibration_supported()) << "desktop builds never vibrate";
  sfx.haptics_on = false;
  sfx.buzz(20, 1.0);
  // A buzz refused by the setting must not start the cool-down either, or it would block the first
  // one after switching on.
  EXPECT_EQ(sfx.buzz_cooldown(), 0.0);

  sfx.haptics_on = true;
  sfx.buzz(6, 0.05);
  EXPECT_EQ(sfx.buzz_cooldown(), 0.05);
  sfx.process(0.02);
  sfx.buzz(20, 1.0);  // within the cool-down: ignored
  // 0.05 less 0.02 is left; had the second buzz counted, the cool-down would be 1.0.
  EXPECT_NEAR(sfx.buzz_cooldown(), 0.03, 1e-12);
  sfx.process(0.04);
  // 0.04 s is more than the 0.03 left, and the cool-down stops at zero instead of going negative.
  EXPECT_EQ(sfx.buzz_cooldown(), 0.0);
  sfx.buzz(20);
  sfx.buzz(20, 0.5);  // a throttle of 0 allows the next at once
  EXPECT_EQ(sfx.buzz_cooldown(), 0.5);
}

}  // namespace
}  // namespace mopli::test
