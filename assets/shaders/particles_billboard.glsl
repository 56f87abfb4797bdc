// Sprites are uploaded top row first, so v runs downwards in the texture: flip it. _Additive drops the
// alpha written, which turns the premultiplied "over" blend into a plain add.
#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 2) in vec2 fe_UV;
layout(location = 3) in vec4 fe_Color;
uniform mat4 fe_ViewProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = vec2(fe_UV.x, 1.0 - fe_UV.y);
    vColor = fe_Color;
    gl_Position = fe_ViewProjection * vec4(fe_Position, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 vUV;
in vec4 vColor;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform float _Additive;
uniform vec4 _Tint = vec4(1.0);
void main() {
    vec4 c = texture(_MainTex, vUV) * vColor * _Tint;
    fe_FragColor = vec4(c.rgb * c.a, c.a * (1.0 - _Additive));
}
#endif
