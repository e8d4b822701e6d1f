#version 300 es
// Wet mark: the mark's picture, kept inside the surface that was sprayed. The surface is the
// union of up to four world rectangles; the mark fades out over SOFT_PX inside their
// edges, so the wetness never runs onto the wall or the floor beside them.
precision highp float;

in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
out vec4 frag_color;

uniform sampler2D u_texture;  // the mark picture
uniform vec2 mark_pos;        // world position of the picture's top-left corner
uniform vec2 mark_size;       // its world size
uniform vec4 clip_0;          // the surface's rectangles: x, y, width, height in world pixels;
uniform vec4 clip_1;          // a rectangle without width is not used
uniform vec4 clip_2;
uniform vec4 clip_3;

const float SOFT_PX = 20.0;

// 1 well inside r, 0 outside it, soft over SOFT_PX along its inner edge.
float inside(vec2 w, vec4 r) {
  if (r.z <= 0.0) return 0.0;
  vec2 d = min(w - r.xy, r.xy + r.zw - w);
  return smoothstep(0.0, SOFT_PX, min(d.x, d.y));
}

void main() {
  vec2 w = mark_pos + v_uv * mark_size;
  float k = max(max(inside(w, clip_0), inside(w, clip_1)), max(inside(w, clip_2), inside(w, clip_3)));
  vec4 c = texture(u_texture, v_uv) * v_color;
  frag_color = vec4(c.rgb, c.a * k);
}
