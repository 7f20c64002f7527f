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

// The ambient light on a surface that faces that way: from the sky, the side and the ground by how
// far it faces up, and from the ambient probe.
vec3 AmbientLight(vec3 normal) {
  float up = normal.y;
  vec3 light = up >= 0.0 ? mix(kr_AmbientEquator, kr_AmbientSky, up)
                         : mix(kr_AmbientEquator, kr_AmbientGround, -up);
  float x = normal.x;
  float y = normal.y;
  float z = normal.z;
  float basis[9] = float[9](1.0, y, z, x, x * y, y * z, 3.0 * z * z - 1.0, x * z, x * x - y * y);
  for (int i = 0; i < 9; ++i) light += kr_AmbientProbe[i].rgb * basis[i];
  return max(light, 0.0);
}

// The draw's point and spot lights on a surface at that place, facing that way.
vec3 PointAndSpotLight(vec3 position, vec3 normal) {
  vec3 light = vec3(0.0);
  for (int i = 0; i < kr_MostLights; ++i) {
    vec3 towards = kr_LightPositions[i].xyz - position;
    float squared = max(dot(towards, towards), 1e-8);
    towards *= inversesqrt(squared);
    float reach = clamp(1.0 - squared * kr_LightPositions[i].w, 0.0, 1.0);
    float cone = clamp(dot(-towards, kr_LightSpots[i].xyz) + kr_LightSpots[i].w, 0.0, 1.0);
    float facing = max(dot(normal, towards), 0.0);
    light += kr_LightColors[i].rgb * facing * reach * reach * cone * cone * (3.0 - 2.0 * cone);
  }
  return light;
}

// How much of the surface's own colour the fog leaves.
float FogFactor() {
  float distance = max(-(kr_View * vec4(worldPosition, 1.0)).z, 0.0);
  vec4 fog = kr_FogParameters;
  float kept = (1.0 - clamp(distance * fog.x + fog.y, 0.0, 1.0)) * exp(-distance * fog.z);
  return kept * exp(-(distance * fog.w) * (distance * fog.w));
}

vec4 Fogged(vec4 surface) {
  return vec4(mix(kr_FogColor, surface.rgb, FogFactor()), surface.a);
}

// For a colour that is premultiplied by its alpha.
vec4 FoggedPremultiplied(vec4 surface) {
  return vec4(mix(kr_FogColor * surface.a, surface.rgb, FogFactor()), surface.a);
}
