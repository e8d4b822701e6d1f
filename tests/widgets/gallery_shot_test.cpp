// The widget gallery: every widget kind in its states, the top bar with its three pip looks,
// a coin counter mid-count and ribbons at 0, a tiny value and 1, drawn through the real GLES
// back end at 1080 x 1920. Saved as widgets_gallery.png for review, and checked at a few
// pixels whose colours the toolkit fixes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/offscreen.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_area.h"
#include "platform/widgets/text_entry.h"
#include "ui/coin_pill.h"
#include "ui/progress_ribbon.h"
#include "ui/top_bar.h"
#include "ui/ui_kit.h"

using namespace mopli;

namespace {

constexpr int FRAMES = 70;  // long enough for ribbons to settle, a tooltip to show and a caret to blink on

// Runs a function in its first frame (to press and hover with real input events).
class FirstFrame : public Node {
 public:
  explicit FirstFrame(std::function<void(SceneTree&)> fn) : fn_(std::move(fn)) {}
  void process(double) override {
    if (fn_) std::exchange(fn_, {})(*tree());
  }

 private:
  std::function<void(SceneTree&)> fn_;
};

void send(SceneTree& t, InputEvent::Kind kind, Vec2 pos, int pointer, bool pressed) {
  InputEvent ev;
  ev.kind = kind;
  ev.pos = pos;
  ev.pointer = pointer;
  ev.pressed = pressed;
  t.dispatch_input(ev);
}

Column& section(Column& page, const std::string& title) {
  auto& card = page.add<Panel>(UIKit::box(UIKit::CARD, 28, UIKit::BORDER, 3, true, {22, 10, 22, 16}));
  auto& col = card.add<Column>(10);
  col.add(UIKit::label(title, 21, UIKit::INK_SOFT, 2));
  return col;
}

Label& caption(Widget& parent, const std::string& text) {
  auto& l = parent.add(UIKit::label(text, 19, UIKit::INK_SOFT, 2));
  l.set_text_align(Align::Center);
  return l;
}

// A button with a caption under it, the pair centred in a column.
Button& labelled(Row& row, std::unique_ptr<Button> b, const std::string& text) {
  auto& col = row.add<Column>(8);
  auto& btn = col.add(std::move(b));
  btn.layout.h_align = Align::Center;
  caption(col, text).layout.h_align = Align::Center;
  return btn;
}

Panel& reward_pill(Flow& flow, const char* icon, const std::string& text, Color fill, Color edge) {
  auto& p = flow.add<Panel>(UIKit::box(fill, 26, edge, 3, false, {8, 4, 16, 4}));
  auto& row = p.add<Row>(6);
  row.add(UIKit::icon(picture_texture(icon), 44));
  row.add(UIKit::label(text, 22, UIKit::INK, 3)).layout.v_align = Align::Center;
  return p;
}

struct Gallery {
  std::unique_ptr<Widget> root = std::make_unique<Layer>();
  TopBar* bar = nullptr;
  Button *hover = nullptr, *pressed = nullptr, *disabled = nullptr;
  ProgressRibbon *empty = nullptr, *tiny = nullptr, *full = nullptr;
  CoinPill* pill = nullptr;
  TextEntry* focused = nullptr;
  ColorBlock* dim = nullptr;
  ScrollArea* scroll = nullptr;
};

Gallery build() {
  Gallery g;
  Widget& root = *g.root;
  root.add<ColorBlock>(UIKit::CREAM).fill_parent();

  // The level screen's bar: back button, ellipsised title, percentage, ribbon, three pips, coins.
  g.bar = &root.add<TopBar>();
  g.bar->anchor(Anchors::top_wide(), {14, 16, -14, 0});
  g.bar->title->set_text("Phòng khách nhà bà Mai · Bàn uống nước và kệ sách cạnh cửa sổ");
  g.bar->add_pip("table", picture_texture("tool_cloth"), "Bàn uống nước");
  g.bar->add_pip("shelf", picture_texture("tool_sponge"), "Kệ sách");
  g.bar->add_pip("sofa", picture_texture("ui_ring"), "Ghế sofa");
  g.bar->set_pip("table", true, false);
  g.bar->set_pip("shelf", false, true);
  g.bar->set_progress(0.62f);
  g.bar->coins->set_value(1240);

  auto& page = root.add<Column>(14);
  page.anchor(Anchors::full(), {24, 188, -24, -16});

  {  // Buttons in their states, and round buttons.
    Column& c = section(page, "Nút bấm");
    auto& row = c.add<Row>(16);
    row.set_alignment(Align::Center);
    labelled(row, UIKit::button("Dọn"), "thường");
    g.hover = &labelled(row, UIKit::button("Chơi lại", UIKit::TEAL), "di chuột");
    g.pressed = &labelled(row, UIKit::button("Nhận", UIKit::GOLD), "đang nhấn");
    g.disabled = &labelled(row, UIKit::button("Tối đa"), "tắt");
    g.disabled->set_disabled(true);
    for (Widget* b : {static_cast<Widget*>(g.hover), static_cast<Widget*>(g.pressed)}) b->layout.min_size.x = 200;
    auto& round = c.add<Row>(22);
    round.set_alignment(Align::Center);
    labelled(round, UIKit::round_button("‹", UIKit::TEAL, 66, 46), "quay lại");
    labelled(round, UIKit::round_button("×", Color::hex(0xD9A79F), 56, 40), "đóng");
    labelled(round, UIKit::round_button("•••", UIKit::TEAL, 60, 24), "cài đặt");
    auto& small = labelled(round, UIKit::button("120 xu", UIKit::GOLD, 22, 64), "giá");
    small.layout.min_size.x = 150;
    labelled(round, UIKit::button("Mây", Color::hex(0xC9B8F0), 22, 54), "gợi ý tên").layout.min_size.x = 120;
    auto& off = labelled(round, UIKit::round_button("✓", UIKit::GREEN, 68, 34), "tắt");
    off.set_disabled(true);
  }

  {  // Ribbons at 0, a tiny value and 1, and a thin one in an event colour.
    Column& c = section(page, "Thanh tiến độ: 0 · 0,01 · 1 · 0,45");
    auto add = [&](float v, float h, Color col) {
      auto& r = c.add<ProgressRibbon>();
      r.layout.min_size.y = h;
      r.fill_col = col;
      r.set_value(v);
      return &r;
    };
    g.empty = add(0, 24, ProgressRibbon::FILL);
    g.tiny = add(0.01f, 24, ProgressRibbon::FILL);
    g.full = add(1, 24, ProgressRibbon::FILL);
    add(0.45f, 12, Color::hex(0x7FA7D6));
  }

  {  // Labels: weights, outline, wrap, ellipsis.
    Column& c = section(page, "Chữ");
    auto& weights = c.add<Row>(26);
    weights.add(UIKit::label("Thường", 30, UIKit::INK, 1));
    weights.add(UIKit::label("Đậm", 30, UIKit::INK, 2));
    weights.add(UIKit::label("Rất đậm", 30, UIKit::INK, 3));
    weights.add(UIKit::label("★ 2 / 3", 30, UIKit::GOLD_DARK, 3));
    weights.add(UIKit::label("+120 xu", 30, UIKit::TEAL_DARK, 3));
    auto& ribbon = c.add<Panel>(UIKit::box(UIKit::TEAL, 30, UIKit::CLEAR, 0, false, {46, 10, 46, 14}));
    ribbon.layout.h_align = Align::Center;
    BoxStyle rs = ribbon.style();
    rs.border.bottom = 7;
    rs.border_color = UIKit::TEAL_DARK;
    ribbon.set_style(rs);
    ribbon.add(UIKit::outline(UIKit::label("Hoàn thành!", 38, Color::hex(0xFFFFFF), 3),
                              UIKit::darkened(UIKit::TEAL_DARK, 0.3f), 8));
    auto& para =
        c.add(UIKit::label("Vết cà phê khô rất cứng đầu. Chọn Bình xịt rồi chạm vào vết bẩn, sau đó "
                           "chà thật kỹ bằng Miếng mút.",
                           24, UIKit::INK, 1));
    para.set_wrap(true);
    auto& cut =
        c.add(UIKit::label("Một tiêu đề rất dài sẽ được cắt gọn bằng dấu ba chấm ở cuối dòng khi không còn đủ chỗ", 24,
                           UIKit::INK_SOFT, 2));
    cut.set_overrun(Label::Overrun::Ellipsis);
    cut.layout.min_size.x = 0;
  }

  {  // Text entries: empty with its placeholder, and focused with a caret.
    Column& c = section(page, "Ô nhập tên");
    auto& row = c.add<Row>(16);
    for (int i = 0; i < 2; ++i) {
      auto& e = row.add<TextEntry>();
      e.layout.h_expand = true;
      e.layout.min_size.y = 84;
      e.set_max_length(14);
      TextStyle ts;
      ts.size = 34;
      ts.weight = UIKit::bold();
      ts.color = UIKit::INK;
      e.set_text_style(ts);
      e.set_text_align(Align::Center);
      e.set_placeholder(UIKit::T("Nhập tên của bạn"), UIKit::INK_SOFT.with_alpha(0.6f));
      e.set_caret_color(UIKit::TEAL_DARK);
      BoxStyle normal = UIKit::box(Color::hex(0xFFFFFF), 24, UIKit::BORDER, 3, false, {16, 8, 16, 8});
      BoxStyle focus = UIKit::box(Color::hex(0xFFFFFF), 24, UIKit::TEAL, 4, false, {16, 8, 16, 8});
      e.set_styles(normal, focus);
      if (i == 1) {
        e.set_text("Mopli");
        g.focused = &e;
      }
    }
  }

  {  // Pictures fitted in squares, and a sideways scroll area of cards cut at its edges.
    Column& c = section(page, "Hình và danh sách cuộn ngang");
    auto& icons = c.add<Row>(18);
    icons.set_alignment(Align::Center);
    for (const char* name :
         {"coin", "star", "ui_ring", "ui_town", "ui_orders", "ui_shop", "tool_vacuum", "logo_mascot"})
      icons.add(UIKit::icon(picture_texture(name), 72)).layout.v_align = Align::Center;
    auto& scroll = c.add<ScrollArea>(false, true);
    scroll.layout.min_size.y = 172;
    auto& cards = scroll.add<Row>(10);
    for (const char* name : {"studio_sofa", "studio_plant", "studio_lamp", "studio_desk", "studio_bookcase",
                             "studio_rug", "studio_clock"}) {
      bool worn = std::string(name) == "studio_plant";
      auto& card =
          cards.add<Panel>(UIKit::box(worn ? Color::hex(0xEAF6EE) : UIKit::CARD, 24,
                                      worn ? UIKit::GREEN : UIKit::BORDER, worn ? 4 : 2, false, {10, 10, 10, 10}));
      card.layout.min_size.x = 160;
      auto& col = card.add<Column>(6);
      col.add(UIKit::icon(picture_texture(name), 100)).layout.h_align = Align::Center;
      auto& l = col.add(UIKit::label(worn ? "Đang bày" : "Bày ra", 20, worn ? UIKit::INK_SOFT : UIKit::TEAL_DARK, 3));
      l.set_text_align(Align::Center);
    }
    scroll.set_scroll_offset({90, 0});
    g.scroll = &scroll;
  }

  {  // A centred flow of reward pills, a grid of tiles, the coin counter and a dimmed note.
    Column& c = section(page, "Phần thưởng, lưới và bộ đếm xu");
    auto& flow = c.add<Flow>(10, 8);
    flow.set_alignment(Align::Center);
    reward_pill(flow, "coin", "+120", CoinPill::FILL, CoinPill::EDGE);
    reward_pill(flow, "col_key", "Chiếc chìa khóa", Color::hex(0xF3EEFF), Color::hex(0xB9A3E3));
    reward_pill(flow, "logo_mascot", "+45 KN · Cấp 3", Color::hex(0xEAF4F1), UIKit::TEAL);
    reward_pill(flow, "star", "Tuần này: 4 khu", Color::hex(0xEAF6EE), UIKit::GREEN);
    reward_pill(flow, "star", "Thưởng thêm ✗", Color::hex(0xF1ECE6), UIKit::BORDER);
    auto& lower = c.add<Row>(20);
    auto& grid = lower.add<Grid>(4, 8, 8);
    const char* tiles[] = {"col_letter", "col_photo", "col_compass", "col_seashell"};
    for (int i = 0; i < 8; ++i) {
      bool found = i < 5;
      auto& t = grid.add<Panel>(UIKit::box(found ? UIKit::CARD : Color::hex(0xEFE8DC), 20,
                                           found ? UIKit::GOLD : UIKit::BORDER, 3, false, Sides(6)));
      t.layout.min_size = {72, 72};
      auto& pic = t.add(UIKit::icon(picture_texture(tiles[i % 4]), 56));
      if (!found) pic.modulate = Color(0.25f, 0.22f, 0.2f, 0.35f);
    }
    auto& right = lower.add<Column>(16);
    right.layout.h_expand = true;
    g.pill = &right.add<CoinPill>();
    g.pill->layout.h_align = Align::End;
    g.pill->set_value(860);
    g.dim = &right.add<ColorBlock>(Color(0.13f, 0.1f, 0.08f, 0.6f));
    g.dim->layout.min_size.y = 100;
    auto& note = g.dim->add(UIKit::label("Lớp tối phủ màn hình", 24, Color::hex(0xFFFFFF), 2));
    note.fill_parent();
    note.set_text_align(Align::Center, Align::Center);
  }
  return g;
}

const uint8_t* px(const Image& img, Vec2 p) {
  return img.at(std::clamp(int(p.x), 0, img.w - 1), std::clamp(int(p.y), 0, img.h - 1));
}

// Distance between a pixel and a colour, in 0..255 per channel (the largest of the three).
int off_by(const uint8_t* p, Color c) {
  int d = 0;
  const float ch[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(int(p[i]) - int(std::lround(ch[i] * 255))));
  return d;
}

}  // namespace

