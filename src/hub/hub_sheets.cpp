// The hub's sheet frame (dim, panel, head row, scrolling list), its cards, text columns and
// small buttons, the toast, and the house sheet.
#include <algorithm>

#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/scene_tree.h"
#include "platform/task.h"
#include "platform/widgets/scroll_area.h"
#include "state/game_state.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color DIM{0.15f, 0.12f, 0.1f, 0.45f};
constexpr Color CLOSE = Color::hex(0xD9A79F);
constexpr Color TOAST_FILL{0.29f, 0.38f, 0.37f, 0.95f};
constexpr Color TOAST_EDGE{1, 1, 1, 0.25f};
constexpr float DIM_BOTTOM = 132;  // the navigation bar's top edge, over the safe bottom
// PANEL_TOP counts up from the bottom of the visible area, while PANEL_MIN_TOP counts down from
// the safe top. _sheet_top takes whichever puts the panel's top edge lower.
constexpr float PANEL_SIDE = 10, PANEL_BOTTOM = 150, PANEL_TOP = 1040, PANEL_MIN_TOP = 170;
constexpr float SLIDE_PX = 80;
constexpr float PANEL_RADIUS = 40, PANEL_EDGE = 4;
constexpr double SLIDE_SEC = 0.28, FADE_IN_SEC = 0.18;
constexpr float TOAST_HALF_W = 300, TOAST_ABOVE_MIDDLE = 60;
constexpr float SHOW_MARGIN = 16;  // kept between a widget scrolled into view and the view's edge
constexpr double SHOW_GLIDE_SEC = 0.3;
constexpr double TOAST_SEC = 2.4, TOAST_FADE_SEC = 0.4;

}  // namespace

void HubScreen::_empty_sheet_layer() {
  // What the layer held leaves it at once; it is freed at the end of the frame, since the
  // press that replaced it may still be running inside it.
  Layer& root = *parts_.sheet_root;
  while (!root.children().empty()) {
    Node& old = *root.children().back();
    old.queue_free();
    old.visible = false;
    // Releasing the child is what shortens the list and ends the loop. Ownership passes to this
    // screen, so the node outlives the press that may still be running in it.
    adopt(root.release_child(old));
  }
  root.children_changed();
  _forget_sheet_parts();
}

// Drops every pointer and button list that refers into the sheet, since their widgets are about to
// be freed. A builder that keeps a new pointer to a sheet widget in parts_ needs a matching reset
// here.
void HubScreen::_forget_sheet_parts() {
  parts_.sheet_dim = parts_.sheet_panel = nullptr;
  parts_.sheet_title = nullptr;
  parts_.sheet_close = nullptr;
  parts_.sheet_scroll = nullptr;
  parts_.sheet_content = nullptr;
  parts_.room_buttons.clear();
  parts_.intro_ring = parts_.intro_card = nullptr;
  parts_.intro_next = nullptr;
  parts_.album_tiles.clear();
  parts_.album_story_card = nullptr;
  parts_.album_story_pic = nullptr;
  parts_.album_story_title = parts_.album_story_text = nullptr;
  parts_.shop_tabs.clear();
  parts_.shop_buttons.clear();
  parts_.daily = {};
  parts_.orders = {};
  parts_.story_album = nullptr;
  parts_.settings = {};
  // Scrolling tasks remember the number they started with, so raising it makes those of an earlier
  // sheet stop instead of moving the new one.
  ++sheet_gen_;
}

