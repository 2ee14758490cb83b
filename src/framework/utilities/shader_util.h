#pragma once

#include <memory>

namespace plume {

class Material;

/// The two materials that grey or blur a flat graphic, shared by every graphic that shows them.
/// Each is made the first time it is asked for and kept for the rest of the run. Main thread
/// only.
class ShaderUtil {
public:
    /// Draws a graphic in shades of grey ("Unlit/UIGrayScale").
    static std::shared_ptr<Material> GrayMaterial();
    /// Draws a graphic blurred ("Custom/UISimpleBlurEffect").
    static std::shared_ptr<Material> BlurEffevtMaterial();

private:
    static inline std::shared_ptr<Material> mGrayMat;
    static inline std::shared_ptr<Material> mBlurMat;
};

}  // namespace plume
