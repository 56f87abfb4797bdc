// Post-processing's colour lookup: each colour of the camera image through a 32 x 32 x 32 table
// (a 1024 x 32 strip: blue picks the square, red runs across it, green up it), blended with the
// original by _LutAmount. Blue falls between two squares, so both are read and mixed.
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off

#include "fullscreen.vert.glsl"

#ifdef FRAGMENT
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform sampler2D _LutTex;
uniform float _LutAmount;

const float kSize = 32.0;

vec3 Lookup(vec3 c) {
    c = clamp(c, 0.0, 1.0) * (kSize - 1.0);
    float square = floor(c.b);
    float next = min(square + 1.0, kSize - 1.0);
    // Texel centres, so the bilinear filter blends red and green within one square only.
    vec2 inSquare = vec2(c.r + 0.5, c.g + 0.5) / vec2(kSize * kSize, kSize);
    vec3 low = textureLod(_LutTex, inSquare + vec2(square / kSize, 0.0), 0.0).rgb;
    vec3 high = textureLod(_LutTex, inSquare + vec2(next / kSize, 0.0), 0.0).rgb;
    return mix(low, high, c.b - square);
}

void main() {
    vec4 c = texture(_MainTex, vUV);
    fe_FragColor = vec4(mix(c.rgb, Lookup(c.rgb), _LutAmount), c.a);
}
#endif
