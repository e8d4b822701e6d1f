#include "level/result_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/sfx.h"
#include "level/before_after.h"
#include "level/confetti.h"
#include "platform/particles.h"
#include "platform/scene_tree.h"
#include "platform/str_hash.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/run_score.h"
#include "state/text_fill.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr std::array<const char*, 3> GREETINGS = {"Giỏi lắm, %s!", "Sạch bong rồi, %s ơi!", "Tuyệt vời, %s!"};

struct CriterionText {
  const char* name;
  const char* advice;
};
constexpr std::array<CriterionText, 3> CRITERIA = {{
    {"Sạch sẽ", ""},
    {"Gọn gàng", "Dọn từ trên xuống để không phải làm lại"},
    {"Đúng dụng cụ", "Chọn dụng cụ theo gợi ý"},
}};

// A criterion column: its width, the star's size and holder's height, the glow's top-left.
constexpr float CRIT_W = 190, CRIT_GAP = 10, CRIT_SPACER = 26, GLOW = 170;
struct StarPlace {
  float star, holder_h;
  Vec2 glow_at;
};
constexpr StarPlace SIDE_STAR{96, 98, {10, -38}}, MIDDLE_STAR{118, 118, {10, -30}};
constexpr Color GLOW_TINT{1, 0.85f, 0.35f, 0};
constexpr Color STAR_UNLIT{0.55f, 0.52f, 0.5f, 0.45f};
constexpr Color ADVICE{0.72f, 0.45f, 0.38f};
constexpr double STAR_START_SEC = 0.45, STAR_STEP_SEC = 0.32;

// Fill, border and ink of the pills.
struct Tone {
  Color bg, border, ink;
};
constexpr Tone GOLD_TONE{Color::hex(0xFFF4D6), Color::hex(0xF0CF7A), Color::hex(0x8A5A12)};
constexpr Tone VIOLET_TONE{Color::hex(0xF1E9FB), Color::hex(0xC9B3EC), Color::hex(0x6A4C9C)};
constexpr Tone GREY_TONE{Color::hex(0xF0ECE6), Color::hex(0xD8D0C6), Color::hex(0x8C7B6B)};
constexpr Tone TEAL_TONE{Color::hex(0xE3F2F0), Color::hex(0x9FD0C9), Color::hex(0x3E7F78)};
constexpr Tone ORANGE_TONE{Color::hex(0xFFEAD8), Color::hex(0xF2B27A), Color::hex(0xA65A1E)};
constexpr Tone BLUE_TONE{Color::hex(0xE4EEFB), Color::hex(0xA9C6EC), Color::hex(0x3C6796)};
constexpr Tone GREEN_TONE{Color::hex(0xE7F4EA), Color::hex(0xA7D6B3), Color::hex(0x3F7A51)};

constexpr Color PALE_TEAL = Color::hex(0xE3F2F0);
constexpr Color BUBBLE = Color::hex(0xFDF1EE);
constexpr float FACE = 104, TAIL = 22;
constexpr Color LIGHT_BLUE{0.56f, 0.78f, 0.96f};

// A label showing a text that is already translated and filled.
std::unique_ptr<Label> shown(const std::string& text, int size, Color col, int weight = 1) {
  auto l = UIKit::label("", size, col, weight);
  l->set_translator(nullptr);
  l->set_text(text);
  return l;
}

Label& centred(Label& l, bool wrap = true) {
  l.set_text_align(Align::Center);
  l.set_wrap(wrap);
  return l;
}

std::string num(int64_t v) { return std::to_string(v); }

// Full runs and orders end with a word from someone: the order's customer, else the room's owner.
bool has_owner_row(const ResultContext& ctx, const ResultRecord& rec) {
  return rec.order || ctx.run_mode == RunMode::full;
}
std::string face_of(const ResultContext& ctx, const ResultRecord& rec) {
  return rec.order ? text_at(ctx.task, "customer", ctx.owner) : ctx.owner;
}

// The event pill's icon: the current event's first collectible, else a star.
std::string event_icon(const std::string& event) {
  const EventEntry* e = find_entry(GameState::EVENTS, event);
  return e && !e->rewards[0].collectible.empty() ? std::string(e->rewards[0].collectible) : "star";
}

}  // namespace

