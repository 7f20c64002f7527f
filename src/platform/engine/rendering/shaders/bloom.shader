@shader Hidden/Bloom
@property _MainTex white

@shared
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

// Four bilinear taps a texel off each corner: the mean of four by four texels.
vec3 Box(vec2 at) {
  vec2 step = _MainTex_TexelSize.xy;
  return (texture(_MainTex, at + vec2(-step.x, -step.y)).rgb +
          texture(_MainTex, at + vec2(step.x, -step.y)).rgb +
          texture(_MainTex, at + vec2(-step.x, step.y)).rgb +
          texture(_MainTex, at + step).rgb) * 0.25;
}

@pass Prefilter
@fragment
uniform float _Threshold;

// Keeps what lies above the threshold, in the colour's own hue.
void main() {
  vec3 picture = Box(uv);
  float brightest = max(picture.r, max(picture.g, picture.b));
  kr_Output = vec4(picture * (max(brightest - _Threshold, 0.0) / max(brightest, 1e-4)), 1.0);
}

@pass Downsample
@fragment
void main() {
  kr_Output = vec4(Box(uv), 1.0);
}

@pass Upsample
@fragment
uniform sampler2D _Coarser;
uniform vec4 _Coarser_TexelSize;
uniform float _Scatter;

// This level, and the wider glow of the coarser one as strong as the scatter says.
void main() {
  vec2 step = _Coarser_TexelSize.xy * 0.5;
  vec3 wider = (texture(_Coarser, uv + vec2(-step.x, -step.y)).rgb +
                texture(_Coarser, uv + vec2(step.x, -step.y)).rgb +
                texture(_Coarser, uv + vec2(-step.x, step.y)).rgb +
                texture(_Coarser, uv + step).rgb) * 0.25;
  kr_Output = vec4(texture(_MainTex, uv).rgb + wider * _Scatter, 1.0);
}
