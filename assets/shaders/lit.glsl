// Default lit surface for a bright, soft look: one directional light with wrap-around diffuse, a
// sky/ground ambient, a gentle highlight and a rim. Colour and texture (with optional vertical pan
// by _PanTime) multiply with vertex colour. Set the material transparent for alpha blending.
#pragma fe queue opaque
#pragma fe untextured _MainTex
#pragma fe cull back

#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 1) in vec3 fe_Normal;
layout(location = 2) in vec2 fe_UV;
layout(location = 3) in vec4 fe_Color;
uniform mat4 fe_Model;
uniform mat3 fe_NormalMatrix;
uniform mat4 fe_ViewProjection;
out vec3 vWorldPos;
out vec3 vNormal;
#ifndef FE_UNTEXTURED
out vec2 vUV;
#endif
out vec4 vColor;
void main() {
    vec4 world = fe_Model * vec4(fe_Position, 1.0);
    vWorldPos = world.xyz;
    vNormal = normalize(fe_NormalMatrix * fe_Normal);
#ifndef FE_UNTEXTURED
    vUV = fe_UV;
#endif
    vColor = fe_Color;
    gl_Position = fe_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec3 vNormal;
#ifndef FE_UNTEXTURED
in vec2 vUV;
#endif
in vec4 vColor;
out vec4 fe_FragColor;
uniform vec3 fe_CameraPosition;
uniform vec3 fe_LightDirection;
uniform vec3 fe_LightColor;
uniform vec3 fe_AmbientSky;
uniform vec3 fe_AmbientGround;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color = vec4(1.0);
uniform float _PanTime = 0.0;
uniform vec4 _PanDirection = vec4(0.0, 1.0, 0.0, 0.0);
uniform float _Wrap = 0.5;
uniform float _Glossiness = 0.35;
uniform vec4 _RimColor = vec4(1.0, 1.0, 1.0, 0.35);
uniform vec4 _EmissionColor = vec4(0.0);

void main() {
#ifdef FE_UNTEXTURED
    vec4 albedo = _Color * vColor;
#else
    vec2 uv = vUV * _MainTex_ST.xy + _MainTex_ST.zw + _PanDirection.xy * _PanTime;
    vec4 albedo = texture(_MainTex, uv) * _Color * vColor;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = normalize(fe_LightDirection);
    vec3 v = normalize(fe_CameraPosition - vWorldPos);

    float wrapped = clamp((dot(n, l) + _Wrap) / (1.0 + _Wrap), 0.0, 1.0);
    vec3 ambient = mix(fe_AmbientGround, fe_AmbientSky, n.y * 0.5 + 0.5);
    vec3 diffuse = albedo.rgb * (ambient + fe_LightColor * wrapped);

    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), mix(8.0, 64.0, _Glossiness)) * _Glossiness * 0.6;
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * _RimColor.a; // a cube costs less than a pow on a CPU

    vec3 color = diffuse + fe_LightColor * highlight + _RimColor.rgb * rim * (0.5 + 0.5 * wrapped) + _EmissionColor.rgb;
    fe_FragColor = vec4(color, albedo.a);
}
#endif
