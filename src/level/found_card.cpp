#include "level/found_card.h"

#include "platform/widgets/containers.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {
constexpr float PICTURE = 120;
constexpr float STORY_MIN_W = 340;
}  // namespace

FoundCard::FoundCard(TexturePtr picture, const std::string& name, const std::string& story)
    : Panel(UIKit::box(UIKit::CARD, 28, UIKit::GOLD, 4, true, {22, 16, 22, 16})) {
  this->name = "found_card";
  filter = Filter::Ignore;
  anchor(Anchors::center(), {-HALF_W, -ABOVE, HALF_W, BELOW});
  pivot = {HALF_W, (ABOVE + BELOW) / 2};

  auto& row = add<Row>(18);
  row.filter = Filter::Ignore;
  row.layout.v_align = Align::Center;
  auto& pic = row.add(UIKit::icon(std::move(picture), PICTURE));
  pic.layout.v_align = Align::Center;
  auto& col = row.add<Column>(4);
  col.filter = Filter::Ignore;
  col.layout.h_expand = true;
  col.layout.v_align = Align::Center;
  col.add(UIKit::label("Tìm thấy kỷ vật!", 22, UIKit::GOLD_DARK, 3));
  col.add(UIKit::label(name, 30, UIKit::INK, 3));
  if (!story.empty()) {
    auto& s = col.add(UIKit::label(story, 20, UIKit::INK_SOFT, 1));
    s.set_wrap(true);
    s.layout.min_size.x = STORY_MIN_W;
  }
}

void FoundCard::show() {
  scale = {0.6f, 0.6f};
  modulate.a = 0;
  Color& m = modulate;
  animate(seq({par({to(&scale, Vec2{1, 1}, 0.3, ease_back_out), to(&m, m.with_alpha(1), 0.2)}), wait(STAY_SEC),
               to(&m, m.with_alpha(0), 0.4), call([this] { queue_free(); })}));
}

}  // namespace mopli
