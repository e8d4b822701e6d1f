#pragma once
// Tables of orders, experience and titles, and the names offered to a new player.
#include <array>
#include <string_view>

namespace mopli {

struct OrderBonus {
  std::string_view id, text;  // an empty id is "no bonus"
  int lv;                     // cleaner level from which it can be drawn
};

struct OrderLines {
  std::string_view customer;
  std::array<std::string_view, 2> lines;
};

struct Title {
  int from_level;
  std::string_view title;
};

struct OrderTables {
  static constexpr std::array ORDER_BONUS = {
      OrderBonus{"", "", 1},
      OrderBonus{"no_hint", "Không cần gợi ý nào", 1},
      OrderBonus{"perfect", "Không chọn sai dụng cụ lần nào", 2},
      OrderBonus{"speed", "Xong trong %d giây", 3},
      OrderBonus{"careful", "Không phải làm lại chỗ nào", 5},
  };

  static constexpr std::array ORDER_LINES = {
      OrderLines{"npc_mai",
                 {"Các cháu sắp về chơi, cháu dọn giúp bà nhé?", "Bà lỡ tay làm bừa rồi, cháu giúp bà một tay với!"}},
      OrderLines{"npc_baker", {"Sáng mai tiệm đông khách lắm, nhờ cháu dọn gấp nhé!", "Bột bay khắp nơi rồi, cứu chú với!"}},
      OrderLines{"npc_nurse",
                 {"Phòng cần sạch tuyệt đối trước ca tiếp theo.", "Bệnh nhân mới sắp chuyển đến, em giúp chị nhé."}},
      OrderLines{"npc_attendant",
                 {"Chuyến bay kế tiếp sắp lên khách, nhanh tay giúp anh!", "Hành khách vừa xuống, khoang còn bừa lắm."}},
      OrderLines{"npc_chef", {"Tối nay có tiệc, nhà hàng phải bóng loáng!", "Khách VIP sắp đến, chị nhờ em nhé!"}},
      OrderLines{"npc_mechanic", {"Khách đến lấy xe trong chiều nay đấy!", "Xe vừa đi đường đất về, giao em nhé."}},
      OrderLines{"npc_florist",
                 {"Tiệc cưới đặt hoa, tiệm phải thật xinh!", "Gió làm lá rơi đầy tiệm rồi, giúp chị với."}},
      OrderLines{"npc_bookseller",
                 {"Buổi đọc sách cuối tuần sắp bắt đầu.", "Cát biển lại bay vào rồi, cháu dọn giúp ông."}},
  };

  static constexpr std::array<std::string_view, 3> ORDER_THANKS = {
      "Tuyệt quá, sạch hơn cả mong đợi!",
      "Cảm ơn nhé, lần sau lại nhờ bạn!",
      "Sáng bóng luôn, cảm ơn bạn nhiều!",
  };

  static constexpr int XP_DAILY = 30;
  static constexpr int XP_ZEN = 15;

  static constexpr std::array TITLES = {
      Title{1, "Thợ dọn tập sự"},     Title{5, "Thợ dọn chăm chỉ"},   Title{10, "Thợ dọn lành nghề"},
      Title{15, "Chuyên gia sạch sẽ"}, Title{20, "Bậc thầy lau chùi"}, Title{30, "Huyền thoại Mopli"},
  };

  static constexpr std::array<std::string_view, 16> NAME_IDEAS = {
      "Bông", "Mây",      "Nắng",  "Kem", "Mochi", "Sóc", "Bơ",  "Mít",
      "Gạo",  "Bánh Bao", "Su Su", "Cốm", "Na",    "Miu", "Tôm", "Bé Ba",
  };
};

}  // namespace mopli
