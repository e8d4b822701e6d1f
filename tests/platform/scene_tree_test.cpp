#include "platform/scene_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mopli;

namespace {
constexpr double DT = 1.0 / 60.0;

struct Recorder : Node {
  std::vector<std::string>* log;
  std::string tag;
  bool stop = false;
  Recorder(std::vector<std::string>* l, std::string t, bool s = false) : log(l), tag(std::move(t)), stop(s) {}
  void process(double) override { log->push_back("process " + tag); }
  bool input(const InputEvent&) override {
    log->push_back("input " + tag);
    return stop;
  }
};
}  // namespace

TEST(Routines, WaitsResumeInTheRightFrameAndOrder) {
  SceneTree tree;
  std::vector<std::string> log;
  auto routine = [&](std::string name) -> Task {
    log.push_back(name + " start f" + std::to_string(tree.frame_count()));
    co_await next_frame();
    log.push_back(name + " next f" + std::to_string(tree.frame_count()));
    co_await seconds(0.1);  // 6 frames of 1/60 s
    log.push_back(name + " 0.1s f" + std::to_string(tree.frame_count()));
    co_await next_drawn_frame();
    log.push_back(name + " drawn f" + std::to_string(tree.frame_count()));
  };
  tree.start(routine("a"));
  tree.start(routine("b"));
  for (int i = 0; i < 12; ++i) {
    tree.frame(DT);
    if (tree.frame_count() >= 8) tree.mark_drawn();  // frames before 8 are not drawn
  }
  const std::vector<std::string> want = {"a start f0", "b start f0", "a next f1",   "b next f1",
                                         "a 0.1s f7",  "b 0.1s f7",  "a drawn f9", "b drawn f9"};
  EXPECT_EQ(log, want);
  EXPECT_EQ(tree.running_routines(), 0u);
}

TEST(Routines, SubRoutinesRunToTheirEndAndUntilWaitsForAnAnswer) {
  SceneTree tree;
  std::vector<int> log;
  bool answered = false;
  auto child = [&](int id) -> Task {
    co_await next_frame();
    log.push_back(id);
  };
  auto parent = [&]() -> Task {
    co_await child(1);
    co_await child(2);
    co_await until([&] { return answered; });
    log.push_back(3);
  };
  tree.start(parent());
  for (int i = 0; i < 5; ++i) tree.frame(DT);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  answered = true;
  tree.frame(DT);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(Routines, CancelledWhenTheOwnerGoesAndTimersToo) {
  SceneTree tree;
  int steps = 0, fired = 0;
  struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
  };
  bool frame_freed = false;
  auto& owner = tree.root().add<Node>();
  tree.start([](int* s, bool* freed) -> Task {
    Flag f{freed};
    for (;;) {
      ++*s;
      co_await next_frame();
    }
  }(&steps, &frame_freed), &owner);
  tree.after(0.5, [&] { ++fired; }, &owner);
  tree.frame(DT);
  tree.frame(DT);
  EXPECT_EQ(steps, 3);
  owner.queue_free();
  tree.frame(DT);  // the node goes at the end of this frame
  tree.frame(DT);
  int after_free = steps;
  for (int i = 0; i < 60; ++i) tree.frame(DT);
  EXPECT_EQ(steps, after_free);
  EXPECT_TRUE(frame_freed);  // the routine's frame (and its locals) were destroyed
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(tree.running_routines(), 0u);
}

TEST(SceneTree, FramePhasesAndEndOfFrameRemoval) {
  SceneTree tree;
  std::vector<std::string> log;
  auto& a = tree.root().add<Recorder>(&log, "a");
  tree.root().add<Recorder>(&log, "b");
  tree.call_deferred([&] { log.push_back("deferred"); });
  auto routine = [&]() -> Task {
    co_await next_frame();
    log.push_back("routine");
  };
  tree.start(routine());
  a.queue_free();
  tree.frame(DT);
  EXPECT_EQ(log, (std::vector<std::string>{"process b", "routine", "deferred"}));
  EXPECT_EQ(tree.root().children().size(), 1u);
}

