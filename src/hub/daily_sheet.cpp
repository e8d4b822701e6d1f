// The daily sheet: visit rewards, the running event, the week goal and today's tasks, drawn
// from DailySheetModel; its claim buttons and the tasks' play buttons.
#include "audio/sfx.h"
#include "hub/hub_screen.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "state/game_state.h"
#include "ui/coin_pill.h"
#include "ui/progress_ribbon.h"
#include "ui/ui_kit.h"

namespace mopli {

namespace {

constexpr Color VISIT_FILL = Color::hex(0xFFF4D6);
constexpr Color VISIT_EDGE = Color::hex(0xF0CF7A);
constexpr Color VISIT_INK = Color::hex(0x8A5A12);
constexpr Color CELL_WAITING = Color::hex(0xF3EBDD);
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color WEEK_FILL = Color::hex(0xEAF4F1);
constexpr Color TASK_DONE = Color::hex(0xB9C9BE);
constexpr Vec2 CELL_SIZE{64, 92};
constexpr float CELL_GAP = 6, CELL_ICON = 40;
constexpr float CLAIMED_ICON_ALPHA = 0.45f;
constexpr float BANNER_H = 170, TIER_ICON = 52, TASK_ICON = 84;
constexpr float VISIT_BTN_H = 66, EVENT_BTN_H = 58, WEEK_BTN_H = 60;
constexpr float EVENT_RIBBON_H = 24, WEEK_RIBBON_H = 26;
constexpr int CLAIM_BUZZ_MS = 40;

// What a claim that was made plays and shows.
struct ClaimFeedback {
  const char* sound;
  double vol_db;
  bool buzz;  // a short vibration
  bool gain;  // the coin counter's gain effect
};
constexpr ClaimFeedback VISIT_CLAIMED{"coin", 0, true, true};
constexpr ClaimFeedback EVENT_CLAIMED{"level_done", -6, false, false};
constexpr ClaimFeedback WEEK_CLAIMED{"coin", 0, false, true};

Color lightened(Color c, float p) { return {c.r + (1 - c.r) * p, c.g + (1 - c.g) * p, c.b + (1 - c.b) * p, c.a}; }

// A coloured panel of the sheet holding a column.
Column& section(Column& content, Color fill, Color border, Widget** panel_out) {
  auto& panel = content.add<Panel>(UIKit::box(fill, 28, border, 3, false, {16, 14, 16, 16}));
  panel.filter = Filter::Pass;
  *panel_out = &panel;
  return panel.add<Column>(10);
}

Label& heading(Column& col, const std::string& text, Color ink) {
  auto& l = col.add(UIKit::label(text, 26, ink, 3));
  l.set_wrap(true);
  return l;
}

Button& wide_button(Column& col, const std::string& text, float height, bool enabled) {
  auto& b = col.add(UIKit::button(text, UIKit::GOLD, 24, height));
  b.set_disabled(!enabled);
  return b;
}

ProgressRibbon& ribbon(Column& col, float height, float value) {
  auto& r = col.add<ProgressRibbon>();
  r.layout.min_size.y = height;
  r.set_value(value);
  return r;
}

Panel& visit_cell(Row& row, const VisitCell& c) {
  const bool claimed = c.state == VisitCellState::claimed, ready = c.state == VisitCellState::ready;
  Color fill = claimed ? lightened(UIKit::GREEN, 0.55f) : ready ? WHITE : CELL_WAITING;
  auto& cell = row.add<Panel>(UIKit::box(fill, 16, ready ? UIKit::GOLD : UIKit::BORDER, ready ? 3 : 2, false, {2, 6, 2, 6}));
  cell.layout.min_size = CELL_SIZE;
  auto& col = cell.add<Column>(2);
  col.set_alignment(Align::Center);
  auto add_text = [&](const std::string& text, Color ink) {
    auto& l = col.add(UIKit::label(text, 18, ink, 3));
    l.set_text_align(Align::Center);
    l.layout.h_align = Align::Center;
  };
  add_text(c.day, UIKit::INK_SOFT);
  auto& icon = col.add(UIKit::icon(picture_texture(c.icon), CELL_ICON));
  icon.layout.h_align = Align::Center;
  if (claimed) icon.modulate.a = CLAIMED_ICON_ALPHA;
  add_text(c.value, claimed ? UIKit::darkened(UIKit::GREEN, 0.3f) : VISIT_INK);
  return cell;
}

// The visit panel: heading, one cell per reward, the claim button.
Button& visit_panel(Column& content, const VisitPanel& v, DailySheetParts& dp) {
  Column& col = section(content, VISIT_FILL, VISIT_EDGE, &dp.visit_panel);
  heading(col, v.heading, VISIT_INK);
  auto& cells = col.add<Row>(CELL_GAP);
  cells.set_alignment(Align::Center);
  for (const VisitCell& c : v.cells) dp.visit_cells.push_back(&visit_cell(cells, c));
  return *(dp.visit_claim = &wide_button(col, v.button, VISIT_BTN_H, v.can_claim));
}

// The event panel in the event's colours: banner, title, progress, tiers, the claim button.
Button& event_panel(Column& content, const EventPanel& e, DailySheetParts& dp) {
  Column& col = section(content, e.fill, e.border, &dp.event_panel);
  if (TexturePtr banner = picture_texture(e.banner)) {
    dp.event_banner = &col.add<Picture>(banner, Picture::Fit::Cover);
    dp.event_banner->layout.min_size.y = BANNER_H;
  }
  heading(col, e.title, UIKit::INK);
  dp.event_ribbon = &ribbon(col, EVENT_RIBBON_H, e.progress);
  dp.event_ribbon->fill_col = e.border;
  auto& tiers = col.add<Row>(24);
  tiers.set_alignment(Align::Center);
  for (const EventTierView& t : e.tiers) {
    auto& tier = tiers.add<Row>(8);
    tier.add(UIKit::icon(picture_texture(t.icon), TIER_ICON)).layout.v_align = Align::Center;
    tier.add(UIKit::label(t.label, 24, UIKit::INK, 3)).layout.v_align = Align::Center;
  }
  return *(dp.event_claim = &wide_button(col, e.button, EVENT_BTN_H, e.can_claim));
}

// The week panel: heading, progress, the tiers' labels and, only when a tier can be claimed,
// the claim button.
Button* week_panel(Column& content, const WeekPanel& w, DailySheetParts& dp) {
  Column& col = section(content, WEEK_FILL, UIKit::TEAL, &dp.week_panel);
  heading(col, w.heading, UIKit::TEAL_DARK);
  dp.week_ribbon = &ribbon(col, WEEK_RIBBON_H, w.progress);
  auto& tiers = col.add<Row>(8);
  for (const WeekTierView& t : w.tiers) {
    auto& l = tiers.add(UIKit::label(t.label, 22, t.claimed ? UIKit::darkened(UIKit::GREEN, 0.3f) : UIKit::INK, 2));
    l.set_wrap(true);
    l.set_text_align(Align::Center);
    l.layout.h_expand = true;
  }
  if (w.can_claim) dp.week_claim = &wide_button(col, w.button, WEEK_BTN_H, true);
  return dp.week_claim;
}

// Counts the counter up from what it showed before a claim to the new balance and floats the
// claimed coins above it.
void count_up(CoinPill& pill, int64_t shown_before, int64_t gained, int64_t balance) {
  if (gained <= 0) return;
  pill.set_value(shown_before);
  pill.gain(gained);
  pill.set_value(balance, true);
}

}  // namespace

void HubScreen::_open_daily() {
  DailySheet s = daily_->sheet();
  Column& content = _sheet(s.title);
  DailySheetParts& dp = parts_.daily;
  // A claim button's press: the claim, then its sound, the refresh, the counter's gain and
  // the rebuild in place; nothing at all when there was nothing to claim.
  auto on_claim = [this](DailyClaim (DailySheetModel::*claim)(), ClaimFeedback fb) {
    return [this, claim, fb] {
      _tap();
      const int64_t shown = parts_.coin_pill->target();
      DailyClaim c = (*daily_.*claim)();
      if (!c.made) return;
      sv_.sfx.play(fb.sound, fb.vol_db);
      if (fb.buzz) sv_.sfx.buzz(CLAIM_BUZZ_MS);
      _refresh();
      if (fb.gain) count_up(*parts_.coin_pill, shown, c.coins, sv_.state.coins);
      _reopen([this] { _open_daily(); });
    };
  };

  visit_panel(content, s.visit, dp).pressed.connect(on_claim(&DailySheetModel::claim_visits, VISIT_CLAIMED), this);
  if (s.event)
    event_panel(content, *s.event, dp).pressed.connect(on_claim(&DailySheetModel::claim_event, EVENT_CLAIMED), this);
  if (Button* week = week_panel(content, s.week, dp))
    week->pressed.connect(on_claim(&DailySheetModel::claim_week, WEEK_CLAIMED), this);

  // Today's tasks.
  if (s.tasks.empty()) {
    _text_col(_card(content), s.no_tasks_title, s.no_tasks_sub);
    return;
  }
  content.add(UIKit::label(s.tasks_heading, 30, UIKit::INK, 3));
  for (const TaskCard& t : s.tasks) {
    Row& row = _card(content, t.done ? UIKit::GREEN : UIKit::BORDER);
    dp.task_cards.push_back(static_cast<Panel*>(row.parent_widget()));
    row.add(UIKit::icon(picture_texture(t.icon), TASK_ICON)).layout.v_align = Align::Center;
    Column& text = _text_col(row, t.title, t.sub);
    text.add(UIKit::label(t.reward, 22, UIKit::GOLD_DARK, 3)).set_wrap(true);
    std::string id = t.id;
    Button& b = _small_btn(row, t.button, t.done ? TASK_DONE : UIKit::GREEN, [this, id] { daily_->play(id); }, !t.done);
    if (t.done) {
      Button::Styles st = b.styles();
      st.disabled = st.normal;
      b.set_styles(st);
    }
    dp.task_buttons.emplace_back(id, &b);
  }
  auto& note = content.add(UIKit::label(s.note, 22, UIKit::INK_SOFT, 1));
  note.set_wrap(true);
}

}  // namespace mopli
