#pragma once
// Registers the drawing components under their type names for templates written as data:
//   "Camera": fieldOfView, nearClip, farClip, viewport [x, y, w, h], depth, layerMask (bits),
//             layers [n, ...] (the mask as a list of layer numbers), clear (0 colour,
//             1 depth only, 2 nothing), clearColour, main
//   "ScreenTexture": texture (path), pixelInset [x, y, w, h] for the 800 × 480 screen, tint
//   "TextLabel": text, sizeClass, colour, alignment (0 left, 1 centre, 2 right), anchor
//             (0 upper left .. 8 lower right, row by row), lineSpacing,
//             shadow {"colour": [...], "pixelOffset": [x, y]} or null,
//             box {"size": [w, h] (viewport units), "smallestSize": pixels, "ellipsis": bool} or null
//   "MeshVisual": shape (0 plane, 1 box, 2 sphere, 3 capsule, 4 cylinder), material (path),
//             colour, texture (path), textureScale, textureOffset

namespace engine {

void RegisterRenderComponentTypes();

}  // namespace engine
