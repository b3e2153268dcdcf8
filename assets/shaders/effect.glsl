// Sky, shadows, decals, ribbons and, with TEXTURED, particles. Colours are premultiplied.

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
#ifdef TEXTURED
// The particles' places are given in the coordinates of their largest atlas.
uniform vec2 uUvScale;
#endif

void main() {
    vColor = aColor;
#ifdef TEXTURED
    vUv = aUv * uUvScale;
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uTexture;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = vColor * texture(uTexture, vUv);
#else
    oColor = vColor;
#endif
}

#endif
