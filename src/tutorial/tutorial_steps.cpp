#include "tutorial/tutorial_steps.h"

#include "dirt/dirt_layer.h"
#include "level/level_run.h"

namespace mopli {

const std::array<StepInfo, 9> TutorialSteps::STEPS = {{
    {StepId::hello, "hello", "Chào bạn! Mình là Mopli. Cùng giúp bà Mai dọn phòng khách nhé!", "Bắt đầu"},
    {StepId::zone, "zone", "Chạm vào bàn uống nước để lại gần.", ""},
    {StepId::trash, "trash", "Kéo rác vào thùng rác, kéo chiếc cốc vào thau rửa.", ""},
    {StepId::cloth, "cloth", "Giỏi lắm! Giờ chọn Khăn lau ở thanh dụng cụ.", ""},
    {StepId::wipe, "wipe", "Vuốt qua lại trên mặt bàn để lau sạch vụn bánh.", ""},
    {StepId::spray, "spray", "Vết cà phê khô rất cứng đầu. Chọn Bình xịt rồi chạm vào vết bẩn.", ""},
    {StepId::sponge, "sponge", "Vết bẩn đã ướt. Chọn Miếng mút và chà thật kỹ!", ""},
    {StepId::foam, "foam", "Còn bọt xà phòng, lau sạch bằng Khăn lau nhé.", ""},
    {StepId::done, "done", "Tuyệt vời! Bạn đã thành thạo rồi. Các khu khác tự khám phá nhé, nhớ dọn từ trên xuống dưới!",
     "Chơi tiếp"},
}};

namespace {

const DirtLayer* layer(const LevelRun& run, std::string_view id) {
  auto it = run.layers().find(std::string(id));
  return it == run.layers().end() ? nullptr : it->second;
}

bool layer_done(const LevelRun& run, std::string_view id) {
  const DirtLayer* l = layer(run, id);
  return !l || l->done;
}

bool zone_done(const LevelRun& run) {
  auto it = run.zones().find(std::string(TutorialSteps::ZONE));
  return it == run.zones().end() || it->second.done;
}

}  // namespace

std::string_view step_text(StepId id, bool has_name) {
  if (id == StepId::hello && has_name) return TutorialSteps::GREETING_NAMED;
  return TutorialSteps::STEPS[static_cast<size_t>(id)].text;
}

TutorialSteps::TutorialSteps(const LevelRun& run) : run_(run) {}

std::optional<StepId> TutorialSteps::cur() const {
  if (ended_) return std::nullopt;
  return STEPS[step_].id;
}

std::string TutorialSteps::cur_name() const { return ended_ ? "" : std::string(STEPS[step_].name); }

void TutorialSteps::show(size_t index) {
  if (ended_ || index >= STEPS.size()) return;
  step_ = index;
  t_ = 0;
  shown.emit(STEPS[step_].id);
  finger_changed.emit();
}

void TutorialSteps::advance() {
  if (ended_) return;
  if (step_ + 1 >= STEPS.size()) return skip();
  show(step_ + 1);
}

void TutorialSteps::skip() {
  if (ended_) return;
  ended_ = true;
  finished.emit();
}

bool TutorialSteps::allow_zone(const std::string& zone_id) const {
  auto s = cur();
  bool narrowed = s == StepId::hello || s == StepId::zone;
  return !narrowed || zone_id == ZONE;
}

bool TutorialSteps::holds() const {
  auto s = cur();
  if (!s) return false;
  switch (*s) {
    case StepId::hello:
    case StepId::done: return false;  // their button ends them
    case StepId::zone: return run_.mode() == ScreenMode::focus && run_.cur_zone() == ZONE;
    case StepId::trash: return next_item().empty();
    case StepId::cloth: return run_.tool() == Tool::cloth;
    case StepId::wipe: return layer_done(run_, CRUMBS);
    case StepId::spray: {
      const DirtLayer* l = layer(run_, COFFEE);
      return !l || l->done || !l->_wet_cells.empty();
    }
    case StepId::sponge: return layer_done(run_, COFFEE);
    case StepId::foam: return zone_done(run_);
  }
  return false;
}

std::string TutorialSteps::next_item() const {
  for (std::string_view id : ITEMS) {
    auto it = run_.items().find(std::string(id));
    if (it != run_.items().end() && !it->second.removed) return it->first;
  }
  return "";
}

FingerPlan TutorialSteps::finger() const {
  auto s = cur();
  if (!s) return {};
  switch (*s) {
    case StepId::zone: return {Demo::tap_marker};
    case StepId::trash: return {Demo::drag_item, Tool::hand, next_item()};
    case StepId::cloth: return {Demo::tap_tool, Tool::cloth};
    case StepId::wipe:
    case StepId::foam: return {Demo::swipe_crumbs};
    case StepId::spray:
    case StepId::sponge: {
      Tool want = *s == StepId::spray ? Tool::spray : Tool::sponge;
      if (run_.tool() == want) return {Demo::tap_stain};
      return {Demo::tap_tool, want};
    }
    case StepId::hello:
    case StepId::done: return {};
  }
  return {};
}

void TutorialSteps::tick(double dt_sec) {
  if (ended_) return;
  t_ += dt_sec;
  if (t_ < CHECK_SEC) return;
  t_ = 0;
  if (holds()) return advance();
  auto s = cur();
  if ((s == StepId::spray || s == StepId::sponge) && last_tool_ != run_.tool()) {
    last_tool_ = run_.tool();
    finger_changed.emit();
  }
}

}  // namespace mopli
