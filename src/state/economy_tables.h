#pragma once
// Tables of the economy: tool upgrades and looks, furniture of the home studio and its looks,
// wall and floor finishes, and the chapters of the story that keepsakes open.
#include <array>
#include <string_view>

#include "platform/math2d.h"

namespace mopli {

struct ToolName {
  std::string_view id, name;
};

struct SkinStyle {
  std::string_view id, name;
  int price = 0;
};

struct FurnitureEntry {
  std::string_view id, name;
  int price = 0;
  float h = 0;  // drawn height in studio pixels at scale 1
  Vec2 pos;     // default centre, fractions of the room
  bool floor = false;
  std::string_view sound;  // "place_" + sound is played when it is put down
};

struct FurnTheme {
  std::string_view id, name;
  int price = 0;  // base price, scaled by the piece's size factor
};

struct FurnSize {
  std::string_view id;
  double factor;
};

struct HomeFinish {
  std::string_view id, name;
  int price = 0;
};

struct StoryChapter {
  std::string_view title;
  int need;  // keepsakes that open it; -1 for the last chapter
  std::string_view text;
};

struct EconomyTables {
  // Upgradable tools in shop order; the hand is never upgraded.
  static constexpr std::array TOOL_NAMES = {
      ToolName{"cloth", "Khăn lau"},     ToolName{"sponge", "Miếng mút"},  ToolName{"spray", "Bình xịt"},
      ToolName{"squeegee", "Gạt kính"},  ToolName{"vacuum", "Máy hút bụi"}, ToolName{"uv", "Đèn UV"},
      ToolName{"hose", "Vòi xịt"},
  };
  // Price of the next upgrade, by the current level.
  static constexpr std::array TOOL_COST = {0, 150, 400};
  static constexpr int TOOL_MAX = 3;

  static constexpr std::array SKIN_STYLES = {
      SkinStyle{"sakura", "Anh đào", 1800},
      SkinStyle{"ocean", "Đại dương", 1800},
      SkinStyle{"gold", "Hoàng kim", 5400},
  };
  static constexpr std::array<std::string_view, 8> SKIN_TOOLS = {"hand",     "spray",  "cloth", "sponge",
                                                                 "squeegee", "vacuum", "uv",    "hose"};

  static constexpr std::array FURNITURE = {
      FurnitureEntry{"studio_sofa", "Sofa xanh lá", 0, 330, {0.36f, 0.72f}, false, "soft"},
      FurnitureEntry{"studio_plant", "Cây bàng Singapore", 0, 520, {0.86f, 0.66f}, false, "wood"},
      FurnitureEntry{"studio_rug", "Thảm lông hồng", 350, 250, {0.5f, 0.84f}, true, "soft"},
      FurnitureEntry{"studio_cushions", "Gối ngồi", 250, 150, {0.62f, 0.86f}, false, "soft"},
      FurnitureEntry{"studio_poster", "Tranh phong cảnh", 300, 250, {0.22f, 0.4f}, false, "wall"},
      FurnitureEntry{"studio_clock", "Đồng hồ treo tường", 280, 150, {0.78f, 0.36f}, false, "wall"},
      FurnitureEntry{"studio_garland", "Dây đèn ngôi sao", 400, 190, {0.5f, 0.2f}, false, "wall"},
      FurnitureEntry{"studio_lamp", "Đèn cần câu", 450, 600, {0.07f, 0.64f}, false, "metal"},
      FurnitureEntry{"studio_shelf", "Kệ gỗ nhỏ", 500, 400, {0.8f, 0.56f}, false, "wood"},
      FurnitureEntry{"studio_catbed", "Ổ mèo cam", 650, 170, {0.22f, 0.88f}, false, "soft"},
      FurnitureEntry{"studio_desk", "Bàn viết", 700, 380, {0.66f, 0.64f}, false, "wood"},
      FurnitureEntry{"studio_bookcase", "Tủ sách & máy hát", 900, 450, {0.24f, 0.52f}, false, "wood"},
  };

  static constexpr std::array FURN_THEMES = {
      FurnTheme{"nordic", "Bắc Âu", 1200},   FurnTheme{"candy", "Kẹo ngọt", 1200},
      FurnTheme{"cottage", "Đồng quê", 1800}, FurnTheme{"seaside", "Biển xanh", 1800},
      FurnTheme{"bamboo", "Tre Việt", 2400},  FurnTheme{"galaxy", "Ngân hà", 3000},
      FurnTheme{"royal", "Hoàng gia", 4000},
  };
  // Price factor of the larger pieces; every other piece is 1.0.
  static constexpr std::array FURN_SIZE = {
      FurnSize{"studio_sofa", 1.8},  FurnSize{"studio_desk", 1.8},   FurnSize{"studio_bookcase", 1.8},
      FurnSize{"studio_rug", 1.4},   FurnSize{"studio_catbed", 1.4}, FurnSize{"studio_plant", 1.4},
      FurnSize{"studio_lamp", 1.4},  FurnSize{"studio_shelf", 1.4},
  };