// Builds an empty frame and returns the column that the caller fills with cards. The old sheet has
// to go first: emptying the layer also clears parts_, which would wipe the pointers stored further
// down.
Column& HubScreen::_sheet(const std::string& title) {
  _empty_sheet_layer();
  Layer& root = *parts_.sheet_root;

  auto& dim = root.add<ColorBlock>(DIM);
  dim.name = "sheet_dim";
  // The dim ends above the navigation bar and leaves it uncovered. With a safe bottom of 20 its
  // lower edge lies 152 above the screen's bottom.
  dim.anchor(Anchors::full(), {0, 0, 0, -(DIM_BOTTOM + safe_.bottom)});
  dim.pointer_down.connect([this](Vec2) { model_->close_sheet(); }, this);
  parts_.sheet_dim = &dim;

  auto& panel = root.add<Panel>(UIKit::box(UIKit::CREAM, PANEL_RADIUS, UIKit::BORDER, PANEL_EDGE, true, {22, 18, 22, 18}));
  panel.name = "sheet";
  // These are the resting offsets, from the top edge and from the bottom edge (hence negative).
  // The slide further down starts away from them and returns to them.
  const float top = _sheet_top(), bottom = -(PANEL_BOTTOM + safe_.bottom);
  panel.anchor({0, 0, 1, 1}, {PANEL_SIDE, top, -PANEL_SIDE, bottom});
  parts_.sheet_panel = &panel;
  dim.cut_out = &panel;  // the dim is not drawn under the opaque sheet
  dim.cut_inset = {PANEL_EDGE, PANEL_RADIUS};
  auto& col = panel.add<Column>(12);
  auto& head = col.add<Row>(12);
  parts_.sheet_title = &head.add(UIKit::label(title, 36, UIKit::INK, 3));
  // The title takes all the free width, which pushes the close button to the right edge. A title
  // too long for that width is cut with an ellipsis.
  parts_.sheet_title->layout.h_expand = true;
  parts_.sheet_title->set_overrun(Label::Overrun::Ellipsis);
  auto& close = head.add(UIKit::round_button("×", CLOSE, 56, 36));
  close.layout.v_align = Align::Center;
  close.pressed.connect(
      [this] {
        _tap();
        model_->close_sheet();
      },
      this);
  parts_.sheet_close = &close;
  auto& scroll = col.add<ScrollArea>(true, false);
  scroll.dead_zone = 10;
  scroll.layout.v_expand = true;
  parts_.sheet_scroll = &scroll;
  parts_.sheet_content = &scroll.add<Column>(14);

  // _reopen sets instant_ while it rebuilds a sheet that is already showing, so the new panel
  // stands in place at full opacity at once.
  if (instant_) return *parts_.sheet_content;
  panel.modulate.a = 0;
  if (sv_.state.reduced_motion) {  // a fade in place instead of the slide
    panel.animate(to(&panel.modulate.a, 1.0f, FADE_IN_SEC));
    return *parts_.sheet_content;
  }
  // Both edges move down by the same 80, so the panel keeps its height while it slides: a resting
  // top of 560 starts at 640. The fade takes 0.18 s and is over before the slide's 0.28 s.
  panel.layout.offsets.top += SLIDE_PX;
  panel.layout.offsets.bottom += SLIDE_PX;
  panel.animate(par({to(&panel.layout.offsets.top, top, SLIDE_SEC, ease_back_out),
                     to(&panel.layout.offsets.bottom, bottom, SLIDE_SEC, ease_back_out),
                     to(&panel.modulate.a, 1.0f, FADE_IN_SEC)}));
  return *parts_.sheet_content;
}

// Gives the panel's top edge for the present screen height. Without safe margins, a height of 1600
// gives 1600 - 1040 = 560; a height of 1100 would give 60, so the minimum of 170 holds instead.
float HubScreen::_sheet_top() const {
  return std::max(safe_.top + PANEL_MIN_TOP, tree()->visible_size().y - PANEL_TOP - safe_.bottom);
}

void HubScreen::_on_resize() {
  _place_pins();
  _place_intro();
  // Only the top edge is worked out from the screen height. The other three are fixed distances
  // from their anchors and follow a resize by themselves.
  if (parts_.sheet_panel) parts_.sheet_panel->layout.offsets.top = _sheet_top();
}

// Nothing takes the sheet's place here, so the nodes can stay in the layer until they are freed.
// Their pointers are still dropped at once, so that later code sees no open sheet.
void HubScreen::_close_sheet() {
  for (const auto& c : parts_.sheet_root->children()) c->queue_free();
  _forget_sheet_parts();
}

// Rebuilds the open sheet through its builder without the opening animation, and on request brings
// the list back to where it was.
void HubScreen::_reopen(const std::function<void()>& builder, bool keep_scroll) {
  // Has to be read before the builder runs, because _sheet clears sheet_scroll and puts a new list
  // at offset 0.
  const float y = keep_scroll && parts_.sheet_scroll ? parts_.sheet_scroll->scroll_offset().y : 0;
  instant_ = true;
  builder();
  instant_ = false;
  if (!keep_scroll) return;
  // Set at once, so that no frame shows the list at the top, and again once the new content
  // has its size.
  if (parts_.sheet_scroll) parts_.sheet_scroll->set_scroll_offset({0, y});
  _scroll_to_y(y);
}

