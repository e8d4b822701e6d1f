#pragma once
// The content catalogue: rooms, regions, houses, collectibles, decorations and seasonal events.
// Tables keep the order given here; every walk over them (house sheets, album, random picks,
// event precedence) uses it. Any level, house or event may carry a "release" date
// (YYYY-MM-DD); an empty one means released from the start.
#include <array>
#include <span>
#include <string_view>

#include "platform/math2d.h"

namespace mopli {

struct LevelEntry {
  std::string_view id, path, name, house;
  int need_stars = 0;
  bool need_story = false;
  std::string_view release{};
};

struct RegionEntry {
  std::string_view id, name, map;
  int need_stars = 0;
};

struct HouseEntry {
  std::string_view id, region, name;
  Vec2 pin;  // fractions of the region's map picture
  int need_stars = 0;
  std::string_view owner, owner_name, story;
  std::string_view release{};
};

struct CollectibleEntry {
  std::string_view id, name, story;
  std::string_view event{};  // only a seasonal event gives it
  bool story_item = false;
};

struct DecorEntry {
  std::string_view id, name;
  int price = 0;  // -1: a reward only, never sold
  std::string_view level;
  Vec2 pos;  // centre in the level's world pixels
  float height = 0;
  std::string_view event{};  // shown only while this event runs
};

// One reward of a visit day, a week tier or an event tier; empty ids give nothing.
struct Reward {
  int coins = 0;
  std::string_view collectible{}, decor{}, skin{};
  bool operator==(const Reward&) const = default;
};

// Either a fixed window {from: [month, day], to: [month, day]} or one around a lunar date.
struct EventWindow {
  std::array<int, 2> from{}, to{};
  std::string_view lunar{};
  int before = 0, after = 0;
};

struct AmbientDecor {
  std::string_view tex, level;
  Vec2 pos;
  float height = 0;
};

struct EventEntry {
  std::string_view id, name, banner;
  std::array<int, 2> goal;  // zone counts of the two tiers
  EventWindow when;
  std::array<unsigned, 2> colors;  // 0xRRGGBB: card background, accent
  std::array<Reward, 2> rewards;
  std::span<const AmbientDecor> ambient;
  std::string_view release{};
};

struct LunarDay {
  int year, month, day;
};

struct LunarTable {
  std::string_view id;
  std::span<const LunarDay> days;
};

namespace catalogue_detail {
inline constexpr std::array XMAS_AMBIENT = {
    AmbientDecor{"decor_xmas_wreath", "level01", {300, 230}, 150},
    AmbientDecor{"decor_xmas_wreath", "level04", {800, 470}, 170},
};
inline constexpr std::array TET_AMBIENT = {
    AmbientDecor{"decor_tet_lanterns", "level01", {540, 140}, 260},
    AmbientDecor{"decor_tet_lanterns", "level04", {800, 430}, 240},
    AmbientDecor{"decor_tet_lanterns", "level11", {540, 160}, 240},
};
inline constexpr std::array VALENTINE_AMBIENT = {
    AmbientDecor{"decor_val_hearts", "level01", {300, 262}, 130},
    AmbientDecor{"decor_val_hearts", "level15", {210, 330}, 140},
};
inline constexpr std::array MOON_AMBIENT = {
    AmbientDecor{"decor_moon_star", "level01", {300, 230}, 170},
    AmbientDecor{"decor_moon_star", "level04", {800, 470}, 170},
};
inline constexpr std::array HALLOWEEN_AMBIENT = {
    AmbientDecor{"decor_hw_ghost", "level01", {262, 1235}, 150},
    AmbientDecor{"decor_hw_ghost", "level16", {880, 1000}, 150},
};
inline constexpr std::array TET_DAY = {
    LunarDay{2027, 2, 6}, LunarDay{2028, 1, 26}, LunarDay{2029, 2, 13},
    LunarDay{2030, 2, 3}, LunarDay{2031, 1, 23},
};
inline constexpr std::array MOON_DAY = {
    LunarDay{2026, 9, 25}, LunarDay{2027, 9, 15}, LunarDay{2028, 10, 3},
    LunarDay{2029, 9, 22}, LunarDay{2030, 9, 12}, LunarDay{2031, 10, 1},
};
}  // namespace catalogue_detail

struct CatalogueTables {
  static constexpr std::array LEVELS = {
      LevelEntry{"level01", "levels/level01.json", "Phòng khách", "mai", 0},
      LevelEntry{"level02", "levels/level02.json", "Gian bếp", "mai", 2},
      LevelEntry{"level03", "levels/level03.json", "Phòng tắm", "mai", 4},
      LevelEntry{"level04", "levels/level04.json", "Tiệm bánh", "bakery", 0},
      LevelEntry{"level05", "levels/level05.json", "Phòng bệnh 204", "hospital", 0},
      LevelEntry{"level07", "levels/level07.json", "Phòng mổ", "hospital", 11},
      LevelEntry{"level08", "levels/level08.json", "Sảnh chờ", "hospital", 13},
      LevelEntry{"level06", "levels/level06.json", "Khoang hành khách", "airport", 0},
      LevelEntry{"level09", "levels/level09.json", "Phòng chờ ra máy bay", "airport", 14},
      LevelEntry{"level10", "levels/level10.json", "Buồng lái", "airport", 16},
      LevelEntry{"level11", "levels/level11.json", "Phòng ăn", "restaurant", 0},
      LevelEntry{"level12", "levels/level12.json", "Bếp nhà hàng", "restaurant", 20},
      LevelEntry{"level13", "levels/level13.json", "Rửa thân xe", "garage", 0},
      LevelEntry{"level14", "levels/level14.json", "Nội thất xe", "garage", 24},
      LevelEntry{"level15", "levels/level15.json", "Tiệm hoa", "flower", 0},
      LevelEntry{"level16", "levels/level16.json", "Hiệu sách", "books", 0},
      LevelEntry{"level17", "levels/level17.json", "Gác mái", "mai", 0, true},
  };