ResultScreen::ResultScreen(ResultContext ctx, ResultRecord rec, ScreenServices sv)
    : ColorBlock(DIM), ctx_(std::move(ctx)), rec_(std::move(rec)), gs_(sv.state), sfx_(sv.sfx) {
  name = "result";
  fill_parent();
  _build_panel();
  ribbon = &add<Panel>(_ribbon_style());
  ribbon->name = "ribbon";
  ribbon->filter = Filter::Ignore;
  title = &ribbon->add(UIKit::label(_title_text(), 38, Color{1, 1, 1}, 3));
  UIKit::outline(*title, UIKit::darkened(UIKit::TEAL_DARK, 0.3f), 8);
  title->set_text_align(Align::Center);
  // Hidden until laid out, then popped in.
  panel->modulate.a = 0;
  ribbon->modulate.a = 0;
}

std::vector<std::string> ResultScreen::pictures(const ResultContext& ctx, const ResultRecord& rec,
                                                const GameState& gs) {
  std::vector<std::string> names{"fx_soft", "star", "fx_sparkle", "coin", "logo_mascot"};
  if (has_owner_row(ctx, rec)) names.push_back(face_of(ctx, rec));
  names.insert(names.end(), rec.found.begin(), rec.found.end());
  if (std::string ev = gs.current_event(); !ev.empty()) names.push_back(event_icon(ev));
  return names;
}

BoxStyle ResultScreen::_ribbon_style() {
  BoxStyle s = UIKit::box(UIKit::TEAL, 30, UIKit::CLEAR, 0, true, {46, 10, 46, 14});
  s.border.bottom = 7;
  s.border_color = UIKit::TEAL_DARK;
  return s;
}

std::string ResultScreen::_title_text() const {
  if (rec_.order) return "Giao đơn thành công!";
  if (rec_.zen) return "Thật thư thái";
  if (rec_.daily) return rec_.ok ? "Xong việc hôm nay!" : "Đã dọn xong!";
  return "Hoàn thành!";
}

void ResultScreen::_build_panel() {
  panel = &add<Panel>(UIKit::box(UIKit::CARD, 44, UIKit::BORDER, 4, true, {26, 64, 26, 22}));
  panel->name = "result_panel";
  auto& col = panel->add<Column>(14);
  _add_greeting(col);
  if (ctx_.run_mode == RunMode::full) _add_criteria(col);
  _add_subtitle(col);
  _add_owner_row(col);
  _add_view(col);
  _add_rewards(col);
  _add_buttons(col);
}

void ResultScreen::_add_greeting(Column& col) {
  if (rec_.order || gs_.player_name.empty()) return;
  uint64_t i = (uint64_t{str_hash(ctx_.level_id)} + static_cast<uint64_t>(gs_.cleaner_xp)) % GREETINGS.size();
  greeting = &centred(col.add(shown(fill_text(gs_.T(GREETINGS[i]), {gs_.player_name}), 26, UIKit::TEAL_DARK, 3)));
  greeting->name = "greeting";
}

void ResultScreen::_add_criteria(Column& col) {
  auto& row = col.add<Row>(CRIT_GAP);
  row.set_alignment(Align::Center);
  const auto lit = full_run_criteria(ctx_.rework, ctx_.wrong_hits);
  for (size_t i = 0; i < CRITERIA.size(); ++i) {
    const StarPlace& at = i == 1 ? MIDDLE_STAR : SIDE_STAR;
    Criterion c;
    c.lit = lit[i];
    auto& column = row.add<Column>(2);
    column.layout.min_size.x = CRIT_W;
    column.layout.v_align = Align::Begin;
    c.column = &column;
    if (i != 1) column.add<Widget>().layout.min_size = {CRIT_W, CRIT_SPACER};
    auto& holder = column.add<Widget>();
    holder.filter = Filter::Pass;
    holder.layout.min_size = {CRIT_W, at.holder_h};
    c.glow = &holder.add<Picture>(picture_texture("fx_soft"));
    c.glow->layout.min_size = {GLOW, GLOW};
    c.glow->position = at.glow_at;
    c.glow->modulate = GLOW_TINT;
    c.star = &holder.add<Picture>(picture_texture("star"));
    c.star->layout.min_size = {at.star, at.star};
    c.star->position = {(CRIT_W - at.star) / 2, (at.holder_h - at.star) / 2};
    c.star->pivot = {at.star / 2, at.star / 2};
    c.star->scale = {0, 0};
    c.star->modulate = c.lit ? Color{1, 1, 1} : STAR_UNLIT;
    centred(column.add(UIKit::label(CRITERIA[i].name, 21, c.lit ? UIKit::INK : UIKit::INK_SOFT, 3)), false);
    if (c.lit) {
      c.note = &centred(column.add(UIKit::label("✓", 26, UIKit::darkened(UIKit::GREEN, 0.25f), 3)), false);
    } else {
      c.note = &centred(column.add(UIKit::label(CRITERIA[i].advice, 15, ADVICE, 2)));
      c.note->layout.min_size.x = CRIT_W - 10;
      c.note->layout.h_align = Align::Center;
    }
    criteria.push_back(c);
  }
}

