// Every model. Variants: TOON (else soft or unlit, as uShaded says), PATTERN (with the number of each kind), and
// MAX_BONES, which every program is given. Whatever is the same for a whole draw and costs a pixel next to nothing is a
// uniform instead, because a software rasteriser holds about a megabyte for each program: whether the mesh is placed by
// bones (uHasBones), whether the colour is blended (uBlended), and, in the programs with neither toon shading nor a
// pattern, whether this is an outline (uOutlining).
// Whatever can be is worked out at the vertices, because on a software rasteriser each pixel counts.

#if !defined(TOON) && !defined(PATTERN)
#define OUTLINES
#endif

#if defined(TOON)
VARYING vec4 vAngles; // to the sun, away from the eye, and the way from the middle of the highlight
#endif
#if defined(PATTERN)
VARYING vec2 vPatternPoint;
VARYING vec3 vPatternColor;
#endif
#ifdef TOON
VARYING vec3 vAdded;
#endif
VARYING vec4 vColor;

uniform vec4 uSunColor;
uniform vec4 uShadeColor;
uniform vec4 uRimColor;
uniform vec4 uPatternColor;

// Shade deepens a colour as well as darkening it, which keeps skin and yellows from turning to mud.
vec3 ShadeOf(vec3 color) {
    return uShadeColor.rgb * (0.6 + 0.4 * color);
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits; // bone, glow, gloss
layout(location = 4) in vec3 aSwell;
layout(location = 5) in vec4 iRow0;
layout(location = 6) in vec4 iRow1;
layout(location = 7) in vec4 iRow2;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iFlash;

uniform bool uHasBones; // else one placement an instance
uniform vec4 uBones[MAX_BONES * 3];
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec4 uFogColor;
uniform vec2 uFog; // start, 1 / depth
uniform vec4 uColor;
uniform vec2 uFinish; // recolor, gloss
uniform vec4 uOutlineColor;
uniform vec2 uOutline; // width, and the least width at a distance of one
uniform vec4 uPattern; // 1 / size, whether it is fixed to the world, offset
uniform vec2 uPatternTurn;
uniform float uShaded; // 1 for soft shading, 0 for none
#ifdef OUTLINES
uniform bool uOutlining;
#endif

mat3x4 Placement() {
    if (!uHasBones)
        return mat3x4(iRow0, iRow1, iRow2);
    int row = int(aTraits.x * 255.0 + 0.5) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

// Projects along whichever axis the surface faces most.
vec2 PatternPoint(vec3 position, vec3 normal) {
    vec3 facing = abs(normal);
    vec2 point = facing.y >= max(facing.x, facing.z) ? position.xz : facing.x > facing.z ? position.zy : position.xy;
    point = vec2(dot(point, uPatternTurn), dot(point, vec2(-uPatternTurn.y, uPatternTurn.x)));
    return point * uPattern.x + uPattern.zw;
}

// Within the unit circle where the sun is mirrored. Being linear in the normal, it stays round on a coarse mesh.
vec2 FromHighlight(vec3 normal, vec3 toEye, float gloss) {
    vec3 halfway = normalize(toEye + uToSun);
    vec3 across = normalize(cross(halfway, toEye) + 1e-4);
    return gloss > 0.0 ? vec2(dot(normal, across), dot(normal, cross(halfway, across))) / (0.1 + 0.17 * gloss) : vec2(9.0);
}

// The colour of the outline: its vertices swell out along their own normals, and the mesh is drawn inside out.
#ifdef OUTLINES
vec3 Outline(inout vec3 position, mat3x4 placement, vec3 color, float range, float fog) {
    vec3 swell = normalize(vec4(aSwell * 2.0 - 1.0, 0.0) * placement);
    float scale = length(vec3(placement[0].x, placement[1].x, placement[2].x));
    position += swell * max(uOutline.x * scale, uOutline.y * range * min(scale * 4.0, 1.0));
    return mix(mix(color * 0.45, uOutlineColor.rgb, uOutlineColor.a), uFogColor.rgb, fog);
}
#endif

void main() {
    mat3x4 placement = Placement();
    vec3 position = vec4(aPosition, 1.0) * placement;
    vec3 normal = normalize(vec4(aNormal, 0.0) * placement);
    float range = distance(uEye, position);

    vec4 color = vec4(mix(aColor.rgb, vec3(1.0), uFinish.x), aColor.a) * uColor * iTint;
    float fog = clamp((range - uFog.x) * uFog.y, 0.0, 1.0) * uFogColor.a;

    float kept = (1.0 - fog) * (1.0 - iFlash.a);
    vec3 added = mix(mix(iEmission.rgb * iEmission.a, iFlash.rgb, iFlash.a), uFogColor.rgb, fog);
    float glow = aTraits.y;
    float sun = dot(normal, uToSun);

#if defined(TOON)
    vec3 toEye = (uEye - position) / range;
    vAngles = vec4(sun + glow * 2.0, 1.0 - dot(normal, toEye), FromHighlight(normal, toEye, max(aTraits.z, uFinish.y)));
    vec3 light = vec3(kept);
    vColor = vec4(color.rgb * light, color.a);
    vAdded = added;
#else
    vec3 soft = mix(mix(ShadeOf(color.rgb), uSunColor.rgb, smoothstep(-0.35, 0.75, sun)), vec3(1.0), glow);
    vec3 light = mix(vec3(1.0), soft, uShaded) * kept;
    vColor = vec4(color.rgb * light + added, color.a);
#endif

#ifdef PATTERN
    vPatternPoint = uPattern.y > 0.0 ? PatternPoint(position, normal) : PatternPoint(aPosition, aNormal);
    vPatternColor = (uPatternColor.rgb * iTint.rgb - color.rgb) * light * uPatternColor.a;
#endif

#ifdef OUTLINES
    if (uOutlining)
        vColor = vec4(Outline(position, placement, color.rgb, range, fog), 1.0);
#endif

    gl_Position = uViewProjection * vec4(position, 1.0);
}

#else

uniform float uCoverage; // 0 for light that is added, 1 for paint
uniform bool uBlended; // else what is drawn hides what is behind it
uniform float uPatternWidth;
out vec4 oColor;

#ifdef PATTERN
// Each pattern gives the distance into its marks, in cells: negative outside them.
vec2 FromCenter(vec2 p) { return abs(fract(p) - 0.5); }
float Stripes(vec2 p) { return uPatternWidth * 0.5 - FromCenter(p).y; }
float Rings(vec2 p) { return Stripes(vec2(length(p))); }
float Waves(vec2 p) { return Stripes(p + 0.12 * sin(p.x * 6.2832)); }
float Chevrons(vec2 p) { return Stripes(p + FromCenter(p).x); }

float Checker(vec2 p) {
    vec2 side = FromCenter(p * 0.5 + 0.25) * 2.0 - 0.5;
    return sign(side.x * side.y) * min(abs(side.x), abs(side.y));
}

float Tiles(vec2 p) {
    const float corner = 0.1;
    return length(max(FromCenter(p) - (0.5 - uPatternWidth * 0.5 - corner), 0.0)) - corner;
}

float Bricks(vec2 p) {
    vec2 offset = FromCenter(vec2(p.x * 0.5 + floor(p.y) * 0.5, p.y));
    return max(offset.x * 2.0 - 1.0, offset.y - 0.5) + uPatternWidth * 0.5;
}

float Planks(vec2 p) {
    vec2 offset = FromCenter(vec2(p.x * 0.2 + floor(p.y) * 0.37, p.y));
    return max(offset.x * 5.0 - 2.5, offset.y - 0.5) + uPatternWidth * 0.5;
}

vec2 FromHexCenter(vec2 p) {
    const vec2 period = vec2(1.0, 1.732);
    vec2 a = FromCenter(p / period) * period;
    vec2 b = period * 0.5 - a;
    return dot(a, a) < dot(b, b) ? a : b;
}

float Dots(vec2 p) { return uPatternWidth * 0.5 - length(FromHexCenter(p)); }

float Hexagons(vec2 p) {
    vec2 offset = FromHexCenter(p);
    return max(offset.x, dot(offset, vec2(0.5, 0.866))) - 0.5 + uPatternWidth * 0.5;
}

uniform int uPatternKind; // one of the PATTERN_ numbers

float Pattern(vec2 p) {
    switch (uPatternKind) {
    case PATTERN_Checker: return Checker(p);
    case PATTERN_Stripes: return Stripes(p);
    case PATTERN_Tiles: return Tiles(p);
    case PATTERN_Bricks: return Bricks(p);
    case PATTERN_Planks: return Planks(p);
    case PATTERN_Dots: return Dots(p);
    case PATTERN_Hexagons: return Hexagons(p);
    case PATTERN_Rings: return Rings(p);
    case PATTERN_Waves: return Waves(p);
    default: return Chevrons(p);
    }
}
#endif

float Edge(float at, float sharpness, float value) {
    return clamp((value - at) * sharpness + 0.5, 0.0, 1.0);
}

void main() {
    vec4 color = vColor;

#ifdef PATTERN
    vec2 pixel = fwidth(vPatternPoint);
    color.rgb += vPatternColor * Edge(0.0, 1.0 / max(pixel.x, pixel.y), Pattern(vPatternPoint));
#endif

#ifdef TOON
    float lit = Edge(0.06, 14.0, vAngles.x);
    float rim = Edge(0.62, 7.0, vAngles.y) * uRimColor.a;
    color.rgb *= mix(ShadeOf(color.rgb), uSunColor.rgb, lit * min(0.6 + 0.52 * vAngles.x, 1.0));
    color.rgb += uRimColor.rgb * rim * (0.55 + 0.45 * lit) + (1.0 - Edge(1.0, 2.5, dot(vAngles.zw, vAngles.zw))) * 0.45;
    color.a = min(color.a * (1.0 + rim * 1.5), 1.0);
#endif

#ifdef TOON
    color.rgb += vAdded;
#endif
    oColor = uBlended ? vec4(min(color.rgb, 1.0), uCoverage) * color.a : vec4(color.rgb, 1.0);
}

#endif
