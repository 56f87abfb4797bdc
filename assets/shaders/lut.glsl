// The colour grade as a copy of the camera image (the last pass when edges are not smoothed).
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off

#include "fullscreen.vert.glsl"

#ifdef FRAGMENT
#include "color_lookup.glsl"
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;

void main() {
    vec4 c = textureLod(_MainTex, vUV, 0.0);
    fe_FragColor = vec4(Graded(c.rgb), c.a);
}
#endif
