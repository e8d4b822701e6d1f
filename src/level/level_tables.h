#pragma once
// The level's tables of the eight tools, one row per tool in Tool order: caption and reach,
// the sound of the tool's button, the tip shown the first time it is selected, and the size of
// its cursor.
#include <array>
#include <string_view>

#include "level/tool.h"

namespace mopli {

struct ToolInfo {
  Tool tool;
  std::string_view name;  // caption under the toolbar button
  float radius;           // world pixels, at tool level 1
  double strength;
  std::string_view pick;  // the button's sound
  std::string_view tip;   // shown the first time the tool is selected; "" for none
};

struct LevelTables {
  static constexpr std::array TOOL_INFO = {
      ToolInfo{Tool::hand, "Tay", 0, 0, "pick_glove", "Tay: kéo đồ vật đến đúng chỗ ở góc màn hình."},
      ToolInfo{Tool::spray, "Bình xịt", 95, 0.7, "pick_plastic",
               "Bình xịt: chạm để xịt, làm mềm vết bẩn cứng đầu trước khi chà."},
      ToolInfo{Tool::cloth, "Khăn lau", 48, 0.34, "pick_cloth", "Khăn lau: vuốt qua lại để lau bụi, vụn và bọt."},
      ToolInfo{Tool::sponge, "Miếng mút", 36, 0.3, "pick_cloth", "Miếng mút: chà vết bẩn đã được xịt ướt."},
      ToolInfo{Tool::squeegee, "Gạt kính", 58, 0.45, "pick_plastic", "Gạt kính: vuốt để gạt khô nước đọng trên kính."},
      ToolInfo{Tool::vacuum, "Máy hút bụi", 46, 0.42, "pick_hard", "Máy hút bụi: giữ và rê để hút vụn, cát, bụi."},
      ToolInfo{Tool::uv, "Đèn UV", 95, 0, "pick_hard", "Đèn UV: rê đèn để thấy vi khuẩn vô hình phát sáng."},
      ToolInfo{Tool::hose, "Vòi xịt", 70, 0.5, "pick_plastic", "Vòi xịt: giữ để xịt trôi bùn và xả sạch bọt."},
  };
  // ---- Strokes and tools ----
  static constexpr double SPRAY_PERIOD = 0.36;  // seconds between the pulses of a held spray
  static constexpr std::array<std::string_view, 1> CRUMB_TEX = {"dirt_crumbs"};  // dirt pictures that crackle

  static constexpr float CURSOR_SIZE = 100;         // screen pixels, every tool but the vacuum
  static constexpr float CURSOR_SIZE_VACUUM = 230;

  static constexpr const ToolInfo& tool_info(Tool t) { return TOOL_INFO[static_cast<size_t>(t)]; }
  static constexpr float cursor_size(Tool t) { return t == Tool::vacuum ? CURSOR_SIZE_VACUUM : CURSOR_SIZE; }
};

static_assert([] {
  for (size_t i = 0; i < LevelTables::TOOL_INFO.size(); ++i)
    if (static_cast<size_t>(LevelTables::TOOL_INFO[i].tool) != i) return false;
  return LevelTables::TOOL_INFO.size() == TOOL_IDS.size();
}(), "one row per tool, in Tool order");

}  // namespace mopli
