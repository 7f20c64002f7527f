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
uniform vec3 kr_AmbientSky;  // Times the intensity, as all the ambient light.
uniform vec3 kr_AmbientEquator;
uniform vec3 kr_AmbientGround;
uniform vec4 kr_AmbientProbe[9];  // Red, green and blue of each coefficient.
uniform vec3 kr_FogColor;
// The part of a colour that stays, at a distance d along the view, is
// (1 - clamp(d * x + y, 0, 1)) * exp(-d * z) * exp(-(d * w)^2). All zero is no fog.
uniform vec4 kr_FogParameters;

// Of the draw: the point and spot lights that reach it, the strongest first. Those that it lacks
// are black.
const int kr_MostLights = 4;
uniform vec4 kr_LightPositions[kr_MostLights];  // w: one over the range squared.
uniform vec4 kr_LightColors[kr_MostLights];
// The cone's falloff is clamp(dot(from the light, xyz) + w, 0, 1): 1 everywhere for a point light.
uniform vec4 kr_LightSpots[kr_MostLights];

vec2 Tiled(vec2 coordinates, vec4 scaleAndOffset) {
  return coordinates * scaleAndOffset.xy + scaleAndOffset.zw;
}
