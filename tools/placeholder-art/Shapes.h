#pragma once
// Shapes for placeholder art, painted with smooth edges: a shape says whether a point (in
// pixels, y from the top row down) lies inside it.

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

}  // namespace placeholder_art
