// The UI overlay: pixel-space triangles, tinted, optionally textured.
#ifdef VERTEX
layout(location = 0) in vec2 fe_Position;
layout(location = 2) in vec2 fe_UV;
layout(location = 3) in vec4 fe_Color;
uniform mat4 fe_Projection;
uniform float fe_FlipV;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = vec2(fe_UV.x, fe_FlipV > 0.5 ? 1.0 - fe_UV.y : fe_UV.y);
    vColor = fe_Color;
    gl_Position = fe_Projection * vec4(fe_Position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;
in vec4 vColor;
out vec4 fe_FragColor;
uniform sampler2D fe_Texture;
void main() {
    // Clamped (the target clamps anyway) to keep the UI off Mesa 22's fast path for flat rectangles,
    // which drops these draws.
    fe_FragColor = clamp(texture(fe_Texture, vUV) * vColor, 0.0, 1.0);
}
#endif
