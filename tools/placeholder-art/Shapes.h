#pragma once
// Shapes for placeholder art, painted with smooth edges: a shape says whether a point (in
// pixels, y from the top row down) lies inside it. And two plain pictures made of rectangles.

#include <functional>

#include "engine/render/Image.h"

namespace placeholder_art {

using Shape = std::function<bool(float x, float y)>;

// Paints the shape over what is there, each pixel by how much of it the shape covers. Pixels the
// picture leaves clear take the shape's colour at no opacity, so filtering at the edges shows no
// dark fringe.
void Fill(engine::Image& image, const Shape& shape, engine::Rgba8 colour);

Shape Disc(float cx, float cy, float radius);
// A ring between the two radii.
Shape Ring(float cx, float cy, float inner, float outer);
Shape RoundedRect(float left, float top, float right, float bottom, float radius);
// Inside the triangle of the three corners (either winding).
Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy);
Shape Union(Shape a, Shape b);
// The shape grown by `by` pixels, for an outline drawn under it.
Shape Grown(const Shape& shape, float by);

// A bar in one colour with its top rows lighter; solid, so that it looks the same stretched to
// any width.
engine::Image LitBar(int width, int height, engine::Rgba8 colour, int litRows, engine::Rgba8 lit);
// A box filled in one colour inside a frame of another.
engine::Image FramedBox(int width, int height, engine::Rgba8 fill, int thickness, engine::Rgba8 frame);

}  // namespace placeholder_art
