@shader UI
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1
@property _ClipRect 0 0 0 0
@property _ClipSoftness 0 0 0 0
@property _AlphaTex white
@property _UseAlphaTex 0
@property _CullMode 0
@property _ZTestMode 4

@pass DefaultUnlit
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull [_CullMode]
@ztest [_ZTestMode]

@vertex
out vec2 canvasPosition;

void main() {
  StandardVertex(kr_Position);
  canvasPosition = kr_Position.xy;
}

@fragment
in vec2 canvasPosition;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform vec4 _ClipSoftness;
uniform sampler2D _AlphaTex;
uniform float _UseAlphaTex;

void main() {
  // The mask's hard edge is cut outside the shader; this only fades towards it.
  vec2 inside = min(canvasPosition - _ClipRect.xy, _ClipRect.zw - canvasPosition);
  vec2 fade = clamp(inside / max(_ClipSoftness.xy, 0.001), 0.0, 1.0);
  fade = mix(vec2(1.0), fade, greaterThan(_ClipSoftness.xy, vec2(0.0)));
  kr_Output = texture(_MainTex, uv) * color * _Color;
  // A compressed format without alpha keeps it in a texture of its own.
  if (_UseAlphaTex > 0.5) kr_Output.a = texture(_AlphaTex, uv).r * color.a * _Color.a;
  kr_Output.a *= fade.x * fade.y;
}