  static constexpr std::array REGIONS = {
      RegionEntry{"town", "Thị trấn", "town_map", 0},
      RegionEntry{"city", "Thành phố", "city_map", 9},
  };

  static constexpr std::array HOUSES = {
      HouseEntry{"mai", "town", "Nhà bà Mai", {0.27f, 0.74f}, 0, "npc_mai", "Bà Mai",
                 "Bà Mai sống một mình trong căn nhà nhỏ đầy kỷ vật. Mắt bà dạo này kém, bà cần một "
                 "đôi tay giúp dọn dẹp, và biết đâu tìm lại vài món đồ cũ đã thất lạc."},
      HouseEntry{"bakery", "town", "Tiệm bánh", {0.52f, 0.5f}, 6, "npc_baker", "Chú Bảo",
                 "Chú Bảo nướng bánh từ bốn giờ sáng theo công thức bà Mai dạy năm nào. Bột bay khắp "
                 "tiệm, chú cần người dọn trước khi khách tới."},
      HouseEntry{"flower", "town", "Tiệm hoa", {0.8f, 0.58f}, 21, "npc_florist", "Chị Thảo",
                 "Chị Thảo bận rộn với những bó hoa cưới, lá và đất vương đầy sàn. Tiệm cần gọn gàng "
                 "để hoa được nổi bật."},
      HouseEntry{"books", "town", "Hiệu sách ven biển", {0.5f, 0.24f}, 27, "npc_bookseller", "Ông Tư",
                 "Ông Tư giữ hiệu sách bên bờ biển đã bốn mươi năm, gió mang cát vào tận từng kệ. Ông "
                 "bảo còn giữ giùm bà Mai vài thứ từ thuở xa xưa."},
      HouseEntry{"hospital", "city", "Bệnh viện", {0.3f, 0.86f}, 9, "npc_nurse", "Chị Lan",
                 "Chị Lan chăm lo cho bệnh nhân suốt ngày đêm. Mỗi căn phòng phải sạch tinh tươm trước "
                 "khi người bệnh mới chuyển đến."},
      HouseEntry{"airport", "city", "Sân bay", {0.36f, 0.25f}, 12, "npc_attendant", "Anh Minh",
                 "Giữa hai chuyến bay, anh Minh chỉ có ít phút để khoang máy bay sạch bóng. Anh rất "
                 "cần một người nhanh tay."},
      HouseEntry{"restaurant", "city", "Nhà hàng", {0.78f, 0.6f}, 15, "npc_chef", "Chị Hạnh",
                 "Nhà hàng của chị Hạnh tối nào cũng kín bàn. Sau mỗi bữa tiệc, chị cần người giúp bếp "
                 "và phòng ăn sáng bóng trở lại."},
      HouseEntry{"garage", "city", "Tiệm rửa xe", {0.27f, 0.5f}, 18, "npc_mechanic", "Anh Tùng",
                 "Xe đến tiệm anh Tùng đủ cả bùn đất lẫn vụn bánh. Anh cần trả xe sạch như mới cho "
                 "khách ngay trong ngày."},
  };

