@shader Unlit
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1 color

@pass DefaultUnlit
@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

void main() {
  kr_Output = Fogged(texture(_MainTex, Tiled(uv, _MainTex_ST)) * color * _Color);
}

@pass DepthOnly
@colormask None
