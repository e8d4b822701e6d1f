#version 300 es
// Progress ribbon: track with a darker top edge, fill with a darker lower edge, gloss, a
// sweeping shine band and a glowing head, composed in one pass. Coordinates are the widget's
// pixels (v_local); the quad overhangs the ribbon a little for the glow.
precision highp float;

in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
out vec4 frag_color;

uniform vec2 size;          // width, height
uniform float radius;       // of track and fill
uniform vec4 track_col;
uniform vec4 track_edge;
uniform float track_edge_px;  // top edge of the track
uniform float fill_w;         // 0: no fill
uniform vec4 fill_col;
uniform vec4 fill_edge;
uniform float fill_edge_px;   // bottom edge of the fill
uniform vec2 gloss_pos;
uniform vec2 gloss_size;      // zero: no gloss
uniform float gloss_radius;
uniform vec2 shine_top;       // x of the band's top-left and top-right corners
uniform vec2 shine_bottom;    // x of its bottom-left and bottom-right corners
uniform vec2 glow_center;
uniform vec2 glow;            // radius (0: none), opacity of the soft disc
uniform vec2 core;            // radius, opacity of the bright disc

// Distance to a rounded rectangle with radii per corner (tl, tr, br, bl); y points down.
float rounded_box4(vec2 p, vec2 box, vec4 r) {
  vec2 q = p - box * 0.5;
  float rad = q.x < 0.0 ? (q.y < 0.0 ? r.x : r.w) : (q.y < 0.0 ? r.y : r.z);
  vec2 d = abs(q) - box * 0.5 + rad;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0) - rad;
}

float rounded_box(vec2 p, vec2 box, float r) { return rounded_box4(p, box, vec4(r)); }

float cover(float d) {
  float aa = max(fwidth(d), 1e-4);
  return clamp(0.5 - d / aa, 0.0, 1.0);
}

// Premultiplied "over".
vec4 over(vec4 dst, vec3 rgb, float a) { return vec4(rgb * a + dst.rgb * (1.0 - a), a + dst.a * (1.0 - a)); }

// Coverage of the convex four-cornered band.
float band(vec2 p) {
  vec2 c[4];
  c[0] = vec2(shine_top.x, 0.0);
  c[1] = vec2(shine_top.y, 0.0);
  c[2] = vec2(shine_bottom.y, size.y);
  c[3] = vec2(shine_bottom.x, size.y);
  float d = -1e9;
  float area = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 a = c[i], b = c[(i + 1) % 4];
    area += a.x * b.y - b.x * a.y;
  }
  if (abs(area) < 1e-3) return 0.0;
  float s = area > 0.0 ? 1.0 : -1.0;
  for (int i = 0; i < 4; ++i) {
    vec2 a = c[i], b = c[(i + 1) % 4];
    vec2 e = b - a;
    float len = length(e);
    if (len < 1e-4) continue;
    // Outward distance from the edge's line.
    d = max(d, -s * (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / len);
  }
  return cover(d);
}

void main() {
  vec2 p = v_local;
  vec4 col = vec4(0.0);

  // Track: the whole ribbon with a darker band along its top.
  float track = cover(rounded_box(p, size, radius));
  float top_r = max(radius - track_edge_px, 0.0);
  float track_inner = cover(rounded_box4(p - vec2(0.0, track_edge_px), size - vec2(0.0, track_edge_px),
                                         vec4(top_r, top_r, radius, radius)));
  col = over(col, track_edge.rgb, track_edge.a * track);
  col = over(col, track_col.rgb, track_col.a * min(track, track_inner));

  if (fill_w > 0.0) {
    vec2 fs = vec2(fill_w, size.y);
    float fill = cover(rounded_box(p, fs, radius));
    float low_r = max(radius - fill_edge_px, 0.0);
    float fill_inner = cover(rounded_box4(p, fs - vec2(0.0, fill_edge_px), vec4(radius, radius, low_r, low_r)));
    col = over(col, fill_edge.rgb, fill_edge.a * fill);
    col = over(col, fill_col.rgb, fill_col.a * min(fill, fill_inner));
    if (gloss_size.x > 0.0)
      col = over(col, vec3(1.0), 0.38 * cover(rounded_box(p - gloss_pos, gloss_size, gloss_radius)));
    col = over(col, vec3(1.0), 0.22 * band(p) * fill);
    if (glow.x > 0.0) {
      float r = length(p - glow_center);
      col = over(col, vec3(1.0), glow.y * cover(r - glow.x));
      col = over(col, vec3(1.0), core.y * cover(r - core.x));
    }
  }
  if (col.a <= 0.0) discard;
  frag_color = vec4(col.rgb / col.a, col.a) * v_color;
}