  static constexpr std::array COLLECTIBLES = {
      CollectibleEntry{"col_key", "Chìa khóa đồng",
                       "Ông Phúc trao chiếc chìa khóa này cho bà Mai trước chuyến đi xa cuối cùng, dặn "
                       "bà chỉ mở rương khi nhớ ông nhất."},
      CollectibleEntry{"col_stamp", "Tem hoa cúc",
                       "Lá thư nào ông Phúc gửi bà cũng dán một con tem hoa cúc, vì đó là loài hoa bà "
                       "thương nhất."},
      CollectibleEntry{"col_photo", "Ảnh bãi biển",
                       "Bà Mai năm hai mươi tuổi, tóc bay trong gió biển, còn ông Phúc đứng cười phía "
                       "sau ống kính."},
      CollectibleEntry{"col_earring", "Hoa tai ngọc trai",
                       "Ông dành dụm suốt một mùa hè để mua đôi hoa tai này tặng bà ngày cưới; chiếc "
                       "này bà tưởng đã đánh rơi mất."},
      CollectibleEntry{"col_marble", "Viên bi xanh",
                       "Viên bi của cậu con trai bà Mai, hồi bé cậu bảo nó xanh như biển nơi bố mẹ hẹn "
                       "hò."},
      CollectibleEntry{"col_letter", "Lá thư niêm phong",
                       "Lá thư bà Mai viết cho ông Phúc từ thuở con gái mà chưa bao giờ dám gửi, dấu sáp "
                       "vẫn còn nguyên."},
      CollectibleEntry{"col_button", "Cúc áo gỗ",
                       "Chiếc cúc rơi ra từ áo khoác của ông trong buổi hẹn đầu tiên, bà giữ nó suốt "
                       "năm mươi năm."},
      CollectibleEntry{"col_ticket", "Vé tàu cũ",
                       "Tấm vé của chuyến tàu đêm năm ấy, nơi bà Mai và ông Phúc ngồi chung một băng "
                       "ghế."},
      CollectibleEntry{"col_medal", "Huy chương nhỏ",
                       "Bà Mai đoạt giải nhất cuộc thi làm bánh của thị trấn với chiếc bánh mà sau này "
                       "bà dạy lại cho chú Bảo."},
      CollectibleEntry{"col_bookmark", "Kẹp sách thêu",
                       "Bà thêu chiếc kẹp này tặng ông, và nó vẫn nằm ở trang cuối tập thơ ông đọc dở "
                       "ở hiệu sách ông Tư."},
      CollectibleEntry{"col_compass", "La bàn đồng",
                       "Ông Phúc mang chiếc la bàn trong mỗi chuyến đi xa, ông bảo kim của nó lúc nào "
                       "cũng chỉ về nhà."},
      CollectibleEntry{"col_postcard", "Bưu thiếp chiếc máy bay",
                       "Tấm bưu thiếp ông gửi từ một sân bay bên kia biển, chỉ vỏn vẹn một dòng: \"Anh "
                       "sắp về.\""},
      CollectibleEntry{"col_recipe", "Công thức bánh cũ",
                       "Công thức bánh bông lan bà Mai viết tay, lấm tấm vết bột và những dòng ông ghi "
                       "thêm bên lề."},
      CollectibleEntry{"col_toycar", "Ô tô thiếc đỏ",
                       "Chiếc ô tô ông tự tay sơn đỏ tặng con trai, bánh xe vẫn còn kêu lạch cạch."},
      CollectibleEntry{"col_pressed_flower", "Hoa ép khô",
                       "Bông cúc ông hái bên đường ray buổi sáng đầu tiên gặp bà, ép khô giữa hai trang "
                       "nhật ký."},
      CollectibleEntry{"col_seashell", "Vỏ ốc hồng",
                       "Ông nhặt vỏ ốc này cho bà ở bãi biển mùa hè năm ấy; áp vào tai, bà bảo vẫn "
                       "nghe thấy tiếng sóng."},
      CollectibleEntry{"col_xmas_ornament", "Quả châu bông tuyết",
                       "Mùa Giáng sinh nào bà Mai cũng treo quả châu này lên ngọn cây thông, từ khi các "
                       "cháu còn bé xíu.",
                       "xmas"},
      CollectibleEntry{"col_lixi", "Bao lì xì may mắn",
                       "Bà Mai chuẩn bị bao lì xì này cho các cháu, bên trong có một đồng xu may mắn và "
                       "một lời chúc viết tay.",
                       "tet"},
      CollectibleEntry{"col_val_card", "Thiệp trái tim",
                       "Tấm thiệp ông Phúc vẽ vụng về tặng bà vào một ngày tháng Hai, bà vẫn thấy nó đẹp "
                       "nhất đời.",
                       "valentine"},
      CollectibleEntry{"col_mooncake", "Bánh trung thu",
                       "Bà Mai nặn chiếc bánh này bằng khuôn gỗ cũ của mẹ, để cả nhà cùng ngồi ngắm trăng "
                       "rằm.",
                       "moon"},
      CollectibleEntry{"col_hw_candy", "Kẹo mút xoắn",
                       "Bà Mai luôn để dành kẹo mút cho lũ trẻ trong xóm đến gõ cửa đêm Halloween.",
                       "halloween"},
      CollectibleEntry{"col_music_box", "Hộp nhạc của ông",
                       "Ông Phúc tự tay làm hộp nhạc này tặng bà, mở nắp ra là vang lên bài hát hai người "
                       "nghe trên chuyến tàu năm ấy.",
                       "", true},
  };