void HubScreen::_scroll_to_y(float y) {
  // The new content needs two frames to get its size before an offset inside it holds.
  if (!parts_.sheet_scroll) return;
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine. Captures would live in the temporary lambda and be gone after the first wait.
  tree()->start(
      [](HubScreen* self, uint64_t sheet, float y) -> Task {
        co_await next_frame();
        co_await next_frame();
        if (ScrollArea* s = self->parts_.sheet_scroll; s && self->sheet_gen_ == sheet)
          s->set_scroll_offset({s->scroll_offset().x, y});
      }(this, sheet_gen_, y),
      this);
}

namespace {

// The offset at which the list shows the widget: unchanged when it is in view already.
float offset_showing(const ScrollArea& s, const Widget& w) {
  const Rect2 view = s.screen_rect(), r = w.screen_rect();
  // Screen pixels per unit of the list's own size, used to turn screen distances into scroll
  // distances. A list without a height yet counts as 1, which avoids a division by zero.
  const float scale = s.size.y > 0 ? view.size.y / s.size.y : 1;
  // Positive when the widget starts less than the margin below the view's top. With the view at
  // 300, the widget at 250 and scale 1, it is 50 + 16 = 66, so an offset of 200 becomes 134.
  const float above = (view.pos.y - r.pos.y) / scale + SHOW_MARGIN;
  const float below = (r.end().y - view.end().y) / scale + SHOW_MARGIN;
  float y = s.scroll_offset().y;
  // A widget that cannot fit with both margins is aligned by its top, even when it lies below the
  // view: 480 + 32 is more than a view of 500. There a negative `above` scrolls the list down.
  if (above > 0 || r.size.y / scale + 2 * SHOW_MARGIN > s.size.y) y -= above;
  else if (below > 0) y += below;
  return std::clamp(y, 0.0f, s.max_offset().y);
}

}  // namespace

// Glides the list until the widget is in view. The widget must belong to the sheet that is open
// now, as the task uses its pointer for as long as that sheet lasts.
void HubScreen::_scroll_to_show(Widget& w) {
  if (!parts_.sheet_scroll) return;
  tree()->start(
      [](HubScreen* self, uint64_t sheet, Widget* w) -> Task {
        co_await next_frame();
        // Asked again after each wait, since the sheet may have been closed or replaced meanwhile.
        // It then gives null and the task ends without touching the old widgets.
        auto shown = [&] { return self->sheet_gen_ == sheet ? self->parts_.sheet_scroll : nullptr; };
        if (!shown()) co_return;
        const float from = shown()->scroll_offset().y, to = offset_showing(*shown(), *w);
        const double start = self->tree()->now_sec();
        const double glide = self->sv_.state.reduced_motion ? 0 : SHOW_GLIDE_SEC;
        while (ScrollArea* s = shown()) {
          // Reduced motion makes the glide 0, so t is 1 on the first pass and the list jumps
          // straight to its target. Otherwise t follows the clock, not the number of frames.
          const double t = glide > 0 ? std::min(1.0, (self->tree()->now_sec() - start) / glide) : 1.0;
          s->set_scroll_offset({0, lerp(from, to, ease_quad_out(float(t)))});
          if (t >= 1) break;
          co_await next_frame();
        }
      }(this, sheet_gen_, &w),
      this);
}

// Brings the screen in line with the model's current sheet: each value has its builder, and `none`
// clears the layer.
void HubScreen::_show_sheet() {
  HubSheet s = model_->sheet();
  if (s == HubSheet::none) _close_sheet();
  else if (s == HubSheet::house) _open_house(model_->open_house());
  else if (s == HubSheet::album) _open_album();
  else if (s == HubSheet::shop) _open_shop();
  else if (s == HubSheet::daily) _open_daily();
  else if (s == HubSheet::orders) _open_orders();
  else if (s == HubSheet::story) _open_story();
  else if (s == HubSheet::story_popup) _story_popup();
  else if (s == HubSheet::settings) _open_settings();
  else if (s == HubSheet::profile) _open_profile();
  else if (s == HubSheet::whats_new) _build_whats_new();
  else _sheet(HubModel::sheet_title(s));  // sheets still to come open empty, under their title
}

