#pragma once
// What the hub does by itself when it is entered, decided without a screen: whether an update
// check is due, which one thing opens once the name is known, and the steps of the one-time
// intro. The decisions write what they consume (the orders request, the day's visit key) as
// they are taken, so asking twice does not open the same thing twice.
#include <array>
#include <optional>

#include "hub/hub_model.h"

namespace mopli {

class GameState;

// A check runs on the first entry of a run and then at most once in ten minutes.
constexpr double HUB_CHECK_EVERY_MS = 600000;
bool hub_check_due(std::optional<double> last_check_ms, double now_ms);

// The one thing that opens once the name is known, the first that applies.
enum class AutoOpen { none, intro, shots, orders, story, whats_new, daily };
AutoOpen hub_auto_open(GameState& gs, bool capture_run);

// True the first time it is asked on a day; the day's key is saved at once.
bool first_hub_visit_today(GameState& gs);

// The flag of section "seen" that the what's-new sheet of this release owns.
constexpr const char* WHATS_NEW_FLAG = "whats_new_3";
// The what's-new sheet is due: the player has a star and it has never been shown.
bool whats_new_due(const GameState& gs);

// The steps of the intro: the first house pin, then four tabs of the navigation bar.
struct IntroStep {
  std::optional<HubTab> tab;  // none: the first house pin of the region shown
  const char* text;
};
constexpr std::array<IntroStep, 5> INTRO = {{
    {std::nullopt, "Đây là thị trấn của bạn. Chạm vào một địa điểm để chọn phòng cần dọn."},
    {HubTab::daily, "Hôm nay: mỗi ngày có 3 việc mới, quà ghé thăm và mục tiêu tuần."},
    {HubTab::orders, "Đơn hàng: khách quanh thị trấn nhờ bạn dọn, đơn mới đến liên tục. Lên cấp để nhận đơn lớn hơn."},
    {HubTab::album, "Sưu tập: kỷ vật bạn tìm thấy dưới đồ vật sẽ ở đây, mỗi món mở dần câu chuyện của bà Mai."},
    {HubTab::shop, "Cửa hàng: nâng cấp dụng cụ, đổi ngoại hình dụng cụ và mua đồ trang trí cho các phòng."},
}};

// The intro has been seen to its end: saved, so no later entry shows it.
void finish_intro(GameState& gs);

}  // namespace mopli
