// Flat colour times texture and vertex colour, no lighting (backdrops, glows, markers).
#pragma fe queue opaque
#pragma fe cull back

#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 2) in vec2 fe_UV;
layout(location = 3) in vec4 fe_Color;
uniform mat4 fe_Model;
uniform mat4 fe_ViewProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = fe_UV;
    vColor = fe_Color;
    gl_Position = fe_ViewProjection * fe_Model * vec4(fe_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;
in vec4 vColor;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color = vec4(1.0);
void main() {
    fe_FragColor = texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
}
#endif
