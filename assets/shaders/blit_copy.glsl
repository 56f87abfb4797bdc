// Full-screen copy of _MainTex; the default material of a blit.
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off

#include "fullscreen.vert.glsl"

#ifdef FRAGMENT
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
void main() {
    fe_FragColor = texture(_MainTex, vUV);
}
#endif
