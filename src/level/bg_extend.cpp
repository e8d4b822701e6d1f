#include "level/bg_extend.h"

namespace mopli {

BgExtend::BgExtend(TexturePtr pic, Vec2 room) : picture(std::move(pic)), room_size(room) {
  if (ShaderPtr sh = Shader::load("bg_extend")) {
    material = std::make_shared<Material>();
    material->shader = std::move(sh);
    material->set("span", Vec2{SPAN, SPAN});
  }
}

Rect2 BgExtend::drawn_rect() const {
  if (!material) return {{}, room_size};
  return {room_size * (-(SPAN - 1) / 2), room_size * SPAN};
}

void BgExtend::draw(DrawList& dl) {
  if (!picture) return;
  if (material) material->set("room_size", room_size);
  dl.quad(drawn_rect(), picture, {}, {0, 0, 1, 1}, material);
}

}  // namespace mopli
