// The vertex stage of surfaces shaded from their world position and normal alone (no uv, no vertex
// colour): the position goes to vWorldPos, the unit normal to vNormal.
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
    vNormal = normalize(fe_NormalMatrix * fe_Normal);
    gl_Position = fe_ViewProjection * world;
}
#endif