void ResultScreen::_add_subtitle(Column& col) {
  std::string text;
  if (rec_.zen) {
    text = gs_.T("Không sao, không vội. Chỉ có tiếng dọn dẹp và một căn phòng sạch.");
  } else if (rec_.daily) {
    text = gs_.T(text_at(ctx_.task, "title"));
    if (!rec_.ok) text += "\n" + gs_.T("(Thử thách cần dọn mà không cần gợi ý)");
  } else {
    return;
  }
  subtitle = &centred(col.add(shown(text, 23, UIKit::INK_SOFT, 2)));
  subtitle->name = "subtitle";
}

void ResultScreen::_add_owner_row(Column& col) {
  if (!has_owner_row(ctx_, rec_)) return;
  std::string line = ctx_.thanks;
  if (rec_.order) {
    int64_t n = static_cast<int64_t>(GameState::ORDER_THANKS.size());
    int64_t k = ((int_at(ctx_.task, "thanks", 0) % n) + n) % n;
    line = std::string(GameState::ORDER_THANKS[static_cast<size_t>(k)]);
  }
  TexturePtr face = picture_texture(face_of(ctx_, rec_));
  if (!face) return;
  auto& row = col.add<Row>(0);
  row.name = "owner_row";
  owner_row = &row;
  auto& frame = row.add<Panel>(UIKit::box(Color{1, 1, 1}, FACE / 2, UIKit::PINK, 3, true, Sides(3)));
  frame.layout.min_size = {FACE, FACE};
  frame.layout.v_align = Align::Center;
  frame.add(UIKit::icon(face, FACE - 6));
  // The speech tail: a turned square whose right half hides under the bubble.
  auto& tail_holder = row.add<Widget>();
  tail_holder.filter = Filter::Pass;
  tail_holder.layout.min_size = {TAIL * 0.6f, FACE};
  tail_holder.layout.v_align = Align::Center;
  auto& tail = tail_holder.add<Panel>(UIKit::box(BUBBLE, 3, UIKit::PINK, 3, false, Sides(0)));
  tail.layout.min_size = {TAIL, TAIL};
  tail.position = {2, (FACE - TAIL) / 2};
  tail.pivot = {TAIL / 2, TAIL / 2};
  tail.rotation = 0.785398f;
  auto& bubble = row.add<Panel>(UIKit::box(BUBBLE, 26, UIKit::PINK, 3, false, {22, 14, 22, 16}));
  bubble.layout.h_expand = true;
  bubble.layout.v_align = Align::Center;
  owner_line = &bubble.add(shown(gs_.T(line), 22, UIKit::INK, 2));
  owner_line->set_wrap(true);
  owner_line->name = "owner_line";
}

Label& ResultScreen::_reward_pill(Flow& row, TexturePtr icon, const std::string& text, Color bg, Color border,
                                  Color ink) {
  auto& pill = row.add<Panel>(UIKit::box(bg, 26, border, 3, false, {8, 4, 16, 4}));
  pill.filter = Filter::Pass;
  auto& line = pill.add<Row>(6);
  line.add(UIKit::icon(std::move(icon), 44)).layout.v_align = Align::Center;
  Label& l = line.add(shown(text, 22, ink, 3));
  l.layout.v_align = Align::Center;
  pills.push_back(&l);
  return l;
}

void ResultScreen::_add_view(Column& col) {
  if (!rec_.before || !rec_.after) return;  // a headless run has no pictures
  // The logical screen is at least 1080 wide, so the card always has its full width.
  view = &col.add<BeforeAfterView>(rec_.before, rec_.after, PANEL_W - 52, VIEW_H);
  view->layout.h_align = Align::Center;
  rec_.before = rec_.after = nullptr;  // the view keeps its own cuts; the whole frames can go
}

