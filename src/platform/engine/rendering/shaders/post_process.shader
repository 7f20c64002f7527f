@shader Hidden/PostProcess
@property _MainTex white
@keywords _FX_DISTORTION

@pass DefaultUnlit
@fragment
uniform sampler2D _MainTex;
uniform sampler2D _ScreenSpaceUvTexture;

void main() {
  vec2 source = uv;
#ifdef _FX_DISTORTION
  // Red and green are an offset in parts of the screen; grey is none.
  source += texture(_ScreenSpaceUvTexture, uv).xy - 0.5;
#endif
  kr_Output = texture(_MainTex, source);
}
