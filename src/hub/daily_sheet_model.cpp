/*
 * Turns the game state into the daily sheet's panels and carries out its buttons. sheet() fills
 * the visit, event and week parts first, then either the task cards or the text that stands in for
 * them. The claims and play() test the state again when called instead of relying on what a sheet
 * showed. They share left_, which play() sets once a task has been started and which makes each
 * later command do nothing.
 */
#include "hub/daily_sheet_model.h"

#include <algorithm>

#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/run_mode.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr const char* CHECK = "✓";

std::string num(int64_t n) { return std::to_string(n); }

float fraction(int64_t part, int64_t whole) {
  // A whole of zero or less gives an empty bar instead of a division by zero, and passing the goal
  // stays at full: 6 of 12 gives 0.5, 15 of 12 gives 1.
  return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 0.0f;
}

// The picture a reward is shown by: its keepsake, else its decoration, else its tool look.
std::string reward_picture(const Reward& r) {
  // The first name that is set wins. A reward of coins alone gives an empty name, which both
  // callers turn into a coin.
  if (!r.collectible.empty()) return std::string(r.collectible);
  if (!r.decor.empty()) return std::string(r.decor);
  if (!r.skin.empty()) return "skin_" + std::string(r.skin);
  return "";
}

DailyClaim made(std::vector<Claim> claims) {
  DailyClaim c{.made = true, .claims = std::move(claims)};
  // Adds up the coins of the claims, so three rewards of 10, 0 and 20 report 30.
  for (const Claim& r : c.claims) c.coins += r.reward.coins;
  return c;
}

}  // namespace

DailySheetModel::DailySheetModel(GameState& gs, std::function<bool(const std::string&)> picture_exists)
    : gs_(gs), picture_exists_(std::move(picture_exists)) {}

std::string DailySheetModel::_picture_or(std::string_view name, const char* fallback) const {
  std::string n(name);
  // Without a picture_exists function no name can be confirmed, so the fallback is used for each
  // one.
  return !n.empty() && picture_exists_ && picture_exists_(n) ? n : fallback;
}

DailySheet DailySheetModel::sheet() {
  DailySheet s;
  s.title = gs_.T("Một ngày mới!");
  s.visit = _visit_panel();
  s.event = _event_panel();
  s.week = _week_panel();
  std::vector<Dict> tasks = gs_.daily_tasks();
  if (tasks.empty()) {
    s.no_tasks_title = gs_.T("Việc hằng ngày");
    s.no_tasks_sub = gs_.T("Hoàn thành Phòng khách nhà bà Mai để nhận việc mỗi ngày.");
    // The heading, the note and the task list stay empty here; the screen tells this case by the
    // empty list.
    return s;
  }
  s.tasks_heading = gs_.T("Việc hôm nay");
  for (const Dict& t : tasks) s.tasks.push_back(_task_card(t));
  s.note = gs_.T("Việc mới mỗi ngày. Nghỉ vài hôm cũng không mất gì cả.");
  return s;
}

VisitPanel DailySheetModel::_visit_panel() const {
  VisitPanel p;
  p.heading = fill_text(gs_.T("Quà ghé thăm · ngày thứ %d"), {num(gs_.visits())});
  for (size_t i = 0; i < GameState::VISIT_REWARDS.size(); ++i) {
    const VisitReward& v = GameState::VISIT_REWARDS[i];
    VisitCell c;
    c.day = fill_text(gs_.T("N%d"), {num(v.day)});
    std::string pic = reward_picture(v.reward);
    c.icon = _picture_or(pic.empty() ? "coin" : pic, "star");
    // visit_claimed is a count from the start of the table, not a day, so it is compared with the
    // index. With 2 claimed and 3 visits, the first two cells are claimed, a third cell for day 3
    // is ready and one for day 4 waits.
    if (static_cast<int64_t>(i) < gs_.visit_claimed) c.state = VisitCellState::claimed;
    else if (v.day <= gs_.visits()) c.state = VisitCellState::ready;
    // Coins take precedence over the word for a gift, so a reward with both a keepsake and coins
    // shows the keepsake as its picture and the coins as its value.
    c.value = c.state == VisitCellState::claimed ? CHECK : v.reward.coins > 0 ? num(v.reward.coins) : gs_.T("Quà");
    p.cells.push_back(std::move(c));
  }
  p.can_claim = !gs_.claimable_visit_rewards().empty();
  p.button = gs_.T(p.can_claim ? "Nhận quà hôm nay" : "Mai quay lại nhận tiếp nhé");
  return p;
}

