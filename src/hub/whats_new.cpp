#include "hub/whats_new.h"

#include <array>

#include "state/game_state.h"

namespace mopli {

namespace {

struct CardInfo {
  const char *picture, *title, *text;
};
constexpr std::array CARDS = {
    CardInfo{"ui_orders", "Đơn hàng không giới hạn",
             "Khách quanh thị trấn nhờ bạn dọn, đơn mới đến liên tục. Lên cấp để nhận đơn lớn hơn."},
    CardInfo{"logo_mascot", "Nhà của Mopli",
             "Căn phòng của riêng bạn: mua đồ nội thất và 7 bộ ngoại hình cho từng món, kéo thả bày tùy ý. Ghim ở "
             "góc dưới bản đồ thị trấn và thành phố."},
    CardInfo{"decor_candles", "Dọn thư giãn", "Không sao, không gợi ý, không vội. Trong mục Đơn hàng."},
    CardInfo{"col_letter", "Lá thư của bà Mai", "Kỷ vật giờ mở dần một câu chuyện, và dẫn tới một nơi bí mật."},
    CardInfo{"event_valentine", "Thêm sự kiện theo mùa",
             "Tuần lễ yêu thương, Đêm hội trăng rằm và Halloween dễ thương."},
};
constexpr const char* FALLBACK = "star";

}  // namespace

std::vector<NewsCard> whats_new_cards(const GameState& gs, const std::function<bool(const std::string&)>& picture_exists) {
  std::vector<NewsCard> out;
  for (const CardInfo& c : CARDS)
    out.push_back({picture_exists && picture_exists(c.picture) ? c.picture : FALLBACK, gs.T(c.title), gs.T(c.text)});
  return out;
}

}  // namespace mopli
