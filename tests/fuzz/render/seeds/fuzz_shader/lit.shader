@shader Lit
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1 color
@property _Cutoff 0.5
@property _SrcBlend 1
@property _DstBlend 0
@property _ZWrite 1
@keywords _ALPHATEST_ON _ALPHAPREMULTIPLY_ON

@shared
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Cutoff;

vec4 Surface(vec2 coordinates) {
  return texture(_MainTex, Tiled(coordinates, _MainTex_ST)) * _Color;
}

@pass PipelineForward
@blend [_SrcBlend] [_DstBlend]
@zwrite [_ZWrite]
@fragment
void main() {
  vec4 surface = Surface(uv) * color;
#ifdef _ALPHATEST_ON
  if (surface.a < _Cutoff) discard;
#endif
  vec3 normal = worldNormal / max(length(worldNormal), 1e-6);
  vec3 light = AmbientLight(normal) + kr_LightColor * max(dot(normal, kr_LightDirection), 0.0) +
               PointAndSpotLight(worldPosition, normal);
  vec4 lit = vec4(surface.rgb * light * texture(kr_Lightmap, lightmapUv).rgb, surface.a);
#ifdef _ALPHAPREMULTIPLY_ON
  lit.rgb *= lit.a;
  kr_Output = FoggedPremultiplied(lit);
#else
  kr_Output = Fogged(lit);
#endif
}

@pass DepthOnly
@colormask None
@fragment
void main() {
#ifdef _ALPHATEST_ON
  if (Surface(uv).a * color.a < _Cutoff) discard;
#endif
  kr_Output = vec4(0.0);
}
