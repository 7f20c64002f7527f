@shader TwoColorSprite
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _StencilReference 1
@property _StencilComparison 8

@pass DefaultUnlit
@blend One OneMinusSrcAlpha
@zwrite Off
@cull Off
@stencil [_StencilReference] [_StencilComparison] Keep
@vertex
out vec3 secondColor;

void main() {
  StandardVertex(kr_Position);
  secondColor = kr_Uv1.rgb;
}
@fragment
uniform sampler2D _MainTex;
in vec3 secondColor;

// The texture's white becomes the vertex colour and its black the second colour. Both come
// premultiplied by alpha; the texture does not.
void main() {
  vec4 texel = texture(_MainTex, uv);
  kr_Output = FoggedPremultiplied(vec4(mix(secondColor, color.rgb, texel.rgb), color.a) * texel.a);
}