std::optional<EventPanel> DailySheetModel::_event_panel() const {
  const EventEntry* ev = find_entry(GameState::EVENTS, gs_.current_event());
  // No running event and an id missing from the table end the same way, without a panel.
  if (!ev) return std::nullopt;
  EventPanel p;
  p.id = std::string(ev->id);
  p.title = gs_.T("Sự kiện: ") + gs_.T(ev->name);
  p.banner = std::string(ev->banner);
  p.fill = Color::hex(ev->colors[0]);
  p.border = Color::hex(ev->colors[1]);
  // The bar is measured against the last goal, not the next one, so with goals 5 and 10, five
  // zones fill half of it.
  p.progress = fraction(gs_.event_zones(), ev->goal.back());
  const int64_t claimed = gs_.event_tiers_claimed();
  for (size_t i = 0; i < ev->goal.size(); ++i) {
    EventTierView t;
    t.claimed = static_cast<int64_t>(i) < claimed;
    // Goals and rewards are paired by index, so the event's table needs a reward for each goal.
    t.icon = _picture_or(reward_picture(ev->rewards[i]), "coin");
    t.label = (t.claimed ? std::string(CHECK) + " " : "") + fill_text(gs_.T("%d khu"), {num(ev->goal[i])});
    p.tiers.push_back(std::move(t));
  }
  p.can_claim = gs_.event_claimable();
  p.button = gs_.T(p.can_claim ? "Nhận quà sự kiện" : "Dọn bất kỳ khu nào để góp tiến độ");
  return p;
}

WeekPanel DailySheetModel::_week_panel() const {
  WeekPanel p;
  const int64_t zones = gs_.week_zones();
  p.heading = fill_text(gs_.T("Mục tiêu tuần · đã dọn %d khu vực"), {num(zones)});
  p.progress = fraction(zones, GameState::WEEK_TIERS.back().zones);
  const int64_t claimed = gs_.week_tiers_claimed();
  for (size_t i = 0; i < GameState::WEEK_TIERS.size(); ++i) {
    const WeekTier& w = GameState::WEEK_TIERS[i];
    WeekTierView t;
    t.claimed = static_cast<int64_t>(i) < claimed;
    // Fills the label's last placeholder: a tier of 10 zones and 50 coins reads "10 khu: +50 xu",
    // and a keepsake adds its words after that.
    std::string extra = w.reward.collectible.empty() ? "" : gs_.T(" + kỷ vật");
    t.label = (t.claimed ? std::string(CHECK) + " " : "") +
              fill_text(gs_.T("%d khu: +%d xu%s"), {num(w.zones), num(w.reward.coins), extra});
    p.tiers.push_back(std::move(t));
  }
  p.can_claim = gs_.week_claimable();
  p.button = gs_.T("Nhận quà tuần");
  return p;
}

std::string DailySheetModel::_zone_icon(const std::string& level_id, const std::string& zone_id) {
  for (const Dict& z : array_at(gs_.level_data(level_id), "zones"))
    if (text_at(z, "id") == zone_id) {
      std::string icon = text_at(z, "icon");
      return icon.empty() ? "star" : icon;
    }
  return "star";
}

TaskCard DailySheetModel::_task_card(const Dict& task) {
  TaskCard c;
  c.id = text_at(task, "id");
  c.title = text_at(task, "title");
  c.sub = text_at(task, "sub");
  c.reward = fill_text(gs_.T("+%d xu"), {num(int_at(task, "coins"))});
  if (!text_at(task, "collectible").empty()) c.reward += gs_.T(" · 1 kỷ vật");
  c.icon = _zone_icon(text_at(task, "level"), text_at(task, "zone"));
  c.done = bool_at(task, "done");
  c.button = gs_.T(c.done ? "Xong ✓" : "Làm");
  return c;
}

DailyClaim DailySheetModel::claim_visits() {
  // Testing before claiming keeps made true only for a claim that had something to give; the empty
  // result tells the screen to skip its sound and rebuild.
  if (left_ || gs_.claimable_visit_rewards().empty()) return {};
  return made(gs_.claim_visit_rewards());
}

DailyClaim DailySheetModel::claim_event() {
  if (left_ || !gs_.event_claimable()) return {};
  return made(gs_.claim_event());
}

DailyClaim DailySheetModel::claim_week() {
  if (left_ || !gs_.week_claimable()) return {};
  return made(gs_.claim_week());
}

bool DailySheetModel::play(const std::string& task_id) {
  if (left_) return false;
  // The tasks are read afresh, so an id from an older sheet is refused if its task is gone or done
  // by now.
  std::vector<Dict> tasks = gs_.daily_tasks();
  auto it = std::find_if(tasks.begin(), tasks.end(), [&](const Dict& t) { return text_at(t, "id") == task_id; });
  if (it == tasks.end() || bool_at(*it, "done")) return false;
  // The request is written and left_ set before the signal, so a listener finds the run ready and
  // a command it calls back is refused.
  gs_.pending = Dict{{"level", text_at(*it, "level")}, {"mode", run_mode_id(RunMode::daily)}, {"task", *it}};
  left_ = true;
  leave.emit(HubExit::game);
  return true;
}

}  // namespace mopli
