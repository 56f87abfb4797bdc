// A pastel sky on the inside of a dome: a soft vertical gradient, a warm glow near the horizon and
// puffy clouds. _Rotation turns the whole sky about the vertical, in degrees (the shop turns it slowly);
// the clouds live on the sphere of directions, so any angle (and 360 = 0) has no seam.
#pragma fe queue opaque
#pragma fe cull front

#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
uniform mat4 fe_Model;
uniform mat4 fe_ViewProjection;
out vec3 vDirection;
void main() {
    vDirection = fe_Position;
    gl_Position = fe_ViewProjection * fe_Model * vec4(fe_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vDirection;
out vec4 fe_FragColor;
uniform float _Rotation = 0.0;
uniform vec4 _TopColor = vec4(0.62, 0.78, 0.98, 1.0);
uniform vec4 _HorizonColor = vec4(1.0, 0.86, 0.90, 1.0);
uniform vec4 _GlowColor = vec4(1.0, 0.93, 0.78, 1.0);
uniform vec4 _CloudColor = vec4(1.0, 0.99, 1.0, 1.0);
uniform vec4 _CloudShade = vec4(0.93, 0.86, 0.96, 1.0);
uniform float _CloudCover = 0.5;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i + vec3(0, 0, 0)), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

float Clouds(vec3 d) {
    // Flattened towards the horizon, as real cloud banks look.
    vec3 p = vec3(d.x, d.y * 2.5, d.z) * 5.0;
    float n = 0.55 * Noise(p) + 0.28 * Noise(p * 2.1 + 7.3) + 0.17 * Noise(p * 4.3 + 1.7);
    return smoothstep(1.0 - _CloudCover, 1.0 - _CloudCover + 0.18, n);
}

void main() {
    vec3 d = normalize(vDirection);
    // The sky turned by +_Rotation shows, in direction d, what was at d turned back by it.
    float a = radians(_Rotation);
    float c = cos(a), s = sin(a);
    vec3 r = vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);

    float up = clamp(d.y, 0.0, 1.0);
    vec3 sky = mix(_HorizonColor.rgb, _TopColor.rgb, smoothstep(-0.03, 0.16, up));
    sky = mix(sky, _GlowColor.rgb, (1.0 - smoothstep(0.0, 0.04, abs(d.y))) * 0.5);

    float cloud = Clouds(r) * smoothstep(-0.02, 0.03, d.y);
    float shade = Clouds(r + vec3(0.0, -0.05, 0.0));
    vec3 cloudColor = mix(_CloudShade.rgb, _CloudColor.rgb, shade);
    fe_FragColor = vec4(mix(sky, cloudColor, cloud), 1.0);
}
#endif
