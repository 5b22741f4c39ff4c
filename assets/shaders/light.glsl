// The light of the toy world. It works on sRGB values, as a painter would: a face that looks up shows its paint.

uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 ambient;
uniform float gloss;
uniform float glow;
uniform float twoSided;

const float kWrap = 0.25;  // How far the sun reaches round a shape.

float Brightest(vec3 paint) {
    return max(max(paint.r, paint.g), paint.b);
}

float Weakest(vec3 paint) {
    return min(min(paint.r, paint.g), paint.b);
}

// The paint at its full brightness.
vec3 HueOf(vec3 paint) {
    return paint / max(Brightest(paint), 0.01);
}

// Pale paint takes the ambient's colour in the shade. Strong paint deepens its own hue there, and never turns muddy.
vec3 Shade(vec3 paint) {
    vec3 hue = HueOf(paint);
    float saturation = 1.0 - Weakest(hue);
    vec3 deepened = dot(ambient, vec3(0.375)) * (0.6 + 0.4 * hue * hue);
    return paint * mix(ambient, deepened, min(saturation * 1.8, 0.9));
}

// `roundness` is 0 on a flat face and 1 on a curved one.
vec3 Lit(vec3 paint, vec3 normal, float roundness, vec3 position) {
    vec3 toEye = normalize(eye - position);
    float facing = dot(normal, toEye);
    if (twoSided * facing < 0.0) {
        normal = -normal;
        facing = -facing;
    }
    float edge = (1.0 - clamp(facing, 0.0, 1.0)) * roundness;
    float sunward = dot(normal, toSun);

    // A round shape darkens toward its lower outline and is rimmed along its upper one, so that each figure of a crowd
    // stands out from the one behind it.
    float sun = clamp((sunward + kWrap) / (max(toSun.y, 0.5) + kWrap), 0.0, 1.04);
    float rim = edge * edge * clamp(normal.y + 0.3, 0.0, 1.0);
    vec3 color = mix(Shade(paint), paint * sunColor, sun - 0.45 * edge * (1.0 - sun));

    float highlight = max(dot(normal, normalize(toSun + toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight * gloss * (0.3 + 1.7 * roundness);
    vec3 sheen = sunColor * min(paint * 1.45 + 0.1 + 0.24 * Brightest(paint), 1.0);
    color = mix(color, sheen, min(0.6 * rim + 1.9 * highlight, 1.0));
    return mix(color, paint, glow);
}
