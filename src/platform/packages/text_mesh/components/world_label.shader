@shader TextMesh/WorldLabel
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1
@property _ClipRect 0 0 0 0
@property _ClipSoftness 0 0 0 0
@property _CullMode 0
@property _ZTestMode 4

@pass DefaultUnlit
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull [_CullMode]
@ztest [_ZTestMode]

@vertex
out vec2 labelPosition;

void main() {
  StandardVertex(kr_Position);
  labelPosition = kr_Position.xy;
}

@fragment
in vec2 labelPosition;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform vec4 _ClipSoftness;

void main() {
  // Fades towards the mask's edges, which lie in the label's own space.
  vec2 inside = min(labelPosition - _ClipRect.xy, _ClipRect.zw - labelPosition);
  vec2 fade = clamp(inside / max(_ClipSoftness.xy, 0.001), 0.0, 1.0);
  fade = mix(vec2(1.0), fade, greaterThan(_ClipSoftness.xy, vec2(0.0)));
  kr_Output = texture(_MainTex, uv) * color * _Color;
  kr_Output.a *= fade.x * fade.y;
}
