#include "hub_helpers.h"

#include "hub/hub_entry.h"
#include "platform/widgets/label.h"
#include "review_shot.h"

namespace mopli::test {

void HubTest::settle_player() {
  gs->player_name = "Lan";
  gs->hub_intro_done = true;
  gs->visit_claimed = static_cast<int64_t>(gs->claimable_visit_rewards().size());
  gs->story_seen = gs->story_unlocked();
  gs->set_seen(WHATS_NEW_FLAG);
  gs->set_seen("hub_" + gs->today());
}

std::unique_ptr<GameState> HubTest::reload() const {
  if (gs) gs->flush_saves();  // what was saved has reached the file
  StateInputs in;
  in.data_dir = dir;
  in.locale_language = "vi";
  in.local_date = [] { return std::string("2026-03-10"); };
  in.unix_time = [] { return int64_t(1773144000); };
  return std::make_unique<GameState>(std::move(in));
}

HubScreen& HubTest::enter(std::vector<std::string> args) {
  app->tree().register_screen("scenes/hub", [this, args] {
    return std::make_unique<HubScreen>(services(), Switches(args), [this](HubScreen&) { ++entered_calls; }, updater);
  });
  hub = open<HubScreen>("scenes/hub");
  return *hub;
}

Button* HubTest::pin(const std::string& house_id) {
  for (auto& [id, b] : parts().pins)
    if (id == house_id) return b;
  return nullptr;
}

std::vector<std::string> HubTest::texts(const Node& n) {
  std::vector<std::string> out;
  if (auto* l = dynamic_cast<const Label*>(&n); l && l->visible) out.push_back(l->shown_text());
  for (const auto& c : n.children()) {
    if (c->is_queued_for_deletion()) continue;
    auto more = texts(*c);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

HubShotTest::HubShotTest() {
  opts.window_w = 1080;
  opts.window_h = 1920;
  opts.paced = false;
}

Image HubShotTest::shot(const std::string& name) {
  return review_shot(*app, name);
}

}  // namespace mopli::test
