// The metaball composite: the blurred cream layer becomes one glossy surface over the camera image.
// Coverage past _Threshold is cream, its edge smoothed over a few pixels; the colour is divided by
// the coverage again, so every cream keeps its own hue however thin it is blurred; the coverage
// gradient is read as a bulge, whose normal is lit by the sun: soft wrapped diffuse, a glossy
// highlight, and a deeper, richer rim where the cream is thin or turns away. Where the target is
// empty it adds nothing.
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off
#pragma fe blend alpha

#include "fullscreen.vert.glsl"

#ifdef FRAGMENT
#include "blit_rect.glsl"
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _offset;
uniform mat4 fe_View;
uniform vec3 fe_LightDirection;
uniform float _Threshold = 0.5;
uniform float _Bulge = 0.04;       // surface height at full coverage, in screen heights
uniform float _BulgeReach = 0.012; // how far in from its edge the surface rounds, in screen heights
uniform float _Gloss = 0.75;
uniform float _RimDepth = 0.55;

float CoverageAt(vec2 offset) {
    vec2 texel = _MainTex_TexelSize.xy;
    return textureLod(_MainTex, InsideBlit(vUV + offset * texel, texel), 0.0).a;
}

void main() {
    vec2 texel = _MainTex_TexelSize.xy;
    vec4 layer = textureLod(_MainTex, InsideBlit(vUV, texel), 0.0);
    float coverage = layer.a;
    float width = max(fwidth(coverage), 0.004) * 1.5;
    float edge = smoothstep(_Threshold - width, _Threshold + width, coverage);
    if (edge <= 0.0) {
        fe_FragColor = vec4(0.0);
        return;
    }
    vec3 albedo = clamp(layer.rgb / max(coverage, 0.004), 0.0, 1.0);

    // The slope over two spans: the near one keeps the edge crisp, the far one rounds the body of
    // the cream. Never closer than the last blur step's spread.
    float far = max(max(abs(_offset), 1.0), _BulgeReach * _MainTex_TexelSize.w);
    float near = max(far * 0.5, 1.0);
    vec2 slope = vec2(CoverageAt(vec2(far, 0.0)) - CoverageAt(vec2(-far, 0.0)),
                      CoverageAt(vec2(0.0, far)) - CoverageAt(vec2(0.0, -far))) / (4.0 * far) +
                 vec2(CoverageAt(vec2(near, 0.0)) - CoverageAt(vec2(-near, 0.0)),
                      CoverageAt(vec2(0.0, near)) - CoverageAt(vec2(0.0, -near))) / (4.0 * near);
    slope *= _MainTex_TexelSize.w; // per screen height: the same bulge at every resolution
    vec3 n = normalize(vec3(-slope * _Bulge, 1.0));

    // The sun seen from the camera, pulled towards a key light from the upper left so the highlight
    // sits where cream shines in a picture.
    vec3 sun = mat3(fe_View) * fe_LightDirection;
    vec3 l = normalize(mix(vec3(-0.35, 0.55, 0.75), length(sun) > 0.0 ? normalize(sun) : vec3(0, 0, 1), 0.4));
    float diffuse = clamp((dot(n, l) + 0.6) / 1.6, 0.0, 1.0);
    vec3 h = normalize(l + vec3(0.0, 0.0, 1.0));
    float highlight = pow(max(dot(n, h), 0.0), 48.0) * _Gloss;
    float sheen = pow(max(dot(n, h), 0.0), 8.0) * 0.12 * _Gloss;
    float rim = clamp(1.0 - n.z, 0.0, 1.0);

    // Thin cream, near its edge or where the surface turns away, shows deeper; the thick body lighter.
    float thin = max(1.0 - smoothstep(_Threshold, 1.0, coverage), pow(clamp(rim * 2.0, 0.0, 1.0), 1.5));
    vec3 color = albedo * mix(0.92, 1.1, diffuse);
    vec3 deep = albedo * albedo * 0.95; // richer, darker: the cream curving away
    color = mix(color, deep, thin * _RimDepth);
    // A pastel-tinted shine, never burning the cream to white.
    color += mix(albedo, vec3(1.0), 0.75) * (highlight * 0.65 + sheen);
    fe_FragColor = vec4(min(color, vec3(1.0)), edge);
}
#endif
