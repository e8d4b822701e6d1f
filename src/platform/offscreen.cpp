#include "platform/offscreen.h"

#include "platform/app.h"

namespace mopli {

Image render_offscreen(std::unique_ptr<Node> root, int width, int height, int frames) {
  AppOptions opts;
  opts.window_w = width;
  opts.window_h = height;
  opts.paced = false;
  App app(opts);
  if (!app.init() || app.headless()) return {};
  app.tree().root().adopt(std::move(root));
  for (int i = 0; i < std::max(1, frames); ++i) app.step(App::FRAME_SEC);
  return app.capture();
}

}  // namespace mopli