Row& HubScreen::_card(Column& content) { return _card(content, UIKit::BORDER); }

Row& HubScreen::_card(Column& content, Color border) { return _card(content, border, UIKit::CARD); }

Row& HubScreen::_card(Column& content, Color border, Color fill) {
  auto& card = content.add<Panel>(UIKit::box(fill, 28, border, 3, false, {16, 14, 16, 14}));
  card.filter = Filter::Pass;
  return card.add<Row>(14);
}

// An empty `sub` adds no second label. The column is returned so that callers can append further
// lines under the two.
Column& HubScreen::_text_col(Row& row, const std::string& title, const std::string& sub) {
  auto& col = row.add<Column>(4);
  col.layout.h_expand = true;
  col.layout.v_align = Align::Center;
  auto& t = col.add(UIKit::label(title, 28, UIKit::INK, 3));
  t.set_wrap(true);
  if (!sub.empty()) col.add(UIKit::label(sub, 22, UIKit::INK_SOFT, 1)).set_wrap(true);
  return col;
}

Button& HubScreen::_small_btn(Row& row, const std::string& text, Color col, std::function<void()> action, bool enabled) {
  auto& b = row.add(UIKit::button(text, col, 22, 64));
  b.layout.min_size.x = std::max(b.layout.min_size.x, 150.0f);
  b.layout.v_align = Align::Center;
  b.set_disabled(!enabled);
  // The action comes last because it may replace the sheet that holds this very button.
  b.pressed.connect(
      [this, action = std::move(action)] {
        _tap();
        action();
      },
      this);
  return b;
}

void HubScreen::_toast(const std::string& text) {
  const float y = tree()->visible_size().y / 2 - TOAST_ABOVE_MIDDLE;
  auto& t = parts_.toasts->add<Panel>(UIKit::box(TOAST_FILL, 24, TOAST_EDGE, 2, true, {24, 16, 24, 18}));
  t.name = "toast";
  t.filter = Filter::Ignore;
  // Top and bottom share one offset, so only the width of 600 is set here. On a height of 1600
  // that offset is 800 - 60 = 740.
  t.anchor(Anchors::top_center(), {-TOAST_HALF_W, y, TOAST_HALF_W, y});
  auto& l = t.add(UIKit::label(text, 26, Color{1, 1, 1, 1}, 2));
  l.set_wrap(true);
  l.set_text_align(Align::Center);
  Panel* p = &t;
  // The toast frees itself after 2.4 s of waiting and 0.4 s of fading. It hangs under `toasts`,
  // not the sheet layer, so changing sheets does not remove it.
  t.animate(seq({wait(TOAST_SEC), to(&t.modulate.a, 0.0f, TOAST_FADE_SEC), call([p] { p->queue_free(); })}));
}

void HubScreen::_open_house(const std::string& house_id) {
  HouseSheet hs = model_->house_sheet(house_id);
  Column& content = _sheet(hs.title);
  Row& intro = _card(content, UIKit::PINK);
  // A portrait without a texture leaves the icon out, and the text column takes the whole row.
  if (TexturePtr face = picture_texture(hs.portrait)) intro.add(UIKit::icon(face, 110)).layout.v_align = Align::Center;
  _text_col(intro, hs.owner_title, hs.story);
  for (const RoomRow& r : hs.rooms) {
    Row& row = _card(content);
    row.add(UIKit::icon(picture_texture(r.thumb), 96)).layout.v_align = Align::Center;
    _text_col(row, r.name, r.sub);
    // The handler needs its own copy, since `r` refers into the local `hs`, which is gone by the
    // time of a press.
    std::string id = r.level_id;
    Button& b = _small_btn(row, r.button, UIKit::GREEN, [this, id] { model_->play(id); }, r.playable);
    b.name = "play_" + id;
    parts_.room_buttons.emplace_back(id, &b);
  }
}

}  // namespace mopli
