@shader Hidden/Tessaro/Particles/ApplyDistortion
@property _MainTex white

@pass DefaultUnlit
@fragment
uniform sampler2D _MainTex;
uniform sampler2D _ScreenSpaceUvTexture;

void main() {
  // Red and green are an offset in parts of the screen; grey is none.
  kr_Output = texture(_MainTex, uv + texture(_ScreenSpaceUvTexture, uv).xy - 0.5);
}
