// The vertex stage of full-screen blits: the quad arrives in clip space, its uv goes to vUV.
#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 2) in vec2 fe_UV;
out vec2 vUV;
void main() {
    vUV = fe_UV;
    gl_Position = vec4(fe_Position.xy, 0.0, 1.0);
}
#endif
