#include "hub_helpers.h"

#include "platform/widgets/label.h"
#include "review_shot.h"

namespace mopli::test {

HubScreen& HubTest::enter(std::vector<std::string> args) {
  app->tree().register_screen("scenes/hub", [this, args] {
    return std::make_unique<HubScreen>(services(), Switches(args), [this](HubScreen&) { ++entered_calls; });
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
