in vec2 uv;
in vec2 lightmapUv;
in vec4 color;
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 clipPosition;

layout(location = 0) out vec4 kr_Output;

// Where the fragment lies in its target, from 0 to 1.
vec2 ScreenUv() {
  return clipPosition.xy / clipPosition.w * 0.5 + 0.5;
}