  static constexpr std::array DECOR = {
      DecorEntry{"decor_vase", "Bình hoa", 220, "level01", {262, 1172}, 150},
      DecorEntry{"decor_frame", "Tranh biển", 260, "level01", {820, 250}, 190},
      DecorEntry{"decor_lamp", "Đèn cây", 380, "level01", {985, 1500}, 430},
      DecorEntry{"decor_fruitbowl", "Bát hoa quả", 240, "level02", {795, 345}, 110},
      DecorEntry{"decor_bath_plant", "Chậu dương xỉ", 260, "level03", {990, 1080}, 260},
      DecorEntry{"decor_cake_stand", "Đế bánh kem", 300, "level04", {800, 700}, 200},
      DecorEntry{"decor_candles", "Nến thơm", 280, "level11", {960, 232}, 100},
      DecorEntry{"decor_bobblehead", "Mèo lắc đầu", 200, "level14", {930, 606}, 110},
      DecorEntry{"decor_fishtank", "Bể cá nhỏ", 420, "level16", {880, 860}, 230},
      DecorEntry{"decor_xmas_tree", "Cây thông Noel", -1, "level01", {1000, 1210}, 380, "xmas"},
      DecorEntry{"decor_tet_apricot", "Bình hoa mai", -1, "level01", {1000, 1210}, 380, "tet"},
      DecorEntry{"decor_val_roses", "Bó hồng phấn", -1, "level01", {1000, 1250}, 300, "valentine"},
      DecorEntry{"decor_moon_carp", "Đèn cá chép", -1, "level01", {960, 1270}, 190, "moon"},
      DecorEntry{"decor_hw_pumpkin", "Bí ngô cười", -1, "level01", {1000, 1290}, 200, "halloween"},
  };

  // In precedence order: when windows overlap, the first one runs.
  static constexpr std::array EVENTS = {
      EventEntry{"xmas", "Giáng sinh ở Nắng Mai", "event_xmas", {4, 8}, {.from = {12, 1}, .to = {12, 31}},
                 {0xEEF6FF, 0x7FA7D6},
                 {Reward{.coins = 150, .collectible = "col_xmas_ornament"},
                  Reward{.coins = 300, .decor = "decor_xmas_tree"}},
                 catalogue_detail::XMAS_AMBIENT},
      EventEntry{"tet", "Tết đoàn viên", "event_tet", {4, 8}, {.lunar = "tet", .before = 12, .after = 10},
                 {0xFFF0F0, 0xE06C6C},
                 {Reward{.coins = 150, .collectible = "col_lixi"},
                  Reward{.coins = 300, .decor = "decor_tet_apricot"}},
                 catalogue_detail::TET_AMBIENT},
      EventEntry{"valentine", "Tuần lễ yêu thương", "event_valentine", {3, 7},
                 {.from = {2, 7}, .to = {2, 21}}, {0xFFF0F5, 0xE68AA8},
                 {Reward{.coins = 150, .collectible = "col_val_card"},
                  Reward{.coins = 300, .decor = "decor_val_roses"}},
                 catalogue_detail::VALENTINE_AMBIENT},
      EventEntry{"moon", "Đêm hội trăng rằm", "event_moon", {4, 8}, {.lunar = "moon", .before = 10, .after = 4},
                 {0xFFF6E5, 0xE3A44A},
                 {Reward{.coins = 150, .collectible = "col_mooncake"},
                  Reward{.coins = 300, .decor = "decor_moon_carp"}},
                 catalogue_detail::MOON_AMBIENT},
      EventEntry{"halloween", "Halloween dễ thương", "event_halloween", {4, 8},
                 {.from = {10, 20}, .to = {11, 2}}, {0xF4EEFF, 0x9C7BD1},
                 {Reward{.coins = 150, .collectible = "col_hw_candy"},
                  Reward{.coins = 300, .decor = "decor_hw_pumpkin"}},
                 catalogue_detail::HALLOWEEN_AMBIENT},
  };

  // Festival day per year; a year not listed has no such event.
  static constexpr auto& TET_DAY = catalogue_detail::TET_DAY;
  static constexpr auto& MOON_DAY = catalogue_detail::MOON_DAY;
  static constexpr std::array LUNAR = {
      LunarTable{"tet", catalogue_detail::TET_DAY},
      LunarTable{"moon", catalogue_detail::MOON_DAY},
  };
};

// The entry of a table keyed by id, or nullptr.
template <class Table>
constexpr auto find_entry(const Table& table, std::string_view id) -> decltype(&table[0]) {
  for (const auto& e : table)
    if (e.id == id) return &e;
  return nullptr;
}

}  // namespace mopli
