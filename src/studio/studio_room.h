#pragma once
// The studio room's geometry and its placement records.
//
// The room is ROOM (1080 x 1920 room pixels) scaled to cover the screen, cropped evenly on the
// side that is too long. A point of the room is a fraction of its size; RoomGeometry maps
// fractions to screen points and back. A placement record, saved under "studio" of the game
// state, is [x, y, size, mirrored]: the piece's centre as room fractions, its size factor and
// whether it is drawn mirrored.
#include <optional>

#include "platform/json.h"
#include "platform/math2d.h"
#include "state/economy_tables.h"

namespace mopli {

inline constexpr Vec2 ROOM{1080, 1920};
inline constexpr float FACTOR_MIN = 0.6f, FACTOR_MAX = 1.5f, FACTOR_STEP = 0.1f;

struct RoomGeometry {
  Vec2 screen;  // the room area's size in screen pixels
  float k = 1;  // screen pixels per room pixel
  Vec2 offset;  // where the room's top-left corner lies on the screen

  explicit RoomGeometry(Vec2 screen_size = ROOM);
  Vec2 to_screen(Vec2 frac) const { return offset + Vec2{frac.x * ROOM.x, frac.y * ROOM.y} * k; }
  Vec2 to_frac(Vec2 p) const;
  // The fractions of the screen's corners: the part of the room that shows.
  Rect2 visible_fracs() const;
  // The screen band from room pixel y0 to y1, across the room's width.
  Rect2 band(float y0, float y1) const;
  // The centre moved the least so that a piece of this size lies inside the part of the room
  // that shows; a piece larger than it is centred on that side.
  Vec2 keep_inside(Vec2 centre, Vec2 size) const;
};

struct Placement {
  Vec2 frac;
  float size = 1;
  bool mirror = false;
  bool operator==(const Placement&) const = default;
};

// The piece's own place: its "pos", size 1, not mirrored.
Placement default_placement(const FurnitureEntry& f);
// A record read with defaults: an entry that is missing, not finite or of the wrong type takes
// the default; the centre is clamped to the room and the size to FACTOR_MIN..FACTOR_MAX.
// Where the piece shows depends on the screen as well: see RoomGeometry::keep_inside.
Placement read_placement(const Dict& record, const FurnitureEntry& f);
// Whether a record has exactly the four values of the right types, in range.
bool well_formed(const Dict& record);
Dict placement_record(const Placement& p);
// A size factor one step up or down, kept on the tenths and within range.
float step_size(float size, int steps);

}  // namespace mopli
