// The hub and the real updater against the updater tests' TLS server on 127.0.0.1: a patch
// downloaded while the hub is shown brings up the prompt at once, which saves and restarts
// the game 2.2 s later, once; a patch ready on entry does the same; "Kiểm tra" during a
// running check starts no second one; an unreachable server reads as such.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "hub_helpers.h"
#include "platform/http.h"
#include "platform/sha256.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "update_helpers.h"

namespace mopli::test {
namespace {

const std::string PACK = zip_of({{"update_marker.txt", "patch 1"}});

class HubUpdateTest : public HubTest {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);
    HubTest::SetUp();
    ca = std::make_unique<TestCa>(dir);
    server = std::make_unique<HostileServer>(*ca);
    app->per_frame.push_back([](double) { Http::poll(); });
    UpdaterConfig c;
    c.base_url = server->url();
    c.ca_file = ca->ca_file();
    c.patch_dir = dir + "/patch";
    c.download_timeout_sec = 30;
    c.unix_time = [] { return int64_t{1773144000}; };
    c.restart = [this] {
      ++restarts;
      return true;
    };
    real = std::make_unique<Updater>(c);
    updater = real.get();
  }
  void TearDown() override {
    HubTest::TearDown();
    real.reset();
    server.reset();
    ca.reset();
  }
  void serve_patch(Answer pack = Answer::of(PACK)) {
    server->answer(base_path("manifest.json"), Answer::of(manifest_json(1, "patch_1.zip", sha256_hex(PACK), "Phòng mới")));
    server->answer(base_path("patch_1.zip"), std::move(pack));
  }
  // Frames of almost no game time until ready() holds or 20 s of real time have passed.
  bool frames_until(const std::function<bool()>& ready) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ready()) {
      if (std::chrono::steady_clock::now() > end) return false;
      step(1, 0.001);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  int prompts() {
    int n = 0;
    for (const auto& c : hub->children()) n += c->name == "update_prompt" && !c->is_queued_for_deletion();
    return n;
  }

  std::unique_ptr<TestCa> ca;
  std::unique_ptr<HostileServer> server;
  std::unique_ptr<Updater> real;
  int restarts = 0;
};

TEST_F(HubUpdateTest, ADownloadWhileInTheHubCoversTheScreenSavesAndRestartsOnce) {
  serve_patch();
  enter();
  gs->coins = 77;  // not saved yet
  app->tree().start(updater->check());
  ASSERT_TRUE(frames_until([&] { return updater->has_ready_update(); }));
  ASSERT_NE(parts().update_prompt, nullptr);  // in the frame the download ended
  EXPECT_EQ(reload()->coins, 77);
  std::vector<std::string> shown = texts(*parts().update_prompt);
  EXPECT_EQ(shown, (std::vector<std::string>{"Có nội dung mới!", "Phòng mới"}));

  tap(*parts().nav_buttons[1].second);  // the prompt takes every press
  EXPECT_EQ(model().sheet(), HubSheet::none);
  step(20, 0.1);
  EXPECT_EQ(restarts, 0);
  step(3, 0.1);
  EXPECT_EQ(restarts, 1);
  updater->update_ready.emit("again");
  step(40, 0.1);
  EXPECT_EQ(prompts(), 1);
  EXPECT_EQ(restarts, 1);
}

TEST_F(HubUpdateTest, APatchReadyOnEntryShowsThePromptOnceTheHubIsBuilt) {
  serve_patch();
  app->tree().start(updater->check());
  ASSERT_TRUE(frames_until([&] { return updater->has_ready_update(); }));
  enter();
  EXPECT_EQ(prompts(), 1);
  std::vector<std::string> shown = texts(*parts().update_prompt);
  EXPECT_EQ(shown.back(), "Phòng mới");
  step(25, 0.1);
  EXPECT_EQ(restarts, 1);
}

TEST_F(HubUpdateTest, CheckDuringARunningCheckStartsNoSecondOne) {
  serve_patch(Answer::of(PACK).dripping_after(10));
  enter();
  model().open(HubSheet::settings);
  settle();
  tap(*parts().settings.check);
  ASSERT_TRUE(frames_until([&] { return updater->progress() > 0; }));  // the pack is coming
  const size_t asked = server->requests().size();
  EXPECT_EQ(asked, 2u);  // the manifest and the pack
  tap(*parts().settings.check);
  step(26, 0.1);
  EXPECT_EQ(server->requests().size(), asked);
  EXPECT_EQ(parts().settings.version_sub->shown_text(), "Đang kiểm tra cập nhật…");
}

TEST_F(HubUpdateTest, AnUnreachableServerReadsAsSuchAtTheRebuild) {
  server->answer(base_path("manifest.json"), Answer::of("oops", 500));
  enter();
  model().open(HubSheet::settings);
  settle();
  tap(*parts().settings.check);
  ASSERT_TRUE(frames_until([&] { return updater->status() == UpdateStatus::offline; }));
  step(26, 0.1);
  EXPECT_EQ(parts().settings.version_sub->shown_text(), "Chưa kết nối được máy chủ cập nhật");
  EXPECT_EQ(prompts(), 0);
}

}  // namespace
}  // namespace mopli::test
