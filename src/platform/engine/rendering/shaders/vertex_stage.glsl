layout(location = 0) in vec3 kr_Position;
layout(location = 1) in vec3 kr_Normal;
layout(location = 2) in vec4 kr_Tangent;
layout(location = 3) in vec4 kr_Color;
layout(location = 4) in vec4 kr_Uv0;
layout(location = 5) in vec4 kr_Uv1;
layout(location = 6) in vec4 kr_Uv2;
layout(location = 7) in vec4 kr_Uv3;

out vec2 uv;
out vec2 lightmapUv;
out vec4 color;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 clipPosition;

// A colour pass must hit exactly the depth that a prepass wrote.
invariant gl_Position;

void StandardVertex(vec3 position) {
  vec4 world = kr_ObjectToWorld * vec4(position, 1.0);
  uv = kr_Uv0.xy;
  lightmapUv = Tiled(kr_Uv1.xy, kr_LightmapScaleOffset);
  color = kr_Color * kr_Tint;
  worldPosition = world.xyz;
  worldNormal = mat3(kr_ObjectToWorld) * kr_Normal;
  gl_Position = clipPosition = kr_ViewProjection * world;
}

// For a mesh whose positions are in clip space already, such as the full-screen quad.
void ClipSpaceVertex() {
  StandardVertex(kr_Position);
  gl_Position = clipPosition = vec4(kr_Position, 1.0);
}
