/*
 * Runs the studio's model, or its whole screen, over the store of the test app, and drops the
 * model before the store it refers to is replaced or torn down.
 */
#include "studio_helpers.h"

#include "review_shot.h"

namespace mopli::test {

void StudioTest::TearDown() {
  studio = nullptr;
  m.reset();
  ScreenTest::TearDown();
}

GameState& StudioTest::restart() {
  m.reset();
  return ScreenTest::restart();
}

StudioModel& StudioTest::make_model(Vec2 view, Insets safe) {
  m = std::make_unique<StudioModel>(*gs, [](const std::string& name) {
    // Stands for width over height: 1 for a packaged picture, 0 for none.
    return content::exists("assets/img/" + name + ".png") ? 1.0f : 0.0f;
  });
  m->set_view(view, safe);
  return *m;
}

StudioScreen& StudioTest::enter(std::vector<std::string> args) {
  app->tree().register_screen("scenes/studio", [this, args] {
    return std::make_unique<StudioScreen>(services(), Switches(args));
  });
  studio = open<StudioScreen>("scenes/studio");
  return *studio;
}

const Dict* StudioTest::record(const std::string& id) const {
  // Looking up a missing id with [] would add it to the store.
  return gs->studio.contains(id) ? &gs->studio[id] : nullptr;
}

StudioShotTest::StudioShotTest() {
  opts.window_w = 1080;
  opts.window_h = 1920;
  opts.paced = false;
}

Image StudioShotTest::shot(const std::string& name) { return review_shot(*app, name); }

}  // namespace mopli::test
