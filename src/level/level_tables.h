#pragma once
// The level screen's tables of the eight tools: caption and reach, the sound of the tool's
// button, the tip shown the first time it is selected, and the size of its cursor.
#include <array>
#include <string_view>

namespace mopli {

struct ToolInfo {
  std::string_view id;
  std::string_view name;  // caption under the toolbar button
  float radius;           // world pixels, at tool level 1
  double strength;
};

struct ToolText {
  std::string_view id, text;
};

struct LevelTables {
  static constexpr std::array TOOL_INFO = {
      ToolInfo{"hand", "Tay", 0, 0},           ToolInfo{"spray", "Bình xịt", 95, 0.7},
      ToolInfo{"cloth", "Khăn lau", 48, 0.34}, ToolInfo{"sponge", "Miếng mút", 36, 0.3},
      ToolInfo{"squeegee", "Gạt kính", 58, 0.45}, ToolInfo{"vacuum", "Máy hút bụi", 46, 0.42},
      ToolInfo{"uv", "Đèn UV", 95, 0},         ToolInfo{"hose", "Vòi xịt", 70, 0.5},
  };
  static constexpr std::array TOOL_PICK = {
      ToolText{"hand", "pick_glove"},      ToolText{"spray", "pick_plastic"}, ToolText{"cloth", "pick_cloth"},
      ToolText{"sponge", "pick_cloth"},    ToolText{"squeegee", "pick_plastic"}, ToolText{"vacuum", "pick_hard"},
      ToolText{"uv", "pick_hard"},         ToolText{"hose", "pick_plastic"},
  };
  static constexpr std::array TOOL_TIPS = {
      ToolText{"hand", "Tay: kéo đồ vật đến đúng chỗ ở góc màn hình."},
      ToolText{"spray", "Bình xịt: chạm để xịt, làm mềm vết bẩn cứng đầu trước khi chà."},
      ToolText{"cloth", "Khăn lau: vuốt qua lại để lau bụi, vụn và bọt."},
      ToolText{"sponge", "Miếng mút: chà vết bẩn đã được xịt ướt."},
      ToolText{"squeegee", "Gạt kính: vuốt để gạt khô nước đọng trên kính."},
      ToolText{"vacuum", "Máy hút bụi: giữ và rê để hút vụn, cát, bụi."},
      ToolText{"uv", "Đèn UV: rê đèn để thấy vi khuẩn vô hình phát sáng."},
      ToolText{"hose", "Vòi xịt: giữ để xịt trôi bùn và xả sạch bọt."},
  };
  // ---- Strokes and tools ----
  static constexpr double SPRAY_PERIOD = 0.36;  // seconds between the pulses of a held spray
  static constexpr std::array<std::string_view, 1> CRUMB_TEX = {"dirt_crumbs"};  // dirt pictures that crackle

  static constexpr float CURSOR_SIZE = 100;         // screen pixels, every tool but the vacuum
  static constexpr float CURSOR_SIZE_VACUUM = 230;

  // The row of a tool, or nullptr for an unknown id.
  static constexpr const ToolInfo* tool_info(std::string_view id) {
    for (const auto& t : TOOL_INFO)
      if (t.id == id) return &t;
    return nullptr;
  }
  // The button sound of a tool; "pick_hard" for one the table lacks.
  static constexpr std::string_view tool_pick(std::string_view id) {
    for (const auto& t : TOOL_PICK)
      if (t.id == id) return t.text;
    return "pick_hard";
  }
  // The first-use tip of a tool, or "" when it has none.
  static constexpr std::string_view tool_tip(std::string_view id) {
    for (const auto& t : TOOL_TIPS)
      if (t.id == id) return t.text;
    return "";
  }
  static constexpr float cursor_size(std::string_view id) { return id == "vacuum" ? CURSOR_SIZE_VACUUM : CURSOR_SIZE; }
};

}  // namespace mopli
