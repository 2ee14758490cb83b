#pragma once

#include <memory>

#include "engine/core/math.h"

namespace plume {

/// An OpenGL ES 3 context and what it draws into: a window's surface, or nothing at all when the
/// renderer draws only pictures. The renderer makes it current before it draws.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual void MakeCurrent() = 0;
    /// The size of the surface in its own pixels; zero for one that has none.
    virtual IVec2 DrawableSize() const = 0;
    /// Whether the renderer draws into the surface each frame in which the picture changed.
    virtual bool HasSurface() const = 0;
    /// Shows what was drawn into the surface.
    virtual void SwapBuffers() = 0;
};

/// A context without any surface or display, for pictures only. Throws `DataError` with one line
/// that says why if the machine has no usable OpenGL ES 3.
std::unique_ptr<GraphicsContext> OpenOffscreenContext();

}  // namespace plume
