// A stream of cream for the metaball layer: its colour, with coverage falling from its axis to
// its silhouette as a tube's would (the facing of the surface), so the composite reads a round
// stream rather than a flat strip. Blended, and it leaves the camera's depth alone.
#pragma fe queue transparent
#pragma fe blend alpha
#pragma fe zwrite off
#pragma fe cull back

#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 1) in vec3 fe_Normal;
uniform mat4 fe_Model;
uniform mat3 fe_NormalMatrix;
uniform mat4 fe_ViewProjection;
out vec3 vWorldPos;
out vec3 vNormal;
void main() {
    vec4 world = fe_Model * vec4(fe_Position, 1.0);
    vWorldPos = world.xyz;
    vNormal = fe_NormalMatrix * fe_Normal;
    gl_Position = fe_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec3 vNormal;
out vec4 fe_FragColor;
uniform vec3 fe_CameraPosition;
uniform vec4 _Color = vec4(1.0);
void main() {
    float facing = clamp(dot(normalize(vNormal), normalize(fe_CameraPosition - vWorldPos)), 0.0, 1.0);
    fe_FragColor = vec4(_Color.rgb, _Color.a * facing);
}
#endif
