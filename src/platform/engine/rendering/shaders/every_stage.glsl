precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler3D;
precision highp samplerCube;

// Of the draw.
uniform mat4 kr_ObjectToWorld;
uniform vec4 kr_Tint;
uniform sampler2D kr_Lightmap;
uniform vec4 kr_LightmapScaleOffset;

// Of the camera.
uniform mat4 kr_View;
uniform mat4 kr_Projection;
uniform mat4 kr_ViewProjection;
uniform vec3 kr_CameraPosition;
uniform vec2 kr_ClipPlanes;

// Of the scene.
uniform float kr_Time;
uniform vec3 kr_LightDirection;  // Towards the light.
uniform vec3 kr_LightColor;
uniform vec3 kr_AmbientColor;

vec2 Tiled(vec2 coordinates, vec4 scaleAndOffset) {
  return coordinates * scaleAndOffset.xy + scaleAndOffset.zw;
}
