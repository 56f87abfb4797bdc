// The colour grade: each colour through a 32 x 32 x 32 table (a 1024 x 32 strip: blue picks the
// square, red runs across it, green up it), blended with the original by _LutAmount. Blue falls
// between two squares, so both are read and mixed. Included by the passes that end a camera.
uniform sampler2D _LutTex;
uniform float _LutAmount;

const float kLutSize = 32.0;

vec3 Lookup(vec3 c) {
    c = clamp(c, 0.0, 1.0) * (kLutSize - 1.0);
    float square = floor(c.b);
    float next = min(square + 1.0, kLutSize - 1.0);
    // Texel centres, so the bilinear filter blends red and green within one square only.
    vec2 inSquare = vec2(c.r + 0.5, c.g + 0.5) / vec2(kLutSize * kLutSize, kLutSize);
    vec3 low = textureLod(_LutTex, inSquare + vec2(square / kLutSize, 0.0), 0.0).rgb;
    vec3 high = textureLod(_LutTex, inSquare + vec2(next / kLutSize, 0.0), 0.0).rgb;
    return mix(low, high, c.b - square);
}

vec3 Graded(vec3 c) {
    return _LutAmount > 0.0 ? mix(c, Lookup(c), _LutAmount) : c;
}