  // Where the wall picture ends and the floor picture begins, in studio pixels.
  static constexpr int HOME_LINE = 915;
  static constexpr std::array HOME_WALLS = {
      HomeFinish{"base", "Kem và xanh lá", 0},          HomeFinish{"nordic", "Ván gỗ trắng", 3000},
      HomeFinish{"candy", "Sọc kẹo ngọt", 3000},        HomeFinish{"cottage", "Giấy dán hoa hồng", 4000},
      HomeFinish{"seaside", "Ván xanh biển", 4000},     HomeFinish{"botanical", "Lá nhiệt đới", 4500},
      HomeFinish{"brick", "Tường gạch", 4500},          HomeFinish{"bamboo", "Tre và sơn mài", 5500},
      HomeFinish{"galaxy", "Bầu trời sao", 7000},       HomeFinish{"royal", "Gấm đỏ hoàng gia", 9000},
  };
  static constexpr std::array HOME_FLOORS = {
      HomeFinish{"base", "Gỗ sồi mật ong", 0},             HomeFinish{"nordic", "Gỗ sồi trắng", 3000},
      HomeFinish{"candy", "Gạch caro hồng", 3000},         HomeFinish{"carpet", "Thảm lông bạc hà", 3500},
      HomeFinish{"herringbone", "Gỗ xương cá", 4000},      HomeFinish{"cottage", "Gạch nung lục giác", 4000},
      HomeFinish{"seaside", "Gỗ trôi dạt", 4000},          HomeFinish{"bamboo", "Gạch bông", 5500},
      HomeFinish{"galaxy", "Gỗ ánh sao", 7000},            HomeFinish{"royal", "Đá cẩm thạch viền vàng", 9000},
  };

  // Bà Mai's letters. The sixth opens the attic of her house; the last closes the story.
  static constexpr std::array STORY = {
      StoryChapter{"Lá thư không gửi", 2,
                   "Cháu thân mến, cảm ơn cháu đã mang về cho bà mấy món đồ cũ. Cầm chúng trên tay, bà "
                   "lại nhớ ông Phúc. Có một lá thư bà viết cho ông từ hồi con gái mà chưa bao giờ dám "
                   "gửi. Giờ bà sẽ kể cháu nghe, từng chút một."},
      StoryChapter{"Chuyến tàu năm ấy", 4,
                   "Năm mười tám tuổi, bà đi chuyến tàu đêm lên thành phố. Toa tàu chật kín, một chàng trai "
                   "nhường bà nửa băng ghế rồi kể chuyện suốt đêm cho bà đỡ sợ. Sáng ra, anh hái tặng bà "
                   "một bông cúc bên đường ray. Người ấy là ông Phúc đấy cháu ạ."},
      StoryChapter{"Những con tem hoa cúc", 7,
                   "Sau chuyến tàu ấy, tuần nào ông cũng viết thư cho bà, phong bì nào cũng dán một con tem "
                   "hoa cúc. Bà cất từng lá trong hộp bánh quy thiếc, đến giờ vẫn còn thuộc lòng vài câu."},
      StoryChapter{"Mùa hè ở biển", 10,
                   "Mùa hè năm bà hai mươi, ông đưa bà ra biển. Ông chụp cho bà tấm ảnh tóc bay trong gió, "
                   "nhặt cho bà chiếc vỏ ốc hồng, rồi ngập ngừng mãi mới hỏi bà có muốn đi cùng ông suốt "
                   "đời không. Bà gật đầu trước cả khi ông hỏi xong."},
      StoryChapter{"Chiếc chìa khóa đồng", 12,
                   "Ông hay đi làm xa, chuyến nào cũng mang theo chiếc la bàn và gửi về một tấm bưu thiếp. "
                   "Trước chuyến đi cuối cùng, ông trao bà chiếc chìa khóa đồng, dặn khi nào nhớ ông nhất "
                   "thì hãy mở. Bà cất kỹ quá, rồi lạc mất nó bao nhiêu năm."},
      StoryChapter{"Lên gác mái", 14,
                   "Cháu tìm lại gần hết kỷ vật của bà rồi! Chiếc chìa khóa ấy mở chiếc rương gỗ trên gác "
                   "mái. Chân bà yếu, không trèo lên nổi nữa. Gác mái nhà bà giờ đã mở cửa, cháu lên dọn "
                   "giúp bà và xem ông để lại gì trong đó nhé."},
      StoryChapter{"Giai điệu năm xưa", -1,
                   "Trong rương là chiếc hộp nhạc ông tự tay làm. Bà vừa mở nắp, bài hát trên chuyến tàu năm "
                   "ấy lại vang lên, như thể ông đang ngồi cạnh bà. Cảm ơn cháu đã giúp bà nhặt lại từng "
                   "mảnh kỷ niệm. Căn nhà của bà giờ không chỉ sạch sẽ, mà còn ấm áp như ngày xưa."},
  };
};

}  // namespace mopli
