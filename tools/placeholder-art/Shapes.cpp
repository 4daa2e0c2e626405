/*
 * Paints shapes with soft edges onto a picture. A shape is a yes-or-no test of a point; the makers
 * return lambdas that hold their own copies of the numbers or shapes given, so a shape can outlive
 * what it was built from. Fill gets each pixel's share from Coverage and blends the colour over
 * what is there, so layers go on from the bottom up.
 */
#include "tools/placeholder-art/Shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/placeholder-art/Canvas.h"

namespace placeholder_art {

namespace {

constexpr int kSamples = 4;

// How much of the pixel the shape covers, 0 to 1, by sampling it 4 × 4 times.
float Coverage(const Shape& shape, int x, int y) {
    // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel each way, so a shape over its
    // left half hits 8 of 16 and gives 0.5.
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
            if (shape(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                      static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples))
                ++inside;
    return static_cast<float>(inside) / (kSamples * kSamples);
}

}  // namespace

void Fill(engine::Image& image, const Shape& shape, engine::Rgba8 colour) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float cover = Coverage(shape, x, y);
            const engine::Rgba8 below = image.At(x, y);
            if (cover <= 0.0f) {
                if (below.a == 0) image.Set(x, y, {colour.r, colour.g, colour.b, 0});
                continue;
            }
            // Blends with straight alpha: an opaque colour at half cover over an opaque pixel
            // gives a = 0.5, keep = 0.5 and the mean of both colours. Over a clear pixel keep is
            // 0, so the colour stays undarkened and only the opacity drops.
            const float a = cover * static_cast<float>(colour.a) / 255.0f;
            const float keep = static_cast<float>(below.a) / 255.0f * (1.0f - a);
            const float out = a + keep;
            const auto mix = [&](uint8_t top, uint8_t under) {
                return static_cast<uint8_t>(std::lround((static_cast<float>(top) * a + static_cast<float>(under) * keep) / out));
            };
            image.Set(x, y, {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
                             static_cast<uint8_t>(std::lround(out * 255.0f))});
        }
}

Shape Disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

Shape Ring(float cx, float cy, float inner, float outer) {
    return [=](float x, float y) {
        const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= inner * inner && d2 <= outer * outer;
    };
}

Shape RoundedRect(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        // How far the point lies outside the rectangle inset by the radius, 0 within it, so only
        // the corners are cut round. With left and top 0 and radius 3, the point (1, 0.5) gives 2
        // and 2.5: 10.25 is over 9, so it is outside.
        const float dx = std::max({left + radius - x, 0.0f, x - (right - radius)});
        const float dy = std::max({top + radius - y, 0.0f, y - (bottom - radius)});
        return x >= left && x <= right && y >= top && y <= bottom && dx * dx + dy * dy <= radius * radius;
    };
}

Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        // The sign tells on which side of an edge the point lies; three equal signs mean inside.
        // Zero passes both tests, so points on an edge count.
        const auto side = [&](float x1, float y1, float x2, float y2) { return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1); };
        const float s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
        return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Shape Grown(const Shape& shape, float by) {
    return [=](float x, float y) {
        for (const float dx : {-by, 0.0f, by})
            for (const float dy : {-by, 0.0f, by})
                if (shape(x + dx, y + dy)) return true;
        return false;
    };
}

engine::Image LitBar(int width, int height, engine::Rgba8 colour, int litRows, engine::Rgba8 lit) {
    engine::Image image(width, height, colour);
    Canvas(image).FillRect(0, 0, width, litRows, lit);
    return image;
}

engine::Image FramedBox(int width, int height, engine::Rgba8 fill, int thickness, engine::Rgba8 frame) {
    engine::Image image(width, height, fill);
    Canvas(image).Frame(0, 0, width, height, thickness, frame);
    return image;
}

}  // namespace placeholder_art
