#version 300 es
// Rounded interface panel: fill, a border of its own width on each side, and a soft drop
// shadow, all from signed distances so that every edge is anti-aliased at any scale. The quad
// is larger than the box by the shadow's reach; box_pos is the box's corner in v_local.
precision highp float;

in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
out vec4 frag_color;

uniform vec2 box_pos;
uniform vec2 box_size;
uniform float radius;
uniform vec2 border_lt;   // left, top widths
uniform vec2 border_rb;   // right, bottom widths
uniform vec4 fill;
uniform vec4 border_color;
uniform vec4 shadow_color;
uniform float shadow_size;
uniform vec2 shadow_offset;

// Distance to a rounded rectangle with one radius per corner (tl, tr, br, bl); y points down.
float rounded_box(vec2 p, vec2 size, vec4 r) {
  vec2 half_size = size * 0.5;
  vec2 q = p - half_size;
  float rad = q.x < 0.0 ? (q.y < 0.0 ? r.x : r.w) : (q.y < 0.0 ? r.y : r.z);
  vec2 d = abs(q) - half_size + rad;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0) - rad;
}

float coverage(float d) {
  float aa = max(fwidth(d), 1e-4);
  return clamp(0.5 - d / aa, 0.0, 1.0);
}

void main() {
  vec2 p = v_local - box_pos;
  vec4 outer_r = vec4(radius);
  float outer = rounded_box(p, box_size, outer_r);

  // The inner edge of the border: inset per side, its corners shrunk by the wider neighbour.
  vec2 inner_pos = border_lt;
  vec2 inner_size = max(box_size - border_lt - border_rb, vec2(0.0));
  vec4 inner_r = max(vec4(radius) - vec4(max(border_lt.x, border_lt.y), max(border_rb.x, border_lt.y),
                                          max(border_rb.x, border_rb.y), max(border_lt.x, border_rb.y)),
                     vec4(0.0));
  float inner = rounded_box(p - inner_pos, inner_size, inner_r);

  float oc = coverage(outer);
  float ic = min(coverage(inner), oc);
  float fill_a = fill.a * ic;
  float ring_a = border_color.a * (oc - ic);
  vec3 rgb = fill.rgb * fill_a + border_color.rgb * ring_a;  // premultiplied
  float a = fill_a + ring_a;

  if (shadow_color.a > 0.0 && shadow_size > 0.0) {
    float sd = rounded_box(p - shadow_offset, box_size, outer_r);
    float t = clamp(sd / shadow_size, 0.0, 1.0);
    float sa = shadow_color.a * (1.0 - t) * (1.0 - t);
    rgb += shadow_color.rgb * sa * (1.0 - a);
    a += sa * (1.0 - a);
  }
  if (a <= 0.0) discard;
  frag_color = vec4(rgb / a, a) * v_color;
}
