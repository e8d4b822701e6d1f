#include "startup/empty_screen.h"

#include <cstdio>

#include "platform/app.h"
#include "platform/sprite.h"
#include "platform/text.h"

namespace mopli {

EmptyScreen::EmptyScreen(App& app, std::string title, std::string capture_path)
    : app_(app), title_(std::move(title)), capture_path_(std::move(capture_path)) {}

void EmptyScreen::entered() {
  Vec2 size = tree()->visible_size();
  add<ColorRect>(size, Color::hex(0xFBF6EC));
  if (TexturePtr logo = picture_texture("logo_mascot")) {
    auto& s = add<Sprite>(logo);
    float k = 420.0f / std::max(s.size.x, s.size.y);
    s.size = s.size * k;
    s.position = {(size.x - s.size.x) / 2, size.y * 0.28f};
  }
  TextStyle style;
  style.size = 84;
  style.weight = FontWeight::Black;
  auto& title = add<Sprite>(text_texture(title_, style));
  title.position = {(size.x - title.size.x) / 2, size.y * 0.58f};
  if (capture_path_.empty()) return;
  tree()->start([](EmptyScreen* self) -> Task {
    co_await seconds(0.3);
    co_await next_drawn_frame();
    bool ok = self->app_.capture_png(self->capture_path_);
    std::printf("[capture] %s %s\n", self->capture_path_.c_str(), ok ? "saved" : "not saved (no drawing)");
    self->tree()->quit();
  }(this), this);
}

}  // namespace mopli
