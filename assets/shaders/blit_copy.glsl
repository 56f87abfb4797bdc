// Full-screen copy of _MainTex; the default material of a blit.
#pragma fe ztest always
#pragma fe zwrite off
#pragma fe cull off

#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 2) in vec2 fe_UV;
out vec2 vUV;
void main() {
    vUV = fe_UV;
    gl_Position = vec4(fe_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
void main() {
    fe_FragColor = texture(_MainTex, vUV);
}
#endif
