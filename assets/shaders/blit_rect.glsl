// For the fragment stage of blits whose taps reach past their own pixel: a confined blit only drew
// its rectangle, and what lies outside it in the source is left over from other frames, so taps
// are kept inside (the rectangle's edge stands for what lies beyond).
uniform vec4 fe_BlitRect;

vec2 InsideBlit(vec2 uv, vec2 texel) {
    return clamp(uv, fe_BlitRect.xy + 0.5 * texel, fe_BlitRect.zw - 0.5 * texel);
}