void ResultScreen::_add_rewards(Column& col) {
  auto& row = col.add<Flow>(10, 8);
  row.set_alignment(Align::Center);
  rewards = &row;
  auto pill = [&](const char* icon, const std::string& text, const Tone& t) -> Label& {
    return _reward_pill(row, picture_texture(icon), text, t.bg, t.border, t.ink);
  };
  coin_label = &pill("coin", "+0", GOLD_TONE);
  for (const std::string& id : rec_.found) {
    const CollectibleEntry* c = find_entry(GameState::COLLECTIBLES, id);
    _reward_pill(row, picture_texture(id), c ? gs_.T(c->name) : id, VIOLET_TONE.bg, VIOLET_TONE.border,
                 VIOLET_TONE.ink);
  }
  if (rec_.order && !text_at(ctx_.task, "bonus").empty()) {
    if (rec_.bonus_ok) {
      pill("star", fill_text(gs_.T("Thưởng thêm ✓ +%d"), {num(int_at(ctx_.task, "bonus_coins"))}), GOLD_TONE);
    } else {
      pill("star", gs_.T("Thưởng thêm ✗"), GREY_TONE);
    }
  }
  const XpGain& res = rec_.res;
  pill("logo_mascot", fill_text(gs_.T("+%d KN · Cấp %d"), {num(res.xp), num(res.level)}), TEAL_TONE);
  if (res.leveled)
    pill("coin", fill_text(gs_.T("Lên cấp %d! +%d xu"), {num(res.level), num(res.level_coins)}), ORANGE_TONE);
  if (std::string ev = gs_.current_event(); !ev.empty())
    _reward_pill(row, picture_texture(event_icon(ev)), gs_.T("Sự kiện +1"), BLUE_TONE.bg, BLUE_TONE.border,
                 BLUE_TONE.ink);
  pill("star", fill_text(gs_.T("Tuần này: %d khu"), {num(gs_.week_zones())}), GREEN_TONE);
}

// Every button of the result screen answers a press with "tap".
static void tap_on_press(Button& b, Sfx& sfx) {
  b.pressed.connect([&sfx] { sfx.play("tap"); }, &b);
}

Button& ResultScreen::_main_button(Column& col, const std::string& text) {
  Button& b = col.add(UIKit::button(text, UIKit::GREEN, 30, 86));
  tap_on_press(b, sfx_);
  buttons.push_back(&b);
  return b;
}

Button& ResultScreen::_secondary_button(Column& col, const std::string& text) {
  Button& b = col.add(UIKit::button(text, PALE_TEAL, 24, 64));
  Label& cap = b.caption();
  TextStyle ts = cap.style();
  ts.outline = 0;
  ts.weight = UIKit::bold();
  cap.set_style(ts);
  b.set_caption_colors({UIKit::TEAL_DARK, UIKit::TEAL_DARK, UIKit::TEAL_DARK, UIKit::TEAL_DARK.with_alpha(0.6f)});
  b.layout.h_align = Align::Center;
  b.layout.min_size.x = 320;
  tap_on_press(b, sfx_);
  buttons.push_back(&b);
  return b;
}

void ResultScreen::_add_buttons(Column& col) {
  auto leave = [this] { ctx_.leave_to_town(); };
  if (rec_.order) {
    _main_button(col, "Nhận đơn tiếp").pressed.connect([this] {
      gs_.hub_open = "orders";
      ctx_.leave_to_town();
    }, this);
  } else if (rec_.zen) {
    _main_button(col, "Phòng khác").pressed.connect([this] {
      gs_.pending = gs_.zen_pending(ctx_.level_id);
      sfx_.release_all();
      ctx_.reload();
    }, this);
  }
  if (rec_.order || rec_.zen) {
    _secondary_button(col, "Về thị trấn").pressed.connect(leave, this);
  } else {
    _main_button(col, "Về thị trấn").pressed.connect(leave, this);
  }
  if (ctx_.run_mode == RunMode::full) {
    _secondary_button(col, "↻  Chơi lại").pressed.connect([this] {
      gs_.pending = Dict{{"level", ctx_.level_id}, {"mode", run_mode_id(RunMode::full)}};
      ctx_.reload();
    }, this);
  }
}