TEST(SceneTree, InputGoesTopmostFirstAndStops) {
  SceneTree tree;
  std::vector<std::string> log;
  auto& back = tree.root().add<Recorder>(&log, "back");
  back.add<Recorder>(&log, "back.child", true);
  auto& top = tree.root().add<Recorder>(&log, "top");
  auto& hidden = tree.root().add<Recorder>(&log, "hidden", true);
  hidden.visible = false;
  top.draw_above = -1;  // drawn below "back" despite coming later
  InputEvent ev;
  EXPECT_TRUE(tree.dispatch_input(ev));
  EXPECT_EQ(log, (std::vector<std::string>{"input back.child"}));
  log.clear();
  back.children()[0]->visible = false;
  EXPECT_FALSE(tree.dispatch_input(ev));
  EXPECT_EQ(log, (std::vector<std::string>{"input back", "input top"}));
}

TEST(SceneTree, ScreensReplaceOneAnotherAtTheEndOfTheFrame) {
  SceneTree tree;
  int made = 0;
  tree.register_screen("scenes/hub", [&] {
    ++made;
    return std::make_unique<Node>();
  });
  EXPECT_FALSE(tree.change_screen("scenes/nowhere"));
  ASSERT_TRUE(tree.change_screen("scenes/hub"));
  EXPECT_EQ(tree.current_screen(), nullptr);
  tree.frame(DT);
  Node* first = tree.current_screen();
  ASSERT_NE(first, nullptr);
  auto token = first->lifetime_token();
  tree.change_screen("scenes/hub");
  tree.frame(DT);
  EXPECT_TRUE(token.expired());  // the old screen and what it owned are gone
  EXPECT_EQ(made, 2);
  EXPECT_EQ(tree.root().children().size(), 1u);
}

TEST(Signals, DeliveredInOrderSynchronouslyAndEndWithTheReceiver) {
  Signal<int> sig;
  std::vector<std::string> log;
  auto receiver = std::make_unique<Node>();
  sig.connect([&](int v) { log.push_back("first " + std::to_string(v)); });
  sig.connect([&](int v) { log.push_back("node " + std::to_string(v)); }, receiver.get());
  sig.connect([&](int v) {
    log.push_back("last " + std::to_string(v));
    if (v == 1) sig.emit(2);  // re-entrant emit inside a handler
  });
  sig.emit(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "node 1", "last 1", "first 2", "node 2", "last 2"}));
  receiver.reset();
  log.clear();
  sig.emit(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first 3", "last 3"}));
  EXPECT_EQ(sig.connection_count(), 2u);
}

TEST(Animations, SequenceParallelLoopAndStopWithTheNode) {
  SceneTree tree;
  auto& n = tree.root().add<Node>();
  int calls = 0;
  tree.animate(n, seq({to(&n.position, Vec2{100, 0}, 0.5), par({to(&n.scale, Vec2{2, 2}, 0.25),
                                                                 to(&n.rotation, 1.0f, 0.5, ease_quad_out)}),
                       call([&] { ++calls; })}));
  for (int i = 0; i < 15; ++i) tree.frame(DT);  // 0.25 s
  EXPECT_NEAR(n.position.x, 50, 0.5);
  for (int i = 0; i < 15; ++i) tree.frame(DT);  // 0.5 s: first step done
  EXPECT_FLOAT_EQ(n.position.x, 100);
  for (int i = 0; i < 15; ++i) tree.frame(DT);
  EXPECT_FLOAT_EQ(n.scale.x, 2);
  EXPECT_NEAR(n.rotation, 0.75f, 0.02f);  // quad out at half time
  for (int i = 0; i < 16; ++i) tree.frame(DT);
  EXPECT_FLOAT_EQ(n.rotation, 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tree.running_anims(), 0u);

  auto& m = tree.root().add<Node>();
  int beats = 0;
  tree.animate(m, loop(seq({wait(0.1), call([&] { ++beats; })})));
  for (int i = 0; i < 60; ++i) tree.frame(DT);
  EXPECT_EQ(beats, 10);
  m.queue_free();
  tree.frame(DT);
  tree.frame(DT);
  EXPECT_EQ(tree.running_anims(), 0u);
}
