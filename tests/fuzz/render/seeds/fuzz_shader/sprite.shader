@shader Sprite
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1 color

@pass DefaultUnlit
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@zwrite Off
@cull Off
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
  kr_Output = Fogged(texture(_MainTex, uv) * color * _Color);
}
