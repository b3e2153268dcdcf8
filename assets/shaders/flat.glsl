// Everything that a DrawList2D draws, as SOLID or TEXTURED triangles. Colours are premultiplied.

VARYING vec4 tint;
#ifdef TEXTURED
VARYING highp vec2 place;
VARYING float greyness;
flat VARYING float fromCoverage;
#endif

vec4 Greyed(vec4 color, float amount) {
    return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), amount), color.a);
}

#ifdef VERTEX
layout(location = 0) in highp vec2 position;
layout(location = 1) in highp vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float greyscale;
layout(location = 4) in float readsCoverage;

uniform highp mat4 pixelsToClip;
#ifdef TEXTURED
// An atlas page's texture may hold only part of the page that its coordinates are given in.
uniform highp vec2 uvScale;
uniform highp vec2 coverageUvScale;
#endif

void main() {
    gl_Position = pixelsToClip * vec4(position, 0.0, 1.0);
#ifdef TEXTURED
    tint = color;
    place = uv * (readsCoverage > 0.5 ? coverageUvScale : uvScale);
    greyness = greyscale;
    fromCoverage = readsCoverage;
#else
    tint = Greyed(color, greyscale);
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
// Letters and white icons, whose one channel is read as all four.
uniform sampler2D coverage;

out vec4 result;

void main() {
#ifdef TEXTURED
    vec4 texel = fromCoverage > 0.5 ? texture(coverage, place) : texture(picture, place);
    result = Greyed(texel * tint, greyness);
#else
    result = tint;
#endif
}
#endif
