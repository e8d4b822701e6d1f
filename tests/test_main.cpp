// Main of every test executable: sets the environment the tests run in (content root, data
// folder, drivers) unless the caller set it, so a test binary also runs on its own.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef MOPLI_TEST_NO_LEAK_CHECK
// The GL driver keeps allocations until the process ends; leak reports there are noise.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
  setenv("MOPLI_CONTENT", MOPLI_TEST_CONTENT, 0);
  setenv("MOPLI_DATA_DIR", MOPLI_TEST_DATA_DIR, 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", MOPLI_TEST_VIDEO, 0);
#ifdef MOPLI_TEST_SHOT_DIR
  setenv("MOPLI_SHOT_DIR", MOPLI_TEST_SHOT_DIR, 0);
#endif
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
