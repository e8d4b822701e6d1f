// A run's progress: the zone a press in room mode chooses, each zone's progress and
// completion, the layers' finished and reopened signals, the coins of play, the hints with
// their throttle, the order bonus, and the score at the end.
#include <algorithm>

#include "dirt/dirt_layer.h"
#include "level/level_framing.h"
#include "level/level_run.h"
#include "level/text_case.h"
#include "state/dict_read.h"
#include "state/game_state.h"
#include "state/run_score.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr int COINS_LAYER = 3, COINS_ZONE = 20;
constexpr double HINT_GAP_SEC = 1.2;  // between two throttled hints
constexpr double HINT_KEY_MS = 4000;  // between two showings of one hint key
constexpr double HINT_SEC = 2.4;
constexpr double SPEED_LIMIT_SEC = 90;

}  // namespace

bool LevelRun::_press_room(Vec2 p) {
  std::vector<std::pair<float, const LevelZone*>> near;
  for (const LevelZone& z : desc().zones)
    if (zones_.find(z.id) != zones_.end()) near.emplace_back(z.marker.distance_to(p), &z);
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [d, z] : near) {
    if (!in_play(z->id)) continue;
    if (leaving_sec_ > 0 && z->id == left_zone_) continue;  // the camera is still leaving it
    if (zone_gate && !zone_gate(z->id)) continue;
    if (d <= framing::MARKER_REACH || z->view.has_point(p)) {
      zone_chosen.emit(z->id);
      focus(z->id);
      return true;
    }
  }
  return false;
}

double LevelRun::zone_progress(const std::string& zone_id) const {
  double sum = 0;
  int count = 0;
  for (const auto& [id, l] : layers_) {
    if (l->zone != zone_id || std::max(l->peak_sum, l->initial_sum) <= 0) continue;
    ++count;
    sum += l->done ? 1.0 : std::clamp(1.0 - l->remaining(), 0.0, 1.0);
  }
  for (const auto& [id, it] : items_) {
    if (it.desc->zone != zone_id) continue;
    ++count;
    sum += it.removed ? 1 : 0;
  }
  return count ? sum / count : 1.0;
}

double LevelRun::room_progress() const {
  double total = 0;
  int count = 0;
  for (const auto& [id, z] : zones_) {
    if (!z.in_play) continue;
    total += zone_progress(id);
    ++count;
  }
  return total / std::max(1, count);
}

bool LevelRun::all_done() const {
  return std::all_of(zones_.begin(), zones_.end(), [](const auto& z) { return z.second.done; });
}

bool LevelRun::_zone_complete(const std::string& zone_id) {
  for (const auto& [id, l] : layers_)
    if (l->zone == zone_id && (!l->done || !l->locked_by.empty())) return false;
  for (const auto& [id, it] : items_)
    if (it.desc->zone == zone_id && !it.removed) return false;
  // A job run's keepsake holds up the zone it hides in until it is picked up.
  bool holds_find = !level_.find_zone.empty() && level_.find_zone == zone_id;
  if (holds_find && std::any_of(finds_.begin(), finds_.end(), [](const RunFind& f) { return !f.taken; })) {
    _maybe_hint("mystery", "Vẫn còn một kỷ vật bị giấu đâu đó…");
    return false;
  }
  return true;
}

void LevelRun::check_zone(const std::string& zone_id) {
  auto it = zones_.find(zone_id);
  if (zone_id.empty() || it == zones_.end() || it->second.done || !_zone_complete(zone_id)) return;
  RunZone& z = it->second;
  z.done = true;
  _gain(COINS_ZONE);  // before the week count, whose save then keeps it
  if (!z.counted) {
    z.counted = true;
    gs_.add_week_zone();
  }
  zone_done.emit(zone_id);
  progress_changed.emit();

  if (mode_ == ScreenMode::focus && cur_zone_ == zone_id) {
    _say(fill_text(gs_.T("%s sạch bong!"), {z.desc->name}), 1.6);
    mode_ = ScreenMode::busy;
    _end_stroke();
    pause_left_ = ZONE_PAUSE_SEC;
    framing_changed.emit(true);
  } else if (all_done()) {
    _finish();
  }
}

void LevelRun::_gain(int64_t n) {
  coins_earned += n;
  gs_.coins += n;
  coins_gained.emit(n);
}