void ResultScreen::entered() {
  ColorBlock::entered();
  Vec2 vs = tree()->visible_size();
  _confetti(*this, vs);
  animate(to(&color, DIM.with_alpha(DIM_OPACITY), 0.3));
  animate(seq({wait(COIN_DELAY_SEC), call([this] { sfx_.play("coin", -4); }),
               to(&coin_shown_, static_cast<float>(ctx_.coins_earned), COIN_COUNT_SEC)}));
  tree()->start(
      [](ResultScreen* s) -> Task {
        co_await next_frame();
        s->lay_out_for(s->tree()->visible_size());
        s->_pop_in(*s->panel, s->layout_scale);
        s->_pop_in(*s->ribbon, 1);
      }(this),
      this);
  // A new screen size (a turned or unfolded phone) places the card again.
  tree()->size_changed.connect(
      [this] {
        if (laid_out) lay_out_for(tree()->visible_size());
      },
      this);
  _animate_criteria();
}

void ResultScreen::update(double /*dt_sec*/) {
  auto v = static_cast<int64_t>(std::lround(coin_shown_));
  if (v == coin_text_) return;
  coin_text_ = v;
  coin_label->set_text("+" + num(v));
}

void ResultScreen::lay_out_for(Vec2 vs) {
  float pw = std::min(PANEL_W, vs.x - 30);
  panel->layout.min_size.x = pw;
  float ph = panel->minimum_size().y;
  float sc = std::min(1.0f, (vs.y - 0.3f * ctx_.top_h - 40) / (ph + 40));
  Vec2 top_left{(vs.x - pw * sc) / 2, std::max(40.0f, (vs.y - ph * sc) / 2 + 10)};
  panel->pivot = {pw / 2, ph / 2};
  panel->position = top_left - panel->pivot * (1 - sc);
  Vec2 rs = ribbon->minimum_size();
  ribbon->pivot = rs / 2;
  ribbon->position = {(vs.x - rs.x) / 2, top_left.y - 0.45f * rs.y};
  if (laid_out) panel->scale = {sc, sc};
  layout_scale = sc;
  laid_out = true;
}

void ResultScreen::_pop_in(Widget& w, float sc) {
  w.scale = {0.85f * sc, 0.85f * sc};
  w.modulate.a = 0;
  w.animate(par({to(&w.modulate.a, 1.0f, 0.2), to(&w.scale, Vec2{sc, sc}, 0.4, ease_back_out)}));
}

void ResultScreen::_animate_criteria() {
  for (size_t i = 0; i < criteria.size(); ++i) {
    Criterion c = criteria[i];
    Anim glow = c.lit ? to(&c.glow->modulate.a, 0.75f, 0.3) : wait(0);
    animate(seq({wait(STAR_START_SEC + STAR_STEP_SEC * double(i)), call([this, c, i] {
                   if (!c.lit) return;
                   sfx_.buzz(25);
                   sfx_.play("star", -6, 1 + 0.06 * double(i));  // each star a little higher
                   _ui_burst(c.star->screen_rect().center(), 14);
                 }),
                 par({glow, to(&c.star->scale, Vec2{1, 1}, 0.4, ease_back_out)})}));
  }
}

void ResultScreen::_confetti(Node& parent, Vec2 screen) {
  if (gs_.reduced_motion) return;
  for (Color c : {UIKit::GOLD, UIKit::TEAL, UIKit::PINK, UIKit::GREEN, LIGHT_BLUE, Color{1, 1, 1}}) {
    auto& flakes = parent.add<Confetti>(c, screen.x);
    flakes.draw_above = -1;  // behind the card
  }
}

void ResultScreen::_ui_burst(Vec2 screen_pt, int count) {
  ParticleConfig c;
  c.amount = count;
  c.explosiveness = 1;
  c.lifetime_sec = 0.8f;
  c.spread_deg = 180;
  c.speed_min = 90;
  c.speed_max = 220;
  c.gravity = {0, 160};
  c.scale_min = 0.4f;
  c.scale_max = 0.8f;
  c.color = {1, 0.95f, 0.6f};
  c.texture = picture_texture("fx_sparkle");
  c.size = {64, 64};
  auto& burst = add<ParticleEmitter>(c);
  burst.position = to_local(screen_pt);
  burst.draw_above = 1;
  burst.emit();
}

}  // namespace mopli
