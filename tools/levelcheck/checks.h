#pragma once
// The level checker's checks beyond what reading the format reports. Each appends problems
// ("key path", "what is wrong") for one level description.
#include <filesystem>
#include <string>
#include <vector>

#include "level/level_format.h"

namespace mopli::levelcheck {

// The packaged content a level refers to: its pictures and sounds.
struct ContentDir {
  std::filesystem::path root;  // holds assets/img/ and assets/sfx/
  bool has_picture(const std::string& name) const;
  // A sound plays when its file exists, or its first numbered variant.
  bool has_sound(const std::string& name) const;
  // Size in pixels of a picture, (0, 0) when it is missing or unreadable.
  Vec2 picture_size(const std::string& name) const;
};

// Missing pictures and sounds.
void check_assets(const LevelDesc& d, const ContentDir& content, std::vector<LevelProblem>& out);
// Ids that the game's catalogue must know: the level itself and its finds.
void check_catalogue(const LevelDesc& d, const std::string& level_id, std::vector<LevelProblem>& out);
// Beyond what the reader checks for a level to be finishable: every tool a layer names on the
// toolbar, the UV lamp for germs and the spray for wet dirt, locked layers revealed, layers and
// items within their zone's view, finds that fit their hosts, and what the room-mode presses
// need to tell the zones apart.
void check_playable(const LevelDesc& d, const ContentDir& content, std::vector<LevelProblem>& out);
// Layers that start without dirt, and zones that the auto-play bot cannot finish, found by
// playing the level on its real dirt layers. Only meaningful for a file without other problems.
// verbose prints each layer's starting dirt and whether the bot finished it.
void check_bot_run(const LevelDesc& d, const ContentDir& content, bool verbose, std::vector<LevelProblem>& out);

}  // namespace mopli::levelcheck
