// Fast approximate anti-aliasing of the final camera image: where local contrast is high, blend
// along the edge direction; then the colour grade. Runs as a full-screen blit, the camera's last pass.
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off

#include "fullscreen.vert.glsl"

#ifdef FRAGMENT
#include "color_lookup.glsl"
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// An explicit level: the image has one, and a software rasteriser skips the derivatives.
vec3 At(vec2 uv) { return textureLod(_MainTex, uv, 0.0).rgb; }

// The neighbourhood sits on whole texels (the image is smoothed at its own size), so unfiltered reads
// give the same values; a software rasteriser pays far less for them than for filtered ones.
vec3 Texel(ivec2 p, ivec2 last) { return texelFetch(_MainTex, clamp(p, ivec2(0), last), 0).rgb; }

void main() {
    vec2 t = _MainTex_TexelSize.xy;
    ivec2 last = ivec2(_MainTex_TexelSize.zw) - 1;
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 centre = texelFetch(_MainTex, p, 0);
    float lM = Luma(centre.rgb);
    float lNW = Luma(Texel(p + ivec2(-1, 1), last));
    float lNE = Luma(Texel(p + ivec2(1, 1), last));
    float lSW = Luma(Texel(p + ivec2(-1, -1), last));
    float lSE = Luma(Texel(p + ivec2(1, -1), last));
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    vec3 smoothed = centre.rgb;
    if (lMax - lMin >= max(0.0312, lMax * 0.125)) { // an edge; flat areas stay as they are
        // Blur along the edge: perpendicular to the luma gradient (v grows upward here).
        vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNE + lSE) - (lNW + lSW));
        float reduce = max((lNW + lNE + lSW + lSE) * 0.25 * 0.125, 1.0 / 128.0);
        float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
        dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * t;
        vec3 inner = 0.5 * (At(vUV + dir * (1.0 / 3.0 - 0.5)) + At(vUV + dir * (2.0 / 3.0 - 0.5)));
        vec3 outer = inner * 0.5 + 0.25 * (At(vUV - dir * 0.5) + At(vUV + dir * 0.5));
        float lOuter = Luma(outer);
        smoothed = (lOuter < lMin || lOuter > lMax) ? inner : outer;
    }
    fe_FragColor = vec4(Graded(smoothed), centre.a); // once: both sides of a branch run on a CPU
}
#endif
