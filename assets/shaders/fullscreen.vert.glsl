// The vertex stage of full-screen blits: the quad covers the blit's rectangle (fe_BlitRect, uv of the
// destination; the whole of it unless the blit is confined), its uv goes to vUV.
#ifdef VERTEX
layout(location = 2) in vec2 fe_UV;
uniform vec4 fe_BlitRect;
out vec2 vUV;
void main() {
    vUV = mix(fe_BlitRect.xy, fe_BlitRect.zw, fe_UV);
    gl_Position = vec4(vUV * 2.0 - 1.0, 0.0, 1.0);
}
#endif
