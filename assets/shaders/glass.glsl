// Clear moulds: see-through at the middle, whiter at grazing angles (a fresnel edge), a sharp
// highlight and a soft tint of its colour; both faces drawn, so the far wall shows through the near one.
#pragma fe queue transparent
#pragma fe blend alpha
#pragma fe zwrite off
#pragma fe cull off

#include "surface.vert.glsl"

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec3 vNormal;
out vec4 fe_FragColor;
uniform vec3 fe_CameraPosition;
uniform vec3 fe_LightDirection;
uniform vec3 fe_LightColor;
uniform vec3 fe_AmbientSky;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 0.12);
uniform vec4 _EdgeColor = vec4(1.0, 1.0, 1.0, 0.7);
uniform float _Glossiness = 0.9;

void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(fe_CameraPosition - vWorldPos);
    if (dot(n, v) < 0.0) n = -n;
    vec3 l = normalize(fe_LightDirection);
    float facing = max(dot(n, v), 0.0);
    float fresnel = pow(1.0 - facing, 3.0);
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), mix(16.0, 128.0, _Glossiness)) * _Glossiness;
    vec3 body = _Color.rgb * (fe_AmbientSky + fe_LightColor * 0.5);
    vec3 color = mix(body, _EdgeColor.rgb, fresnel) + fe_LightColor * highlight;
    float alpha = clamp(_Color.a + fresnel * _EdgeColor.a + highlight, 0.0, 1.0);
    fe_FragColor = vec4(color, alpha);
}
#endif
