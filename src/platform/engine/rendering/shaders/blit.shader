@shader Hidden/Blit
@property _MainTex white

@pass DefaultUnlit
@fragment
uniform sampler2D _MainTex;

void main() {
  kr_Output = texture(_MainTex, uv);
}
