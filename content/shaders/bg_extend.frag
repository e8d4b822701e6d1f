#version 300 es
// Background extender: the quad covers `span` times the room, centred on it. The middle part
// is the room and shows the picture unchanged. Around it the room's border rows and columns
// run outward, so wall carries on as wall and floor as floor, never repeating what the room
// holds; toward the screen edge they soften into a wide blur of the border and darken a
// little, so the eye stays on the room.
precision highp float;

in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
out vec4 frag_color;

uniform sampler2D u_texture;  // the room picture
uniform vec2 span;            // the quad's size in room sizes
uniform vec2 room_size;       // world pixels

const float INSET_PX = 2.0;      // stretch from just inside the border, past any edge pixel
const float NEAR_MIN_PX = 3.0;   // blur at the room's edge: the seam stays invisible
const float NEAR_MAX_PX = 40.0;  // ... reached NEAR_RAMP_PX out: small details melt away
const float NEAR_RAMP_PX = 160.0;
const float FAR_PX = 360.0;      // the wide blur that the band turns into toward the screen edge
const float FADE_PX = 900.0;     // distance over which softening and darkening reach their full

// The border around `edge` blurred over a disc of radius r_px, `taps` taps on a golden-angle
// spiral so that they spread evenly along both axes.
vec3 border(vec2 edge, float r_px, int taps, vec2 lo) {
  vec3 c = vec3(0.0);
  for (int i = 0; i < taps; ++i) {
    float t = (float(i) + 0.5) / float(taps);
    float a = float(i) * 2.39996;
    vec2 o = r_px * sqrt(t) * vec2(cos(a), sin(a));
    c += texture(u_texture, clamp(edge + o / room_size, lo, 1.0 - lo)).rgb;
  }
  return c / float(taps);
}

void main() {
  vec2 p = v_uv * span - 0.5 * (span - 1.0);  // 0..1 over the room
  vec2 past_px = abs(p - clamp(p, 0.0, 1.0)) * room_size;
  float d = length(past_px);  // distance from the room, world pixels
  if (d <= 0.0) {
    frag_color = texture(u_texture, p) * v_color;
    return;
  }
  // The nearest point of the room's border, slightly blurred, runs outward unchanged, so
  // the wall's and floor's lines carry on level; toward the screen edge it gives way to a
  // wide blur of the same border and darkens a little.
  vec2 lo = vec2(INSET_PX) / room_size;
  vec2 edge = clamp(p, lo, 1.0 - lo);
  float k = smoothstep(0.0, FADE_PX, d);
  vec3 c = border(edge, mix(NEAR_MIN_PX, NEAR_MAX_PX, smoothstep(0.0, NEAR_RAMP_PX, d)), 12, lo);
  c = mix(c, border(edge, FAR_PX, 12, lo), 0.85 * k);
  float grey = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(c, vec3(grey), 0.3 * k) * mix(1.0, 0.8, k);
  frag_color = vec4(c, 1.0) * v_color;
}