void LevelRun::_on_layer_finished(DirtLayer& layer) {
  layer_finished.emit(layer);
  if (layer.residue) layer.residue->recheck();
  for (const auto& [id, other] : layers_)
    if (other->blocker == &layer)
      _say(fill_text(gs_.T("Lớp %s đã hết. Giờ tới %s."), {layer.label, other->label}), 2.5);
  _gain(COINS_LAYER);
  progress_changed.emit();
  check_zone(layer.zone);
}

void LevelRun::_on_layer_reopened(DirtLayer& layer) {
  if (layer.source) return;  // a residue fills whenever its source is scrubbed
  auto it = zones_.find(layer.zone);
  std::string zone_name = it == zones_.end() ? layer.zone : it->second.desc->name;
  std::string label = upper_first(layer.label);
  bool reopens = it != zones_.end() && it->second.done;
  if (reopens) {
    it->second.done = false;
    ++rework;
    const LevelLayer* cfg = desc().layer(layer.id);
    std::string msg = cfg ? cfg->reopen_msg : "";
    if (msg.empty())
      msg = fill_text(gs_.T("Ối! %s rơi xuống %s rồi. Mẹo: dọn từ trên xuống dưới."), {label, lower_text(zone_name)});
    _say(msg, 3.5);
  } else if (layer.zone != cur_zone_) {
    _maybe_hint("fall_" + layer.id, fill_text("%s → %s", {label, zone_name}));
  }
  layer_reopened.emit(layer, reopens);
  progress_changed.emit();
}

void LevelRun::_say(const std::string& text, double seconds) {
  if (text.empty()) return;
  direct_until_ms_ = clock_ms_ + seconds * 1000;
  hint.emit(text, seconds);
}

bool LevelRun::_hint_ready(std::string_view key) const {
  if (req_.mode == RunMode::zen || hint_cd_ > 0 || clock_ms_ < direct_until_ms_) return false;
  auto last = hint_keys_.find(key);
  return last == hint_keys_.end() || clock_ms_ - last->second >= HINT_KEY_MS;
}

bool LevelRun::_maybe_hint(const std::string& key, const std::string& text) {
  if (!_hint_ready(key)) return false;
  hint_keys_[key] = clock_ms_;
  hint_cd_ = HINT_GAP_SEC;
  ++hints_shown;
  hint.emit(text, HINT_SEC);
  return true;
}

bool LevelRun::specks_due() const {
  if (mode_ != ScreenMode::focus || idle_sec_ < SPECKS_IDLE_SEC) return false;
  auto z = zones_.find(cur_zone_);
  if (z == zones_.end() || z->second.done) return false;
  double p = zone_progress(cur_zone_);
  return p > SPECKS_FROM && p < 1;
}

bool LevelRun::order_bonus_ok() const {
  std::string bonus = text_at(req_.task, "bonus");
  if (bonus == "no_hint") return hints_shown == 0;
  if (bonus == "perfect") return wrong_hits == 0;
  if (bonus == "speed") return play_sec <= num_at(req_.task, "limit", SPEED_LIMIT_SEC);
  if (bonus == "careful") return rework == 0;
  return true;
}

void LevelRun::_finish() {
  if (finished_) return;
  finished_ = true;
  _end_stroke();
  mode_ = ScreenMode::done;
  finishing.emit();
}

ResultRecord LevelRun::score() {
  RunFacts facts;
  facts.mode = req_.mode;
  facts.level_id = req_.level_id;
  facts.rework = rework;
  facts.wrong_hits = wrong_hits;
  facts.hints_shown = hints_shown;
  facts.task = req_.task;
  facts.bonus_ok = req_.mode == RunMode::order && order_bonus_ok();
  RunScore s = gs_.score_run(facts);
  ResultRecord rec;
  rec.stars = s.stars;
  rec.daily = req_.mode == RunMode::daily;
  rec.order = req_.mode == RunMode::order;
  rec.zen = req_.mode == RunMode::zen;
  rec.ok = s.ok;
  rec.bonus_ok = s.bonus_ok;
  rec.reward = s.reward;
  rec.res = s.gain;
  rec.found = found;
  coins_earned += s.reward;
  return rec;
}

}  // namespace mopli
