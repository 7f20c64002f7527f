@shader Hidden/PostProcess
@property _MainTex white
@keywords _FX_DISTORTION _BLOOM

@pass DefaultUnlit
@fragment
uniform sampler2D _MainTex;
uniform sampler2D _ScreenSpaceUvTexture;
uniform sampler2D _BloomTex;
uniform vec4 _BloomTint;  // Times the intensity.
uniform float _GrayscaleWeight;
uniform vec4 _VignetteColor;
uniform vec4 _VignetteShape;  // The centre, the intensity and the smoothness.
uniform float _VignetteAspect;  // The picture's width over its height.

// Round on the screen, in halves of the picture's shorter side. The shade sets in the smoothness
// inwards of the nearer edges' middles and grows all the way to the corners, where it takes as
// much of its colour as the intensity says. Beyond the nearer edges, distances are drawn in as if
// the picture were square, so that the nearer edges' middles take a square picture's share at
// any aspect: a ramp out to a wide picture's far corners would leave them next to unshaded.
const float kSquareCorner = 1.4142136;

// A distance beyond 1 drawn in so that the corner, `corner` away, maps to a square's. It leaves
// 1 with the slope it came in with, since a bend there shows as the outline of a bright disc,
// and eases off over a span of half what a square has left to its corners into an even climb
// that lasts to them. A square's distances come out as they went in.
float DrawnIn(float away, float corner) {
  float rest = kSquareCorner - 1.0;
  float reach = corner - 1.0;
  float span = 0.5 * rest;
  float eased = span * (1.0 - exp(-reach / span));
  float climb = (rest - eased) / (reach - eased);
  float beyond = min(away - 1.0, reach);
  return 1.0 + climb * beyond + (1.0 - climb) * span * (1.0 - exp(-beyond / span));
}

vec3 Vignetted(vec3 picture) {
  float aspect = _VignetteAspect > 0.0 ? _VignetteAspect : 1.0;
  vec2 halves = aspect >= 1.0 ? vec2(aspect, 1.0) : vec2(1.0, 1.0 / aspect);
  float away = length((uv - _VignetteShape.xy) * 2.0 * halves);
  if (away > 1.0) away = DrawnIn(away, length(halves));
  float shade = smoothstep(1.0 - _VignetteShape.w, kSquareCorner, away) * _VignetteShape.z;
  return mix(picture, _VignetteColor.rgb, shade);
}

void main() {
  vec2 source = uv;
#ifdef _FX_DISTORTION
  // Red and green are an offset in parts of the screen; grey is none.
  source += texture(_ScreenSpaceUvTexture, uv).xy - 0.5;
#endif
  vec4 picture = texture(_MainTex, source);
#ifdef _BLOOM
  picture.rgb += texture(_BloomTex, source).rgb * _BloomTint.rgb;
#endif
  float brightness = dot(picture.rgb, vec3(0.2126, 0.7152, 0.0722));
  picture.rgb = mix(picture.rgb, vec3(brightness), _GrayscaleWeight);
  kr_Output = vec4(Vignetted(picture.rgb), picture.a);
}
