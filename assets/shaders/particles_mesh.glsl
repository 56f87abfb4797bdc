// Small lit pieces (confetti, hearts): wrap lighting seen from both sides, so flat pieces flicker as
// they turn.
#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 1) in vec3 fe_Normal;
layout(location = 2) in vec2 fe_UV;
layout(location = 3) in vec4 fe_Color;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 fe_ViewProjection;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vNormal = mat3(iModel) * fe_Normal;
    vUV = vec2(fe_UV.x, 1.0 - fe_UV.y);
    vColor = fe_Color * iColor;
    gl_Position = fe_ViewProjection * iModel * vec4(fe_Position, 1.0);
}
#endif
#ifdef FRAGMENT
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fe_FragColor;
uniform vec3 fe_LightDirection;
uniform vec3 fe_LightColor;
uniform vec3 fe_AmbientSky;
uniform vec3 fe_AmbientGround;
uniform sampler2D _MainTex;
uniform float _Additive;
uniform vec4 _Tint = vec4(1.0);
void main() {
    vec4 c = texture(_MainTex, vUV) * vColor * _Tint;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float wrapped = dot(n, normalize(fe_LightDirection)) * 0.5 + 0.5;
    vec3 ambient = mix(fe_AmbientGround, fe_AmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = c.rgb * (ambient + fe_LightColor * wrapped);
    fe_FragColor = vec4(lit * c.a, c.a * (1.0 - _Additive));
}
#endif
