#version 300 es
// Background extender: the quad covers `span` times the room, centred on it. The middle part
// is the room and shows the picture unchanged. Around it the picture is mirrored at the
// room's edges, so walls and floor run on without a seam, and it grows softer, a little
// darker and less saturated with the distance, so the eye stays on the room.
precision highp float;

in vec2 v_uv;
in vec2 v_local;
in vec4 v_color;
out vec4 frag_color;

uniform sampler2D u_texture;  // the room picture
uniform vec2 span;            // the quad's size in room sizes

vec2 mirror(vec2 p) { return 1.0 - abs(mod(p, 2.0) - 1.0); }

void main() {
  vec2 p = v_uv * span - 0.5 * (span - 1.0);  // 0..1 over the room
  vec2 past = abs(p - clamp(p, 0.0, 1.0));     // distance outside the room, in room sizes
  float d = max(past.x, past.y);
  if (d <= 0.0) {
    frag_color = texture(u_texture, p) * v_color;
    return;
  }
  // A soft, cheap blur whose radius grows from nothing at the edge, so the seam stays smooth.
  vec2 q = mirror(p);
  float r = min(0.04, 0.25 * d);
  vec3 c = texture(u_texture, q).rgb * 0.4;
  c += texture(u_texture, mirror(p + vec2(r, 0.0))).rgb * 0.15;
  c += texture(u_texture, mirror(p - vec2(r, 0.0))).rgb * 0.15;
  c += texture(u_texture, mirror(p + vec2(0.0, r * 0.6))).rgb * 0.15;
  c += texture(u_texture, mirror(p - vec2(0.0, r * 0.6))).rgb * 0.15;
  float k = smoothstep(0.0, 0.35, d);
  float grey = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(c, vec3(grey), 0.25 * k) * mix(1.0, 0.8, k);
  frag_color = vec4(c, 1.0) * v_color;
}
