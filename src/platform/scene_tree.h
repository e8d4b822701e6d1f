#pragma once
// The scene tree and its frame. SceneTree::frame runs, in order: per-node process, animations,
// resumed waits (routines), deferred calls, end-of-frame removal and screen changes. The app
// loop delivers input before it and draws after it. Nothing here touches SDL or GL, so the
// whole tree runs headless in tests.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/task.h"

namespace mopli {

class SceneTree {
 public:
  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node& root() { return *root_; }

  // --- Clock ---
  double now_sec() const { return now_sec_; }
  uint64_t frame_count() const { return frames_; }
  uint64_t drawn_count() const { return drawn_; }
  // The visible screen size in logical pixels (1080 wide or more, 1920 high or more).
  Vec2 visible_size() const { return visible_size_; }
  void set_visible_size(Vec2 s);
  Signal<> size_changed;

  // --- The frame ---
  void frame(double dt_sec);
  // Delivers an input event to the topmost visible nodes first; true when one stopped it.
  bool dispatch_input(const InputEvent& ev);
  // Records the draw list of the whole tree (and counts it as drawn after the renderer ran).
  void record(DrawList& dl);
  void mark_drawn();

  // --- Routines, deferred calls, animations; all end with their owner ---
  void start(Task task, const Lifetime* owner = nullptr);
  void call_deferred(std::function<void()> fn, const Lifetime* owner = nullptr);
  // Calls fn once after delay_sec.
  void after(double delay_sec, std::function<void()> fn, const Lifetime* owner = nullptr);
  using AnimId = uint64_t;
  AnimId animate(const Lifetime& owner, Anim a);
  void stop_anim(AnimId id);
  size_t running_anims() const { return anims_.size(); }
  size_t running_routines() const { return routines_.size(); }

  // --- Screens: one at a time under the root, replaced at the end of the frame ---
  using ScreenFactory = std::function<std::unique_ptr<Node>()>;
  void register_screen(const std::string& name, ScreenFactory f);
  // Replaces the current screen (which is freed with all it owns) at the end of this frame.
  // False when no screen of that name is registered.
  bool change_screen(const std::string& name);
  Node* current_screen() const { return screen_; }
  const std::string& current_screen_name() const { return screen_name_; }

  // Ends the run after this frame; the program exits with `code`.
  void quit(int code = 0) {
    quit_ = true;
    exit_code_ = code;
  }
  bool quit_requested() const { return quit_; }
  int exit_code() const { return exit_code_; }

  // Internals used by nodes and awaitables.
  void note_queued_free() { sweep_needed_ = true; }
  void arm_wait(RoutineRoot& root, WaitState state);

 private:
  struct Routine {
    std::unique_ptr<RoutineRoot> root;
    Task::Handle top;
    std::weak_ptr<bool> owner;
    bool bound = false;
  };
  struct Deferred {
    std::function<void()> fn;
    std::weak_ptr<bool> owner;
    bool bound = false;
  };
  struct RunningAnim {
    AnimId id;
    Anim anim;
    std::weak_ptr<bool> owner;
  };

  void process_node(Node& n, double dt);
  bool input_node(Node& n, const InputEvent& ev);
  void record_node(Node& n, DrawList& dl, const Xform& parent, const Color& color);
  void run_anims(double dt);
  void run_routines();
  void run_deferred();
  void apply_screen_change();
  bool wait_ready(const WaitState& w) const;
  void destroy_routine(Routine& r);

  std::unique_ptr<Node> root_;
  Node* screen_ = nullptr;
  std::string screen_name_;
  std::string next_screen_;
  std::map<std::string, ScreenFactory> screens_;

  double now_sec_ = 0;
  uint64_t frames_ = 0, drawn_ = 0;
  Vec2 visible_size_{1080, 1920};
  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<Deferred> deferred_;
  std::vector<RunningAnim> anims_;
  AnimId next_anim_ = 1;
  bool sweep_needed_ = false;
  bool quit_ = false;
  int exit_code_ = 0;
};

}  // namespace mopli
