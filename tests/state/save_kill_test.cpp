// A process killed at any moment while saving leaves a save file that holds either the state
// before that save or the one after it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/rng.h"
#include "state/dict_read.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using SaveKill = StateTest;

// Saved states are consistent by construction: coins, experience and the name's length all
// follow from one counter, so a torn or mixed file cannot pass.
void set_state(GameState& s, int64_t i) {
  s.coins = i;
  s.cleaner_xp = 3 * i;
  s.player_name = std::string(static_cast<size_t>(i % 97), 'x');
}

TEST_F(SaveKill, FileAlwaysHoldsTheOldOrTheNewState) {
  set_state(start(), 0);
  gs->save();
  gs.reset();  // the saves are on the disk; each child starts a store (and writer) of its own
  Rng rng = Rng::unseeded();
  int64_t last = 0;
  for (int round = 0; round < 200; ++round) {
    int saving[2];
    ASSERT_EQ(pipe(saving), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto& s = start();
      for (int64_t i = last + 1;; ++i) {
        set_state(s, i);
        s.save();
        if (i == last + 1) (void)!write(saving[1], "s", 1);
      }
    }
    char c;
    ASSERT_EQ(read(saving[0], &c, 1), 1);
    close(saving[0]);
    close(saving[1]);
    usleep(static_cast<useconds_t>(rng.range_int(0, 4000)));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    ConfigFile cfg;
    ASSERT_EQ(cfg.load(save_file()), ConfigFile::Load::ok) << "round " << round;
    const int64_t coins = as_int(*cfg.get("p", "coins")).value();
    EXPECT_GE(coins, last);
    EXPECT_EQ(as_int(*cfg.get("p", "cleaner_xp")).value(), 3 * coins);
    EXPECT_EQ(cfg.get("p", "player_name")->get<std::string>().size(), static_cast<size_t>(coins % 97));
    last = coins;
  }
  EXPECT_GT(last, 0);  // the writer's thread did reach the disk in the children
  EXPECT_EQ(start().coins, last);
}

}  // namespace
}  // namespace mopli::test
