// Saving hands a snapshot to a background writer: a slow disk holds up no save, bursts reach
// the disk as one write, quitting finishes what was asked for, and a failed write is reported.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/user_dir.h"
#include "state_helpers.h"

namespace mopli::test {
namespace {

using ::testing::HasSubstr;
using SaveInBackground = StateTest;

TEST_F(SaveInBackground, SlowDiskHoldsNoSaveAndQuittingFinishesTheBurst) {
  std::atomic<int> begun{0}, done{0};
  write_file = [&](const std::string& path, std::string_view data) {
    begun.fetch_add(1);
    begun.notify_all();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const bool ok = user_dir::write_atomic(path, data);
    done.fetch_add(1);
    return ok;
  };
  auto& s = start();  // the first visit is saved: the first write begins
  begun.wait(0);
  for (int i = 1; i <= 20; ++i) {
    s.coins = i;
    s.save();
  }
  EXPECT_EQ(done.load(), 0) << "a save waited for the disk";
  gs.reset();  // quitting
  EXPECT_EQ(begun.load(), 2) << "the burst was not written as one";
  EXPECT_EQ(done.load(), 2);
  EXPECT_THAT(read_save(), HasSubstr("\ncoins=20\n"));
}

TEST_F(SaveInBackground, FailedWriteIsReportedByTheNextFlush) {
  bool fail = true;  // read on the writer's thread only between flushes
  write_file = [&](const std::string& path, std::string_view data) { return !fail && user_dir::write_atomic(path, data); };
  ::testing::internal::CaptureStderr();
  auto& s = start();
  EXPECT_FALSE(s.flush_saves());
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("could not write the save file"));
  EXPECT_FALSE(user_dir::exists(save_file()));
  fail = false;
  s.coins = 3;
  s.save();
  EXPECT_TRUE(s.flush_saves());
  EXPECT_THAT(read_save(), HasSubstr("\ncoins=3\n"));
}

}  // namespace
}  // namespace mopli::test
