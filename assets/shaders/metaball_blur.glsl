// One Kawase step of the metaball blur: four bilinear taps on the diagonals, "_offset" texels out
// (a global the blur pass sets before each step), averaged. The layer target holds premultiplied
// colour and coverage, so blurring it keeps each cream's hue.
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off

#include "fullscreen.vert.glsl"

#ifdef FRAGMENT
#include "blit_rect.glsl"
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _offset;

vec4 Tap(vec2 direction) {
    vec2 texel = _MainTex_TexelSize.xy;
    return textureLod(_MainTex, InsideBlit(vUV + direction * _offset * texel, texel), 0.0);
}

void main() {
    fe_FragColor = 0.25 * (Tap(vec2(-1.0, 1.0)) + Tap(vec2(1.0, 1.0)) + Tap(vec2(-1.0, -1.0)) +
                           Tap(vec2(1.0, -1.0)));
}
#endif