TEST(WidgetGallery, DrawsEveryWidgetKindInItsStates) {
  Gallery g = build();
  Gallery* gp = &g;
  g.root->add<FirstFrame>([gp](SceneTree& t) {
    send(t, InputEvent::Kind::Motion, gp->hover->screen_rect().center(), 0, false);
    TopBar::Pip* pip = gp->bar->pip("shelf");
    send(t, InputEvent::Kind::Press, pip->panel->screen_rect().center(), 2, true);  // a long press: tooltip
    send(t, InputEvent::Kind::Press, gp->pressed->screen_rect().center(), 1, true);
    send(t, InputEvent::Kind::Press, gp->focused->screen_rect().center() + Vec2{200, 0}, 3, true);
    send(t, InputEvent::Kind::Release, gp->focused->screen_rect().center() + Vec2{200, 0}, 3, false);
    t.after(
        0.9, [gp] { gp->pill->gain(350); }, gp->pill);
  });

  // Rects are read after the last frame, from the same layout the picture shows.
  Rect2 empty_r, tiny_r, full_r, disabled_r, bar_r, dim_r, pressed_r, scroll_r;
  struct Probe : Node {
    std::function<void()> fn;
    void process(double) override { fn(); }
  };
  auto& probe = g.root->add<Probe>();
  probe.fn = [&] {
    empty_r = g.empty->screen_rect();
    tiny_r = g.tiny->screen_rect();
    full_r = g.full->screen_rect();
    disabled_r = g.disabled->screen_rect();
    bar_r = g.bar->screen_rect();
    dim_r = g.dim->screen_rect();
    pressed_r = g.pressed->screen_rect();
    scroll_r = g.scroll->screen_rect();
  };
  bool pill_counting = false, pressed_shown = false;
  auto& check = g.root->add<Probe>();
  check.fn = [&] {
    pill_counting = g.pill->shown_amount() > 860 && g.pill->shown_amount() < 1210;
    pressed_shown = g.pressed->state() == Button::State::Pressed;
  };

  Image img = render_offscreen(std::move(g.root), 1080, 1920, FRAMES);
  ASSERT_FALSE(img.empty()) << "no GL context";
  if (const char* dir = std::getenv("MOPLI_SHOT_DIR")) {
    std::filesystem::create_directories(dir);
    save_png(img, std::string(dir) + "/widgets_gallery.png");
  }
  ASSERT_EQ(img.w, 1080);
  ASSERT_EQ(img.h, 1920);
  EXPECT_TRUE(pill_counting) << "the coin counter should be caught mid-count";
  EXPECT_TRUE(pressed_shown);

  EXPECT_LE(off_by(px(img, {4, 1900}), UIKit::CREAM), 2);                             // page background
  EXPECT_LE(off_by(px(img, bar_r.pos + Vec2{bar_r.size.x / 2, 6}), UIKit::CARD), 3);  // bar's card fill
  // Ribbons: a bare track at 0, a circle of fill h wide at a tiny value, a full fill at 1.
  Vec2 track_mid = empty_r.pos + Vec2{empty_r.size.x / 2, empty_r.size.y * 0.6f};
  EXPECT_LE(off_by(px(img, track_mid), ProgressRibbon::TRACK), 3);
  const uint8_t* head = px(img, tiny_r.pos + Vec2{tiny_r.size.y * 0.5f, tiny_r.size.y * 0.8f});  // under its glow
  EXPECT_GT(head[1] - head[0], 30);
  EXPECT_GT(head[1], head[2]);
  EXPECT_LE(off_by(px(img, tiny_r.pos + Vec2{tiny_r.size.y * 1.3f, tiny_r.size.y * 0.6f}), ProgressRibbon::TRACK), 3);
  EXPECT_LE(off_by(px(img, full_r.pos + Vec2{full_r.size.x * 0.9f, full_r.size.y * 0.6f}), ProgressRibbon::FILL), 12);
  // A disabled button is grey whatever its colour; the dimmer darkens what lies under it.
  EXPECT_LE(off_by(px(img, disabled_r.pos + Vec2{6, disabled_r.size.y / 2}), UIKit::DISABLED), 3);
  EXPECT_LE(off_by(px(img, dim_r.pos + Vec2{6, 6}), lerp(UIKit::CARD, Color(0.13f, 0.1f, 0.08f), 0.6f)), 3);
  // The first card is scrolled partly out of view: its picture is cut at the area's edge.
  EXPECT_LE(off_by(px(img, scroll_r.pos + Vec2{-4, 60}), UIKit::CARD), 3);
  // The pressed button shows its darker face.
  EXPECT_LE(off_by(px(img, pressed_r.pos + Vec2{8, pressed_r.size.y / 2}), UIKit::darkened(UIKit::GOLD, 0.06f)), 3);
}
