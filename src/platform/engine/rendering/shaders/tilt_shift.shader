@shader Hidden/TiltShift
@property _MainTex white

@shared
uniform sampler2D _MainTex;

@pass Blur
@fragment
// A quarter of the radius, along the blur's direction, in parts of the picture.
uniform vec2 _BlurStep;

// Nine taps, weighed as a bell that spans the radius on either side.
void main() {
  const float weights[5] = float[5](1.0, 0.8825, 0.6065, 0.3247, 0.1353);
  vec4 sum = texture(_MainTex, uv);
  float total = 1.0;
  for (int i = 1; i < 5; ++i) {
    vec2 offset = _BlurStep * float(i);
    sum += (texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset)) * weights[i];
    total += 2.0 * weights[i];
  }
  kr_Output = sum / total;
}

@pass Blend
@blend SrcAlpha OneMinusSrcAlpha Zero One
@fragment
uniform float _BlurStart;

// The blurred picture, from none of it at the start of the blur to all of it at the edges.
void main() {
  float away = abs(uv.y * 2.0 - 1.0);
  float blurred = clamp((away - _BlurStart) / max(1.0 - _BlurStart, 1e-4), 0.0, 1.0);
  kr_Output = vec4(texture(_MainTex, uv).rgb, blurred);
}
