// The see-through stand-in of a shop upgrade not bought yet: a pale tint that is clearer where the
// surface faces the eye and glows along its outline, ignoring the object's own colours.
#pragma fe queue transparent
#pragma fe blend alpha
#pragma fe zwrite off
#pragma fe cull back

#include "surface.vert.glsl"

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec3 vNormal;
out vec4 fe_FragColor;
uniform vec3 fe_CameraPosition;
uniform vec4 _Color = vec4(0.80, 0.90, 1.0, 0.35);
uniform vec4 _RimColor = vec4(1.0, 1.0, 1.0, 0.9);
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(fe_CameraPosition - vWorldPos);
    float rim = pow(1.0 - abs(dot(n, v)), 2.0);
    vec3 color = mix(_Color.rgb, _RimColor.rgb, rim * _RimColor.a);
    fe_FragColor = vec4(color, clamp(_Color.a + rim * 0.5, 0.0, 1.0));
}
#endif
