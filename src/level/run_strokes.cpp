// Strokes of a run: the finger's press, motion and release, the stamps of each tool along the
// path, the spray's pulses, the refused stamps' hints and the count of wrong-tool hits.
#include <algorithm>
#include <array>
#include <cmath>

#include "dirt/dirt_layer.h"
#include "level/level_run.h"
#include "level/text_case.h"
#include "state/game_state.h"
#include "state/text_fill.h"

namespace mopli {

namespace {

constexpr double GERM_CD_SEC = 0.25;

constexpr const char* HAND_HINT = "Tay dùng để nhặt đồ. Chọn dụng cụ bên dưới để lau chùi nhé!";
constexpr const char* GERM_HINT = "Thấy rồi! Vi khuẩn phát sáng dưới đèn UV. Xịt khử khuẩn rồi lau sạch.";

// Why a stamp took nothing, in the order in which the reasons choose the hint.
struct RefusalText {
  Refusal why;
  std::string_view key, text;
};
constexpr std::array<RefusalText, 5> REFUSALS = {{
    {Refusal::locked, "locked", "Có đồ vật đang che vết bẩn. Nhấc nó lên trước nhé!"},
    {Refusal::under, "under", "Phải xử lý %s trước đã."},
    {Refusal::hidden, "hidden", "Bề mặt trông sạch… nhưng có thể vẫn còn vi khuẩn vô hình. Thử soi đèn UV!"},
    {Refusal::needs_wet, "wet", "Vết bẩn cứng đầu! Xịt dung dịch trước rồi mới chà."},
    {Refusal::wrong_tool, "tool", "%s cần dùng: %s"},
}};

}  // namespace

// ---- Presses, motions and releases ----

void LevelRun::press(Vec2 p) {
  if (mode_ == ScreenMode::room) {
    _press_room(p);
    return;
  }
  if (mode_ != ScreenMode::focus) return;
  if (RunFind* f = _find_at(p)) {
    _take(*f);
    return;
  }
  if (RunItem* it = _item_at(p)) {
    _lift(*it, p);
    pressing_ = true;
    finger_ = p;
    return;
  }
  pressing_ = true;
  stroke_cleaned_ = false;
  idle_sec_ = 0;
  last_world_ = p;
  finger_ = p;
  if (tool_ == Tool::hand) {
    _maybe_hint("hand", HAND_HINT);
    return;
  }
  stroke_started.emit(p);
  if (tool_ == Tool::spray) {
    spray_t_ = 0;
    _spray_pulse(p);
    return;
  }
  _stamp(p);
}

void LevelRun::drag(Vec2 p) {
  if (!pressing_) return;
  Vec2 from = finger_;
  finger_ = p;
  if (held_) held_->pos = p + held_offset_;
  moved.emit(from, p);  // before the stamps: a listener may compare p with last_world()
  if (held_) return;
  if (tool_ == Tool::hand || tool_ == Tool::spray) last_world_ = p;
  else _stroke_to(p);
}

void LevelRun::release(Vec2 p) {
  if (!pressing_) return;
  pressing_ = false;
  stroke_ended.emit();
  if (held_) _drop(p);
}

void LevelRun::_end_stroke() {
  bool was = pressing_;
  pressing_ = false;
  if (was) stroke_ended.emit();
  // An item held when the stroke is cut short goes home.
  if (held_) _drop({-1e6f, -1e6f});
}

// ---- Stamps ----

LevelRun::StampPoints LevelRun::stamp_points(Vec2 from, Vec2 to, float step) {
  StampPoints out;
  double span = from.distance_to(to);
  if (!(step > 0) || !(span >= step)) return out;  // also refuses points that are not numbers
  int n = static_cast<int>(std::min<double>(std::floor(span / step), MAX_STAMPS));
  for (int i = 1; i <= n; ++i) out.at[out.n++] = i == n ? to : lerp(from, to, float(i) / float(n));
  return out;
}

void LevelRun::_stroke_to(Vec2 p) {
  // Short motions add up: last_world stays until the finger has gone a whole step.
  for (Vec2 at : stamp_points(last_world_, p, STAMP_STEP * tool_radius(tool_))) {
    if (mode_ != ScreenMode::focus) break;  // the zone came clean under the finger
    _stamp(at);
  }
}

void LevelRun::_stamp(Vec2 p) {
  last_world_ = p;
  const ToolInfo& info = tool_info(tool_);
  double mult = gs_.tool_mult(tool_id(tool_));
  float r = info.radius * static_cast<float>(mult);
  const auto& layers = zone_layers(cur_zone_);

  if (tool_ == Tool::uv) {
    int seen = 0;
    for (DirtLayer* l : layers) seen += l->reveal(p, r);
    if (seen > 0 && germ_cd_ <= 0) {
      germ_cd_ = GERM_CD_SEC;
      _maybe_hint("germs", GERM_HINT);
    }
    return;
  }
  // A layer that nearly refused (too dry, germs unseen) may still give a trace of dirt; only
  // what the other layers gave keeps the hints quiet, or the spray's hint could never show.
  double removed = 0, accepted = 0;
  std::array<DirtLayer*, REFUSALS.size()> refused{};
  takes_.clear();
  for (DirtLayer* l : layers) {
    StampResult res = l->apply_tool(tool_, p, r, info.strength * mult);
    removed += res.removed;
    if (res.blocked == Refusal::none) accepted += res.removed;
    if (res.removed > 0) takes_.push_back({l, res.removed});
    for (size_t k = 0; k < REFUSALS.size(); ++k)
      if (REFUSALS[k].why == res.blocked) refused[k] = l;
  }
  if (removed > 0) {
    stroke_cleaned_ = true;
    idle_sec_ = 0;
  }
  stamped.emit(StampReport{p, tool_, r, removed, takes_});
  if (accepted <= 0) _refuse(refused);
}

void LevelRun::_refuse(const std::array<DirtLayer*, 5>& refused) {
  auto first = std::find_if(refused.begin(), refused.end(), [](DirtLayer* l) { return l != nullptr; });
  if (first == refused.end()) return;
  const RefusalText& why = REFUSALS[first - refused.begin()];
  DirtLayer& layer = **first;
  if (why.why == Refusal::wrong_tool) {
    // Counted once per layer and tool, and only while the stroke has not yet cleaned anything.
    if (!stroke_cleaned_ && mistakes_.insert({&layer, tool_}).second) ++wrong_hits;
    if (!layer.tools.empty()) wrong_tool.emit(layer.tools.front());
  }
  if (!_hint_ready(why.key)) return;  // the text is put together only when it will show
  std::string text = gs_.T(why.text);
  if (why.why == Refusal::under) {
    text = fill_text(text, {layer.blocker ? layer.blocker->label : std::string()});
  } else if (why.why == Refusal::wrong_tool) {
    std::string captions;
    for (Tool t : layer.tools) captions += (captions.empty() ? "" : " / ") + gs_.T(tool_info(t).name);
    text = fill_text(text, {upper_first(layer.label), captions});
  }
  _maybe_hint(std::string(why.key), text);
}

void LevelRun::_spray_pulse(Vec2 p) {
  float r = tool_radius(Tool::spray);
  const double amount = tool_info(Tool::spray).strength;  // never upgraded
  for (DirtLayer* l : zone_layers(cur_zone_)) l->spray(p, r, amount);
  sprayed.emit(p, r);
}

}  // namespace mopli
