#pragma once
// The eight tools of a level and their ids in level files.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mopli {

// In toolbar order of a level that offers them all.
enum class Tool : uint8_t { hand, spray, cloth, sponge, squeegee, vacuum, uv, hose };

// The ids, indexed by Tool.
inline constexpr std::array<std::string_view, 8> TOOL_IDS = {"hand",     "spray",  "cloth", "sponge",
                                                             "squeegee", "vacuum", "uv",    "hose"};

constexpr std::string_view tool_id(Tool t) { return TOOL_IDS[static_cast<size_t>(t)]; }

// The tool with that id, or nothing for an unknown id.
constexpr std::optional<Tool> parse_tool(std::string_view id) {
  for (size_t i = 0; i < TOOL_IDS.size(); ++i)
    if (TOOL_IDS[i] == id) return static_cast<Tool>(i);
  return std::nullopt;
}

}  // namespace mopli
