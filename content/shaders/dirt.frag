#version 300 es
// Dirt layer: draws the dirt picture over the layer's rectangle wherever its cell mask holds
// dirt. The ragged edge and the clean gaps come from the same noise and formulas the layer
// used to decide which cells may hold dirt, so the picture and the grid agree.
precision highp float;

in vec2 v_uv;      // 0..1 across the layer's rectangle
in vec2 v_local;
in vec4 v_color;
out vec4 frag_color;

uniform sampler2D u_texture;  // the dirt picture, repeating
uniform sampler2D mask_tex;   // one texel a cell: r dirt, g water, b revealed
uniform sampler2D noise_tex;  // shared tileable grey noise, repeating
uniform sampler2D clip_tex;   // coverage of 3 x 3 sub-cells a cell
uniform vec2 tile;            // repetitions of the picture across and down
uniform vec2 uv_offset;       // picture offset, in repetitions
uniform vec2 noise_seed;
uniform vec2 rect_size;       // world pixels
uniform float edge_px;        // width of the ragged fade along the sides; 0 = none
uniform float coverage;       // share of the rectangle in patches; 1 = no gaps
uniform float edge_fade;      // soft border, as a share of the shorter side; 0 = none
uniform float opacity;
uniform bool use_clip;
uniform bool hidden_layer;    // germs: shown only where revealed

const vec3 GERM_GLOW = vec3(0.62, 0.95, 0.45);

// Bilinear with wrap-around, always from the full-size picture, like the layer's own samples.
float noise(vec2 p) { return textureLod(noise_tex, p, 0.0).r; }

// The layer's shape: 1 inside, 0 in the torn border and in the gaps between patches.
float shape(vec2 wp, vec2 uv) {
  float s = 1.0;
  if (edge_px > 0.0) {
    float ea = noise(wp / 220.0 + noise_seed);
    float eb = noise(wp / 90.0 + 1.31 * noise_seed);
    vec2 side = min(uv, 1.0 - uv) * rect_size;
    float d = min(side.x, side.y);
    s *= smoothstep(0.42, 0.58, d / edge_px + 1.3 * (ea - 0.5) + 0.5 * (eb - 0.5));
  }
  if (coverage < 0.999) {
    float c = 0.75 * noise(wp / 420.0 + 1.73 * noise_seed) + 0.25 * noise(wp / 140.0 + 0.57 * noise_seed);
    s *= smoothstep(1.0 - coverage - 0.06, 1.0 - coverage + 0.06, c);
  }
  return s;
}

void main() {
  vec2 uv = v_uv;
  vec2 wp = uv * rect_size;
  vec4 mask = texture(mask_tex, uv);  // linear: smooth between cell centres
  vec4 dirt = texture(u_texture, uv * tile + uv_offset);

  // Thin dirt breaks up into grain instead of a flat haze; no dirt at all shows nothing.
  float grain = noise(wp / 150.0 + 2.7 * noise_seed);
  float a = smoothstep(0.5 * grain, 0.5 * grain + 0.25, mask.r);
  a *= smoothstep(0.35, 0.65, shape(wp, uv));
  if (use_clip) a *= smoothstep(0.25, 0.75, texture(clip_tex, uv).r);
  if (edge_fade > 0.0) {
    vec2 side = min(uv, 1.0 - uv) * rect_size;
    a *= smoothstep(0.0, edge_fade * min(rect_size.x, rect_size.y), min(side.x, side.y));
  }

  // Water darkens the dirt a little, deepens its colour and gives it a soft sheen.
  float lum = dot(dirt.rgb, vec3(0.299, 0.587, 0.114));
  vec3 rgb = mix(vec3(lum), dirt.rgb, 1.0 + 0.4 * mask.g) * mix(1.0, 0.8, mask.g);
  float sheen = smoothstep(0.6, 0.9, noise(wp / 130.0 + vec2(0.37, 0.11) + noise_seed));
  rgb += mask.g * sheen * 0.2;
  a = min(1.0, a * (1.0 + 0.2 * mask.g));

  if (hidden_layer) {
    a *= smoothstep(0.3, 0.7, mask.b + 0.35 * (grain - 0.5));  // a soft, uneven lamp edge
    float pulse = 0.7 + 0.3 * noise(wp / 60.0 + noise_seed.yx);
    rgb = mix(rgb, GERM_GLOW, 0.4) + GERM_GLOW * 0.18 * pulse;
  }

  frag_color = vec4(rgb, dirt.a * a * opacity) * v_color;
}
